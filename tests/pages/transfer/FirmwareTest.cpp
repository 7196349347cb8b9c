// The firmware file OPEN and the firmware UPDATE against the unit emulator.
#include <QCloseEvent>
#include <QCoreApplication>

#include "TransferFixture.h"
#include "support_ui/Drive.h"

namespace zv::test {
namespace {

// Fixture for firmware tests: Update presses UPDATE, Schedule builds the line and progress
// messages the unit should see, Received reads the same two kinds back from the unit's log, and
// ExpectNotConnected checks the page once the unit has been dropped.
class Firmware : public TransferFixture {
 public:
  void Update() { page().Btn_TransUpdate->click(); }

  // The messages the unit should get for `lines` lines: each line, then its progress message
  // where the schedule has one.
  static std::vector<std::pair<RequestKind, std::int64_t>> Schedule(std::int64_t lines) {
    const std::int64_t last = lines - 1;
    const std::int64_t step = last / 100;
    std::vector<std::pair<RequestKind, std::int64_t>> messages;
    for (std::int64_t i = 0; i <= last; ++i) {
      messages.emplace_back(RequestKind::FirmwareLine, i);
      if (i == 0 || (step != 0 && i % step != 0)) continue;
      const std::int64_t p = step == 0 ? 0 : i / step;
      if (p <= 100) messages.emplace_back(RequestKind::FirmwareProgress, p);
    }
    return messages;
  }
  // Keeps only line and progress requests, in the order the unit got them, paired with the line
  // index or the percent.
  std::vector<std::pair<RequestKind, std::int64_t>> Received() {
    std::vector<std::pair<RequestKind, std::int64_t>> messages;
    for (const Request& r : unit.requests()) {
      if (r.kind == RequestKind::FirmwareLine) messages.emplace_back(r.kind, r.line);
      if (r.kind == RequestKind::FirmwareProgress) messages.emplace_back(r.kind, r.percent);
    }
    return messages;
  }
  // Used after a failed or refused update, when the page must have dropped the unit and undone
  // everything the update set up.
  void ExpectNotConnected() {
    EXPECT_EQ(main->Rr_Connect->fillColor(), ui::Color(ui::kBlack));
    EXPECT_EQ(Status(), "Not Connected");
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(page().state().EnBtnOpenF);
    EXPECT_FALSE(page().state().EnBtnUpdate);
    EXPECT_TRUE(Dark(page().Btn_TransOpenF));
    EXPECT_TRUE(Dark(page().Btn_TransUpdate));
    EXPECT_EQ(m().ConnectDevice, 0);
    EXPECT_TRUE(TimerRunning());
    EXPECT_TRUE(PageUnblocked());
    EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
  }
};

// ---- Firmware file ----

TEST_F(Firmware, OpenActsOnlyInUpdateMode) {
  // Outside update mode OPEN shows no dialog and takes no pause, yet it still clears the percent
  // and bar set just before.
  Connect(2);
  main->SetPercent("7 %");
  main->SetProgress(7);
  page().Btn_TransOpenF->click();
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(time.pauses().empty());
  EXPECT_EQ(Percent(), "");
  EXPECT_EQ(Progress(), 0);
  EXPECT_TRUE(TimerRunning());
  EXPECT_FALSE(page().state().HaveFirmware);
}

TEST_F(Firmware, LineCountsDecideWhetherUpdateLights) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::int64_t firmwareLine;
    bool usable;
    const char* why = nullptr;  // what the box says of an unusable file
  };
  // The end line stops the count: the five lines after it are not taken.
  QByteArray afterEnd = FirmwareFile(2, true);
  afterEnd += FirmwareFile(5);
  QByteArray trailing = FirmwareFile(2);
  // Three bytes with no closing F7 after the last line make no line.
  trailing += QByteArray("\x01\x02\x03", 3);
  // FirmwareLine is the index of the last complete line, one less than the count, and -1 for an
  // empty file; a file is usable from 2 to 17999 lines, an end line counting as one.
  const Case cases[] = {
      {"two lines and the end line", FirmwareFile(2, true), 2, true},
      {"lines after the end line", afterEnd, 2, true},
      {"bytes after the last 0xF7", trailing, 1, true},
      {"two lines", FirmwareFile(2), 1, true},
      {"one line", FirmwareFile(1), 0, false, "it has only 1 line."},
      {"only the end line", FirmwareFile(0, true), 0, false, "it has only 1 line."},
      {"empty", QByteArray(), -1, false, "it has no complete line (a line ends with the byte F7)."},
      {"17,999 lines", FirmwareFile(17999), 17998, true},
      {"18,000 lines", FirmwareFile(18000), 17999, false, "it has 18000 lines."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter.shown.clear();
    OpenFirmware(c.bytes, "case.zvf");
    EXPECT_EQ(page().state().FirmwareLine, c.firmwareLine);
    EXPECT_EQ(page().state().HaveFirmware, c.usable);
    EXPECT_EQ(page().state().EnBtnUpdate, c.usable);
    EXPECT_TRUE(c.usable ? Lit(page().Btn_TransUpdate) : Dark(page().Btn_TransUpdate));
    EXPECT_EQ(Status(), "Firmware File : case.zvf");
    // Every OPEN, usable or not, ends with a 2000 ms pause and leaves the file name on the status
    // line.
    EXPECT_EQ(time.pauses().back(), 2000);
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(Progress(), 0);
    EXPECT_TRUE(TimerRunning());
    // An unusable file is told in a box that names why; a usable one asks nothing.
    const QStringList boxes = prompter.texts(Kind::Caution);
    if (c.usable) {
      EXPECT_TRUE(boxes.isEmpty());
    } else {
      ASSERT_EQ(boxes.size(), 1);
      EXPECT_EQ(boxes[0], QString("The firmware file \"case.zvf\" cannot be used for an update: ") + c.why +
                              " A firmware file has from 2 to 17999 lines. UPDATE stays dark until such a file is "
                              "opened.");
    }
  }
  EXPECT_EQ(prompter.texts(Kind::OpenFile), QStringList({"Zvf File (*.zvf)"}));
  // The last case read 18,000 lines: though unusable it stays in the buffer, so rows 0 and 17999
  // answer and row 18000 gives -1.
  EXPECT_EQ(page().FirmwareRow(0), 10);
  EXPECT_EQ(page().FirmwareRow(17999), 10);
  EXPECT_EQ(page().FirmwareRow(18000), -1);
}

// A file that does not fit the buffer is not taken, and the one read before is dropped with it:
// UPDATE stays dark until a usable file is read, so it never sends a file the user did not choose
// last.
TEST_F(Firmware, FileThatDoesNotFitSelectsNoFirmware) {
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* says;
  };
  // Three short lines, then one of 52 bytes: the fourth line is the one the caution names.
  QByteArray longLine = FirmwareFile(3);
  longLine += FirmwareFile(1, false, 52);
  // The buffer takes at most 20001 lines of at most 51 bytes; a file past either limit is refused
  // as a whole.
  const Case cases[] = {
      {"a line of 52 bytes", longLine, "line 4"},
      {"20,002 lines", FirmwareFile(20002, false, 3), "more than 20001 lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A usable file is read first so each case shows the refused file also drops the one before
    // it.
    OpenFirmware(FirmwareFile(2, true), "good.zvf");
    ASSERT_TRUE(Lit(page().Btn_TransUpdate));
    prompter.shown.clear();
    OpenFirmware(c.bytes, "bad.zvf");
    const QStringList cautions = prompter.texts(Kind::Caution);
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_TRUE(cautions[0].contains(c.says)) << cautions[0].toStdString();
    EXPECT_TRUE(cautions[0].contains("The file was not taken: no firmware file is selected."))
        << cautions[0].toStdString();
    EXPECT_TRUE(page().FirmwareBuffer().empty());
    EXPECT_EQ(page().state().FirmwareLine, -1);
    EXPECT_FALSE(page().state().HaveFirmware);
    EXPECT_FALSE(page().state().EnBtnUpdate);
    EXPECT_TRUE(Dark(page().Btn_TransUpdate));
    EXPECT_EQ(Status(), "No firmware file selected.");
    EXPECT_TRUE(TimerRunning());

    // UPDATE sends nothing now, and a usable file lights it again.
    unit.clearLog();
    Update();
    EXPECT_EQ(unit.count(RequestKind::FirmwareLine), 0u);
    EXPECT_TRUE(prompter.texts(Kind::Confirm).isEmpty());
    OpenFirmware(FirmwareFile(3, true), "next.zvf");
    EXPECT_EQ(page().state().FirmwareLine, 3);
    EXPECT_TRUE(Lit(page().Btn_TransUpdate));
  }
  // A line of exactly 51 bytes fits.
  OpenFirmware(FirmwareFile(2, false, 51), "wide.zvf");
  EXPECT_EQ(page().FirmwareRow(1), 50);
  EXPECT_TRUE(page().state().HaveFirmware);
}

TEST_F(Firmware, UnreadableFileKeepsThePreviousFirmware) {
  OpenFirmware(FirmwareFile(3), "good.zvf");
  const auto good = page().FirmwareBuffer();
  prompter.fileAnswers.push_back("/proc/self/mem");  // opens, but reading from its start fails
  page().Btn_TransOpenF->click();
  const QStringList cautions = prompter.texts(Kind::Caution);
  ASSERT_EQ(cautions.size(), 1);
  // The caution names the file; the previous buffer, its usable state and its status text stay as
  // they were.
  EXPECT_TRUE(cautions[0].contains("mem")) << cautions[0].toStdString();
  EXPECT_EQ(page().FirmwareBuffer(), good);
  EXPECT_TRUE(page().state().HaveFirmware);
  EXPECT_EQ(Status(), "Firmware File : good.zvf");
  EXPECT_TRUE(TimerRunning());
}

TEST_F(Firmware, CancelledDialogKeepsTheFileReadBefore) {
  OpenFirmware(FirmwareFile(3), "good.zvf");
  page().Btn_TransOpenF->click();  // cancelled
  // FirmwareLine 2 is still the three-line file read before.
  EXPECT_EQ(page().state().FirmwareLine, 2);
  EXPECT_TRUE(page().state().HaveFirmware);
  EXPECT_TRUE(Lit(page().Btn_TransUpdate));
  EXPECT_EQ(time.pauses(), std::vector<int>({2000, 2000}));
}

TEST_F(Firmware, ReadingProgressStaysForThePauseThenClears) {
  QString percentDuringPause;
  int progressDuringPause = -1;
  // onPause sees the page during the pause that ends OPEN, before the percent is cleared.
  time.onPause = [&](int) {
    percentDuringPause = Percent();
    progressDuringPause = Progress();
  };
  OpenFirmware(FirmwareFile(1000));
  EXPECT_EQ(percentDuringPause, "6 %");  // 1000 lines / 140 = 7; only even values are shown
  EXPECT_EQ(progressDuringPause, 6);
  EXPECT_EQ(Percent(), "");
}

TEST_F(Firmware, UpdateLightsOnlyAfterAFileInUpdateMode) {
  OpenFirmware(FirmwareFile(3));
  Connect(1);
  EXPECT_TRUE(Lit(page().Btn_TransUpdate));
  // UPDATE lights only with a usable file held and the unit in update mode via Connect(1); leaving
  // update mode darkens it, and coming back does not light it again though the file is still held.
  Connect(2);
  EXPECT_TRUE(Dark(page().Btn_TransUpdate));
  Connect(1);
  EXPECT_TRUE(Dark(page().Btn_TransUpdate));
  EXPECT_TRUE(page().state().HaveFirmware);
}

// ---- Update ----

TEST_F(Firmware, MessagesFollowTheProgressSchedule) {
  // 2 and 100 lines give step 0, 101 gives step 1 with every progress sent, 151 step 1 with the
  // tail unsent, and 17999 the largest usable file.
  for (std::int64_t lines : {2, 100, 101, 151, 17999}) {
    SCOPED_TRACE(lines);
    OpenFirmware(FirmwareFile(static_cast<std::size_t>(lines)));
    ASSERT_TRUE(page().state().HaveFirmware);
    Connect(1);
    prompter.shown.clear();
    QStringList percents;
    bool blocked = true;
    // Adds the shown percent only when it changed, so percents lists the values in the order they
    // appeared.
    auto look = [&] {
      if (percents.isEmpty() || percents.last() != Percent()) percents << Percent();
    };
    time.onYield = [&](int) {
      look();
      // Stays true only if every yield of the update found the page blocked and the status at
      // "Updating...".
      blocked = blocked && PageBlocked() && Status() == "Updating...";
    };
    // The percent is also read while the completion box is open.
    prompter.whileOpen = [&](const ScriptedPrompter::Shown& shown) {
      if (shown.kind == Kind::Inform) look();
    };
    Update();
    time.onYield = nullptr;
    prompter.whileOpen = nullptr;
    EXPECT_EQ(Received(), Schedule(lines));
    EXPECT_TRUE(blocked);
    EXPECT_EQ(percents.first(), "0 %");
    // With step 0 the percent never leaves 0; otherwise it reaches 100.
    EXPECT_EQ(percents.last(), lines <= 100 ? "0 %" : "100 %");
    EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList({"Start Updating."}));
    EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Firmware Update completed."}));
    EXPECT_EQ(Status(), "Firmware Update completed.");
    const std::vector<int> ending(time.pauses().end() - 2, time.pauses().end());
    // The update ends with a 500 ms pause, then a 2000 ms one.
    EXPECT_EQ(ending, std::vector<int>({500, 2000}));
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(Progress(), 0);
    // After a completed update the unit no longer counts as connected, no device handle stays open
    // and no transfer is running.
    EXPECT_EQ(m().ConnectDevice, 0);
    EXPECT_TRUE(TimerRunning());
    EXPECT_TRUE(PageUnblocked());
    EXPECT_EQ(unit.openHandles(), 0);
    EXPECT_FALSE(main->RunningTransfer());
  }
}

TEST_F(Firmware, LineReportCarriesTheLineAndZeros) {
  OpenFirmware(FirmwareFile(2, false, 51));
  Connect(1);
  Update();
  const Bytes line = FirmwareLine(51, 1);
  ASSERT_EQ(unit.requests().at(1).kind, RequestKind::FirmwareLine);
  const device::Report& report = unit.received().at(1);
  EXPECT_EQ(report[0], 0);
  EXPECT_TRUE(std::equal(line.begin(), line.end(), report.begin() + 1));
  EXPECT_TRUE(std::all_of(report.begin() + 52, report.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(Firmware, MissingAcknowledgementFailsAndSaysWhere) {
  struct Case {
    const char* what;
    RequestMatch match;
    Fault fault;
    std::size_t linesSent;
    const char* says;
  };
  const Case cases[] = {
      {"silent", match::FirmwareLine(5), Fault::Silent, 6, "did not acknowledge line 6 of 21."},
      {"late", match::FirmwareLine(5), Fault::Late, 6, "did not acknowledge line 6 of 21."},
      {"wrong", match::FirmwareLine(0), Fault::WrongAnswer, 1, "did not acknowledge line 1 of 21."},
      {"progress", match::FirmwareProgress(0), Fault::Silent, 2, "progress message after line 2 of 21."},
  };
  OpenFirmware(FirmwareFile(21));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Faults are cleared and the unit reconnected for each case, since each failure drops the
    // connection.
    unit.clearFaults();
    Connect(1);
    prompter.shown.clear();
    unit.addFault(c.match, c.fault);
    Update();
    EXPECT_EQ(unit.count(RequestKind::FirmwareLine), c.linesSent);
    const QStringList cautions = prompter.texts(Kind::Caution);
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_TRUE(cautions[0].endsWith(c.says)) << cautions[0].toStdString();
    EXPECT_EQ(time.pauses().back(), 2000);
    ExpectNotConnected();
    EXPECT_TRUE(page().state().HaveFirmware);
  }
  // The same file goes again once the unit is back in update mode, whatever UPDATE's colour.
  unit.clearFaults();
  Connect(1);
  // Reconnecting leaves UPDATE dark, yet pressing it still sends all 21 lines and completes.
  ASSERT_TRUE(Dark(page().Btn_TransUpdate));
  Update();
  EXPECT_EQ(unit.count(RequestKind::FirmwareLine), 21u);
  EXPECT_EQ(prompter.texts(Kind::Inform).size(), 1);
}

// Firmware OPEN clicked during UPDATE's pause is refused and says so (its file dialog would hold
// the update): the update sends the file that was read when UPDATE was pressed.
TEST_F(Firmware, OpenDuringTheUpdateIsRefusedAndTheFileReadBeforeIsSent) {
  OpenFirmware(FirmwareFile(3));
  Connect(1);
  prompter.shown.clear();
  QString said;
  // The click comes during UPDATE's 500 ms pause; it must be refused without a dialog, and the
  // unit then receives the three-line file, not the 40-line one written here.
  time.onPause = [&](int ms) {
    if (ms != 500) return;
    WriteFile(Path("other.zvf"), FirmwareFile(40));
    prompter.fileAnswers.push_back(Path("other.zvf"));
    page().Btn_TransOpenF->click();
    said = Status();
  };
  Update();
  time.onPause = nullptr;
  EXPECT_EQ(said, "OPEN refused during a transfer.");
  EXPECT_TRUE(prompter.texts(Kind::OpenFile).isEmpty());
  EXPECT_EQ(Received(), Schedule(3));
  EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Firmware Update completed."}));
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
}

// A click refused during UPDATE says so on the status line, and the update's progress goes on in its
// bar and percent figure without writing over the refusal for two seconds; then "Updating..." again.
TEST_F(Firmware, ARefusalDuringTheUpdateStaysReadable) {
  struct Case {
    const char* refused;
    std::function<void()> click;
  };
  const Case cases[] = {
      {"Menu refused during a transfer.", [&] { RightClick(page().Tf_TransPassword); }},
      {"LOGIN refused during a transfer.", [&] { QTest::mouseClick(page().Btn_TransLogin, Qt::LeftButton); }},
  };
  // The login box is opened so the password field and LOGIN are on screen to be clicked.
  OpenLoginBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    OpenFirmware(FirmwareFile(401));  // a progress step every fourth line
    Connect(1);
    struct Seen {
      std::int64_t sinceMs;
      QString status;
      QString percent;
    };
    std::vector<Seen> seen;
    std::int64_t refusedAt = -1;
    int turns = 0;
    time.onYield = [&](int) {
      // On the 40th yield the refused click is made; from then on each yield records the time
      // since, the status and the percent, and moves the clock 50 ms as one line's time.
      if (++turns == 40) {
        c.click();
        refusedAt = time.nowMs();
      }
      if (refusedAt < 0) return;
      seen.push_back({time.nowMs() - refusedAt, Status(), Percent()});
      time.advance(50);  // each line, as the unit takes its time
    };
    Update();
    time.onYield = nullptr;
    ASSERT_FALSE(seen.empty());
    QStringList percents;
    for (const Seen& s : seen) {
      // For 2000 ms the refusal must stay; from 2200 ms, one progress step of four 50 ms lines
      // later, "Updating..." must be back; the span between may show either.
      if (s.sinceMs < 2000) {
        EXPECT_EQ(s.status, c.refused) << s.sinceMs << " ms after";
        if (!percents.contains(s.percent)) percents << s.percent;
      } else if (s.sinceMs >= 2000 + 4 * 50) {
        EXPECT_EQ(s.status, "Updating...") << s.sinceMs << " ms after";
      }
    }
    // More than five distinct percents inside the window show the figure kept moving under the
    // refusal.
    EXPECT_GT(percents.size(), 5) << "the percent figure went on meanwhile";
    EXPECT_GT(seen.back().sinceMs, 2000 + 4 * 50);
    EXPECT_EQ(Status(), "Firmware Update completed.");
  }
}

TEST_F(Firmware, NothingHappensWithoutAUsableFile) {
  // With 0 lines no file is opened at all; with 1 line the file is read but unusable. Either way
  // UPDATE adds no pause and sends nothing.
  for (std::size_t lines : {std::size_t{0}, std::size_t{1}}) {
    if (lines > 0) OpenFirmware(FirmwareFile(lines));
    Connect(1);
    const std::size_t pauses = time.pauses().size();
    Update();
    EXPECT_EQ(time.pauses().size(), pauses);
    EXPECT_TRUE(unit.received().empty());
    EXPECT_TRUE(TimerRunning());
  }
}

TEST_F(Firmware, UnitNotInUpdateModeIsTreatedAsGone) {
  OpenFirmware(FirmwareFile(3));
  // Neither state 2 nor 0 is update mode: UPDATE takes its 500 ms pause, sends nothing, shows no
  // box, not even the start question, and drops the unit.
  for (int state : {2, 0}) {
    SCOPED_TRACE(state);
    Connect(state);
    prompter.shown.clear();
    Update();
    EXPECT_EQ(time.pauses().back(), 500);
    EXPECT_TRUE(unit.received().empty());
    EXPECT_TRUE(prompter.shown.empty());
    ExpectNotConnected();
  }
}

TEST_F(Firmware, CancelSendsNothing) {
  OpenFirmware(FirmwareFile(3));
  Connect(1);
  // Declining "Start Updating." sends nothing and leaves the unit connected in update mode.
  prompter.confirmAnswers = {false};
  Update();
  EXPECT_TRUE(unit.received().empty());
  EXPECT_TRUE(PageUnblocked());
  EXPECT_TRUE(TimerRunning());
  EXPECT_EQ(time.pauses().back(), 500);
  EXPECT_EQ(m().ConnectDevice, 1);
}

TEST_F(Firmware, UpdateGoesOnlyToTheIdentifiedUnit) {
  // addDecoy adds a second device to the emulator; UPDATE must neither open it nor send it
  // anything.
  unit.addDecoy();
  OpenFirmware(FirmwareFile(3));
  Connect(1);
  const int decoyOpens = unit.decoyOpens();
  Update();
  EXPECT_EQ(unit.decoyOpens(), decoyOpens);
  EXPECT_TRUE(unit.decoyReceived().empty());
  EXPECT_EQ(unit.count(RequestKind::FirmwareLine), 3u);
}

// Closing the window during an update asks first, and the question waits for no one: the update
// goes on while it is open, however long the user takes. Cancel lets it finish, the whole file
// sent; Close stops it at the next line, as closing does; an update that ends first takes its
// question with it. A second close while the question is open asks nothing more.
TEST_F(Firmware, TheCloseQuestionDuringAnUpdateHoldsNothing) {
  enum class Answer { Cancel, None, Close };
  constexpr std::int64_t kLines = 60;
  // Every box shown makes 5000 ms pass, as a slow user would; the update must not stall for it.
  prompter.whileOpen = [this](const ScriptedPrompter::Shown&) { time.advance(5000); };  // a slow user
  for (Answer answer : {Answer::Cancel, Answer::None, Answer::Close}) {
    SCOPED_TRACE(static_cast<int>(answer));
    OpenFirmware(FirmwareFile(kLines));
    Connect(1);
    prompter.shown.clear();
    std::size_t linesWhenAnswered = 0;
    const int start = time.yields();
    // Closes on turns 5 and 10 after the start, the second while the question is open, and answers
    // on turn 20 unless the case is None, which leaves the question for the update's end to take
    // away.
    time.onYield = [&, start](int turn) {
      if (turn == start + 5 || turn == start + 10) main->close();
      if (turn == start + 20 && answer != Answer::None) {
        EXPECT_EQ(prompter.openQuestions(), 1);
        linesWhenAnswered = unit.count(RequestKind::FirmwareLine);
        prompter.answerQuestion(answer == Answer::Close);
      }
    };
    Update();
    time.onYield = nullptr;

    const QStringList asked = prompter.texts(Kind::Confirm);
    ASSERT_EQ(asked.size(), 2);  // "Start Updating." and the one close question
    EXPECT_TRUE(asked[1].endsWith("Close anyway?"));
    // The question is shown without waiting on it, and Cancel is its default button.
    EXPECT_FALSE(prompter.shown[1].waited);
    EXPECT_TRUE(prompter.shown[1].cancelIsDefault);
    EXPECT_EQ(prompter.openQuestions(), 0);
    // No gap between messages to the unit passed the short wait, though each box took 5000 ms of
    // the clock.
    EXPECT_LE(unit.longestGapMs(), device::kShortWaitMs) << "the update waited on the question";
    if (answer == Answer::Close) {
      EXPECT_EQ(m().ForceQuit, 1);
      // The line under way when the user answered goes out; none after it.
      EXPECT_EQ(unit.count(RequestKind::FirmwareLine), linesWhenAnswered + 1);
      EXPECT_LT(linesWhenAnswered, static_cast<std::size_t>(kLines));
      EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
      EXPECT_FALSE(main->isVisible());
    } else {
      EXPECT_EQ(m().ForceQuit, 0);
      EXPECT_EQ(unit.count(RequestKind::FirmwareLine), static_cast<std::size_t>(kLines));
      EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Firmware Update completed."}));
      EXPECT_TRUE(main->isVisible());
      EXPECT_TRUE(PageUnblocked());
    }
  }
}

// Closing during any other transfer asks nothing: the transfer ends at its next record.
TEST_F(Firmware, ClosingDuringALoadAsksNothing) {
  Connect(2);
  // A close on the tenth yield of LOAD asks nothing, sets ForceQuit and stops the load before ten
  // records are read.
  time.onYield = [this](int turn) {
    if (turn == 10) main->close();
  };
  page().Btn_TransLoad->click();
  time.onYield = nullptr;
  EXPECT_EQ(m().ForceQuit, 1);
  EXPECT_LT(unit.count(RequestKind::RecordRead), 10u);
  EXPECT_TRUE(prompter.texts(Kind::Confirm).filter("Close anyway?").isEmpty());
  EXPECT_FALSE(main->isVisible());
}

}  // namespace
}  // namespace zv::test
