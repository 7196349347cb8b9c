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
    EXPECT_FALSE(page().records().running());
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
  EXPECT_EQ(Status(), "Reading failed.");
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 1);
  EXPECT_EQ(prompter.texts(Kind::Caution)[0],
            "Reading from Zandorvik failed.\nRead: Switch Pg.3 Sw.12.\nNot read: Page Titles (Zandorvik gave no "
            "complete answer).\nThe switch has been taken; its page title has not been changed.");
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
  EXPECT_EQ(Status(), "Writing failed.");
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 1);
  const QString box = prompter.texts(Kind::Caution)[0];
  EXPECT_TRUE(box.contains("Not read: Page Titles (Zandorvik gave no complete answer).")) << box.toStdString();
  EXPECT_TRUE(box.contains("Not sent: Switch Pg.2 Sw.05.\nNot sent: Page Titles.")) << box.toStdString();
}

TEST_F(SwitchTransfer, AFailedSwitchWriteStaysOnTheStatusLine) {
  unit.addFault(match::WriteHeader(AreaSw, 16), Fault::Late);
  Select(1, 4);
  Menu(4, "Write to Zandorvik");
  EXPECT_EQ(Status(), "Writing failed.") << "the title write after it does not hide the failure";
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 1) << "one box for the switch and its page titles";
  EXPECT_EQ(prompter.texts(Kind::Caution)[0],
            "Writing to Zandorvik failed.\nRead: Page Titles.\nSent, but Zandorvik did not answer: Switch Pg.2 "
            "Sw.05. Zandorvik may hold it incomplete.\nSent: Page Titles.");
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
  for (const char* item : {"Read from Zandorvik", "Write to Zandorvik"}) {
    SCOPED_TRACE(item);
    Select(2, 11);
    const auto row4 = rec(28);
    const auto titles = m().DataPgTtl;
    int turns = 0;
    time.onYield = [&](int) {
      if (turns++ != 0) return;
      EXPECT_FALSE(page().isEnabled()) << "the page shows it is busy";
      QTest::mouseClick(page().Ovl_SwSw05, Qt::LeftButton);
      QTest::mouseClick(page().Btn_SwPgUp, Qt::LeftButton);
      QTest::keyClicks(page().Txf_SwSw05, "X");
      QTest::keyClicks(page().TxF_SwPgTtl, "Y");
      prompter.menuAnswers.push_back("Set to Default");
      RightClick(page().Ovl_SwSw05);
    };
    Menu(11, item);
    time.onYield = nullptr;
    EXPECT_EQ(prompter.menuAnswers.size(), 1u) << "no menu opened while the transfer ran";
    prompter.menuAnswers.clear();
    EXPECT_TRUE(page().isEnabled());
    EXPECT_GT(turns, 0);
    EXPECT_EQ(st().NrPgOnSw, 2);
    EXPECT_EQ(st().PressSw, 11);
    EXPECT_EQ(rec(28), row4) << "no title stored for switch 5, no default";
    EXPECT_EQ(Title(m().DataPgTtl, 2), Title(item[0] == 'R' ? unit.memory().DataPgTtl : titles, 2));
    EXPECT_FALSE(page().records().running());
  }
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// Everything the switch page shows, as text: what a user reads off the screen.
QStringList Screen(Ctn_Sw& p) {
  QStringList shown;
  for (const QWidget* w : p.findChildren<QWidget*>()) {
    if (const auto* popup = qobject_cast<const QComboBox*>(w)) {
      shown << w->objectName() + "=" + popup->currentText() + (popup->isEnabled() ? "" : " (off)");
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
      shown << w->objectName() + "=" + field->text();
    } else if (const auto* list = qobject_cast<const ui::ListBox*>(w)) {
      QString rows;
      for (int r = 0; r < list->rowCount(); ++r) {
        for (int c = 0; c < list->model()->columnCount(); ++c) rows += list->cell(r, c) + "|";
      }
      shown << w->objectName() + "=" + rows + QString::number(list->selectedRow());
    } else if (const auto* oval = qobject_cast<const ui::Oval*>(w)) {
      shown << w->objectName() + "=" + oval->fillColor().name();
    }
  }
  return shown;
}

// While a switch is written to a unit that answers 80 ms late (within the link's 100 ms wait), the
// page takes no choice it would drop: the LED and a MIDI message chosen through the popups while the
// write waits are refused, and the screen equals what showing the switch again draws.
TEST_F(SwitchTransfer, ChoicesDuringALateWriteAreRefusedAndTheScreenShowsTheImage) {
  SetPress(65, 1, 0, 3);  // page 6, switch 6: a preset switch with a purple LED
  Select(5, 5);
  QTest::mouseClick(page().Lbx_SwMidi->viewport(), Qt::LeftButton, {},
                    page().Lbx_SwMidi->visualRect(page().Lbx_SwMidi->model()->index(2, 1)).center());
  const auto record = rec(65);
  unit.delayAnswers(match::Any(), 80);
  int waits = 0;
  const auto choose = [&] {
    ++waits;
    EXPECT_FALSE(page().isEnabled()) << "the page shows it is busy";
    QTest::keyClick(page().Dcb_SwProp3, Qt::Key_Down);  // the LED
    QTest::keyClick(page().Dcb_SwMidi1, Qt::Key_Down);  // the message type
    QTest::mouseClick(page().Lbx_SwMidi->viewport(), Qt::LeftButton, {},
                      page().Lbx_SwMidi->visualRect(page().Lbx_SwMidi->model()->index(5, 1)).center());
    // Rows chosen through the popups' own signal are refused too, and the stored rows show again.
    page().Dcb_SwProp1->selectRow(1);
    page().Dcb_SwProp3->selectRow(1);
    page().Dcb_SwMidi1->selectRow(2);
    EXPECT_EQ(page().Dcb_SwProp1->currentText(), "Normal");
    EXPECT_EQ(page().Dcb_SwProp3->currentText(), "Purple");
    EXPECT_EQ(page().Dcb_SwMidi1->currentText(), "None");
  };
  time.onPause = [&](int) { choose(); };
  time.onYield = [&](int) { choose(); };
  Menu(5, "Write to Zandorvik");
  time.onPause = nullptr;
  time.onYield = nullptr;
  ASSERT_GT(waits, 1);
  EXPECT_EQ(Status(), "Writing completed.");
  EXPECT_EQ(rec(65), record) << "no choice reached the image";
  EXPECT_EQ(unit.memory().DataSw[65], record) << "the switch went as it stood when asked";
  const QStringList afterWrite = Screen(page());
  QTest::mouseClick(page().Ovl_SwSw06, Qt::LeftButton);  // show the switch again
  EXPECT_EQ(afterWrite, Screen(page()));
  EXPECT_EQ(page().Dcb_SwProp3->currentText(), "Purple");
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
}

// An unanswered switch write is told in one box, with the page titles written after it.
TEST_F(SwitchTransfer, AnUnansweredWriteIsToldInABoxOnce) {
  Select(0, 0);
  unit.addFault(match::WriteChunk(AreaSw, 0, 1), Fault::Silent);
  Menu(0, "Write to Zandorvik");
  EXPECT_EQ(Status(), "Writing failed.");
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 1);
  EXPECT_TRUE(prompter.texts(Kind::Caution)[0].contains("Sent, but Zandorvik did not answer: Switch Pg.1 Sw.01."));
}

}  // namespace
}  // namespace zv::test
