// LOAD and DUMP against the unit emulator.
#include <cstring>

#include "TransferFixture.h"
#include "model/ImageAreas.h"
#include "pages/preset/Ctn_Pst.h"

namespace zv::test {
namespace {

// A unit memory unlike the editor's factory image.
void FillUnitMemory(DeviceImage& image) {
  // Each byte is (area*31 + r*7 + i) & 0xFF, so neighbouring bytes and records differ and values
  // wrap past 255. For example, area 1, record 2, byte 3 gives 31 + 14 + 3 = 48.
  for (int area = 0; area < kAreaCount; ++area) {
    for (int r = 0; r <= LastRecord(area); ++r) {
      std::span<Byte> record = Record(image, area, r);
      for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<Byte>((area * 31 + r * 7 + i) & 0xFF);
    }
  }
  // These 16 bytes at offset 176 of preset record 0 come back after a load as TtlPst[0] without
  // the trailing spaces.
  std::memcpy(image.DataPst[0].data() + 176, "LOADED TITLE    ", 16);
  image.DataPgTtl[5] = 200;  // a title byte the file reader would clean arrives as it is
  // A load must end with these two bytes at 3 and 71, not at the 1 and 2 the unit holds.
  image.DataSec[16] = 1;
  image.DataSec[17] = 2;
}

class Bulk : public TransferFixture {
 protected:
  // The unit memory is filled before connecting. `before` is taken after connecting, so it is the
  // editor's image as each test begins.
  Bulk() {
    FillUnitMemory(unit.memory());
    Connect(2);
    before = std::make_unique<DeviceImage>(m().image());
  }

  // Records every percent text shown while the transfer yields and while its completion box is
  // open, and the page state then.
  void Watch() {
    // Appends the percent text only when it changes and flags any moment the page is unblocked. It
    // also flags the bar whenever its value differs from the number before the space, e.g. "42 %"
    // must go with 42.
    auto look = [this] {
      if (percents.isEmpty() || percents.last() != Percent()) percents << Percent();
      if (!PageBlocked()) unblockedWhileRunning = true;
      if (Progress() != Percent().section(' ', 0, 0).toInt()) barOutOfStep = true;
    };
    time.onYield = [look](int) { look(); };
    // Looking while the completion box is open catches the final "100 %", which may only be on
    // screen then.
    prompter.whileOpen = [look](const ScriptedPrompter::Shown& shown) {
      if (shown.kind == Kind::Inform) look();
    };
  }
  // "0 %" to "100 %", 101 entries: every step must be seen once and in order.
  static QString ExpectedPercents() {
    QStringList all;
    for (int p = 0; p <= 100; ++p) all << QString("%1 %").arg(p);
    return all.join(", ");
  }
  // The state any transfer must leave behind, whether it completed or stopped: the page unblocked,
  // the timer running, the percent text and bar cleared, and no open handle on the unit.
  void ExpectEnded() {
    EXPECT_TRUE(PageUnblocked());
    EXPECT_TRUE(TimerRunning());
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(m().ConnectDeviceOld, 0);
    EXPECT_FALSE(main->RunningTransfer());
    EXPECT_EQ(unit.openHandles(), 0);
  }

  // Reports the unit received whose message starts with `message`.
  std::size_t Sent(std::initializer_list<std::uint8_t> message) {
    // Compares from the second byte of each report (`r.begin() + 1`), so the first byte plays no
    // part in the match.
    return static_cast<std::size_t>(std::count_if(
        unit.received().begin(), unit.received().end(),
        [&](const device::Report& r) { return std::equal(message.begin(), message.end(), r.begin() + 1); }));
  }

  std::unique_ptr<DeviceImage> before;
  QStringList percents;
  bool unblockedWhileRunning = false;
  bool barOutOfStep = false;
};

TEST_F(Bulk, LoadReplacesStampsAndRedisplaysTheImage) {
  // Moving the preset page away from record 0 makes the redisplay after the load visible.
  SelectPreset(5);
  Watch();
  page().Btn_TransLoad->click();

  EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList({"Load all data from Zandorvik."}));
  EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Load completed."}));
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
  EXPECT_EQ(Status(), "Data Load completed.");
  // After the load, the editor holds exactly the unit's memory except the two stamped bytes.
  DeviceImage expected = unit.memory();
  expected.DataSec[16] = 3;
  expected.DataSec[17] = 71;
  EXPECT_TRUE(m().image() == expected);
  EXPECT_EQ(m().TtlPst[0], "LOADED TITLE");        // title tables rebuilt
  EXPECT_EQ(PageOf<Ctn_Pst>().state().RowPst, 0);  // pages redisplayed from record 0
  EXPECT_EQ(time.pauses(), std::vector<int>({300}));
  EXPECT_EQ(unit.count(RequestKind::Hold), 1u);
  // There is one read per record, and the record count and both transfer counters agree at 1970.
  EXPECT_EQ(unit.count(RequestKind::RecordRead), 1970u);
  EXPECT_EQ(unit.count(RequestKind::NextChunk), 2111u);
  EXPECT_EQ(unit.count(RequestKind::Release), 1u);
  EXPECT_EQ(unit.count(RequestKind::Reset), 0u);
  EXPECT_EQ(percents.join(", "), ExpectedPercents());
  EXPECT_FALSE(unblockedWhileRunning);
  EXPECT_FALSE(barOutOfStep);
  EXPECT_EQ(page().state().TxTotalCnt, 1970);
  EXPECT_EQ(page().state().TxCnt, 1970);
  EXPECT_EQ(main->HidError(), 0);
  ExpectEnded();
}

// One injected fault. `place` is matched inside the caution text, and `headers` is checked only by
// the dump cases.
struct StopCase {
  const char* name;
  std::function<void(UnitEmulator&)> fault;
  const char* place;    // where the caution box says the transfer stopped
  std::size_t headers;  // dump: record write headers sent
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class LoadStop : public Bulk, public ::testing::WithParamInterface<StopCase> {};

TEST_P(LoadStop, LeavesTheImageAsItWas) {
  GetParam().fault(unit);
  page().Btn_TransLoad->click();

  // A stopped load changes nothing in the editor's image.
  EXPECT_TRUE(m().image() == *before);
  EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
  const QStringList cautions = prompter.texts(Kind::Caution);
  ASSERT_EQ(cautions.size(), 1);
  EXPECT_TRUE(cautions[0].startsWith("Data Load stopped:"));
  EXPECT_TRUE(cautions[0].contains(GetParam().place)) << cautions[0].toStdString();
  EXPECT_EQ(Status(), "Data Load stopped.");
  EXPECT_EQ(main->HidError(), 1);
  // A release is expected only when no write was lost, since an unplugged unit cannot take it.
  if (unit.lostWrites().empty()) {
    EXPECT_EQ(Sent({0xF1, 0x0B, 0xF7}), 1u);  // release
  }
  EXPECT_EQ(Sent({0xF1, 0x7F, 0xF7}), 0u);  // no reset after a load
  ExpectEnded();
}

// The names in `place` count from 1, so chunk requests for record 10 of presets report "Preset
// 011", and record 5 of songs reports "Song 006".
const StopCase kLoadStops[] = {
    {"SilentChunk", [](UnitEmulator& u) { u.addFault(match::ReadChunk(0, 10, 1), Fault::Silent); }, "Preset 011", 0},
    {"LateChunk", [](UnitEmulator& u) { u.addFault(match::ReadChunk(3, 26, 0), Fault::Late); }, "Switch Pg.3 Sw.03", 0},
    {"SilentHold", [](UnitEmulator& u) { u.addFault(match::Kind(RequestKind::Hold), Fault::Silent); },
     "the start of the transfer", 0},
    {"ShortChunk", [](UnitEmulator& u) { u.addFault(match::ReadChunk(1, 5, 0), Fault::Short); }, "Song 006", 0},
    // Report 3,000: after the hold and the 2,703 preset chunks, the 296th song.
    {"Unplugged", [](UnitEmulator& u) { u.unplugAfter(3000); }, "Song 296", 0},
};
// The generated test names are the case names.
INSTANTIATE_TEST_SUITE_P(Faults, LoadStop, ::testing::ValuesIn(kLoadStops),
                         [](const auto& test) { return std::string(test.param.name); });

// Each case leaves no unit identified and in normal mode. Neither LOAD nor DUMP may open a dialog,
// send a report or open the decoy; the only trace allowed is one added pause, with the timer still
// running.
TEST_F(Bulk, NothingIsSentWithoutAnIdentifiedUnitInNormalMode) {
  struct Case {
    const char* what;
    std::function<void(TransferFixture&, UnitEmulator&)> setUp;
  };
  const Case cases[] = {
      {"no unit", [](TransferFixture&, UnitEmulator& u) { u.setPresent(false); }},
      {"unit cannot be opened", [](TransferFixture&, UnitEmulator& u) { u.setOpenFails(true); }},
      {"only another device with the ids",
       [](TransferFixture&, UnitEmulator& u) {
         u.addDecoy();
         u.setPresent(false);
       }},
      {"unit in update mode", [](TransferFixture& f, UnitEmulator&) { f.Connect(1); }},
      {"state 0 although the unit answers", [](TransferFixture& f, UnitEmulator&) { f.m().ConnectDevice = 0; }},
  };
  for (const Case& c : cases) {
    for (bool dump : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (dump ? " (dump)" : " (load)"));
      // Reconnecting first undoes the previous case before setUp breaks the connection again.
      Connect(2);
      c.setUp(*this, unit);
      unit.clearLog();
      prompter.shown.clear();
      const std::size_t pausesBefore = time.pauses().size();
      const int decoyOpens = unit.decoyOpens();
      (dump ? page().Btn_TransDump : page().Btn_TransLoad)->click();
      EXPECT_EQ(unit.decoyOpens(), decoyOpens);
      EXPECT_TRUE(prompter.shown.empty());
      EXPECT_TRUE(unit.received().empty());
      EXPECT_TRUE(unit.decoyReceived().empty());
      EXPECT_EQ(time.pauses().size(), pausesBefore + 1);
      EXPECT_TRUE(TimerRunning());
      EXPECT_TRUE(m().image() == *before);
      // Restores the emulator for the next pass.
      unit.setOpenFails(false);
      unit.setPresent(true);
    }
  }
}

// Declining the confirm box must keep the status text and HidError set just before, besides
// sending nothing.
TEST_F(Bulk, CancelSendsNothingAndChangesNothing) {
  for (ui::BevelButton* button : {page().Btn_TransLoad, page().Btn_TransDump}) {
    main->SetStatus("Connected  SN:P070934");
    main->SetHidError(1);
    prompter.confirmAnswers = {false};
    button->click();
    EXPECT_TRUE(unit.received().empty());
    EXPECT_TRUE(m().image() == *before);
    EXPECT_EQ(Status(), "Connected  SN:P070934");
    EXPECT_EQ(main->HidError(), 1);
    EXPECT_TRUE(TimerRunning());
    EXPECT_TRUE(PageUnblocked());
  }
}

// Setting ForceQuit on the 50th yield ends the load without any box. The page stays blocked and
// the timer stopped, and fewer than 30 record reads show that the load stopped soon after.
TEST_F(Bulk, ClosingTheProgramEndsTheLoadWithoutCleanUp) {
  time.onYield = [this](int turn) {
    if (turn == 50) m().ForceQuit = 1;
  };
  page().Btn_TransLoad->click();
  EXPECT_TRUE(m().image() == *before);
  EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
  EXPECT_TRUE(PageBlocked());
  EXPECT_FALSE(TimerRunning());
  EXPECT_LT(unit.count(RequestKind::RecordRead), 30u);
}

TEST_F(Bulk, OnlyOneTransferAtATime) {
  QStringList said;
  // While a record transfer runs, each press is refused with a status text. The single 300 pause
  // and the single hold belong to that transfer, so the refused LOAD and DUMP add nothing.
  DuringTransfer(TransferKind::Record, [&] {
    for (ui::BevelButton* button : {page().Btn_TransLoad, page().Btn_TransDump}) {
      button->click();
      said << Status();
    }
  });
  EXPECT_EQ(said, QStringList({"LOAD refused during a transfer.", "DUMP refused during a transfer."}));
  EXPECT_EQ(time.pauses(), std::vector<int>{300});  // the write's own
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(unit.count(RequestKind::Hold), 1u);
  EXPECT_EQ(unit.count(RequestKind::RecordRead), 0u);
}

TEST_F(Bulk, PressesDuringTheLoadAreNotDelivered) {
  bool loginBoxUsable = false;
  // On the 10th yield, presses every transfer button. None may open a file dialog or add a pause,
  // while the login box must still be enabled then.
  time.onYield = [&](int turn) {
    if (turn != 10) return;
    loginBoxUsable = page().Rr_Trans5->isEnabled();
    for (ui::BevelButton* b : {page().Btn_TransNew, page().Btn_TransOpen, page().Btn_TransLoad, page().Btn_TransSave,
                               page().Btn_TransDump, page().Btn_TransOpenF, page().Btn_TransUpdate}) {
      b->click();
    }
  };
  page().Btn_TransLoad->click();
  EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList({"Load all data from Zandorvik."}));
  EXPECT_TRUE(prompter.texts(Kind::OpenFile).isEmpty());
  EXPECT_TRUE(prompter.texts(Kind::SaveFile).isEmpty());
  EXPECT_EQ(time.pauses(), std::vector<int>({300}));
  EXPECT_TRUE(loginBoxUsable);
}

// ---- Dump ----

class Dump : public Bulk {
 protected:
  // A negative `from` or `to` leaves that range box as the area choice left it.
  void Choose(int area, int from = -1, int to = -1) {
    page().Dcb_Dump1->selectRow(area);
    if (to >= 0) page().Dcb_Dump3->selectRow(to);
    if (from >= 0) page().Dcb_Dump2->selectRow(from);
  }
  // Write headers in the order the unit received them, as (area, record).
  std::vector<std::pair<int, std::int64_t>> Headers() {
    std::vector<std::pair<int, std::int64_t>> headers;
    for (const Request& r : unit.requests()) {
      if (r.kind == RequestKind::WriteHeader) headers.emplace_back(r.area, r.record);
    }
    return headers;
  }
};

TEST_F(Dump, SendsTheChosenAreaAndRange) {
  struct Case {
    const char* what;
    int area, from, to;
    std::size_t records, chunks;
    std::pair<int, std::int64_t> first, last;
  };
  // The chooser index is one above the header area (chooser 1 sends area 0), and ranges are
  // 0-based. "Presets 5 to 10" is records 4..9: 6 records of 3 chunks each gives 18 chunks. The
  // switch and global choices span several areas, ending at area 4 and area 8.
  const Case cases[] = {
      {"presets 5 to 10", 1, 4, 9, 6, 18, {0, 4}, {0, 9}}, {"global preset", 1, 900, 900, 1, 3, {0, 900}, {0, 900}},
      {"song 300", 2, 299, 299, 1, 1, {1, 299}, {1, 299}}, {"all setlists", 3, 0, 63, 64, 256, {2, 0}, {2, 63}},
      {"switches", 4, -1, -1, 97, 196, {3, 0}, {4, 0}},    {"global", 5, -1, -1, 7, 25, {5, 0}, {8, 0}},
  };
  // Marks song record 299 in the editor; the final check shows the "song 300" case carried it to
  // the unit.
  m().DataSng[299][5] = 0x5A;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connect(2);
    prompter.shown.clear();
    Choose(c.area, c.from, c.to);
    page().Btn_TransDump->click();
    const auto headers = Headers();
    ASSERT_EQ(headers.size(), c.records);
    EXPECT_EQ(headers.front(), c.first);
    EXPECT_EQ(headers.back(), c.last);
    EXPECT_EQ(unit.count(RequestKind::WriteChunk), c.chunks);
    EXPECT_EQ(page().state().TxTotalCnt, static_cast<std::int64_t>(c.records));
    EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Dump completed."}));
    EXPECT_EQ(Status(), "Data Dump completed.");
    ExpectEnded();
  }
  EXPECT_EQ(unit.memory().DataSng[299][5], 0x5A);
}

TEST_F(Dump, AllDataLeavesTheServiceBlockOutAndShowsEveryPercent) {
  m().DataPst[900][3] = 0x77;
  m().DataSec[0] = 0x41;
  Watch();
  page().Btn_TransDump->click();
  // 1969 headers is one fewer than the 1970 records a load reads. DataPst[900] reaches the unit
  // while DataSec[0] does not, and only the dump is followed by a reset.
  EXPECT_EQ(Headers().size(), 1969u);
  EXPECT_EQ(unit.count(RequestKind::Hold), 1u);
  EXPECT_EQ(unit.count(RequestKind::Release), 1u);
  EXPECT_EQ(unit.count(RequestKind::Reset), 1u);
  EXPECT_EQ(unit.memory().DataPst[900][3], 0x77);
  EXPECT_NE(unit.memory().DataSec[0], 0x41);
  EXPECT_EQ(percents.join(", "), ExpectedPercents());
  EXPECT_FALSE(unblockedWhileRunning);
  EXPECT_FALSE(barOutOfStep);
  ExpectEnded();
}

class DumpStop : public Dump, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DumpStop, SaysWhereAndSendsNoMore) {
  Choose(1, 4, 9);
  GetParam().fault(unit);
  page().Btn_TransDump->click();
  // The range starts at preset record 4.
  EXPECT_EQ(Headers().size(), GetParam().headers);
  EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
  const QStringList cautions = prompter.texts(Kind::Caution);
  ASSERT_EQ(cautions.size(), 1);
  EXPECT_TRUE(cautions[0].startsWith("Data Dump stopped:"));
  EXPECT_TRUE(cautions[0].contains(GetParam().place)) << cautions[0].toStdString();
  EXPECT_EQ(Status(), "Data Dump stopped.");
  if (unit.lostWrites().empty()) {
    EXPECT_EQ(Sent({0xF1, 0x0B, 0xF7}), 1u);  // release
    EXPECT_EQ(Sent({0xF1, 0x7F, 0xF7}), 1u);  // reset
  }
  ExpectEnded();
}

// Each preset record is one header and three chunks, after one hold report. Unplugging after 10
// reports gives 1 + 4 + 4 = 9 for records 4 and 5, so the 10th is the header of record 6, shown as
// "Preset 007", with 3 headers counted.
const StopCase kDumpStops[] = {
    {"SilentChunk", [](UnitEmulator& u) { u.addFault(match::WriteChunk(0, 6, 1), Fault::Silent); }, "Preset 007", 3},
    {"SilentHeader", [](UnitEmulator& u) { u.addFault(match::WriteHeader(0, 5), Fault::Silent); }, "Preset 006", 2},
    {"Unplugged", [](UnitEmulator& u) { u.unplugAfter(10); }, "Preset 007", 3},
};
INSTANTIATE_TEST_SUITE_P(Faults, DumpStop, ::testing::ValuesIn(kDumpStops),
                         [](const auto& test) { return std::string(test.param.name); });

// The unit answers the header of Preset 006 after the wait: it has taken the header all the same,
// so the dump sends the whole record before it stops, and says so.
TEST_F(Dump, ALateHeaderAnswerStopsTheDumpAfterThatRecord) {
  // Kept so that records 6 onward can be shown to be untouched.
  const auto unitBefore = std::make_unique<DeviceImage>(unit.memory());
  unit.addFault(match::WriteHeader(AreaPst, 5), Fault::Late);
  page().Btn_TransDump->click();

  EXPECT_EQ(prompter.texts(Kind::Caution),
            QStringList({"Data Dump stopped: Zandorvik did not answer at Preset 006. The records before Preset 006 "
                         "have been sent. Preset 006 has been sent in full, but Zandorvik may hold it incomplete. "
                         "The records from Preset 007 on have not been sent."}));
  EXPECT_TRUE(prompter.texts(Kind::Inform).isEmpty());
  EXPECT_EQ(Status(), "Data Dump stopped.");
  EXPECT_EQ(Headers().size(), 6u);
  // Six headers of three chunks each: 18.
  EXPECT_EQ(unit.count(RequestKind::WriteChunk), 18u);
  EXPECT_FALSE(unit.held());
  for (int r = 0; r <= 900; ++r) {
    const auto& expected = r <= 5 ? m().DataPst[r] : unitBefore->DataPst[r];
    // Records 0..5 must hold the editor's bytes, and every later record the unit's earlier bytes.
    ASSERT_EQ(unit.memory().DataPst[r], expected) << "preset record " << r;
  }
  EXPECT_EQ(unit.memory().DataSng, unitBefore->DataSng);
  ExpectEnded();
}

// The unit goes away during DUMP All: the dump stops at the report that could not be sent, the box
// names what was sent before and never says the record it stopped in was sent, and the unit is not
// left held once it is back: for the release the dump still tries, or at the next poll that finds
// it.
TEST_F(Dump, AllDataStopsWhereTheUnitWentAwayAndSaysWhatWasSent) {
  constexpr const char* kBefore =
      "Data Dump stopped: Zandorvik could not be reached at Preset 006. The records before Preset 006 have been "
      "sent.";
  struct Case {
    const char* what;
    RequestMatch goneAfter;  // the unit drops off the bus once it has answered this
    UnitEmulator::Refusal refusal;
    QString text;
    std::size_t headers;  // the record write headers the unit took
    int chunksOf006;      // what reached the unit of Preset 006
  };
  // The cases differ in which report is the last one answered. Only when a chunk of Preset 006 got
  // through does the text warn that the record may be held incomplete, and move the unsent range
  // to Preset 007.
  const Case cases[] = {
      {"before the header of Preset 006", match::WriteChunk(AreaPst, 4, 2), UnitEmulator::Refusal::Error,
       QString(kBefore) + " The records from Preset 006 on have not been sent.", 5, 0},
      {"right after the header of Preset 006", match::WriteHeader(AreaPst, 5), UnitEmulator::Refusal::Error,
       QString(kBefore) + " The records from Preset 006 on have not been sent.", 6, 0},
      {"right after the header, the next report taken short", match::WriteHeader(AreaPst, 5),
       UnitEmulator::Refusal::Short, QString(kBefore) + " The records from Preset 006 on have not been sent.", 6, 0},
      {"after the first chunk of Preset 006", match::WriteChunk(AreaPst, 5, 0), UnitEmulator::Refusal::Error,
       QString(kBefore) +
           " Preset 006 has not been sent whole, and Zandorvik may hold it incomplete. The records from Preset 007 "
           "on have not been sent.",
       6, 1},
  };
  const auto unitBefore = std::make_unique<DeviceImage>(unit.memory());
  for (const Case& c : cases) {
    for (const bool backForTheRelease : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (backForTheRelease ? ", back for the release" : ", back later"));
      // Every pass starts from a plugged-in unit with no faults and its original memory.
      unit.plugIn();
      unit.clearFaults();
      unit.memory() = *unitBefore;
      Connect(2);
      prompter.shown.clear();
      unit.dropOffAfterAnswer(c.goneAfter, backForTheRelease ? 1 : 0, 1, c.refusal);
      page().Btn_TransDump->click();

      EXPECT_EQ(prompter.texts(Kind::Caution), QStringList{c.text});
      EXPECT_EQ(Status(), "Data Dump stopped.");
      EXPECT_EQ(Headers().size(), c.headers);
      for (int r = 0; r <= 900; ++r) {
        auto expected = r < 5 ? m().DataPst[r] : unitBefore->DataPst[r];
        // Overlays the first chunksOf006 * kChunkBytes bytes of the editor's record 5; with one
        // chunk, that many bytes are new and the rest are as before.
        if (r == 5) std::copy_n(m().DataPst[r].begin(), c.chunksOf006 * kChunkBytes, expected.begin());
        ASSERT_EQ(unit.memory().DataPst[r], expected) << "preset record " << r;
      }
      EXPECT_TRUE(unit.memory().DataSng == unitBefore->DataSng);
      ExpectEnded();
      if (!backForTheRelease) {
        EXPECT_TRUE(unit.held());
        // The refused report, then the release and the reset, are the only writes tried while the
        // unit is away.
        EXPECT_EQ(unit.lostWrites().size(), 3u) << "the report refused, then only the release and reset tried";
        unit.plugIn();
        // The poll that finds the unit again must release it, so in both variants the last request
        // is a reset and the unit is no longer held.
        Poll();
      }
      EXPECT_FALSE(unit.held());
      EXPECT_EQ(unit.requests().back().kind, RequestKind::Reset);
    }
  }
}

}  // namespace
}  // namespace zv::test
