// Song editing: select a song or an entry (recalling its preset), put a preset into the selected
// entry, its BPM code (the popup's binding) and the song title.
#include "model/Helpers.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Ss::RecallEntry(std::int64_t entry) {
  if (!layout::InRange(entry, static_cast<int>(state_.NrPstInSng.size()))) return;
  const std::int64_t preset = state_.NrPstInSng[static_cast<std::size_t>(entry)];
  // A stored number past the presets names nothing the unit could call up.
  if (songs::IsListedPreset(preset)) shell_.RecallPst(preset);
}

void Ctn_Ss::Lbx_SsSng_Change() {
  const int row = Lbx_SsSng->selectedRow();
  if (row < 0 || state_.SsDisplaying != 0) return;
  state_.SsDisplaying = 1;
  state_.RowSng = row;
  FillEntries(row);
  Lbx_SsPstInSng->selectRow(0);
  state_.RowPstInSng = 0;
  SelectEntryPreset(0);
  bpm_->refresh();
  ShowSongTitleField();
  RecallEntry(0);
  state_.SsDisplaying = 0;
}

void Ctn_Ss::Lbx_SsPstInSng_Change() {
  const int row = Lbx_SsPstInSng->selectedRow();
  if (row < 0 || state_.SsDisplaying != 0) return;
  state_.RowPstInSng = row;
  SelectEntryPreset(row);
  bpm_->refresh();
  RecallEntry(row);
}

void Ctn_Ss::Lbx_SsAvPst_DoubleClick() {
  if (Lbx_SsAvPst->selectedRow() < 0) Lbx_SsAvPst->selectRow(Lbx_SsAvPst->rowCount() - 1);
  const int preset = Lbx_SsAvPst->selectedRow();
  if (preset < 0 || state_.SsDisplaying != 0) return;
  state_.RowAvPst = preset;
  const std::int64_t entry = state_.RowPstInSng;
  if (!songs::StoreEntryPreset(shell_.module(), state_.RowSng, entry, preset)) return;
  state_.NrPstInSng[static_cast<std::size_t>(entry)] = preset;
  Lbx_SsPstInSng->setCell(static_cast<int>(entry), 1, ui::TitleToDisplay(songs::EntryText(shell_.module(), preset)));
  RecallEntry(entry);
}

// The binding has stored the typed title; the title table and the lists follow it.
void Ctn_Ss::SongTitleTyped() {
  Module1& m = shell_.module();
  const auto field = layout::TitleField(m, AreaSng, state_.RowSng);
  if (field.empty()) return;
  m.TtlSng[static_cast<std::size_t>(state_.RowSng)] = TitleText(field);
  ShowSongTitle(state_.RowSng);
}

}  // namespace zv
