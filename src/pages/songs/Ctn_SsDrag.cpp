// Drag-and-drop reordering of the song, song-entry, setlist and setlist-position lists. The list
// reports the drag's start, its coming and going, and the drop with its final row; the move itself
// is ListMoves' on the image, after which the page shows the lists again.
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/Look.h"

namespace zv {

using songs::DragList;

Ctn_Ss::DragValues Ctn_Ss::DragOf(DragList list) {
  switch (list) {
    case DragList::Songs: return {state_.DragSngIng, state_.DragSngRow, state_.DropSngRow};
    case DragList::Entries: return {state_.DragPisIng, state_.DragPisRow, state_.DropPisRow};
    case DragList::Setlists: return {state_.DragSetIng, state_.DragSetRow, state_.DropSetRow};
    case DragList::Positions: return {state_.DragSisIng, state_.DragSisRow, state_.DropSisRow};
  }
  return {state_.DragSngIng, state_.DragSngRow, state_.DropSngRow};
}

void Ctn_Ss::DragRow(DragList list, int row) {
  DragValues d = DragOf(list);
  d.ing = 1;
  dragging_.emplace(state_.SsDisplaying);  // until the drag leaves the list or drops
  d.row = row;
  // Until the list reports a position the dragged row stays where it is.
  d.drop = row;
  ListOf(list)->refreshColors();
}

void Ctn_Ss::DragEnter(DragList list) {
  DragOf(list).ing = 1;
  ListOf(list)->refreshColors();
}

void Ctn_Ss::DragExit(DragList list) {
  DragOf(list).ing = 0;
  dragging_.reset();
  ListOf(list)->refreshColors();
}

void Ctn_Ss::DragReorderRows(DragList list, int row) {
  DragValues d = DragOf(list);
  d.drop = songs::ClampRow(row, songs::ListRows(shell_.module(), list));
  ListOf(list)->selectRow(static_cast<int>(d.drop));
}

void Ctn_Ss::DropObjectOnRow(DragList list) {
  DragValues d = DragOf(list);
  Module1& m = shell_.module();
  const std::int64_t record = list == DragList::Entries ? state_.RowSng : state_.RowSet;
  const songs::MoveOutcome out = songs::MoveRows(m, list, record, d.row, d.drop);
  if (out.moved) {
    switch (list) {
      case DragList::Songs:
        DisplaySng(out.select);
        // The shown setlist's positions name songs by row: those of the moved rows show the songs
        // that lie there now.
        for (int p : songs::PositionsOfSongs(m, state_.RowSet, out.first, out.last)) {
          Lbx_SsSngInSet->setCell(p, 1, ui::TitleToDisplay(songs::PositionText(m, state_.NrSngInSet[p])));
        }
        break;
      case DragList::Entries: DisplayPis(out.select); break;
      case DragList::Setlists:
        DisplaySet(out.select);
        shell_.ChangeSetTtl(out.select);
        // The Operation Mode keeps its setlist number, which now names the setlist moved there.
        if (out.operationModeSetlist >= 0 && out.operationModeSetlist != out.select) {
          shell_.ChangeSetTtl(out.operationModeSetlist);
        }
        break;
      case DragList::Positions: DisplaySis(out.select); break;
    }
  }
  d.ing = 0;
  dragging_.reset();
  ListOf(list)->refreshColors();
}

}  // namespace zv
