// General Setting: the list Lbx_GlbMidi (bytes 0..15) and its six popups.
#include "pages/global/Ctn_Glb.h"
#include "pages/global/Ctn_GlbParts.h"
#include "pages/global/GeneralRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

using glbpage::Q;

// Writes every General Setting cell from the image, rows 0 to kMidiRows-1 and columns 1 to
// kMidiPopups; popup i (0-based) belongs to list column i+1, and column 0 is not written here.
void Ctn_Glb::WriteMidiCells() {
  for (int row = 0; row < global::kMidiRows; ++row) {
    for (int column = 1; column <= global::kMidiPopups; ++column) {
      Lbx_GlbMidi->setCell(row, column, Q(global::MidiCellText(image(), row, column)));
    }
  }
}

// The cells are rewritten first and row 0 is selected only afterwards.
void Ctn_Glb::FillMidiLbx() {
  WriteMidiCells();
  Lbx_GlbMidi->selectRow(0);
}

// For each of the six popups, the byte's use for this row decides both whether the popup is
// enabled and whether its caption is white or unusedGrey. FillMidiDcb passes kNullText and a cell
// click passes kSwitchedOffText, so the grey of an unused caption depends on the caller.
void Ctn_Glb::ShowMidiPopups(std::int64_t row, QRgb unusedGrey) {
  for (int i = 0; i < global::kMidiPopups; ++i) {
    const bool inUse = global::MidiPopupInUse(image(), row, i + 1);
    SelDcb_GlbMidi[static_cast<std::size_t>(i)]->setEnabled(inUse);
    glbpage::SetTextColor(SelLbl_GlbMidi[static_cast<std::size_t>(i)], inUse ? ui::kWhite : unusedGrey);
  }
}

// Out-of-range rows change nothing. The captions and enabling follow state_.RowMidi, not the
// argument, so every caller sets RowMidi to the row before calling.
void Ctn_Glb::FillMidiDcb(std::int64_t row) {
  if (!layout::InRange(row, global::kMidiRows)) return;
  for (int i = 0; i < global::kMidiPopups; ++i) {
    glbpage::SetCaption(SelLbl_GlbMidi[static_cast<std::size_t>(i)],
                        Q(global::MidiLabel(image(), state_.RowMidi, i + 1)));
  }
  ShowMidiPopups(state_.RowMidi, ui::kNullText);
  for (ui::PopupBinding* binding : midiBind_) binding->refresh();
}

// A click on a valid row only redraws the enabling, with the switched-off grey for unused popups.
bool Ctn_Glb::Lbx_GlbMidi_CellClick(int row, int) {
  if (layout::InRange(row, global::kMidiRows)) ShowMidiPopups(row, glbpage::kSwitchedOffText);
  return false;
}

void Ctn_Glb::Lbx_GlbMidi_Change() {
  const int row = Lbx_GlbMidi->selectedRow();
  // Nothing happens when there is no selection or the row is out of range. Nothing happens either
  // for selections made while the page is filling itself (GlbDisplaying not 0), so fills from code
  // do not re-enter here.
  if (row < 0 || row >= Lbx_GlbMidi->rowCount() || state_.GlbDisplaying != 0) return;
  state_.RowMidi = row;
  // GlbDisplaying is held for the whole fill, so any selection that the fill triggers stops at the
  // guard above.
  const ui::DisplayingScope displaying(state_.GlbDisplaying);
  FillMidiDcb(row);
}

// Stores the choice for the current row. When StoreMidi reports nothing written, the method
// returns false and the cell keeps its text.
bool Ctn_Glb::MidiChosen(int column, int choiceRow) {
  const std::int64_t row = state_.RowMidi;
  const global::MidiStore stored = global::StoreMidi(image(), row, column, choiceRow);
  if (!stored.written) return false;
  Lbx_GlbMidi->setCell(static_cast<int>(row), column, Q(global::MidiChosenCellText(image(), row, column)));
  if (!stored.xpdlSwitched) return true;
  // The XPDL Source switches the other five XPDL settings on (Expression) or off; their bytes stay.
  for (int c = 2; c <= global::kMidiPopups; ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    const bool inUse = global::MidiPopupInUse(image(), row, c);
    glbpage::SetCaption(SelLbl_GlbMidi[i], Q(global::MidiLabel(image(), row, c)));
    glbpage::SetTextColor(SelLbl_GlbMidi[i], inUse ? ui::kWhite : glbpage::kSwitchedOffText);
    SelDcb_GlbMidi[i]->setEnabled(inUse);
    midiBind_[i]->refresh();
    Lbx_GlbMidi->setCell(static_cast<int>(row), c, Q(global::MidiCellText(image(), row, c)));
  }
  return true;
}

// Only the cells that show devices firstDevice to lastDevice (inclusive) are rewritten. Every
// popup binding is refreshed afterwards, whatever the range.
void Ctn_Glb::ShowDevTitlesInMidi(std::int64_t firstDevice, std::int64_t lastDevice) {
  for (std::int64_t device = firstDevice; device <= lastDevice; ++device) {
    for (const global::CellRef& cell : global::MidiCellsShowingDevice(image(), device)) {
      Lbx_GlbMidi->setCell(cell.row, cell.column, Q(global::MidiCellText(image(), cell.row, cell.column)));
    }
  }
  for (ui::PopupBinding* binding : midiBind_) binding->refresh();
}

}  // namespace zv
