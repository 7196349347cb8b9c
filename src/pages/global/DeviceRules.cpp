/*
 * Translates the external device table into the device list's cell texts and popup choices, and
 * stores popup choices and titles back. Each device's entry holds a port, channel, PC offset and
 * max scroll byte, which EntryByte ties to list columns. Popup rows match codes directly, except
 * max scroll, whose codes 1 to 127 sit on rows 0 to 126. When a device's offset byte is nonzero,
 * every max scroll number shown for it is one higher. A stored title goes into both the title
 * bytes and TtlDev.
 */
#include "pages/global/DeviceRules.h"

#include <array>
#include <span>

#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/global/GlobalText.h"

namespace zv::global {

namespace {

namespace dev = layout::dev;
using layout::InRange;

// There are 2 ports. Channels have 16 codes plus code 16 for "None", which makes 17 popup rows.
// Offsets have 2 codes, 0 and 1.
constexpr std::array<std::string_view, 2> kPorts{"MIDI OUT", "USB"};
constexpr int kChannels = 16;
constexpr int kOffsets = 2;
constexpr int kMaxScrollRows = 127;  // codes 1..127

// The title column is not a popup column, so it fails this check.
bool ValidColumn(std::int64_t column) { return column >= kDevPortColumn && column <= kDevMaxScrollColumn; }

std::string PortText(int code) {
  return InRange(code, static_cast<std::int64_t>(kPorts.size())) ? std::string(kPorts[code])
                                                                 : std::string(kUnknownText);
}

std::string ChannelText(int code) {
  // Code 0 shows "01" and code 15 shows "16".
  if (InRange(code, kChannels)) return ZeroPadded(code + 1, 2);
  return code == kChannels ? "None" : std::string(kUnknownText);
}

std::string OffsetText(int code) { return InRange(code, kOffsets) ? std::to_string(code) : std::string(kUnknownText); }

int ChoiceCount(std::int64_t column) {
  switch (column) {
    case kDevPortColumn: return static_cast<int>(kPorts.size());
    case kDevChannelColumn: return kChannels + 1;
    case kDevOffsetColumn: return kOffsets;
    case kDevMaxScrollColumn: return kMaxScrollRows;
    default: return 0;
  }
}

// Entry byte a column shows; -1 for another column.
int EntryByte(std::int64_t column) {
  switch (column) {
    case kDevPortColumn: return dev::kPort;
    case kDevChannelColumn: return dev::kChannel;
    case kDevOffsetColumn: return dev::kPcOffset;
    case kDevMaxScrollColumn: return dev::kMaxScroll;
    default: return -1;
  }
}

// Code of popup row choiceRow in column: the row, or row + 1 for the max. scroll PC#.
int CodeOfRow(std::int64_t column, std::int64_t choiceRow) {
  // For example, row 0 of the max scroll popup stores code 1.
  return static_cast<int>(column == kDevMaxScrollColumn ? choiceRow + 1 : choiceRow);
}

}  // namespace

std::string DevRowTitle(std::int64_t device) {
  // Device 0 gives "  Dev.01"; a device out of range gives an empty title.
  return InRange(device, kDevRows) ? "  Dev." + ZeroPadded(device + 1, 2) : std::string();
}

int DevShownOffset(const DeviceImage& image, std::int64_t device) {
  const auto entry = dev::Entry(image.DataDevInfo, device);
  // A missing entry or a zero offset byte gives 0; any other offset value gives 1.
  return entry.empty() || entry[dev::kPcOffset] == 0 ? 0 : 1;
}

std::string DevCellText(const Module1& m, std::int64_t device, std::int64_t column) {
  const auto entry = dev::Entry(m.DataDevInfo, device);
  if (entry.empty()) return {};
  switch (column) {
    case kDevTitleColumn: return m.TtlDev[static_cast<std::size_t>(device)];
    case kDevPortColumn: return PortText(entry[dev::kPort]);
    case kDevChannelColumn: return ChannelText(entry[dev::kChannel]);
    case kDevOffsetColumn: return OffsetText(entry[dev::kPcOffset]);
    // For example, a max scroll byte of 127 with offset 1 shows "128".
    case kDevMaxScrollColumn: return ZeroPadded(entry[dev::kMaxScroll] + DevShownOffset(m, device), 3);
    default: return {};
  }
}

std::string DevTitleFieldText(const DeviceImage& image, std::int64_t device) { return DevTtlRtn(image, device); }

Choices DevChoices(const DeviceImage& image, std::int64_t device, std::int64_t column) {
  Choices choices;
  if (!InRange(device, kDevRows) || !ValidColumn(column)) return choices;
  const int count = ChoiceCount(column);
  const int offset = DevShownOffset(image, device);
  choices.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    switch (column) {
      case kDevPortColumn: choices.push_back({PortText(row), row}); break;
      case kDevChannelColumn: choices.push_back({ChannelText(row), row}); break;
      case kDevOffsetColumn: choices.push_back({OffsetText(row), row}); break;
      // For max scroll, with offset 1, row 0 shows "2" but carries code 1.
      default: choices.push_back({std::to_string(row + 1 + offset), row + 1}); break;
    }
  }
  return choices;
}

// Reverses CodeOfRow. A missing entry, a column that is not a popup, or a byte outside the popup's
// rows all give -1.
int DevChoiceRow(const DeviceImage& image, std::int64_t device, std::int64_t column) {
  const auto entry = dev::Entry(image.DataDevInfo, device);
  if (entry.empty() || !ValidColumn(column)) return -1;
  const int code = entry[static_cast<std::size_t>(EntryByte(column))];
  const int row = column == kDevMaxScrollColumn ? code - 1 : code;
  return InRange(row, ChoiceCount(column)) ? row : -1;
}

// Returns {} (nothing written) for a missing entry, a column that is not a popup, or a row out of
// range. Only the offset column also updates DevOffSet and sets the second flag.
DevStore StoreDevice(Module1& m, std::int64_t device, std::int64_t column, std::int64_t choiceRow) {
  const auto entry = dev::Entry(m.DataDevInfo, device);
  if (entry.empty() || !ValidColumn(column) || !InRange(choiceRow, ChoiceCount(column))) return {};
  const Byte code = static_cast<Byte>(CodeOfRow(column, choiceRow));
  entry[static_cast<std::size_t>(EntryByte(column))] = code;
  if (column != kDevOffsetColumn) return {true, false};
  m.DevOffSet[static_cast<std::size_t>(device)] = code;
  return {true, true};
}

namespace {

template <typename Text>
bool StoreTitleOf(Module1& m, std::int64_t device, Text text) {
  const auto field = layout::TitleField(m, AreaDevTtl, device);
  // Both the field size and the device range must hold before anything is written. TtlDev is then
  // rebuilt from the stored field bytes.
  if (field.size() != kTitleLength || !InRange(device, kDevRows)) return false;
  StoreTitle(field, text);
  m.TtlDev[static_cast<std::size_t>(device)] = TitleText(field);
  return true;
}

}  // namespace

// The code-point and ASCII overloads share StoreTitleOf and differ only in the type of text.
bool StoreDevTitle(Module1& m, std::int64_t device, std::u32string_view text) { return StoreTitleOf(m, device, text); }

bool StoreDevTitle(Module1& m, std::int64_t device, std::string_view asciiText) {
  return StoreTitleOf(m, device, asciiText);
}

}  // namespace zv::global
