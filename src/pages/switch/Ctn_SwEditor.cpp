// The MAIN ATTRIBUTION and AUDIO panels of the function editor: block, action, LED and parameter
// popups; the audio entry list with its assign and polarity popups.
#include <QSignalBlocker>

#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchAudio.h"
#include "pages/switch/SwitchMidiList.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace {

QString Text(std::string_view s) { return ui::TitleToDisplay(s); }

}  // namespace

// Member k of the panel shows the rows and row the panel rule gives it. The block popup shows
// and sets the page's block; the action popup makes a new block; the others store their byte.
void Ctn_Sw::BindEditorPopups() {
  const auto busy = [this] { return Busy(); };
  const auto redraw = [this] {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    DisplayProp();
    DisplayAud();
    DisplayMidi();
  };
  const auto titleChanged = [this] { shell_.ChangeSwTtl(state_.AddSw); };
  struct Member {
    std::function<bool(int row)> store;
    ui::AfterWrite after;
  };
  const std::array<Member, sw::kPropMembers> members{{
      {[this](int row) {
         TakeSelection(sw::ShowBlock(Selected(), row));
         return true;
       },
       redraw},
      {[this](int row) { return ActionChosen(row); },
       [redraw, titleChanged] {
         redraw();
         titleChanged();
       }},
      {[this](int row) { return sw::StoreLed(shell_.module(), state_.AddSw, Hold(), row); }, {}},
      {[this](int row) { return sw::StoreParam(shell_.module(), state_.AddSw, Hold(), row); }, titleChanged},
      {[this](int row) { return sw::StorePstChange(shell_.module(), state_.AddSw, Hold(), row); }, titleChanged},
      {[this](int row) { return sw::StoreGroup(shell_.module(), state_.AddSw, Hold(), row); }, {}},
  }};
  for (int k = 0; k < sw::kPropMembers; ++k) {
    propBind_[k] = new ui::PopupBinding(SelDcb_SwProp[k],
                                        {.rows = [this, k] { return Prop().rows[k]; },
                                         .shownRow = [this, k] { return Prop().selected[k]; },
                                         .store = members[k].store,
                                         .busy = busy},
                                        members[k].after);
  }

  audBind_[0] = new ui::PopupBinding(Dcb_SwAud1, {.rows = [this] { return AudioPopups().assign; },
                                                  .shownRow = [this] { return AudioPopups().assignRow; },
                                                  .store = [this](int row) { return AssignChosen(row); },
                                                  .busy = busy});
  audBind_[1] = new ui::PopupBinding(Dcb_SwAud2, {.rows = [this] { return AudioPopups().polarity; },
                                                  .shownRow = [this] { return AudioPopups().polarityRow; },
                                                  .store = [this](int row) { return PolarityChosen(row); },
                                                  .busy = busy});
}

// ---- MAIN ATTRIBUTION --------------------------------------------------------------------------

sw::PropPanel Ctn_Sw::Prop() const { return sw::DisplayProp(shell_.module(), state_.AddSw, Hold()); }

void Ctn_Sw::DisplayProp() {
  // One LED per switch: the hold block of a switch whose press LED is lit offers only "None".
  sw::ApplyLedRule(shell_.module(), state_.AddSw, Hold());
  for (ui::PopupBinding* binding : propBind_) binding->refresh();
  const sw::PropPanel p = Prop();
  for (int k = 0; k < sw::kPropMembers; ++k) {
    if (k >= 2) {
      SelLbl_SwProp[k]->setText(Text(p.captions[k]));
      ui::FitCaption(SelLbl_SwProp[k]);
    }
    SelDcb_SwProp[k]->setEnabled(p.enabled[k]);
    SetLabelColour(SelLbl_SwProp[k], p.enabled[k] ? ui::kWhite : ui::kNullText);
  }
}

// A new action: the block is cleared to it and shown again from its first audio entry and message.
bool Ctn_Sw::ActionChosen(int row) {
  state_.AddSw = sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw);
  if (!sw::StoreAction(shell_.module(), state_.AddSw, Hold(), row)) return false;
  TakeSelection(sw::ShowBlock(Selected(), state_.NorHld));
  return true;
}

// ---- AUDIO -------------------------------------------------------------------------------------

sw::AudioPopups Ctn_Sw::AudioPopups() const { return sw::AudioPopupsFor(WorkingBlock(), state_.RowAud); }

void Ctn_Sw::DisplayAud() {
  FillAudLbx();
  FillAudDcb();
}

void Ctn_Sw::FillAudLbx() {
  const std::array<sw::AudioRowTexts, 8> texts = sw::AudioListTexts(WorkingBlock());
  const QSignalBlocker quiet(Lbx_SwAud);
  for (int j = 0; j < sw::kEntries; ++j) {
    Lbx_SwAud->setCell(j, 1, Text(texts[j].assign));
    Lbx_SwAud->setCell(j, 2, Text(texts[j].polarity));
  }
  const sw::ListState list = sw::RefilledList(sw::AudioListOn(static_cast<int>(state_.TypeSw)));
  Lbx_SwAud->setEnabled(list.enabled);
  Lbx_SwAud->selectRow(list.selectedRow);
  Lbx_SwAud->refreshColors();
}

void Ctn_Sw::FillAudDcb() {
  for (ui::PopupBinding* binding : audBind_) binding->refresh();
  const sw::AudioPopups p = AudioPopups();
  Lbl_SwAud1->setText(Text(p.assignCaption));
  Lbl_SwAud2->setText(Text(p.polarityCaption));
  for (int k = 0; k < 2; ++k) {
    SelDcb_SwAud[k]->setEnabled(p.enabled);
    SetLabelColour(SelLbl_SwAud[k], p.enabled ? ui::kWhite : ui::kNullText);
  }
}

void Ctn_Sw::Lbx_SwAud_Change(int row) {
  if (!Lbx_SwAud->isEnabled() || Busy()) return;
  if (sw::PickedAudioRow(WorkingBlock(), row) < 0) return;
  state_.RowAud = row;
  // The popups take the entry as a pick would: a code another Link/Pst IA block holds is refused.
  const sw::AudioEntry e = state_.DataSwAud[row];
  Dcb_SwAud1->selectRow(RowOf(sw::AssignChoices(), e.code));
  Dcb_SwAud2->selectRow(RowOf(sw::PolarityChoices(), e.polarity));
  Lbx_SwAud->refreshColors();
}

// An assign code another Link/Pst IA block holds is stored as None, shown so, and told.
bool Ctn_Sw::AssignChosen(int row) {
  const sw::AssignResult r = sw::PickAssign(shell_.module(), state_.AddSw, Hold(), state_.RowAud, row);
  if (!r.stored) return false;
  state_.DataSwAud[state_.RowAud].code = r.code;
  Lbx_SwAud->setCell(static_cast<int>(state_.RowAud), 1, Text(sw::AudioName(r.code)));
  if (r.refused) {
    audBind_[0]->refresh();
    shell_.prompter().plain(Text(r.message));
  }
  return true;
}

bool Ctn_Sw::PolarityChosen(int row) {
  if (!sw::PickPolarity(shell_.module(), state_.AddSw, Hold(), state_.RowAud, row)) return false;
  state_.DataSwAud[state_.RowAud].polarity = row;
  Lbx_SwAud->setCell(static_cast<int>(state_.RowAud), 2, Text(sw::PolarityName(row)));
  return true;
}

}  // namespace zv
