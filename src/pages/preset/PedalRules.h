#pragma once
// Rules of the expression pedal box: the six popups' rows, captions and states for a preset, and
// the bytes a choice writes (bytes 104..109).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::preset {

// Popup index k (0..5) edits byte 104 + k: 0 Select, 1 Device, 2 CC#, 3 Max. Value, 4 Min. Value,
// 5 Beg. Value.
inline constexpr int kPedalPopups = 6;

// Bytes 105..109 after every change of Select: the first device, CC# None, maximum 127,
// minimum 0, beginning None.
inline constexpr std::array<Byte, kPedalPopups - 1> kPedalResets{0, 128, 127, 0, 128};

// Rows of popup k while the preset has its own setting: 0 "Global", "Preset"; 1 the 16 device
// titles; 2 and 5 "000" .. "127", "None" (value 128); 3 and 4 "000" .. "127". A popup's row is
// the value it stands for. Empty for another k.
Choices PedalChoices(const Module1& m, int popup);

// Rows of popup k of record `record` as the box shows them: PedalChoices(0) for Select, whatever
// the record; PedalChoices(k) for popups 1..5 while the record holds its own setting; empty
// otherwise (a record outside the table, another popup).
Choices PedalRows(const Module1& m, std::int64_t record, int popup);
// The row of PedalRows(k) that the record's byte 104 + k stands for; -1 when there is none.
int PedalRow(const Module1& m, std::int64_t record, int popup);

struct PedalView {
  bool own = false;                          // byte 104 is not 0: the preset's own setting ("Preset")
  std::array<Choices, kPedalPopups> rows;    // popups 1..5 are empty while "Global"
  std::array<int, kPedalPopups> selected{};  // -1: no row (a byte that no row stands for)
  std::array<std::string, kPedalPopups> captions;
  std::array<std::uint32_t, kPedalPopups> captionColours{};  // 0xRRGGBB
  std::array<bool, kPedalPopups> enabled{};
};
// What the box shows for record `record` (0..900); every popup but Select empty and disabled for
// another record.
PedalView PedalViewOf(const Module1& m, std::int64_t record);
// Every caption popup k's label can show: "Select" for 0; "Null" and the popup's name for 1..5.
std::vector<std::string> PedalCaptions(int popup);

// The choice of row `row` in popup k: Select writes the row to byte 104 and kPedalResets to bytes
// 105..109 (the page then refills the box); popups 1..5 write the row to byte 104 + k. Returns
// false and writes nothing for a row that PedalRows(k) does not have (popups 1..5 have none while
// the record follows the global setting), another record or another popup.
bool StorePedal(DeviceImage& image, std::int64_t record, int popup, std::int64_t row);

}  // namespace zv::preset
