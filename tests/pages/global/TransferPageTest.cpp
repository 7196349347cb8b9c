// The context menus and the transfers they start, against the unit emulator: complete reads land
// in the image and show; incomplete ones change nothing, send nothing and say so.
#include <QTest>
#include <functional>

#include "GlobalFixture.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "support_ui/Drive.h"

namespace zv::test {
namespace {

using global::GlbList;

// Starts each test with Connect(2), the state in which the menus offer items, and maps each list
// to its widget so that its menu can be opened by a right-click.
class TransferPage : public GlobalFixture {
 protected:
  void SetUp() override { Connect(2); }
  ui::ListBox* ListOf(GlbList list) {
    switch (list) {
      case GlbList::kGeneral: return page().Lbx_GlbMidi;
      case GlbList::kDevices: return page().Lbx_GlbDev;
      case GlbList::kSysEx: return page().Lbx_GlbSys;
      case GlbList::kAudio: return page().Lbx_GlbAud;
      case GlbList::kOthers: return page().Lbx_GlbOth;
    }
    return nullptr;
  }
  // A right-click on the list's selected row (row 0 when none is), and `item` chosen in its menu.
  void RightClickList(GlbList list) {
    ui::ListBox* l = ListOf(list);
    RightClickCell(l, std::max(l->selectedRow(), 0));
  }
  void Choose(GlbList list, const char* item) {
    // The answer is queued before the click because the menu is answered while the right-click is
    // handled.
    prompter.menuAnswers.push_back(item);
    RightClickList(list);
  }
  // The items the list's menu offers now ("" when no menu opens).
  QString MenuItems(GlbList list) {
    const qsizetype before = prompter.texts(Kind::Menu).size();
    // An empty answer chooses no item.
    prompter.menuAnswers.push_back("");
    RightClickList(list);
    const QStringList menus = prompter.texts(Kind::Menu);
    // No new menu was shown, so the queued answer was never taken; removing it keeps it from
    // answering a later menu.
    if (menus.size() == before) {
      prompter.menuAnswers.pop_back();
      return {};
    }
    return menus.back();
  }
  // What an earlier transfer may have left in the shared buffer.
  void FillBufferWithLeftovers() { m().BufferData.fill(0x5A); }
  // Makes the unit leave a record read unanswered.
  void FailReads() { unit.addFault(match::Kind(RequestKind::RecordRead), Fault::Silent, 1); }
  std::size_t Writes() { return unit.count(RequestKind::WriteHeader) + unit.count(RequestKind::WriteChunk); }
  // The areas of the record writes sent since the log was cleared, in order.
  std::vector<int> WrittenAreas() {
    std::vector<int> areas;
    for (const Request& r : unit.requests()) {
      // Counts one header per record written, so each area appears once per record.
      if (r.kind == RequestKind::WriteHeader) areas.push_back(r.area);
    }
    return areas;
  }
};

// Each list's menu joins its two items with '|', and connect states 0 and 1 give no items. After
// Connect(1) no menu opens at all, and an answer that is not one of the items sends nothing to the
// unit.
TEST_F(TransferPage, MenusOfferReadAndWriteOnlyWithAUnitInNormalMode) {
  const std::pair<GlbList, const char*> lists[] = {{GlbList::kGeneral, "General Setting"},
                                                   {GlbList::kDevices, "Device List"},
                                                   {GlbList::kSysEx, "MIDI SysEx"},
                                                   {GlbList::kAudio, "AUDIO"},
                                                   {GlbList::kOthers, "OTHERS"}};
  for (const auto& [list, name] : lists) {
    const QString n = QString::fromLatin1(name);
    EXPECT_EQ(MenuItems(list), "Read " + n + " from Zandorvik|Write " + n + " to Zandorvik");
  }
  for (int connectState : {0, 1}) {
    Connect(connectState);
    for (const auto& [list, name] : lists) EXPECT_TRUE(MenuItems(list).isEmpty()) << name;
  }
  // Without items no menu opens; with them the menu's choice runs.
  prompter.shown.clear();
  RightClickList(GlbList::kAudio);
  EXPECT_TRUE(prompter.texts(Kind::Menu).isEmpty());
  Connect(2);
  prompter.menuAnswers.push_back("Something else");
  RightClickList(GlbList::kAudio);
  EXPECT_EQ(prompter.texts(Kind::Menu), QStringList{"Read AUDIO from Zandorvik|Write AUDIO to Zandorvik"});
  EXPECT_TRUE(unit.received().empty()) << "an unknown item does nothing";
}

// For each section, the unit holds b % 2 in byte b, with 7, 3 and 150 in bytes 29, 27 and 30; the
// image holds zeros with 5 in byte 29. A read must take only the section's bytes, reset that
// list's row to 0 and leave the other lists' rows.
TEST_F(TransferPage, SectionReadTakesOnlyThatSectionAndShowsIt) {
  struct Case {
    GlbList list;
    int first, last;
  };
  for (const Case c : {Case{GlbList::kGeneral, 0, 15}, Case{GlbList::kAudio, 17, 24}, Case{GlbList::kOthers, 27, 36}}) {
    for (int b = 0; b < 64; ++b) {
      // Alternating values make a byte taken from a neighbouring position show up as wrong.
      unit.memory().DataGlb[static_cast<std::size_t>(b)] = static_cast<Byte>(b % 2);
      img().DataGlb[static_cast<std::size_t>(b)] = 0;
    }
    unit.memory().DataGlb[29] = 7;
    unit.memory().DataGlb[27] = 3;
    unit.memory().DataGlb[30] = 150;
    img().DataGlb[29] = 5;
    page().DisplayInitial();
    // Rows are chosen away from 0 and the cursors moved, so the checks below can see which row
    // resets and which other page redraws.
    page().Lbx_GlbMidi->selectRow(3);
    page().Lbx_GlbAud->selectRow(4);
    page().Lbx_GlbOth->selectRow(5);
    MoveRoutingCursor();
    MoveEntryCursor();

    Choose(c.list, c.list == GlbList::kGeneral ? "Read General Setting from Zandorvik"
                   : c.list == GlbList::kAudio ? "Read AUDIO from Zandorvik"
                                               : "Read OTHERS from Zandorvik");
    for (int b = 0; b < 64; ++b) {
      const bool inSection = b >= c.first && b <= c.last;
      // Outside the section the image keeps its own bytes: 5 in byte 29 and 0 elsewhere.
      EXPECT_EQ(img().DataGlb[static_cast<std::size_t>(b)],
                inSection ? unit.memory().DataGlb[static_cast<std::size_t>(b)] : (b == 29 ? 5 : 0))
          << "byte " << b;
    }
    EXPECT_EQ(Status(), "Reading completed.");
    EXPECT_EQ(state().GlbDisplaying, 0);
    switch (c.list) {
      case GlbList::kGeneral:
        EXPECT_EQ(state().RowMidi, 0);
        EXPECT_EQ(page().Lbx_GlbMidi->selectedRow(), 0);
        EXPECT_EQ(Cell(page().Lbx_GlbMidi, 0, 2), "In Channel (02)");
        EXPECT_EQ(state().RowAud, 4) << "other lists keep their row";
        break;
      case GlbList::kAudio:
        EXPECT_EQ(state().RowAud, 0);
        // Unit byte 18 is 18 % 2 = 0, shown as Mono; unit byte 17 is 1.
        EXPECT_EQ(Cell(page().Lbx_GlbAud, 1, 1), "Mono");
        EXPECT_EQ(Cell(page().Lbx_GlbAud, 0, 1), "Buf/L1/L2");
        EXPECT_TRUE(RoutingRefreshed()) << "the preset page redraws its routing";
        EXPECT_TRUE(RoutingShowsMono());
        break;
      default:
        EXPECT_EQ(state().RowOth, 0);
        EXPECT_EQ(page().Lbl_GlbOth->text(), "Operation Mode");
        EXPECT_EQ(img().DataGlb[30], 150) << "the Max.BankSong limit waits for the next redisplay";
        EXPECT_TRUE(EntriesRefreshed()) << "the songs page shows the entries from the first";
        EXPECT_EQ(EntriesShown(), 7);
        break;
    }
  }
}

// For each section read, one record read goes unanswered while the shared buffer holds leftover
// bytes. The image, AUDIO row 3 and the other pages must stay as they were, and the status must
// begin "Reading failed".
TEST_F(TransferPage, IncompleteSectionReadChangesNothingAndSaysSo) {
  for (const char* item :
       {"Read General Setting from Zandorvik", "Read AUDIO from Zandorvik", "Read OTHERS from Zandorvik"}) {
    SCOPED_TRACE(item);
    unit.memory().DataGlb.fill(1);
    FillBufferWithLeftovers();
    page().Lbx_GlbAud->selectRow(3);
    const auto before = std::make_unique<DeviceImage>(img());
    MoveRoutingCursor();
    MoveEntryCursor();
    FailReads();
    const GlbList list = QString(item).contains("General") ? GlbList::kGeneral
                         : QString(item).contains("AUDIO") ? GlbList::kAudio
                                                           : GlbList::kOthers;
    Choose(list, item);
    EXPECT_TRUE(img() == *before);
    EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
    EXPECT_FALSE(RoutingRefreshed());
    EXPECT_FALSE(EntriesRefreshed());
    EXPECT_EQ(state().GlbDisplaying, 0);
    EXPECT_EQ(state().RowAud, 3);
    // Faults are cleared so each pass starts with only its own fault.
    unit.clearFaults();
  }
  // A unit that cannot be opened at all fails the same way.
  unit.setOpenFails(true);
  Choose(GlbList::kGeneral, "Read General Setting from Zandorvik");
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
}

// Unit byte b holds 1 when b % 3 == 0, with 1 in byte 18 and 8 in byte 29. The image holds zeros,
// with 1 in byte 0, 5 in byte 29 and an unwritten AUDIO choice of 3 in byte 19. Writing General
// Setting must send the unit's record with only bytes 0..15 replaced, after which the image holds
// the same 64 bytes.
TEST_F(TransferPage, SectionWriteMergesIntoTheUnitsRecordAndShowsWhatTheImageNowHolds) {
  for (int b = 0; b < 64; ++b) unit.memory().DataGlb[static_cast<std::size_t>(b)] = static_cast<Byte>(b % 3 == 0);
  unit.memory().DataGlb[18] = 1;
  unit.memory().DataGlb[29] = 8;
  img().DataGlb.fill(0);
  img().DataGlb[29] = 5;
  img().DataGlb[0] = 1;
  page().DisplayInitial();
  page().Lbx_GlbAud->selectRow(2);
  page().Dcb_GlbAud->selectRow(3);  // an AUDIO edit not written
  MoveRoutingCursor();
  MoveEntryCursor();
  unit.clearLog();

  Choose(GlbList::kGeneral, "Write General Setting to Zandorvik");
  EXPECT_EQ(unit.count(RequestKind::RecordRead), 2u) << "the unit's record is read twice first";
  EXPECT_EQ(WrittenAreas(), std::vector<int>{AreaGlb});
  for (int b = 0; b < 64; ++b) {
    // Byte 0 (1) and bytes 1..15 (0) come from the image. Bytes 16 and 19 come from the unit as 0,
    // since 16 % 3 and 19 % 3 are 1, so the unwritten AUDIO 3 is gone. Bytes 18 and 29 also come
    // from the unit.
    const Byte expected = b == 0 ? 1 : b <= 15 ? 0 : b == 18 ? 1 : b == 29 ? 8 : static_cast<Byte>(b % 3 == 0);
    EXPECT_EQ(unit.memory().DataGlb[static_cast<std::size_t>(b)], expected) << "unit byte " << b;
    EXPECT_EQ(img().DataGlb[static_cast<std::size_t>(b)], expected) << "image byte " << b;
  }
  EXPECT_EQ(Status(), "Writing completed.");
  // The other sections show the unit's bytes; their rows stay; the pages that read 18 and 29 follow.
  EXPECT_EQ(Cell(page().Lbx_GlbAud, 1, 1), "Stereo");
  EXPECT_EQ(Cell(page().Lbx_GlbAud, 2, 1), "Latched");
  EXPECT_EQ(Cell(page().Lbx_GlbOth, 2, 1), "8");
  EXPECT_EQ(state().RowAud, 2);
  // Row 2 stays selected, and its popup follows the unit's code 0.
  EXPECT_EQ(Shown(page().Dcb_GlbAud), "Latched");
  EXPECT_TRUE(RoutingRefreshed());
  EXPECT_TRUE(RoutingShowsStereo());
  EXPECT_TRUE(EntriesRefreshed());
  EXPECT_EQ(EntriesShown(), 8);
}

// The unit's record is read before any write. When that read goes unanswered no write is sent, the
// image keeps its pending OTHERS choice, and unit byte 29 keeps 9.
TEST_F(TransferPage, SectionWriteWithoutTheUnitsRecordSendsNothing) {
  unit.memory().DataGlb.fill(9);
  FillBufferWithLeftovers();
  page().Lbx_GlbOth->selectRow(2);
  page().Dcb_GlbOth->selectRow(6);
  const auto before = std::make_unique<DeviceImage>(img());
  FailReads();
  Choose(GlbList::kOthers, "Write OTHERS to Zandorvik");
  EXPECT_EQ(Writes(), 0u);
  EXPECT_TRUE(img() == *before);
  EXPECT_EQ(unit.memory().DataGlb[29], 9);
  EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
}

// Every unit device gets the title "Unit dev" and entry bytes 2 = 0 and 3 = 100. A short answer on
// a device table chunk, after the titles came whole, must leave the image, the list and the preset
// page as they were.
TEST_F(TransferPage, DeviceListReadTakesTitlesAndTableTogetherOrNotAtAll) {
  for (int d = 0; d < 16; ++d) {
    StoreTitle(layout::TitleField(unit.memory(), AreaDevTtl, d), std::string_view("Unit dev"));
    layout::dev::Entry(unit.memory().DataDevInfo, d)[2] = 0;
    layout::dev::Entry(unit.memory().DataDevInfo, d)[3] = 100;
  }
  // Puts a program change on the preset page whose cell names "Device.10", the title of device row
  // 9, until a read replaces it.
  ShowProgramChange(0, 9, 0);
  MoveDeviceCursor();
  page().Lbx_GlbDev->selectRow(9);

  // Incomplete: the table does not come whole after the titles did.
  const auto before = std::make_unique<DeviceImage>(img());
  unit.addFault(match::ReadChunk(AreaDevInfo, 0, 2), Fault::Short);
  Choose(GlbList::kDevices, "Read Device List from Zandorvik");
  EXPECT_TRUE(img() == *before);
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 9, 1), "Device.10");
  EXPECT_FALSE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 2), "Device (Device.10)");
  unit.clearFaults();

  // Retried without the fault, both tables arrive; the title cache, the device row reset to 0, the
  // entry cell (byte 3 = 100), the General Setting list and the preset page all follow.
  Choose(GlbList::kDevices, "Read Device List from Zandorvik");
  EXPECT_EQ(img().DataDevTtl, unit.memory().DataDevTtl);
  EXPECT_EQ(img().DataDevInfo, unit.memory().DataDevInfo);
  EXPECT_EQ(m().TtlDev[9], "Unit dev");
  EXPECT_EQ(m().DevOffSet[9], 0);
  EXPECT_EQ(state().RowDev, 0);
  EXPECT_EQ(page().Lbx_GlbDev->selectedRow(), 0);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 9, 1), "Unit dev");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 9, 5), "100");
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 3, 1), "Device (Unit dev)") << "the General Setting shows the new titles";
  EXPECT_EQ(page().Txf_GlbDevTtl->text(), "Unit dev");
  EXPECT_TRUE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 2), "Device (Unit dev)") << "the preset page names the devices anew";
  EXPECT_EQ(Status(), "Reading completed.");
}

// The Device List write sends titles then table, and the SysEx write sends its four records;
// neither changes the image, and the unit ends released.
TEST_F(TransferPage, DeviceListAndSysExWritesSendTheirAreasAndLeaveTheImage) {
  layout::sysex::Set(img(), 7, 3, 0x11);
  StoreTitle(layout::TitleField(img(), AreaDevTtl, 4), std::string_view("Synth"));
  const auto before = std::make_unique<DeviceImage>(img());
  Choose(GlbList::kDevices, "Write Device List to Zandorvik");
  EXPECT_EQ(WrittenAreas(), (std::vector<int>{AreaDevTtl, AreaDevInfo}));
  EXPECT_EQ(unit.memory().DataDevTtl, img().DataDevTtl);
  EXPECT_EQ(Status(), "Writing completed.");
  unit.clearLog();
  Choose(GlbList::kSysEx, "Write MIDI SysEx to Zandorvik");
  EXPECT_EQ(WrittenAreas(), (std::vector<int>(4, AreaSys))) << "the four records of the SysEx table";
  EXPECT_EQ(unit.memory().DataSys, img().DataSys);
  EXPECT_TRUE(img() == *before);
  EXPECT_FALSE(unit.held()) << "the unit is released";

  // A title write that goes unanswered sends no table and releases the unit.
  unit.clearLog();
  // A silent title header must stop the write before any device table request.
  unit.addFault(match::WriteHeader(AreaDevTtl, 0), Fault::Silent);
  Choose(GlbList::kDevices, "Write Device List to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
  for (const Request& r : unit.requests()) EXPECT_NE(r.area, AreaDevInfo);
  EXPECT_FALSE(unit.held());
}

// The title write releases and resets the unit itself when it fails, so the unit leaves its hold
// period even while a silent recall has set HidError, which keeps the single release request quiet.
TEST_F(TransferPage, AFailedTitleWriteEndsTheHoldWhateverHidErrorSays) {
  struct Case {
    const char* name;
    std::function<void(UnitEmulator&)> fail;
  };
  // Four ways the title write can fail: a silent header, a silent chunk 2, a late chunk 0, or
  // every answer 250 ms late.
  const Case cases[] = {
      {"silent header", [](UnitEmulator& u) { u.addFault(match::WriteHeader(AreaDevTtl, 0), Fault::Silent); }},
      {"silent chunk 2", [](UnitEmulator& u) { u.addFault(match::WriteChunk(AreaDevTtl, 0, 2), Fault::Silent); }},
      {"chunk 0 answered late", [](UnitEmulator& u) { u.addFault(match::WriteChunk(AreaDevTtl, 0, 0), Fault::Late); }},
      {"every answer 250 ms late", [](UnitEmulator& u) { u.delayAnswers(match::Any(), 250); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit.clearFaults();
    // Each case starts from HidError at 1, set by a recall that the unit leaves unanswered.
    unit.addFault(match::Kind(RequestKind::Recall), Fault::Silent);
    main->RecallPst(3);
    ASSERT_EQ(main->HidError(), 1);
    // The recall's fault and its requests are cleared so that the counts below see only the title
    // write.
    unit.clearFaults();
    unit.clearLog();
    c.fail(unit);

    Choose(GlbList::kDevices, "Write Device List to Zandorvik");

    EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
    EXPECT_FALSE(unit.held());
    // Exactly one release is sent, and the last request is a reset.
    EXPECT_EQ(unit.count(RequestKind::Release), 1u);
    EXPECT_EQ(unit.requests().back().kind, RequestKind::Reset);
    for (const Request& r : unit.requests()) EXPECT_NE(r.area, AreaDevInfo);
    // The next poll's identify request reaches a unit outside its hold period.
    unit.clearFaults();
    Poll();
    ASSERT_EQ(unit.requests().back().kind, RequestKind::Identify);
    EXPECT_FALSE(unit.requests().back().duringHold);
    // Cleared so the next case sets it again through its own recall.
    main->SetHidError(0);
  }
}

// Unit slot n's first byte holds n. A late answer to one SysEx chunk must leave the image whole;
// on retry all 64 slots arrive, and slot 63 shows 63 as "3F".
TEST_F(TransferPage, SysExReadIsTakenWholeOrNotAtAll) {
  for (int n = 0; n < 64; ++n) layout::sysex::Set(unit.memory(), n, 0, static_cast<Byte>(n));
  const auto before = std::make_unique<DeviceImage>(img());
  unit.addFault(match::ReadChunk(AreaSys, 3, 3), Fault::Late);
  Choose(GlbList::kSysEx, "Read MIDI SysEx from Zandorvik");
  EXPECT_TRUE(img() == *before);
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
  EXPECT_EQ(Cell(page().Lbx_GlbSys, 63, 1), "--");
  unit.clearFaults();

  Choose(GlbList::kSysEx, "Read MIDI SysEx from Zandorvik");
  EXPECT_EQ(img().DataSys, unit.memory().DataSys);
  EXPECT_EQ(Cell(page().Lbx_GlbSys, 63, 1), "3F");
  EXPECT_EQ(Status(), "Reading completed.");
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// While a transfer waits on the unit the page takes no input: a title typed then is refused, not
// stored and wiped, and a failed read leaves the image, the list and the field as they were.
TEST_F(TransferPage, ATitleTypedWhileTheDeviceListIsReadIsRefusedAndAFailedReadIsToldInABox) {
  page().Lbx_GlbDev->selectRow(3);
  const auto before = std::make_unique<DeviceImage>(img());
  // A device table chunk goes unanswered, so the read fails after the titles have come.
  unit.addFault(match::ReadChunk(AreaDevInfo, 0, 1), Fault::Silent);
  bool typed = false;
  // Runs while the read waits on the unit; the flag makes it type only once, at the first wait.
  time.onYield = [&](int) {
    if (typed) return;
    typed = true;
    EXPECT_FALSE(page().Txf_GlbDevTtl->isEnabled()) << "the page shows it is busy";
    QTest::keyClicks(page().Txf_GlbDevTtl, "Typed");
  };
  Choose(GlbList::kDevices, "Read Device List from Zandorvik");
  time.onYield = nullptr;
  ASSERT_TRUE(typed);
  EXPECT_TRUE(img() == *before);
  // Row 3's title in the image is "Device.04"; the typed text must not stay in the field.
  EXPECT_EQ(page().Txf_GlbDevTtl->text(), "Device.04") << "the field shows what the image holds";
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 3, 1), "Device.04");
  EXPECT_TRUE(page().isEnabled());
  EXPECT_EQ(Status(), "Reading failed.");
  EXPECT_EQ(prompter.texts(Kind::Caution),
            QStringList{"Reading from Zandorvik failed.\nRead: Device Titles.\nNot read: Device List (Zandorvik "
                        "gave no complete answer).\nThe editor's data has not been changed."});
}

// A section write sends the unit's record with only the section as it stood when the user asked;
// a choice tried in another section while it waits is refused. An unanswered write is told.
TEST_F(TransferPage, ASectionWriteSendsOnlyItsSectionAndAnUnansweredOneIsToldInABox) {
  // Unit bytes are all 1 and image bytes all 0. OTHERS row 2 is selected so that its popup takes
  // the Down key pressed during the write.
  for (int b = 0; b < 64; ++b) unit.memory().DataGlb[static_cast<std::size_t>(b)] = 1;
  img().DataGlb.fill(0);
  page().DisplayInitial();
  ClickCell(page().Lbx_GlbOth, 2, 1);
  ASSERT_EQ(state().RowOth, 2);
  unit.addFault(match::WriteChunk(AreaGlb, 0, 0), Fault::Silent);
  time.onYield = [&](int) {
    QTest::keyClick(page().Dcb_GlbOth, Qt::Key_Down);  // an OTHERS choice while AUDIO is written
  };
  Choose(GlbList::kAudio, "Write AUDIO to Zandorvik");
  time.onYield = nullptr;
  for (int b = 0; b < 64; ++b) {
    // The unit holds the AUDIO bytes 17..24 as 0 although its answer never came. Every other byte
    // is the unit's 1, and the image holds the same values.
    const Byte expected = b >= 17 && b <= 24 ? 0 : 1;
    EXPECT_EQ(unit.memory().DataGlb[static_cast<std::size_t>(b)], expected) << "unit byte " << b;
    EXPECT_EQ(img().DataGlb[static_cast<std::size_t>(b)], expected) << "image byte " << b;
  }
  EXPECT_EQ(Status(), "Writing failed.");
  EXPECT_EQ(prompter.texts(Kind::Caution),
            QStringList{"Writing to Zandorvik failed.\nRead: Global Record.\nSent, but Zandorvik did not answer: "
                        "Global Record. Zandorvik may hold it incomplete."});
}

}  // namespace
}  // namespace zv::test
