// Song and setlist editing: selection with recall, entries, BPM codes, positions and titles.
#include <QTest>

#include "SongsPageFixture.h"

namespace zv::test {
namespace {

using SongsEditing = SongsPageFixture;

// Song 2's entry 0 names preset 41 with BPM code 120. Song 1 with entry 3 is selected first and
// the log is cleared, so selecting song 2 must reset the entry to 0, highlight preset 41, show 120
// and send exactly one recall, for preset 41.
TEST_F(SongsEditing, SelectingASongShowsItsFirstEntryAndRecallsThatPresetOnly) {
  Connect(2);
  m().DataSng[2][1] = 41;
  m().DataSng[2][2] = 120;
  SelectSong(1);
  SelectEntry(3);
  unit.clearLog();
  SelectSong(2);
  EXPECT_EQ(st().RowSng, 2);
  EXPECT_EQ(st().RowPstInSng, 0);
  EXPECT_EQ(page().Lbx_SsPstInSng->selectedRow(), 0);
  EXPECT_EQ(page().Lbx_SsAvPst->selectedRow(), 41);
  EXPECT_EQ(page().Dcb_SngBpm->currentText(), "120");
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "Song.003");
  EXPECT_EQ(Recalls(), std::vector<std::int64_t>{41});
  EXPECT_EQ(unit.count(RequestKind::Recall), 1u);

  // Popup row 2 is code 41. It lands in byte 2, entry 0's BPM, because the song selection reset
  // the entry.
  page().Dcb_SngBpm->selectRow(2);
  EXPECT_EQ(m().DataSng[2][2], 41) << "the BPM goes to entry 0 of song 2";
  // Preset 7 is written into entry 0 as high byte 0 and low byte 7.
  DoubleClickPreset(7);
  EXPECT_EQ(m().DataSng[2][0], 0);
  EXPECT_EQ(m().DataSng[2][1], 7);
}

// Each entry selection recalls the preset of that entry, even when the entry was selected before,
// and no selection writes to the image.
TEST_F(SongsEditing, SelectingEntriesRecallsEachAndNeverChangesTheRecord) {
  Connect(2);
  const DeviceImage before = m().image();
  SelectEntry(1);
  SelectEntry(2);
  SelectEntry(1);
  EXPECT_EQ(Recalls(), (std::vector<std::int64_t>{1, 2, 1}));
  EXPECT_EQ(page().Lbx_SsAvPst->selectedRow(), 1);
  EXPECT_TRUE(m().image() == before);
}

// States 0 and 1 are not the normal connection, state 2. Selections and a preset double-click
// still act on the page, but no recall request reaches the unit.
TEST_F(SongsEditing, WithoutANormalConnectionNothingGoesToTheUnit) {
  for (int state : {0, 1}) {
    Connect(state);
    SelectSong(3);
    SelectEntry(2);
    DoubleClickPreset(5);
    EXPECT_EQ(unit.count(RequestKind::Recall), 0u) << state;
    SelectSong(0);
  }
}

// Entry 2 takes bytes 8 to 11: preset high, preset low, BPM and a fourth byte. A double-click
// replaces only bytes 8 and 9: preset 41 is stored as 0,41 and preset 299 as 1,43 (256+43), shown
// as P.042 and P.300.
TEST_F(SongsEditing, ADoubleClickedPresetGoesIntoTheSelectedEntryKeepingItsBpmAndFourthByte) {
  SelectSong(5);
  SelectEntry(2);
  m().DataSng[5][10] = 150;
  m().DataSng[5][11] = 7;
  struct Case {
    int row;
    Byte hi, lo;
    QString text;
  };
  for (const Case& c : {Case{41, 0, 41, " = (P.042)  "}, Case{299, 1, 43, " = (P.300)  "}}) {
    DoubleClickPreset(c.row);
    EXPECT_EQ(m().DataSng[5][8], c.hi);
    EXPECT_EQ(m().DataSng[5][9], c.lo);
    EXPECT_EQ(m().DataSng[5][10], 150);
    EXPECT_EQ(m().DataSng[5][11], 7);
    EXPECT_EQ(page().Lbx_SsPstInSng->cell(2, 1), c.text + QString::fromStdString(m().TtlPst[c.row]));
    // NrPstInSng keeps the preset number of each entry and RowAvPst the highlighted preset row;
    // both follow the double-click.
    EXPECT_EQ(st().NrPstInSng[2], c.row);
    EXPECT_EQ(st().RowAvPst, c.row);
  }
  // A double-click the list reports while it has no selected row takes the last preset, not the
  // row reported.
  page().Lbx_SsAvPst->selectRow(-1);
  // The reported row 0 is ignored. With no selection the page takes preset 899, stored as 3,131
  // (3*256+131).
  emit page().Lbx_SsAvPst->cellDoubleClicked(0, 1);
  EXPECT_EQ(m().DataSng[5][8], 3);
  EXPECT_EQ(m().DataSng[5][9], 131) << "no selection takes the last preset";
}

// Row r stores code r+39. The rows checked are both ends (Global 39, None 211) and the rows around
// Same (170 is 209, 171 is 210).
TEST_F(SongsEditing, EveryBpmRowStoresItsCode) {
  for (int row : {0, 1, 170, 171, 172}) {
    page().Dcb_SngBpm->selectRow(row);
    EXPECT_EQ(m().DataSng[0][2], row + 39) << row;
  }
}

// Positions 3 and 17 are bytes 4-5 and 32-33 of setlist 0. Reselecting setlist 0 through setlist 1
// redraws those positions naming song 9 before its title is typed.
TEST_F(SongsEditing, ATypedSongTitleFollowsTheTitleRuleAndShowsEverywhereTheSongIs) {
  m().DataSet[0][4] = 0;  // positions 3 and 17 of the shown setlist name song 9
  m().DataSet[0][5] = 9;
  m().DataSet[0][32] = 0;
  m().DataSet[0][33] = 9;
  SelectSetlist(1);
  SelectSetlist(0);
  SelectSong(9);
  // From here on, SetlistRefreshSeen reports whether any setlist refresh went out, so the test can
  // show that a song title change sends none.
  ProbeSetlistRefreshes();
  page().Txf_SsSngTtl->clear();
  // The title rule turns each brace into *; the result fills the title bytes from 48, padded with
  // spaces.
  QTest::keyClicks(page().Txf_SsSngTtl, "Intro{x}");
  EXPECT_EQ(std::string(m().DataSng[9].begin() + 48, m().DataSng[9].end()), "Intro*x*        ");
  EXPECT_EQ(m().TtlSng[9], "Intro*x*");
  EXPECT_EQ(page().Lbx_SsSng->cell(9, 1), "Intro*x*");
  EXPECT_EQ(page().Lbx_SsAvSng->cell(9, 1), "Intro*x*");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(2, 1), " = (S.010)  Intro*x*");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(16, 1), " = (S.010)  Intro*x*");
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "Intro{x}") << "the field shows what was typed";

  page().Txf_SsSngTtl->selectAll();
  // Typing over the whole title with leading spaces and a tilde stores "ab*": the leading spaces
  // are dropped and ~ becomes *. The Shift click that follows leaves the stored title as it was
  // typed.
  QTest::keyClicks(page().Txf_SsSngTtl, "  ab~");
  QTest::keyClick(page().Txf_SsSngTtl, Qt::Key_Shift);
  EXPECT_EQ(m().TtlSng[9], "ab*");
  EXPECT_EQ(page().Lbx_SsSng->cell(9, 1), "ab*");
  EXPECT_FALSE(SetlistRefreshSeen()) << "song titles show on this page only";
}

// Key releases that leave a shown song or setlist title as it was store nothing: a centred title or
// one with a character the title rule would replace stays as the unit or a file gave it.
TEST_F(SongsEditing, TitleKeyReleasesWithoutAnEditLeaveTheTitlesAsTheyWere) {
  // The text has leading spaces, a | and a byte 0xE9, which the title rule would change. It is
  // copied over both song 4's title and setlist 3's title, and ReadTtl then rebuilds the title
  // strings from those bytes.
  const std::string title = "  Cent|red\xE9    ";
  std::copy(title.begin(), title.end(), m().DataSng[4].begin() + 48);
  std::copy(title.begin(), title.end(), m().DataSet[3].begin() + 240);
  main->ReadTtl();
  page().DisplayInitial();
  SelectSong(4);
  SelectSetlist(3);
  const DeviceImage before = m().image();
  ProbeSetlistRefreshes();
  for (ui::TitleField* field : {page().Txf_SsSngTtl, page().Txf_SsSetTtl}) {
    // Shift, Left, End and Return change no text, so the release of each click must store nothing.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_End, Qt::Key_Return}) QTest::keyClick(field, key);
    QTest::keyRelease(field, Qt::Key_Return);  // Return pressed on a popup row or a menu item
  }
  EXPECT_TRUE(m().image() == before);
  EXPECT_FALSE(SetlistRefreshSeen());

  // Backspace at the end is an edit: what remains of the field's text goes through the title rule,
  // with | becoming * and space padding to 16 bytes from byte 240.
  QTest::keyClick(page().Txf_SsSetTtl, Qt::Key_Backspace);
  EXPECT_EQ(std::string(m().DataSet[3].begin() + 240, m().DataSet[3].end()), "Cent*red        ");
  EXPECT_EQ(GlobalSetlistRow(3), "Cent*red") << "the global page shows the stored title";
}

// Position 0 of setlist 6 names song 299 (1,43). Selecting the setlist redraws its positions,
// moves the position from 30 back to 0, highlights song 299 in the available songs and writes
// nothing.
TEST_F(SongsEditing, SelectingASetlistRewritesItsPositionsAndSelectsTheFirst) {
  m().DataSet[6][0] = 1;
  m().DataSet[6][1] = 43;
  SelectPosition(30);
  const DeviceImage before = m().image();
  SelectSetlist(6);
  EXPECT_EQ(st().RowSet, 6);
  EXPECT_EQ(st().RowSngInSet, 0);
  EXPECT_EQ(page().Lbx_SsSngInSet->selectedRow(), 0);
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.300)  Song.300");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(1, 1), " = (S.002)  Song.002");
  EXPECT_EQ(page().Lbx_SsAvSng->selectedRow(), 299);
  EXPECT_EQ(page().Txf_SsSetTtl->text(), "Setlist.07");
  EXPECT_TRUE(m().image() == before);
  SelectPosition(5);
  EXPECT_EQ(st().RowSngInSet, 5);
  EXPECT_EQ(page().Lbx_SsAvSng->selectedRow(), 5);
}

// Position 10 takes bytes 20 and 21 of the setlist; song 299 is stored there as 1,43.
TEST_F(SongsEditing, ADoubleClickedSongGoesIntoTheSelectedPosition) {
  SelectSetlist(3);
  SelectPosition(10);
  DoubleClickSong(299);
  EXPECT_EQ(m().DataSet[3][20], 1);
  EXPECT_EQ(m().DataSet[3][21], 43);
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(10, 1), " = (S.300)  Song.300");
  EXPECT_EQ(st().RowAvSng, 299);
  DoubleClickSong(299);  // the same song at two positions
  SelectPosition(11);
  DoubleClickSong(299);
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(11, 1), " = (S.300)  Song.300");
  // With no selection in the available songs, a double-click stores song 899 (3,131) at position
  // 11, bytes 22 and 23.
  page().Lbx_SsAvSng->selectRow(-1);
  emit page().Lbx_SsAvSng->cellDoubleClicked(0, 1);
  EXPECT_EQ(m().DataSet[3][22], 3);
  EXPECT_EQ(m().DataSet[3][23], 131);
}

// Setlist 4 is also the setlist the Operation Mode names, so its typed title must show in the
// Operation Mode cell as well as in the setlist list and on the global page.
TEST_F(SongsEditing, ATypedSetlistTitleIsStoredAndShownHereAndOnTheGlobalPage) {
  ChooseOperationMode(4);
  ASSERT_EQ(OperationModeCell(), "Setlist.05");
  SelectSetlist(4);
  TypeSetlistTitle("Gig~z");
  // The tilde becomes *, and the title is padded with spaces to 16 bytes from byte 240.
  EXPECT_EQ(std::string(m().DataSet[4].begin() + 240, m().DataSet[4].end()), "Gig*z           ");
  EXPECT_EQ(m().TtlSet[4], "Gig*z");
  EXPECT_EQ(page().Lbx_SsSet->cell(4, 1), "Gig*z");
  EXPECT_EQ(OperationModeCell(), "Gig*z");
  EXPECT_EQ(GlobalSetlistRow(4), "Gig*z");
}

}  // namespace
}  // namespace zv::test
