#pragma once
// An image whose every title is as wide as a title gets: sixteen 'W', the widest character of a
// proportional face (in the data face every character is as wide).

#include <algorithm>

#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::test {

inline void WidestTitles(DeviceImage& image) {
  for (int area : {AreaPst, AreaSng, AreaSet, AreaSw, AreaPgTtl, AreaDevTtl}) {
    for (std::int64_t record = 0;; ++record) {
      const std::span<Byte> title = layout::TitleField(image, area, record);
      if (title.empty()) break;
      std::fill(title.begin(), title.end(), Byte{'W'});
    }
  }
}

}  // namespace zv::test
