// The preset page's routing area: the grid of tiles and connectors and the routing buttons.
#include "pages/preset/Ctn_Pst.h"

namespace zv {

void Ctn_Pst::CreateRoutingControls() {}
void Ctn_Pst::LoadPresetOrder() {}
void Ctn_Pst::DisplayLoopOrder() {}
void Ctn_Pst::CheckMoveBtn() {}

}  // namespace zv
