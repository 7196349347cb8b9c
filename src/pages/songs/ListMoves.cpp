/*
 * Moves one row of a song, entry, setlist or setlist-position list inside the image and reports
 * what moved and which row to select. MoveRows picks the list kind, and each kind hands a span and
 * an item size to Move, which checks the source row, clamps the drop row and calls the model's
 * MoveItem. Songs and setlists move whole records; entries and positions move fixed-size slices
 * inside one song or setlist record. After a song or setlist move the title table is rebuilt from
 * the records, and a setlist move also reports the Operation Mode setlist when it lies in the
 * moved range.
 */
#include "pages/songs/ListMoves.h"

#include <algorithm>

#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/ListMove.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"

namespace zv::songs {

namespace {

// The model's move of item `from` to the drop row `to` clamped to the rows; a `from` outside the
// rows moves nothing, and the list then selects that row clamped.
template <class T, std::size_t N>
MoveOutcome Move(std::span<T, N> items, int itemSize, std::int64_t from, std::int64_t to) {
  MoveOutcome out;
  // Integer division: a span of 40 bytes with 4-byte items gives 10 rows, and a tail shorter than
  // one item is no row.
  const int rows = static_cast<int>(items.size()) / itemSize;
  if (rows <= 0) return out;
  // An out-of-range source leaves `moved` false; the list still gets a row to select, e.g. from =
  // -1 with 10 rows selects 0.
  if (!layout::InRange(from, rows)) {
    out.select = ClampRow(from, rows);
    return out;
  }
  // The drop row is clamped before the move, so a drop at 15 in a 10-row list moves the item to
  // row 9, and row 9 is selected.
  out.select = ClampRow(to, rows);
  const ListMove move = MoveItem(items, itemSize, from, out.select);
  out.moved = move.moved;
  out.first = move.first;
  out.last = move.last;
  return out;
}

}  // namespace

int ItemBytes(DragList list) {
  switch (list) {
    case DragList::Songs: return layout::sng::kBytes;
    case DragList::Entries: return layout::sng::kEntryBytes;
    case DragList::Setlists: return layout::set::kBytes;
    case DragList::Positions: return layout::set::kPositionBytes;
  }
  return 0;
}

int ListRows(const DeviceImage& image, DragList list) {
  switch (list) {
    case DragList::Songs: return kSongs;
    case DragList::Entries: return EntryCount(image);
    case DragList::Setlists: return kSetlists;
    case DragList::Positions: return kPositions;
  }
  return 0;
}

int ClampRow(std::int64_t row, int rows) {
  if (rows <= 0) return 0;
  // The early return keeps std::clamp from getting a high bound below its low one; e.g. row 130
  // with 120 rows gives 119.
  return static_cast<int>(std::clamp<std::int64_t>(row, 0, rows - 1));
}

MoveOutcome MoveSong(Module1& m, std::int64_t from, std::int64_t to) {
  const auto out = Move(std::span(m.DataSng), 1, from, to);
  if (out.moved) {
    // The moved records carry their title fields, so every entry of TtlSng is rebuilt from them,
    // keeping the titles in step with the rows.
    for (int s = 0; s < kSongs; ++s) m.TtlSng[s] = TitleText(layout::TitleField(m, AreaSng, s));
  }
  return out;
}

MoveOutcome MoveEntry(DeviceImage& image, std::int64_t song, std::int64_t from, std::int64_t to) {
  // An unlisted song gives the default outcome, so the page shows nothing new.
  if (!IsListedSong(song)) return {};
  auto& rec = image.DataSng[static_cast<std::size_t>(song)];
  // Only the entries in use form the span, so bytes past them stay put and rows =
  // EntryCount(image).
  const int bytes = EntryCount(image) * layout::sng::kEntryBytes;
  return Move(layout::Slice(rec, 0, bytes), layout::sng::kEntryBytes, from, to);
}

MoveOutcome MoveSetlist(Module1& m, std::int64_t from, std::int64_t to) {
  auto out = Move(std::span(m.DataSet), 1, from, to);
  if (out.moved) {
    for (int t = 0; t < kSetlists; ++t) m.TtlSet[t] = TitleText(layout::TitleField(m, AreaSet, t));
    const int chosen = OperationModeSetlist(m);
    // The outcome reports the Operation Mode setlist only when the move shifted it; otherwise the
    // field keeps its default.
    if (chosen >= out.first && chosen <= out.last) out.operationModeSetlist = chosen;
  }
  return out;
}

MoveOutcome MovePosition(DeviceImage& image, std::int64_t setlist, std::int64_t from, std::int64_t to) {
  if (!IsListedSetlist(setlist)) return {};
  auto& rec = image.DataSet[static_cast<std::size_t>(setlist)];
  // Every position of the setlist is in the span, unlike entries, whose count depends on the
  // image.
  const int bytes = kPositions * layout::set::kPositionBytes;
  return Move(layout::Slice(rec, 0, bytes), layout::set::kPositionBytes, from, to);
}

MoveOutcome MoveRows(Module1& m, DragList list, std::int64_t record, std::int64_t from, std::int64_t to) {
  switch (list) {
    case DragList::Songs: return MoveSong(m, from, to);
    case DragList::Entries: return MoveEntry(m, record, from, to);
    case DragList::Setlists: return MoveSetlist(m, from, to);
    case DragList::Positions: return MovePosition(m, record, from, to);
  }
  return {};
}

}  // namespace zv::songs
