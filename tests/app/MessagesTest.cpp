// What the window says when a command is refused during a transfer, after a failed firmware
// update, and how a unit session ends, driven through the window as main() starts it.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "pages/preset/Ctn_Pst.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

using Kind = ScriptedPrompter::Kind;

class Messages : public WindowFixture {
 public:
  Ctn_Trn& transfer() { return PageOf<Ctn_Trn>(); }

  // The left edge of the figure the percent label shows (right aligned in its place).
  int PercentTextLeft() const {
    const QLabel* percent = main->Lbl_percent;
    return percent->geometry().right() + 1 - percent->fontMetrics().horizontalAdvance(percent->text());
  }
  // The status line ends before the percent figure and shows its whole width of text.
  void ExpectStatusClearOfPercent() const {
    const QLabel* status = main->Lbl_Status;
    EXPECT_LT(status->geometry().right(), main->Lbl_percent->x()) << status->text().toStdString();
    EXPECT_LT(status->geometry().right(), PercentTextLeft());
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
  }

  // Reads a firmware file of `lines` ordinary lines through firmware OPEN (the unit in update mode).
  void OpenFirmware(int lines) {
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) bytes += QByteArray(10, static_cast<char>(0x11 + i % 0x40)) + '\xF7';
    const QString path = dir.filePath("fw.zvf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    prompter.fileAnswers.push_back(path);
    QTest::mouseClick(transfer().Btn_TransOpenF, Qt::LeftButton);
  }

  QTemporaryDir dir;
};

// A read asked for while another list's read waits on the unit is refused on the status line: its
// menu, or a box, would hold the running read, and the unit in its hold, until it was closed.
TEST_F(Messages, AReadRefusedDuringAnotherReadIsToldOnTheStatusLineWithoutABox) {
  Connect(2);
  unit.memory().DataSw[0][0] = 7;
  unit.memory().DataPst[4][0] = 0x42;
  Ctn_Sw& switches = PageOf<Ctn_Sw>();
  QTest::mouseClick(main->Btn_MainSw, Qt::LeftButton);
  QString said;
  bool tried = false;
  time.onYield = [&](int) {
    if (tried) return;
    tried = true;
    // The other pages stay usable: the user goes to the presets and reads preset 5.
    QTest::mouseClick(main->Btn_MainPst, Qt::LeftButton);
    Ctn_Pst& presets = PageOf<Ctn_Pst>();
    presets.Lbx_PstPst->selectRow(4);
    prompter.menuAnswers.push_back("Read from Zandorvik");
    RightClickRow(presets.Lbx_PstPst, 4);
    said = main->Status();
    EXPECT_TRUE(unit.held()) << "the switch read still holds the unit";
  };
  prompter.menuAnswers.push_back("Read from Zandorvik");
  RightButtonClick(switches.SelOvl_SwSw[0]);
  time.onYield = nullptr;

  ASSERT_TRUE(tried);
  EXPECT_EQ(said, "Menu refused during a transfer.");
  EXPECT_EQ(prompter.texts(Kind::Menu).size(), 1) << "only the switch's menu opened";
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty()) << "no box for the refusal, none for the switch read";
  EXPECT_FALSE(unit.held()) << "the switch read went on and released the unit";
  EXPECT_EQ(m().DataSw[0][0], 7) << "the switch read took its record";
  EXPECT_NE(m().DataPst[4][0], 0x42) << "the refused read took nothing";
  for (const Request& r : unit.requests()) EXPECT_NE(r.area, 0) << "nothing asked of the presets";
  EXPECT_EQ(unit.count(RequestKind::Hold), unit.count(RequestKind::Release));
}

// A refusal during LOAD or a firmware update says so in one line that stops short of the percent
// figure, whatever the figure, 100 % included; a text too long for the room left is cut short,
// never run on.
TEST_F(Messages, TheStatusLineStopsShortOfThePercentFigure) {
  QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
  QTest::mouseDClick(main->Cvs_sec, Qt::LeftButton);  // the login box
  std::vector<QString> figures;
  const auto tryLogin = [&] {
    const QString figure = main->Lbl_percent->text();
    if (figure != "0 %" && figure != "50 %" && figure != "100 %") return;
    if (!figures.empty() && figures.back() == figure) return;
    figures.push_back(figure);
    QTest::mouseClick(transfer().Btn_TransLogin, Qt::LeftButton);
    EXPECT_EQ(main->Lbl_Status->text(), "LOGIN refused during a transfer.") << figure.toStdString();
    ExpectStatusClearOfPercent();
    main->SetStatus(QString("A status text far longer than the room the line has beside the percent figure"));
    EXPECT_TRUE(main->Lbl_Status->text().endsWith(QChar(0x2026)));
    ExpectStatusClearOfPercent();
  };

  Connect(2);
  time.onYield = [&](int) { tryLogin(); };
  QTest::mouseClick(transfer().Btn_TransLoad, Qt::LeftButton);
  time.onYield = nullptr;
  EXPECT_EQ(figures, (std::vector<QString>{"0 %", "50 %"}));
  EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Load completed."}));

  // A firmware update of 101 lines ends on 100 % for its closing pause.
  figures.clear();
  Connect(1);
  OpenFirmware(101);
  time.onPause = [&](int ms) {
    if (ms == 2000) tryLogin();
  };
  QTest::mouseClick(transfer().Btn_TransUpdate, Qt::LeftButton);
  time.onPause = nullptr;
  EXPECT_EQ(figures, std::vector<QString>{"100 %"});
  EXPECT_EQ(prompter.texts(Kind::Inform).back(), "Firmware Update completed.");
  EXPECT_EQ(m().Admin, 0);
}

// After UPDATE says "Not Connected", the next poll that finds the unit says what it found, whether
// the update failed on a unit in update mode or found the unit in normal mode.
TEST_F(Messages, AfterAFailedUpdateTheNextPollShowsTheUnit) {
  struct Case {
    const char* what;
    bool normalMode;
    const char* shown;
  };
  const Case cases[] = {
      {"a line unanswered", false, "Connected   SN:P070934  Update Mode"},
      {"the unit in normal mode", true, "Connected  SN:P070934  FW: 3.71"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unit.clearFaults();
    Connect(1);
    OpenFirmware(3);
    ASSERT_TRUE(transfer().state().HaveFirmware);
    if (c.normalMode) {
      Connect(2);
    } else {
      unit.addFault(match::FirmwareLine(1), Fault::Silent);
    }
    QTest::mouseClick(transfer().Btn_TransUpdate, Qt::LeftButton);
    EXPECT_EQ(main->Status(), "Not Connected");
    Poll();
    EXPECT_EQ(main->Status(), c.shown);
    Poll();
    EXPECT_EQ(main->Status(), c.shown);
  }
}

// The bulk transfers give the page buttons back before the poll runs again; the firmware update
// restarts the poll first. Either way both are back when the command ends.
TEST_F(Messages, SessionsEndInTheirCommandsOrder) {
  std::vector<bool> pollRunningWhenBarEnabled;
  struct BarWatch : QObject {
    std::function<void()> enabled;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::EnabledChange) enabled();
      return false;
    }
  } watch;
  watch.enabled = [&] {
    if (main->Rr_Btn->isEnabled()) pollRunningWhenBarEnabled.push_back(main->Tmr_Connect->isActive());
  };
  main->Rr_Btn->installEventFilter(&watch);

  Connect(2);
  QTest::mouseClick(transfer().Btn_TransLoad, Qt::LeftButton);
  EXPECT_EQ(pollRunningWhenBarEnabled, std::vector<bool>{false});
  EXPECT_TRUE(main->Tmr_Connect->isActive());

  pollRunningWhenBarEnabled.clear();
  Connect(1);
  OpenFirmware(3);
  QTest::mouseClick(transfer().Btn_TransUpdate, Qt::LeftButton);
  EXPECT_EQ(prompter.texts(Kind::Inform).back(), "Firmware Update completed.");
  EXPECT_EQ(pollRunningWhenBarEnabled, std::vector<bool>{true});
  EXPECT_TRUE(main->Tmr_Connect->isActive());
  main->Rr_Btn->removeEventFilter(&watch);
}

}  // namespace
}  // namespace zv::test
