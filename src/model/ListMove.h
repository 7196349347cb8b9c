#pragma once
// The move of one item of a list to another row, as a drag and drop reorders a list: the dragged
// item lands on the drop row and the items between shift one row towards the drag row. Whole
// records (a table of records, one element each) and items inside a record (so many bytes each)
// move alike.

#include <algorithm>
#include <cstdint>
#include <span>

namespace zv {

struct ListMove {
  bool moved = false;
  int first = 0;  // rows whose items changed, first..last (inclusive); none when not moved
  int last = -1;
  bool operator==(const ListMove&) const = default;
};

// Moves item `from` of `items` (rows of `itemSize` elements; rows = items.size() / itemSize) to row
// `to`. Nothing moves when either row lies outside the rows, when they are equal, or for an item
// size below 1.
template <class T, std::size_t N>
ListMove MoveItem(std::span<T, N> items, int itemSize, std::int64_t from, std::int64_t to) {
  if (itemSize <= 0) return {};
  const auto rows = static_cast<std::int64_t>(items.size() / static_cast<std::size_t>(itemSize));
  if (from < 0 || from >= rows || to < 0 || to >= rows || from == to) return {};
  const auto at = [&](std::int64_t row) { return items.begin() + row * itemSize; };
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  return {true, static_cast<int>(std::min(from, to)), static_cast<int>(std::max(from, to))};
}

}  // namespace zv
