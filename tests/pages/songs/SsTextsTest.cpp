/*
 * Tests PickedRow: an index inside the list is kept, and anything outside it maps to the last row.
 */
#include "pages/songs/SsTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace zv::songs {
namespace {

TEST(SongsAvailableLists, DoubleClickWithoutSelectionTakesTheLastRow) {
  EXPECT_EQ(PickedRow(41, 900), 41);
  EXPECT_EQ(PickedRow(0, 900), 0);
  EXPECT_EQ(PickedRow(899, 900), 899);
  // A negative index, one past the end and LLONG_MIN all give row 899 of 900.
  EXPECT_EQ(PickedRow(-1, 900), 899);
  EXPECT_EQ(PickedRow(900, 900), 899);
  EXPECT_EQ(PickedRow(LLONG_MIN, 900), 899);
}

}  // namespace
}  // namespace zv::songs
