// The preset list: selection and recall, what its record commands (read, write, default, copy) do
// with the preset, and the reordering of records by drag and drop.
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "model/RecordCopy.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetListRules.h"
#include "widgets/DisplayingScope.h"

namespace zv {

void Ctn_Pst::Lbx_PstPst_Change(int row) {
  if (row < 0 || row >= Lbx_PstPst->rowCount() || state_.PstDisplaying != 0) return;
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  state_.RowPst = row;
  ShowSelected(true);
  shell_.RecallPst(state_.RowPst);
}

void Ctn_Pst::SetUpRecordCommands() {
  RecordCommands::Setup setup;
  setup.page = this;
  setup.record = [this] { return state_.RowPst; };
  setup.read = RecordCommands::ReadOne(AreaPst, "The preset in the editor has not been changed.",
                                       [this](std::int64_t row) { ShowReadPreset(row); });
  setup.write = RecordCommands::WriteOne(AreaPst);
  setup.setDefault = [this] {
    const ui::DisplayingScope displaying(state_.PstDisplaying);
    MakeDefault(state_.RowPst);
  };
  setup.copyKind = KindPst;
  setup.copyTimerName = "Tmr_CopyPst";
  setup.copy = [this] { return CopyShownPreset(); };
  records_ = new RecordCommands(shell_, std::move(setup), this);
  Tmr_CopyPst = records_->copyTimer();
}

void Ctn_Pst::ShowReadPreset(std::int64_t row) {
  shell_.ReadTtl();
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  ShowTitleInList(row);
  if (state_.RowPst == row) ShowSelected(true);
  shell_.ChangePstTtl(row);
}

void Ctn_Pst::MakeDefault(std::int64_t row) {
  if (row < 0 || row >= preset::kListRows) return;
  preset::MakeDefault(m(), row);
  // The selected MIDI message goes back to the first, as the message list is rebuilt for it.
  state_.RowMidi = 0;
  UncheckHoldSet();
  FillPstLbx(state_.RowPst);
  RefillAreas();
  shell_.ChangePstTtl(row);
}

bool Ctn_Pst::CopyShownPreset() {
  // The source is the preset the page shows; the copy leaves it as it is, so the page stays.
  const CopyOutcome out = CopyRecords(m(), state_.RowPst);
  if (out.titles) {
    for (int r = out.first; r <= out.last; ++r) ShowTitleInList(r);
  }
  for (int preset : ShellTitleRefreshes(out)) shell_.ChangePstTtl(preset);
  return true;
}

// ---- Drag and drop ------------------------------------------------------------------------------

void Ctn_Pst::SyncDragState() {
  state_.DragPstIng = drag_.over ? 1 : 0;
  state_.DragPstRow = drag_.dragRow;
  state_.DropPstRow = drag_.dropRow;
  Lbx_PstPst->refreshColors();
}

void Ctn_Pst::Lbx_PstPst_DragRow(int row) {
  if (!preset::DragRow(drag_, row)) return;
  dragging_.emplace(state_.PstDisplaying);  // until the drag ends, selections neither refill nor recall
  SyncDragState();
}

void Ctn_Pst::Lbx_PstPst_DragEnter() {
  preset::DragEnter(drag_);
  SyncDragState();
}

void Ctn_Pst::Lbx_PstPst_DragExit() {
  preset::DragExit(drag_);
  SyncDragState();
}

void Ctn_Pst::Lbx_PstPst_DropObjectOnRow(int, int toRow) {
  if (!drag_.running) return;
  Lbx_PstPst->selectRow(preset::DragReorderRows(drag_, toRow));  // the page is busy: no refill
  const preset::DropOutcome out = preset::DropObjectOnRow(m(), drag_);
  SyncDragState();
  if (out.moved) {
    DisplayInitial(out.row);
    for (int r = out.first; r <= out.last && r < layout::pst::kPresets; ++r) shell_.ChangePstTtl(r);
  }
  dragging_.reset();
}

void Ctn_Pst::Lbx_PstPst_DragEnded() {
  if (!drag_.running) return;  // dropped on the list: already handled
  preset::DragEnded(drag_);
  SyncDragState();
  dragging_.reset();
}

}  // namespace zv
