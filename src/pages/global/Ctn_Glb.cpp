#include "pages/global/Ctn_Glb.h"

namespace zv {

Ctn_Glb::Ctn_Glb(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) { setObjectName("Ctn_Glb"); }

void Ctn_Glb::DisplayInitial() {
  state_.GlbDisplaying = 1;
  state_.GlbDisplaying = 0;
}

void Ctn_Glb::ResetCursors() {
  state_.RowAud = 0;
  state_.RowDev = 0;
  state_.RowMidi = 0;
  state_.RowOth = 0;
  state_.RowSys = 0;
}

void Ctn_Glb::ShowSetlistTitle(std::int64_t) {}

}  // namespace zv
