#include "pages/preset/Ctn_Pst.h"

namespace zv {

Ctn_Pst::Ctn_Pst(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Pst");
  Tmr_CopyPst = new QTimer(this);
  Tmr_CopyPst->setObjectName("Tmr_CopyPst");
  Tmr_CopyPst->setInterval(50);
  Tmr_CopyPst->start();
  CreateRoutingControls();
  CreateMidiControls();
}

void Ctn_Pst::DisplayInitial(std::int64_t n) {
  state_.PstDisplaying = 1;
  state_.RowPst = (n >= 0 && n <= 900) ? n : 0;
  state_.RowMidi = 0;
  state_.LoopRow = 0;
  state_.LoopClm = 1;
  state_.PstDisplaying = 0;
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
  state_.PstDisplaying = 1;
  state_.RowMidi = 0;
  FillMidiLbx();
  FillMidiDcb();
  state_.PstDisplaying = 0;
}

void Ctn_Pst::RefreshRouting() {
  state_.LoopRow = 0;
  state_.LoopClm = 1;
  LoadPresetOrder();
  DisplayLoopOrder();
  CheckMoveBtn();
}

void Ctn_Pst::FillComb() {}
void Ctn_Pst::UncheckHoldSet() {}

}  // namespace zv
