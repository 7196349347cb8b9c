// Start-up, the start page, page navigation, the whole-image redisplay and shutdown.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>
#include <map>

#include "app/Ctn_Open.h"
#include "model/Defaults.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/PageCursors.h"
#include "support_ui/ServiceLogin.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

QWidget* HeaderControl(Main& main, const char* name) { return main.findChild<QWidget*>(name); }

int Grey(ui::Oval* oval) { return oval->fillColor().red(); }

// The window on its start page, the wheel turned by the test's ticks of its timer.
class StartPage : public WindowFixture {
 protected:
  StartPage() : WindowFixture(AtStartPage{}) {}
  ui::Oval* OvalNr(int k) { return main->Ctn_Open1->OvalNumber(k); }
};

TEST_F(StartPage, ShowsTheStartPageWithTheHeaderHiddenAndNothingLit) {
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

TEST_F(StartPage, WheelTurnsClockwiseOneOvalPerTick) {
  ASSERT_EQ(main->tables().SelWheel.size(), 12u);
  EXPECT_EQ(main->tables().SelWheel[0], OvalNr(1));
  EXPECT_EQ(main->tables().SelWheel[11], OvalNr(12));

  Tick(main->Tmr_Open);
  const int firstTick[] = {30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Grey(OvalNr(k)), firstTick[k - 1]) << "Oval" << k;
  EXPECT_EQ(OvalNr(12)->borderColor(), OvalNr(12)->fillColor());

  Tick(main->Tmr_Open);
  EXPECT_EQ(Grey(OvalNr(1)), 250);
  EXPECT_EQ(Grey(OvalNr(2)), 30);
}

TEST_F(StartPage, ThirtiethTickPaintsThenShowsTheHeaderAndThePresetPage) {
  for (int i = 0; i < 29; ++i) Tick(main->Tmr_Open);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 5);
  EXPECT_TRUE(main->Rr_Btn->isHidden());

  Tick(main->Tmr_Open);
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

// These tests follow the steps of the start-up that the window fixture runs past, so they make
// the window themselves, as main() does: the dark look first, the staged start-up, then show().

// The program's own start-up: the window opens on its start page and builds the rest once that
// page is on the screen, ending in the same state as a window built whole, control by control.
TEST(StagedStartUp, ShowsTheStartPageFirstAndEndsAsAWholeStartUp) {
  FakeTime time;
  UnitEmulator unit(&time);
  ScriptedPrompter prompter;
  WindowFixture::ApplyLook();
  Main staged(unit, time, &prompter, Main::Startup::Staged);
  // The test ticks the timers itself.
  staged.Tmr_Open->setInterval(std::numeric_limits<int>::max());
  staged.Tmr_Connect->setInterval(std::numeric_limits<int>::max());
  EXPECT_FALSE(staged.PagesBuilt());
  EXPECT_EQ(staged.Pnl_Main->selectedIndex(), 5);
  EXPECT_EQ(staged.Ctn_Trn1, nullptr);
  Tick(staged.Tmr_Connect);  // ticks before the pages exist do nothing
  Tick(staged.Tmr_Open);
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
    Tick(staged.Tmr_Open);
    Tick(whole.Tmr_Open);
  }
  EXPECT_FALSE(staged.Tmr_Open->isActive());
  EXPECT_EQ(staged.Pnl_Main->selectedIndex(), 1);
  EXPECT_FALSE(staged.Rr_Btn->isHidden());
  EXPECT_TRUE(staged.Ctn_Pst1->isVisibleTo(staged.Pnl_Main));
  ExpectSameControls(staged, whole);
}

// The wheel's and the poll's timers run from the start, at their periods; the pages' copy timers
// are stopped once the pages are built.
TEST(StagedStartUp, LeavesOnlyTheWindowTimersRunning) {
  FakeTime time;
  UnitEmulator unit(&time);
  ScriptedPrompter prompter;
  WindowFixture::ApplyLook();
  Main window(unit, time, &prompter, Main::Startup::Staged);
  EXPECT_TRUE(window.Tmr_Open->isActive());
  EXPECT_EQ(window.Tmr_Open->interval(), 100);
  EXPECT_TRUE(window.Tmr_Connect->isActive());
  EXPECT_EQ(window.Tmr_Connect->interval(), 2000);

  window.Tmr_Open->setInterval(std::numeric_limits<int>::max());
  window.Tmr_Connect->setInterval(std::numeric_limits<int>::max());
  window.show();
  for (int i = 0; i < 200 && !window.PagesBuilt(); ++i) QCoreApplication::processEvents();
  ASSERT_TRUE(window.PagesBuilt());
  EXPECT_FALSE(window.Ctn_Pst1->Tmr_CopyPst->isActive());
  EXPECT_FALSE(window.Ctn_Ss1->Tmr_CopySng->isActive());
  EXPECT_FALSE(window.Ctn_Ss1->Tmr_CopySet->isActive());
  EXPECT_FALSE(window.Ctn_Sw1->Tmr_CopySw->isActive());
  EXPECT_TRUE(window.Tmr_Open->isActive());
  EXPECT_TRUE(window.Tmr_Connect->isActive());
}

using StartUp = WindowFixture;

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
// the login area beside the unit logo. The unit is plugged out and in again between serial
// numbers: the poll writes the text when the connection changes.
TEST_F(StartUp, ConnectionTextsShowWholeInTheStatusLine) {
  QLabel& status = *main->Lbl_Status;
  const int loginArea = main->Cvs_sec->geometry().left();
  const auto reconnect = [this] {
    unit.setPresent(false);
    Poll();
    unit.setPresent(true);
    Poll();
  };
  for (bool update : {false, true}) {
    unit.setUpdateMode(update);
    unit.setFirmware(3, 79);
    for (int letter = 0; letter < 256; ++letter) {
      unit.setSerial(static_cast<char>(letter), 255, 208, 188);
      reconnect();
      ASSERT_EQ(m().ConnectDevice, update ? 1 : 2);
      ASSERT_TRUE(main->Status().endsWith(update ? "  Update Mode" : "  FW: 3.79"));
      EXPECT_LE(status.fontMetrics().horizontalAdvance(status.text()), status.contentsRect().width())
          << main->Status().toStdString();
      EXPECT_LT(status.geometry().right(), loginArea) << main->Status().toStdString();
    }
  }
  unit.setSerial('\t', 1, 2, 3);
  reconnect();
  EXPECT_EQ(main->Status(), QString::fromUtf8("Connected   SN:\u00B7010203  Update Mode"));

  // A short text, the user's write of a preset: the line is back in its place.
  unit.setUpdateMode(false);
  Poll();
  ASSERT_EQ(m().ConnectDevice, 2);
  prompter.menuAnswers.push_back("Write to Zandorvik");
  RightClickRow(main->Ctn_Pst1->Lbx_PstPst, 0);
  ASSERT_EQ(main->Status(), "Writing completed.");
  EXPECT_EQ(status.geometry(), QRect(655, 16, 256, 20));
}

struct PageCase {
  int index;
  const char* button;
};

class Navigation : public WindowFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Navigation, APageButtonShowsItsPageAndLightsOnlyItself) {
  const PageCase c = GetParam();
  auto* button = main->findChild<ui::BevelButton*>(c.button);
  ASSERT_NE(button, nullptr);
  // Another page first, so that this button's click is what shows its page.
  QTest::mouseClick(main->tables().SelBtn_Mn[static_cast<std::size_t>((c.index + 1) % 5)], Qt::LeftButton);
  ASSERT_NE(main->Pnl_Main->selectedIndex(), c.index);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), c.index);
  for (ui::BevelButton* b : main->tables().SelBtn_Mn) {
    const bool lit = b == button;
    EXPECT_EQ(b->backgroundColor(), ui::Color(lit ? ui::kLit : ui::kUnlit)) << b->objectName().toStdString();
    EXPECT_EQ(b->textColor(), ui::Color(ui::kWhite));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, Navigation,
                         ::testing::Values(PageCase{0, "Btn_MainTrn"}, PageCase{1, "Btn_MainPst"},
                                           PageCase{2, "Btn_MainSs"}, PageCase{3, "Btn_MainSw"},
                                           PageCase{4, "Btn_MainGlb"}));

using PageButtons = WindowFixture;

TEST_F(PageButtons, SelectTheirPagesInIndexOrder) {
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

// No control asks for a page outside the five and the start page: the window's own operation is
// what there is to drive.
TEST_F(PageButtons, ActMainBtnIgnoresIndicesOutsideThePages) {
  main->ActMainBtn(6);
  main->ActMainBtn(-1);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
}

// While LOAD runs, the page buttons take no click; after it they do again.
TEST_F(PageButtons, AreBlockedWhileATransferRuns) {
  Connect(2);
  QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
  bool blocked = false;
  const auto during = [&] {
    if (blocked || main->Btn_MainGlb->isEnabled()) return;
    blocked = true;
    QTest::mouseClick(main->Btn_MainGlb, Qt::LeftButton);
    EXPECT_EQ(main->Pnl_Main->selectedIndex(), 0);
    EXPECT_EQ(main->Btn_MainTrn->backgroundColor(), ui::Color(ui::kLit));
  };
  time.onPause = [&](int) { during(); };
  time.onYield = [&](int) { during(); };
  QTest::mouseClick(main->Ctn_Trn1->Btn_TransLoad, Qt::LeftButton);
  time.onPause = nullptr;
  time.onYield = nullptr;
  ASSERT_EQ(main->Status(), "Data Load completed.");
  EXPECT_TRUE(blocked);

  EXPECT_TRUE(main->Btn_MainGlb->isEnabled());
  QTest::mouseClick(main->Btn_MainGlb, Qt::LeftButton);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 4);
}

// A whole redisplay (after DUMP, NEW) puts every page's cursor back on its first row.
class Redisplay : public WindowFixture {
 protected:
  void ShowPage(ui::BevelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// DUMP sends the image and redisplays it whole: the cursors go back, the titles are rebuilt from
// the image's bytes, the image and the status line stay as the dump left them.
TEST_F(Redisplay, ADumpResetsTheCursorsAndRebuildsTitlesWithoutTouchingTheImage) {
  Connect(2);
  MoveEveryCursor(*main);
  m().DataPst[7][176] = 'X';
  m().DataSec[0] = 82;
  ASSERT_NE(m().TtlPst[7], "Xreset.008");
  const DeviceImage before = m().image();

  ShowPage(main->Btn_MainTrn);
  QTest::mouseClick(main->Ctn_Trn1->Btn_TransDump, Qt::LeftButton);
  ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Inform), QStringList{"Data Dump completed."});
  ExpectEveryCursorAtZero(*main);
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(m().TtlPst[7], "Xreset.008");
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 0);
  EXPECT_EQ(main->Status(), "Data Dump completed.");
  EXPECT_EQ(main->Btn_MainTrn->backgroundColor(), ui::Color(ui::kLit));
}

TEST_F(Redisplay, NewDiscardsEveryEditIncludingTheServiceBlock) {
  const DeviceImage factory = m().image();
  MoveEveryCursor(*main);
  m().DataPst[3][40] = 1;
  m().DataSec[0] = 76;
  m().DataSec[16] = 1;
  m().DataSw[95][127] = '#';

  ShowPage(main->Btn_MainTrn);
  QTest::mouseClick(main->Ctn_Trn1->Btn_TransNew, Qt::LeftButton);
  ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Confirm), QStringList{"Start a new edit with default setting."});
  ExpectEveryCursorAtZero(*main);
  EXPECT_TRUE(m().image() == factory);
  EXPECT_EQ(m().TtlSw[7][11], "None");
}

using Window = WindowFixture;

TEST_F(Window, DoubleClickOnTheHiddenCanvasRevealsTheLoginBoxOnly) {
  Ctn_Trn& page = *main->Ctn_Trn1;
  EXPECT_TRUE(page.Rr_Trans5->isHidden());
  QTest::mouseDClick(main->Cvs_sec, Qt::LeftButton);
  EXPECT_FALSE(page.Rr_Trans5->isHidden());
  EXPECT_FALSE(page.Llb_TransBg5->isHidden());
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
}

TEST_F(Window, ClosingSetsForceQuitAndClosesTheServiceWindow) {
  QTemporaryDir settings;
  OpenServiceWindow(*main, settings.path());
  ASSERT_NE(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(main->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m().ForceQuit, 1);
  EXPECT_EQ(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace zv::test
