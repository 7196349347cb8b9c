#include "pages/songs/ListMoves.h"

#include <algorithm>

#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"

namespace zv::songs {

namespace {

// Rows first..last and the row to select for a move of `from` to `to` in a list of `rows` rows;
// not moved when `from` is no row or the clamped drop row equals it.
MoveOutcome Plan(int rows, std::int64_t from, std::int64_t to) {
  MoveOutcome out;
  if (rows <= 0) return out;
  if (!layout::InRange(from, rows)) {
    out.select = ClampRow(from, rows);
    return out;
  }
  const int drag = static_cast<int>(from);
  const int drop = ClampRow(to, rows);
  out.select = drop;
  if (drop == drag) return out;
  out.moved = true;
  out.first = std::min(drag, drop);
  out.last = std::max(drag, drop);
  return out;
}

// Rotates the range so that item `drag` lands at `drop` (items are `size` elements each).
template <class It>
void Rotate(It begin, int size, int drag, int drop) {
  if (drag < drop) {
    std::rotate(begin + drag * size, begin + (drag + 1) * size, begin + (drop + 1) * size);
  } else {
    std::rotate(begin + drop * size, begin + drag * size, begin + (drag + 1) * size);
  }
}

template <class Table>
MoveOutcome MoveRecords(Table& table, std::int64_t from, std::int64_t to) {
  const auto out = Plan(static_cast<int>(table.size()), from, to);
  if (out.moved) Rotate(table.begin(), 1, static_cast<int>(from), out.select);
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
  return static_cast<int>(std::clamp<std::int64_t>(row, 0, rows - 1));
}

MoveOutcome MoveItem(std::span<Byte> items, int itemBytes, std::int64_t from, std::int64_t to) {
  if (itemBytes <= 0) return {};
  const auto out = Plan(static_cast<int>(items.size()) / itemBytes, from, to);
  if (out.moved) Rotate(items.begin(), itemBytes, static_cast<int>(from), out.select);
  return out;
}

MoveOutcome MoveSong(Module1& m, std::int64_t from, std::int64_t to) {
  const auto out = MoveRecords(m.DataSng, from, to);
  if (out.moved) {
    for (int s = 0; s < kSongs; ++s) m.TtlSng[s] = TitleText(layout::TitleField(m, AreaSng, s));
  }
  return out;
}

MoveOutcome MoveEntry(DeviceImage& image, std::int64_t song, std::int64_t from, std::int64_t to) {
  if (!IsListedSong(song)) return {};
  auto& rec = image.DataSng[static_cast<std::size_t>(song)];
  const int bytes = EntryCount(image) * layout::sng::kEntryBytes;
  return MoveItem(layout::Slice(rec, 0, bytes), layout::sng::kEntryBytes, from, to);
}

MoveOutcome MoveSetlist(Module1& m, std::int64_t from, std::int64_t to) {
  auto out = MoveRecords(m.DataSet, from, to);
  if (out.moved) {
    for (int t = 0; t < kSetlists; ++t) m.TtlSet[t] = TitleText(layout::TitleField(m, AreaSet, t));
    const int chosen = OperationModeSetlist(m);
    if (chosen >= out.first && chosen <= out.last) out.operationModeSetlist = chosen;
  }
  return out;
}

MoveOutcome MovePosition(DeviceImage& image, std::int64_t setlist, std::int64_t from, std::int64_t to) {
  if (!IsListedSetlist(setlist)) return {};
  auto& rec = image.DataSet[static_cast<std::size_t>(setlist)];
  const int bytes = kPositions * layout::set::kPositionBytes;
  return MoveItem(layout::Slice(rec, 0, bytes), layout::set::kPositionBytes, from, to);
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
