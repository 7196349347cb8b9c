// The preset list: rows and selection, the recall, browsing without writing, the context menu by
// connection state, read and write against the unit, drag moves, copy and defaults.
#include <QContextMenuEvent>
#include <QTest>

#include "PresetPageFixture.h"
#include "model/Defaults.h"
#include "model/Layout.h"
#include "model/ListMove.h"
#include "model/Titles.h"
#include "pages/preset/PresetListRules.h"

namespace zv::test {
namespace {

using Pst = std::array<Byte, 192>;

// An empty subclass of the preset-page fixture that gives the list tests their own suite name.
class PresetList : public PresetPageFixture {};

TEST_F(PresetList, ShowsTheNineHundredPresetsAndTheGlobalPresetWithTheirTitles) {
  ui::ListBox* list = page().Lbx_PstPst;
  // There are 900 presets in rows 0 to 899, plus the global preset in row 900, 901 rows in total.
  // The number column reads " P.001" for row 0 and " P.GLB" for row 900.
  ASSERT_EQ(list->rowCount(), 901);
  EXPECT_EQ(list->cell(0, 0), " P.001");
  EXPECT_EQ(list->cell(899, 0), " P.900");
  EXPECT_EQ(list->cell(900, 0), " P.GLB");
  EXPECT_EQ(list->cell(0, 1), "Preset.001");
  EXPECT_EQ(list->cell(900, 1), "Global.Pst");
  EXPECT_EQ(list->selectedRow(), 0);

  // A second display keeps exactly one set of rows in every list and popup.
  page().DisplayInitial(900);
  // A second `DisplayInitial` must not append rows again. The list and popup counts after two
  // calls must equal those of a single fill, and row 900 ends up selected and shown.
  page().DisplayInitial(900);
  EXPECT_EQ(list->rowCount(), 901);
  EXPECT_EQ(page().Dcb_PstBpm->count(), 173);
  EXPECT_EQ(page().Dcb_PstVol1->count(), 128);
  EXPECT_EQ(page().Dcb_PstVol2->count(), 128);
  EXPECT_EQ(page().Dcb_PstXpdl1->count(), 2);
  EXPECT_EQ(list->selectedRow(), 900);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Global.Pst");
  EXPECT_EQ(state().RowPst, 900);
  EXPECT_EQ(state().PstDisplaying, 0);
}

TEST_F(PresetList, SelectingAPresetShowsItAndRecallsItOnlyFromAConnectedUnit) {
  // Byte 111 = 120 shows as "120" in the BPM popup, and byte 32 = 97 as " 0.0 dB" in the first
  // volume popup.
  m().DataPst[4][111] = 120;
  m().DataPst[4][32] = 97;
  // In connection state 2 a selection also sends a recall request, with the row as the record
  // number.
  Connect(2);
  Select(4);
  EXPECT_EQ(state().RowPst, 4);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Preset.005");
  EXPECT_EQ(page().Dcb_PstBpm->currentText(), "120");
  EXPECT_EQ(page().Dcb_PstVol1->currentText(), " 0.0 dB");
  ASSERT_EQ(unit.count(RequestKind::Recall), 1u);
  EXPECT_EQ(unit.requests().back().record, 4);

  Select(900);  // the global preset is recalled as number 900
  ASSERT_EQ(unit.count(RequestKind::Recall), 2u);
  EXPECT_EQ(unit.requests().back().record, 900);

  // After `Connect(0)` the recall count starts again from zero, and a selection still changes
  // `RowPst` but sends nothing.
  Connect(0);
  Select(5);
  EXPECT_EQ(state().RowPst, 5);
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
}

// The list keys move between rows as in any desktop list: End reaches the global preset, which
// the page shows and a connected unit recalls, as a click on it would.
TEST_F(PresetList, ListKeysMoveBetweenPresetsAndRecallWhatTheySelect) {
  Connect(2);
  ui::ListBox* list = page().Lbx_PstPst;
  list->setFocus();
  // End jumps to the last row, the global preset, and must behave like a click: it shows the
  // preset and sends recall 900.
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(list->selectedRow(), 900);
  EXPECT_EQ(list->cell(list->selectedRow(), 0), " P.GLB");
  EXPECT_EQ(state().RowPst, 900);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Global.Pst");
  ASSERT_EQ(unit.count(RequestKind::Recall), 1u);
  EXPECT_EQ(unit.requests().back().record, 900);

  // PageUp moves by a visible page, whose size depends on the view height. Only bounds are
  // checked: it must leave row 900 and go further back than one row, but by fewer than 20.
  QTest::keyClick(list, Qt::Key_PageUp);
  const int pageUp = list->selectedRow();
  EXPECT_LT(pageUp, 899);
  EXPECT_GT(pageUp, 880);
  EXPECT_EQ(state().RowPst, pageUp);
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(state().RowPst, 0);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Preset.001");
  QTest::keyClick(list, Qt::Key_PageDown);
  EXPECT_GT(state().RowPst, 1);
  // Four keys each selected a new row, End, PageUp, Home and PageDown, so four recalls were sent,
  // the last for the current row.
  ASSERT_EQ(unit.count(RequestKind::Recall), 4u);
  EXPECT_EQ(unit.requests().back().record, state().RowPst);
}

TEST_F(PresetList, DisplayAndSelectionsMadeByCodeWhileBusyRecallNothingAndWriteNothing) {
  Connect(2);
  // Displaying by code never recalls, even with a unit connected.
  page().DisplayInitial(7);
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
  // `PstDisplaying = 1` marks the page busy: the selection of row 9 is ignored and `RowPst` stays
  // at 7.
  state().PstDisplaying = 1;
  const DeviceImage before = m();
  Select(9);
  EXPECT_EQ(state().RowPst, 7);
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
  // The popups' choices made while busy write nothing either, and the stored rows show again.
  const std::array<ui::PopupMenu*, 4> popups{page().Dcb_PstBpm, page().Dcb_PstVol1, page().Dcb_PstVol2,
                                             page().Dcb_PstXpdl1};
  // Records each popup's shown row so the test can check that choices made while busy are undone
  // on screen.
  std::array<int, 4> shown{};
  for (std::size_t i = 0; i < popups.size(); ++i) shown[i] = popups[i]->selectedRow();
  Choose(page().Dcb_PstBpm, 5);
  Choose(page().Dcb_PstVol1, 5);
  Choose(page().Dcb_PstVol2, 5);
  Choose(page().Dcb_PstXpdl1, 1);
  // Casting compares only the `DeviceImage` part of the model, so any other model state does not
  // affect the check.
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);
  for (std::size_t i = 0; i < popups.size(); ++i) EXPECT_EQ(popups[i]->selectedRow(), shown[i]) << i;
  state().PstDisplaying = 0;
  // Once no longer busy, index 6 in the first volume popup is stored unchanged in byte 32 of
  // preset 7.
  Choose(page().Dcb_PstVol1, 6);
  EXPECT_EQ(m().DataPst[7][32], 6);
}

TEST_F(PresetList, BrowsingEveryPresetChangesNoByte) {
  // Odd bytes everywhere, then every preset selected, with the hold set and other pages shown.
  for (int r = 0; r < 901; r += 3) {
    // Every third record and every seventh byte gets a value that differs from the defaults; `&
    // 0xFF` keeps it a byte. For example, r=3, b=7 gives 93 + 119 = 212.
    for (int b = 0; b < 192; b += 7) m().DataPst[r][b] = static_cast<Byte>((r * 31 + b * 17) & 0xFF);
  }
  // The titles are re-derived from the altered bytes before the snapshot, so the comparison is not
  // affected by stale titles.
  ReadTtl(m());
  const DeviceImage before = m();
  for (int r = 0; r < 901; ++r) {
    Select(r);
    // On every 50th row the hold box is set and the page is stepped up, so browsing is also
    // exercised with those states changed.
    if (r % 50 == 0) {
      page().Cbx_PstHldSw->setChecked(true);
      page().Btn_PstPgUp->click();
    }
  }
  page().DisplayInitial(0);
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);
}

TEST_F(PresetList, KeepTheCurrentPageDecidesWhichIaPageASelectionShows) {
  // Two page-ups followed by a selection go back to page index 0, because "Keep the current page"
  // is off. With it on, the page index 1 reached by one click survives the selection and shows as
  // "PAGE 2".
  page().Btn_PstPgUp->click();
  page().Btn_PstPgUp->click();
  Select(3);
  EXPECT_EQ(state().NrPgOnPst, 0);
  page().Btn_PstPgUp->click();
  page().Cbx_PstKeep->setChecked(true);
  Select(4);
  EXPECT_EQ(state().NrPgOnPst, 1);
  EXPECT_EQ(page().Lbl_PstPg->text(), "PAGE 2");
}

TEST_F(PresetList, MenuOffersTheUnitItemsOnlyWithAUnitInNormalMode) {
  // The menu items the prompter must record for each connection state, joined with "|". The unit
  // items appear only in state 2.
  const struct {
    int connection;
    QString items;
  } cases[] = {
      {0, "Set to Default|Copy to"},
      {1, "Set to Default|Copy to"},
      {2, "Read from Zandorvik|Write to Zandorvik|Set to Default|Copy to"},
  };
  for (const auto& c : cases) {
    Connect(c.connection);
    // Clearing the prompter's log leaves exactly one recorded menu per case.
    prompter.shown.clear();
    Menu("");  // dismissed: nothing happens
    ASSERT_EQ(prompter.texts(Kind::Menu).size(), 1);
    EXPECT_EQ(prompter.texts(Kind::Menu)[0], c.items) << "connection " << c.connection;
  }
}

// A right-click first makes the preset under the pointer the page's preset, as a left click does
// (shown and recalled), and its menu then acts on that preset.
TEST_F(PresetList, RightClickSelectsThePresetUnderThePointerAndTheMenuActsOnIt) {
  Connect(2);
  Select(1);  // P.002, edited
  // Captured before any edit, so it holds preset 4 as it is when unchanged. Byte 176, the first
  // title byte, is then altered in presets 2 and 4, so a reset of preset 4 must restore this copy
  // while preset 2 keeps its edit.
  const auto factory4 = m().DataPst[3];
  m().DataPst[1][176] = 'Q';
  m().DataPst[3][176] = 'Q';
  const auto edited2 = m().DataPst[1];
  unit.clearLog();

  ui::ListBox* list = page().Lbx_PstPst;
  prompter.menuAnswers.push_back("Set to Default");
  RightClickRow(list, 3);  // P.004
  EXPECT_EQ(list->selectedRow(), 3);
  EXPECT_EQ(state().RowPst, 3);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Preset.004");
  ASSERT_EQ(unit.count(RequestKind::Recall), 1u);
  EXPECT_EQ(unit.requests().back().record, 3);
  EXPECT_EQ(m().DataPst[3], factory4) << "the preset right-clicked was reset";
  EXPECT_EQ(m().DataPst[1], edited2) << "the preset selected before was not";
  EXPECT_EQ(Status(), "Default completed.");

  // A right-click on the selected row opens its menu and changes nothing else; a left click still
  // selects.
  unit.clearLog();
  // An empty answer dismisses the menu. A right-click on the already selected row must not recall
  // again, but it still opens a second menu.
  prompter.menuAnswers.push_back("");
  RightClickRow(list, 3);
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
  EXPECT_EQ(prompter.texts(Kind::Menu).size(), 2);
  // A left click at the centre of row 5's title cell selects that row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(5, 1)).center());
  EXPECT_EQ(state().RowPst, 5);
}

TEST_F(PresetList, ReadFromZandorvikTakesACompleteRecordAndShowsIt) {
  Connect(2);
  Select(4);
  unit.memory().DataPst[4] = m().DataPst[4];
  // The title is padded with spaces to 16 bytes, and the shown title drops the trailing spaces.
  const char title[] = "From the unit   ";
  for (int i = 0; i < 16; ++i) unit.memory().DataPst[4][176 + i] = static_cast<Byte>(title[i]);
  // These bytes must reach the popups: the second volume popup at index 100, and the second pedal
  // popup enabled at index 3.
  unit.memory().DataPst[4][33] = 100;
  unit.memory().DataPst[4][104] = 1;
  unit.memory().DataPst[4][105] = 3;
  // The page is moved to IA page 1 and MIDI row 5 beforehand, so the read must reset both to 0.
  page().Btn_PstPgUp->click();
  state().RowMidi = 5;
  unit.clearLog();
  Menu("Read from Zandorvik");
  EXPECT_TRUE(m().DataPst[4] == unit.memory().DataPst[4]);
  EXPECT_EQ(m().TtlPst[4], "From the unit");
  EXPECT_EQ(page().Lbx_PstPst->cell(4, 1), "From the unit");
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "From the unit");
  EXPECT_EQ(page().Dcb_PstVol2->currentIndex(), 100);
  EXPECT_TRUE(page().Dcb_PstXpdl2->isEnabled());
  EXPECT_EQ(page().Dcb_PstXpdl2->currentIndex(), 3);
  EXPECT_EQ(state().RowMidi, 0);
  EXPECT_EQ(state().NrPgOnPst, 0);
  EXPECT_EQ(state().LoopRow, 0);
  EXPECT_EQ(state().LoopClm, 1);
  EXPECT_EQ(state().PstDisplaying, 0);
  EXPECT_EQ(Status(), "Reading completed.");
  // A read fetches the record but sends no recall.
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
}

TEST_F(PresetList, AnIncompleteReadLeavesThePresetAndSaysItFailed) {
  // Each fault is applied in turn to the read request matched by `ReadChunk(0, 4, 1)`. The unit's
  // copy is filled with 0x33, so any byte taken from a failed read would show in the local record.
  for (Fault fault : {Fault::Silent, Fault::Short, Fault::Late}) {
    Connect(2);
    Select(4);
    const Pst before = m().DataPst[4];
    unit.memory().DataPst[4].fill(0x33);
    unit.clearFaults();
    unit.addFault(match::ReadChunk(0, 4, 1), fault);
    Menu("Read from Zandorvik");
    EXPECT_TRUE(m().DataPst[4] == before) << static_cast<int>(fault);
    EXPECT_EQ(page().Lbx_PstPst->cell(4, 1), "Preset.005");
    EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
    EXPECT_EQ(state().PstDisplaying, 0);
  }
  // A unit gone between the menu and the read: no transfer at all, still reported.
  Connect(2);
  unit.clearFaults();
  // The menu was offered while the unit was connected, but it is gone when the read starts.
  unit.setPresent(false);
  const Pst before = m().DataPst[4];
  Menu("Read from Zandorvik");
  EXPECT_TRUE(m().DataPst[4] == before);
  EXPECT_TRUE(Status().startsWith("Reading failed"));
}

TEST_F(PresetList, WriteToZandorvikSendsTheShownPresetAndReportsAFailedWrite) {
  Connect(2);
  Select(6);
  m().DataPst[6][40] = 0x5A;
  const DeviceImage before = m();
  Menu("Write to Zandorvik");
  EXPECT_TRUE(unit.memory().DataPst[6] == m().DataPst[6]);
  EXPECT_EQ(Status(), "Writing completed.");
  // Writing sends the local record but leaves the local model unchanged.
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);

  // A silent fault on the matched write chunk makes the next write end with a "Writing failed"
  // status.
  unit.addFault(match::WriteChunk(0, 6, 2), Fault::Silent);
  Menu("Write to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();

  unit.clearFaults();
  unit.setPresent(false);
  Menu("Write to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed"));
}

TEST_F(PresetList, SetToDefaultResetsTheShownPresetAndRefillsThePage) {
  const struct {
    int row;
    const char* title;
    Byte type, program;
  } cases[] = {
      {0, "Preset.001", 1, 0},   {127, "Preset.128", 1, 127},
      {128, "Preset.129", 0, 0}, {899, "Preset.900", 0, 0},  // no program beyond 127: no message
      {900, "Global.Pst", 0, 0},
  };
  for (const auto& c : cases) {
    Select(c.row);
    // Filling the record with 0xEE forces every default byte to be rewritten. The page-up and MIDI
    // row 4 test which state the reset keeps: the IA page stays at 1, while the MIDI row returns
    // to 0.
    m().DataPst[c.row].fill(0xEE);
    page().Btn_PstPgUp->click();
    state().RowMidi = 4;
    Menu("Set to Default");
    const Pst& rec = m().DataPst[c.row];
    EXPECT_EQ(m().TtlPst[c.row], c.title) << c.row;
    EXPECT_EQ(page().Lbx_PstPst->cell(c.row, 1).toStdString(), c.title);
    EXPECT_EQ(page().Txf_PstPstTtl->text().toStdString(), c.title);
    EXPECT_EQ(rec[111], 39);
    EXPECT_EQ(rec[32], 97);
    EXPECT_EQ(page().Dcb_PstBpm->currentText(), "Global");
    EXPECT_EQ(rec[56], 0);
    EXPECT_EQ(rec[70], 15);
    EXPECT_EQ(rec[86], 16);
    EXPECT_EQ(rec[112], c.type) << c.row;
    EXPECT_EQ(rec[114], c.program) << c.row;
    EXPECT_EQ(Status(), "Default completed.");
    EXPECT_EQ(state().RowMidi, 0);
    EXPECT_EQ(state().NrPgOnPst, 1);  // the IA page shown stays
    EXPECT_EQ(state().LoopClm, 1);
    EXPECT_EQ(state().PstDisplaying, 0);
    // After a reset, the connection timer must be running and `ConnectDeviceOld` must be 0.
    EXPECT_TRUE(main->Tmr_Connect->isActive());
    EXPECT_EQ(m().ConnectDeviceOld, 0);
  }
}

TEST_F(PresetList, DragMovesRecordsAndKeepsTheListTheTitlesAndThePageInStep) {
  struct Case {
    int from, to;
  };
  // The cases cover moves in both directions, the two ends of the list, a move onto the last row,
  // and a drop onto its own row.
  const Case cases[] = {{2, 5}, {5, 2}, {0, 900}, {900, 0}, {899, 900}, {3, 3}};
  for (const Case& c : cases) {
    // Each case starts from the defaults so that earlier moves do not carry over.
    DataDefault(m());
    ReadTtl(m());
    page().DisplayInitial(0);
    Connect(2);
    Select(c.from);
    unit.clearLog();
    DeviceImage expect = m();
    // The expected image is built by applying `MoveItem` to a copy, and the page's drop must
    // produce exactly that result.
    MoveItem(std::span(expect.DataPst), 1, c.from, c.to);

    ui::ListBox* list = page().Lbx_PstPst;
    // A drag start marks the page busy and remembers the source row.
    emit list->rowDragStarted(c.from);
    EXPECT_EQ(state().DragPstIng, 1);
    EXPECT_EQ(state().PstDisplaying, 1);
    EXPECT_EQ(state().DropPstRow, c.from);
    // `% 901` wraps row 900 to 0, keeping the selected row inside the list.
    Select((c.from + 1) % 901);  // selections during the drag neither show nor recall
    EXPECT_EQ(state().RowPst, c.from);
    emit list->rowDropped(c.from, c.to);
    DragEnds();

    EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == expect) << c.from << "->" << c.to;
    EXPECT_EQ(state().RowPst, c.to);
    EXPECT_EQ(page().Lbx_PstPst->selectedRow(), c.to);
    EXPECT_EQ(state().DragPstIng, 0);
    EXPECT_EQ(state().PstDisplaying, 0);
    EXPECT_EQ(unit.count(RequestKind::Recall), 0u);
    // The number column stays with the row position while the title follows the moved record,
    // checked at both ends of the move.
    for (int r : {c.from, c.to}) {
      EXPECT_EQ(page().Lbx_PstPst->cell(r, 1).toStdString(), m().TtlPst[r]);
      EXPECT_EQ(page().Lbx_PstPst->cell(r, 0).toStdString(), preset::PresetNumberText(r));
    }
    EXPECT_EQ(page().Txf_PstPstTtl->text().toStdString(), m().TtlPst[c.to]);
  }
}

TEST_F(PresetList, ADragThatLeavesAndEndsElsewhereClearsItsFlagsAndMovesNothing) {
  Connect(2);
  Select(10);
  unit.clearLog();
  const DeviceImage before = m();
  ui::ListBox* list = page().Lbx_PstPst;
  emit list->rowDragStarted(10);
  // Leaving the list clears the drag flag but not the busy flag; only the end of the drag clears
  // that.
  emit list->rowDragExited();
  EXPECT_EQ(state().DragPstIng, 0);
  EXPECT_EQ(state().PstDisplaying, 1);  // still busy: the drag has not ended
  emit list->rowDragEntered();          // it returns ...
  Select(20);                           // ... and the list follows the pointer
  EXPECT_EQ(state().RowPst, 10);
  emit list->rowDragExited();
  DragEnds();  // ... and ends outside the list
  EXPECT_EQ(state().DragPstIng, 0);
  EXPECT_EQ(state().PstDisplaying, 0);
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);
  EXPECT_EQ(unit.count(RequestKind::Recall), 0u);

  // A drop without a drag that started in the list moves nothing.
  emit list->rowDropped(3, 8);
  EXPECT_TRUE(static_cast<const DeviceImage&>(m()) == before);
  // A drop beyond the last row lands on the last row.
  emit list->rowDragStarted(0);
  // A drop row beyond the list is clamped to the last row, 900.
  emit list->rowDropped(0, 5000);
  EXPECT_EQ(state().RowPst, 900);
  EXPECT_EQ(state().PstDisplaying, 0);
}

TEST_F(PresetList, RowsAreGreyWhileADragIsOverTheList) {
  ui::ListBox* list = page().Lbx_PstPst;
  Select(1);
  const auto background = [&](int row) {
    // Masking with 0xFFFFFF drops the alpha channel so only the RGB value is compared.
    return list->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color().rgb() & 0xFFFFFF;
  };
  const auto text = [&](int row) {
    return list->model()->index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color().rgb() & 0xFFFFFF;
  };
  // The selected row has a green background and black text, and other rows have a black background
  // and white text. While a drag is over the list, the other rows turn grey (0x4F4F4F) and the
  // selected row stays green.
  EXPECT_EQ(background(1), 0x008000u);
  EXPECT_EQ(text(1), 0x000000u);
  EXPECT_EQ(background(2), 0x000000u);
  EXPECT_EQ(text(2), 0xFFFFFFu);
  emit list->rowDragStarted(1);
  EXPECT_EQ(background(2), 0x4F4F4Fu);
  EXPECT_EQ(background(1), 0x008000u);
  emit list->rowDragExited();
  DragEnds();
  EXPECT_EQ(background(2), 0x000000u);
}

TEST_F(PresetList, CopyToAsksTheDialogAndTheTimerActsOnItsAnswer) {
  Select(3);
  // Set beforehand to see what the dialog changes: it resets `CopyArea` to 0 but keeps `CopyAdd`.
  m().CopyAdd = 17;
  m().CopyArea = PartTtl;
  prompter.modalActions.push_back(ScriptedPrompter::PressCancel());
  Menu("Copy to");
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Modal), QStringList{"Copy to Preset"});
  EXPECT_EQ(m().CopyWhat, KindPst);
  EXPECT_EQ(m().CopyArea, 0);
  EXPECT_EQ(m().CopyAdd, 17) << "kept from the last confirmed copy";
  EXPECT_EQ(m().CopyDone, CopyCancelled);
  // The menu only starts the timer; the copy itself happens on a later tick, based on `CopyDone`.
  EXPECT_TRUE(page().Tmr_CopyPst->isActive());
  EXPECT_EQ(page().Tmr_CopyPst->interval(), 50);

  const DeviceImage before = m().image();
  // A tick after a cancelled dialog stops the timer, clears `CopyDone` and copies nothing.
  Tick(page().Tmr_CopyPst);  // cancelled: nothing copied, nothing said
  EXPECT_FALSE(page().Tmr_CopyPst->isActive());
  EXPECT_EQ(m().CopyDone, 0);
  EXPECT_TRUE(m().image() == before);
  EXPECT_NE(Status(), "Copy completed");

  // Restarted with `CopyDone` at 0: with no answer yet, the tick leaves the timer running.
  page().Tmr_CopyPst->start();
  Tick(page().Tmr_CopyPst);  // no answer yet: the tick waits
  EXPECT_TRUE(page().Tmr_CopyPst->isActive());

  // Confirmed in the dialog: the title part of preset 4 to preset 900.
  page().Tmr_CopyPst->stop();
  prompter.modalActions.push_back(ScriptedPrompter::CopyTo(900, PartTtl));
  Menu("Copy to");
  EXPECT_EQ(m().CopyDone, CopyConfirmed);
  Tick(page().Tmr_CopyPst);
  EXPECT_FALSE(page().Tmr_CopyPst->isActive());
  // Only the title part was copied, from preset 4 to the global preset.
  EXPECT_EQ(m().TtlPst[900], m().TtlPst[3]);
  EXPECT_EQ(Status(), "Copy completed");
}

struct CopyCase {
  const char* name;
  int source;
  std::int64_t add;
  int area;
};

class PresetCopy : public PresetPageFixture, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(PresetCopy, CopiesThePartToTheTargetsAndShowsTheirTitles) {
  const CopyCase c = GetParam();
  Select(c.source);
  auto& src = m().DataPst[c.source];
  // Bytes 0 to 175 get `b ^ 0x55` and bytes 176 to 191 get the title, so every byte of the source
  // differs from the other records.
  for (int b = 0; b < 176; ++b) src[b] = static_cast<Byte>(b ^ 0x55);
  const char title[] = "Copied title    ";
  for (int i = 0; i < 16; ++i) src[176 + i] = static_cast<Byte>(title[i]);
  ReadTtl(m());
  page().DisplayInitial(c.source);
  const DeviceImage before = m();
  Menu("Copy to");
  // The dialog's answer is set directly after the menu has opened it, and the next tick acts on
  // it.
  m().CopyAdd = c.add;
  m().CopyArea = c.area;
  m().CopyDone = 2;
  Tick(page().Tmr_CopyPst);

  EXPECT_FALSE(page().Tmr_CopyPst->isActive());
  EXPECT_EQ(m().CopyDone, 0);
  EXPECT_EQ(Status(), "Copy completed");
  // The part's byte range is inclusive at both ends, as the loop below tests it.
  const layout::ByteRange part = layout::pst::PartRange(c.area);
  const bool titles = c.area == PartAll || c.area == PartTtl;
  for (int r = 0; r < 901; ++r) {
    // A target is every record when `add` is 901 or more, otherwise only row `add`. Bytes outside
    // the part, and all bytes of records that are not targets, keep their earlier values.
    const bool target = c.add >= 901 || r == c.add;
    for (int b = 0; b < 192; ++b) {
      const bool copied = target && b >= part.first && b <= part.last;
      ASSERT_EQ(m().DataPst[r][b], copied ? before.DataPst[c.source][b] : before.DataPst[r][b])
          << c.name << " record " << r << " byte " << b;
    }
    // The title column changes only for targets when the part includes the title.
    const std::string expected = target && titles ? std::string("Copied title") : m().TtlPst[r];
    ASSERT_EQ(page().Lbx_PstPst->cell(r, 1).toStdString(), expected) << c.name << " row " << r;
  }
  // Copying leaves the source preset selected.
  EXPECT_EQ(state().RowPst, c.source);
}

INSTANTIATE_TEST_SUITE_P(Targets, PresetCopy,
                         ::testing::Values(CopyCase{"one preset, all", 3, 17, PartAll},
                                           CopyCase{"one preset, title", 3, 0, PartTtl},
                                           CopyCase{"global preset, all", 3, 900, PartAll},
                                           CopyCase{"from the global preset, MIDI", 900, 12, PartMidi},
                                           CopyCase{"all presets, audio", 8, 901, PartAud},
                                           CopyCase{"all presets, title", 8, 901, PartTtl}),
                         [](const ::testing::TestParamInfo<CopyCase>& tp) {
                           // The name is built from each case's label with every non-alphanumeric
                           // character turned into '_', since gtest parameter names allow only
                           // letters, digits and underscores. For example, "one preset, all"
                           // becomes "one_preset__all".
                           std::string name = tp.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The read redraws the preset it read, even when the page shows another one by the time it ends
// (the whole image redisplayed while it waited), and the page is busy only while it waits.
TEST_F(PresetList, AReadRefreshesThePresetItReadNotTheOneShownAfterIt) {
  Connect(2);
  Select(6);
  const char title[] = "Read from unit  ";
  unit.memory().DataPst[6] = m().DataPst[6];
  for (int i = 0; i < 16; ++i) unit.memory().DataPst[6][176 + i] = static_cast<Byte>(title[i]);
  bool busy = false;
  int turns = 0;
  // Runs while the read waits. It records whether the page is disabled, and on the first wait it
  // redisplays the model, which moves the page to preset 1.
  time.onYield = [&](int) {
    busy = !page().isEnabled();
    if (turns++ == 0) main->DisplayLoad();  // the page now shows preset 1
  };
  Menu("Read from Zandorvik");
  time.onYield = nullptr;
  EXPECT_TRUE(busy);
  EXPECT_TRUE(page().isEnabled());
  EXPECT_EQ(page().Lbx_PstPst->cell(6, 1), "Read from unit");
  // After the read, row 6's title is refreshed, while the page still shows preset 1 with its own
  // title.
  EXPECT_EQ(state().RowPst, 0);
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Preset.001") << "the preset shown keeps its own title";
}

TEST_F(PresetList, AnUnansweredWriteIsToldInABox) {
  Connect(2);
  Select(1);
  // No answer to the matched write chunk gives the caution text naming preset 002.
  unit.addFault(match::WriteChunk(AreaPst, 1, 2), Fault::Silent);
  Menu("Write to Zandorvik");
  EXPECT_EQ(Status(), "Writing failed.");
  EXPECT_EQ(prompter.texts(Kind::Caution),
            QStringList{"Writing to Zandorvik failed.\nSent, but Zandorvik did not answer: Preset 002. Zandorvik may "
                        "hold it incomplete."});
}

// The unit goes away during "Write to Zandorvik": the box never says the preset was sent, says how
// much of it went, and the unit is not left held once it is back, whether it is back for the
// release the write still tries or only later, when the poll finds it again.
TEST_F(PresetList, AWriteThatLostTheUnitSaysWhatWentAndLeavesItNotHeld) {
  struct Case {
    const char* what;
    // `line` is the caution text's second line, and `chunksTaken` is how many write chunks the
    // unit received.
    RequestMatch goneAfter;  // the unit drops off the bus once it has answered this
    const char* line;
    std::size_t chunksTaken;
  };
  const Case cases[] = {
      {"before the header", match::Kind(RequestKind::Hold), "Not sent: Preset 005 (Zandorvik could not be reached).",
       0},
      {"right after the header", match::WriteHeader(AreaPst, 4),
       "Not sent: Preset 005 (Zandorvik could not be reached).", 0},
      {"after the first chunk", match::WriteChunk(AreaPst, 4, 0),
       "Not sent whole: Preset 005 (Zandorvik could not be reached). Zandorvik may hold it incomplete.", 1},
  };
  // The local record is filled with 0x5A, so the unit's byte 100 staying 0 shows that the last
  // chunk never arrived.
  m().DataPst[4].fill(0x5A);
  for (const Case& c : cases) {
    for (const bool backForTheRelease : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (backForTheRelease ? ", back for the release" : ", back later"));
      // `plugIn` and `clearFaults` restore the unit between cases.
      unit.plugIn();
      unit.clearFaults();
      Connect(2);
      prompter.shown.clear();
      Select(4);
      unit.clearLog();
      // The second argument selects whether the unit is back for the release the write still
      // tries, or only once it is plugged in again.
      unit.dropOffAfterAnswer(c.goneAfter, backForTheRelease ? 1 : 0);
      Menu("Write to Zandorvik");

      EXPECT_EQ(Status(), "Writing failed.");
      EXPECT_EQ(prompter.texts(Kind::Caution), QStringList{QString("Writing to Zandorvik failed.\n") + c.line});
      EXPECT_EQ(unit.count(RequestKind::WriteChunk), c.chunksTaken) << "nothing sent after the report refused";
      EXPECT_EQ(unit.memory().DataPst[4][100], 0) << "the preset's last chunk never reached the unit";
      // If the unit is not back in time, it stays held until it is plugged in and the next poll
      // finds it.
      if (!backForTheRelease) {
        EXPECT_TRUE(unit.held());
        unit.plugIn();
        Poll();
      }
      EXPECT_FALSE(unit.held());
      EXPECT_EQ(unit.requests().back().kind, RequestKind::Reset);
      const std::size_t released = unit.count(RequestKind::Release);
      // A further poll must not send a second release.
      Poll();
      EXPECT_EQ(unit.count(RequestKind::Release), released) << "released once";
    }
  }
}

}  // namespace
}  // namespace zv::test
