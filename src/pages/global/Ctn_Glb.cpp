#include "pages/global/Ctn_Glb.h"

namespace zv {

Ctn_Glb::Ctn_Glb(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Glb");
}

void Ctn_Glb::DisplayInitial() {
  GlbDisplaying = 1;
  GlbDisplaying = 0;
}

void Ctn_Glb::ShowSetlistTitle(std::int64_t) {}

}  // namespace zv
