// Setlist editing: select a setlist or a position, put a song into the selected position and the
// setlist title (which the global page shows too).
#include "model/Helpers.h"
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
  if (Lbx_SsAvSng->selectedRow() < 0) Lbx_SsAvSng->selectRow(Lbx_SsAvSng->rowCount() - 1);
  const int song = Lbx_SsAvSng->selectedRow();
  if (song < 0 || state_.SsDisplaying != 0) return;
  state_.RowAvSng = song;
  const std::int64_t position = state_.RowSngInSet;
  if (!songs::StorePositionSong(shell_.module(), state_.RowSet, position, song)) return;
  state_.NrSngInSet[static_cast<std::size_t>(position)] = song;
  Lbx_SsSngInSet->setCell(static_cast<int>(position), 1,
                          ui::TitleToDisplay(songs::PositionText(shell_.module(), song)));
}

// The binding has stored the typed title; the title table, the list and the global page follow.
void Ctn_Ss::SetlistTitleTyped() {
  Module1& m = shell_.module();
  const std::int64_t setlist = state_.RowSet;
  const auto field = layout::TitleField(m, AreaSet, setlist);
  if (field.empty()) return;
  m.TtlSet[static_cast<std::size_t>(setlist)] = TitleText(field);
  Lbx_SsSet->setCell(static_cast<int>(setlist), 1, ui::TitleToDisplay(m.TtlSet[static_cast<std::size_t>(setlist)]));
  shell_.ChangeSetTtl(setlist);
}

}  // namespace zv
