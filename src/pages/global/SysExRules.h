#pragma once
// The SysEx list: 64 slots of 16 bytes (layout::sysex), one row per slot, byte j in column j + 1.
// A byte 0..127 shows as two upper-case hex digits, 128..255 (empty) as "--"; typed text is taken
// only in the shown form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Module1.h"

namespace zv::global {

inline constexpr int kSysExRows = 64;
inline constexpr int kSysExColumns = 17;  // row title and 16 bytes
inline constexpr std::string_view kEmptyByteText = "--";
inline constexpr std::string_view kInvalidNumber = "Invalid number.";

// "  SysEx.01" .. "  SysEx.64"; empty for another slot.
std::string SysExRowTitle(std::int64_t slot);

// The shown form of a byte value: "00".."7F", "--" for 128..255.
std::string SysExByteText(int value);

// Cell (slot, column), column 1..16: the shown form of byte column - 1; empty for a title column or
// a cell outside the list.
std::string SysExCellText(const DeviceImage& image, std::int64_t slot, std::int64_t column);

// The byte value of typed text: "--" is 128 (empty); exactly two characters, the first "0".."7"
// and the second "0".."9" or "A".."F", are that hex number; anything else is no value.
std::optional<Byte> ParseSysExEntry(std::string_view text);

struct SysExStore {
  bool written = false;  // a byte of the image now holds the entry
  Byte value = 128;      // the value stored; the cell shows SysExByteText(value)
  std::string error;     // text of the caution box, "Invalid number."; empty for a valid entry
};
// An in-place edit of cell (slot, column) ended with text: the byte of that cell receives the
// entry's value; invalid text gives the error and empties the byte (128). A title column or a cell
// outside the list writes nothing.
SysExStore StoreSysExCell(DeviceImage& image, std::int64_t slot, std::int64_t column, std::string_view text);

}  // namespace zv::global
