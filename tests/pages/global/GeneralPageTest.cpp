// General Setting: the list's cells, the six popups by row, the XPDL Source switch, the row click.
#include <random>

#include "GlobalFixture.h"
#include "pages/global/GeneralRules.h"

namespace zv::test {
namespace {

// Page-level tests of the General Setting list and its six popups, whose captions and rows change
// with the row shown.
class GeneralPage : public GlobalFixture {
 protected:
  // Shows row `row` as a user's click does.
  void SelectRow(int row) { ClickCell(page().Lbx_GlbMidi, row, 1); }
  // Popups and captions are numbered from column 1, but the page's arrays start at 0.
  ui::PopupMenu* Popup(int column) { return page().SelDcb_GlbMidi[static_cast<std::size_t>(column - 1)]; }
  QLabel* Label(int column) { return page().SelLbl_GlbMidi[static_cast<std::size_t>(column - 1)]; }
};

TEST_F(GeneralPage, CellsShowEverySettingOfTheImage) {
  // Byte 6 = 0 turns XPDL on as Expression; 3 and 4 in bytes 7 and 12 name Device.04 and
  // Device.05; 128 and 255 show "None"; byte 9 shows 200 as it is; rate 5 shows "05ms".
  const Byte bytes[16] = {1, 16, 0, 1, 1, 1, 0, 3, 128, 200, 0, 5, 4, 127, 128, 255};
  std::copy(std::begin(bytes), std::end(bytes), img().DataGlb.begin());
  page().DisplayInitial();
  // Column 0 holds the indented row title, and columns a row does not use stay empty.
  const char* cells[4][7] = {
      {"  In/OUT/Dup.PC", "In Port (USB)", "In Channel (None)", "Out/Thru (Out)", "Dup PC (Skip)", "", ""},
      {"  Time Clock", "Send (MIDI Out)", "Receive (Enabled)", "", "", "", ""},
      {"  XPDL", "Source (Expression)", "Device (Device.04)", "CC# (None)", "Max.Value (200)", "Min.Value (000)",
       "Rate (05ms)"},
      {"  Tempo CC", "Device (Device.05)", "CC# (127)", "On.Value (None)", "Off.Value (None)", "", ""},
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(page().Lbx_GlbMidi, r, c), cells[r][c]) << r << ", " << c;
  }
  // With source code 2 the XPDL row keeps only its Source cell.
  img().DataGlb[6] = 2;
  page().DisplayInitial();
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, c), "") << "XPDL off: column " << c;
}

TEST_F(GeneralPage, PopupsOfEachRowWithTheirCaptionsAndStoredChoices) {
  // Rate 10 shows "10ms"; code 2 in byte 12 is Device.03; the values at 128 show "None".
  const Byte bytes[16] = {1, 16, 0, 1, 1, 0, 0, 0, 128, 127, 0, 10, 2, 128, 128, 128};
  std::copy(std::begin(bytes), std::end(bytes), img().DataGlb.begin());
  page().DisplayInitial();

  struct Expected {
    const char* label;
    int rows;
    const char* shown;
  };
  // A caption of "Null" with no popup rows marks a popup the row does not use.
  const Expected rows[4][6] = {
      {{"In Port", 2, "USB"},
       {"In Channel", 17, "None"},
       {"Out/Thru", 2, "Out"},
       {"Dup PC", 2, "Skip"},
       {"Null", 0, ""},
       {"Null", 0, ""}},
      {{"Send", 3, "MIDI OUT"},
       {"Receive", 2, "Disabled"},
       {"Null", 0, ""},
       {"Null", 0, ""},
       {"Null", 0, ""},
       {"Null", 0, ""}},
      {{"Source", 4, "Expression"},
       {"Device", 16, "Device.01"},
       {"CC#", 129, "None"},
       {"Max.Value", 128, "127"},
       {"Min.Value", 128, "000"},
       {"Rate", 50, "10ms"}},
      {{"Device", 16, "Device.03"},
       {"CC#", 129, "None"},
       {"On.Value", 129, "None"},
       {"Off.Value", 129, "None"},
       {"Null", 0, ""},
       {"Null", 0, ""}},
  };
  for (int r = 0; r < 4; ++r) {
    // After DisplayInitial row 0 is already shown, so only the other rows are selected.
    if (r != 0) page().Lbx_GlbMidi->selectRow(r);
    EXPECT_EQ(state().RowMidi, r);
    for (int c = 1; c <= 6; ++c) {
      const Expected& e = rows[r][c - 1];
      SCOPED_TRACE("row " + std::to_string(r) + " popup " + std::to_string(c));
      EXPECT_EQ(Label(c)->text().toStdString(), e.label);
      EXPECT_EQ(Popup(c)->count(), e.rows);
      EXPECT_EQ(Shown(Popup(c)), e.shown);
      const bool inUse = e.rows > 0;
      EXPECT_EQ(Popup(c)->isEnabled(), inUse);
      // Captions of popups in use are white, and the others take the null text colour.
      EXPECT_EQ(TextColor(Label(c)), inUse ? ui::kWhite : ui::kNullText);
    }
  }
  // Filling the popups must not write back into the sixteen setting bytes.
  EXPECT_EQ(std::vector<Byte>(img().DataGlb.begin(), img().DataGlb.begin() + 16),
            std::vector<Byte>(std::begin(bytes), std::end(bytes)))
      << "filling the popups wrote a byte";
}

TEST_F(GeneralPage, EachPopupStoresItsChoiceIntoTheByteOfTheRowShown) {
  struct Case {
    int row, column, choice, byte, value;
    const char* cell;
  };
  // Each popup row's value equals the row itself; byte is the setting's index in DataGlb, and cell
  // is the list text afterwards.
  const Case cases[] = {
      {0, 1, 1, 0, 1, "In Port (USB)"},         {0, 2, 16, 1, 16, "In Channel (None)"},
      {0, 3, 1, 2, 1, "Out/Thru (Thru)"},       {0, 4, 0, 3, 0, "Dup PC (Send)"},
      {1, 1, 1, 4, 1, "Send (MIDI OUT)"},       {1, 2, 1, 5, 1, "Receive (Enabled)"},
      {2, 2, 15, 7, 15, "Device (Device.16)"},  {2, 3, 128, 8, 128, "CC# (None)"},
      {2, 4, 127, 9, 127, "Max.Value (127)"},   {2, 5, 0, 10, 0, "Min.Value (000)"},
      {2, 6, 49, 11, 49, "Rate (49ms)"},        {3, 1, 5, 12, 5, "Device (Device.06)"},
      {3, 2, 128, 13, 128, "CC# (None)"},       {3, 3, 7, 14, 7, "On.Value (007)"},
      {3, 4, 128, 15, 128, "Off.Value (None)"},
  };
  // XPDL on, so the XPDL popups of row 2 are in use and accept choices.
  img().DataGlb[6] = 0;  // XPDL on
  page().DisplayInitial();
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " popup " + std::to_string(c.column));
    SelectRow(c.row);
    // The snapshot is taken per case, so exactly one byte may differ from it after the choice.
    auto before = std::make_unique<DeviceImage>(img());
    Popup(c.column)->selectRow(c.choice);
    EXPECT_EQ(img().DataGlb[static_cast<std::size_t>(c.byte)], c.value);
    EXPECT_EQ(Cell(page().Lbx_GlbMidi, c.row, c.column), c.cell);
    before->DataGlb[static_cast<std::size_t>(c.byte)] = static_cast<Byte>(c.value);
    EXPECT_TRUE(img() == *before) << "only the setting's byte changes";
  }
}

TEST_F(GeneralPage, XpdlSourceSwitchesTheOtherFiveXpdlSettingsAndKeepsTheirBytes) {
  const Byte xpdl[5] = {0, 128, 127, 0, 10};
  // The five XPDL bytes 7 to 11, which the source switch must leave as they are.
  std::copy(std::begin(xpdl), std::end(xpdl), img().DataGlb.begin() + 7);
  img().DataGlb[6] = 0;
  page().DisplayInitial();
  SelectRow(2);

  Popup(1)->selectRow(1);  // Switches-NO
  EXPECT_EQ(img().DataGlb[6], 1);
  // Leaving Expression empties popups 2 to 6 and their cells, and greys their captions.
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, 1), "Source (Switches-NO)");
  for (int c = 2; c <= 6; ++c) {
    EXPECT_FALSE(Popup(c)->isEnabled()) << c;
    EXPECT_EQ(Popup(c)->count(), 0) << c;
    EXPECT_EQ(Label(c)->text(), "Null") << c;
    EXPECT_EQ(TextColor(Label(c)), 0x444444u) << c;
    EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, c), "") << c;
  }
  Popup(1)->selectRow(3);  // Disabled
  EXPECT_EQ(img().DataGlb[6], 3);
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, 1), "Source (Disabled)");

  // Expression again rebuilds the five popups from the kept bytes: device 0, CC 128 as "None", max
  // 127, min 0 and rate 10.
  Popup(1)->selectRow(0);  // Expression
  const char* labels[] = {"Device", "CC#", "Max.Value", "Min.Value", "Rate"};
  const char* shown[] = {"Device.01", "None", "127", "000", "10ms"};
  const char* cells[] = {"Device (Device.01)", "CC# (None)", "Max.Value (127)", "Min.Value (000)", "Rate (10ms)"};
  for (int c = 2; c <= 6; ++c) {
    EXPECT_TRUE(Popup(c)->isEnabled()) << c;
    EXPECT_EQ(Label(c)->text().toStdString(), labels[c - 2]);
    EXPECT_EQ(TextColor(Label(c)), ui::kWhite);
    EXPECT_EQ(Shown(Popup(c)), shown[c - 2]);
    EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, c), cells[c - 2]);
  }
  EXPECT_TRUE(std::equal(std::begin(xpdl), std::end(xpdl), img().DataGlb.begin() + 7)) << "bytes 7..11 kept";
}

TEST_F(GeneralPage, RowClickGreysThePopupsTheRowDoesNotUse) {
  // Source 3 (Disabled) means the XPDL row uses only its first popup.
  img().DataGlb[6] = 3;
  page().DisplayInitial();
  // A click on row 2 greys popups 2 to 6 without changing what they show.
  emit page().Lbx_GlbMidi->cellClicked(2, 4);
  EXPECT_TRUE(Popup(1)->isEnabled());
  EXPECT_EQ(TextColor(Label(1)), ui::kWhite);
  for (int c = 2; c <= 6; ++c) {
    EXPECT_FALSE(Popup(c)->isEnabled());
    EXPECT_EQ(TextColor(Label(c)), 0x444444u);
  }
  // A click on row 1 enables only the popups that row uses, but the captions and RowMidi remain
  // those of row 0.
  emit page().Lbx_GlbMidi->cellClicked(1, 1);
  EXPECT_TRUE(Popup(2)->isEnabled());
  EXPECT_FALSE(Popup(3)->isEnabled());
  EXPECT_EQ(Label(1)->text(), "In Port") << "a click changes no caption";
  EXPECT_EQ(state().RowMidi, 0) << "nor the row";
}

// Codes without a row show no row and "---", and neither a fill nor a row change rewrites them.
TEST_F(GeneralPage, CodesWithoutARowShowNothingAndStayAsTheyAre) {
  // A fixed seed makes the twenty random images the same on every run.
  std::mt19937 random(7);
  for (int pass = 0; pass < 20; ++pass) {
    for (int b = 0; b < 16; ++b) img().DataGlb[static_cast<std::size_t>(b)] = static_cast<Byte>(random() % 256);
    // Pass 0 puts 255 in every byte; pass 1 turns XPDL on so its out-of-range codes are shown too.
    if (pass == 0) std::fill_n(img().DataGlb.begin(), 16, Byte{255});
    if (pass == 1) img().DataGlb[6] = 0;  // XPDL on with every other code out of range
    auto before = std::make_unique<DeviceImage>(img());
    page().DisplayInitial();
    // Selecting each row refills its popups, which must write nothing back.
    for (int r = 0; r < 4; ++r) SelectRow(r);
    EXPECT_TRUE(img() == *before) << "pass " << pass;
  }
  std::fill_n(img().DataGlb.begin(), 16, Byte{255});
  img().DataGlb[6] = 0;
  page().DisplayInitial();
  SelectRow(2);
  // Device code 255 shows "---", and its 16-row popup selects nothing.
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, 2), "Device (---)");
  EXPECT_EQ(Popup(2)->count(), 16);
  EXPECT_EQ(Popup(2)->selectedRow(), -1);
}

}  // namespace
}  // namespace zv::test
