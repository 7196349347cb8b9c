#pragma once
// Drag-and-drop reordering of the page's four draggable lists, on the image, by the model's list
// move (model/ListMove.h): the dragged item goes to the drop row and the items between shift one
// place toward the drag row.
//
// For the page: a drag start sets both the drag row and the drop row to the dragged row, so a drop
// that had no reorder report of its own moves nothing; the drop row is clamped to the list here.

#include <cstdint>
#include <span>

#include "model/Module1.h"

namespace zv::songs {

enum class DragList {
  Songs,      // song records, 64 bytes, rows 0..899
  Entries,    // entries of one song, 4 bytes, rows 0..entry count - 1
  Setlists,   // setlist records, 256 bytes, rows 0..63
  Positions,  // positions of one setlist, 2 bytes, rows 0..119
};

// Bytes of one item of the list.
int ItemBytes(DragList list);
// Rows of the list on this image (the song-entry list has the entry count).
int ListRows(const DeviceImage& image, DragList list);
// row clamped to 0..rows - 1.
int ClampRow(std::int64_t row, int rows);

struct MoveOutcome {
  bool moved = false;
  int first = 0;  // rows whose items changed, first..last (inclusive); none when not moved
  int last = -1;
  int select = 0;  // the row the list shows selected afterwards: the drop row, or the drag row
  // Setlist moves: the setlist named by the Operation Mode (global byte 27), when its row lies in
  // first..last and so now holds another setlist; -1 otherwise.
  int operationModeSetlist = -1;
  bool operator==(const MoveOutcome&) const = default;
};

// The four moves. Song and setlist moves rebuild their whole title table (TtlSng, TtlSet); entry
// and position moves change only the bytes of the items between the two rows of record `record`
// (the selected song or setlist), never the entries beyond the entry count or the title.
MoveOutcome MoveSong(Module1& m, std::int64_t from, std::int64_t to);
MoveOutcome MoveEntry(DeviceImage& image, std::int64_t song, std::int64_t from, std::int64_t to);
MoveOutcome MoveSetlist(Module1& m, std::int64_t from, std::int64_t to);
MoveOutcome MovePosition(DeviceImage& image, std::int64_t setlist, std::int64_t from, std::int64_t to);

// One entry for the four: record is the selected song (Entries) or setlist (Positions), unused for
// the others.
MoveOutcome MoveRows(Module1& m, DragList list, std::int64_t record, std::int64_t from, std::int64_t to);

}  // namespace zv::songs
