#pragma once
// Rules of the title, BPM and volume box: the title a key release stores, the rows of the BPM and
// volume popups, the row a stored byte selects and the byte a chosen row writes.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::preset {

// Stores the title field's text into record `record` (0..900): padded with blanks to 16, the first
// 16 characters kept, each code outside 32..122 stored as '*'. TtlPst(record) takes the stored
// title trimmed of blanks, which is returned for the list row. Nothing for another record.
std::string StorePresetTitle(Module1& m, std::int64_t record, std::u32string_view typed);

// "Global" (code 39), "040" .. "209", "Same" (210), "None" (211): 173 rows, value = BPM code.
Choices BpmChoices();
// Row of record's BPM code (byte 111); -1 for a code outside 39..211 or another record.
int BpmRow(const DeviceImage& image, std::int64_t record);
// The chosen row's code into byte 111; nothing (false) for a row outside 0..172 or another record.
bool StoreBpm(DeviceImage& image, std::int64_t record, std::int64_t row);

inline constexpr int kVolA = 0;  // Volume.A, byte 32
inline constexpr int kVolB = 1;  // Volume.B, byte 33

// "-48.5 dB" .. "-0.5 dB", " 0.0 dB", "+0.5 dB" .. "+15.0 dB": 128 rows, value = volume index.
Choices VolumeChoices();
// Row of the volume index of volume 0 (A) or 1 (B); -1 for an index above 127 or another
// record or volume.
int VolumeRow(const DeviceImage& image, std::int64_t record, int volume);
// The chosen row into byte 32 (A) or 33 (B); nothing (false) for a row outside 0..127 or another
// record or volume.
bool StoreVolume(DeviceImage& image, std::int64_t record, int volume, std::int64_t row);

}  // namespace zv::preset
