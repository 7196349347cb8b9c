/*
 * Converts the SysEx list's bytes between their stored values and two-character cell text. Values
 * below sysex::kEmpty show as two upper-case hex digits, and any other value shows as "--". Typed
 * text is parsed back the same way, and an invalid entry still empties the byte.
 */
#include "pages/global/SysExRules.h"

#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/global/GlobalText.h"

namespace zv::global {

namespace {

namespace sysex = layout::sysex;
using layout::InRange;

constexpr char kHex[] = "0123456789ABCDEF";

// Column 0 is the row title, so columns 1..16 hold bytes 0..15.
bool ValidCell(std::int64_t slot, std::int64_t column) {
  return InRange(slot, kSysExRows) && column >= 1 && column < kSysExColumns;
}

// Value of one upper-case hex digit, -1 for another character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string SysExRowTitle(std::int64_t slot) {
  return InRange(slot, kSysExRows) ? "  SysEx." + ZeroPadded(slot + 1, 2) : std::string();
}

std::string SysExByteText(int value) {
  if (!InRange(value, sysex::kEmpty)) return std::string(kEmptyByteText);
  // For example, 90 gives digits 90 / 16 = 5 and 90 % 16 = 10, so it reads "5A".
  return {kHex[value / 16], kHex[value % 16]};
}

std::string SysExCellText(const DeviceImage& image, std::int64_t slot, std::int64_t column) {
  if (!ValidCell(slot, column)) return {};
  return SysExByteText(sysex::Get(image, slot, column - 1));
}

std::optional<Byte> ParseSysExEntry(std::string_view text) {
  if (text == kEmptyByteText) return sysex::kEmpty;
  // A first digit of 0..7 keeps the value at most 0x7F. Lower-case digits are refused because
  // HexDigit takes only upper case.
  if (text.size() != 2 || text[0] < '0' || text[0] > '7') return std::nullopt;
  const int low = HexDigit(text[1]);
  if (low < 0) return std::nullopt;
  return static_cast<Byte>((text[0] - '0') * 16 + low);
}

SysExStore StoreSysExCell(DeviceImage& image, std::int64_t slot, std::int64_t column, std::string_view text) {
  SysExStore result;
  if (!ValidCell(slot, column)) return result;
  const auto value = ParseSysExEntry(text);
  // Invalid text still writes: the byte becomes empty and the error text is returned alongside.
  if (!value) result.error = std::string(kInvalidNumber);
  result.value = value.value_or(sysex::kEmpty);
  sysex::Set(image, slot, column - 1, result.value);
  result.written = true;
  return result;
}

}  // namespace zv::global
