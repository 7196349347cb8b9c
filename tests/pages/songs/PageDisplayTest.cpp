// What the page shows from the image, and that showing never writes a byte.
#include "SongsPageFixture.h"

namespace zv::test {
namespace {

class SongsDisplay : public SongsPageFixture {
 protected:
  QString Cell(ui::ListBox* list, int row, int column) { return list->cell(row, column); }
};

// Checks the page as the fixture leaves it: six lists with their row counts and number texts,
// every list on row 0, the BPM popup on Global, and the title fields holding song 1 and setlist 1.
TEST_F(SongsDisplay, StartShowsEveryListNumberedWithTheFirstRowsSelected) {
  Ctn_Ss& p = page();
  EXPECT_EQ(p.Lbx_SsSng->rowCount(), 900);
  // Song numbers show as " S." plus three digits, so row 0 reads " S.001" and row 899 reads "
  // S.900".
  EXPECT_EQ(Cell(p.Lbx_SsSng, 0, 0), " S.001");
  EXPECT_EQ(Cell(p.Lbx_SsSng, 899, 0), " S.900");
  EXPECT_EQ(Cell(p.Lbx_SsSng, 899, 1), "Song.900");
  EXPECT_EQ(p.Lbx_SsAvSng->rowCount(), 900);
  EXPECT_EQ(Cell(p.Lbx_SsAvSng, 41, 1), "Song.042");
  EXPECT_EQ(p.Lbx_SsAvPst->rowCount(), 900);
  EXPECT_EQ(Cell(p.Lbx_SsAvPst, 899, 0), " P.900");
  EXPECT_EQ(Cell(p.Lbx_SsAvPst, 4, 1), QString::fromStdString(m().TtlPst[4]));
  // The entries list has as many rows as the stored entry count, 5 in the factory image; later
  // checks read rows 0 to 4, so another count stops the test here.
  ASSERT_EQ(p.Lbx_SsPstInSng->rowCount(), 5) << "factory entry count";
  // Entry numbers carry no zero padding (" P.1") while the preset an entry names does: row 4 names
  // preset 4, shown as " (P.005)" followed by its title.
  EXPECT_EQ(Cell(p.Lbx_SsPstInSng, 0, 0), " P.1");
  EXPECT_EQ(Cell(p.Lbx_SsPstInSng, 4, 0), " P.5");
  EXPECT_EQ(Cell(p.Lbx_SsPstInSng, 4, 1), " = (P.005)  " + QString::fromStdString(m().TtlPst[4]));
  // Setlists are numbered with two digits and positions with three; position 119 of setlist 0
  // names song 119 in the factory image.
  EXPECT_EQ(p.Lbx_SsSet->rowCount(), 64);
  EXPECT_EQ(Cell(p.Lbx_SsSet, 63, 0), " S.64");
  EXPECT_EQ(Cell(p.Lbx_SsSet, 63, 1), "Setlist.64");
  ASSERT_EQ(p.Lbx_SsSngInSet->rowCount(), 120);
  EXPECT_EQ(Cell(p.Lbx_SsSngInSet, 119, 0), " S.120");
  EXPECT_EQ(Cell(p.Lbx_SsSngInSet, 119, 1), " = (S.120)  Song.120");
  for (ui::ListBox* list :
       {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsSet, p.Lbx_SsSngInSet, p.Lbx_SsAvPst, p.Lbx_SsAvSng}) {
    EXPECT_EQ(list->selectedRow(), 0) << list->objectName().toStdString();
  }
  // The 173 popup rows cover BPM codes 39 to 211, the mapping the popup test below walks through.
  EXPECT_EQ(p.Dcb_SngBpm->count(), 173);
  EXPECT_EQ(p.Dcb_SngBpm->currentText(), "Global");
  EXPECT_EQ(p.Txf_SsSngTtl->text(), "Song.001");
  EXPECT_EQ(p.Txf_SsSetTtl->text(), "Setlist.01");
  // SsDisplaying is 0 once start-up ends; the drag tests see it at 1 while a drag holds a list's
  // selection.
  EXPECT_EQ(st().SsDisplaying, 0);
}

// Moves all four remembered rows away from 0, so that DisplayInitial can be seen resetting each of
// them and the list selections that go with them.
TEST_F(SongsDisplay, DisplayInitialPutsTheRememberedRowsBackToTheFirst) {
  SelectSong(10);
  SelectEntry(3);
  SelectSetlist(5);
  SelectPosition(40);
  page().DisplayInitial();
  EXPECT_EQ(st().RowSng, 0);
  EXPECT_EQ(st().RowPstInSng, 0);
  EXPECT_EQ(st().RowSet, 0);
  EXPECT_EQ(st().RowSngInSet, 0);
  EXPECT_EQ(page().Lbx_SsSng->selectedRow(), 0);
  EXPECT_EQ(page().Lbx_SsSngInSet->selectedRow(), 0);
}

// Byte 2 of a song is entry 0's BPM code. Codes 39 to 211 map to popup rows (39 Global, 40 to 209
// their number, 210 Same, 211 None), and any other code leaves the popup with no current text.
// Each case shows the code three ways: DisplaySng, reselection through song 8, and DisplayPis of
// entry 0.
TEST_F(SongsDisplay, TheBpmPopupShowsTheStoredCodeAndNoRowForACodeOutsideItsRange) {
  struct Case {
    int code;
    QString shown;
  };
  for (const Case& c : {Case{39, "Global"}, Case{40, "040"}, Case{209, "209"}, Case{210, "Same"}, Case{211, "None"},
                        Case{0, ""}, Case{38, ""}, Case{212, ""}, Case{255, ""}}) {
    SCOPED_TRACE(c.code);
    m().DataSng[7][2] = static_cast<Byte>(c.code);
    // The image is copied first, so that the last check proves an out-of-range code is not
    // replaced by a clamped or default code while it is shown.
    const DeviceImage before = m().image();
    page().DisplaySng(7);
    EXPECT_EQ(page().Dcb_SngBpm->currentText(), c.shown);
    // Selecting song 8 and then song 7 goes through the user's selection path rather than a direct
    // DisplaySng.
    SelectSong(8);
    SelectSong(7);
    EXPECT_EQ(page().Dcb_SngBpm->currentText(), c.shown);
    page().DisplayPis(0);
    EXPECT_EQ(page().Dcb_SngBpm->currentText(), c.shown);
    EXPECT_TRUE(m().image() == before) << "showing never writes the code back";
  }
}

// DataGlb[29] holds the entry count. The rows shown are that byte clamped to 3..9 (0 gives 3; 10
// and 255 give 9), and the byte itself keeps its stored value.
TEST_F(SongsDisplay, TheEntryCountIsClampedWhereItIsUsedAndTheByteIsLeftAlone) {
  struct Case {
    int stored;
    int rows;
  };
  for (const Case& c : {Case{0, 3}, Case{3, 3}, Case{5, 5}, Case{9, 9}, Case{10, 9}, Case{255, 9}}) {
    SCOPED_TRACE(c.stored);
    m().DataGlb[29] = static_cast<Byte>(c.stored);
    main->ChangeSngPis(0);  // as the global page asks after a change of the count
    EXPECT_EQ(page().Lbx_SsPstInSng->rowCount(), c.rows);
    SelectSong(2);
    EXPECT_EQ(page().Lbx_SsPstInSng->rowCount(), c.rows);
    // The last row's number is the clamped count: a stored 255 gives 9 rows, the last reading "
    // P.9".
    EXPECT_EQ(page().Lbx_SsPstInSng->cell(c.rows - 1, 0), QString(" P.%1").arg(c.rows));
    EXPECT_EQ(m().DataGlb[29], c.stored);
    // Returns to song 0 so that every case starts from the same song.
    SelectSong(0);
  }
}

// With nine entries, entry 7 is selected. Once the count drops to 3, the selection cannot stay
// past the rows, so RowPstInSng falls to 0 and the next BPM edit goes to entry 0 (byte 2), not
// entry 7 (byte 30).
TEST_F(SongsDisplay, LoweringTheEntryCountShowsTheFirstEntryAndLaterEditsGoThere) {
  m().DataGlb[29] = 9;
  page().DisplayPis(0);
  SelectEntry(7);
  ASSERT_EQ(st().RowPstInSng, 7);
  m().DataGlb[29] = 3;
  page().DisplayPis(0);
  EXPECT_EQ(page().Lbx_SsPstInSng->rowCount(), 3);
  EXPECT_EQ(page().Lbx_SsPstInSng->selectedRow(), 0);
  EXPECT_EQ(st().RowPstInSng, 0);
  // Popup row 1 is code 40.
  page().Dcb_SngBpm->selectRow(1);
  EXPECT_EQ(m().DataSng[0][2], 40);
  // Entry 7's BPM sits at byte 7*4+2 = 30 and keeps the factory code 39.
  EXPECT_EQ(m().DataSng[0][30], 39) << "entry 7 untouched";
  // Asking for entry 7 while only three entries are in use selects the last one, index 2.
  page().DisplayPis(7);
  EXPECT_EQ(st().RowPstInSng, 2) << "an entry past the count is clamped";
}

// Song and preset numbers are stored as two bytes, high then low. A number past the lists is shown
// as number+1 with no title, selects no row in the available lists, and recalls nothing even over
// a normal connection.
TEST_F(SongsDisplay, NumbersPastTheListsAreShownAsStoredSelectNothingAndRecallNothing) {
  Connect(2);
  m().DataSng[4][0] = 3;  // preset number 900: the global preset, never entered
  m().DataSng[4][1] = 132;
  m().DataSng[4][4] = 255;  // 65535 + 1 does not fit three digits: shown as it is
  m().DataSng[4][5] = 255;
  m().DataSet[2][0] = 4;  // song number 1024
  m().DataSet[2][1] = 0;
  const DeviceImage before = m().image();
  SelectSong(4);
  // 3*256+132 = 900, shown as P.901 with an empty title.
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(0, 1), " = (P.901)  ");
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(1, 1), " = (P.65536)  ");
  // -1 is the list's value for no selected row.
  EXPECT_EQ(page().Lbx_SsAvPst->selectedRow(), -1);
  EXPECT_TRUE(Recalls().empty());
  // Entry 1 names 255*256+255 = 65535; selecting it also sends no recall.
  SelectEntry(1);
  EXPECT_TRUE(Recalls().empty());
  SelectSetlist(2);
  // 4*256+0 = 1024, shown as S.1025.
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.1025)  ");
  EXPECT_EQ(page().Lbx_SsAvSng->selectedRow(), -1);
  EXPECT_TRUE(m().image() == before);
  // The Recalls log is empty, and the unit itself also received no recall request.
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
}

// Over a normal connection, visits every 37th song with all nine entries and every 5th setlist
// with every 11th position, then the last song, setlist and position; no selection may store a
// byte.
TEST_F(SongsDisplay, BrowsingEverySongSetlistEntryAndPositionChangesNoByte) {
  Connect(2);
  m().DataGlb[29] = 9;
  page().DisplayInitial();
  const DeviceImage before = m().image();
  for (int s = 0; s < 900; s += 37) {
    SelectSong(s);
    for (int e = 0; e < 9; ++e) SelectEntry(e);
  }
  for (int t = 0; t < 64; t += 5) {
    SelectSetlist(t);
    for (int p = 0; p < 120; p += 11) SelectPosition(p);
  }
  page().DisplaySng(899);
  page().DisplaySet(63);
  page().DisplaySis(119);
  EXPECT_TRUE(m().image() == before);
}

TEST_F(SongsDisplay, APresetRetitledElsewhereShowsInTheAvailablePresetsAndEveryEntryNamingIt) {
  m().DataSng[0][5] = 0;  // entries 1 and 2 both name preset 0
  // Reselecting through song 1 redraws song 0's entries with the changed byte before the title
  // changes.
  SelectSong(1);
  SelectSong(0);
  m().TtlPst[0] = "Lead";
  main->ChangePstTtl(0);  // as the preset page asks after a title edit
  // ChangePstTtl redraws preset 0's row in the available presets and every entry naming it, while
  // entry 2 keeps its own preset's title.
  EXPECT_EQ(page().Lbx_SsAvPst->cell(0, 1), "Lead");
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(0, 1), " = (P.001)  Lead");
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(1, 1), " = (P.001)  Lead");
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(2, 1), " = (P.003)  " + QString::fromStdString(m().TtlPst[2]));
  // These calls carry no expectations: a preset number in no list, here 900 or -1, only has to be
  // handled without touching a row.
  page().ShowPresetTitle(900);  // the global preset is in no list
  page().ShowPresetTitle(-1);
}

}  // namespace
}  // namespace zv::test
