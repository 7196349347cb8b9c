#pragma once
// The AUDIO section of the global record (bytes 17..24): seven list rows, one setting each in
// bytes 17..23, edited by the one AUDIO popup. Byte 24 moves with the section but no row shows it.
// A row's code is the row of its choice.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::global {

inline constexpr int kAudioRows = 7;
inline constexpr int kAudioLoop12Row = 1;

struct AudioRow {
  int byte;
  std::string_view title;  // popup caption; the row title is "  " + title
  std::span<const std::string_view> texts;
};

// Row 0 ("Clickless", byte 17) to 6; nullptr for another row.
const AudioRow* FindAudioRow(std::int64_t row);

// "  Clickless" ... "  Iso-Out"; empty for another row.
std::string AudioRowTitle(std::int64_t row);
// Caption of the AUDIO popup for row: "Clickless" ... "Iso-Out"; empty for another row.
std::string AudioLabel(std::int64_t row);

// Column 1 of row: the text of the stored code ("Mono"), "---" for a code without a text, empty for
// another row.
std::string AudioCellText(const DeviceImage& image, std::int64_t row);

// The row's choices, each worth its index (3, 2, 4, 4, 4, 4 and 13 rows); empty for another row.
Choices AudioChoices(std::int64_t row);
// The choice that shows the stored code, -1 for none.
int AudioChoiceRow(const DeviceImage& image, std::int64_t row);

struct AudioStore {
  bool written = false;
  bool changePstOdr = false;  // Loop12 Rtn changed hands: the preset page redraws its routing
};
// A choice in the AUDIO popup while row is shown: byte 17 + row := choiceRow. Writes nothing for
// another row or a choice row outside the row's choices.
AudioStore StoreAudio(DeviceImage& image, std::int64_t row, std::int64_t choiceRow);

}  // namespace zv::global
