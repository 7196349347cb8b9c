// The preset list: selection and recall, the context menu (read, write, default, copy), the copy
// timer and the reordering of records by drag and drop.
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "model/RecordCopy.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetListRules.h"

namespace zv {

void Ctn_Pst::Lbx_PstPst_Change(int row) {
  if (row < 0 || row >= Lbx_PstPst->rowCount() || state_.PstDisplaying != 0) return;
  state_.PstDisplaying = 1;
  state_.RowPst = row;
  ShowSelected(true);
  shell_.RecallPst(state_.RowPst);
  state_.PstDisplaying = 0;
}

QStringList Ctn_Pst::MenuItems() const {
  QStringList items;
  for (const std::string& item : preset::MenuItems(m().ConnectDevice)) items << QString::fromStdString(item);
  return items;
}

void Ctn_Pst::Lbx_PstPst_ContextMenu(const QPoint& globalPos) {
  // Every item acts on the preset the page shows, whichever row was under the pointer.
  const QString chosen = shell_.prompter().chooseMenuItem(MenuItems(), globalPos);
  switch (preset::CommandOf(chosen.toStdString())) {
    case preset::MenuCommand::CopyTo: MenuCopy(); break;
    case preset::MenuCommand::SetToDefault:
      state_.PstDisplaying = 1;
      MakeDefault(state_.RowPst);
      state_.PstDisplaying = 0;
      break;
    case preset::MenuCommand::Read: MenuRead(); break;
    case preset::MenuCommand::Write: MenuWrite(); break;
    case preset::MenuCommand::None: break;
  }
}

void Ctn_Pst::MenuRead() {
  // An incomplete read has left the record as it was (the link says so): nothing to show again.
  if (!shell_.DeviceRead(AreaPst, state_.RowPst)) return;
  shell_.ReadTtl();
  state_.PstDisplaying = 1;
  ShowTitleInList(state_.RowPst);
  ShowSelected(true);
  shell_.ChangePstTtl(state_.RowPst);
  state_.PstDisplaying = 0;
}

void Ctn_Pst::MenuWrite() {
  shell_.DeviceWrite(AreaPst, state_.RowPst);  // the link reports how it went
}

void Ctn_Pst::MakeDefault(std::int64_t row) {
  if (row < 0 || row >= preset::kListRows) return;
  shell_.StopConnectTimer();
  preset::MakeDefault(m(), row);
  // The selected MIDI message goes back to the first, as the message list is rebuilt for it.
  state_.RowMidi = 0;
  UncheckHoldSet();
  FillPstLbx(state_.RowPst);
  RefillAreas();
  shell_.ChangePstTtl(row);
  shell_.SetStatus("Default completed.");
  m().ConnectDeviceOld = 0;
  shell_.StartConnectTimer();
}

void Ctn_Pst::MenuCopy() {
  StartCopyRequest(m(), KindPst);
  shell_.ShowCopyWindow();
  Tmr_CopyPst->start();
}

void Ctn_Pst::Tmr_CopyPst_Action() {
  switch (TakeCopyAnswer(m())) {
    case CopyAnswer::Pending: return;
    case CopyAnswer::Cancelled: Tmr_CopyPst->stop(); return;
    case CopyAnswer::Confirmed: break;
  }
  Tmr_CopyPst->stop();
  // The source is the preset the page shows; the copy leaves it as it is, so the page stays.
  const CopyOutcome out = CopyRecords(m(), state_.RowPst);
  if (out.titles) {
    for (int r = out.first; r <= out.last; ++r) ShowTitleInList(r);
  }
  for (int preset : ShellTitleRefreshes(out)) shell_.ChangePstTtl(preset);
  shell_.SetStatus("Copy completed");
  shell_.ResetConnect();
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
  state_.PstDisplaying = 1;  // until the drag ends, selections neither refill nor recall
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
  state_.PstDisplaying = 0;
}

void Ctn_Pst::Lbx_PstPst_DragEnded() {
  if (!drag_.running) return;  // dropped on the list: already handled
  preset::DragEnded(drag_);
  SyncDragState();
  state_.PstDisplaying = 0;
}

}  // namespace zv
