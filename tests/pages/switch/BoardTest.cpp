// Selection, page steps, board texts, title entries, page-title merges, context menu, defaults.
#include "pages/switch/SwitchBoard.h"

#include <gtest/gtest.h>

#include <numeric>

#include "TestImage.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Titles.h"

namespace zv::sw {
namespace {

using test::Bytes;
using test::Title;

// The record index is 12 times the page plus the switch, both counted from 0, so page 2, switch 6
// gives 30; a page outside 0..7 or a switch outside 0..11 gives -1.
TEST(SwitchSelection, RecordIsTwelveTimesPagePlusSwitch) {
  EXPECT_EQ(SwitchRecord(0, 0), 0);
  EXPECT_EQ(SwitchRecord(2, 6), 30);
  EXPECT_EQ(SwitchRecord(7, 11), 95);
  for (auto [page, swi] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 12}, {255, 255}}) {
    EXPECT_EQ(SwitchRecord(page, swi), -1) << page << "," << swi;
  }
}

TEST(SwitchSelection, SelectingReturnsToPressBlockAndFirstRows) {
  // Selecting switch 6 keeps the page and zeroes the last three fields, so the press block shows
  // with its first rows; the record is 12*2+6, 30.
  const Selection before{2, 4, 1, 5, 6};
  const Selection s = SelectSwitch(before, 6);
  EXPECT_EQ(s, (Selection{2, 6, 0, 0, 0}));
  EXPECT_EQ(s.record(), 30);
  // Selecting the same switch again still drops the hold block and the rows.
  EXPECT_EQ(SelectSwitch(before, 4), (Selection{2, 4, 0, 0, 0}));
  // A switch outside 0..11 leaves the selection as it was.
  EXPECT_EQ(SelectSwitch(before, 12), before);
  EXPECT_EQ(SelectSwitch(before, -1), before);
}

TEST(SwitchSelection, ShowingABlockResetsTheRows) {
  const Selection before{3, 7, 0, 4, 5};
  EXPECT_EQ(ShowBlock(before, 1), (Selection{3, 7, 1, 0, 0}));
  EXPECT_EQ(ShowBlock(before, 0), (Selection{3, 7, 0, 0, 0}));
  // Only 0 and 1 name a block; any other value changes nothing.
  EXPECT_EQ(ShowBlock(before, 2), before);
  EXPECT_EQ(ShowBlock(before, -1), before);
}

TEST(PageSteps, BoundsAndLandingOnSwitchOne) {
  Selection s{0, 4, 1, 3, 2};  // switch 5 of page 1, hold block shown
  // Page 0 has no page below it, so the step gives no value; a step up lands on switch 0 of the
  // next page with the press block and first rows, record 12.
  EXPECT_FALSE(StepPage(s, -1).has_value());
  auto up = StepPage(s, +1);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(*up, (Selection{1, 0, 0, 0, 0}));
  EXPECT_EQ(up->record(), 12);

  // Seven clicks up reach page 8; the eighth does nothing; seven down return to page 1.
  Selection cur{};
  for (int i = 0; i < 7; ++i) cur = StepPage(cur, +1).value();
  EXPECT_EQ(cur.page, 7);
  EXPECT_EQ(PageNumberText(cur.page), "PAGE 8");
  EXPECT_FALSE(StepPage(cur, +1).has_value());
  for (int i = 0; i < 7; ++i) cur = StepPage(cur, -1).value();
  EXPECT_EQ(cur, Selection{});

  // Only steps of +1 and -1 are taken, and a page outside 0..7 steps nowhere.
  for (int step : {0, 2, -2}) EXPECT_FALSE(StepPage(Selection{3}, step).has_value()) << step;
  EXPECT_FALSE(StepPage(Selection{9}, -1).has_value());
}

TEST(BoardTexts, FromTheTitleTables) {
  auto m = test::DefaultModule();
  // ReadTtl fills the switch title tables that Board reads; the page title is set directly here.
  ReadTtl(*m);
  m->TtlPg[2] = "Verse";
  const BoardTexts b = Board(*m, 2);
  // The page number text counts from 1.
  EXPECT_EQ(b.pageNumber, "PAGE 3");
  EXPECT_EQ(b.pageTitle, "Verse");
  EXPECT_EQ(b.titles[0], "Loop.10");
  EXPECT_EQ(b.titles[6], "PG+/Store");
  EXPECT_EQ(b.titles[11], "None");
  // A page outside 0..7 gives empty texts.
  EXPECT_EQ(Board(*m, 8), BoardTexts{});
  EXPECT_EQ(Board(*m, -1), BoardTexts{});
  EXPECT_EQ(PageNumberText(0), "PAGE 1");

  // Row labels start with two blanks and count from 1; an index outside 0..7 gives an empty text.
  EXPECT_EQ(AudioRowLabel(0), "  Audio.1");
  EXPECT_EQ(MidiRowLabel(7), "  MIDI.8");
  EXPECT_EQ(MidiRowLabel(8), "");
  EXPECT_EQ(AudioRowLabel(-1), "");
}

TEST(SwitchTitleEntry, StoresTheFieldsOwnSwitch) {
  auto m = test::DefaultModule();
  ReadTtl(*m);
  const auto before = m->image();
  // Page 2 shown, switch 1 selected after a redisplay, but the focus stayed in field 4.
  const Selection selected{1, 0};
  // The record comes from the page and the field passed in, 12*1+3 = 15, not from the selection,
  // which stands at switch 0.
  EXPECT_EQ(InSwTxf(*m, selected.page, 3, U"Lead Boost"), 15);
  EXPECT_EQ(Bytes(std::span(m->DataSw[15]).subspan(112)), Title("Lead Boost"));
  EXPECT_EQ(m->TtlSw[1][3], "Lead Boost");
  auto expected = before;
  std::ranges::copy(std::span(m->DataSw[15]).subspan(112), expected.DataSw[15].begin() + 112);
  // Only the title bytes 112..127 of record 15 differ from the earlier image.
  EXPECT_TRUE(m->image() == expected);  // no other row, the selected switch's record untouched
  EXPECT_EQ(m->TtlSw[1][0], "Loop.1");
}

TEST(SwitchTitleEntry, CharactersBlanksAndLength) {
  struct Case {
    std::u32string typed;
    std::vector<int> bytes;
    std::string table;
  };
  // Leading blanks stay in the bytes but are trimmed from the table; '{', '~', '|' and a non-ASCII
  // letter each become '*', and input longer than 16 characters is cut to 16.
  const Case cases[] = {
      {U"", Title(""), ""},
      {U"  Solo", Title("  Solo"), "Solo"},
      {U"Verse{1", Title("Verse*1"), "Verse*1"},
      {U"a~b|\u00e9z", Title("a*b**z"), "a*b**z"},
      {U"ABCDEFGHIJKLMNOPQRS", Title("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP"},
  };
  for (const auto& c : cases) {
    auto m = test::DefaultModule();
    // Page 7, field 11 is record 95, the last one.
    ASSERT_EQ(InSwTxf(*m, 7, 11, c.typed), 95);
    EXPECT_EQ(Bytes(std::span(m->DataSw[95]).subspan(112)), c.bytes);
    EXPECT_EQ(m->TtlSw[7][11], c.table);
  }
  auto m = test::DefaultModule();
  const auto before = m->image();
  // Page 8 or field 12 gives -1 and writes nothing.
  EXPECT_EQ(InSwTxf(*m, 8, 0, U"x"), -1);
  EXPECT_EQ(InSwTxf(*m, 0, 12, U"x"), -1);
  EXPECT_TRUE(m->image() == before);
}

TEST(PageTitleEntry, StoresOnlyTheShownPage) {
  auto m = test::DefaultModule();
  ReadTtl(*m);
  const auto before = m->image();
  ASSERT_TRUE(StorePageTitle(*m, 2, U"Verse{1"));
  // Each page title takes 16 bytes of the 256-byte block, so page 2 is bytes 32..47; every other
  // byte and all switch records stay as they were.
  EXPECT_EQ(Bytes(std::span(m->DataPgTtl).subspan(32, 16)), Title("Verse*1"));
  EXPECT_EQ(m->TtlPg[2], "Verse*1");
  for (int i = 0; i < 256; ++i) {
    if (i < 32 || i >= 48) {
      EXPECT_EQ(m->DataPgTtl[i], before.DataPgTtl[i]) << i;
    }
  }
  EXPECT_TRUE(m->DataSw == before.DataSw);
  ASSERT_TRUE(StorePageTitle(*m, 2, U""));
  EXPECT_EQ(m->TtlPg[2], "");
  // Pages 8..15 are never edited here.
  EXPECT_FALSE(StorePageTitle(*m, 8, U"x"));
  EXPECT_FALSE(StorePageTitle(*m, -1, U"x"));
}

TEST(PageTitleMerges, ReadTakesOnlyTheShownPage) {
  auto m = test::DefaultModule();
  std::ranges::fill(m->DataPgTtl, Byte{'i'});
  std::array<Byte, 256> unit{};
  // Each unit byte equals its own index, so the check shows which bytes came from the unit.
  std::iota(unit.begin(), unit.end(), Byte{0});
  ASSERT_TRUE(TakePageTitle(*m, unit, 2));
  // Only page 2's bytes 32..47 come from the unit; the rest keep 'i'.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(m->DataPgTtl[i], i >= 32 && i < 48 ? i : 'i') << i;

  // A short block (incomplete read) or another page takes nothing.
  const auto before = m->DataPgTtl;
  EXPECT_FALSE(TakePageTitle(*m, std::span(unit).first(192), 3));
  EXPECT_FALSE(TakePageTitle(*m, unit, 8));
  EXPECT_EQ(m->DataPgTtl, before);
}

TEST(PageTitleMerges, WriteBuildsTheBlockAndLeavesTheImage) {
  auto m = test::DefaultModule();
  std::ranges::fill(m->DataPgTtl, Byte{'i'});
  const auto imageBefore = m->image();
  std::array<Byte, 256> unit{};
  std::ranges::fill(unit, Byte{'u'});
  // The block to send is the unit's block with only the shown page's 16 bytes, 16..31 for page 1,
  // taken from the image.
  const auto sent = PageTitleBlockToSend(*m, unit, 1);
  ASSERT_TRUE(sent.has_value());
  for (int i = 0; i < 256; ++i) EXPECT_EQ((*sent)[i], i >= 16 && i < 32 ? 'i' : 'u') << i;
  EXPECT_TRUE(m->image() == imageBefore);  // other pages' unsent titles stay in the image
  // A block of 255 bytes, or a page past 7, gives no block.
  EXPECT_FALSE(PageTitleBlockToSend(*m, std::span(unit).first(255), 1).has_value());
  EXPECT_FALSE(PageTitleBlockToSend(*m, unit, 8).has_value());
}

TEST(MakeDefault, EveryRecordGetsItsStartUpBytes) {
  const auto factory = test::DefaultModule();
  auto m = test::DefaultModule();
  // Every switch edited in both blocks and title, then reset one by one.
  for (auto& rec : m->DataSw) std::ranges::fill(rec, Byte{0xA5});
  ReadTtl(*m);
  for (int page = 0; page < kPages; ++page) {
    for (int n = 0; n < kSwitches; ++n) {
      // MakeDefault returns this record, restores it to its start-up bytes and refreshes its title
      // table entry from those title bytes.
      const int r = 12 * page + n;
      // The next record is saved to show that the reset does not spill over; record 95 has no next
      // record, so its check is skipped.
      const auto neighbour = m->DataSw[(r + 1) % 96];
      ASSERT_EQ(MakeDefault(*m, page, n), r);
      EXPECT_EQ(m->DataSw[r], factory->DataSw[r]) << "record " << r;
      EXPECT_EQ(m->TtlSw[page][n], TitleText(std::span<const Byte>(factory->DataSw[r]).subspan(112)));
      if (r != 95) {
        EXPECT_EQ(m->DataSw[r + 1], neighbour) << "record " << r + 1;
      }
    }
  }
  EXPECT_TRUE(m->DataSw == factory->DataSw);
  // Record 45: press Volume.B- (15), hold Pst.BPM+ (16), as at start-up.
  EXPECT_EQ(m->DataSw[45][0], 15);
  EXPECT_EQ(m->DataSw[45][56], 16);
  // Twice gives the same as once; outside the page nothing changes.
  ASSERT_EQ(MakeDefault(*m, 3, 9), 45);
  EXPECT_EQ(m->DataSw[45], factory->DataSw[45]);
  const auto before = m->image();
  // A page or switch outside its range gives -1 and changes nothing.
  EXPECT_EQ(MakeDefault(*m, 8, 0), -1);
  EXPECT_EQ(MakeDefault(*m, 0, 12), -1);
  EXPECT_TRUE(m->image() == before);
}

}  // namespace
}  // namespace zv::sw
