// The MAIN ATTRIBUTION and AUDIO panels of the function editor: block, action, LED and parameter
// popups; the audio entry list with its assign and polarity popups.
#include <QSignalBlocker>

#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchAudio.h"
#include "pages/switch/SwitchMidiList.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace {

QString Text(std::string_view s) { return ui::TitleToDisplay(s); }

// Selects `row` (-1: none) without any handler hearing of it.
void SelectQuietly(ui::PopupMenu* popup, int row) {
  const QSignalBlocker quiet(popup);
  popup->setCurrentIndex(row);
}

}  // namespace

// ---- MAIN ATTRIBUTION --------------------------------------------------------------------------

void Ctn_Sw::DisplayProp() {
  DeviceImage& image = shell_.module();
  // One LED per switch: the hold block of a switch whose press LED is lit offers only "None".
  sw::ApplyLedRule(image, state_.AddSw, Hold());
  const sw::PropPanel p = sw::DisplayProp(image, state_.AddSw, Hold());
  SelectQuietly(Dcb_SwProp1, p.selected[0]);
  for (int k = 1; k < sw::kPropMembers; ++k) {
    SelDcb_SwProp[k]->refill(ui::ChoiceTexts(p.rows[k]), p.selected[k]);
    if (k >= 2) {
      SelLbl_SwProp[k]->setText(Text(p.captions[k]));
      ui::FitCaption(SelLbl_SwProp[k]);
    }
  }
  for (int k = 0; k < sw::kPropMembers; ++k) {
    SelDcb_SwProp[k]->setEnabled(p.enabled[k]);
    SetLabelColour(SelLbl_SwProp[k], p.enabled[k] ? ui::kWhite : ui::kNullText);
  }
}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp1->lastRow()) return;
  state_.NorHld = row;
  state_.RowAud = 0;
  state_.RowMidi = 0;
  state_.AddSw = sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw);
  LoadShownBlock();
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  DisplayProp();
  DisplayAud();
  DisplayMidi();
}

void Ctn_Sw::Dcb_SwProp2_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp2->lastRow()) return;
  state_.RowAud = 0;
  state_.RowMidi = 0;
  state_.AddSw = sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw);
  if (!sw::StoreAction(shell_.module(), state_.AddSw, Hold(), row)) return;
  LoadShownBlock();
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  DisplayProp();
  DisplayAud();
  DisplayMidi();
  shell_.ChangeSwTtl(state_.AddSw);
}

void Ctn_Sw::Dcb_SwProp3_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp3->lastRow()) return;
  sw::StoreLed(shell_.module(), state_.AddSw, Hold(), row);
}

void Ctn_Sw::Dcb_SwProp4_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp4->lastRow()) return;
  if (sw::StoreParam(shell_.module(), state_.AddSw, Hold(), row)) shell_.ChangeSwTtl(state_.AddSw);
}

void Ctn_Sw::Dcb_SwProp5_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp5->lastRow()) return;
  if (sw::StorePstChange(shell_.module(), state_.AddSw, Hold(), row)) shell_.ChangeSwTtl(state_.AddSw);
}

void Ctn_Sw::Dcb_SwProp6_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwProp6->lastRow()) return;
  sw::StoreGroup(shell_.module(), state_.AddSw, Hold(), row);
}

// ---- AUDIO -------------------------------------------------------------------------------------

void Ctn_Sw::DisplayAud() {
  FillAudLbx();
  FillAudDcb();
}

void Ctn_Sw::FillAudLbx() {
  sw::Block block;
  block.action = static_cast<int>(state_.TypeSw);
  block.audio = state_.DataSwAud;
  const std::array<sw::AudioRowTexts, 8> texts = sw::AudioListTexts(block);
  const QSignalBlocker quiet(Lbx_SwAud);
  for (int j = 0; j < sw::kEntries; ++j) {
    Lbx_SwAud->setCell(j, 1, Text(texts[j].assign));
    Lbx_SwAud->setCell(j, 2, Text(texts[j].polarity));
  }
  const sw::ListState list = sw::RefilledList(sw::AudioListOn(block.action));
  Lbx_SwAud->setEnabled(list.enabled);
  Lbx_SwAud->selectRow(list.selectedRow);
  Lbx_SwAud->refreshColors();
}

void Ctn_Sw::FillAudDcb() {
  sw::Block block;
  block.action = static_cast<int>(state_.TypeSw);
  block.audio = state_.DataSwAud;
  const sw::AudioPopups p = sw::AudioPopupsFor(block, 0);
  Dcb_SwAud1->refill(ui::ChoiceTexts(p.assign), p.assignRow);
  Dcb_SwAud2->refill(ui::ChoiceTexts(p.polarity), p.polarityRow);
  Lbl_SwAud1->setText(Text(p.assignCaption));
  Lbl_SwAud2->setText(Text(p.polarityCaption));
  for (int k = 0; k < 2; ++k) {
    SelDcb_SwAud[k]->setEnabled(p.enabled);
    SetLabelColour(SelLbl_SwAud[k], p.enabled ? ui::kWhite : ui::kNullText);
  }
}

void Ctn_Sw::Lbx_SwAud_Change(int row) {
  if (!Lbx_SwAud->isEnabled() || Busy()) return;
  sw::Block block;
  block.action = static_cast<int>(state_.TypeSw);
  if (sw::PickedAudioRow(block, row) < 0) return;
  state_.RowAud = row;
  // The popups take the entry as a pick would: a code another Link/Pst IA block holds is refused.
  const sw::AudioEntry e = state_.DataSwAud[row];
  Dcb_SwAud1->selectRow(RowOf(sw::AssignChoices(), e.code));
  Dcb_SwAud2->selectRow(RowOf(sw::PolarityChoices(), e.polarity));
  Lbx_SwAud->refreshColors();
}

void Ctn_Sw::Dcb_SwAud1_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwAud1->lastRow()) return;
  const sw::AssignResult r = sw::PickAssign(shell_.module(), state_.AddSw, Hold(), state_.RowAud, row);
  if (!r.stored) return;
  if (r.refused) {
    SelectQuietly(Dcb_SwAud1, RowOf(sw::AssignChoices(), r.code));
    shell_.prompter().plain(Text(r.message));
  }
  state_.DataSwAud[state_.RowAud].code = r.code;
  Lbx_SwAud->setCell(static_cast<int>(state_.RowAud), 1, Text(sw::AudioName(r.code)));
}

void Ctn_Sw::Dcb_SwAud2_SelectionChanged(int row) {
  if (Busy() || row < 0 || row > Dcb_SwAud2->lastRow()) return;
  if (!sw::PickPolarity(shell_.module(), state_.AddSw, Hold(), state_.RowAud, row)) return;
  state_.DataSwAud[state_.RowAud].polarity = row;
  Lbx_SwAud->setCell(static_cast<int>(state_.RowAud), 2, Text(sw::PolarityName(row)));
}

}  // namespace zv
