// Setlist editing: select a setlist or a position, put a song into the selected position and the
// setlist title (which the global page shows too).
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Ss::Lbx_SsSet_Change() {
  const int row = Lbx_SsSet->selectedRow();
  if (row < 0 || state_.SsDisplaying != 0) return;
  state_.RowSet = row;
  FillPositions(row);
  // Not busy: the position handler makes position 0 the selected one.
  Lbx_SsSngInSet->selectRow(0);
  state_.RowSngInSet = Lbx_SsSngInSet->selectedRow() < 0 ? 0 : Lbx_SsSngInSet->selectedRow();
  SelectPositionSong(0);
  ShowSetlistTitleField();
}

void Ctn_Ss::Lbx_SsSngInSet_Change() {
  const int row = Lbx_SsSngInSet->selectedRow();
  if (row < 0 || state_.SsDisplaying != 0) return;
  state_.RowSngInSet = row;
  SelectPositionSong(row);
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick() {
  const int song = songs::PickedRow(Lbx_SsAvSng->selectedRow(), Lbx_SsAvSng->rowCount());
  if (Lbx_SsAvSng->selectedRow() != song) Lbx_SsAvSng->selectRow(song);
  if (song < 0 || state_.SsDisplaying != 0) return;
  state_.RowAvSng = song;
  const std::int64_t position = state_.RowSngInSet;
  if (!songs::StorePositionSong(shell_.module(), state_.RowSet, position, song)) return;
  state_.NrSngInSet[static_cast<std::size_t>(position)] = song;
  Lbx_SsSngInSet->setCell(static_cast<int>(position), 1,
                          ui::TitleToDisplay(songs::PositionText(shell_.module(), song)));
}

// A title typed for the shown setlist: stored with its title table entry; the list and the global
// page follow it.
void Ctn_Ss::SetlistTitleTyped(std::u32string_view typed) {
  const std::int64_t setlist = state_.RowSet;
  const std::string title = songs::StoreSetlistTitle(shell_.module(), setlist, typed);
  Lbx_SsSet->setCell(static_cast<int>(setlist), 1, ui::TitleToDisplay(title));
  shell_.ChangeSetTtl(setlist);
}

}  // namespace zv
