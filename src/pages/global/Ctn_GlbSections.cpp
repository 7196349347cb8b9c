// AUDIO (bytes 17..24) and OTHERS (bytes 27..36): one list and one popup each.
#include "pages/global/AudioRules.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/Ctn_GlbParts.h"
#include "pages/global/OthersRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

using glbpage::Q;

// ---- AUDIO ----

void Ctn_Glb::WriteAudCells() {
  // Each row has one value cell, in column 1.
  for (int row = 0; row < global::kAudioRows; ++row)
    Lbx_GlbAud->setCell(row, 1, Q(global::AudioCellText(image(), row)));
}

void Ctn_Glb::FillAudLbx() {
  WriteAudCells();
  Lbx_GlbAud->selectRow(0);
}

void Ctn_Glb::FillAudDcb(std::int64_t row) {
  // A row without a rule changes neither the caption nor the popup.
  if (global::FindAudioRow(row) == nullptr) return;
  glbpage::SetCaption(Lbl_GlbAud, Q(global::AudioLabel(row)));
  audBind_->refresh();
}

// A click enables the popup and whitens its caption. Nothing here disables it again.
bool Ctn_Glb::Lbx_GlbAud_CellClick(int, int) {
  Dcb_GlbAud->setEnabled(true);
  glbpage::SetTextColor(Lbl_GlbAud, ui::kWhite);
  return false;
}

void Ctn_Glb::Lbx_GlbAud_Change() {
  const int row = Lbx_GlbAud->selectedRow();
  // The guard is the same as for the other lists: a valid selection and no fill in progress.
  if (row < 0 || row >= Lbx_GlbAud->rowCount() || state_.GlbDisplaying != 0) return;
  state_.RowAud = row;
  const ui::DisplayingScope displaying(state_.GlbDisplaying);
  FillAudDcb(row);
}

// The choice is stored for state_.RowAud. False means nothing was written and the cell is
// unchanged. The shell hears of a change to the preset order only when the store reports one.
bool Ctn_Glb::AudChosen(int choiceRow) {
  const std::int64_t row = state_.RowAud;
  const global::AudioStore stored = global::StoreAudio(image(), row, choiceRow);
  if (!stored.written) return false;
  Lbx_GlbAud->setCell(static_cast<int>(row), 1, Q(global::AudioCellText(image(), row)));
  if (stored.changePstOdr) shell_.ChangePstOdr();
  return true;
}

// ---- OTHERS ----

void Ctn_Glb::WriteOthCells() {
  for (int row = 0; row < global::kOthersRows; ++row) Lbx_GlbOth->setCell(row, 1, Q(global::OthersCellText(m(), row)));
}

void Ctn_Glb::FillOthLbx() {
  WriteOthCells();
  Lbx_GlbOth->selectRow(0);
}

void Ctn_Glb::FillOthDcb(std::int64_t row) {
  // A row without a rule changes neither the caption nor the popup.
  if (global::FindOthersRow(row) == nullptr) return;
  glbpage::SetCaption(Lbl_GlbOth, Q(global::OthersLabel(row)));
  othBind_->refresh();
}

bool Ctn_Glb::Lbx_GlbOth_CellClick(int, int) {
  Dcb_GlbOth->setEnabled(true);
  glbpage::SetTextColor(Lbl_GlbOth, ui::kWhite);
  return false;
}

void Ctn_Glb::Lbx_GlbOth_Change() {
  const int row = Lbx_GlbOth->selectedRow();
  // The guard is the same as for the other lists.
  if (row < 0 || row >= Lbx_GlbOth->rowCount() || state_.GlbDisplaying != 0) return;
  state_.RowOth = row;
  const ui::DisplayingScope displaying(state_.GlbDisplaying);
  FillOthDcb(row);
}

// Stores the choice for state_.RowOth and redraws its cell. A limit on Max.BankSong also redraws
// that row, and a change for the shell calls ChangeSngPis(0).
bool Ctn_Glb::OthChosen(int choiceRow) {
  const std::int64_t row = state_.RowOth;
  const global::OthersStore stored = global::StoreOthers(image(), row, choiceRow);
  if (!stored.written) return false;
  Lbx_GlbOth->setCell(static_cast<int>(row), 1, Q(global::OthersCellText(m(), row)));
  // A setlist chosen as Operation Mode holds Max.BankSong within 120 positions.
  if (stored.maxBankSongLimited) {
    Lbx_GlbOth->setCell(global::kOthersMaxBankSongRow, 1,
                        Q(global::OthersCellText(m(), global::kOthersMaxBankSongRow)));
  }
  if (stored.changeSngPis) shell_.ChangeSngPis(0);
  return true;
}

}  // namespace zv
