/*
 * Checks MoveItem, which moves one item of a given byte size within a span and reports a ListMove
 * with a moved flag and the lower and higher row it affected. Moved gives the order that erasing
 * at `from` and inserting at `to` would produce, and the tests compare the table against it.
 * Refused moves must report no move and leave every byte as it was.
 */
#include "model/ListMove.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zv {
namespace {

// The order after taking the element at `from` out and putting it in at `to`.
std::vector<int> Moved(std::vector<int> order, int from, int to) {
  const int v = order[static_cast<std::size_t>(from)];
  order.erase(order.begin() + from);
  order.insert(order.begin() + to, v);
  return order;
}

TEST(ListMove, RecordsMoveAsARemoveAndInsertWouldMoveThem) {
  struct Case {
    std::int64_t from, to;
    ListMove expected;
  };
  // Both directions report the same pair with the lower row first, so 1 -> 4 and 4 -> 1 both give
  // {true, 1, 4}. Moving a row onto itself reports the default value, no move.
  const Case cases[] = {
      {1, 4, {true, 1, 4}}, {4, 1, {true, 1, 4}}, {0, 5, {true, 0, 5}},
      {5, 0, {true, 0, 5}}, {4, 5, {true, 4, 5}}, {3, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // Each record is two ints and MoveItem gets an item size of 1, so one item is one whole
    // record; the second column checks that both ints travel together.
    std::array<std::array<int, 2>, 6> table{};
    std::vector<int> order;
    for (int r = 0; r < 6; ++r) {
      table[static_cast<std::size_t>(r)] = {r, 10 * r};
      order.push_back(r);
    }
    EXPECT_EQ(MoveItem(std::span(table), 1, c.from, c.to), c.expected);
    const std::vector<int> expected = Moved(order, static_cast<int>(c.from), static_cast<int>(c.to));
    for (std::size_t r = 0; r < table.size(); ++r) {
      EXPECT_EQ(table[r][0], expected[r]) << r;
      EXPECT_EQ(table[r][1], 10 * expected[r]) << "a record moves whole";
    }
  }
}

TEST(ListMove, ItemsOfSeveralBytesMoveWhole) {
  // With an item size of 3 the ten bytes hold three whole items and one spare byte, 9, which must
  // stay last after any move.
  std::vector<std::uint8_t> bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // three items of 3 bytes, one byte over
  EXPECT_EQ(MoveItem(std::span(bytes), 3, 2, 0), (ListMove{true, 0, 2}));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{6, 7, 8, 0, 1, 2, 3, 4, 5, 9}));
  EXPECT_EQ(MoveItem(std::span(bytes), 3, 0, 1), (ListMove{true, 0, 1}));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 1, 2, 6, 7, 8, 3, 4, 5, 9}));
}

TEST(ListMove, RowsOutsideTheListOrNoItemsMoveNothing) {
  std::vector<std::uint8_t> bytes{0, 1, 2, 3, 4, 5};
  const auto before = bytes;
  // With items of 2 bytes only rows 0..2 exist; 3 and 2^40 are past the end, and negatives come
  // before the start.
  const std::pair<std::int64_t, std::int64_t> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {1LL << 40, 0}};
  for (const auto& [from, to] : outside) EXPECT_FALSE(MoveItem(std::span(bytes), 2, from, to).moved) << from << to;
  EXPECT_FALSE(MoveItem(std::span(bytes), 0, 1, 0).moved);
  EXPECT_FALSE(MoveItem(std::span(bytes), -2, 1, 0).moved);
  EXPECT_FALSE(MoveItem(std::span(bytes), 7, 0, 0).moved);  // no whole item
  EXPECT_FALSE(MoveItem(std::span<std::uint8_t>(), 1, 0, 0).moved);
  EXPECT_EQ(bytes, before);
}

}  // namespace
}  // namespace zv
