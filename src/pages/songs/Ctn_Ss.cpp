#include "pages/songs/Ctn_Ss.h"

namespace zv {

Ctn_Ss::Ctn_Ss(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Ss");
  Tmr_CopySng = new QTimer(this);
  Tmr_CopySng->setObjectName("Tmr_CopySng");
  Tmr_CopySng->setInterval(50);
  Tmr_CopySng->start();
  Tmr_CopySet = new QTimer(this);
  Tmr_CopySet->setObjectName("Tmr_CopySet");
  Tmr_CopySet->setInterval(50);
  Tmr_CopySet->start();
}

void Ctn_Ss::DisplayInitial() {
  state_.SsDisplaying = 1;
  state_.SsDisplaying = 0;
}

void Ctn_Ss::ResetCursors() {
  state_.RowSng = 0;
  state_.RowSet = 0;
  state_.RowPstInSng = 0;
  state_.RowSngInSet = 0;
  state_.RowAvPst = 0;
  state_.RowAvSng = 0;
}

void Ctn_Ss::DisplayPis(std::int64_t) {}
void Ctn_Ss::ShowPresetTitle(std::int64_t) {}

}  // namespace zv
