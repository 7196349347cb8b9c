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

void Ctn_Sw::FillMidiDcb() {
  const midi::Devices devices = midi::ReadDevices(shell_.module());
  const std::int64_t i = layout::InRange(state_.RowMidi, sw::kEntries) ? state_.RowMidi : 0;
  const std::array<midi::Popup, midi::kSwPopups> popups = midi::SwPopups(state_.DataSwMidi[i], state_.TypeSw, devices);
  for (int k = 0; k < midi::kSwPopups; ++k) {
    const midi::Popup& p = popups[k];
    SelDcb_SwMidi[k]->refill(ui::ChoiceTexts(p.rows), p.row);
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
  sw::Block block;
  block.action = static_cast<int>(state_.TypeSw);
  if (sw::PickedMidiRow(block, row) < 0) return;
  state_.RowMidi = row;
  {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    FillMidiDcb();
  }
  Lbx_SwMidi->refreshColors();
}

void Ctn_Sw::Dcb_SwMidi_SelectionChanged(int popup, int row) {
  if (Busy() || popup < 0 || popup >= midi::kSwPopups) return;
  if (row < 0 || row > SelDcb_SwMidi[popup]->lastRow()) return;
  if (!layout::InRange(state_.RowMidi, sw::kEntries) || !layout::InRange(state_.AddSw, layout::sw::kRecords)) return;
  auto& rec = shell_.module().DataSw[static_cast<std::size_t>(state_.AddSw)];
  const std::span<Byte> msg = layout::sw::Midi(rec, layout::sw::BlockBase(Hold()), state_.RowMidi);
  if (msg.size() != static_cast<std::size_t>(sw::kMidiBytes)) return;
  const midi::Redraw redraw = midi::StoreSwChoice(msg, state_.TypeSw, popup, row);
  if (redraw == midi::Redraw::kNothing) return;
  std::copy(msg.begin(), msg.end(), state_.DataSwMidi[state_.RowMidi].begin());
  PartMidiLbx();
  if (redraw == midi::Redraw::kRowAndPopups) {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    FillMidiDcb();
  }
}

}  // namespace zv
