// The switch board: the page's start state, switch selection, switch and page titles, the page
// steps, the factory default of a switch and the copy of one.
#include <QSignalBlocker>

#include "model/RecordCopy.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchBoard.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr QRgb kSelectedOval = 0x0080FF;

void SetText(QLineEdit* field, const std::string& title) {
  const QSignalBlocker quiet(field);
  field->setText(ui::TitleToDisplay(title));
}

}  // namespace

// Everything below runs inside a DisplayingScope on state_.SwDisplaying, the same guard that
// RedrawSelected and the editor's redraw take, and it is held until every Display call at the end
// has returned.
void Ctn_Sw::DisplayInitial() {
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  // TakeSelection also loads the selected block into state_ through LoadShownBlock, so the Display
  // calls at the end of this method show that block.
  TakeSelection(sw::Selection{});  // page 1, switch 1, press block, first rows

  // Empties a popup, greys its caption and disables it; it is applied to every property, audio and
  // MIDI popup so that none keeps rows from an earlier fill.
  const auto unused = [](ui::PopupMenu* popup, QLabel* label) {
    popup->removeAllRows();
    SetLabelColour(label, ui::kNullText);
    popup->setEnabled(false);
  };
  for (int k = 0; k < sw::kPropMembers; ++k) unused(SelDcb_SwProp[k], SelLbl_SwProp[k]);
  for (int k = 0; k < 2; ++k) unused(SelDcb_SwAud[k], SelLbl_SwAud[k]);
  for (int k = 0; k < sw::kMidiBytes; ++k) unused(SelDcb_SwMidi[k], SelLbl_SwMidi[k]);
  {
    // Both lists' signals are blocked while their rows are removed and rebuilt, so the rowSelected
    // handlers wired in WireControls do not run for these rows.
    const QSignalBlocker quietAud(Lbx_SwAud);
    const QSignalBlocker quietMidi(Lbx_SwMidi);
    Lbx_SwAud->removeAllRows();
    Lbx_SwMidi->removeAllRows();
    // One row per entry, sw::kEntries rows in each list; only the label column is filled here, and
    // FillAudLbx and the MIDI fill set the other cells later.
    for (int k = 0; k < sw::kEntries; ++k) {
      Lbx_SwAud->addRow({QString::fromStdString(sw::AudioRowLabel(k)), QString(), QString()});
      Lbx_SwMidi->addRow(
          {QString::fromStdString(sw::MidiRowLabel(k)), QString(), QString(), QString(), QString(), QString()});
    }
  }
  ShowBoardTexts();
  // The first two captions are set only here, because DisplayProp rewrites captions only for
  // members from index 2 on.
  Lbl_SwProp1->setText("Press");
  Lbl_SwProp2->setText("Type");
  DisplaySw(state_.PressSw);
  DisplayProp();
  DisplayAud();
  DisplayMidi();
}

// Only the page and the two row cursors go back to zero; PressSw, NorHld and AddSw keep their
// values until a TakeSelection replaces them.
void Ctn_Sw::ResetCursors() {
  state_.NrPgOnSw = 0;
  state_.RowMidi = 0;
  state_.RowAud = 0;
}

// Packs the cursors as page, switch, hold, audio row and MIDI row, the same order that
// TakeSelection reads back.
sw::Selection Ctn_Sw::Selected() const {
  return {static_cast<int>(state_.NrPgOnSw), static_cast<int>(state_.PressSw), static_cast<int>(state_.NorHld),
          static_cast<int>(state_.RowAud), static_cast<int>(state_.RowMidi)};
}

void Ctn_Sw::TakeSelection(const sw::Selection& s) {
  state_.NrPgOnSw = s.page;
  state_.PressSw = s.swi;
  state_.NorHld = s.hold;
  state_.RowAud = s.rowAud;
  state_.RowMidi = s.rowMidi;
  // AddSw has to be set before LoadShownBlock, because the load reads the record from it.
  state_.AddSw = s.record();
  LoadShownBlock();
}

void Ctn_Sw::LoadShownBlock() {
  // The block's action, audio entries and MIDI messages become the working copy in state_, which
  // WorkingBlock reads back.
  const sw::Block b = sw::LoadBlock(shell_.module(), state_.AddSw, Hold());
  state_.TypeSw = b.action;
  state_.DataSwAud = b.audio;
  state_.DataSwMidi = b.midi;
}

// Built from the working copy in state_ rather than from the module, so values written there by
// AssignChosen and PolarityChosen show without another load.
sw::Block Ctn_Sw::WorkingBlock() const {
  return {static_cast<int>(state_.TypeSw), state_.DataSwAud, state_.DataSwMidi};
}

void Ctn_Sw::ShowBoardTexts() {
  // Gives the current page's number caption, its title and one title per switch.
  const sw::BoardTexts texts = sw::Board(shell_.module(), state_.NrPgOnSw);
  Lbl_SwPgTtl->setText(QString::fromStdString(texts.pageNumber));
  SetText(TxF_SwPgTtl, texts.pageTitle);
  for (int k = 0; k < sw::kSwitches; ++k) SetText(SelTxf_SwSw[k], texts.titles[k]);
}

void Ctn_Sw::DisplaySw(std::int64_t n) {
  // Every oval is blackened first and then only the selected one is filled, so an out-of-range n
  // leaves none lit. AddSw is then recomputed from the page and PressSw, not from n.
  for (ui::Oval* oval : SelOvl_SwSw) oval->setFillColor(ui::Color(ui::kBlack));
  if (layout::InRange(n, sw::kSwitches)) SelOvl_SwSw[n]->setFillColor(ui::Color(kSelectedOval));
  state_.AddSw = sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw);
}

void Ctn_Sw::RedrawSelected() {
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  DisplaySw(state_.PressSw);
  DisplayProp();
  DisplayAud();
  DisplayMidi();
  // The selected switch's title takes the keys, while the page shows.
  if (isVisible()) SelTxf_SwSw[state_.PressSw]->setFocus(Qt::OtherFocusReason);
}

void Ctn_Sw::ActSw(std::int64_t n) {
  // Ignored while a transfer runs or when n is not a switch on the board.
  if (Transferring() || !layout::InRange(n, sw::kSwitches)) return;
  TakeSelection(sw::SelectSwitch(Selected(), n));
  RedrawSelected();
}

// Does nothing while a transfer runs or when n is out of range; otherwise the field's text goes to
// sw::InSwTxf as code points.
void Ctn_Sw::InSwTxf(std::int64_t n) {
  if (Transferring() || !layout::InRange(n, sw::kSwitches)) return;
  // The field's own switch, whatever is selected: a field that kept the focus across a redisplay
  // stores into the switch it stands for.
  const int row = sw::InSwTxf(shell_.module(), state_.NrPgOnSw, n, ui::ToCodePoints(SelTxf_SwSw[n]->text()));
  // A negative row means nothing was stored; any other row is passed to the shell as the record
  // whose title changed.
  if (row >= 0) shell_.ChangeSwTtl(row);
}

void Ctn_Sw::TxF_SwPgTtl_KeyUp() {
  if (Transferring()) return;
  // The shell is told only when StorePageTitle reports a store, and it is handed the selected
  // switch's record.
  if (sw::StorePageTitle(shell_.module(), state_.NrPgOnSw, ui::ToCodePoints(TxF_SwPgTtl->text()))) {
    shell_.ChangeSwTtl(sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw));
  }
}

void Ctn_Sw::StepPage(int step) {
  if (Transferring()) return;
  // When StepPage yields no selection, the page stays exactly as it was.
  const std::optional<sw::Selection> next = sw::StepPage(Selected(), step);
  if (!next) return;
  TakeSelection(*next);
  // The board texts are reloaded because the page changed, and RedrawSelected does not redraw any
  // titles.
  ShowBoardTexts();
  RedrawSelected();
}

void Ctn_Sw::Btn_SwPgDw_Action() { StepPage(-1); }

void Ctn_Sw::Btn_SwPgUp_Action() { StepPage(+1); }

// ---- Default and copy ----------------------------------------------------------------------------

void Ctn_Sw::MakeDefault(std::int64_t n) {
  Module1& m = shell_.module();
  const std::int64_t page = state_.NrPgOnSw;
  if (!layout::InRange(n, sw::kSwitches)) return;
  // sw::MakeDefault returns the record row that was reset. The field is then refilled from the
  // module's stored title, so it shows what was written.
  const int row = sw::MakeDefault(m, page, n);
  SetText(SelTxf_SwSw[n], m.TtlSw[page][n]);
  // ActSw selects the reset switch unless a transfer is running, in which case it returns early.
  ActSw(n);
  shell_.ChangeSwTtl(row);
}

bool Ctn_Sw::CopySwitch() {
  Module1& m = shell_.module();
  // AddSw is refreshed from the page and the switch first, so the copy starts from the switch the
  // board shows.
  state_.AddSw = sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw);
  const CopyOutcome out = CopyRecords(m, state_.AddSw);
  if (!out.copied() || out.kind != KindSw) return false;  // a target outside the 96 switches: nothing copied
  const int target = out.first;
  // Only a target on the shown page has a visible field to refill. With twelve switches a page,
  // target 27 is page 27 / 12 = 2 and switch 27 % 12 = 3, both 0-based.
  if (target / sw::kSwitches == state_.NrPgOnSw) {
    SetText(SelTxf_SwSw[target % sw::kSwitches], m.TtlSw[state_.NrPgOnSw][target % sw::kSwitches]);
  }
  // The shell is told about every row that ShellTitleRefreshes lists for this copy, on this page
  // or any other.
  for (const int row : ShellTitleRefreshes(out)) shell_.ChangeSwTtl(row);
  return true;
}

}  // namespace zv
