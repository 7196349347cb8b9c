// AUDIO and OTHERS: cells, popup rows by row, what a choice stores and which other page follows it,
// and a setlist retitled on the songs page.
#include "GlobalFixture.h"
#include "model/Helpers.h"
#include "model/Layout.h"

namespace zv::test {
namespace {

// Drives the AUDIO and OTHERS lists as a user would, by clicks on rows, and changes setlist titles
// either directly in the data or through the songs page.
class SectionsPage : public GlobalFixture {
 protected:
  // A user's click on a row.
  void SelectAud(int row) { ClickCell(page().Lbx_GlbAud, row, 0); }
  void SelectOth(int row) { ClickCell(page().Lbx_GlbOth, row, 0); }
  // Writes the title both into the image's title field of setlist record `setlist` and into the
  // model's TtlSet list, so the bytes and the text list agree.
  void SetSetlistTitle(int setlist, const std::string& title) {
    StoreTitle(layout::TitleField(img(), AreaSet, setlist), std::string_view(title));
    m().TtlSet[static_cast<std::size_t>(setlist)] = title;
  }
  // The user retitles a setlist on the songs page and comes back.
  void RetitleSetlist(int setlist, const QString& title) {
    // Uses the songs page's own controls: selects the setlist row, clears its title field, types
    // the title key by key, then switches back to the global page, whose display the callers then
    // check.
    main->Btn_MainSs->click();
    songsPage().Lbx_SsSet->selectRow(setlist);
    songsPage().Txf_SsSetTtl->clear();
    QTest::keyClicks(songsPage().Txf_SsSetTtl, title);
    main->Btn_MainGlb->click();
  }
};

// AUDIO row r reads byte 17 + r. Each row is shown, then selected, and its label, its popup's row
// count and the popup's shown item must match the cell. For example, row 6 holds code 12, shows
// "Out.R" and offers 13 rows. Browsing must write no byte and must not make the preset page redraw
// its routing.
TEST_F(SectionsPage, AudioCellsAndPopupRowsByRow) {
  const Byte audio[7] = {0, 1, 2, 0, 0, 3, 12};
  std::copy(std::begin(audio), std::end(audio), img().DataGlb.begin() + 17);
  page().DisplayInitial();
  // Taken after the initial display, so the check on RoutingRefreshed at the end concerns only the
  // browsing.
  MoveRoutingCursor();
  const char* cells[] = {"Disabled", "Stereo", "Momentary.B", "Latched", "Latched", "Tempo Sync", "Out.R"};
  const char* labels[] = {"Clickless",    "Loop12 Rtn",   "Func.Switch1", "Func.Switch2",
                          "Func.Switch3", "Func.Switch4", "Iso-Out"};
  const int rows[] = {3, 2, 4, 4, 4, 4, 13};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(Cell(page().Lbx_GlbAud, r, 1), cells[r]);
    SelectAud(r);
    EXPECT_EQ(state().RowAud, r);
    EXPECT_EQ(page().Lbl_GlbAud->text().toStdString(), labels[r]);
    EXPECT_EQ(page().Dcb_GlbAud->count(), rows[r]);
    EXPECT_EQ(Shown(page().Dcb_GlbAud), cells[r]);
  }
  EXPECT_TRUE(std::equal(std::begin(audio), std::end(audio), img().DataGlb.begin() + 17)) << "browsing wrote a byte";
  EXPECT_FALSE(RoutingRefreshed());
}

// A popup choice must set exactly byte 17 + row to the chosen popup row, which the cell then
// shows. Only row 1 (Loop12 Rtn), flagged by pstOdr, makes the preset page redraw its routing.
TEST_F(SectionsPage, AudioChoiceStoresItsCodeAndOnlyLoop12RtnRedrawsTheRouting) {
  struct Case {
    int row, choice;
    const char* cell;
    int pstOdr;
  };
  for (const Case c : {Case{1, 1, "Stereo", 1}, Case{6, 12, "Out.R", 0}, Case{6, 1, "Loop3 Snd", 0},
                       Case{0, 2, "Any Change", 0}, Case{1, 0, "Mono", 1}}) {
    SelectAud(c.row);
    MoveRoutingCursor();
    // The copy gets the one expected byte change, so comparing whole images proves no other byte
    // moved.
    auto before = std::make_unique<DeviceImage>(img());
    page().Dcb_GlbAud->selectRow(c.choice);
    before->DataGlb[static_cast<std::size_t>(17 + c.row)] = static_cast<Byte>(c.choice);
    EXPECT_TRUE(img() == *before) << "row " << c.row;
    EXPECT_EQ(Cell(page().Lbx_GlbAud, c.row, 1), c.cell);
    EXPECT_EQ(RoutingRefreshed(), c.pstOdr == 1) << "row " << c.row;
    if (c.pstOdr == 1) {
      EXPECT_TRUE(c.choice == 1 ? RoutingShowsStereo() : RoutingShowsMono()) << "the joint after loop 12";
    }
  }
}

// OTHERS rows read bytes 27..36 and show each code through their own table. Row 2 code 9 shows "9"
// of 7 rows, row 3 code 254 shows "255" of 255 (code plus one), row 5 code 0 shows "1", and row 7
// code 20 shows "3000 msec" of 21.
TEST_F(SectionsPage, OthersPopupRowsCaptionsAndStoredChoices) {
  const Byte others[10] = {0, 1, 9, 254, 7, 0, 1, 9, 20, 1};  // bytes 27..36
  std::copy(std::begin(others), std::end(others), img().DataGlb.begin() + 27);
  page().DisplayInitial();
  struct Expected {
    const char* label;
    int rows;
    const char* shown;
  };
  const Expected rows[10] = {{"Operation Mode", 65, "Preset"},      {"2nd Press Preset", 2, "Global Preset"},
                             {"Preset/BankSong", 7, "9"},           {"Max.BankSong", 255, "255"},
                             {"Max.Page Scroll", 8, "8"},           {"Max.Page Execute", 8, "1"},
                             {"Song Title Display", 2, "Enabled"},  {"Hold Switch Time", 21, "3000 msec"},
                             {"Hold Switch Scroll", 2, "Disabled"}, {"LCD Brightness", 10, "9"}};
  for (int r = 0; r < 10; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(Cell(page().Lbx_GlbOth, r, 1), rows[r].shown);
    SelectOth(r);
    EXPECT_EQ(page().Lbl_GlbOth->text().toStdString(), rows[r].label);
    EXPECT_EQ(page().Dcb_GlbOth->count(), rows[r].rows);
    EXPECT_EQ(Shown(page().Dcb_GlbOth), rows[r].shown);
  }
  EXPECT_TRUE(std::equal(std::begin(others), std::end(others), img().DataGlb.begin() + 27));
}

// Rows are not stored in byte order: row 6 writes byte 33, row 9 byte 34, row 7 byte 35, row 8
// byte 36. Row 2's popup row 0 stores 3, and row 4's choice 7 stores 7 but shows "8".
TEST_F(SectionsPage, OthersChoicesStoreTheirCodes) {
  struct Case {
    int row, choice, byte, value;
    const char* cell;
  };
  const Case cases[] = {
      {2, 0, 29, 3, "3"}, {2, 6, 29, 9, "9"},        {7, 0, 35, 0, "1000 msec"}, {7, 20, 35, 20, "3000 msec"},
      {9, 9, 34, 9, "9"}, {8, 1, 36, 1, "Disabled"}, {6, 1, 33, 1, "Enabled"},   {1, 1, 28, 1, "Global Preset"},
      {4, 7, 31, 7, "8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " choice " + std::to_string(c.choice));
    SelectOth(c.row);
    MoveEntryCursor();
    // If the wanted row is already selected, the selection is cleared first so the next call is a
    // change the page reacts to; otherwise this call already makes the choice and the next one
    // repeats it.
    page().Dcb_GlbOth->selectRow(c.choice == page().Dcb_GlbOth->selectedRow() ? -1 : c.choice);
    page().Dcb_GlbOth->selectRow(c.choice);
    EXPECT_EQ(img().DataGlb[static_cast<std::size_t>(c.byte)], c.value);
    EXPECT_EQ(Cell(page().Lbx_GlbOth, c.row, 1), c.cell);
    // Only the entry count makes the songs page follow: it shows that many entries from the first.
    EXPECT_EQ(EntriesRefreshed(), c.row == 2);
    if (c.row == 2) {
      EXPECT_EQ(EntriesShown(), c.value);
    }
  }
}

// Byte 27 holds the Operation Mode (0 is preset, popup row n is setlist record n - 1) and byte 30
// holds the Max.BankSong code, shown plus one. Choosing a setlist lowers code 150 to 119, so the
// cell shows "120" and the popup offers 120 rows.
TEST_F(SectionsPage, ASetlistAsOperationModeHoldsMaxBankSongWithin120) {
  SetSetlistTitle(4, "Tour 2026");
  img().DataGlb[27] = 0;
  img().DataGlb[30] = 150;
  page().DisplayInitial();
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 3, 1), "151");

  SelectOth(0);
  page().Dcb_GlbOth->selectRow(5);  // setlist record 4
  EXPECT_EQ(img().DataGlb[27], 5);
  EXPECT_EQ(img().DataGlb[30], 119);
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 0, 1), "Tour 2026");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 3, 1), "120");
  SelectOth(3);
  EXPECT_EQ(page().Dcb_GlbOth->count(), 120);
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), 119);

  // Back to preset mode: byte 30 stays; the next fill offers 255 rows again.
  SelectOth(0);
  page().Dcb_GlbOth->selectRow(0);
  EXPECT_EQ(img().DataGlb[27], 0);
  EXPECT_EQ(img().DataGlb[30], 119);
  SelectOth(3);
  EXPECT_EQ(page().Dcb_GlbOth->count(), 255);
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), 119);

  // A setlist chosen while Max.BankSong is within the limit leaves it.
  img().DataGlb[30] = 100;
  SelectOth(0);
  // Popup row 2 is setlist record 1; code 100 already lies within 120 rows, so byte 30 is not
  // touched.
  page().Dcb_GlbOth->selectRow(2);
  EXPECT_EQ(img().DataGlb[30], 100);
}

TEST_F(SectionsPage, ANewSetlistTitleReachesTheOperationModeWithoutWritingAByte) {
  img().DataGlb[27] = 6;  // setlist record 5
  page().DisplayInitial();
  SelectOth(0);
  const auto before = std::make_unique<DeviceImage>(img());
  RetitleSetlist(5, "Encore");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 0, 1), "Encore");
  EXPECT_EQ(page().Dcb_GlbOth->itemText(6), "Encore");
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), 6);

  // Another setlist's title: the cell stays; the popup's rows follow while row 0 is shown.
  RetitleSetlist(4, "Warm-up");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 0, 1), "Encore");
  EXPECT_EQ(page().Dcb_GlbOth->itemText(5), "Warm-up");
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), 6);

  // While another row is shown its choices stay.
  SelectOth(3);
  RetitleSetlist(5, "Finale");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 0, 1), "Finale");
  EXPECT_EQ(page().Lbl_GlbOth->text(), "Max.BankSong");
  EXPECT_EQ(page().Dcb_GlbOth->count(), 120);

  // An Operation Mode without a setlist shows no row and is not rewritten.
  SelectOth(0);
  // Code 200 lies beyond the setlist rows; the copy shows that the refresh on return leaves it as
  // it is.
  img().DataGlb[27] = 200;
  const auto odd = img().DataGlb;
  RetitleSetlist(5, "Last");
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), -1);
  EXPECT_EQ(img().DataGlb, odd);
  img().DataGlb[27] = 6;
  EXPECT_EQ(img().DataGlb, before->DataGlb) << "the refresh wrote a byte";
}

// Every AUDIO and OTHERS byte except byte 27 holds 255. Displaying and selecting every row must
// show these codes without rewriting them, and Max.BankSong still gets a text, "256". The last row
// selected is row 9, whose popup selects no row for 255.
TEST_F(SectionsPage, CodesWithoutARowNeitherFailNorAreRewritten) {
  for (int b = 17; b <= 36; ++b) img().DataGlb[static_cast<std::size_t>(b)] = 255;
  img().DataGlb[27] = 0;  // preset mode: no limit applies
  const auto before = std::make_unique<DeviceImage>(img());
  page().DisplayInitial();
  for (int r = 0; r < 7; ++r) SelectAud(r);
  for (int r = 0; r < 10; ++r) SelectOth(r);
  EXPECT_TRUE(img() == *before);
  EXPECT_EQ(Cell(page().Lbx_GlbAud, 6, 1), "---");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 3, 1), "256") << "Max.BankSong has a text for every code";
  EXPECT_EQ(page().Dcb_GlbOth->selectedRow(), -1);
}

}  // namespace
}  // namespace zv::test
