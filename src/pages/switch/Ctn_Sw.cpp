#include "pages/switch/Ctn_Sw.h"

namespace zv {

Ctn_Sw::Ctn_Sw(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Sw");
  tmrCopySw_ = new QTimer(this);
  tmrCopySw_->setObjectName("Tmr_CopySw");
  tmrCopySw_->setInterval(50);
  tmrCopySw_->start();
}

void Ctn_Sw::DisplayInitial() {
  PressSw = 0;
  NrPgOnSw = 0;
  NorHld = 0;
  RowAud = 0;
  RowMidi = 0;
  SwDisplaying = 1;
  AddSw = 0;
  SwDisplaying = 0;
}

void Ctn_Sw::FillMidiLbx() {}
void Ctn_Sw::FillMidiDcb() {}

}  // namespace zv
