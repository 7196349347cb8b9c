/*
 * Builds the list texts, the popups and the popup stores for the MIDI messages of preset records
 * and switch blocks. The message's type byte, and for switches the block's action, choose an array
 * of slots: PstSlots or SwSlots. Slot n names the row set that popup n offers for byte n.
 * MakePopups turns those slots into popups, and Store uses the same slots to check a choice before
 * writing it, so a store only lands on a byte whose popup is in use. Every byte is read through
 * At, so a short span reads as zeros. Device titles and program offsets come from a Devices value
 * built by ReadDevices.
 */
#include "model/MidiMessages.h"

#include "model/Helpers.h"

namespace zv::midi {

namespace {

using layout::InRange;
namespace m = layout::midi;

// The index is the stored type byte, and TypeRows offers these names in this order, so choosing
// row v stores type v.
constexpr std::array<std::string_view, kTypes> kTypeNames{"None",     "PC",    "CC",    "Note On",
                                                          "Note Off", "SysRT", "SysEx", "Delay"};
constexpr std::array<std::string_view, 2> kPortNames{"MIDI OUT", "USB"};
constexpr std::array<std::string_view, 4> kRealTimeNames{"None", "Start", "Continue", "Stop"};

// Stored values 0..127 are plain numbers. SwValueText reads any value from 128 up as "None", and
// ProgramText reads them as its special entries.
constexpr int kPrograms = 128;
// The 128 programs plus the four ProgramText entries "None", "Inc+", "Dec-" and "Same".
constexpr int kProgramRows = 132;
// The 128 numbers plus a final "None" at row 128.
constexpr int kValueRows = 129;
// Row 0 is "None", then SysEx 1..64.
constexpr int kSysExRows = 65;
// Delays 0..99 ms.
constexpr int kDelayRows = 100;

// Any i outside 0..N-1 gives an empty name, so a column reads, for example, "Msg ()".
template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, std::int64_t i) {
  return InRange(i, static_cast<std::int64_t>(N)) ? std::string(names[static_cast<std::size_t>(i)]) : std::string();
}

// Byte i of a message, 0 beyond its end.
int At(std::span<const Byte> msg, std::size_t i) { return i < msg.size() ? msg[i] : 0; }

// Joins a head and an inner text, so "CC#" and "005" give "CC# (005)".
std::string Paren(std::string_view head, const std::string& inner) {
  std::string s(head);
  s += " (";
  s += inner;
  s += ')';
  return s;
}

std::string DeviceText(const Devices& devices, int d) { return Paren("Device", std::string(devices.Title(d))); }

// The rows a popup offers.
enum class RowSet { kOff, kType, kDevice, kPort, kProgram, kNumber, kValue, kRealTime, kSysEx, kDelay };

// A kOff slot leaves its popup disabled with the "Null" label.
struct Slot {
  RowSet set = RowSet::kOff;
  std::string_view label = kNullLabel;
};

// Must equal the sizes that Rows builds, because Store checks a row against this count without
// building the rows. With kValue, for instance, row 128 is accepted.
int RowCount(RowSet set) {
  switch (set) {
    case RowSet::kOff: return 0;
    case RowSet::kType: return kTypes;
    case RowSet::kDevice: return kDevices;
    case RowSet::kPort: return static_cast<int>(kPortNames.size());
    case RowSet::kProgram: return kProgramRows;
    case RowSet::kNumber: return kPrograms;
    case RowSet::kValue: return kValueRows;
    case RowSet::kRealTime: return static_cast<int>(kRealTimeNames.size());
    case RowSet::kSysEx: return kSysExRows;
    case RowSet::kDelay: return kDelayRows;
  }
  // Reached only for a value outside the enumerators; the 0 makes Store refuse the choice.
  return 0;
}

// The offset only changes the program rows.
Choices Rows(RowSet set, const Devices& devices, bool offset) {
  switch (set) {
    case RowSet::kOff: return {};
    case RowSet::kType: return TypeRows();
    case RowSet::kDevice: return DeviceRows(devices);
    case RowSet::kPort: return PortRows();
    case RowSet::kProgram: return ProgramRows(offset);
    case RowSet::kNumber: return NumberRows();
    case RowSet::kValue: return ValueRows();
    case RowSet::kRealTime: return RealTimeRows();
    case RowSet::kSysEx: return SysExRows();
    case RowSet::kDelay: return DelayRows();
  }
  return {};
}

// Choices whose texts come from text(v) for v = 0..count-1.
template <class F>
Choices Numbered(int count, F text) {
  // Each choice pairs its text with the value v, so the row index equals the stored value.
  Choices c;
  c.reserve(static_cast<std::size_t>(count));
  for (int v = 0; v < count; ++v) c.push_back({text(v), v});
  return c;
}

template <std::size_t N>
Choices Named(const std::array<std::string_view, N>& names) {
  // The lambda keeps a reference to names, which Numbered uses only during this call.
  return Numbered(static_cast<int>(N), [&](int v) { return std::string(names[static_cast<std::size_t>(v)]); });
}

template <std::size_t N>
std::array<Popup, N> MakePopups(const std::array<Slot, N>& slots, std::span<const Byte> msg, const Devices& devices) {
  // The offset is taken from the device byte for every type, but only program rows use it.
  const bool offset = devices.Offset(At(msg, m::kDevice));
  std::array<Popup, N> popups;
  for (std::size_t n = 0; n < N; ++n) {
    // A skipped popup keeps its defaults: disabled, "Null", no rows and row -1.
    if (slots[n].set == RowSet::kOff) continue;
    Popup& p = popups[n];
    p.enabled = true;
    p.label = std::string(slots[n].label);
    p.rows = Rows(slots[n].set, devices, offset);
    // Popup n shows the row that matches byte n of the message.
    p.row = RowOf(p.rows, At(msg, n));
  }
  return popups;
}

// Writes the chosen row into byte n; a new type clears every other byte.
template <std::size_t N>
Redraw Store(const std::array<Slot, N>& slots, std::span<Byte> msg, int popup, int row) {
  // Refuses the choice when the message has fewer bytes than there are popups, or when the popup
  // lies outside 0..N-1.
  if (msg.size() < N || !InRange(popup, static_cast<std::int64_t>(N))) return Redraw::kNothing;
  const std::size_t n = static_cast<std::size_t>(popup);
  // A kOff slot has 0 rows, so a popup that is not in use refuses every row.
  if (!InRange(row, RowCount(slots[n].set))) return Redraw::kNothing;
  const Byte type = msg[m::kType];
  // The row index is the stored value, and rows reach at most 131, so every row fits in a byte.
  msg[n] = static_cast<Byte>(row);
  if (popup == m::kType) {
    // The type is byte 0, so the loop clears every byte after it. A PC with device 3 and program
    // 10 that turns into a CC reads device 0, CC# 000 and Value 000.
    for (std::size_t b = 1; b < N; ++b) msg[b] = 0;
    return Redraw::kRowAndPopups;
  }
  // The program rows number by the message's device.
  if (popup == m::kDevice && type == m::kPc) return Redraw::kRowAndPopups;
  // Any other accepted choice changes only its own list row.
  return Redraw::kRow;
}

// Popup layout of a preset message by its type; any type above 7 takes the Delay layout.
std::array<Slot, kPstPopups> PstSlots(int type) {
  // Every slot starts off except slot 0, the type popup.
  std::array<Slot, kPstPopups> s;
  s[0] = {RowSet::kType, "Msg. Type"};
  switch (type) {
    case m::kNone: break;
    case m::kPc:
      s[1] = {RowSet::kDevice, "Device"};
      s[2] = {RowSet::kProgram, "PC#"};
      break;
    case m::kCc:
      s[1] = {RowSet::kDevice, "Device"};
      s[2] = {RowSet::kNumber, "CC#"};
      s[3] = {RowSet::kNumber, "Value"};
      break;
    case m::kNoteOn:
    case m::kNoteOff:
      s[1] = {RowSet::kDevice, "Device"};
      s[2] = {RowSet::kNumber, "Note#"};
      s[3] = {RowSet::kNumber, "Velocity"};
      break;
    case m::kSysRt:
      s[1] = {RowSet::kPort, "Port"};
      s[2] = {RowSet::kRealTime, "SysRT"};
      break;
    // SysEx offers only popup 2; byte 1 is kept but has no popup.
    case m::kSysEx: s[2] = {RowSet::kSysEx, "SysEx"}; break;
    // Covers type 7 and every type byte above it.
    default: s[2] = {RowSet::kDelay, "Time"}; break;
  }
  return s;
}

// Popup layout of a switch message by its type and the block's action; any type above 7 takes the
// Delay layout.
std::array<Slot, kSwPopups> SwSlots(int type, std::int64_t typeSw) {
  std::array<Slot, kSwPopups> s;
  // With action None even the type slot stays off, so there are no popups and Store refuses every
  // choice.
  if (!SwListOn(typeSw)) return s;
  s[0] = {RowSet::kType, "Msg. Type"};
  switch (type) {
    // Slot 4 is already off here, so skipping the off-value check changes nothing.
    case m::kNone: return s;
    case m::kPc:
      s[1] = {RowSet::kDevice, "Device"};
      // The switch PC layout leaves popup 2 off; popups 3 and 4 edit bytes 3 and 4.
      s[3] = {RowSet::kProgram, "On.PC#"};
      s[4] = {RowSet::kProgram, "Off.PC#"};
      break;
    case m::kCc:
      s[1] = {RowSet::kDevice, "Device"};
      s[2] = {RowSet::kNumber, "CC#"};
      s[3] = {RowSet::kValue, "On.Value"};
      s[4] = {RowSet::kValue, "Off.Value"};
      break;
    case m::kNoteOn:
    case m::kNoteOff:
      s[1] = {RowSet::kDevice, "Device"};
      s[2] = {RowSet::kNumber, "Note#"};
      s[3] = {RowSet::kValue, "On.Velocity"};
      s[4] = {RowSet::kValue, "Off.Velocity"};
      break;
    case m::kSysRt:
      s[1] = {RowSet::kPort, "Port"};
      s[3] = {RowSet::kRealTime, "On.SysRT"};
      s[4] = {RowSet::kRealTime, "Off.SysRT"};
      break;
    case m::kSysEx:
      s[3] = {RowSet::kSysEx, "On.SysEx"};
      s[4] = {RowSet::kSysEx, "Off.SysEx"};
      break;
    default:
      s[3] = {RowSet::kDelay, "On.Time"};
      s[4] = {RowSet::kDelay, "Off.Time"};
      break;
  }
  // Applied after the switch, so it covers every type: only the IA and Tap Tempo actions keep
  // popup 4.
  if (!SwOffValueOffered(typeSw)) s[4] = Slot{};
  return s;
}

// Switch value of a CC or note message: 128 and above mean none.
std::string SwValueText(std::int64_t v) { return v < kPrograms ? NumberText(v) : "None"; }

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string_view Devices::Title(std::int64_t d) const {
  // The view points into titles, so it stays valid only while this Devices value lives.
  return InRange(d, kDevices) ? std::string_view(titles[static_cast<std::size_t>(d)]) : std::string_view();
}

bool Devices::Offset(std::int64_t d) const { return InRange(d, kDevices) && offset[static_cast<std::size_t>(d)]; }

// Each title is copied into a std::string held by the Devices value.
Devices ReadDevices(const Module1& image) {
  Devices devices;
  for (int d = 0; d < kDevices; ++d) {
    devices.titles[d] = DevTtlRtn(image, d);
    // Any non-zero DevOffSet byte turns the offset on.
    devices.offset[d] = image.DevOffSet[d] != 0;
  }
  return devices;
}

std::string TypeName(std::int64_t type) { return NameOf(kTypeNames, type); }
std::string PortName(std::int64_t port) { return NameOf(kPortNames, port); }
std::string RealTimeName(std::int64_t code) { return NameOf(kRealTimeNames, code); }
std::string NumberText(std::int64_t v) { return ZeroPadded(v, 3); }

std::string ProgramText(std::int64_t v, bool offset) {
  // With the offset on, program 0 reads "001" and 127 reads "128".
  if (v < kPrograms) return ZeroPadded(offset ? v + 1 : v, 3);
  // Values 131..255 all fall to "Same".
  switch (v) {
    case m::kProgramNone: return "None";
    case m::kProgramInc: return "Inc+";
    case m::kProgramDec: return "Dec-";
    default: return "Same";
  }
}

// For example, 5 reads "SysEx.05".
std::string SysExText(std::int64_t v) { return v == 0 ? "None" : "SysEx." + ZeroPadded(v, 2); }
// For example, 25 reads "25ms".
std::string DelayText(std::int64_t v) { return ZeroPadded(v, 2) + "ms"; }

Choices TypeRows() { return Named(kTypeNames); }
Choices PortRows() { return Named(kPortNames); }
Choices RealTimeRows() { return Named(kRealTimeNames); }
Choices NumberRows() { return Numbered(kPrograms, NumberText); }
// Uses SwValueText, so the final row, 128, reads "None".
Choices ValueRows() { return Numbered(kValueRows, SwValueText); }
Choices SysExRows() { return Numbered(kSysExRows, SysExText); }
Choices DelayRows() { return Numbered(kDelayRows, DelayText); }

Choices DeviceRows(const Devices& devices) {
  // Each row copies the device's title text.
  return Numbered(kDevices, [&](int d) { return std::string(devices.Title(d)); });
}

Choices ProgramRows(bool offset) {
  // The offset is captured by value, so the rows do not depend on the caller's variable
  // afterwards.
  return Numbered(kProgramRows, [offset](int v) { return ProgramText(v, offset); });
}

// ---------------------------------------------------------------------------------------------
// Preset messages

std::string PstRowLabel(int k) { return "MIDI." + ZeroPadded(k + 1, 2); }

PstTexts PstRowTexts(std::span<const Byte> msg, const Devices& devices) {
  const int type = At(msg, m::kType);
  const int b1 = At(msg, 1);
  const int b2 = At(msg, 2);
  const int b3 = At(msg, 3);
  PstTexts t;
  t[0] = Paren("Msg", TypeName(type));
  switch (type) {
    case m::kNone: break;
    case m::kPc:
      t[1] = DeviceText(devices, b1);
      // The program number follows the offset of the message's own device byte.
      t[2] = Paren("PC#", ProgramText(b2, devices.Offset(b1)));
      break;
    case m::kCc:
      t[1] = DeviceText(devices, b1);
      t[2] = Paren("CC#", NumberText(b2));
      t[3] = Paren("Value", NumberText(b3));
      break;
    case m::kNoteOn:
    case m::kNoteOff:
      t[1] = DeviceText(devices, b1);
      t[2] = Paren("Note#", NumberText(b2));
      t[3] = Paren("Velocity", NumberText(b3));
      break;
    case m::kSysRt:
      t[1] = Paren("Port", PortName(b1));
      t[2] = Paren("Msg", RealTimeName(b2));
      break;
    case m::kSysEx: t[2] = Paren("Msg", SysExText(b2)); break;
    // Types 7 and above show byte 2 as a delay.
    default: t[2] = Paren("Time", DelayText(b2)); break;
  }
  return t;
}

std::array<PstTexts, kPstMessages> PstListTexts(const std::array<Byte, layout::pst::kBytes>& rec,
                                                const Devices& devices) {
  std::array<PstTexts, kPstMessages> rows;
  // Message k's bytes are taken from the record through layout::pst::Midi.
  for (int k = 0; k < kPstMessages; ++k) rows[k] = PstRowTexts(layout::pst::Midi(rec, k), devices);
  return rows;
}

std::array<Popup, kPstPopups> PstPopups(std::span<const Byte> msg, const Devices& devices) {
  // The popup layout follows the type byte currently stored in the message.
  return MakePopups(PstSlots(At(msg, m::kType)), msg, devices);
}

Redraw StorePstChoice(std::span<Byte> msg, int popup, int row) {
  // Builds the same slots as PstPopups, so only a popup that is offered can store a value.
  return Store(PstSlots(At(msg, m::kType)), msg, popup, row);
}

CellColors PstCellColors(bool selected) { return selected ? CellColors{kBlack, kGreen} : CellColors{kWhite, kBlack}; }

// ---------------------------------------------------------------------------------------------
// Switch messages

bool SwListOn(std::int64_t typeSw) { return typeSw != layout::sw::ActNone; }

bool SwOffValueOffered(std::int64_t typeSw) { return typeSw == layout::sw::ActIa || typeSw == layout::sw::ActTapTempo; }

std::string SwRowLabel(int i) { return "  MIDI." + std::to_string(i + 1); }

SwTexts SwRowTexts(std::span<const Byte> msg, std::int64_t typeSw, const Devices& devices) {
  const int type = At(msg, m::kType);
  const int b1 = At(msg, 1);
  const int b2 = At(msg, 2);
  // The on and off values are read from the switch layout's positions, not from fixed indexes.
  const int on = At(msg, layout::sw::kMidiOn);
  const int off = At(msg, layout::sw::kMidiOff);
  SwTexts t;
  t[0] = Paren("Msg", TypeName(type));
  switch (type) {
    case m::kNone: break;
    case m::kPc: {
      const bool offset = devices.Offset(b1);
      t[1] = DeviceText(devices, b1);
      t[3] = Paren("On.PC#", ProgramText(on, offset));
      t[4] = Paren("Off.PC#", ProgramText(off, offset));
      break;
    }
    case m::kCc:
      t[1] = DeviceText(devices, b1);
      t[2] = Paren("CC#", NumberText(b2));
      t[3] = Paren("On.Value", SwValueText(on));
      t[4] = Paren("Off.Value", SwValueText(off));
      break;
    case m::kNoteOn:
    case m::kNoteOff:
      t[1] = DeviceText(devices, b1);
      t[2] = Paren("Note#", NumberText(b2));
      t[3] = Paren("On.Velocity", SwValueText(on));
      t[4] = Paren("Off.Velocity", SwValueText(off));
      break;
    case m::kSysRt:
      t[1] = Paren("Port", PortName(b1));
      t[3] = Paren("On.Msg", RealTimeName(on));
      t[4] = Paren("Off.Msg", RealTimeName(off));
      break;
    case m::kSysEx:
      t[3] = Paren("On.Msg", SysExText(on));
      t[4] = Paren("Off.Msg", SysExText(off));
      break;
    default:
      t[3] = Paren("On.Time", DelayText(on));
      t[4] = Paren("Off.Time", DelayText(off));
      break;
  }
  // Cleared after the switch, so column 5 is empty for every type under any action other than IA
  // and Tap Tempo.
  if (!SwOffValueOffered(typeSw)) t[4].clear();
  return t;
}

std::array<SwTexts, kSwMessages> SwListTexts(const std::array<Byte, layout::sw::kBytes>& rec, bool hold,
                                             const Devices& devices) {
  // The hold flag chooses the press or the hold block, and that block's action byte decides
  // whether the list is on.
  const int base = layout::sw::BlockBase(hold);
  const int typeSw = rec[base + layout::sw::kAction];
  std::array<SwTexts, kSwMessages> rows;
  // With action None every row keeps five empty texts.
  if (!SwListOn(typeSw)) return rows;
  for (int i = 0; i < kSwMessages; ++i) {
    rows[i] = SwRowTexts(layout::sw::Midi(rec, base, i), typeSw, devices);
  }
  return rows;
}

std::array<Popup, kSwPopups> SwPopups(std::span<const Byte> msg, std::int64_t typeSw, const Devices& devices) {
  return MakePopups(SwSlots(At(msg, m::kType), typeSw), msg, devices);
}

Redraw StoreSwChoice(std::span<Byte> msg, std::int64_t typeSw, int popup, int row) {
  return Store(SwSlots(At(msg, m::kType), typeSw), msg, popup, row);
}

CellColors SwCellColors(bool selected, std::int64_t typeSw) {
  if (selected) return {kBlack, kGreen};
  // Unselected rows of a block with action None show grey text on black.
  return {SwListOn(typeSw) ? kWhite : kGrey, kBlack};
}

}  // namespace zv::midi
