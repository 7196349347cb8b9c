// Record read and write through the main window, the recall and the single requests.
#include "MainFixture.h"
#include "device/Link.h"

namespace zv::test {
namespace {

class Records : public MainFixture {
 protected:
  void Connect() {
    main->Tmr_Connect_Action();
    ASSERT_EQ(m().ConnectDevice, 2);
    unit.clearLog();
  }
  std::vector<RequestKind> Kinds() const {
    std::vector<RequestKind> kinds;
    for (const Request& r : unit.requests()) kinds.push_back(r.kind);
    return kinds;
  }
};

TEST_F(Records, WriteSendsThePresetAndSaysSo) {
  Connect();
  m().DataPst[4][100] = 0x5A;
  main->StopConnectTimer();
  EXPECT_TRUE(main->DeviceWrite(AreaPst, 4).complete());

  const std::vector<RequestKind> expected = {RequestKind::Hold,       RequestKind::WriteHeader, RequestKind::WriteChunk,
                                             RequestKind::WriteChunk, RequestKind::WriteChunk,  RequestKind::Release,
                                             RequestKind::Reset};
  EXPECT_EQ(Kinds(), expected);
  EXPECT_EQ(unit.received()[1], device::RecordWriteHeader(AreaPst, 4));
  EXPECT_EQ(unit.memory().DataPst[4], m().DataPst[4]);
  EXPECT_EQ(main->Status(), "Writing completed.");
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
  EXPECT_EQ(time.pauses(), std::vector<int>{300});
  EXPECT_EQ(unit.openHandles(), 0);
}

TEST_F(Records, ReadOfTheGlobalPresetLandsInRecord900) {
  Connect();
  unit.memory().DataPst[900].fill(0x11);
  EXPECT_TRUE(main->DeviceRead(AreaPst, 900).complete());
  EXPECT_EQ(unit.received()[1], device::RecordReadRequest(AreaPst, 900));
  EXPECT_EQ(m().DataPst[900], unit.memory().DataPst[900]);
  EXPECT_EQ(main->Status(), "Reading completed.");
}

TEST_F(Records, AMissingOrShortChunkIsReportedAndChangesNothing) {
  for (Fault fault : {Fault::Silent, Fault::Short}) {
    SCOPED_TRACE(fault == Fault::Silent ? "silent" : "short");
    Connect();
    unit.clearFaults();
    unit.memory().DataPst[4].fill(0x22);
    unit.memory().DataSec.fill(0x22);
    const DeviceImage before = m().image();
    unit.addFault(match::ReadChunk(AreaPst, 4, 1), fault);
    unit.addFault(match::ReadChunk(AreaSec, 0, 0), fault);
    main->SetStatus("before");
    const TransferOutcome outcome = main->DeviceRead(AreaPst, 4);
    EXPECT_EQ(outcome.failure, TransferOutcome::Failure::NoAnswer);
    EXPECT_EQ(outcome.record, 4);
    EXPECT_EQ(main->Status(), "Reading failed.");
    EXPECT_EQ(unit.count(RequestKind::Release), 1u);
    EXPECT_EQ(m().ConnectDeviceOld, 0);
    EXPECT_TRUE(main->Tmr_Connect->isActive());
    EXPECT_FALSE(main->DeviceRead(AreaSec, 0).complete());  // not even the version stamp is written
    EXPECT_TRUE(m().image() == before);
  }
}

TEST_F(Records, AWriteWithAMissingAnswerSaysTheRecordMayBeIncomplete) {
  Connect();
  unit.addFault(match::WriteHeader(AreaPst, 4), Fault::Late);
  const TransferOutcome outcome = main->DeviceWrite(AreaPst, 4);
  EXPECT_EQ(outcome.failure, TransferOutcome::Failure::NoAnswer);
  EXPECT_EQ(outcome.record, 4);
  EXPECT_EQ(main->Status(), "Writing failed.");
  EXPECT_EQ(unit.memory().DataPst[4], m().DataPst[4]);
}

TEST_F(Records, PageTitleReadFillsTheBufferQuietly) {
  Connect();
  unit.memory().DataPgTtl.fill('Q');
  const auto titles = m().DataPgTtl;
  main->SetStatus("before");
  EXPECT_TRUE(main->DeviceRead(AreaPgTtl, 0).complete());
  EXPECT_EQ(main->Status(), "before");
  EXPECT_EQ(m().DataPgTtl, titles);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(m().BufferData[i], 'Q');
}

TEST_F(Records, ServiceBlockReadKeepsTheEditorsVersionStamp) {
  Connect();
  unit.memory().DataSec.fill(9);
  EXPECT_TRUE(main->DeviceRead(AreaSec, 0).complete());
  EXPECT_EQ(m().DataSec[0], 9);
  EXPECT_EQ(m().DataSec[16], 3);
  EXPECT_EQ(m().DataSec[17], 71);
}

TEST_F(Records, WithoutAUnitNothingIsSentAndTheFailureIsSaid) {
  Connect();
  unit.unplug();
  const DeviceImage before = m().image();
  m().ConnectDeviceOld = 2;
  EXPECT_EQ(main->DeviceRead(AreaPst, 0).failure, TransferOutcome::Failure::Unreachable);
  EXPECT_EQ(main->Status(), "Reading failed.");
  EXPECT_EQ(main->DeviceWrite(AreaPst, 0).failure, TransferOutcome::Failure::Unreachable);
  EXPECT_EQ(main->Status(), "Writing failed.");
  EXPECT_TRUE(unit.received().empty());
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(m().ConnectDeviceOld, 2);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
}

TEST_F(Records, ASecondTransferIsRefusedWhileOneYields) {
  Connect();
  bool refused = false;
  bool refusalSaid = false;
  bool pollSent = false;
  time.onYield = [&](int turn) {
    if (turn != 1) return;
    refused = main->DeviceWrite(AreaSng, 0).failure == TransferOutcome::Failure::Busy;
    refusalSaid = main->Status() == "Writing failed.";
    const std::size_t before = unit.received().size();
    main->Tmr_Connect_Action();
    pollSent = unit.received().size() != before;
  };
  EXPECT_TRUE(main->DeviceRead(AreaSet, 3).complete());
  EXPECT_TRUE(refused);
  EXPECT_TRUE(refusalSaid);
  EXPECT_FALSE(pollSent);
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 0u);
  EXPECT_FALSE(main->RunningTransfer().has_value());
}

TEST_F(Records, RecallSendsThePresetAndFlagsASilentUnit) {
  Connect();
  main->RecallPst(900);
  ASSERT_EQ(unit.received().size(), 1u);
  EXPECT_EQ(unit.received()[0], device::RecallRequest(900));
  EXPECT_EQ(main->HidError(), 0);

  unit.addFault(match::Kind(RequestKind::Recall), Fault::Silent);
  main->RecallPst(255);
  EXPECT_EQ(main->HidError(), 1);
  main->RecallPst(256);
  EXPECT_EQ(unit.count(RequestKind::Recall), 3u);

  // With HidError set the hold and release requests stay quiet; the reset still goes.
  main->SendHld();
  main->SendRls();
  main->SendRst();
  EXPECT_EQ(unit.count(RequestKind::Hold), 0u);
  EXPECT_EQ(unit.count(RequestKind::Release), 0u);
  EXPECT_EQ(unit.count(RequestKind::Reset), 1u);
}

TEST_F(Records, RecallNeedsAUnitInNormalMode) {
  main->RecallPst(3);
  EXPECT_TRUE(unit.received().empty());
  unit.setUpdateMode(true);
  main->Tmr_Connect_Action();
  unit.clearLog();
  main->RecallPst(3);
  EXPECT_TRUE(unit.received().empty());
}

}  // namespace
}  // namespace zv::test
