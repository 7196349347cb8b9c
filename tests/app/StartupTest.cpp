// Start-up, the start page, page navigation, the whole-image redisplay and shutdown.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <map>

#include "MainFixture.h"
#include "app/Ctn_Open.h"
#include "model/Defaults.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/PageProbe.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

using StartUp = MainFixture;

QWidget* HeaderControl(Main& main, const char* name) { return main.findChild<QWidget*>(name); }

int Grey(ui::Oval* oval) { return oval->fillColor().red(); }

TEST_F(StartUp, ShowsTheStartPageWithTheHeaderHiddenAndNothingLit) {
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 5);
  for (const char* name : {"Rr_Btn", "Rr_Connect", "Rr_Progress", "ProgressBar1", "Lbl_Status"})
    EXPECT_TRUE(HeaderControl(*main, name)->isHidden()) << name;
  for (const char* name : {"Lbl_percent", "Lbl_Help", "Unit_Logo", "Cvs_sec"})
    EXPECT_FALSE(HeaderControl(*main, name)->isHidden()) << name;
  EXPECT_EQ(main->Lbl_percent->text(), "");
  EXPECT_EQ(main->ProgressBar1->maximum(), 100);
  EXPECT_EQ(main->ProgressBar1->value(), 0);
  ASSERT_EQ(main->tables().SelBtn_Mn.size(), 5u);
  for (ui::BevelButton* button : main->tables().SelBtn_Mn)
    EXPECT_EQ(button->backgroundColor(), ui::Color(ui::kUnlit)) << button->objectName().toStdString();
}

// Every named control of a window (the toolkit's own parts left out), by its path of names.
std::map<QString, const QWidget*> NamedControls(const QWidget& window) {
  std::map<QString, const QWidget*> controls;
  for (const QWidget* w : window.findChildren<const QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    QString path;
    for (const QWidget* p = w; p && p != &window; p = p->parentWidget()) path.prepend("/" + p->objectName());
    controls[path] = w;
  }
  return controls;
}

// The same controls, each shown or hidden alike and in the same place.
void ExpectSameControls(const Main& staged, const Main& whole) {
  const std::map<QString, const QWidget*> a = NamedControls(staged);
  const std::map<QString, const QWidget*> b = NamedControls(whole);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [path, control] : a) {
    SCOPED_TRACE(path.toStdString());
    const auto other = b.find(path);
    ASSERT_NE(other, b.end());
    EXPECT_EQ(control->isVisibleTo(&staged), other->second->isVisibleTo(&whole));
    EXPECT_EQ(control->geometry(), other->second->geometry());
  }
}

// The program's own start-up: the window opens on its start page and builds the rest once that
// page is on the screen, ending in the same state as a window built whole, control by control.
TEST(StagedStartUp, ShowsTheStartPageFirstAndEndsAsAWholeStartUp) {
  FakeTime time;
  UnitEmulator unit(&time);
  ScriptedPrompter prompter;
  Main staged(unit, time, &prompter, Main::Startup::Staged);
  EXPECT_FALSE(staged.PagesBuilt());
  EXPECT_EQ(staged.Pnl_Main->selectedIndex(), 5);
  EXPECT_EQ(staged.Ctn_Trn1, nullptr);
  Tick(staged.Tmr_Connect);  // a tick before the pages exist does nothing
  staged.Tmr_Open_Action();
  EXPECT_TRUE(unit.received().empty());
  EXPECT_EQ(unit.opens(), 0);
  EXPECT_EQ(staged.StartCnt, 0);

  staged.show();
  for (int i = 0; i < 200 && !staged.PagesBuilt(); ++i) QCoreApplication::processEvents();
  ASSERT_TRUE(staged.PagesBuilt());

  Main whole(unit, time, &prompter);
  EXPECT_TRUE(staged.module().image() == whole.module().image());
  EXPECT_EQ(staged.module().TtlPst, whole.module().TtlPst);
  EXPECT_EQ(staged.Pnl_Main->selectedIndex(), 5);
  for (const char* name : {"Rr_Btn", "Rr_Connect", "Rr_Progress", "ProgressBar1", "Lbl_Status"})
    EXPECT_TRUE(HeaderControl(staged, name)->isHidden()) << name;
  EXPECT_EQ(staged.tables().SelWheel.size(), 12u);
  EXPECT_FALSE(staged.tables().SelPic_LpN.empty());
  EXPECT_EQ(staged.Ctn_Trn1->state().EnBtnNew, whole.Ctn_Trn1->state().EnBtnNew);
  ExpectSameControls(staged, whole);

  for (int i = 0; i < 30; ++i) {
    staged.Tmr_Open_Action();
    whole.Tmr_Open_Action();
  }
  EXPECT_EQ(staged.Pnl_Main->selectedIndex(), 1);
  EXPECT_FALSE(staged.Rr_Btn->isHidden());
  EXPECT_TRUE(staged.Ctn_Pst1->isVisibleTo(staged.Pnl_Main));
  ExpectSameControls(staged, whole);
}

TEST_F(StartUp, LeavesOnlyTheWindowTimersRunning) {
  EXPECT_FALSE(main->Ctn_Pst1->Tmr_CopyPst->isActive());
  EXPECT_FALSE(main->Ctn_Ss1->Tmr_CopySng->isActive());
  EXPECT_FALSE(main->Ctn_Ss1->Tmr_CopySet->isActive());
  EXPECT_FALSE(main->Ctn_Sw1->Tmr_CopySw->isActive());
  EXPECT_TRUE(main->Tmr_Open->isActive());
  EXPECT_EQ(main->Tmr_Open->interval(), 100);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
  EXPECT_EQ(main->Tmr_Connect->interval(), 2000);
}

TEST_F(StartUp, BuildsTheFactoryImageAndTitlesWithoutTalkingToTheUnit) {
  Module1 factory;
  factory.Version = {3, 71, 0};
  DataDefault(factory);
  EXPECT_TRUE(m().image() == factory.image());
  EXPECT_EQ(m().Version[0], 3);
  EXPECT_EQ(m().Version[1], 71);
  EXPECT_EQ(m().DataSec[16], 3);
  EXPECT_EQ(m().DataSec[17], 71);
  EXPECT_EQ(m().TtlPst[0], "Preset.001");
  EXPECT_EQ(m().TtlPst[900], "Global.Pst");
  EXPECT_EQ(m().ForceQuit, 0);
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_TRUE(unit.received().empty());
  EXPECT_EQ(unit.opens(), 0);
}

TEST_F(StartUp, IsAFixedBlackWindowWithItsTitle) {
  EXPECT_EQ(main->windowTitle(), "Zandorvik Editor v3.71");
  EXPECT_EQ(main->minimumSize(), QSize(1200, 745));
  EXPECT_EQ(main->maximumSize(), QSize(1200, 745));
  EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(StartUp, ShowsThePagesInTheirStartState) {
  EXPECT_EQ(main->Ctn_Pst1->state().RowPst, 0);
  EXPECT_EQ(main->Ctn_Pst1->state().NrPgOnPst, 0);
  EXPECT_EQ(main->Ctn_Sw1->state().NrPgOnSw, 0);
  EXPECT_EQ(main->Ctn_Glb1->state().ClmSys, 1);
  EXPECT_TRUE(main->Ctn_Trn1->state().EnBtnNew);
  EXPECT_FALSE(main->Ctn_Trn1->state().EnBtnLoad);
}

// Every connection text, of any serial number and firmware the poll accepts, shows whole on one
// line in the installed font (a control character as a dot), and the status line never reaches
// the login area beside the unit logo.
TEST_F(MainFixture, ConnectionTextsShowWholeInTheStatusLine) {
  QLabel& status = *main->Lbl_Status;
  const int loginArea = main->Cvs_sec->geometry().left();
  for (bool update : {false, true}) {
    unit.setUpdateMode(update);
    unit.setFirmware(3, 79);
    for (int letter = 0; letter < 256; ++letter) {
      unit.setSerial(static_cast<char>(letter), 255, 208, 188);
      m().ConnectDeviceOld = 0;
      Tick(main->Tmr_Connect);
      ASSERT_EQ(m().ConnectDevice, update ? 1 : 2);
      ASSERT_TRUE(main->Status().endsWith(update ? "  Update Mode" : "  FW: 3.79"));
      EXPECT_LE(status.fontMetrics().horizontalAdvance(status.text()), status.contentsRect().width())
          << main->Status().toStdString();
      EXPECT_LT(status.geometry().right(), loginArea) << main->Status().toStdString();
    }
  }
  unit.setSerial('\t', 1, 2, 3);
  m().ConnectDeviceOld = 0;
  Tick(main->Tmr_Connect);
  EXPECT_EQ(main->Status(), QString::fromUtf8("Connected   SN:\u00B7010203  Update Mode"));

  main->SetStatus("Writing completed.");  // a short text: the line is back in its place
  EXPECT_EQ(status.geometry(), QRect(655, 16, 256, 20));
}

class StartPage : public MainFixture {
 protected:
  ui::Oval* OvalNr(int k) { return main->Ctn_Open1->OvalNumber(k); }
};

TEST_F(StartPage, WheelTurnsClockwiseOneOvalPerTick) {
  ASSERT_EQ(main->tables().SelWheel.size(), 12u);
  EXPECT_EQ(main->tables().SelWheel[0], OvalNr(1));
  EXPECT_EQ(main->tables().SelWheel[11], OvalNr(12));

  main->Tmr_Open_Action();
  const int firstTick[] = {30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Grey(OvalNr(k)), firstTick[k - 1]) << "Oval" << k;
  EXPECT_EQ(OvalNr(12)->borderColor(), OvalNr(12)->fillColor());

  main->Tmr_Open_Action();
  EXPECT_EQ(Grey(OvalNr(1)), 250);
  EXPECT_EQ(Grey(OvalNr(2)), 30);
}

TEST_F(StartPage, ThirtiethTickPaintsThenShowsTheHeaderAndThePresetPage) {
  for (int i = 0; i < 29; ++i) main->Tmr_Open_Action();
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 5);
  EXPECT_TRUE(main->Rr_Btn->isHidden());

  main->Tmr_Open_Action();
  EXPECT_EQ(Grey(OvalNr(5)), 250);
  EXPECT_EQ(Grey(OvalNr(6)), 30);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
  EXPECT_EQ(main->Btn_MainPst->backgroundColor(), ui::Color(ui::kLit));
  EXPECT_EQ(main->Btn_MainTrn->backgroundColor(), ui::Color(ui::kUnlit));
  for (const char* name : {"Rr_Btn", "Rr_Connect", "Rr_Progress", "ProgressBar1", "Lbl_Status"})
    EXPECT_FALSE(HeaderControl(*main, name)->isHidden()) << name;
  EXPECT_FALSE(main->Tmr_Open->isActive());
  EXPECT_EQ(main->StartColor, 6);
  EXPECT_EQ(main->StartCnt, 0);
  EXPECT_FALSE(main->Unit_Logo->picture().isNull());
  EXPECT_FALSE(main->Ctn_Open1->Trevalo_Logo()->picture().isNull());
  EXPECT_EQ(main->Lbl_percent->text(), "");
}

struct PageCase {
  std::int64_t index;
  const char* button;  // lit button, or nullptr for the start page
};

class Navigation : public MainFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Navigation, ActMainBtnShowsThePageAndLightsOnlyItsButton) {
  FinishStartPage();
  const PageCase c = GetParam();
  main->ActMainBtn(c.index);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), c.index);
  for (ui::BevelButton* button : main->tables().SelBtn_Mn) {
    const bool lit = c.button && button->objectName() == c.button;
    EXPECT_EQ(button->backgroundColor(), ui::Color(lit ? ui::kLit : ui::kUnlit)) << button->objectName().toStdString();
    EXPECT_EQ(button->textColor(), ui::Color(ui::kWhite));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, Navigation,
                         ::testing::Values(PageCase{0, "Btn_MainTrn"}, PageCase{1, "Btn_MainPst"},
                                           PageCase{2, "Btn_MainSs"}, PageCase{3, "Btn_MainSw"},
                                           PageCase{4, "Btn_MainGlb"}, PageCase{5, nullptr}));

TEST_F(MainFixture, PageButtonsSelectTheirPagesInIndexOrder) {
  FinishStartPage();
  const std::pair<ui::BevelButton*, int> buttons[] = {{main->Btn_MainTrn, 0},
                                                      {main->Btn_MainPst, 1},
                                                      {main->Btn_MainSs, 2},
                                                      {main->Btn_MainSw, 3},
                                                      {main->Btn_MainGlb, 4}};
  for (auto [button, index] : buttons) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(main->Pnl_Main->selectedIndex(), index) << button->objectName().toStdString();
  }
  EXPECT_EQ(main->tables().SelBtn_Mn[0], main->Btn_MainTrn);
  EXPECT_EQ(main->tables().SelBtn_Mn[1], main->Btn_MainPst);
}

TEST_F(MainFixture, ActMainBtnIgnoresIndicesOutsideThePages) {
  FinishStartPage();
  main->ActMainBtn(6);
  main->ActMainBtn(-1);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
}

TEST_F(MainFixture, EnBtnRrDisablesAndEnablesThePageButtons) {
  FinishStartPage();
  main->EnBtnRr(0);
  EXPECT_FALSE(main->Btn_MainGlb->isEnabled());
  QTest::mouseClick(main->Btn_MainGlb, Qt::LeftButton);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
  EXPECT_EQ(main->Btn_MainPst->backgroundColor(), ui::Color(ui::kLit));

  main->EnBtnRr(7);
  EXPECT_TRUE(main->Btn_MainGlb->isEnabled());
  QTest::mouseClick(main->Btn_MainGlb, Qt::LeftButton);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 4);
}

class Redisplay : public MainFixture {
 protected:
  void MoveEveryCursor() {
    Ctn_Pst& pst = *main->Ctn_Pst1;
    Ctn_Ss& ss = *main->Ctn_Ss1;
    Ctn_Sw& sw = *main->Ctn_Sw1;
    Ctn_Glb& glb = *main->Ctn_Glb1;
    PageProbe::Of(pst).NrPgOnPst = 3;
    PageProbe::Of(pst).RowPst = 499;
    PageProbe::Of(pst).RowMidi = 7;
    PageProbe::Of(sw).NrPgOnSw = 5;
    PageProbe::Of(sw).RowMidi = 2;
    PageProbe::Of(sw).RowAud = 3;
    PageProbe::Of(ss).RowSng = 10;
    PageProbe::Of(ss).RowSet = 11;
    PageProbe::Of(ss).RowPstInSng = 2;
    PageProbe::Of(ss).RowSngInSet = 40;
    PageProbe::Of(ss).RowAvPst = 12;
    PageProbe::Of(ss).RowAvSng = 13;
    PageProbe::Of(glb).RowAud = 1;
    PageProbe::Of(glb).RowDev = 15;
    PageProbe::Of(glb).RowMidi = 3;
    PageProbe::Of(glb).RowOth = 4;
    PageProbe::Of(glb).RowSys = 63;
  }

  void ExpectEveryCursorAtZero() {
    Ctn_Pst& pst = *main->Ctn_Pst1;
    Ctn_Ss& ss = *main->Ctn_Ss1;
    Ctn_Sw& sw = *main->Ctn_Sw1;
    Ctn_Glb& glb = *main->Ctn_Glb1;
    for (std::int64_t cursor :
         {pst.state().NrPgOnPst, pst.state().RowPst, pst.state().RowMidi, sw.state().NrPgOnSw, sw.state().RowMidi,
          sw.state().RowAud, ss.state().RowSng, ss.state().RowSet, ss.state().RowPstInSng, ss.state().RowSngInSet,
          ss.state().RowAvPst, ss.state().RowAvSng, glb.state().RowAud, glb.state().RowDev, glb.state().RowMidi,
          glb.state().RowOth, glb.state().RowSys})
      EXPECT_EQ(cursor, 0);
    EXPECT_EQ(pst.state().PstDisplaying, 0);
    EXPECT_EQ(ss.state().SsDisplaying, 0);
    EXPECT_EQ(sw.state().SwDisplaying, 0);
    EXPECT_EQ(glb.state().GlbDisplaying, 0);
  }
};

TEST_F(Redisplay, DisplayLoadResetsTheCursorsAndRebuildsTitlesWithoutTouchingTheImage) {
  FinishStartPage();
  main->ActMainBtn(0);
  main->SetStatus("Data Dump completed.");
  m().DataPst[7][176] = 'X';
  m().DataSec[0] = 82;
  const DeviceImage before = m().image();
  MoveEveryCursor();

  main->DisplayLoad();
  ExpectEveryCursorAtZero();
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(m().TtlPst[7], "Xreset.008");
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 0);
  EXPECT_EQ(main->Status(), "Data Dump completed.");
  EXPECT_EQ(main->Btn_MainTrn->backgroundColor(), ui::Color(ui::kLit));
}

TEST_F(Redisplay, DisplayNewDiscardsEveryEditIncludingTheServiceBlock) {
  const DeviceImage factory = m().image();
  m().DataPst[3][40] = 1;
  m().DataSec[0] = 76;
  m().DataSec[16] = 1;
  m().DataSw[95][127] = '#';
  MoveEveryCursor();

  main->DisplayNew();
  ExpectEveryCursorAtZero();
  EXPECT_TRUE(m().image() == factory);
  EXPECT_EQ(m().TtlSw[7][11], "None");
}

TEST_F(MainFixture, DoubleClickOnTheHiddenCanvasRevealsTheLoginBoxOnly) {
  Ctn_Trn& page = *main->Ctn_Trn1;
  EXPECT_TRUE(page.Rr_Trans5->isHidden());
  QTest::mouseDClick(main->Cvs_sec, Qt::LeftButton);
  EXPECT_FALSE(page.Rr_Trans5->isHidden());
  EXPECT_FALSE(page.Llb_TransBg5->isHidden());
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 5);
}

TEST_F(MainFixture, ClosingSetsForceQuitAndClosesTheServiceWindow) {
  main->ShowServiceWindow();
  ASSERT_NE(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(main->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m().ForceQuit, 1);
  EXPECT_EQ(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace zv::test
