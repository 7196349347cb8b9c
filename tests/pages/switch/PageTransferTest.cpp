// Reading and writing the selected switch with the shown page's title, against the emulator.
#include <tuple>

#include "SwitchPageFixture.h"

namespace zv::test {
namespace {

class SwitchTransfer : public SwitchPage {
 protected:
  void SetUp() override {
    unit.memory().DataPgTtl.fill('U');
    unit.memory().DataSw[35].fill(9);
    std::fill(unit.memory().DataSw[35].begin() + 112, unit.memory().DataSw[35].end(), Byte{'R'});
    Connect();
  }
  std::string Title(const std::array<Byte, 256>& block, int page) {
    return std::string(block.begin() + 16 * page, block.begin() + 16 * page + 16);
  }
  std::size_t Count(RequestKind kind, int area) {
    std::size_t n = 0;
    for (const Request& r : unit.requests()) n += r.kind == kind && r.area == area ? 1 : 0;
    return n;
  }
};

TEST_F(SwitchTransfer, ReadTakesTheSwitchAndOnlyTheShownPagesTitle) {
  Select(2, 11);
  page().Dcb_SwProp1->selectRow(1);
  const auto titles = m().DataPgTtl;
  const QString field1 = page().Txf_SwSw01->text();
  Menu(11, "Read from Zandorvik");
  ASSERT_FALSE(unit.requests().empty());
  EXPECT_EQ(unit.received()[1], device::RecordReadRequest(AreaSw, 35));
  EXPECT_EQ(rec(35), unit.memory().DataSw[35]);
  EXPECT_EQ(Title(m().DataPgTtl, 2), std::string(16, 'U'));
  for (int p = 0; p < 16; ++p) {
    if (p != 2) {
      EXPECT_EQ(Title(m().DataPgTtl, p), Title(titles, p)) << p;
    }
  }
  EXPECT_EQ(m().TtlPg[2], std::string(16, 'U'));
  EXPECT_EQ(m().TtlSw[2][11], std::string(16, 'R'));
  EXPECT_EQ(page().TxF_SwPgTtl->text(), QString(16, 'U'));
  EXPECT_EQ(page().Txf_SwSw12->text(), QString(16, 'R'));
  EXPECT_EQ(page().Txf_SwSw01->text(), field1) << "records not read keep their fields";
  EXPECT_EQ(st().NorHld, 0);
  EXPECT_EQ(st().TypeSw, 9);
  EXPECT_EQ(st().PressSw, 11);
  EXPECT_EQ(st().SwDisplaying, 0);
  EXPECT_EQ(Status(), "Reading completed.");
  EXPECT_EQ(Count(RequestKind::WriteHeader, AreaSw) + Count(RequestKind::WriteHeader, AreaPgTtl), 0u);
}

TEST_F(SwitchTransfer, AnIncompleteSwitchReadChangesNothing) {
  for (Fault fault : {Fault::Silent, Fault::Late, Fault::Short}) {
    unit.clearFaults();
    unit.clearLog();
    unit.addFault(match::ReadChunk(AreaSw, 35, 1), fault);
    Select(2, 11);
    const DeviceImage before = m().image();
    Menu(11, "Read from Zandorvik");
    EXPECT_TRUE(m().image() == before);
    EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
    EXPECT_EQ(Count(RequestKind::RecordRead, AreaPgTtl), 0u) << "no page title read after a failed switch read";
    EXPECT_EQ(Count(RequestKind::WriteHeader, AreaSw), 0u);
    EXPECT_EQ(st().SwDisplaying, 0);
    EXPECT_FALSE(st().Transferring);
  }
}

TEST_F(SwitchTransfer, AnIncompleteTitleReadKeepsThePageTitle) {
  // A stale block in the record buffer from an earlier transfer must not reach the image.
  m().BufferData.fill('S');
  unit.addFault(match::ReadChunk(AreaPgTtl, 0, 2), Fault::Silent);
  Select(2, 11);
  const auto titles = m().DataPgTtl;
  Menu(11, "Read from Zandorvik");
  EXPECT_EQ(rec(35), unit.memory().DataSw[35]) << "the switch itself came whole";
  EXPECT_EQ(m().DataPgTtl, titles);
  EXPECT_EQ(page().Txf_SwSw12->text(), QString(16, 'R'));
  EXPECT_TRUE(Status().startsWith("Reading failed: no complete answer for the page titles")) << Status().toStdString();
}

TEST_F(SwitchTransfer, WriteSendsTheSwitchAndTheMergedTitlesLeavingTheImagesTitles) {
  Select(1, 4);  // page 2, row 16
  rec(16)[30] = 0x33;
  std::fill_n(m().DataPgTtl.begin() + 16, 16, Byte{'P'});  // page 2's title, to be sent
  std::fill_n(m().DataPgTtl.begin() + 80, 16, Byte{'E'});  // page 6 edited, not to be sent
  const DeviceImage before = m().image();
  Menu(4, "Write to Zandorvik");
  EXPECT_EQ(unit.memory().DataSw[16], rec(16));
  for (int p = 0; p < 16; ++p) {
    EXPECT_EQ(Title(unit.memory().DataPgTtl, p), p == 1 ? std::string(16, 'P') : std::string(16, 'U')) << p;
  }
  EXPECT_TRUE(m().image() == before) << "the image keeps its own page titles";
  EXPECT_EQ(Status(), "Writing completed.");
  const std::vector<RequestKind> expected = {
      RequestKind::Hold,       RequestKind::RecordRead, RequestKind::NextChunk,  RequestKind::NextChunk,
      RequestKind::NextChunk,  RequestKind::Release,    RequestKind::Hold,       RequestKind::WriteHeader,
      RequestKind::WriteChunk, RequestKind::WriteChunk, RequestKind::Hold,       RequestKind::WriteHeader,
      RequestKind::WriteChunk, RequestKind::WriteChunk, RequestKind::WriteChunk, RequestKind::WriteChunk,
      RequestKind::Release,    RequestKind::Reset};
  std::vector<RequestKind> kinds;
  for (const Request& r : unit.requests()) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, expected);
}

TEST_F(SwitchTransfer, WriteSendsNothingWithoutTheUnitsTitles) {
  unit.addFault(match::ReadChunk(AreaPgTtl, 0, 1), Fault::Late);
  m().BufferData.fill('S');
  Select(1, 4);
  rec(16)[30] = 0x33;
  const DeviceImage unitBefore = unit.memory();
  const DeviceImage before = m().image();
  Menu(4, "Write to Zandorvik");
  EXPECT_EQ(Count(RequestKind::WriteHeader, AreaSw) + Count(RequestKind::WriteHeader, AreaPgTtl), 0u);
  EXPECT_TRUE(unit.memory() == unitBefore);
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(Status(), "Writing failed: the page titles could not be read from Zandorvik, so nothing was written.");
}

TEST_F(SwitchTransfer, AFailedSwitchWriteStaysOnTheStatusLine) {
  unit.addFault(match::WriteHeader(AreaSw, 16), Fault::Late);
  Select(1, 4);
  Menu(4, "Write to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed: no answer for")) << Status().toStdString();
  EXPECT_EQ(unit.count(RequestKind::Release), 3u) << "the failed switch write closes its hold, the title write its own";
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 2u) << "the titles are still written";
  EXPECT_FALSE(unit.held());
}

// A unit that cannot be opened makes the device operations fail without a text of their own; the
// page still says the transfer failed and never leaves a success text standing.
TEST_F(SwitchTransfer, ATransferTheUnitCannotTakeIsReportedAsFailed) {
  Select(2, 11);
  {
    SCOPED_TRACE("read, unit gone");
    unit.setOpenFails(true);
    const DeviceImage before = m().image();
    Menu(11, "Read from Zandorvik");
    EXPECT_TRUE(m().image() == before);
    EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
    unit.setOpenFails(false);
  }
  // The unit is lost while the titles are read (the switch write cannot start), or while the
  // switch is written (the title write cannot start): the second hold opens the switch write.
  for (const auto& [kind, seen, what] : {std::tuple{RequestKind::RecordRead, 1u, "lost before the switch"},
                                         std::tuple{RequestKind::Hold, 2u, "lost before the titles"}}) {
    SCOPED_TRACE(what);
    unit.clearLog();
    main->SetStatus("Reading completed.");
    time.onYield = [&, kind = kind, seen = seen](int) {
      if (unit.count(kind) >= seen) unit.setOpenFails(true);
    };
    Menu(11, "Write to Zandorvik");
    time.onYield = nullptr;
    unit.setOpenFails(false);
    EXPECT_EQ(unit.count(RequestKind::WriteHeader), kind == RequestKind::Hold ? 1u : 0u);
    EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
  }
}

// A whole redisplay (a file opened on another page) while the read yields: the page then shows
// page 1 and switch 1, and the read must not redraw the captured switch over it.
TEST_F(SwitchTransfer, AReadDoesNotRedrawOverARedisplayMadeWhileItRan) {
  Select(2, 11);
  int turns = 0;
  time.onYield = [&](int) {
    if (turns++ == 0) main->DisplayLoad();
  };
  Menu(11, "Read from Zandorvik");
  time.onYield = nullptr;
  EXPECT_EQ(st().NrPgOnSw, 0);
  EXPECT_EQ(st().PressSw, 0);
  EXPECT_EQ(st().AddSw, 0);
  EXPECT_EQ(st().TypeSw, rec(0)[0]) << "the editor shows the switch it edits";
  EXPECT_EQ(page().Txf_SwSw01->text().toStdString(), m().TtlSw[0][0]);
  EXPECT_EQ(page().TxF_SwPgTtl->text().toStdString(), m().TtlPg[0]);
  EXPECT_EQ(page().Lbl_SwPgTtl->text(), "PAGE 1");
}

// Presses, title keys and page steps that arrive while a transfer yields are ignored; the
// transfer keeps the row and page it started with.
TEST_F(SwitchTransfer, TheBoardIsQuietWhileATransferRuns) {
  main->show();
  for (const char* item : {"Read from Zandorvik", "Write to Zandorvik"}) {
    SCOPED_TRACE(item);
    Select(2, 11);
    const auto row4 = rec(28);
    const auto titles = m().DataPgTtl;
    int turns = 0;
    time.onYield = [&](int) {
      if (turns++ != 0) return;
      QTest::mouseClick(page().Ovl_SwSw05, Qt::LeftButton);
      page().Btn_SwPgUp_Action();
      QTest::keyClicks(page().Txf_SwSw05, "X");
      QTest::keyClicks(page().TxF_SwPgTtl, "Y");
      page().Ovl_SwSw_ContextualMenuAction("Set to Default");
    };
    Menu(11, item);
    time.onYield = nullptr;
    EXPECT_GT(turns, 0);
    EXPECT_EQ(st().NrPgOnSw, 2);
    EXPECT_EQ(st().PressSw, 11);
    EXPECT_EQ(rec(28), row4) << "no title stored for switch 5, no default";
    EXPECT_EQ(Title(m().DataPgTtl, 2), Title(item[0] == 'R' ? unit.memory().DataPgTtl : titles, 2));
    EXPECT_FALSE(st().Transferring);
  }
}

}  // namespace
}  // namespace zv::test
