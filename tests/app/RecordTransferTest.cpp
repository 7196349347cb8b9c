// Record read and write through the main window, the recall and the single requests.
#include <QStringList>
#include <QTest>
#include <QtGlobal>
#include <vector>

#include "device/Link.h"
#include "model/ImageAreas.h"
#include "pages/preset/Ctn_Pst.h"
#include "shell/LinkLog.h"
#include "support_ui/Drive.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

class Records : public WindowFixture {
 protected:
  // Each test starts connected in state 2, the state in which transfers and recalls are sent;
  // RecallNeedsAUnitInNormalMode shows that state 1 sends no recall.
  void ConnectUnit() {
    Connect(2);
    ASSERT_EQ(m().ConnectDevice, 2);
  }
  // The user's click on preset `row` in the preset page's list.
  void SelectPreset(int row) {
    QTest::mouseClick(main->Btn_MainPst, Qt::LeftButton);
    ClickRow(PageOf<Ctn_Pst>().Lbx_PstPst, row);
  }
  // The kinds of the requests the unit received, in the order they came.
  std::vector<RequestKind> Kinds() const {
    std::vector<RequestKind> kinds;
    for (const Request& r : unit.requests()) kinds.push_back(r.kind);
    return kinds;
  }
};

TEST_F(Records, WriteSendsThePresetAndSaysSo) {
  ConnectUnit();
  // One byte of preset 4 is changed so that the unit's copy can be compared after the write.
  m().DataPst[4][100] = 0x5A;
  bool pollStopped = false;
  // The pause hook checks that the connection poll timer is stopped while the write runs.
  time.onPause = [&](int) { pollStopped = !main->Tmr_Connect->isActive(); };
  EXPECT_TRUE(main->DeviceWrite(AreaPst, 4).complete());
  time.onPause = nullptr;
  EXPECT_TRUE(pollStopped);

  // The preset goes out between a hold and a release as a header and three chunks, followed by a
  // reset.
  const std::vector<RequestKind> expected = {RequestKind::Hold,       RequestKind::WriteHeader, RequestKind::WriteChunk,
                                             RequestKind::WriteChunk, RequestKind::WriteChunk,  RequestKind::Release,
                                             RequestKind::Reset};
  EXPECT_EQ(Kinds(), expected);
  // The header is at index 1 because index 0 is the hold.
  EXPECT_EQ(unit.received()[1], device::RecordWriteHeader(AreaPst, 4));
  EXPECT_EQ(unit.memory().DataPst[4], m().DataPst[4]);
  EXPECT_EQ(main->Status(), "Writing completed.");
  // After a completed write ConnectDeviceOld is 0 and the poll runs again; a write that fails
  // before sending leaves it at 2.
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
  // The write takes exactly one pause, of 300.
  EXPECT_EQ(time.pauses(), std::vector<int>{300});
  EXPECT_EQ(unit.openHandles(), 0);
}

// Record 900 is read with its own request and stored under DataPst[900].
TEST_F(Records, ReadOfTheGlobalPresetLandsInRecord900) {
  ConnectUnit();
  unit.memory().DataPst[900].fill(0x11);
  EXPECT_TRUE(main->DeviceRead(AreaPst, 900).complete());
  EXPECT_EQ(unit.received()[1], device::RecordReadRequest(AreaPst, 900));
  EXPECT_EQ(m().DataPst[900], unit.memory().DataPst[900]);
  EXPECT_EQ(main->Status(), "Reading completed.");
}

// Each fault is tried on a pass of its own. ConnectUnit and clearFaults start each pass afresh, so
// the first pass's faults do not carry over.
TEST_F(Records, AMissingOrShortChunkIsReportedAndChangesNothing) {
  for (Fault fault : {Fault::Silent, Fault::Short}) {
    SCOPED_TRACE(fault == Fault::Silent ? "silent" : "short");
    ConnectUnit();
    unit.clearFaults();
    unit.memory().DataPst[4].fill(0x22);
    unit.memory().DataSec.fill(0x22);
    const DeviceImage before = m().image();
    // Preset 4 fails at chunk 1, after earlier data has come in, which shows that a partly read
    // record is not stored. The service block fails at chunk 0.
    unit.addFault(match::ReadChunk(AreaPst, 4, 1), fault);
    unit.addFault(match::ReadChunk(AreaSec, 0, 0), fault);
    ASSERT_TRUE(main->Status().startsWith("Connected")) << main->Status().toStdString();
    const TransferOutcome outcome = main->DeviceRead(AreaPst, 4);
    EXPECT_EQ(outcome.failure, TransferOutcome::Failure::NoAnswer);
    EXPECT_EQ(outcome.record, 4);
    EXPECT_EQ(main->Status(), "Reading failed.");
    // Even a failed read sends exactly one release, so the unit is not left held.
    EXPECT_EQ(unit.count(RequestKind::Release), 1u);
    EXPECT_EQ(m().ConnectDeviceOld, 0);
    EXPECT_TRUE(main->Tmr_Connect->isActive());
    // A successful read sets bytes 16 and 17 of the service block; a read failing on its first
    // chunk leaves even those alone.
    EXPECT_FALSE(main->DeviceRead(AreaSec, 0).complete());  // not even the version stamp is written
    EXPECT_TRUE(m().image() == before);
  }
}

// Only the answer to the header is late, so the write reports NoAnswer for record 4.
TEST_F(Records, AWriteWithAMissingAnswerSaysTheRecordMayBeIncomplete) {
  ConnectUnit();
  unit.addFault(match::WriteHeader(AreaPst, 4), Fault::Late);
  const TransferOutcome outcome = main->DeviceWrite(AreaPst, 4);
  EXPECT_EQ(outcome.failure, TransferOutcome::Failure::NoAnswer);
  EXPECT_EQ(outcome.record, 4);
  EXPECT_EQ(main->Status(), "Writing failed.");
  EXPECT_EQ(unit.memory().DataPst[4], m().DataPst[4]);
}

// A unit whose every answer comes 250 ms late, past the link's wait: each area's read either stores
// the unit's record or leaves the image as it was and says it failed; none leaves the unit held.
TEST_F(Records, WithEveryAnswerLateAReadStoresTheUnitsRecordOrChangesNothingAndSaysSo) {
  ConnectUnit();
  for (int area = 0; area < kAreaCount; ++area) {
    for (std::int64_t record = 0; record <= LastRecord(area); ++record) {
      std::span<Byte> bytes = Record(unit.memory(), area, record);
      // Each byte depends on its position and area, so a record stored at the wrong place fails to
      // compare. For example, area 0 byte 1 is 0xF0 ^ 7 = 0xF7. The cast keeps only the low byte
      // once i * 7 + area passes 255.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>(0xF0 ^ (i * 7 + area));
    }
  }
  unit.delayAnswers(match::Any(), 250);
  // The reads cover every area, both ends of the preset rows (4 and 900), and records 0 and 1 of
  // AreaGlb.
  const std::pair<int, std::int64_t> reads[] = {{AreaPst, 4},     {AreaPst, 900}, {AreaSng, 3}, {AreaSet, 5},
                                                {AreaSw, 14},     {AreaPgTtl, 0}, {AreaSys, 0}, {AreaDevTtl, 0},
                                                {AreaDevInfo, 0}, {AreaGlb, 0},   {AreaGlb, 1}, {AreaSec, 0}};
  for (const auto& [area, record] : reads) {
    SCOPED_TRACE("area " + std::to_string(area) + " record " + std::to_string(record));
    // The buffer is filled so that a failed read can be shown to leave it alone too.
    m().BufferData.fill(0x5C);
    const DeviceImage before = m().image();
    const auto bufferBefore = m().BufferData;
    main->SetStatus("before");

    // The outcome is used as a bool here: true means the read completed.
    if (main->DeviceRead(area, record)) {
      // Areas up to AreaSw are compared row for row; every other area is compared against row 0 of
      // the unit's memory, whatever record was asked for.
      const std::int64_t row = area <= AreaSw ? record : 0;
      std::span<const Byte> unitRecord = Record(unit.memory(), area, row);
      std::vector<Byte> sent(unitRecord.begin(), unitRecord.end());
      if (area == AreaSec) {  // the editor's version stamp
        sent[16] = 3;
        sent[17] = 71;
      }
      // Page titles and global records land in BufferData rather than the image, so their first
      // bytes are compared there.
      std::span<const Byte> stored = area == AreaPgTtl || area == AreaGlb
                                         ? std::span<const Byte>(m().BufferData).first(sent.size())
                                         : std::span<const Byte>(Record(m().image(), area, row));
      EXPECT_TRUE(std::equal(sent.begin(), sent.end(), stored.begin(), stored.end()));
    } else {
      EXPECT_TRUE(m().image() == before);
      EXPECT_EQ(m().BufferData, bufferBefore);
      EXPECT_TRUE(main->Status().startsWith("Reading failed")) << main->Status().toStdString();
    }
    // Whether the read completed or failed, the unit must end released with every handle closed.
    EXPECT_FALSE(unit.held());
    EXPECT_EQ(unit.openHandles(), 0);
  }
}

// A dropped answer shows in the log as a warning of the category "zv.link".
TEST_F(Records, AStaleAnswerIsLoggedAsALinkWarning) {
  // The list is static because the handler lambda must capture nothing to convert to a
  // QtMessageHandler.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && QString::fromLatin1(context.category) == "zv.link") warnings << text;
      });
  RouteLinkLog();  // as main() does
  ConnectUnit();
  // Only the first answer to a hold is delayed past the wait, so the read fails. That late answer
  // then arrives while the link awaits the release's answer and is dropped.
  unit.delayAnswers(match::Kind(RequestKind::Hold), 250, 1);

  EXPECT_FALSE(main->DeviceRead(AreaSng, 3));

  // The log route and the handler are restored before the ASSERT, which would otherwise return
  // with them still in place.
  device::SetLinkLog(nullptr);
  qInstallMessageHandler(previous);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings[0],
            "stale answer dropped: 64 bytes F0 0A F7 00 00 00 00 00 ... while awaiting the answer to release request "
            "F1 0B F7");
}

TEST_F(Records, PageTitleReadFillsTheBufferQuietly) {
  ConnectUnit();
  unit.memory().DataPgTtl.fill('Q');
  // The read must leave the editor's own page titles alone.
  const auto titles = m().DataPgTtl;
  const QString before = main->Status();
  ASSERT_TRUE(before.startsWith("Connected")) << before.toStdString();
  EXPECT_TRUE(main->DeviceRead(AreaPgTtl, 0).complete());
  EXPECT_EQ(main->Status(), before);
  EXPECT_EQ(m().DataPgTtl, titles);
  // The unit's page titles come back in the first 256 bytes of BufferData.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(m().BufferData[i], 'Q');
}

TEST_F(Records, ServiceBlockReadKeepsTheEditorsVersionStamp) {
  ConnectUnit();
  unit.memory().DataSec.fill(9);
  EXPECT_TRUE(main->DeviceRead(AreaSec, 0).complete());
  // Byte 0 takes the unit's 9, while bytes 16 and 17 keep the editor's 3 and 71.
  EXPECT_EQ(m().DataSec[0], 9);
  EXPECT_EQ(m().DataSec[16], 3);
  EXPECT_EQ(m().DataSec[17], 71);
}

TEST_F(Records, WithoutAUnitNothingIsSentAndTheFailureIsSaid) {
  ConnectUnit();
  unit.unplug();
  const DeviceImage before = m().image();
  // ConnectDeviceOld is still 2 from the connect.
  ASSERT_EQ(m().ConnectDeviceOld, 2);
  EXPECT_EQ(main->DeviceRead(AreaPst, 0).failure, TransferOutcome::Failure::Unreachable);
  EXPECT_EQ(main->Status(), "Reading failed.");
  EXPECT_EQ(main->DeviceWrite(AreaPst, 0).failure, TransferOutcome::Failure::Unreachable);
  EXPECT_EQ(main->Status(), "Writing failed.");
  // No request at all, not even a hold, goes to an unplugged unit.
  EXPECT_TRUE(unit.received().empty());
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(m().ConnectDeviceOld, 2);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
}

TEST_F(Records, ASecondTransferIsRefusedWhileOneYields) {
  ConnectUnit();
  bool refused = false;
  bool refusalSaid = false;
  bool pollSent = false;
  // On the first yield of the read, a write is attempted and a poll tick is delivered. Both must
  // be refused while the read runs.
  time.onYield = [&](int turn) {
    if (turn != 1) return;
    refused = main->DeviceWrite(AreaSng, 0).failure == TransferOutcome::Failure::Busy;
    refusalSaid = main->Status() == "Not written: a transfer is running.";
    const std::size_t before = unit.received().size();
    PollArriving();
    pollSent = unit.received().size() != before;
  };
  EXPECT_TRUE(main->DeviceRead(AreaSet, 3).complete());
  EXPECT_TRUE(refused);
  EXPECT_TRUE(refusalSaid);
  EXPECT_FALSE(pollSent);
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 0u);
  // Once the read ends, no transfer is left marked as running.
  EXPECT_FALSE(main->RunningTransfer().has_value());
}

// Choosing a preset in the list recalls it on the unit.
TEST_F(Records, RecallSendsThePresetAndFlagsASilentUnit) {
  ConnectUnit();
  SelectPreset(900);
  // Choosing preset 900 sends exactly one request: the recall of 900.
  ASSERT_EQ(unit.received().size(), 1u);
  EXPECT_EQ(unit.received()[0], device::RecallRequest(900));
  EXPECT_EQ(main->HidError(), 0);

  // Once a recall goes unanswered, HidError becomes 1.
  unit.addFault(match::Kind(RequestKind::Recall), Fault::Silent);
  SelectPreset(255);
  EXPECT_EQ(main->HidError(), 1);
  SelectPreset(256);
  // With HidError set, recalls are still sent: 900, 255 and 256 make three.
  EXPECT_EQ(unit.count(RequestKind::Recall), 3u);

  // With HidError set the hold and release requests stay quiet; the reset still goes. No control
  // sends these three: the shell's own operations are all there is to drive.
  main->SendHld();
  main->SendRls();
  main->SendRst();
  EXPECT_EQ(unit.count(RequestKind::Hold), 0u);
  EXPECT_EQ(unit.count(RequestKind::Release), 0u);
  EXPECT_EQ(unit.count(RequestKind::Reset), 1u);
}

TEST_F(Records, RecallNeedsAUnitInNormalMode) {
  // Without a connection the cursor moves to row 3, but nothing is sent.
  SelectPreset(3);
  ASSERT_EQ(PageOf<Ctn_Pst>().state().RowPst, 3);
  EXPECT_TRUE(unit.received().empty());
  // In state 1 the cursor moves as well, and still no recall goes out.
  Connect(1);
  SelectPreset(4);
  ASSERT_EQ(PageOf<Ctn_Pst>().state().RowPst, 4);
  EXPECT_TRUE(unit.received().empty());
}

}  // namespace
}  // namespace zv::test
