// The preset page's MIDI area: the message list and the popups of the selected message.
#include "pages/preset/Ctn_Pst.h"

namespace zv {

void Ctn_Pst::CreateMidiControls() {}
void Ctn_Pst::FillMidiLbx() {}
void Ctn_Pst::FillMidiDcb() {}

}  // namespace zv
