#include "pages/preset/Ctn_Pst.h"

namespace zv {

Ctn_Pst::Ctn_Pst(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Pst");
  tmrCopyPst_ = new QTimer(this);
  tmrCopyPst_->setObjectName("Tmr_CopyPst");
  tmrCopyPst_->setInterval(50);
  tmrCopyPst_->start();
}

void Ctn_Pst::DisplayInitial(std::int64_t n) {
  PstDisplaying = 1;
  RowPst = (n >= 0 && n <= 900) ? n : 0;
  RowMidi = 0;
  LoopRow = 0;
  LoopClm = 1;
  PstDisplaying = 0;
}

void Ctn_Pst::FillComb() {}
void Ctn_Pst::FillMidiLbx() {}
void Ctn_Pst::FillMidiDcb() {}
void Ctn_Pst::LoadPresetOrder() {}
void Ctn_Pst::DisplayLoopOrder() {}
void Ctn_Pst::CheckMoveBtn() {}
void Ctn_Pst::UncheckHoldSet() {}

}  // namespace zv
