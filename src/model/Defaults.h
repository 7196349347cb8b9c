#pragma once
// Factory contents of the image.

#include <cstdint>
#include <span>

#include "Module1.h"

namespace zv {

// Fills every table of the image with its factory contents; the service block ends with the
// version stamp from m.Version. Leaves the title tables stale: callers run ReadTtl next.
void DataDefault(Module1& m);

// Factory contents of one record, the same bytes DataDefault writes for that index.
// Out-of-range indices leave the image untouched.
void DefaultPreset(DeviceImage& image, std::int64_t record);
void DefaultSong(DeviceImage& image, std::int64_t record);
void DefaultSetlist(DeviceImage& image, std::int64_t record);
void DefaultSwitch(DeviceImage& image, std::int64_t record);

}  // namespace zv
