#pragma once
// The device list: sixteen external devices, each a title (16 bytes of DataDevTtl) and an entry of
// DataDevInfo (byte 0 port, 1 channel, 2 PC# offset, 3 max. scroll PC#; bytes 4..15 untouched).
// List columns: 0 row title, 1 title, 2 port, 3 channel, 4 PC# offset, 5 max. scroll PC#;
// the title field edits column 1 and popups Dcb_GlbDev1..4 columns 2..5.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::global {

inline constexpr int kDevRows = 16;
inline constexpr int kDevTitleColumn = 1;
inline constexpr int kDevPortColumn = 2;
inline constexpr int kDevChannelColumn = 3;
inline constexpr int kDevOffsetColumn = 4;
inline constexpr int kDevMaxScrollColumn = 5;

// "  Dev.01" .. "  Dev.16"; empty for another device.
std::string DevRowTitle(std::int64_t device);
// The PC# offset the device list shows with: 0 while byte 2 is 0, else 1.
int DevShownOffset(const DeviceImage& image, std::int64_t device);

// Cell (device, column), columns 1..5: the title from m.TtlDev, "MIDI OUT"/"USB",
// "01".."16"/"None", "0"/"1", and the max. scroll PC# plus the shown offset in three digits ("128",
// "050"). "---" for a code without a text; empty for another device or column.
std::string DevCellText(const Module1& m, std::int64_t device, std::int64_t column);

// The title field's text for device: its title, trimmed.
std::string DevTitleFieldText(const DeviceImage& image, std::int64_t device);

// Rows of the popup of column 2..5 for device: 2, 17, 2 and 127 rows. The max. scroll rows are
// m + shown offset in plain decimal for m = 1..127, worth m. Empty for another device or column.
Choices DevChoices(const DeviceImage& image, std::int64_t device, std::int64_t column);
// The popup row that shows the stored byte, -1 for none (max. scroll 0, codes past the rows).
int DevChoiceRow(const DeviceImage& image, std::int64_t device, std::int64_t column);

struct DevStore {
  bool written = false;
  bool offsetChanged = false;  // PC# offset chosen: m.DevOffSet(device) follows, the max. scroll
                               // popup and cell (device, 5) are refilled, Main.ChangeDev runs
};
// A choice in the popup of column 2..5 for device: byte 0, 1, 2 := the row, byte 3 := row + 1.
// Writes nothing for another device or column or a row outside the popup.
DevStore StoreDevice(Module1& m, std::int64_t device, std::int64_t column, std::int64_t choiceRow);

// The title field's text stored as the title of device: padded with blanks to 16 characters, codes
// 32..122 as themselves and every other as '*'; m.TtlDev(device) is rebuilt from the stored bytes.
// Returns false (and writes nothing) for another device.
bool StoreDevTitle(Module1& m, std::int64_t device, std::u32string_view text);
bool StoreDevTitle(Module1& m, std::int64_t device, std::string_view asciiText);

}  // namespace zv::global
