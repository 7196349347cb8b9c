/*
 * Tests the preset list's rules: row texts and colours, restoring a record to factory, moving
 * records, and the drag sequence that ends in a move. TaggedModule gives every record its index in
 * bytes 40..41 and a matching title. Tags then shows record order after a move, and
 * ExpectTitlesFollowRecords checks that the title table was rebuilt from the moved records. A drag
 * goes DragRow, then DragReorderRows for the row under the pointer, then DropObjectOnRow, which
 * moves the record and ends the drag; DragExit, DragEnter and DragEnded track leaving, re-entering
 * and finishing elsewhere.
 */
#include "pages/preset/PresetListRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/ListMove.h"
#include "model/TestImage.h"
#include "model/Titles.h"

namespace zv::preset {
namespace {

// A factory image whose records carry their own index in bytes 40..41 and as title "R<index>".
std::unique_ptr<Module1> TaggedModule() {
  auto m = test::DefaultModule();
  for (int r = 0; r < kListRows; ++r) {
    // WriteHiLo stores the index as a high and a low byte, which Tags reads back as rec[40] * 256
    // + rec[41]; indexes up to 900 need both bytes.
    layout::WriteHiLo(std::span<Byte>(m->DataPst[r]).subspan(40, 2), r);
    StoreTitle(layout::TitleField(*m, AreaPst, r), "R" + std::to_string(r));
  }
  // ReadTtl rebuilds the title table from the titles just stored, so TtlPst starts as R0, R1 and
  // so on.
  ReadTtl(*m);
  return m;
}

std::vector<int> Tags(const Module1& m) {
  std::vector<int> tags;
  for (const auto& rec : m.DataPst) tags.push_back(rec[40] * 256 + rec[41]);
  return tags;
}

// The order after moving the element at `from` to place `to`.
std::vector<int> Moved(std::vector<int> order, int from, int to) {
  // Erasing first shifts later elements down, so `to` is the element's final index: moving 2 to 5
  // in 0..6 gives 0 1 3 4 5 2 6.
  const int v = order[from];
  order.erase(order.begin() + from);
  order.insert(order.begin() + to, v);
  return order;
}

void ExpectTitlesFollowRecords(const Module1& m) {
  for (int r = 0; r < kListRows; ++r) {
    // TtlPst must equal the title field read from each record, so it cannot lag behind a move.
    ASSERT_EQ(m.TtlPst[r], TitleText(layout::TitleField(m, AreaPst, r))) << r;
  }
}

TEST(PresetList, NumberTexts) {
  // Record r prints as r + 1 in three digits and 900 prints GLB; anything outside 0 to 900, even a
  // value past int range, gives an empty text.
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, " P.001"},   {8, " P.009"}, {99, " P.100"}, {899, " P.900"},
      {900, " P.GLB"}, {-1, ""},      {901, ""},      {1LL << 40, ""},
  };
  for (const auto& [record, text] : cases) EXPECT_EQ(PresetNumberText(record), text) << record;
}

TEST(PresetList, RowsHoldNumbersAndTitleTable) {
  auto m = test::DefaultModule();
  ReadTtl(*m);
  m->TtlPst[5] = "Lead";
  const auto rows = PresetListRows(*m);
  // One row per record, with the global preset last.
  ASSERT_EQ(rows.size(), 901u);
  EXPECT_EQ(rows[0], (ListRow{" P.001", "Preset.001"}));
  EXPECT_EQ(rows[5], (ListRow{" P.006", "Lead"}));
  EXPECT_EQ(rows[899], (ListRow{" P.900", "Preset.900"}));
  EXPECT_EQ(rows[900], (ListRow{" P.GLB", "Global.Pst"}));
}

TEST(PresetList, CellColours) {
  // When the first argument is true it decides the background alone; only when it is false does
  // the second argument choose between the other two. The text colour depends on its one argument
  // only.
  EXPECT_EQ(RowBackground(true, false), 0x008000u);
  EXPECT_EQ(RowBackground(true, true), 0x008000u);
  EXPECT_EQ(RowBackground(false, true), 0x4F4F4Fu);
  EXPECT_EQ(RowBackground(false, false), 0x000000u);
  EXPECT_EQ(RowTextColour(true), 0x000000u);
  EXPECT_EQ(RowTextColour(false), 0xFFFFFFu);
}

TEST(PresetDefault, RowsTakeTheirFactoryRecordAndTitle) {
  const auto factory = test::DefaultModule();
  // Rows at both list ends and on each side of the 127/128 boundary.
  for (int row : {0, 127, 128, 899, 900}) {
    SCOPED_TRACE(row);
    auto m = TaggedModule();
    const auto before = TaggedModule();
    // Filling the record with 0xEE makes sure MakeDefault rewrites every byte of it.
    m->DataPst[row].fill(0xEE);
    MakeDefault(*m, row);
    EXPECT_EQ(m->DataPst[row], factory->DataPst[row]);
    for (int r = 0; r < kListRows; ++r) {
      if (r != row) {
        ASSERT_EQ(m->DataPst[r], before->DataPst[r]) << r;
      }
    }
    ExpectTitlesFollowRecords(*m);
  }
  auto m = TaggedModule();
  // The title follows the record's title field, so restoring record 900 restores its title as
  // well.
  EXPECT_EQ(m->TtlPst[900], "R900");
  MakeDefault(*m, 900);
  EXPECT_EQ(m->TtlPst[900], "Global.Pst");
  MakeDefault(*m, 127);
  // Factory record 127 holds program 127 in its first MIDI message, while record 128's first
  // message has type 0, None; each title follows the shown number.
  EXPECT_EQ(m->DataPst[127][layout::pst::kMidi + 2], 127);
  EXPECT_EQ(m->TtlPst[127], "Preset.128");
  MakeDefault(*m, 128);
  EXPECT_EQ(m->DataPst[128][layout::pst::kMidi], 0);
  EXPECT_EQ(m->TtlPst[128], "Preset.129");
}

TEST(PresetDefault, OtherRowsChangeNothing) {
  auto m = TaggedModule();
  const auto before = TaggedModule();
  // Rows -1 and 901 lie outside the list, so neither the image nor the titles change.
  MakeDefault(*m, -1);
  MakeDefault(*m, 901);
  EXPECT_EQ(m->image(), before->image());
  EXPECT_EQ(m->TtlPst, before->TtlPst);
}

TEST(PresetMove, RotatesTheRecordsBetween) {
  // Moves in both directions, across the whole list, at the global end, between neighbours, and
  // onto itself, which reports no move.
  const std::pair<int, int> cases[] = {
      {2, 5}, {5, 2}, {0, 900}, {900, 0}, {899, 900}, {900, 899}, {0, 1}, {450, 450},
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(testing::Message() << from << " -> " << to);
    auto m = TaggedModule();
    const auto order = Tags(*m);
    EXPECT_EQ(MoveItem(std::span(m->DataPst), 1, from, to).moved, from != to);
    EXPECT_EQ(Tags(*m), Moved(order, from, to));
  }
}

TEST(PresetMove, RowsOutsideTheListMoveNothing) {
  auto m = TaggedModule();
  const auto before = TaggedModule();
  for (const auto& [from, to] : {std::pair<int, int>{-1, 3}, {3, -1}, {901, 3}, {3, 901}}) {
    EXPECT_FALSE(MoveItem(std::span(m->DataPst), 1, from, to).moved);
  }
  EXPECT_EQ(m->image(), before->image());
}

TEST(PresetDrag, DropMovesTheDraggedRecordAndRebuildsTitles) {
  auto m = TaggedModule();
  const auto order = Tags(*m);
  PresetDrag drag;
  // DragRow starts a drag inside the list; DragReorderRows returns the row the drop will use.
  ASSERT_TRUE(DragRow(drag, 2));
  EXPECT_TRUE(drag.running);
  EXPECT_TRUE(drag.over);
  EXPECT_EQ(DragReorderRows(drag, 5), 5);
  const auto out = DropObjectOnRow(*m, drag);
  EXPECT_TRUE(out.moved);
  EXPECT_EQ(out.row, 5);
  // first and last bound the rows whose records changed, 2 to 5 here.
  EXPECT_EQ(out.first, 2);
  EXPECT_EQ(out.last, 5);
  EXPECT_EQ(Tags(*m), Moved(order, 2, 5));
  // After record 2 moves to place 5, title R2 is at 5, and R3 has shifted from 3 to 2.
  EXPECT_EQ(m->TtlPst[5], "R2");
  EXPECT_EQ(m->TtlPst[2], "R3");
  ExpectTitlesFollowRecords(*m);
  EXPECT_FALSE(drag.running);
  EXPECT_FALSE(drag.over);

  // Dragging row 5 back to row 2 restores the order.
  ASSERT_TRUE(DragRow(drag, 5));
  DragReorderRows(drag, 2);
  EXPECT_TRUE(DropObjectOnRow(*m, drag).moved);
  EXPECT_EQ(Tags(*m), order);
}

TEST(PresetDrag, GlobalPresetRowTakesPart) {
  auto m = TaggedModule();
  const auto order = Tags(*m);
  PresetDrag drag;
  // Moving row 900 to 0 shifts every other record down one place, so R899 ends at 900.
  DragRow(drag, 900);
  DragReorderRows(drag, 0);
  EXPECT_TRUE(DropObjectOnRow(*m, drag).moved);
  EXPECT_EQ(Tags(*m), Moved(order, 900, 0));
  EXPECT_EQ(m->TtlPst[0], "R900");
  EXPECT_EQ(m->TtlPst[900], "R899");
}

TEST(PresetDrag, DropRowStartsAtTheDragRowAndStaysInTheList) {
  auto m = TaggedModule();
  PresetDrag drag;
  DragRow(drag, 7);
  DragReorderRows(drag, 300);
  DropObjectOnRow(*m, drag);  // moves 7 to 300
  const auto afterFirst = Tags(*m);

  // A new drag dropped without any reorder notice stays where it is, whatever the last drag left.
  ASSERT_TRUE(DragRow(drag, 10));
  // DragRow resets dropRow to the dragged row, so the 300 left by the previous drop is not reused.
  EXPECT_EQ(drag.dropRow, 10);
  const auto out = DropObjectOnRow(*m, drag);
  EXPECT_FALSE(out.moved);
  EXPECT_EQ(out.row, 10);
  EXPECT_EQ(Tags(*m), afterFirst);

  DragRow(drag, 3);
  // Reorder rows are clamped into 0 to 900, and the last clamp becomes the drop row.
  EXPECT_EQ(DragReorderRows(drag, 5000), 900);
  EXPECT_EQ(DragReorderRows(drag, -4), 0);
  EXPECT_EQ(drag.dropRow, 0);
}

TEST(PresetDrag, DropOnItsOwnPlaceChangesNothing) {
  auto m = TaggedModule();
  const auto before = TaggedModule();
  PresetDrag drag;
  DragRow(drag, 4);
  // Dropping on its own row ends the drag without writing anything.
  DragReorderRows(drag, 4);
  const auto out = DropObjectOnRow(*m, drag);
  EXPECT_FALSE(out.moved);
  EXPECT_EQ(m->image(), before->image());
  EXPECT_FALSE(drag.running);
  EXPECT_FALSE(drag.over);
}

TEST(PresetDrag, LeavingTheListKeepsThePageBusyUntilTheDragEnds) {
  auto m = TaggedModule();
  const auto order = Tags(*m);
  PresetDrag drag;
  DragRow(drag, 1);
  // Leaving keeps running true, so the page stays busy; only over turns false.
  DragExit(drag);
  EXPECT_TRUE(drag.running);
  EXPECT_FALSE(drag.over);
  DragEnter(drag);
  EXPECT_TRUE(drag.over);
  DragReorderRows(drag, 3);
  EXPECT_TRUE(DropObjectOnRow(*m, drag).moved);
  EXPECT_EQ(Tags(*m), Moved(order, 1, 3));
}

TEST(PresetDrag, AnEndedDragOrADragFromElsewhereMovesNothing) {
  auto m = TaggedModule();
  const auto before = TaggedModule();
  PresetDrag drag;
  DragRow(drag, 1);
  DragReorderRows(drag, 6);
  DragExit(drag);
  DragEnded(drag);  // dropped outside the list or cancelled
  EXPECT_FALSE(drag.running);
  EXPECT_FALSE(drag.over);
  DragEnter(drag);  // a drag that did not start in the list
  // running is already false, so the drop moves nothing and also leaves over false after the
  // DragEnter.
  EXPECT_FALSE(DropObjectOnRow(*m, drag).moved);
  EXPECT_EQ(m->image(), before->image());
  EXPECT_FALSE(drag.over);
}

TEST(PresetDrag, RowsOutsideTheListStartNoDrag) {
  PresetDrag drag;
  // Rows outside 0 to 900 are refused and leave both flags false.
  EXPECT_FALSE(DragRow(drag, -1));
  EXPECT_FALSE(DragRow(drag, 901));
  EXPECT_FALSE(drag.running);
  EXPECT_FALSE(drag.over);
}

}  // namespace
}  // namespace zv::preset
