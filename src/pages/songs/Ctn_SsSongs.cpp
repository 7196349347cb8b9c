// Song editing: select a song or an entry (recalling its preset), put a preset into the selected
// entry, its BPM code (the popup's binding) and the song title.
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Ss::RecallEntry(std::int64_t entry) {
  // A stored number past the presets names nothing the unit could call up.
  const int preset = songs::ListedPreset(shell_.module(), state_.RowSng, entry);
  if (preset >= 0) shell_.RecallPst(preset);
}

void Ctn_Ss::Lbx_SsSng_Change() {
  const int row = Lbx_SsSng->selectedRow();
  if (row < 0 || state_.SsDisplaying != 0) return;
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  state_.RowSng = row;
  FillEntries(row);
  Lbx_SsPstInSng->selectRow(0);
  state_.RowPstInSng = 0;
  SelectEntryPreset(0);
  bpm_->refresh();
  ShowSongTitleField();
  RecallEntry(0);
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
  const int preset = songs::PickedRow(Lbx_SsAvPst->selectedRow(), Lbx_SsAvPst->rowCount());
  if (Lbx_SsAvPst->selectedRow() != preset) Lbx_SsAvPst->selectRow(preset);
  if (preset < 0 || state_.SsDisplaying != 0) return;
  state_.RowAvPst = preset;
  const std::int64_t entry = state_.RowPstInSng;
  if (!songs::StoreEntryPreset(shell_.module(), state_.RowSng, entry, preset)) return;
  state_.NrPstInSng[static_cast<std::size_t>(entry)] = preset;
  Lbx_SsPstInSng->setCell(static_cast<int>(entry), 1, ui::TitleToDisplay(songs::EntryText(shell_.module(), preset)));
  RecallEntry(entry);
}

// A title typed for the shown song: stored with its title table entry, and the lists follow it.
void Ctn_Ss::SongTitleTyped(std::u32string_view typed) {
  songs::StoreSongTitle(shell_.module(), state_.RowSng, typed);
  ShowSongTitle(state_.RowSng);
}

}  // namespace zv
