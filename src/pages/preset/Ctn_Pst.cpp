// The page's display: the whole refill, the refill after a new selection, and the shell's
// refreshes after edits on other pages.
#include "pages/preset/Ctn_Pst.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Pst::DisplayInitial(std::int64_t n) {
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  state_.RowPst = (n >= 0 && n < preset::kListRows) ? n : 0;
  state_.RowMidi = 0;
  // The number column is the same for every image: it is built once, the titles each time.
  if (Lbx_PstPst->rowCount() != preset::kListRows) {
    Lbx_PstPst->removeAllRows();
    for (int r = 0; r < preset::kListRows; ++r) {
      Lbx_PstPst->addRow({QString::fromStdString(preset::PresetNumberText(r)), QString()});
    }
  }
  UncheckHoldSet();
  FillPstLbx(state_.RowPst);
  RefillAreas();
}

void Ctn_Pst::ResetCursors() {
  state_.NrPgOnPst = 0;
  state_.RowPst = 0;
  state_.RowMidi = 0;
}

void Ctn_Pst::RefreshSwitchTitle(std::int64_t row) {
  if (row < 0 || row > 95 || row / 12 != state_.NrPgOnPst) return;
  UncheckHoldSet();
  FillComb();
}

void Ctn_Pst::RefreshDevices() {
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  state_.RowMidi = 0;
  FillMidiLbx();
  FillMidiDcb();
  FillXpdl();  // the pedal's device popup shows the device titles too
}

void Ctn_Pst::RefreshRouting() { ReloadRouting(); }

void Ctn_Pst::ReloadRouting() {
  state_.LoopRow = 0;
  state_.LoopClm = 1;
  LoadPresetOrder();
  DisplayLoopOrder();
  CheckMoveBtn();
}

void Ctn_Pst::ShowSelected(bool resetPage) {
  state_.RowMidi = 0;
  UncheckHoldSet();
  titleBinding_->refresh();
  if (resetPage && !Cbx_PstKeep->isChecked()) state_.NrPgOnPst = 0;
  RefillAreas();
}

void Ctn_Pst::RefillAreas() {
  FillBpmVol();
  FillXpdl();
  FillMidiLbx();
  FillMidiDcb();
  FillComb();
  ReloadRouting();
}

void Ctn_Pst::FillPstLbx(std::int64_t preset) {
  for (int r = 0; r < preset::kListRows; ++r) {
    const QString title = ui::TitleToDisplay(m().TtlPst[static_cast<std::size_t>(r)]);
    if (Lbx_PstPst->cell(r, 1) != title) Lbx_PstPst->setCell(r, 1, title);
  }
  Lbx_PstPst->selectRow(static_cast<int>(preset));
  titleBinding_->refresh();
}

void Ctn_Pst::ShowTitleInList(std::int64_t row) {
  if (row < 0 || row >= preset::kListRows) return;
  Lbx_PstPst->setCell(static_cast<int>(row), 1, ui::TitleToDisplay(m().TtlPst[static_cast<std::size_t>(row)]));
}

}  // namespace zv
