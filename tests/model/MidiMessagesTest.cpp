/*
 * Checks the MIDI message helpers that turn a stored preset message (4 bytes) or switch message (5
 * bytes) into row texts and popup set-ups, and write a popup choice back. Byte 0 holds the type,
 * and the type, plus the block's action for switches, decides which other bytes are shown and
 * editable. Devices supply titles and whether a device numbers its programs from 1. StorePstChoice
 * and StoreSwChoice return a Redraw value that tells the caller whether only the row or also the
 * popups must be redrawn. The last test writes through layout spans into a full image and checks
 * that only the intended bytes changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/MidiMessages.h"
#include "model/Titles.h"

namespace zv::midi {
namespace {

using namespace test;

// Device 0 "Amp", device 1 "Synth" numbering programs from 1, device 3 "Pad Left", device 5 with
// a blank title, the others "D<n>".
Devices SampleDevices() {
  Devices d;
  // All sixteen titles are set first so that only the overrides below differ; device 1 is the only
  // one with an offset.
  for (int i = 0; i < kDevices; ++i) d.titles[i] = "D" + std::to_string(i);
  d.titles[0] = "Amp";
  d.titles[1] = "Synth";
  d.titles[3] = "Pad Left";
  d.titles[5] = "";
  d.offset[1] = true;
  return d;
}

template <std::size_t N>
std::array<Byte, N> Msg(std::array<int, N> v) {
  // Cases can then be written as int lists and still compared as Byte arrays.
  std::array<Byte, N> b{};
  for (std::size_t i = 0; i < N; ++i) b[i] = static_cast<Byte>(v[i]);
  return b;
}

// Prints the bytes in decimal, each followed by a blank, as trace text so a failing case names its
// message.
std::string Show(std::span<const Byte> b) {
  std::string s;
  for (Byte x : b) s += std::to_string(x) + " ";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Row texts

TEST(MidiRowTexts, PresetMessageByBytes) {
  // Each case gives the 4 stored bytes and the four texts: type, device or port, number and value.
  // Type 0 blanks the rest whatever the other bytes hold. Program bytes 0..127 show their number
  // plus one for a device with an offset, so Synth's 127 shows as 128; 128 shows None, 129 Inc+,
  // 130 Dec-, and every tested byte from 131 up shows Same. Devices without an entry (16, 255)
  // show an empty title and get no offset.
  struct Case {
    std::array<int, 4> bytes;
    PstTexts texts;
  };
  // SysRT ports are 0 MIDI OUT and 1 USB, real-time codes 0..3 are None, Start, Continue and Stop,
  // and other bytes show empty parentheses. SysEx numbers are shown unchecked up to SysEx.255.
  // Delay times are padded to two digits and grow a third digit from 100.
  const Case cases[] = {
      {{0, 0, 0, 0}, {"Msg (None)", "", "", ""}},
      {{0, 9, 200, 255}, {"Msg (None)", "", "", ""}},
      // Program numbers by the device's offset, and the special codes
      {{1, 0, 0, 0}, {"Msg (PC)", "Device (Amp)", "PC# (000)", ""}},
      {{1, 0, 127, 0}, {"Msg (PC)", "Device (Amp)", "PC# (127)", ""}},
      {{1, 1, 0, 0}, {"Msg (PC)", "Device (Synth)", "PC# (001)", ""}},
      {{1, 1, 127, 9}, {"Msg (PC)", "Device (Synth)", "PC# (128)", ""}},
      {{1, 1, 128, 0}, {"Msg (PC)", "Device (Synth)", "PC# (None)", ""}},
      {{1, 0, 129, 0}, {"Msg (PC)", "Device (Amp)", "PC# (Inc+)", ""}},
      {{1, 1, 130, 0}, {"Msg (PC)", "Device (Synth)", "PC# (Dec-)", ""}},
      {{1, 0, 131, 0}, {"Msg (PC)", "Device (Amp)", "PC# (Same)", ""}},
      {{1, 0, 200, 0}, {"Msg (PC)", "Device (Amp)", "PC# (Same)", ""}},
      {{1, 1, 255, 0}, {"Msg (PC)", "Device (Synth)", "PC# (Same)", ""}},
      {{1, 5, 3, 0}, {"Msg (PC)", "Device ()", "PC# (003)", ""}},
      // A device without an entry: no title, no offset
      {{1, 16, 3, 0}, {"Msg (PC)", "Device ()", "PC# (003)", ""}},
      {{1, 255, 127, 0}, {"Msg (PC)", "Device ()", "PC# (127)", ""}},
      {{2, 3, 7, 100}, {"Msg (CC)", "Device (Pad Left)", "CC# (007)", "Value (100)"}},
      {{2, 1, 0, 0}, {"Msg (CC)", "Device (Synth)", "CC# (000)", "Value (000)"}},
      {{2, 20, 200, 255}, {"Msg (CC)", "Device ()", "CC# (200)", "Value (255)"}},
      {{3, 0, 60, 127}, {"Msg (Note On)", "Device (Amp)", "Note# (060)", "Velocity (127)"}},
      {{4, 0, 60, 0}, {"Msg (Note Off)", "Device (Amp)", "Note# (060)", "Velocity (000)"}},
      {{4, 15, 128, 128}, {"Msg (Note Off)", "Device (D15)", "Note# (128)", "Velocity (128)"}},
      {{5, 0, 0, 0}, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (None)", ""}},
      {{5, 1, 2, 0}, {"Msg (SysRT)", "Port (USB)", "Msg (Continue)", ""}},
      {{5, 0, 1, 0}, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (Start)", ""}},
      {{5, 1, 3, 77}, {"Msg (SysRT)", "Port (USB)", "Msg (Stop)", ""}},
      {{5, 2, 4, 0}, {"Msg (SysRT)", "Port ()", "Msg ()", ""}},
      {{5, 255, 255, 0}, {"Msg (SysRT)", "Port ()", "Msg ()", ""}},
      {{6, 0, 0, 0}, {"Msg (SysEx)", "", "Msg (None)", ""}},
      {{6, 3, 7, 9}, {"Msg (SysEx)", "", "Msg (SysEx.07)", ""}},
      {{6, 0, 64, 0}, {"Msg (SysEx)", "", "Msg (SysEx.64)", ""}},
      {{6, 0, 65, 0}, {"Msg (SysEx)", "", "Msg (SysEx.65)", ""}},
      {{6, 0, 255, 0}, {"Msg (SysEx)", "", "Msg (SysEx.255)", ""}},
      {{7, 0, 0, 0}, {"Msg (Delay)", "", "Time (00ms)", ""}},
      {{7, 0, 5, 0}, {"Msg (Delay)", "", "Time (05ms)", ""}},
      {{7, 9, 99, 9}, {"Msg (Delay)", "", "Time (99ms)", ""}},
      {{7, 0, 100, 0}, {"Msg (Delay)", "", "Time (100ms)", ""}},
      // A type without a name takes the Delay layout, as its popups do
      {{8, 1, 5, 0}, {"Msg ()", "", "Time (05ms)", ""}},
      {{255, 255, 255, 255}, {"Msg ()", "", "Time (255ms)", ""}},
  };
  const Devices devices = SampleDevices();
  for (const auto& c : cases) {
    const auto msg = Msg(c.bytes);
    SCOPED_TRACE(Show(msg));
    EXPECT_EQ(PstRowTexts(msg, devices), c.texts);
  }
}

// Switch messages add on and off values in bytes 3 and 4. Byte 2, the number, is shown only for CC
// and notes and is blank for PC, SysRT, SysEx and Delay, which keep their choice in the on and off
// bytes. For CC and notes every tested value from 128 up shows None.
TEST(MidiRowTexts, SwitchMessageByBytes) {
  struct Case {
    std::array<int, 5> bytes;
    SwTexts texts;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {"Msg (None)", "", "", "", ""}},
      {{0, 3, 4, 5, 6}, {"Msg (None)", "", "", "", ""}},
      {{1, 0, 99, 0, 0}, {"Msg (PC)", "Device (Amp)", "", "On.PC# (000)", "Off.PC# (000)"}},
      {{1, 1, 0, 0, 127}, {"Msg (PC)", "Device (Synth)", "", "On.PC# (001)", "Off.PC# (128)"}},
      {{1, 0, 0, 127, 128}, {"Msg (PC)", "Device (Amp)", "", "On.PC# (127)", "Off.PC# (None)"}},
      {{1, 1, 0, 129, 130}, {"Msg (PC)", "Device (Synth)", "", "On.PC# (Inc+)", "Off.PC# (Dec-)"}},
      {{1, 0, 0, 131, 200}, {"Msg (PC)", "Device (Amp)", "", "On.PC# (Same)", "Off.PC# (Same)"}},
      {{1, 40, 0, 7, 255}, {"Msg (PC)", "Device ()", "", "On.PC# (007)", "Off.PC# (Same)"}},
      {{2, 3, 64, 127, 0}, {"Msg (CC)", "Device (Pad Left)", "CC# (064)", "On.Value (127)", "Off.Value (000)"}},
      {{2, 5, 200, 128, 255}, {"Msg (CC)", "Device ()", "CC# (200)", "On.Value (None)", "Off.Value (None)"}},
      {{3, 0, 60, 100, 0}, {"Msg (Note On)", "Device (Amp)", "Note# (060)", "On.Velocity (100)", "Off.Velocity (000)"}},
      {{4, 0, 60, 100, 128},
       {"Msg (Note Off)", "Device (Amp)", "Note# (060)", "On.Velocity (100)", "Off.Velocity (None)"}},
      {{5, 1, 9, 3, 0}, {"Msg (SysRT)", "Port (USB)", "", "On.Msg (Stop)", "Off.Msg (None)"}},
      {{5, 0, 0, 1, 2}, {"Msg (SysRT)", "Port (MIDI OUT)", "", "On.Msg (Start)", "Off.Msg (Continue)"}},
      {{5, 2, 0, 4, 255}, {"Msg (SysRT)", "Port ()", "", "On.Msg ()", "Off.Msg ()"}},
      {{6, 0, 0, 1, 0}, {"Msg (SysEx)", "", "", "On.Msg (SysEx.01)", "Off.Msg (None)"}},
      {{6, 0, 0, 64, 99}, {"Msg (SysEx)", "", "", "On.Msg (SysEx.64)", "Off.Msg (SysEx.99)"}},
      {{7, 0, 0, 5, 99}, {"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (99ms)"}},
      {{7, 0, 0, 0, 200}, {"Msg (Delay)", "", "", "On.Time (00ms)", "Off.Time (200ms)"}},
      {{9, 3, 3, 3, 3}, {"Msg ()", "", "", "On.Time (03ms)", "Off.Time (03ms)"}},
  };
  const Devices devices = SampleDevices();
  for (const auto& c : cases) {
    const auto msg = Msg(c.bytes);
    SCOPED_TRACE(Show(msg));
    // Both of these actions show the off text, while the sampled other actions, including the
    // unnamed 255, clear only the fifth text and keep the rest.
    EXPECT_EQ(SwRowTexts(msg, layout::sw::ActIa, devices), c.texts);
    EXPECT_EQ(SwRowTexts(msg, layout::sw::ActTapTempo, devices), c.texts);
    // Every other action shows no off value.
    SwTexts noOff = c.texts;
    noOff[4].clear();
    for (int action : {1, 4, 5, 17, 18, 255}) {
      SCOPED_TRACE(action);
      EXPECT_EQ(SwRowTexts(msg, action, devices), noOff);
    }
  }
}

// A span shorter than a message reads its missing bytes as 0. {1, 1} is therefore a PC to device 1
// with program byte 0, which Synth's offset shows as 001, and with IA the absent off byte also
// reads 001.
TEST(MidiRowTexts, ShortSpanReadsMissingBytesAsZero) {
  const Devices devices = SampleDevices();
  EXPECT_EQ(PstRowTexts({}, devices), (PstTexts{"Msg (None)", "", "", ""}));
  const std::array<Byte, 2> pc{1, 1};
  EXPECT_EQ(PstRowTexts(pc, devices), (PstTexts{"Msg (PC)", "Device (Synth)", "PC# (001)", ""}));
  EXPECT_EQ(SwRowTexts(pc, layout::sw::ActIa, devices),
            (SwTexts{"Msg (PC)", "Device (Synth)", "", "On.PC# (001)", "Off.PC# (001)"}));
}

// Preset labels count from 1 with two digits, and switch labels count from 1 with one digit after
// two blanks.
TEST(MidiRowTexts, RowLabels) {
  EXPECT_EQ(PstRowLabel(0), "MIDI.01");
  EXPECT_EQ(PstRowLabel(8), "MIDI.09");
  EXPECT_EQ(PstRowLabel(15), "MIDI.16");
  EXPECT_EQ(SwRowLabel(0), "  MIDI.1");
  EXPECT_EQ(SwRowLabel(7), "  MIDI.8");
}

// In the default module, preset 5's first message is a PC to device 0 with program byte 5, shown
// as 006 because device 0 has an offset there. Once that offset is cleared, preset 127 shows its
// byte 127 as it is, and preset 128's first message is None.
TEST(MidiRowTexts, FactoryPresetListByDeviceOffset) {
  auto m = DefaultModule();
  ReadTtl(*m);
  {
    const auto rows = PstListTexts(m->DataPst[5], ReadDevices(*m));  // devices count from 1
    EXPECT_EQ(rows[0], (PstTexts{"Msg (PC)", "Device (Device.01)", "PC# (006)", ""}));
    for (int k = 1; k < kPstMessages; ++k) EXPECT_EQ(rows[k], (PstTexts{"Msg (None)", "", "", ""})) << k;
  }
  m->DevOffSet[0] = 0;
  EXPECT_EQ(PstListTexts(m->DataPst[127], ReadDevices(*m))[0][2], "PC# (127)");
  EXPECT_EQ(PstListTexts(m->DataPst[128], ReadDevices(*m))[0][0], "Msg (None)");
}

// The second argument of SwListTexts picks the hold block. Each list follows the action byte at
// the start of its own block, so the same CC shows the on value only under Preset and both values
// under IA. With action 0 in both blocks, every row is empty.
TEST(MidiRowTexts, SwitchListFollowsTheShownBlocksAction) {
  const Devices devices = SampleDevices();
  std::array<Byte, layout::sw::kBytes> rec{};
  auto press = layout::sw::Midi(rec, layout::sw::kPressBlock, 0);
  auto hold = layout::sw::Midi(rec, layout::sw::kHoldBlock, 7);
  const std::array<Byte, 5> cc{2, 3, 64, 127, 0};
  std::copy(cc.begin(), cc.end(), press.begin());
  std::copy(cc.begin(), cc.end(), hold.begin());

  // Action None: the list is off, whatever the messages hold.
  for (bool h : {false, true}) {
    for (const auto& row : SwListTexts(rec, h, devices)) EXPECT_EQ(row, SwTexts{});
  }
  EXPECT_FALSE(SwListOn(0));

  rec[layout::sw::kPressBlock] = layout::sw::ActPreset;
  rec[layout::sw::kHoldBlock] = layout::sw::ActIa;
  const auto pressRows = SwListTexts(rec, false, devices);
  EXPECT_EQ(pressRows[0], (SwTexts{"Msg (CC)", "Device (Pad Left)", "CC# (064)", "On.Value (127)", ""}));
  EXPECT_EQ(pressRows[7], (SwTexts{"Msg (None)", "", "", "", ""}));
  const auto holdRows = SwListTexts(rec, true, devices);
  EXPECT_EQ(holdRows[0], (SwTexts{"Msg (None)", "", "", "", ""}));
  EXPECT_EQ(holdRows[7][4], "Off.Value (000)");
}

// ReadDevices takes titles trimmed from the device title block and sets an offset for each
// non-zero DevOffSet byte. Numbers outside 0..15 read as no title and no offset.
TEST(MidiDevices, ReadsTitlesFromTheBlockAndOffsetsFromDevOffSet) {
  auto m = DefaultModule();
  ReadTtl(*m);
  Devices d = ReadDevices(*m);
  EXPECT_EQ(d.titles[0], "Device.01");
  EXPECT_EQ(d.titles[15], "Device.16");
  EXPECT_TRUE(d.Offset(0));
  EXPECT_FALSE(d.Offset(16));
  EXPECT_FALSE(d.Offset(-1));
  EXPECT_EQ(d.Title(16), "");
  EXPECT_EQ(d.Title(-1), "");

  // A device renamed on the global page shows its new name at the next read; any non-zero offset
  // counts.
  StoreTitle(layout::TitleField(*m, AreaDevTtl, 3), std::string_view("  Looper"));
  m->DevOffSet[3] = 0;
  m->DevOffSet[4] = 2;
  d = ReadDevices(*m);
  EXPECT_EQ(d.titles[3], "Looper");
  EXPECT_FALSE(d.Offset(3));
  EXPECT_TRUE(d.Offset(4));
  const std::array<Byte, 4> pc{1, 3, 9, 0};
  EXPECT_EQ(PstRowTexts(pc, d)[1], "Device (Looper)");
  EXPECT_EQ(PstRowTexts(pc, d)[2], "PC# (009)");
  EXPECT_EQ(DeviceRows(d)[3].text, "Looper");

  // Storing empty text fills the field with blanks, so the device then shows empty parentheses.
  StoreTitle(layout::TitleField(*m, AreaDevTtl, 3), std::string_view(""));
  EXPECT_EQ(PstRowTexts(pc, ReadDevices(*m))[1], "Device ()");
}

// Selected cells get kBlack and kGreen in both lists. Unselected preset cells get kWhite and
// kBlack, and unselected switch cells get kGrey for a second argument of 0 and kWhite for 1.
TEST(MidiCellColors, SelectedGreenOthersByList) {
  EXPECT_EQ(PstCellColors(true), (CellColors{kBlack, kGreen}));
  EXPECT_EQ(PstCellColors(false), (CellColors{kWhite, kBlack}));
  EXPECT_EQ(SwCellColors(true, 0), (CellColors{kBlack, kGreen}));
  EXPECT_EQ(SwCellColors(false, 0), (CellColors{kGrey, kBlack}));
  EXPECT_EQ(SwCellColors(false, 1), (CellColors{kWhite, kBlack}));
}

// ---------------------------------------------------------------------------------------------
// Popup rows

TEST(MidiPopupRows, RowSetsStandForTheirIndex) {
  // Every row's value equals its index, so a stored byte picks the row of the same number. Texts
  // match the row texts: ProgramRows(true) shows row 9 as "010". The program set has 132 rows
  // (0..127, None, Inc+, Dec-, Same), so only byte 131 has a Same row even though row texts show
  // Same for any higher byte.
  const Devices devices = SampleDevices();
  struct Case {
    const char* name;
    Choices rows;
    std::vector<std::pair<int, std::string>> texts;  // row, text
  };
  const Case cases[] = {
      {"type", TypeRows(), {{0, "None"}, {1, "PC"}, {4, "Note Off"}, {7, "Delay"}}},
      {"device", DeviceRows(devices), {{0, "Amp"}, {5, ""}, {15, "D15"}}},
      {"port", PortRows(), {{0, "MIDI OUT"}, {1, "USB"}}},
      {"program",
       ProgramRows(false),
       {{0, "000"}, {127, "127"}, {128, "None"}, {129, "Inc+"}, {130, "Dec-"}, {131, "Same"}}},
      {"program+1", ProgramRows(true), {{0, "001"}, {9, "010"}, {127, "128"}, {128, "None"}, {131, "Same"}}},
      {"number", NumberRows(), {{0, "000"}, {7, "007"}, {127, "127"}}},
      {"value", ValueRows(), {{0, "000"}, {127, "127"}, {128, "None"}}},
      {"real-time", RealTimeRows(), {{0, "None"}, {1, "Start"}, {2, "Continue"}, {3, "Stop"}}},
      {"sysex", SysExRows(), {{0, "None"}, {1, "SysEx.01"}, {64, "SysEx.64"}}},
      {"delay", DelayRows(), {{0, "00ms"}, {5, "05ms"}, {99, "99ms"}}},
  };
  // Counts are kept in the same order as the cases, so each set's size is asserted before any of
  // its rows is indexed.
  const std::pair<const char*, std::size_t> counts[] = {
      {"type", 8},     {"device", 16}, {"port", 2},      {"program", 132}, {"program+1", 132},
      {"number", 128}, {"value", 129}, {"real-time", 4}, {"sysex", 65},    {"delay", 100}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.rows.size(), counts[i].second);
    for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(c.rows[r].value, static_cast<int>(r));
    for (const auto& [row, text] : c.texts) EXPECT_EQ(c.rows[row].text, text) << row;
  }
}

// A popup in brief: "label rows first-row-text @selected-row", or "Null" when not in use.
std::string Brief(const Popup& p) {
  // Enabled exactly while in use, and the caption colour follows.
  EXPECT_EQ(p.enabled, !p.rows.empty()) << p.label;
  EXPECT_EQ(p.labelColor(), p.enabled ? kWhite : kGrey) << p.label;
  if (!p.enabled) return p.label;
  // A row of -1 means that the stored byte has no row in the set; it is printed as "@-1".
  return p.label + " " + std::to_string(p.rows.size()) + " " + p.rows.front().text + " @" + std::to_string(p.row);
}

// popups[0] is the type popup, and popups 1..3 are device or port, number and value, used as the
// type needs them. The device popup always lists sixteen rows starting with device 0's title, Amp.
// The program popup is numbered by the message's device, so for Synth it starts at 001 while the
// selected row stays the stored byte, 127. Preset value popups have 128 rows, with no None row.
TEST(MidiPopups, PresetSetUpByType) {
  struct Case {
    std::array<int, 4> bytes;
    std::array<std::string, 3> popups;  // popups 1..3
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {"Null", "Null", "Null"}},
      {{0, 4, 4, 4}, {"Null", "Null", "Null"}},
      {{1, 1, 127, 0}, {"Device 16 Amp @1", "PC# 132 001 @127", "Null"}},
      {{1, 0, 131, 0}, {"Device 16 Amp @0", "PC# 132 000 @131", "Null"}},
      {{2, 3, 7, 100}, {"Device 16 Amp @3", "CC# 128 000 @7", "Value 128 000 @100"}},
      {{3, 0, 60, 127}, {"Device 16 Amp @0", "Note# 128 000 @60", "Velocity 128 000 @127"}},
      {{4, 15, 0, 0}, {"Device 16 Amp @15", "Note# 128 000 @0", "Velocity 128 000 @0"}},
      {{5, 1, 3, 0}, {"Port 2 MIDI OUT @1", "SysRT 4 None @3", "Null"}},
      {{6, 0, 64, 0}, {"Null", "SysEx 65 None @64", "Null"}},
      {{7, 0, 99, 0}, {"Null", "Time 100 00ms @99", "Null"}},
      // Bytes without a row select none; a type without a name takes the Delay layout
      {{200, 9, 5, 9}, {"Null", "Time 100 00ms @5", "Null"}},
      {{1, 16, 5, 0}, {"Device 16 Amp @-1", "PC# 132 000 @5", "Null"}},
      {{1, 1, 132, 0}, {"Device 16 Amp @1", "PC# 132 001 @-1", "Null"}},
      {{2, 255, 200, 128}, {"Device 16 Amp @-1", "CC# 128 000 @-1", "Value 128 000 @-1"}},
      {{5, 2, 4, 0}, {"Port 2 MIDI OUT @-1", "SysRT 4 None @-1", "Null"}},
      {{6, 0, 65, 0}, {"Null", "SysEx 65 None @-1", "Null"}},
      {{7, 0, 100, 0}, {"Null", "Time 100 00ms @-1", "Null"}},
  };
  const Devices devices = SampleDevices();
  for (const auto& c : cases) {
    const auto msg = Msg(c.bytes);
    SCOPED_TRACE(Show(msg));
    const auto popups = PstPopups(msg, devices);
    // The type popup is always in use and shows the type's row, none for a type above 7.
    EXPECT_EQ(Brief(popups[0]), "Msg. Type 8 None @" + std::to_string(c.bytes[0] < 8 ? c.bytes[0] : -1));
    EXPECT_EQ(popups[0].rows, TypeRows());
    // c.popups holds popups 1..3, hence the index n - 1; the type popup is checked just above.
    for (int n = 1; n < kPstPopups; ++n) EXPECT_EQ(Brief(popups[n]), c.popups[n - 1]) << n;
  }
}

// A switch has five popups: type, device or port, number, on value and off value. Action 0 turns
// all five off. In these cases the off popup is in use only for actions 2 and 3, and actions 1, 5
// and 17 leave it off. PC, SysRT, SysEx and Delay put their choice in the on and off popups and
// leave the number popup off. Switch value popups have 129 rows, because 128 is a None row here.
TEST(MidiPopups, SwitchSetUpByTypeAndAction) {
  struct Case {
    int action;
    std::array<int, 5> bytes;
    std::array<std::string, 5> popups;
  };
  const std::string off = "Null";
  const Case cases[] = {
      // Action None: everything off, whatever the message holds
      {0, {2, 3, 7, 100, 0}, {off, off, off, off, off}},
      {2, {0, 0, 0, 0, 0}, {"Msg. Type 8 None @0", off, off, off, off}},
      {2,
       {1, 1, 0, 0, 131},
       {"Msg. Type 8 None @1", "Device 16 Amp @1", off, "On.PC# 132 001 @0", "Off.PC# 132 001 @131"}},
      {1, {1, 0, 0, 127, 5}, {"Msg. Type 8 None @1", "Device 16 Amp @0", off, "On.PC# 132 000 @127", off}},
      {3,
       {2, 3, 64, 127, 128},
       {"Msg. Type 8 None @2", "Device 16 Amp @3", "CC# 128 000 @64", "On.Value 129 000 @127",
        "Off.Value 129 000 @128"}},
      {2,
       {3, 0, 60, 100, 0},
       {"Msg. Type 8 None @3", "Device 16 Amp @0", "Note# 128 000 @60", "On.Velocity 129 000 @100",
        "Off.Velocity 129 000 @0"}},
      {5,
       {4, 0, 60, 100, 0},
       {"Msg. Type 8 None @4", "Device 16 Amp @0", "Note# 128 000 @60", "On.Velocity 129 000 @100", off}},
      {2,
       {5, 1, 0, 3, 0},
       {"Msg. Type 8 None @5", "Port 2 MIDI OUT @1", off, "On.SysRT 4 None @3", "Off.SysRT 4 None @0"}},
      {2, {6, 0, 0, 64, 1}, {"Msg. Type 8 None @6", off, off, "On.SysEx 65 None @64", "Off.SysEx 65 None @1"}},
      {3, {7, 0, 0, 99, 5}, {"Msg. Type 8 None @7", off, off, "On.Time 100 00ms @99", "Off.Time 100 00ms @5"}},
      {17, {7, 0, 0, 99, 5}, {"Msg. Type 8 None @7", off, off, "On.Time 100 00ms @99", off}},
      // Bytes without a row
      {2, {9, 0, 0, 3, 200}, {"Msg. Type 8 None @-1", off, off, "On.Time 100 00ms @3", "Off.Time 100 00ms @-1"}},
      {2,
       {2, 16, 128, 129, 255},
       {"Msg. Type 8 None @2", "Device 16 Amp @-1", "CC# 128 000 @-1", "On.Value 129 000 @-1",
        "Off.Value 129 000 @-1"}},
      {2,
       {5, 2, 0, 4, 0},
       {"Msg. Type 8 None @5", "Port 2 MIDI OUT @-1", off, "On.SysRT 4 None @-1", "Off.SysRT 4 None @0"}},
  };
  const Devices devices = SampleDevices();
  for (const auto& c : cases) {
    const auto msg = Msg(c.bytes);
    SCOPED_TRACE(testing::Message() << "action " << c.action << ": " << Show(msg));
    // Brief also checks that each popup is enabled exactly when it has rows and that its caption
    // colour follows, so every case covers both.
    const auto popups = SwPopups(msg, c.action, devices);
    for (int n = 0; n < kSwPopups; ++n) EXPECT_EQ(Brief(popups[n]), c.popups[n]) << n;
  }
}

// All message bytes after the type are set to the same v. For any type and byte, each popup must
// either select the row whose value is the stored byte, or select -1 when RowOf finds no such row.
// The first row text must never be empty.
TEST(MidiPopups, AnyBytesGiveASetUpWhoseRowsStandForTheStoredByte) {
  const Devices devices = SampleDevices();
  const int samples[] = {0, 1, 3, 4, 15, 16, 64, 65, 99, 100, 127, 128, 129, 131, 132, 200, 255};
  // Every type up to 16 and a few beyond: all types above 7 share one layout.
  std::vector<int> types;
  for (int t = 0; t <= 16; ++t) types.push_back(t);
  for (int t : {127, 128, 200, 255}) types.push_back(t);
  for (int type : types) {
    for (int v : samples) {
      const std::array<Byte, 5> msg{static_cast<Byte>(type), static_cast<Byte>(v), static_cast<Byte>(v),
                                    static_cast<Byte>(v), static_cast<Byte>(v)};
      SCOPED_TRACE(Show(msg));
      const auto check = [&](const Popup& p, Byte stored) {
        if (p.row == -1) {
          EXPECT_EQ(RowOf(p.rows, stored), -1);
        } else {
          ASSERT_LT(static_cast<std::size_t>(p.row), p.rows.size());
          EXPECT_EQ(p.rows[p.row].value, stored);
        }
      };
      // Preset popups see only the first 4 bytes. The check pairs popup n with byte n, the byte
      // that popup edits.
      const auto pst = PstPopups(std::span(msg).first<4>(), devices);
      for (int n = 0; n < kPstPopups; ++n) check(pst[n], msg[n]);
      EXPECT_FALSE(PstRowTexts(msg, devices)[0].empty());
      for (int action : {0, 1, 2, 200}) {
        const auto sw = SwPopups(msg, action, devices);
        for (int n = 0; n < kSwPopups; ++n) check(sw[n], msg[n]);
        EXPECT_FALSE(SwRowTexts(msg, action, devices)[0].empty());
      }
    }
  }
}

// Program rows are numbered by the device's offset. Moving a PC from device 0 to Synth keeps byte
// 5, but that row's text changes from 005 to 006, which is why a device choice returns
// kRowAndPopups for a PC and only kRow for a CC. Moving the switch message back to device 0 shows
// its on byte 5 as 005 and its off byte 127 as 127.
TEST(MidiPopups, NewDeviceOfAProgramChangeRenumbersTheProgramRows) {
  const Devices devices = SampleDevices();
  auto pst = Msg<4>({1, 0, 5, 0});
  EXPECT_EQ(PstPopups(pst, devices)[2].rows[5].text, "005");
  EXPECT_EQ(StorePstChoice(pst, 1, 1), Redraw::kRowAndPopups);
  EXPECT_EQ(pst, Msg<4>({1, 1, 5, 0}));  // the program byte stays
  const auto after = PstPopups(pst, devices)[2];
  EXPECT_EQ(after.row, 5);
  EXPECT_EQ(after.rows[5].text, "006");
  EXPECT_EQ(PstRowTexts(pst, devices)[2], "PC# (006)");

  auto sw = Msg<5>({1, 1, 0, 5, 127});
  EXPECT_EQ(StoreSwChoice(sw, layout::sw::ActIa, 1, 0), Redraw::kRowAndPopups);
  EXPECT_EQ(sw, Msg<5>({1, 0, 0, 5, 127}));
  const auto swAfter = SwPopups(sw, layout::sw::ActIa, devices);
  EXPECT_EQ(swAfter[3].rows[swAfter[3].row].text, "005");
  EXPECT_EQ(swAfter[4].rows[swAfter[4].row].text, "127");

  // Other messages keep their popups on a new device.
  auto cc = Msg<4>({2, 0, 5, 0});
  EXPECT_EQ(StorePstChoice(cc, 1, 1), Redraw::kRow);
}

// ---------------------------------------------------------------------------------------------
// What each choice writes

TEST(MidiStore, PresetChoiceWritesItsByte) {
  // A choice writes the row's value into the byte of its popup, so popup n writes byte n. A type
  // choice writes the type, zeroes bytes 1..3 even when the type is unchanged, and asks for the
  // popups to be redrawn. A row the popup lacks (8 or -1 for the type, 16 for a device, 132 for a
  // program) or a popup not in use for the type writes nothing and returns kNothing.
  struct Case {
    std::array<int, 4> before;
    int popup;
    int row;
    std::array<int, 4> after;
    Redraw redraw;
  };
  // Type 9 has no name and uses the Delay layout, so its popup 2 takes 99 while bytes 1 and 3 stay
  // as they were. SysRT and SysEx have no value popup, and SysEx no device popup.
  const Case cases[] = {
      // A new type clears the other bytes, whatever the type was
      {{2, 1, 7, 100}, 0, 4, {4, 0, 0, 0}, Redraw::kRowAndPopups},
      {{2, 1, 7, 100}, 0, 2, {2, 0, 0, 0}, Redraw::kRowAndPopups},
      {{5, 1, 3, 0}, 0, 0, {0, 0, 0, 0}, Redraw::kRowAndPopups},
      {{200, 9, 9, 9}, 0, 7, {7, 0, 0, 0}, Redraw::kRowAndPopups},
      {{2, 1, 7, 100}, 0, 8, {2, 1, 7, 100}, Redraw::kNothing},
      {{2, 1, 7, 100}, 0, -1, {2, 1, 7, 100}, Redraw::kNothing},
      // Fields in use
      {{1, 0, 5, 0}, 1, 15, {1, 15, 5, 0}, Redraw::kRowAndPopups},
      {{1, 0, 5, 0}, 2, 0, {1, 0, 0, 0}, Redraw::kRow},
      {{1, 0, 5, 0}, 2, 127, {1, 0, 127, 0}, Redraw::kRow},
      {{1, 0, 5, 0}, 2, 131, {1, 0, 131, 0}, Redraw::kRow},
      {{2, 1, 7, 100}, 1, 3, {2, 3, 7, 100}, Redraw::kRow},
      {{2, 1, 7, 100}, 2, 127, {2, 1, 127, 100}, Redraw::kRow},
      {{3, 1, 7, 100}, 3, 0, {3, 1, 7, 0}, Redraw::kRow},
      {{5, 0, 0, 0}, 1, 1, {5, 1, 0, 0}, Redraw::kRow},
      {{5, 0, 0, 0}, 2, 3, {5, 0, 3, 0}, Redraw::kRow},
      {{6, 0, 0, 0}, 2, 64, {6, 0, 64, 0}, Redraw::kRow},
      {{7, 0, 0, 0}, 2, 99, {7, 0, 99, 0}, Redraw::kRow},
      {{9, 4, 0, 4}, 2, 99, {9, 4, 99, 4}, Redraw::kRow},
      // Rows a popup does not have, and popups not in use
      {{1, 0, 5, 0}, 1, 16, {1, 0, 5, 0}, Redraw::kNothing},
      {{1, 0, 5, 0}, 2, 132, {1, 0, 5, 0}, Redraw::kNothing},
      {{1, 0, 5, 0}, 3, 0, {1, 0, 5, 0}, Redraw::kNothing},
      {{2, 1, 7, 100}, 3, 128, {2, 1, 7, 100}, Redraw::kNothing},
      {{0, 0, 0, 0}, 1, 0, {0, 0, 0, 0}, Redraw::kNothing},
      {{0, 0, 0, 0}, 2, 0, {0, 0, 0, 0}, Redraw::kNothing},
      {{5, 0, 0, 0}, 1, 2, {5, 0, 0, 0}, Redraw::kNothing},
      {{5, 0, 0, 0}, 2, 4, {5, 0, 0, 0}, Redraw::kNothing},
      {{5, 0, 0, 0}, 3, 0, {5, 0, 0, 0}, Redraw::kNothing},
      {{6, 0, 0, 0}, 1, 0, {6, 0, 0, 0}, Redraw::kNothing},
      {{6, 0, 0, 0}, 2, 65, {6, 0, 0, 0}, Redraw::kNothing},
      {{7, 0, 0, 0}, 2, 100, {7, 0, 0, 0}, Redraw::kNothing},
      {{2, 1, 7, 100}, 4, 0, {2, 1, 7, 100}, Redraw::kNothing},
      {{2, 1, 7, 100}, -1, 0, {2, 1, 7, 100}, Redraw::kNothing},
  };
  for (const auto& c : cases) {
    auto msg = Msg(c.before);
    SCOPED_TRACE(testing::Message() << Show(msg) << "popup " << c.popup << " row " << c.row);
    EXPECT_EQ(StorePstChoice(msg, c.popup, c.row), c.redraw);
    EXPECT_EQ(msg, Msg(c.after));
  }
}

TEST(MidiStore, SwitchChoiceWritesItsByte) {
  struct Case {
    int action;
    std::array<int, 5> before;
    int popup;
    int row;
    std::array<int, 5> after;
    Redraw redraw;
  };
  // The same rules apply to switches with five popups. For a PC the on and off popups take
  // programs up to 131 and refuse 132, and the number popup is not in use. For CC the number popup
  // stops at 127 while the value popups also take 128, the None row. A switch Note Off takes 128
  // on its on popup as well.
  const Case cases[] = {
      {2, {2, 1, 7, 100, 5}, 0, 7, {7, 0, 0, 0, 0}, Redraw::kRowAndPopups},
      {1, {2, 1, 7, 100, 5}, 0, 1, {1, 0, 0, 0, 0}, Redraw::kRowAndPopups},
      {2, {2, 1, 7, 100, 5}, 0, 8, {2, 1, 7, 100, 5}, Redraw::kNothing},
      {2, {1, 0, 0, 0, 0}, 1, 15, {1, 15, 0, 0, 0}, Redraw::kRowAndPopups},
      {2, {1, 0, 0, 0, 0}, 3, 131, {1, 0, 0, 131, 0}, Redraw::kRow},
      {3, {1, 0, 0, 0, 0}, 4, 127, {1, 0, 0, 0, 127}, Redraw::kRow},
      {2, {2, 0, 0, 0, 0}, 1, 3, {2, 3, 0, 0, 0}, Redraw::kRow},
      {2, {2, 0, 0, 0, 0}, 2, 64, {2, 0, 64, 0, 0}, Redraw::kRow},
      {2, {2, 0, 0, 0, 0}, 4, 128, {2, 0, 0, 0, 128}, Redraw::kRow},
      {2, {4, 0, 0, 0, 0}, 3, 128, {4, 0, 0, 128, 0}, Redraw::kRow},
      {2, {5, 0, 0, 0, 0}, 1, 1, {5, 1, 0, 0, 0}, Redraw::kRow},
      {2, {5, 0, 0, 0, 0}, 3, 3, {5, 0, 0, 3, 0}, Redraw::kRow},
      {2, {6, 0, 0, 0, 0}, 4, 64, {6, 0, 0, 0, 64}, Redraw::kRow},
      {2, {7, 0, 0, 0, 0}, 3, 99, {7, 0, 0, 99, 0}, Redraw::kRow},
      // Action None: nothing is in use
      {0, {2, 1, 7, 100, 5}, 0, 1, {2, 1, 7, 100, 5}, Redraw::kNothing},
      {0, {2, 1, 7, 100, 5}, 3, 1, {2, 1, 7, 100, 5}, Redraw::kNothing},
      // The off value only with IA and Tap Tempo; it keeps its byte otherwise
      {1, {2, 1, 7, 100, 5}, 4, 0, {2, 1, 7, 100, 5}, Redraw::kNothing},
      {5, {1, 1, 0, 100, 5}, 4, 0, {1, 1, 0, 100, 5}, Redraw::kNothing},
      // Bytes a type does not use, and rows beyond the popup
      {2, {1, 0, 0, 0, 0}, 2, 5, {1, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {1, 0, 0, 0, 0}, 3, 132, {1, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {2, 0, 0, 0, 0}, 3, 129, {2, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {2, 0, 0, 0, 0}, 2, 128, {2, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {5, 0, 0, 0, 0}, 2, 0, {5, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {5, 0, 0, 0, 0}, 3, 4, {5, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {6, 0, 0, 0, 0}, 1, 0, {6, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {7, 0, 0, 0, 0}, 4, 100, {7, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {0, 0, 0, 0, 0}, 1, 0, {0, 0, 0, 0, 0}, Redraw::kNothing},
      {2, {2, 0, 0, 0, 0}, 5, 0, {2, 0, 0, 0, 0}, Redraw::kNothing},
  };
  for (const auto& c : cases) {
    auto msg = Msg(c.before);
    SCOPED_TRACE(testing::Message() << "action " << c.action << ": " << Show(msg) << "popup " << c.popup << " row "
                                    << c.row);
    EXPECT_EQ(StoreSwChoice(msg, c.action, c.popup, c.row), c.redraw);
    EXPECT_EQ(msg, Msg(c.after));
  }
}

// A copy of the image gets each expected byte set by hand, and then the whole image is compared.
// Preset 900's message 15 covers bytes 112 + 15 * 4 = 172..175, so the type lands at 172 and the
// number at 174. Preset 3's message 0 keeps its program at 112 + 2 = 114.
TEST(MidiStore, ChoicesWriteOnlyTheirMessageInTheImage) {
  auto m = DefaultModule();
  const DeviceImage before = *m;
  DeviceImage expected = before;

  // The global preset's last message: a new type, then its number.
  EXPECT_EQ(StorePstChoice(layout::pst::Midi(m->DataPst[900], 15), 0, 2), Redraw::kRowAndPopups);
  EXPECT_EQ(StorePstChoice(layout::pst::Midi(m->DataPst[900], 15), 2, 64), Redraw::kRow);
  expected.DataPst[900][172] = 2;
  expected.DataPst[900][174] = 64;
  // Preset 3's factory program change gets program 9.
  EXPECT_EQ(StorePstChoice(layout::pst::Midi(m->DataPst[3], 0), 2, 9), Redraw::kRow);
  expected.DataPst[3][114] = 9;

  // Switch 5 of page 3: a Preset press block and an IA hold block.
  const int row = layout::sw::RecordIndex(2, 4);
  auto& rec = m->DataSw[row];
  const int press = layout::sw::ActPreset;
  rec[layout::sw::kPressBlock] = layout::sw::ActPreset;
  rec[layout::sw::kHoldBlock] = layout::sw::ActIa;
  expected.DataSw[row][0] = layout::sw::ActPreset;
  expected.DataSw[row][56] = layout::sw::ActIa;
  // Hold block message 8: columns 107..111; press block message 1: columns 16..20.
  auto hold8 = layout::sw::Midi(rec, layout::sw::kHoldBlock, 7);
  // Hold message 8 starts at 72 + 7 * 5 = 107, so the type is written at 107 and the off value,
  // popup 4, at 111.
  EXPECT_EQ(StoreSwChoice(hold8, layout::sw::ActIa, 0, 2), Redraw::kRowAndPopups);
  EXPECT_EQ(StoreSwChoice(hold8, layout::sw::ActIa, 4, 128), Redraw::kRow);
  expected.DataSw[row][107] = 2;
  expected.DataSw[row][111] = 128;
  auto press1 = layout::sw::Midi(rec, layout::sw::kPressBlock, 0);
  EXPECT_EQ(StoreSwChoice(press1, press, 0, 7), Redraw::kRowAndPopups);
  // Under the Preset action the on value is popup 3, byte 19 of the record; the off popup is not
  // in use there.
  EXPECT_EQ(StoreSwChoice(press1, press, 3, 42), Redraw::kRow);
  expected.DataSw[row][16] = 7;
  expected.DataSw[row][19] = 42;

  // A message span the layout refused (index out of range) takes no write.
  EXPECT_EQ(StorePstChoice(layout::pst::Midi(m->DataPst[0], 16), 0, 1), Redraw::kNothing);
  EXPECT_EQ(StoreSwChoice(layout::sw::Midi(rec, 1, 0), 2, 0, 1), Redraw::kNothing);

  // The cast compares *m as a DeviceImage, the same type as expected, so every byte of the image
  // takes part.
  EXPECT_TRUE(static_cast<const DeviceImage&>(*m) == expected);
}

}  // namespace
}  // namespace zv::midi
