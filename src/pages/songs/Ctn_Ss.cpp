#include "pages/songs/Ctn_Ss.h"

namespace zv {

Ctn_Ss::Ctn_Ss(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Ss");
  tmrCopySng_ = new QTimer(this);
  tmrCopySng_->setObjectName("Tmr_CopySng");
  tmrCopySng_->setInterval(50);
  tmrCopySng_->start();
  tmrCopySet_ = new QTimer(this);
  tmrCopySet_->setObjectName("Tmr_CopySet");
  tmrCopySet_->setInterval(50);
  tmrCopySet_->start();
}

void Ctn_Ss::DisplayInitial() {
  SsDisplaying = 1;
  SsDisplaying = 0;
}

void Ctn_Ss::DisplayPis(std::int64_t) {}
void Ctn_Ss::ShowPresetTitle(std::int64_t) {}

}  // namespace zv
