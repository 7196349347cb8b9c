// The MIDI panel of the function editor: the eight switch MIDI messages of the shown block and the
// five popups of the selected message; the refill after a device change.
#include <QSignalBlocker>

#include "model/MidiMessages.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchMidiList.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Sw::RefreshDevices() {
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  if (midi::SwListOn(state_.TypeSw)) {
    state_.RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb();
  }
}

void Ctn_Sw::DisplayMidi() {
  FillMidiLbx();
  FillMidiDcb();
}

void Ctn_Sw::FillMidiLbx() {
  const midi::Devices devices = midi::ReadDevices(shell_.module());
  const bool on = midi::SwListOn(state_.TypeSw);
  const QSignalBlocker quiet(Lbx_SwMidi);
  for (int i = 0; i < sw::kEntries; ++i) {
    const midi::SwTexts texts = on ? midi::SwRowTexts(state_.DataSwMidi[i], state_.TypeSw, devices) : midi::SwTexts{};
    for (int c = 0; c < midi::kSwBytes; ++c) Lbx_SwMidi->setCell(i, c + 1, ui::TitleToDisplay(texts[c]));
  }
  const sw::ListState list = sw::RefilledList(on);
  Lbx_SwMidi->setEnabled(list.enabled);
  Lbx_SwMidi->selectRow(list.selectedRow);
  Lbx_SwMidi->refreshColors();
}

// Popup k of the selected message shows the rows and row the model's switch message rules give.
midi::Popup Ctn_Sw::MidiPopup(int k) const {
  const std::int64_t i = layout::InRange(state_.RowMidi, sw::kEntries) ? state_.RowMidi : 0;
  return midi::SwPopups(state_.DataSwMidi[i], state_.TypeSw, midi::ReadDevices(shell_.module()))[k];
}

void Ctn_Sw::BindMidiPopups() {
  for (int k = 0; k < midi::kSwPopups; ++k) {
    midiBind_[k] = new ui::PopupBinding(SelDcb_SwMidi[k], {.rows = [this, k] { return MidiPopup(k).rows; },
                                                           .shownRow = [this, k] { return MidiPopup(k).row; },
                                                           .store = [this, k](int row) { return MidiChosen(k, row); },
                                                           .busy = [this] { return Busy(); }});
  }
}

void Ctn_Sw::FillMidiDcb() {
  for (int k = 0; k < midi::kSwPopups; ++k) {
    midiBind_[k]->refresh();
    const midi::Popup p = MidiPopup(k);
    SelDcb_SwMidi[k]->setEnabled(p.enabled);
    SelLbl_SwMidi[k]->setText(ui::TitleToDisplay(p.label));
    SetLabelColour(SelLbl_SwMidi[k], p.labelColor());
  }
}

void Ctn_Sw::PartMidiLbx() {
  if (!layout::InRange(state_.RowMidi, sw::kEntries)) return;
  const int i = static_cast<int>(state_.RowMidi);
  const midi::SwTexts texts = midi::SwRowTexts(state_.DataSwMidi[i], state_.TypeSw, midi::ReadDevices(shell_.module()));
  for (int c = 0; c < midi::kSwBytes; ++c) Lbx_SwMidi->setCell(i, c + 1, ui::TitleToDisplay(texts[c]));
}

void Ctn_Sw::Lbx_SwMidi_Change(int row) {
  if (!Lbx_SwMidi->isEnabled() || Busy()) return;
  if (sw::PickedMidiRow(WorkingBlock(), row) < 0) return;
  state_.RowMidi = row;
  {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    FillMidiDcb();
  }
  Lbx_SwMidi->refreshColors();
}

// The message takes the choice; its list row shows it, and the popups follow a new type or a program
// change's new device.
bool Ctn_Sw::MidiChosen(int k, int row) {
  const midi::Redraw redraw = sw::StoreMidiChoice(shell_.module(), state_.AddSw, Hold(), state_.RowMidi, k, row);
  if (redraw == midi::Redraw::kNothing) return false;
  state_.DataSwMidi[state_.RowMidi] = sw::LoadBlock(shell_.module(), state_.AddSw, Hold()).midi[state_.RowMidi];
  PartMidiLbx();
  if (redraw == midi::Redraw::kRowAndPopups) {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    FillMidiDcb();
  }
  return true;
}

}  // namespace zv
