// The function block: block load, new action, parameter bits, the LED rule, the MAIN ATTRIBUTION
// panel, the MIDI message writes and the MIDI list state.
#include "pages/switch/SwitchBlock.h"

#include <gtest/gtest.h>

#include "TestImage.h"
#include "pages/switch/SwitchMidiList.h"

namespace zv::sw {
namespace {

using test::Bytes;
using test::Repeat;
using test::operator+;

class BlockFixture : public ::testing::Test {
 protected:
  void SetUp() override { m_ = test::DefaultModule(); }
  std::array<Byte, 128>& Rec(int r) { return m_->DataSw[r]; }
  // A record with every byte of both blocks set to its own position + 1, title kept.
  void FillPattern(int r) {
    for (int i = 0; i < 112; ++i) Rec(r)[i] = static_cast<Byte>(i + 1);
  }
  std::unique_ptr<Module1> m_;
};

TEST_F(BlockFixture, LoadSplitsAudioAndCopiesMessages) {
  FillPattern(95);
  Rec(95)[56 + 8] = 0x80;
  Rec(95)[56 + 9] = 0x97;
  Rec(95)[56 + 10] = 0x17;
  Rec(95)[56 + 11] = 255;
  const Block b = LoadBlock(*m_, 95, true);
  EXPECT_EQ(b.action, 57);
  EXPECT_EQ(b.audio[0], (AudioEntry{0, 1}));
  EXPECT_EQ(b.audio[1], (AudioEntry{23, 1}));
  EXPECT_EQ(b.audio[2], (AudioEntry{23, 0}));
  EXPECT_EQ(b.audio[3], (AudioEntry{127, 1}));
  EXPECT_EQ(b.midi[0], (std::array<Byte, 5>{73, 74, 75, 76, 77}));
  EXPECT_EQ(b.midi[7], (std::array<Byte, 5>{108, 109, 110, 111, 112}));
  EXPECT_EQ(LoadBlock(*m_, 95, false).midi[7], (std::array<Byte, 5>{52, 53, 54, 55, 56}));
  EXPECT_EQ(LoadBlock(*m_, 96, false), Block{});
  EXPECT_EQ(LoadBlock(*m_, -1, true), Block{});
}

TEST_F(BlockFixture, NewActionClearsOnlyItsBlock) {
  for (bool hold : {false, true}) {
    SCOPED_TRACE(hold);
    FillPattern(13);
    const auto before = Rec(13);
    ASSERT_TRUE(StoreAction(*m_, 13, hold, 5));
    const int b = hold ? 56 : 0;
    const int other = hold ? 0 : 56;
    EXPECT_EQ(Bytes(std::span(Rec(13)).subspan(b, 56)), (std::vector<int>{5, 0, 128} + Repeat(53, 0)));
    EXPECT_TRUE(std::equal(Rec(13).begin() + other, Rec(13).begin() + other + 56, before.begin() + other));
    EXPECT_TRUE(std::equal(Rec(13).begin() + 112, Rec(13).end(), before.begin() + 112));
  }
  const auto before = m_->image();
  EXPECT_FALSE(StoreAction(*m_, 13, false, 18));
  EXPECT_FALSE(StoreAction(*m_, 13, false, -1));
  EXPECT_FALSE(StoreAction(*m_, 96, false, 1));
  EXPECT_TRUE(m_->image() == before);
}

TEST_F(BlockFixture, IaParameterBitsKeepTheOthers) {
  ASSERT_TRUE(StoreAction(*m_, 0, false, layout::sw::ActIa));
  Byte& p = Rec(0)[1];
  p = 3;  // Momentary, Clr/Pst
  ASSERT_TRUE(StoreGroup(*m_, 0, false, 2));
  EXPECT_EQ(p, 67);
  ASSERT_TRUE(StoreParam(*m_, 0, false, 0));  // Latched
  EXPECT_EQ(p, 66);
  ASSERT_TRUE(StorePstChange(*m_, 0, false, 0));  // Link/Pst
  EXPECT_EQ(p, 64);

  p = 0x06;  // bits 1 and 2: shows NC/Pst
  EXPECT_EQ(DisplayProp(*m_, 0, false).selected[4], 2);
  ASSERT_TRUE(StorePstChange(*m_, 0, false, 1));
  EXPECT_EQ(p, 0x02);
  ASSERT_TRUE(StorePstChange(*m_, 0, false, 2));
  EXPECT_EQ(p, 0x04);

  p = 0x99;  // bits 0, 3, 4, 7 set: only the chosen bits move
  ASSERT_TRUE(StoreGroup(*m_, 0, false, 3));
  EXPECT_EQ(p, 0xF9);
  ASSERT_TRUE(StoreGroup(*m_, 0, false, 0));
  EXPECT_EQ(p, 0x99);
  ASSERT_TRUE(StoreParam(*m_, 0, false, 0));
  EXPECT_EQ(p, 0x98);

  for (int row : {-1, 3}) EXPECT_FALSE(StorePstChange(*m_, 0, false, row));
  for (int row : {-1, 4}) EXPECT_FALSE(StoreGroup(*m_, 0, false, row));
  for (int row : {-1, 2}) EXPECT_FALSE(StoreParam(*m_, 0, false, row));
  EXPECT_EQ(p, 0x98);
}

TEST_F(BlockFixture, ParameterByAction) {
  struct Case {
    int action;
    int row;
    bool stored;
  };
  const Case cases[] = {
      {layout::sw::ActPreset, 4, true},   {layout::sw::ActPreset, 8, true},    {layout::sw::ActPreset, 9, false},
      {layout::sw::ActGotoPage, 7, true}, {layout::sw::ActGotoPage, 8, false}, {layout::sw::ActTapTempo, 0, false},
      {layout::sw::ActNone, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action * 100 + c.row);
    ASSERT_TRUE(StoreAction(*m_, 40, true, c.action));
    Rec(40)[57] = 200;
    EXPECT_EQ(StoreParam(*m_, 40, true, c.row), c.stored);
    EXPECT_EQ(Rec(40)[57], c.stored ? c.row : 200);
  }
  // Pst Change and Group belong to IA only.
  ASSERT_TRUE(StoreAction(*m_, 40, true, layout::sw::ActPreset));
  EXPECT_FALSE(StorePstChange(*m_, 40, true, 1));
  EXPECT_FALSE(StoreGroup(*m_, 40, true, 1));
}

TEST_F(BlockFixture, PanelByAction) {
  struct Case {
    int action;
    int lastEnabled;
    std::array<std::string_view, 6> captions;
    std::array<std::size_t, 6> rowCounts;
  };
  const Case cases[] = {
      {0, 1, {"Press", "Type", "Null", "Null", "Null", "Null"}, {2, 18, 0, 0, 0, 0}},
      {1, 3, {"Press", "Type", "LED Color", "Preset#", "Null", "Null"}, {2, 18, 4, 9, 0, 0}},
      {2, 5, {"Press", "Type", "LED Color", "SW Action", "Pst Change", "Group"}, {2, 18, 4, 2, 3, 4}},
      {3, 2, {"Press", "Type", "LED Color", "Null", "Null", "Null"}, {2, 18, 4, 0, 0, 0}},
      {5, 3, {"Press", "Type", "LED Color", "Page#", "Null", "Null"}, {2, 18, 4, 8, 0, 0}},
      {17, 2, {"Press", "Type", "LED Color", "Null", "Null", "Null"}, {2, 18, 4, 0, 0, 0}},
      {18, 1, {"Press", "Type", "Null", "Null", "Null", "Null"}, {2, 18, 0, 0, 0, 0}},
      {255, 1, {"Press", "Type", "Null", "Null", "Null", "Null"}, {2, 18, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Rec(7)[0] = static_cast<Byte>(c.action);
    const PropPanel p = DisplayProp(*m_, 7, false);
    EXPECT_EQ(LastEnabledMember(c.action), c.lastEnabled);
    EXPECT_EQ(p.captions, c.captions);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(p.rows[k].size(), c.rowCounts[k]) << k;
      EXPECT_EQ(p.enabled[k], k <= c.lastEnabled) << k;
    }
    EXPECT_EQ(p.selected[1], c.action < 18 ? c.action : -1);
  }
  Rec(7)[0] = layout::sw::ActPreset;
  Rec(7)[1] = 4;
  const PropPanel preset = DisplayProp(*m_, 7, false);
  EXPECT_EQ(preset.rows[3][4], (Choice{"5", 4}));
  EXPECT_EQ(preset.selected[3], 4);
  Rec(7)[1] = 9;  // no row for a preset parameter above 8
  EXPECT_EQ(DisplayProp(*m_, 7, false).selected[3], -1);
  EXPECT_EQ(ActionName(15), "Volume.B-");
  EXPECT_EQ(ActionName(18), "");
}

TEST_F(BlockFixture, OneLedPerSwitch) {
  // Press LED Blue, hold action Bank+ with LED Red: showing the hold block offers only "None".
  Rec(9)[3] = layout::sw::LedBlue;
  Rec(9)[56] = layout::sw::ActBankPlus;
  Rec(9)[59] = layout::sw::LedRed;
  EXPECT_FALSE(ApplyLedRule(*m_, 9, false));  // the press block shown: nothing
  EXPECT_EQ(Rec(9)[59], layout::sw::LedRed);
  EXPECT_TRUE(HoldLedNoneOnly(*m_, 9, true));
  ASSERT_TRUE(ApplyLedRule(*m_, 9, true));
  EXPECT_EQ(Rec(9)[59], 0);
  const PropPanel hold = DisplayProp(*m_, 9, true);
  EXPECT_EQ(hold.rows[2], (Choices{{"None", 0}}));
  EXPECT_EQ(hold.selected[2], 0);
  EXPECT_FALSE(StoreLed(*m_, 9, true, 1));
  EXPECT_TRUE(StoreLed(*m_, 9, true, 0));
  // The press block again: four colours with Blue selected.
  const PropPanel press = DisplayProp(*m_, 9, false);
  EXPECT_EQ(press.rows[2].size(), 4u);
  EXPECT_EQ(press.selected[2], 1);

  // A new press colour does not clear the hold LED by itself.
  Rec(9)[59] = layout::sw::LedPurple;
  ASSERT_TRUE(StoreLed(*m_, 9, false, layout::sw::LedRed));
  EXPECT_EQ(Rec(9)[59], layout::sw::LedPurple);

  // No press LED, or a hold block with action None (or unknown): the rule does not apply.
  Rec(9)[3] = 0;
  EXPECT_FALSE(ApplyLedRule(*m_, 9, true));
  EXPECT_EQ(DisplayProp(*m_, 9, true).rows[2].size(), 4u);
  Rec(9)[3] = layout::sw::LedBlue;
  for (Byte action : {Byte{0}, Byte{18}}) {
    Rec(9)[56] = action;
    EXPECT_FALSE(ApplyLedRule(*m_, 9, true));
    EXPECT_EQ(Rec(9)[59], layout::sw::LedPurple);
  }
  EXPECT_FALSE(StoreLed(*m_, 9, true, 0));  // no LED popup for action None
}

// A MIDI popup choice goes to the message of the shown block by the block's own action; the type
// clears the message's other bytes, and the popups are refilled after a new type or a program
// change's new device.
TEST_F(BlockFixture, MidiChoicesStoreIntoTheirMessage) {
  using midi::Redraw;
  ASSERT_TRUE(StoreAction(*m_, 20, true, layout::sw::ActIa));
  for (int i = 72; i < 112; ++i) Rec(20)[i] = 9;
  ASSERT_TRUE(StoreAction(*m_, 20, false, layout::sw::ActPreset));
  struct Step {
    bool hold;
    int message;
    int popup;
    int row;
    Redraw redraw;
  };
  // Hold block message 8 sits at record bytes 107..111, press block message 1 at bytes 16..20.
  const Step steps[] = {
      {true, 7, 0, layout::midi::kDelay, Redraw::kRowAndPopups},
      {true, 7, 3, 42, Redraw::kRow},
      {false, 0, 0, layout::midi::kCc, Redraw::kRowAndPopups},
      {false, 0, 2, 64, Redraw::kRow},
      {false, 1, 0, layout::midi::kPc, Redraw::kRowAndPopups},
      {false, 1, 1, 3, Redraw::kRowAndPopups},  // the program rows number by the new device
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "message " << s.message << " popup " << s.popup);
    EXPECT_EQ(StoreMidiChoice(*m_, 20, s.hold, s.message, s.popup, s.row), s.redraw);
  }
  EXPECT_EQ(Bytes(std::span(Rec(20)).subspan(102, 10)), (std::vector<int>{9, 9, 9, 9, 9, 7, 0, 0, 42, 0}));
  EXPECT_EQ(Bytes(std::span(Rec(20)).subspan(16, 10)), (std::vector<int>{2, 0, 64, 0, 0, 1, 3, 0, 0, 0}));

  ASSERT_TRUE(StoreAction(*m_, 21, false, layout::sw::ActNone));
  struct Refused {
    const char* what;
    int record;
    int message;
    int popup;
    int row;
  };
  const Refused refused[] = {
      {"type row past Delay", 20, 0, 0, 8},
      {"message 9", 20, 8, 0, 1},
      {"message before 1", 20, -1, 0, 1},
      {"popup 6", 20, 0, 5, 1},
      {"CC# row 256", 20, 0, 2, 256},
      {"off value of a Preset switch", 20, 0, 4, 1},
      {"device of a message of no type", 20, 2, 1, 1},
      {"action None", 21, 0, 0, 1},
      {"record past 96", 96, 0, 0, 1},
      {"record before 1", -1, 0, 0, 1},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    const DeviceImage before = m_->image();
    EXPECT_EQ(StoreMidiChoice(*m_, r.record, false, r.message, r.popup, r.row), Redraw::kNothing);
    EXPECT_TRUE(m_->image() == before);
  }
}

TEST_F(BlockFixture, MidiListState) {
  struct Case {
    int action;
    ListState state;
    bool off;
  };
  const Case cases[] = {
      {0, {false, -1}, false}, {1, {true, 0}, false},  {2, {true, 0}, true},    {3, {true, 0}, true},
      {4, {true, 0}, false},   {17, {true, 0}, false}, {200, {true, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    EXPECT_EQ(MidiListState(c.action), c.state);
    EXPECT_EQ(OffValueShown(c.action), c.off);
    EXPECT_EQ(RefillsOnDeviceChange(c.action), c.action != 0);
    Block b;
    b.action = c.action;
    b.midi[5] = {2, 3, 64, 127, 0};
    const MidiListRow row = MidiRow(b, 5);
    EXPECT_EQ(row.inUse, c.action != 0);
    EXPECT_EQ(row.offShown, c.off);
    EXPECT_EQ(row.bytes, c.action != 0 ? b.midi[5] : (std::array<Byte, 5>{}));
    EXPECT_EQ(PickedMidiRow(b, 5), c.action != 0 ? 5 : -1);
    EXPECT_EQ(PickedMidiRow(b, 8), -1);
    EXPECT_EQ(PickedMidiRow(b, -1), -1);
  }
}

}  // namespace
}  // namespace zv::sw
