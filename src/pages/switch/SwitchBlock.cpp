/*
 * Reads and writes the two function blocks of a switch record in the image and builds the MAIN
 * ATTRIBUTION panel from them. RecordAt turns an out-of-range record into null, and each public
 * function then returns its empty result or false. DisplayProp derives captions, rows, selections
 * and enables from the stored action, LED and parameter bytes. The Store functions write the byte
 * or bits one popup stands for; the IA parameter byte packs SW Action, Pst Change and Group as
 * separate bits through SetBits. LedRowCount ties the hold block's LED popup to the press block's
 * LED, and ApplyLedRule brings the stored hold LED in line before display.
 */
#include "pages/switch/SwitchBlock.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include "model/Helpers.h"

namespace zv::sw {

namespace {

namespace lsw = layout::sw;

constexpr std::array<std::string_view, kActionCount> kActionNames{
    "None",  "Preset", "IA",   "Tap Tempo", "IA Store",  "Goto Page", "Page+",     "Page-",    "Bank+",
    "Bank-", "Inc+",   "Inc-", "Volume.A+", "Volume.A-", "Volume.B+", "Volume.B-", "Pst.BPM+", "Pst.BPM-",
};
constexpr std::array<std::string_view, 4> kLedNames{"None", "Blue", "Red", "Purple"};
constexpr std::array<std::string_view, 2> kSwActionNames{"Latched", "Momentary"};
constexpr std::array<std::string_view, 3> kPstChangeNames{"Link/Pst", "Clr/Pst", "NC/Pst"};
constexpr std::array<std::string_view, 4> kGroupNames{"None", "Group.1", "Group.2", "Group.3"};
constexpr std::string_view kNull = "Null";

// StoreParam accepts rows below these counts, and DisplayProp offers the same number of numbered
// rows.
constexpr int kPresetRows = 9;
constexpr int kPstBit1 = lsw::kIaPstChangeShift;
constexpr int kPstBit2 = lsw::kIaPstChangeShift + 1;
constexpr int kGroupBit1 = lsw::kIaGroupShift;
constexpr int kGroupBit2 = lsw::kIaGroupShift + 1;
constexpr int kPageRows = 8;

// These are the indices into PropPanel's arrays, in the order LastEnabledMember's result is
// compared against.
enum Member { kBlockMember, kActionMember, kLedMember, kParamMember, kPstMember, kGroupMember };

using Record = std::array<Byte, lsw::kBytes>;

const Record* RecordAt(const DeviceImage& image, std::int64_t record) {
  return layout::InRange(record, lsw::kRecords) ? &image.DataSw[record] : nullptr;
}
Record* RecordAt(DeviceImage& image, std::int64_t record) {
  return layout::InRange(record, lsw::kRecords) ? &image.DataSw[record] : nullptr;
}

constexpr bool KnownAction(int action) { return action >= 0 && action < kActionCount; }
// Actions that offer the LED popup: every known action but None.
constexpr bool OffersLed(int action) { return action > lsw::ActNone && action < kActionCount; }

// Rows of the first `count` names, value = index.
Choices NameChoices(std::span<const std::string_view> names, std::size_t count) {
  // A count beyond the table is cut to its size, so the loop never reads past the names.
  count = std::min(count, names.size());
  Choices c;
  c.reserve(count);
  for (std::size_t i = 0; i < count; ++i) c.push_back({std::string(names[i]), static_cast<int>(i)});
  return c;
}
Choices NameChoices(std::span<const std::string_view> names) { return NameChoices(names, names.size()); }

// Row of the "Pst Change" popup for an IA parameter: 3 shows as "NC/Pst".
int PstChangeRow(int param) {
  const bool bit1 = BitTest(param, kPstBit1);
  const bool bit2 = BitTest(param, kPstBit2);
  // Both bits clear is row 0 and bit 1 alone is row 1. Any value with bit 2 set, both bits
  // included, gives row 2.
  if (!bit1 && !bit2) return 0;
  return bit1 && !bit2 ? 1 : 2;
}

std::int64_t SetBits(std::int64_t value, std::initializer_list<std::pair<int, bool>> bits) {
  // Each pair sets or clears one bit and leaves the rest of the value unchanged.
  for (const auto& [bit, on] : bits) value = on ? BitSet(value, bit) : BitClear(value, bit);
  return value;
}

int LedRowCount(const Record& rec, bool hold) {
  const int action = rec[lsw::BlockBase(hold) + lsw::kAction];
  if (!OffersLed(action)) return 0;
  // For the hold block with a press LED other than None, only the first row, "None", is offered;
  // otherwise all four rows are. Example: hold shown, press LED Blue gives 1.
  return hold && rec[lsw::kPressBlock + lsw::kLed] != lsw::LedNone ? 1 : static_cast<int>(kLedNames.size());
}

}  // namespace

Block LoadBlock(const DeviceImage& image, std::int64_t record, bool hold) {
  Block b;
  const Record* rec = RecordAt(image, record);
  if (rec == nullptr) return b;
  const int base = lsw::BlockBase(hold);
  // The action byte is taken as stored even when it is outside 0..17; ActionName then gives an
  // empty name and DisplayProp selects no action row.
  b.action = (*rec)[base + lsw::kAction];
  for (int i = 0; i < lsw::kAudioCount; ++i) {
    const int v = (*rec)[lsw::AudioOffset(base, i)];
    b.audio[i] = {lsw::AudioCode(v), lsw::AudioReverse(v) ? 1 : 0};
  }
  for (int i = 0; i < lsw::kMidiCount; ++i) {
    std::copy_n(rec->begin() + lsw::MidiOffset(base, i), kMidiBytes, b.midi[i].begin());
  }
  return b;
}

std::string_view ActionName(std::int64_t code) {
  return layout::InRange(code, kActionCount) ? kActionNames[code] : std::string_view{};
}

Choices ActionChoices() { return NameChoices(kActionNames); }

int LastEnabledMember(std::int64_t action) {
  switch (action) {
    case lsw::ActPreset:
    case lsw::ActGotoPage: return kParamMember;
    case lsw::ActIa: return kGroupMember;
    // Actions with their own parameter popups are handled above. The rest enable up to the LED
    // when they offer one, and None or an unknown code enables only block and action.
    default: return OffersLed(static_cast<int>(action)) ? kLedMember : kActionMember;
  }
}

bool HoldLedNoneOnly(const DeviceImage& image, std::int64_t record, bool hold) {
  const Record* rec = RecordAt(image, record);
  // This holds only for the hold block with a one-row LED popup; the press block is never limited.
  return rec != nullptr && hold && LedRowCount(*rec, hold) == 1;
}

PropPanel DisplayProp(const DeviceImage& image, std::int64_t record, bool hold) {
  PropPanel p;
  p.captions.fill(kNull);
  p.selected.fill(-1);
  p.captions[kBlockMember] = "Press";
  p.captions[kActionMember] = "Type";
  p.rows[kBlockMember] = {{"Normal", 0}, {"Hold", 1}};
  p.rows[kActionMember] = ActionChoices();
  p.selected[kBlockMember] = hold ? 1 : 0;
  const Record* rec = RecordAt(image, record);
  const int base = lsw::BlockBase(hold);
  // A missing record displays as action None with parameter 0, so only the block and action popups
  // are enabled.
  const int action = rec != nullptr ? (*rec)[base + lsw::kAction] : int{lsw::ActNone};
  const int param = rec != nullptr ? (*rec)[base + lsw::kParam] : 0;
  p.selected[kActionMember] = KnownAction(action) ? action : -1;

  if (rec != nullptr && OffersLed(action)) {
    p.captions[kLedMember] = "LED Color";
    p.rows[kLedMember] = NameChoices(kLedNames, static_cast<std::size_t>(LedRowCount(*rec, hold)));
    // The row is found from the stored LED byte, so ApplyLedRule must already have reset a hold
    // LED that the one-row list cannot show.
    p.selected[kLedMember] = RowOf(p.rows[kLedMember], (*rec)[base + lsw::kLed]);
  }
  switch (action) {
    case lsw::ActPreset:
      p.captions[kParamMember] = "Preset#";
      p.rows[kParamMember] = NumberChoices(1, kPresetRows, -1);
      p.selected[kParamMember] = RowOf(p.rows[kParamMember], param);
      break;
    case lsw::ActGotoPage:
      p.captions[kParamMember] = "Page#";
      p.rows[kParamMember] = NumberChoices(1, kPageRows, -1);
      p.selected[kParamMember] = RowOf(p.rows[kParamMember], param);
      break;
    case lsw::ActIa:
      p.captions[kParamMember] = "SW Action";
      p.captions[kPstMember] = "Pst Change";
      p.captions[kGroupMember] = "Group";
      p.rows[kParamMember] = NameChoices(kSwActionNames);
      p.rows[kPstMember] = NameChoices(kPstChangeNames);
      p.rows[kGroupMember] = NameChoices(kGroupNames);
      // Bit 0 of the IA parameter selects the SW Action row: 0 is Latched and 1 is Momentary.
      p.selected[kParamMember] = param & 1;
      p.selected[kPstMember] = PstChangeRow(param);
      p.selected[kGroupMember] = lsw::IaGroup(param);
      break;
    default: break;
  }
  const int last = LastEnabledMember(action);
  // Members up to and including the last are enabled. For example, IA enables all six members and
  // Preset enables members 0..3.
  for (int k = 0; k < kPropMembers; ++k) p.enabled[k] = k <= last;
  return p;
}

bool ApplyLedRule(DeviceImage& image, std::int64_t record, bool hold) {
  if (!HoldLedNoneOnly(image, record, hold)) return false;
  Byte& led = image.DataSw[record][lsw::kHoldBlock + lsw::kLed];
  // When the LED is already None, nothing is written and the function returns false.
  if (led == lsw::LedNone) return false;
  led = lsw::LedNone;
  return true;
}

bool StoreAction(DeviceImage& image, std::int64_t record, bool hold, int row) {
  Record* rec = RecordAt(image, record);
  if (rec == nullptr || !KnownAction(row)) return false;
  const auto block = lsw::Block(*rec, lsw::BlockBase(hold));
  // The whole block is cleared before the new action is written, so the old parameter, LED, audio
  // and MIDI bytes are dropped; the other block of the record is not touched.
  std::ranges::fill(block, Byte{0});
  block[lsw::kAction] = static_cast<Byte>(row);
  block[lsw::kFixed] = lsw::kFixedValue;
  return true;
}

bool StoreLed(DeviceImage& image, std::int64_t record, bool hold, int row) {
  Record* rec = RecordAt(image, record);
  if (rec == nullptr || !layout::InRange(row, LedRowCount(*rec, hold))) return false;
  (*rec)[lsw::BlockBase(hold) + lsw::kLed] = static_cast<Byte>(row);
  return true;
}

bool StoreParam(DeviceImage& image, std::int64_t record, bool hold, int row) {
  Record* rec = RecordAt(image, record);
  if (rec == nullptr) return false;
  const int base = lsw::BlockBase(hold);
  Byte& param = (*rec)[base + lsw::kParam];
  switch ((*rec)[base + lsw::kAction]) {
    case lsw::ActPreset:
    case lsw::ActGotoPage: {
      // Preset and Goto Page share this branch, and the row bound depends on which of them is
      // stored.
      const int rows = (*rec)[base + lsw::kAction] == lsw::ActPreset ? kPresetRows : kPageRows;
      if (!layout::InRange(row, rows)) return false;
      param = static_cast<Byte>(row);
      return true;
    }
    case lsw::ActIa:
      if (!layout::InRange(row, static_cast<std::int64_t>(kSwActionNames.size()))) return false;
      // Only the momentary bit changes; the Pst Change and Group bits keep their values.
      param = static_cast<Byte>(SetBits(param, {{lsw::kIaMomentaryBit, row != 0}}));
      return true;
    default: return false;
  }
}

bool StorePstChange(DeviceImage& image, std::int64_t record, bool hold, int row) {
  Record* rec = RecordAt(image, record);
  const int base = lsw::BlockBase(hold);
  if (rec == nullptr || (*rec)[base + lsw::kAction] != lsw::ActIa) return false;
  if (!layout::InRange(row, static_cast<std::int64_t>(kPstChangeNames.size()))) return false;
  Byte& param = (*rec)[base + lsw::kParam];
  // Row 0 clears both bits, row 1 sets only the first and row 2 sets only the second, so the
  // both-set pattern is never written here.
  param = static_cast<Byte>(SetBits(param, {{kPstBit1, row == 1}, {kPstBit2, row == 2}}));
  return true;
}

bool StoreGroup(DeviceImage& image, std::int64_t record, bool hold, int row) {
  Record* rec = RecordAt(image, record);
  const int base = lsw::BlockBase(hold);
  if (rec == nullptr || (*rec)[base + lsw::kAction] != lsw::ActIa) return false;
  if (!layout::InRange(row, static_cast<std::int64_t>(kGroupNames.size()))) return false;
  Byte& param = (*rec)[base + lsw::kParam];
  // The row's two low bits map straight onto the two group bits: row 3 sets both, and row 2 sets
  // only the second.
  param = static_cast<Byte>(SetBits(param, {{kGroupBit1, (row & 1) != 0}, {kGroupBit2, (row & 2) != 0}}));
  return true;
}

midi::Redraw StoreMidiChoice(DeviceImage& image, std::int64_t record, bool hold, std::int64_t i, int k, int row) {
  Record* rec = RecordAt(image, record);
  if (rec == nullptr || !layout::InRange(i, lsw::kMidiCount)) return midi::Redraw::kNothing;
  const int base = lsw::BlockBase(hold);
  // The message's bytes and the block's action go to the model's switch message rule, which
  // decides both the write and what the page redraws.
  return midi::StoreSwChoice(lsw::Midi(*rec, base, i), (*rec)[base + lsw::kAction], k, row);
}

}  // namespace zv::sw
