/*
 * Tests the pure IA switch-set rules of a preset, with no page widgets. A switch is selectable
 * when its press block (bytes 0, 1) or hold block (bytes 56, 57) of switch record page × 12 +
 * switch holds action 2 and a parameter whose low four bits are zero. A preset's first 32 bytes
 * hold the press set (0..15) and the hold set (16..31), two bytes per page and one bit per switch.
 * MouseDownSw flips only the bits of selectable switches. IaAreaOf, ColoursOf and StepIaPage turn
 * these rules into the labels, oval states, colours and page steps shown.
 */
#include "pages/preset/IaSetRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/Layout.h"
#include "model/TestImage.h"
#include "model/Titles.h"

namespace zv::preset {
namespace {

// A factory image whose switch records have no action at all.
std::unique_ptr<Module1> QuietModule() {
  auto m = test::DefaultModule();
  for (auto& rec : m->DataSw) {
    // Zeroing both action blocks of every switch record leaves no switch selectable until a test
    // sets one.
    rec[0] = rec[1] = rec[56] = rec[57] = 0;
  }
  ReadTtl(*m);
  return m;
}

void SetBlock(Module1& m, int page, int swi, bool hold, int action, int param) {
  // For example, page 5 switch 11 is record 5 × 12 + 11 = 71.
  auto& rec = m.DataSw[page * 12 + swi];
  rec[hold ? 56 : 0] = static_cast<Byte>(action);
  rec[hold ? 57 : 1] = static_cast<Byte>(param);
}

TEST(IaSets, SelectableOnlyForLatchedLinkPstIa) {
  struct Case {
    int action;
    int param;
    bool selectable;
  };
  // Parameters 0, 16, 32, 64, 96 and 240 all have their low nibble clear and pass. 1, 2, 4, 8 and
  // 33 do not. Any action other than 2 fails whatever the parameter.
  const Case cases[] = {
      {2, 0, true},   {2, 16, true}, {2, 32, true}, {2, 64, true}, {2, 96, true},
      {2, 240, true}, {2, 1, false}, {2, 2, false}, {2, 4, false}, {2, 8, false},
      {2, 33, false}, {1, 0, false}, {4, 0, false}, {0, 0, false}, {130, 0, false},
  };
  for (const auto& c : cases) {
    for (bool hold : {false, true}) {
      SCOPED_TRACE(testing::Message() << "action " << c.action << " param " << c.param << " hold " << hold);
      auto m = QuietModule();
      SetBlock(*m, 5, 11, hold, c.action, c.param);
      EXPECT_EQ(Selectable(*m, 5, 11, hold), c.selectable);
      // Only the block that was set counts; the other block and the neighbouring switch and page
      // stay unselectable.
      EXPECT_FALSE(Selectable(*m, 5, 11, !hold));  // the other block has no action
      EXPECT_FALSE(Selectable(*m, 5, 10, hold));
      EXPECT_FALSE(Selectable(*m, 4, 11, hold));
    }
  }
}

TEST(IaSets, PressCanSwFollowsTheBlockOfTheSet) {
  auto m = QuietModule();
  SetBlock(*m, 2, 0, false, 2, 0);
  SetBlock(*m, 2, 3, true, 2, 0);
  SetBlock(*m, 2, 11, false, 2, 0);
  SetBlock(*m, 2, 11, true, 2, 0);
  const std::array<bool, 12> press{true, false, false, false, false, false, false, false, false, false, false, true};
  const std::array<bool, 12> hold{false, false, false, true, false, false, false, false, false, false, false, true};
  EXPECT_EQ(PressCanSw(*m, 2, false), press);
  EXPECT_EQ(PressCanSw(*m, 2, true), hold);
  // Page indices outside 0..7 give an all-false array.
  EXPECT_EQ(PressCanSw(*m, 8, false), (std::array<bool, 12>{}));
  EXPECT_EQ(PressCanSw(*m, -1, true), (std::array<bool, 12>{}));
}

TEST(IaSets, ToggleWritesOneBitOfTheRightByte) {
  struct Case {
    int page;
    int swi;
    bool hold;
    int byte;
    int mask;
  };
  // byte = (hold ? 16 : 0) + 2 × page + switch / 8, and mask = 1 << (switch % 8). For example,
  // page 3 switch 4 in the hold set is 16 + 6 + 0 = 22 with mask 0x10.
  const Case cases[] = {
      {0, 0, false, 0, 0x01},  {0, 7, false, 0, 0x80},   {0, 8, false, 1, 0x01}, {2, 8, true, 21, 0x01},
      {7, 11, true, 31, 0x08}, {7, 11, false, 15, 0x08}, {3, 4, true, 22, 0x10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " switch " << c.swi << " hold " << c.hold);
    auto m = QuietModule();
    SetBlock(*m, c.page, c.swi, c.hold, 2, 32);
    // The odd bytes carry 0xF0 so the toggle can be seen leaving their other bits alone.
    for (int b = 0; b < 32; ++b) m->DataPst[6][b] = b % 2 ? 0xF0 : 0x00;  // high bits of odd bytes
    const auto before = m->DataPst[6];

    ASSERT_TRUE(MouseDownSw(*m, 6, c.page, c.hold, c.swi));
    auto expected = before;
    expected[c.byte] = static_cast<Byte>(expected[c.byte] ^ c.mask);
    EXPECT_EQ(m->DataPst[6], expected);
    EXPECT_TRUE(IaSwitchOn(*m, 6, c.hold, c.page, c.swi));

    // A second press restores the record exactly.
    ASSERT_TRUE(MouseDownSw(*m, 6, c.page, c.hold, c.swi));
    EXPECT_EQ(m->DataPst[6], before);
    EXPECT_FALSE(IaSwitchOn(*m, 6, c.hold, c.page, c.swi));
  }
}

TEST(IaSets, SwitchesThatCannotBeToggledKeepTheirBits) {
  auto m = QuietModule();
  SetBlock(*m, 0, 0, false, 2, 1);  // Momentary
  SetBlock(*m, 0, 1, true, 2, 0);   // selectable in the hold set only
  m->DataPst[9][0] = 0xFF;
  m->DataPst[9][1] = 0xFF;
  const auto before = m->image();
  EXPECT_FALSE(MouseDownSw(*m, 9, 0, false, 0));
  EXPECT_FALSE(MouseDownSw(*m, 9, 0, false, 1));
  // Switch 12, switch -1, page 8, preset 901 and preset -1 are all out of range and are refused,
  // like the unselectable switches.
  EXPECT_FALSE(MouseDownSw(*m, 9, 0, false, 12));
  EXPECT_FALSE(MouseDownSw(*m, 9, 0, false, -1));
  EXPECT_FALSE(MouseDownSw(*m, 9, 8, true, 1));
  EXPECT_FALSE(MouseDownSw(*m, 901, 0, true, 1));
  EXPECT_FALSE(MouseDownSw(*m, -1, 0, true, 1));
  EXPECT_EQ(m->image(), before);
}

TEST(IaSets, AreaShowsPageTitlesAndOvalStates) {
  auto m = QuietModule();
  m->TtlPg[3] = "Board four";
  m->TtlSw[3][0] = "Drive";
  m->TtlSw[3][11] = "Delay";
  SetBlock(*m, 3, 0, false, 2, 0);
  SetBlock(*m, 3, 1, false, 2, 0);
  SetBlock(*m, 3, 2, true, 2, 0);
  // Press set of page 3: switches 1 and 3 on (3 is no IA switch in the press block); hold set:
  // switch 3 on.
  m->DataPst[12][6] = 0b101;
  m->DataPst[12][22] = 0b100;

  const auto press = IaAreaOf(*m, 12, 3, false);
  EXPECT_EQ(press.pageLabel, "PAGE 4");
  EXPECT_EQ(press.pageTitle, "Board four");
  EXPECT_EQ(press.names[0], "Drive");
  EXPECT_EQ(press.names[11], "Delay");
  EXPECT_EQ(press.ovals[0], OvalState::On);
  EXPECT_EQ(press.ovals[1], OvalState::Off);
  // A set bit on a switch that is not selectable in this block shows Inert, not On.
  EXPECT_EQ(press.ovals[2], OvalState::Inert);
  for (int i = 3; i < 12; ++i) EXPECT_EQ(press.ovals[i], OvalState::Inert) << i;

  const auto hold = IaAreaOf(*m, 12, 3, true);
  EXPECT_EQ(hold.ovals[0], OvalState::Inert);
  EXPECT_EQ(hold.ovals[1], OvalState::Inert);
  EXPECT_EQ(hold.ovals[2], OvalState::On);

  EXPECT_EQ(IaAreaOf(*m, 12, 0, false).pageLabel, "PAGE 1");
  EXPECT_EQ(IaAreaOf(*m, 12, 7, false).pageLabel, "PAGE 8");
  // A page past the eighth gets an empty label and only inert ovals.
  const auto outside = IaAreaOf(*m, 12, 8, false);
  EXPECT_EQ(outside.pageLabel, "");
  for (auto s : outside.ovals) EXPECT_EQ(s, OvalState::Inert);
  for (auto s : IaAreaOf(*m, 901, 3, false).ovals) EXPECT_NE(s, OvalState::On);
}

TEST(IaSets, OvalColours) {
  // The first colour is the border and the second is the fill.
  EXPECT_EQ(ColoursOf(OvalState::On), (OvalColours{0xAAAAAA, 0xFF0000}));
  EXPECT_EQ(ColoursOf(OvalState::Off), (OvalColours{0xAAAAAA, 0x000000}));
  EXPECT_EQ(ColoursOf(OvalState::Inert), (OvalColours{0x222222, 0x000000}));
}

TEST(IaSets, PageButtonsStayWithinTheEightPages) {
  EXPECT_EQ(StepIaPage(0, -1), std::nullopt);
  EXPECT_EQ(StepIaPage(0, 1), 1);
  EXPECT_EQ(StepIaPage(3, -1), 2);
  EXPECT_EQ(StepIaPage(6, 1), 7);
  EXPECT_EQ(StepIaPage(7, 1), std::nullopt);
  EXPECT_EQ(StepIaPage(7, -1), 6);
  // A start page outside 0..7 gives no step in either direction.
  EXPECT_EQ(StepIaPage(9, -1), std::nullopt);
  EXPECT_EQ(StepIaPage(-1, 1), std::nullopt);
}

}  // namespace
}  // namespace zv::preset
