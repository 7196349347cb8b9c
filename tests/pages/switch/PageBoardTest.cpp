// The switch board: selection, switch and page titles, page steps, the context menu, the factory
// default and the copy of a switch.
#include "SwitchPageFixture.h"
#include "model/Titles.h"
#include "support_ui/Drive.h"
#include "support_ui/Hover.h"

namespace zv::test {
namespace {

TEST_F(SwitchPage, PressingAnOvalOrTitleFieldSelectsThatSwitchOnTheShownPage) {
  Select(2, 6);  // switch 7 of page 3
  EXPECT_EQ(st().PressSw, 6);
  EXPECT_EQ(st().AddSw, 30);
  EXPECT_EQ(page().Ovl_SwSw07->fillColor(), QColor(0x0080FF));
  int lit = 0;
  for (ui::Oval* o : page().SelOvl_SwSw) lit += o->fillColor() == QColor(0x0080FF) ? 1 : 0;
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(main->focusWidget(), page().Txf_SwSw07);

  // The hold block shown, then a press in title field 12: its press block, first rows.
  page().Dcb_SwProp1->selectRow(1);
  QTest::mouseClick(page().Txf_SwSw12, Qt::LeftButton);
  EXPECT_EQ(st().PressSw, 11);
  EXPECT_EQ(st().AddSw, 35);
  EXPECT_EQ(st().NorHld, 0);
  EXPECT_EQ(page().Dcb_SwProp1->currentText(), "Normal");
  EXPECT_EQ(main->focusWidget(), page().Txf_SwSw12);

  // A right-click selects before the menu is built.
  QTest::mousePress(page().Ovl_SwSw09, Qt::RightButton);
  EXPECT_EQ(st().PressSw, 8);
  QTest::mouseRelease(page().Ovl_SwSw09, Qt::RightButton);
}

TEST_F(SwitchPage, TypedTitlesAreStoredByTheTitleRule) {
  Select(0, 2);
  page().Txf_SwSw03->clear();
  QTest::keyClicks(page().Txf_SwSw03, "Lead Boost");
  const std::string stored(rec(2).begin() + 112, rec(2).end());
  EXPECT_EQ(stored, "Lead Boost      ");
  EXPECT_EQ(m().TtlSw[0][2], "Lead Boost");

  page().Txf_SwSw03->clear();
  QTest::keyClicks(page().Txf_SwSw03, "  So{o");
  EXPECT_EQ(std::string(rec(2).begin() + 112, rec(2).end()), "  So*o          ");
  EXPECT_EQ(m().TtlSw[0][2], "So*o");
  EXPECT_EQ(page().Txf_SwSw03->text(), "  So{o") << "the field keeps what was typed";

  page().Txf_SwSw03->clear();
  QTest::keyClick(page().Txf_SwSw03, Qt::Key_Shift);
  EXPECT_EQ(std::string(rec(2).begin() + 112, rec(2).end()), std::string(16, ' '));
  EXPECT_EQ(m().TtlSw[0][2], "");
}

// A key release that leaves a shown title as it was stores nothing: a title centred with leading
// blanks or holding a character the title rule would replace stays as the unit or file gave it.
TEST_F(SwitchPage, KeyReleasesWithoutAnEditLeaveTitlesAsTheyWere) {
  const std::string title = "  Cent|red\xE9    ";
  std::copy(title.begin(), title.end(), rec(4).begin() + 112);
  std::copy(title.begin(), title.end(), m().DataPgTtl.begin());
  main->DisplayLoad();
  Select(0, 4);
  const DeviceImage before = m().image();
  for (ui::TitleField* field : {page().Txf_SwSw05, page().TxF_SwPgTtl}) {
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_End, Qt::Key_Return}) QTest::keyClick(field, key);
    QTest::keyRelease(field, Qt::Key_Return);  // Return pressed on a popup row or a menu item
  }
  EXPECT_TRUE(m().image() == before);

  QTest::keyClick(page().Txf_SwSw05, Qt::Key_Backspace);
  EXPECT_EQ(std::string(rec(4).begin() + 112, rec(4).end()), "Cent*red        ");
}

// A field that kept the focus while another switch became selected (a redisplay selects switch 1
// without moving the focus) stores into its own switch.
TEST_F(SwitchPage, ATitleFieldThatKeptTheFocusStoresIntoItsOwnSwitch) {
  Select(1, 3);  // switch 4 of page 2, row 15
  PageProbe::Of(page()).PressSw = 0;
  PageProbe::Of(page()).AddSw = 12;
  const auto row12 = rec(12);
  page().Txf_SwSw04->clear();
  QTest::keyClicks(page().Txf_SwSw04, "Solo");
  EXPECT_EQ(std::string(rec(15).begin() + 112, rec(15).begin() + 116), "Solo");
  EXPECT_EQ(m().TtlSw[1][3], "Solo");
  EXPECT_EQ(rec(12), row12);

  // A redisplay (an opened file) goes to page 1, switch 1 and leaves the focus where it was: the
  // field now stands for switch 4 of page 1 and stores there.
  main->DisplayLoad();
  ASSERT_EQ(st().AddSw, 0);
  ASSERT_EQ(main->focusWidget(), page().Txf_SwSw04);
  const auto row0 = rec(0);
  page().Txf_SwSw04->clear();
  QTest::keyClicks(page().Txf_SwSw04, "Wah");
  EXPECT_EQ(std::string(rec(3).begin() + 112, rec(3).begin() + 116), "Wah ");
  EXPECT_EQ(m().TtlSw[0][3], "Wah");
  EXPECT_EQ(rec(0), row0);
  EXPECT_EQ(m().TtlSw[1][3], "Solo");
}

TEST_F(SwitchPage, PageTitlesAreStoredForTheShownPageOnly) {
  Select(2, 0);
  const auto before = m().DataPgTtl;
  page().TxF_SwPgTtl->clear();
  QTest::keyClicks(page().TxF_SwPgTtl, "Verse{1");
  const std::string stored(m().DataPgTtl.begin() + 32, m().DataPgTtl.begin() + 48);
  EXPECT_EQ(stored, "Verse*1         ");
  EXPECT_EQ(m().TtlPg[2], "Verse*1");
  for (int i = 0; i < 256; ++i) {
    if (i < 32 || i >= 48) {
      ASSERT_EQ(m().DataPgTtl[i], before[i]) << i;
    }
  }
  EXPECT_EQ(page().TxF_SwPgTtl->text(), "Verse{1");
  // Stepping away and back shows the stored title.
  page().Btn_SwPgUp->click();
  page().Btn_SwPgDw->click();
  EXPECT_EQ(page().TxF_SwPgTtl->text(), "Verse*1");
}

TEST_F(SwitchPage, PageStepsStayWithinTheEightPagesAndSelectSwitchOne) {
  const DeviceImage before = m().image();
  page().Btn_SwPgDw->click();
  EXPECT_EQ(st().NrPgOnSw, 0);
  EXPECT_EQ(page().Lbl_SwPgTtl->text(), "PAGE 1");
  for (int i = 0; i < 7; ++i) page().Btn_SwPgUp->click();
  EXPECT_EQ(page().Lbl_SwPgTtl->text(), "PAGE 8");
  QTest::mouseClick(page().Ovl_SwSw05, Qt::LeftButton);
  page().Btn_SwPgUp->click();  // beyond page 8: nothing at all
  EXPECT_EQ(st().NrPgOnSw, 7);
  EXPECT_EQ(st().PressSw, 4);
  for (int i = 0; i < 7; ++i) page().Btn_SwPgDw->click();
  EXPECT_EQ(page().Lbl_SwPgTtl->text(), "PAGE 1");
  EXPECT_TRUE(m().image() == before);

  // Switch 5 of page 1 with its hold block shown; "+" lands on switch 1 of page 2, press block.
  rec(12)[8 + 2] = 133;
  rec(12)[8 + 3] = 5;
  QTest::mouseClick(page().Ovl_SwSw05, Qt::LeftButton);
  page().Dcb_SwProp1->selectRow(1);
  QTest::mouseClick(page().Btn_SwPgUp, Qt::LeftButton);
  EXPECT_EQ(st().NrPgOnSw, 1);
  EXPECT_EQ(st().PressSw, 0);
  EXPECT_EQ(st().AddSw, 12);
  EXPECT_EQ(st().NorHld, 0);
  EXPECT_EQ(st().RowAud, 0);
  EXPECT_EQ(st().RowMidi, 0);
  EXPECT_EQ(st().DataSwAud[2], (sw::AudioEntry{5, 1}));
  EXPECT_EQ(st().DataSwAud[3], (sw::AudioEntry{5, 0}));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(page().SelTxf_SwSw[k]->text(), QString::fromStdString(m().TtlSw[1][k]));
  EXPECT_EQ(page().Ovl_SwSw01->fillColor(), QColor(0x0080FF));
  EXPECT_EQ(page().Ovl_SwSw05->fillColor(), QColor(Qt::black));
}

TEST_F(SwitchPage, HintsGoToTheHelpLine) {
  PointerEnters(page().Ovl_SwSw05);
  EXPECT_EQ(main->Lbl_Help->text(), "Click to selelct a switch.");
  EXPECT_EQ(page().Ovl_SwSw05->cursor().shape(), Qt::PointingHandCursor);
  PointerLeaves(page().Ovl_SwSw05);
  EXPECT_EQ(main->Lbl_Help->text(), "");
  PointerEnters(page().Txf_SwSw05);
  EXPECT_EQ(main->Lbl_Help->text(), "Enter the title of this switch. Up to 16 characters.");
  PointerEnters(page().Lbx_SwMidi);
  EXPECT_EQ(main->Lbl_Help->text(), "Click to set MIDI for this switch.");
  PointerEnters(page().Btn_SwPgUp);
  EXPECT_EQ(main->Lbl_Help->text(), "Click to increase page number.");
  PointerLeaves(page().Btn_SwPgUp);
  EXPECT_EQ(main->Lbl_Help->text(), "");
}

TEST_F(SwitchPage, TheMenuOffersTransfersOnlyWhileConnected) {
  for (bool present : {false, true}) {
    Connect(present ? 2 : 0);
    prompter.shown.clear();
    Menu(6, "");
    ASSERT_EQ(prompter.texts(Kind::Menu).size(), 1);
    EXPECT_EQ(prompter.texts(Kind::Menu)[0],
              present ? "Read from Zandorvik|Write to Zandorvik|Set to Default|Copy to" : "Set to Default|Copy to");
  }
}

// "Set to Default" gives every one of the 96 switches the bytes it has after start-up.
TEST_F(SwitchPage, DefaultGivesEverySwitchItsStartUpRecord) {
  Module1 factory;
  DataDefault(factory);
  ReadTtl(factory);
  for (int p = 0; p < 8; ++p) {
    for (int n = 0; n < 12; ++n) {
      const int row = p * 12 + n;
      SCOPED_TRACE(row);
      Select(p, n);
      rec(row).fill(77);
      const DeviceImage others = [&] {
        DeviceImage img = m().image();
        img.DataSw[row] = factory.DataSw[row];
        return img;
      }();
      main->SetStatus("");
      Menu(n, "Set to Default");
      ASSERT_EQ(rec(row), factory.DataSw[row]);
      ASSERT_TRUE(m().image() == others) << "no other byte changes";
      ASSERT_EQ(page().SelTxf_SwSw[n]->text(), QString::fromStdString(factory.TtlSw[p][n]));
      ASSERT_EQ(Status(), "Default completed.");
      ASSERT_EQ(st().PressSw, n);
      ASSERT_EQ(st().TypeSw, factory.DataSw[row][0]);
    }
  }
  EXPECT_EQ(m().DataSw[45][0], 15);  // the one switch default table, as at start-up
  EXPECT_EQ(m().DataSw[45][56], 16);
  EXPECT_EQ(m().TtlSw[3][9], "Pst.BPM+");
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
}

TEST_F(SwitchPage, CopyRunsFromTheCopyDialogsAnswer) {
  rec(3)[20] = 42;
  Select(0, 3);
  const QString field12 = page().Txf_SwSw12->text();
  prompter.modalActions.push_back(ScriptedPrompter::CopyTo(95));
  Menu(3, "Copy to");
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Modal), QStringList{"Copy to Switch"});
  EXPECT_EQ(m().CopyWhat, KindSw);
  EXPECT_EQ(m().CopyDone, CopyConfirmed);
  EXPECT_EQ(m().CopyAdd, 95);
  EXPECT_NE(rec(95), rec(3)) << "the dialog copies nothing; the timer does";
  EXPECT_TRUE(page().Tmr_CopySw->isActive());
  EXPECT_EQ(page().Tmr_CopySw->interval(), 50);

  // To switch 12 of page 8: every byte, the title table, no field of the shown page.
  Tick(page().Tmr_CopySw);
  EXPECT_FALSE(page().Tmr_CopySw->isActive());
  EXPECT_EQ(m().CopyDone, 0);
  EXPECT_EQ(rec(95), rec(3));
  EXPECT_EQ(m().TtlSw[7][11], m().TtlSw[0][3]);
  EXPECT_EQ(page().Txf_SwSw12->text(), field12);
  EXPECT_EQ(Status(), "Copy completed");

  // To a switch of the shown page: its field shows the title.
  prompter.modalActions.push_back(ScriptedPrompter::CopyTo(8));
  Menu(3, "Copy to");
  Tick(page().Tmr_CopySw);
  EXPECT_EQ(rec(8), rec(3));
  EXPECT_EQ(page().Txf_SwSw09->text(), page().Txf_SwSw04->text());
  EXPECT_EQ(st().PressSw, 3) << "the source stays selected";

  // Cancelled: nothing changes, nothing is said.
  const DeviceImage before = m().image();
  main->SetStatus("before");
  prompter.modalActions.push_back(ScriptedPrompter::PressCancel());
  Menu(3, "Copy to");
  EXPECT_EQ(m().CopyDone, CopyCancelled);
  Tick(page().Tmr_CopySw);
  EXPECT_FALSE(page().Tmr_CopySw->isActive());
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(Status(), "before");

  // A tick before any answer waits for one.
  page().Tmr_CopySw->start();
  Tick(page().Tmr_CopySw);
  EXPECT_TRUE(page().Tmr_CopySw->isActive());
  EXPECT_TRUE(m().image() == before);
}

}  // namespace
}  // namespace zv::test
