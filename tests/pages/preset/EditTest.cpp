// Title, BPM and volumes, the IA switch sets and the expression pedal: what each control shows for
// a preset and the bytes each choice writes.
#include <QKeyEvent>
#include <QTest>

#include "PresetPageFixture.h"
#include "model/Titles.h"
#include "support_ui/Hover.h"

namespace zv::test {
namespace {

class PresetEdit : public PresetPageFixture {
 protected:
  // Returns the raw 16 title bytes at offset 176 of the preset's record, with padding blanks kept
  // and no trimming.
  std::string StoredTitle(int row) { return std::string(reinterpret_cast<const char*>(&m().DataPst[row][176]), 16); }
};

// Stored titles are padded or cut to 16 bytes, and characters the rule rejects ('{', '|', '}',
// '~', 'é') become '*'. Leading blanks stay in the bytes, but the title list and the list box show
// the title trimmed at both ends.
TEST_F(PresetEdit, TitleKeyReleaseStoresTheTitleByTheTitleRule) {
  const struct {
    QString typed;
    const char* stored;
    const char* listed;
  } cases[] = {
      {"Lead", "Lead            ", "Lead"},
      {"", "                ", ""},
      {"  Solo  ", "  Solo          ", "Solo"},
      {"z{|}~", "z****           ", "z****"},
      {QString::fromUtf8("Café"), "Caf*            ", "Caf*"},
      {"12345678901234567", "1234567890123456", "1234567890123456"},  // the field takes 16
  };
  Select(6);
  for (const auto& c : cases) {
    TypeTitle(c.typed);
    EXPECT_EQ(StoredTitle(6), c.stored) << c.typed.toStdString();
    EXPECT_EQ(m().TtlPst[6], c.listed);
    EXPECT_EQ(page().Lbx_PstPst->cell(6, 1).toStdString(), c.listed);
  }
  // The field keeps what was typed until the preset is shown again.
  TypeTitle("a~b");
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "a~b");
  Select(7);
  Select(6);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "a*b");
  EXPECT_EQ(m().DataPst[7][176], 'P');
}

// A key release that leaves the shown title as it was stores nothing: a title centred with leading
// blanks or holding a character the title rule would replace stays as the unit or a file gave it.
TEST_F(PresetEdit, TitleKeyReleasesWithoutAnEditLeaveTheTitleAsItWas) {
  // This title has leading blanks, a '|' and the byte 0xE9, all of which the title rule would
  // alter if it were applied.
  const std::string title = "  Cent|red\xE9    ";
  std::copy(title.begin(), title.end(), m().DataPst[6].begin() + 176);
  // Redisplaying after the raw copy makes the page show this title before the keys arrive.
  main->DisplayLoad();
  Select(6);
  const DeviceImage before = m();
  ui::TitleField* field = page().Txf_PstPstTtl;
  // Navigation keys and Return leave the text as it was, so the whole image, not just the title,
  // must compare equal.
  for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_End, Qt::Key_Return}) QTest::keyClick(field, key);
  QTest::keyRelease(field, Qt::Key_Return);  // Return pressed on a popup row or a menu item
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);

  // Backspace is a real edit, so the field's text is now stored through the rule: '|' becomes '*'
  // and blanks pad it to 16.
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(StoredTitle(6), "Cent*red        ");
}

TEST_F(PresetEdit, TitleOfTheGlobalPresetChangesOnlyItsOwnRecord) {
  Select(900);
  const DeviceImage before = m();
  TypeTitle("House");
  EXPECT_EQ(m().TtlPst[900], "House");
  EXPECT_EQ(page().Lbx_PstPst->cell(900, 1), "House");
  // Preset 900 is the global preset, and none of the 900 records before it may change.
  for (int r = 0; r < 900; ++r) ASSERT_TRUE(m().DataPst[r] == before.DataPst[r]);
}

TEST_F(PresetEdit, BpmAndVolumePopupsOfferTheirRowsAndWriteOneByte) {
  Select(2);
  ui::PopupMenu* bpm = page().Dcb_PstBpm;
  ui::PopupMenu* volA = page().Dcb_PstVol1;
  // The BPM rows are "Global", 040..209 (170 rows), "Same" and "None", so byte 111 holds row + 39:
  // row 1 gives 40 and row 172 gives 211.
  ASSERT_EQ(bpm->count(), 173);
  EXPECT_EQ(bpm->itemText(0), "Global");
  EXPECT_EQ(bpm->itemText(1), "040");
  EXPECT_EQ(bpm->itemText(170), "209");
  EXPECT_EQ(bpm->itemText(171), "Same");
  EXPECT_EQ(bpm->itemText(172), "None");
  // The volume rows step 0.5 dB from -48.5 and the byte equals the row: row 97 is -48.5 + 97 × 0.5
  // = 0.0 dB.
  ASSERT_EQ(volA->count(), 128);
  EXPECT_EQ(volA->itemText(0), "-48.5 dB");
  EXPECT_EQ(volA->itemText(1), "-48.0 dB");
  EXPECT_EQ(volA->itemText(96), "-0.5 dB");
  EXPECT_EQ(volA->itemText(97), " 0.0 dB");
  EXPECT_EQ(volA->itemText(98), "+0.5 dB");
  EXPECT_EQ(volA->itemText(127), "+15.0 dB");

  const struct {
    ui::PopupMenu* popup;
    int row;
    int byte;
    int value;
  } cases[] = {
      {bpm, 0, 111, 39}, {bpm, 1, 111, 40},  {bpm, 171, 111, 210}, {bpm, 172, 111, 211},
      {volA, 0, 32, 0},  {volA, 97, 32, 97}, {volA, 127, 32, 127}, {page().Dcb_PstVol2, 60, 33, 60},
  };
  for (const auto& c : cases) {
    const DeviceImage before = m();
    // Moving to another row first makes the second selectRow a real change, so the popup writes
    // even when the target row is already current.
    c.popup->selectRow(c.row == c.popup->currentIndex() ? (c.row + 1) % c.popup->count() : c.row);
    c.popup->selectRow(c.row);
    EXPECT_EQ(m().DataPst[2][c.byte], c.value) << c.byte << " row " << c.row;
    // Only the one target byte of the 192-byte record may differ.
    for (int b = 0; b < 192; ++b) {
      if (b != c.byte) {
        ASSERT_EQ(m().DataPst[2][b], before.DataPst[2][b]) << b;
      }
    }
  }
}

TEST_F(PresetEdit, BytesWithoutARowShowNoRowAndAreNeverWrittenBack) {
  auto& rec = m().DataPst[3];
  // Each of these bytes lies outside every row's range for its popup.
  rec[111] = 38;  // below "Global"
  rec[32] = 128;  // above +15.0 dB
  rec[33] = 255;
  rec[104] = 7;    // neither Global nor Preset: an own setting
  rec[105] = 16;   // no such device
  rec[106] = 129;  // beyond None
  rec[107] = 200;
  rec[108] = 128;
  rec[109] = 255;
  const DeviceImage before = m();
  Select(3);
  EXPECT_EQ(page().Dcb_PstBpm->currentIndex(), -1);
  EXPECT_EQ(page().Dcb_PstVol1->currentIndex(), -1);
  EXPECT_EQ(page().Dcb_PstVol2->currentIndex(), -1);
  EXPECT_EQ(page().Dcb_PstXpdl1->currentIndex(), -1);
  EXPECT_TRUE(page().Dcb_PstXpdl2->isEnabled());  // any non-zero Select is the preset's own setting
  for (ui::PopupMenu* popup : page().SelDcb_PstXpdl) EXPECT_EQ(popup->currentIndex(), -1);
  // Reselecting, a full DisplayInitial and a device refresh all redisplay the preset, and none of
  // them may write the unmatched values back.
  Select(4);
  Select(3);
  page().DisplayInitial(3);
  main->ChangeDev(0);
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);
}

// ---- IA switch sets ----------------------------------------------------------------------------

TEST_F(PresetEdit, OvalsShowWhichSwitchesCanBeToggledAndTheirBits) {
  MakeIaSwitch(0, 0, 0);           // latched, Link/Pst
  MakeIaSwitch(0, 1, 32);          // group 1: still selectable
  MakeIaSwitch(0, 2, 1);           // momentary
  MakeIaSwitch(0, 3, 2);           // Clr/Pst
  MakeIaSwitch(0, 4, 8);           // bit 3
  MakeIaSwitch(0, 11, 0, true);    // hold block only
  // Bit n of byte 0 is switch n + 1 of page 1 in the press set. Bits 2..4 are set but those
  // switches are not selectable, so they stay dim and black rather than red.
  m().DataPst[5][0] = 0b00011111;  // switches 1..5 on in the press set
  m().DataPst[5][1] = 0xF0;        // bits 4..7 of the odd byte: no switch
  Select(5);
  const QRgb red = 0xFF0000, black = 0x000000, lit = 0xAAAAAA, dim = 0x222222;
  const struct {
    int swi;
    QRgb border, fill;
  } press[] = {{0, lit, red}, {1, lit, red}, {2, dim, black}, {3, dim, black}, {4, dim, black}, {11, dim, black}};
  for (const auto& c : press) {
    EXPECT_EQ(Border(page().SelOvl_PstSw[c.swi]), c.border) << c.swi;
    EXPECT_EQ(Fill(page().SelOvl_PstSw[c.swi]), c.fill) << c.swi;
    // PressCanSw marks exactly the switches drawn with the lit border.
    EXPECT_EQ(state().PressCanSw[c.swi], c.border == lit ? 1 : 0);
  }
  // Checking the box shows the hold set, so switch 1 dims and only the hold-block switch 12 is
  // lit.
  page().Cbx_PstHldSw->setChecked(true);  // the hold set follows the hold blocks
  EXPECT_EQ(Border(page().SelOvl_PstSw[0]), dim);
  EXPECT_EQ(Border(page().SelOvl_PstSw[11]), lit);
  EXPECT_EQ(Fill(page().SelOvl_PstSw[11]), black);
}

TEST_F(PresetEdit, AClickTogglesOneBitOfTheShownSetAndAnInertSwitchIgnoresIt) {
  MakeIaSwitch(2, 8, 0, true);   // page 3, switch 9, hold block
  MakeIaSwitch(7, 11, 0, true);  // page 8, switch 12, hold block
  MakeIaSwitch(0, 0, 1);         // page 1, switch 1: momentary
  Select(1);
  // 0xA0 holds bits 5 and 7 of byte 31 so the later toggle can show it keeps them.
  m().DataPst[1][31] = 0xA0;
  const DeviceImage before = m();

  // A momentary switch is inert, so the press changes nothing.
  page().Ovl_PstSw01->pressed();  // inert: nothing
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);

  page().Btn_PstPgUp->click();
  page().Btn_PstPgUp->click();
  // Paging unchecks the box, so the hold set has to be chosen again after each page change.
  page().Cbx_PstHldSw->setChecked(true);
  emit page().Ovl_PstSw09->pressed();
  // The byte is 16 (hold set) + 2 × page 2 + switch index 8 / 8 = 21, and the bit is 8 % 8 = 0.
  EXPECT_EQ(m().DataPst[1][21], 0x01);  // hold set page 3: bit 0 of the odd byte
  EXPECT_EQ(Fill(page().Ovl_PstSw09), 0xFF0000u);
  emit page().Ovl_PstSw09->pressed();
  EXPECT_EQ(m().DataPst[1][21], 0x00);
  EXPECT_EQ(Fill(page().Ovl_PstSw09), 0x000000u);

  // From page index 2, five steps reach index 7, the last page.
  for (int i = 0; i < 5; ++i) page().Btn_PstPgUp->click();
  EXPECT_EQ(state().NrPgOnPst, 7);
  page().Cbx_PstHldSw->setChecked(true);
  emit page().Ovl_PstSw12->pressed();
  // The byte is 16 + 2 × 7 + 11 / 8 = 31 and the bit is 11 % 8 = 3, so 0xA0 | 0x08 = 0xA8.
  EXPECT_EQ(m().DataPst[1][31], 0xA8);  // bit 3 set, bits 4..7 kept
}

TEST_F(PresetEdit, PageButtonsStepWithinTheEightPagesAndReturnToThePressSet) {
  for (int p = 0; p < 8; ++p) m().TtlPg[p] = "Title " + std::to_string(p + 1);
  m().TtlSw[2][0] = "Boost";
  page().DisplayInitial(0);
  page().Cbx_PstHldSw->setChecked(true);
  // On the first page, Down does nothing at all, so the hold box also stays checked.
  page().Btn_PstPgDw->click();  // page 1: nothing, not even the check box
  EXPECT_EQ(state().NrPgOnPst, 0);
  EXPECT_TRUE(page().Cbx_PstHldSw->isChecked());
  page().Btn_PstPgUp->click();
  page().Btn_PstPgUp->click();
  EXPECT_EQ(state().NrPgOnPst, 2);
  EXPECT_FALSE(page().Cbx_PstHldSw->isChecked());
  // The label shows the page index + 1.
  EXPECT_EQ(page().Lbl_PstPg->text(), "PAGE 3");
  EXPECT_EQ(page().Lbl_PstPgTtl->text(), "Title 3");
  EXPECT_EQ(page().Lbl_PstSw01->text(), "Boost");
  // Ten steps still stop at index 7, and paging never changes which preset is displayed.
  for (int i = 0; i < 10; ++i) page().Btn_PstPgUp->click();
  EXPECT_EQ(state().NrPgOnPst, 7);
  EXPECT_EQ(page().Lbl_PstPg->text(), "PAGE 8");
  EXPECT_EQ(state().PstDisplaying, 0);
}

TEST_F(PresetEdit, ASwitchEditedOnItsPageRefreshesTheAreaOnlyForTheShownPage) {
  page().Btn_PstPgUp->click();  // page 2
  page().Cbx_PstHldSw->setChecked(true);
  m().TtlSw[0][3] = "Other page";
  // ChangeSwTtl takes a switch number across pages: 3 is page 1, switch 4 (3 / 12 = 0, 3 % 12 =
  // 3), not the shown page 2, so the area is left alone.
  main->ChangeSwTtl(3);  // page 1: nothing
  EXPECT_TRUE(page().Cbx_PstHldSw->isChecked());
  EXPECT_NE(page().Lbl_PstSw04->text(), "Other page");
  m().TtlSw[1][3] = "Delay";
  MakeIaSwitch(1, 3, 0);
  // 15 is page 2, switch 4 (15 / 12 = 1, 15 % 12 = 3). The shown page is refreshed, which also
  // returns it to the press set.
  main->ChangeSwTtl(15);
  EXPECT_FALSE(page().Cbx_PstHldSw->isChecked());
  EXPECT_EQ(page().Lbl_PstSw04->text(), "Delay");
  EXPECT_EQ(Border(page().Ovl_PstSw04), 0xAAAAAAu);
}

TEST_F(PresetEdit, OvalsAndPageButtonsWriteTheirHelpAndClearItOnExit) {
  MakeIaSwitch(0, 0, 0);
  page().DisplayInitial(0);
  PointerEnters(page().Ovl_PstSw01);
  EXPECT_EQ(Help(), "Click to turn this IA switch on/off. IA Switch Only.");
  EXPECT_EQ(page().Ovl_PstSw01->cursor().shape(), Qt::PointingHandCursor);
  PointerEnters(page().Ovl_PstSw02);
  // Switch 2 is no IA switch, so it shows the plain arrow cursor.
  EXPECT_EQ(page().Ovl_PstSw02->cursor().shape(), Qt::ArrowCursor);
  PointerLeaves(page().Ovl_PstSw02);
  EXPECT_EQ(Help(), "");
  PointerEnters(page().Btn_PstPgDw);
  EXPECT_EQ(Help(), "Click to decrease page number.");
  PointerEnters(page().Btn_PstPgUp);
  EXPECT_EQ(Help(), "Click to increase page number.");
  PointerEnters(page().Txf_PstPstTtl);
  EXPECT_EQ(Help(), "Enter the title of the selected preset. Up to 16 characters.");
  PointerEnters(page().Lbx_PstPst);
  EXPECT_EQ(Help(), "Click to select a preset. Right-click for copy. Drag and Drop to change the order.");
  PointerLeaves(page().Lbx_PstPst);
  EXPECT_EQ(Help(), "");
}

// ---- Expression pedal --------------------------------------------------------------------------

TEST_F(PresetEdit, PedalSelectResetsTheOtherBytesAndSwitchesThePopups) {
  Select(8);
  auto& rec = m().DataPst[8];
  rec[105] = 9;
  rec[106] = 50;
  // Select byte 0 means Global: the five other pedal popups are disabled and empty, and their
  // captions read "Null" in dim grey.
  ASSERT_EQ(rec[104], 0);
  for (int k = 1; k < 6; ++k) {
    EXPECT_FALSE(page().SelDcb_PstXpdl[k]->isEnabled()) << k;
    EXPECT_EQ(page().SelDcb_PstXpdl[k]->count(), 0) << k;
    EXPECT_EQ(page().SelLbl_PstXpdl[k]->text(), "Null");
    EXPECT_EQ(TextColour(page().SelLbl_PstXpdl[k]), 0x222222u);
  }

  // Choosing "Preset" overwrites the stray 9 and 50 with the defaults 0, 128, 127, 0, 128 for
  // bytes 105..109.
  Choose(page().Dcb_PstXpdl1, 1);  // "Preset"
  EXPECT_EQ((std::array<int, 6>{rec[104], rec[105], rec[106], rec[107], rec[108], rec[109]}),
            (std::array<int, 6>{1, 0, 128, 127, 0, 128}));
  const char* captions[] = {"Select", "Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"};
  // CC# and Beg. Value have 129 rows, 0..127 plus "None" as row 128. Max and Min have 128 rows,
  // and Device has 16.
  const int counts[] = {2, 16, 129, 128, 128, 129};
  const char* shown[] = {"Preset", "", "None", "127", "000", "None"};
  m().TtlDev[0] = "Looper";
  main->ChangeDev(0);  // a device renamed on the global page shows here at once
  shown[1] = "Looper";
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(page().SelLbl_PstXpdl[k]->text(), captions[k]);
    EXPECT_EQ(TextColour(page().SelLbl_PstXpdl[k]), 0xFFFFFFu);
    EXPECT_TRUE(page().SelDcb_PstXpdl[k]->isEnabled());
    EXPECT_EQ(page().SelDcb_PstXpdl[k]->count(), counts[k]) << k;
    EXPECT_EQ(page().SelDcb_PstXpdl[k]->currentText(), shown[k]) << k;
  }

  const struct {
    int popup, row, byte, value;
  } cases[] = {{1, 15, 105, 15},   {2, 128, 106, 128}, {2, 7, 106, 7}, {3, 10, 107, 10},
               {4, 100, 108, 100}, {5, 128, 109, 128}, {5, 0, 109, 0}};
  for (const auto& c : cases) {
    Choose(page().SelDcb_PstXpdl[c.popup], c.row);
    EXPECT_EQ(rec[c.byte], c.value) << c.byte;
  }
  EXPECT_EQ(rec[104], 1);

  // Going back to Global resets bytes 105..109 to the same defaults and disables the popups again.
  Choose(page().Dcb_PstXpdl1, 0);  // "Global" again
  EXPECT_EQ((std::array<int, 6>{rec[104], rec[105], rec[106], rec[107], rec[108], rec[109]}),
            (std::array<int, 6>{0, 0, 128, 127, 0, 128}));
  EXPECT_FALSE(page().Dcb_PstXpdl4->isEnabled());
  EXPECT_EQ(page().Dcb_PstXpdl4->count(), 0);
  EXPECT_EQ(state().PstDisplaying, 0);
}

}  // namespace
}  // namespace zv::test
