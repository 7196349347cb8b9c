/*
 * Sets up the SWITCH page widget and resets its selection state. RefreshDevices refills the MIDI
 * list and popups under the SwDisplaying flag that Busy() reads.
 */
#include "pages/switch/Ctn_Sw.h"

namespace zv {

Ctn_Sw::Ctn_Sw(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Sw");
  Tmr_CopySw = new QTimer(this);
  Tmr_CopySw->setObjectName("Tmr_CopySw");
  // The timer is parented to the page, so it is deleted with it. It runs from construction every
  // 50 ms.
  Tmr_CopySw->setInterval(50);
  Tmr_CopySw->start();
}

void Ctn_Sw::DisplayInitial() {
  state_.PressSw = 0;
  state_.NrPgOnSw = 0;
  state_.NorHld = 0;
  state_.RowAud = 0;
  state_.RowMidi = 0;
  state_.SwDisplaying = 1;
  state_.AddSw = 0;
  state_.SwDisplaying = 0;
}

void Ctn_Sw::ResetCursors() {
  state_.NrPgOnSw = 0;
  state_.RowMidi = 0;
  state_.RowAud = 0;
}

void Ctn_Sw::RefreshDevices() {
  // While SwDisplaying is set, Busy() is true, so popup choices fired by the refill are refused.
  state_.SwDisplaying = 1;
  if (state_.TypeSw != 0) {
    state_.RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb();
  }
  state_.SwDisplaying = 0;
}

void Ctn_Sw::FillMidiLbx() {}
void Ctn_Sw::FillMidiDcb() {}

}  // namespace zv
