// Drag-and-drop reordering of the four lists, through the lists' own reports.
#include "SongsPageFixture.h"
#include "model/Titles.h"

namespace zv::test {
namespace {

using songs::DragList;
using SongsDrag = SongsPageFixture;

TEST_F(SongsDrag, DroppingTheLastSongFirstShiftsEveryRecordAndShowsTheMovedSong) {
  SelectSetlist(0);
  const DeviceImage before = m().image();
  Drag(DragList::Songs, 899, 0);
  EXPECT_TRUE(m().DataSng[0] == before.DataSng[899]);
  for (int s = 1; s < 900; ++s) ASSERT_TRUE(m().DataSng[s] == before.DataSng[s - 1]) << s;
  EXPECT_EQ(m().TtlSng[0], "Song.900");
  EXPECT_EQ(m().TtlSng[1], "Song.001");
  EXPECT_EQ(page().Lbx_SsSng->cell(0, 1), "Song.900");
  EXPECT_EQ(page().Lbx_SsAvSng->cell(899, 1), "Song.899");
  EXPECT_EQ(st().RowSng, 0);
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "Song.900");
  EXPECT_TRUE(m().DataSet == before.DataSet) << "setlists keep their song numbers";
  // The shown positions name rows: they show the songs lying there now.
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.001)  Song.900");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(1, 1), " = (S.002)  Song.001");
  EXPECT_EQ(st().DragSngIng, 0);
  EXPECT_EQ(st().SsDisplaying, 0);
}

TEST_F(SongsDrag, ADropOnItsOwnRowOrWithoutAReportMovesNothing) {
  const DeviceImage before = m().image();
  SelectSong(5);
  Drag(DragList::Songs, 5, 5);
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(st().DragSngIng, 0);
  EXPECT_EQ(st().SsDisplaying, 0);

  Drag(DragList::Setlists, 3, 9);  // an earlier drag leaves its drop row behind
  const DeviceImage afterMove = m().image();
  // A later drag ends without a drop, or drops on its own row: the earlier drop row is not used.
  ui::ListBox* setlists = page().Lbx_SsSet;
  emit setlists->rowDragStarted(1);
  emit setlists->rowDragEntered();
  emit setlists->rowDragExited();
  EXPECT_TRUE(m().image() == afterMove);
  EXPECT_EQ(st().SsDisplaying, 0);
  DragRow(setlists, 1, 1);
  EXPECT_TRUE(m().image() == afterMove);
  EXPECT_EQ(st().SsDisplaying, 0);
}

TEST_F(SongsDrag, EntriesMoveWithTheirFourBytesWithinTheEntriesInUse) {
  m().DataGlb[29] = 3;
  SelectSong(2);
  m().DataSng[2][3] = 11;
  m().DataSng[2][7] = 22;
  const auto before = m().DataSng[2];
  Drag(DragList::Entries, 0, 2);
  const auto& after = m().DataSng[2];
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + 4, before.begin() + 4));
  EXPECT_TRUE(std::equal(after.begin() + 4, after.begin() + 8, before.begin() + 8));
  EXPECT_TRUE(std::equal(after.begin() + 8, after.begin() + 12, before.begin()));
  EXPECT_TRUE(std::equal(after.begin() + 12, after.end(), before.begin() + 12));
  EXPECT_EQ(page().Lbx_SsPstInSng->selectedRow(), 2);
  EXPECT_EQ(st().RowPstInSng, 2);
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(2, 1), " = (P.001)  " + QString::fromStdString(m().TtlPst[0]));
  page().Dcb_SngBpm->selectRow(1);
  EXPECT_EQ(m().DataSng[2][10], 40) << "edits after the drop go to the moved entry";
  Drag(DragList::Entries, 1, 8);  // a report past the entries lands on the last one
  EXPECT_EQ(st().RowPstInSng, 2);
  EXPECT_TRUE(std::equal(m().DataSng[2].begin() + 12, m().DataSng[2].end(), before.begin() + 12));
}

TEST_F(SongsDrag, PositionsMoveTwoBytesAndLeaveTheTitle) {
  SelectSetlist(4);
  const auto before = m().DataSet[4];
  Drag(DragList::Positions, 119, 0);
  const auto& after = m().DataSet[4];
  EXPECT_EQ(after[0], before[238]);
  EXPECT_EQ(after[1], before[239]);
  EXPECT_TRUE(std::equal(after.begin() + 2, after.begin() + 240, before.begin()));
  EXPECT_TRUE(std::equal(after.begin() + 240, after.end(), before.begin() + 240));
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.120)  Song.120");
  EXPECT_EQ(st().RowSngInSet, 0);
  EXPECT_EQ(page().Lbx_SsAvSng->selectedRow(), 119);
}

TEST_F(SongsDrag, SetlistMovesKeepTheOperationModeByteAndRefreshItsText) {
  ChooseOperationMode(2);
  ASSERT_EQ(m().DataGlb[27], 3);
  ASSERT_EQ(OperationModeCell(), "Setlist.03");
  const DeviceImage before = m().image();
  Drag(DragList::Setlists, 0, 5);
  EXPECT_EQ(m().DataGlb[27], 3);
  EXPECT_TRUE(m().DataSet[5] == before.DataSet[0]);
  EXPECT_TRUE(m().DataSet[2] == before.DataSet[3]);
  EXPECT_EQ(m().TtlSet[2], "Setlist.04");
  EXPECT_EQ(page().Lbx_SsSet->cell(5, 1), "Setlist.01");
  EXPECT_EQ(st().RowSet, 5);
  EXPECT_EQ(page().Txf_SsSetTtl->text(), "Setlist.01");
  // The global page shows the moved setlist's title at its new place, and the Operation Mode
  // the title of the setlist its number now names.
  EXPECT_EQ(GlobalSetlistRow(5), "Setlist.01");
  EXPECT_EQ(OperationModeCell(), "Setlist.04");

  Drag(DragList::Setlists, 10, 20);  // the chosen setlist stays where it was
  EXPECT_EQ(GlobalSetlistRow(20), "Setlist.11");
  EXPECT_EQ(OperationModeCell(), "Setlist.04");
}

// The drop selects its row in the list before the move; the page sees that selection as the page's
// own while the drag holds it, or as the user's after the drag left the list and came back.
struct SelectionSeen {
  int row = -1;
  std::int64_t shownSong = -1;
  std::vector<std::int64_t> recalls;
};

TEST_F(SongsDrag, ReportsDuringADragSelectWithoutShowingOrRecalling) {
  Connect(2);
  ui::ListBox* songs = page().Lbx_SsSng;
  emit songs->rowDragStarted(2);
  EXPECT_EQ(st().SsDisplaying, 1);
  EXPECT_EQ(st().DragSngRow, 2);
  SelectionSeen seen;
  QObject watch;
  QObject::connect(songs, &ui::ListBox::rowSelected, &watch, [&](int row) { seen = {row, st().RowSng, Recalls()}; });
  emit songs->rowDragEntered();
  emit songs->rowDropped(2, 40);
  EXPECT_EQ(seen.row, 40);
  EXPECT_EQ(seen.shownSong, 0) << "no song shown";
  EXPECT_TRUE(seen.recalls.empty());
  EXPECT_EQ(st().RowSng, 40);
  EXPECT_EQ(m().TtlSng[40], "Song.003");
  EXPECT_TRUE(Recalls().empty());
}

TEST_F(SongsDrag, LeavingAndComingBackTurnsTheReportIntoAUserSelection) {
  Connect(2);
  ui::ListBox* songs = page().Lbx_SsSng;
  emit songs->rowDragStarted(2);
  emit songs->rowDragExited();
  EXPECT_EQ(st().DragSngIng, 0);
  EXPECT_EQ(st().SsDisplaying, 0);
  emit songs->rowDragEntered();
  EXPECT_EQ(st().DragSngIng, 1);
  EXPECT_EQ(st().SsDisplaying, 0);
  SelectionSeen seen;
  QObject watch;
  QObject::connect(songs, &ui::ListBox::rowSelected, &watch, [&](int row) { seen = {row, st().RowSng, Recalls()}; });
  emit songs->rowDropped(2, 7);
  EXPECT_EQ(seen.row, 7);
  EXPECT_EQ(seen.shownSong, 7) << "handled as the user's selection";
  EXPECT_EQ(seen.recalls, std::vector<std::int64_t>{0});
}

TEST_F(SongsDrag, ADragGivenUpOutsideTheListChangesNothing) {
  const DeviceImage before = m().image();
  for (DragList list : {DragList::Songs, DragList::Entries, DragList::Setlists, DragList::Positions}) {
    emit page().ListOf(list)->rowDragStarted(1);
    emit page().ListOf(list)->rowDragExited();
  }
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(st().SsDisplaying, 0);
}

}  // namespace
}  // namespace zv::test
