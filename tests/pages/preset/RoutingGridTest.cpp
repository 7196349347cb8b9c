/*
 * Tests the two-line routing grid of a preset, where line A is row 0, line B is row 1, and code 31
 * marks an empty cell. Its 32 routing bytes are loaded into an OrderGrid, searched, checked for
 * the loop 12 stereo return, shifted by columns, rearranged, and stored back into one preset
 * record of a DeviceImage. The Grid and Route helpers build grids from text, in which "." is 31
 * and "-" is the wire code 30, as the search test shows.
 */
#include "pages/preset/RoutingGrid.h"

#include <gtest/gtest.h>

#include <memory>

#include "RoutingTestSupport.h"
#include "model/Defaults.h"

namespace zv::preset {
namespace {

using test::Grid;
using test::LineText;
using test::Route;

TEST(RoutingGrid, LoadsTheFactoryRoutingWithEmptySparePositions) {
  // The factory routing holds codes 0..13 at A(0..13), 15 at A(14), 14 at B(13) and 16 at B(14).
  // OrderEndOf is therefore 14, and loading then storing gives the same bytes back.
  const OrderGrid g = LoadPresetOrder(kDefaultRouting);
  for (int p = 0; p <= 13; ++p) EXPECT_EQ(g.A(p), p);
  EXPECT_EQ(g.A(14), 15);
  EXPECT_EQ(g.B(13), 14);
  EXPECT_EQ(g.B(14), 16);
  for (int p : {15, 16, 17}) {
    EXPECT_EQ(g.A(p), 31);
    EXPECT_EQ(g.B(p), 31);
  }
  for (int p = 0; p <= 12; ++p) EXPECT_EQ(g.B(p), 31);
  EXPECT_EQ(OrderEndOf(g), 14);
  EXPECT_EQ(StoredBytes(g), kDefaultRouting);
}

TEST(RoutingGrid, FactoryRoutingIsTheFactoryPresetsRouting) {
  auto image = std::make_unique<DeviceImage>();
  // A freshly defaulted record 7 carries exactly kDefaultRouting, so the constant and the factory
  // preset agree.
  DefaultPreset(*image, 7);
  EXPECT_EQ(ReadRouting(*image, 7), kDefaultRouting);
}

TEST(RoutingGrid, ReadsOutsideTheGridAsEmpty) {
  OrderGrid g = LoadPresetOrder(kDefaultRouting);
  // Reads outside rows 0..1 or positions 0..17 give 31. The two Set calls out of range leave the
  // grid equal to a fresh load.
  EXPECT_EQ(g.At(0, -1), 31);
  EXPECT_EQ(g.At(1, 18), 31);
  EXPECT_EQ(g.At(2, 3), 31);
  EXPECT_EQ(g.At(-1, 3), 31);
  g.Set(0, 18, 5);
  g.Set(2, 0, 5);
  EXPECT_EQ(g, LoadPresetOrder(kDefaultRouting));
}

TEST(RoutingGrid, SearchFindsTheFirstCellLineAFirst) {
  // Line A is scanned in full before line B: 30 is found at A(3) although B(1) is also a wire. A
  // missing code yields {0, 0}.
  const OrderGrid g = Grid("0 1 2 - 3", ". - . 4 5");
  EXPECT_EQ(OrderSearch(g, 30), (RoutePos{0, 3}));
  EXPECT_EQ(OrderSearch(g, 5), (RoutePos{1, 4}));
  EXPECT_EQ(OrderSearch(g, 9), (RoutePos{0, 0}));  // absent
  OrderGrid spare = g;
  spare.Set(0, 16, 9);
  spare.Set(1, 17, 10);
  EXPECT_EQ(OrderSearch(spare, 9), (RoutePos{0, 16}));
  EXPECT_EQ(OrderSearch(spare, 10), (RoutePos{0, 0}));  // position 17 is not searched
}

// Each case differs from the first in one condition. Loop 12, or code 27 for its carry-over form,
// must sit on line A, line B must be empty up to that column and used from the next, and stereo
// must be on.
TEST(RoutingGrid, LoopTwelveReturnNeedsStereoAndASectionRightAfterLoopTwelve) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
    bool stereo;
    bool expected;
  };
  // Loop 12 at A(9); line B used from column 10 on.
  const char* a = "0 1 2 3 4 5 6 7 8 12 9 10 11 13 15";
  const Case cases[] = {
      {"stereo, section right after loop 12", a, ". . . . . . . . . . - - - 14 16", true, true},
      {"mono", a, ". . . . . . . . . . - - - 14 16", false, false},
      {"B(8) used", a, ". . . . . . . . - . - - - 14 16", true, false},
      {"B(9) used", a, ". . . . . . . . . - - - - 14 16", true, false},
      {"B(10) empty", a, ". . . . . . . . . . . - - 14 16", true, false},
      {"carry-over loop 12", "0 1 2 3 4 5 6 7 8 27 9 10 11 13 15", ". . . . . . . . . . - - - 14 16", true, true},
      {"loop 12 on line B", "0 1 2 3 4 5 6 7 8 9 10 11 13 15", ". . . . . . . . . . . 12 14 16", true, false},
      {"loop 12 missing", "0 1 2 3 4 5 6 7 8 9 10 11 13 15", ". . . . . . . . . . - - 14 16", true, false},
      {"factory routing", test::kDefaultA, test::kDefaultB, true, true},
      {"factory routing, mono", test::kDefaultA, test::kDefaultB, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(L12RtnCheck(Grid(c.a, c.b), c.stereo), c.expected) << c.name;
  }
}

// Column p holds A=p and B=40+p, so each shift can be traced by value.
TEST(RoutingGrid, ColumnInsertAndDelete) {
  OrderGrid g;
  for (int p = 0; p < kRouteWork; ++p) {
    g.Set(0, p, p);
    g.Set(1, p, 40 + p);
  }
  OrderGrid inserted = g;
  // Inserting at 5 empties column 5 and moves 5..16 right by one. The old column 17 is lost.
  PushRight(inserted, 5);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(inserted.A(p), p);
  EXPECT_EQ(inserted.A(5), 31);
  EXPECT_EQ(inserted.B(5), 31);
  for (int p = 6; p <= 17; ++p) {
    EXPECT_EQ(inserted.A(p), p - 1);  // position 17 (code 17) dropped
    EXPECT_EQ(inserted.B(p), 40 + p - 1);
  }
  OrderGrid deleted = g;
  // Deleting at 5 moves 6..17 left by one and leaves column 17 empty. At 17, PushRight only
  // empties it, and columns 18 and -1 change nothing.
  PushLeft(deleted, 5);
  for (int p = 5; p <= 16; ++p) EXPECT_EQ(deleted.A(p), p + 1);
  EXPECT_EQ(deleted.A(17), 31);
  EXPECT_EQ(deleted.B(17), 31);

  OrderGrid last = g;
  PushRight(last, 17);
  EXPECT_EQ(last.A(16), 16);
  EXPECT_EQ(last.A(17), 31);
  OrderGrid outside = g;
  PushRight(outside, 18);
  PushLeft(outside, -1);
  EXPECT_EQ(outside, g);
}

TEST(RoutingGrid, ArrangePacksAClosedSectionAndDeletesDoubleWireColumns) {
  // Section over 6..9: line B wire, loop 5, wire, loop 6; line A loop 7, wire, wire, wire.
  OrderGrid g = Grid("0 1 2 3 4 8 7 - - - 9 10 11 12 13 15", ". . . . . . - 5 - 6 . . . . 14 16");
  // Within the section, line B packs loops 5 and 6 into columns 6..7. The old column 8, a wire on
  // both lines, is deleted. Two columns go in all, so the end moves from 15 to 13.
  OrderArrange(g);
  EXPECT_EQ(LineText(g, 0), "0 1 2 3 4 8 7 - 9 10 11 12 13 15 . . . .");
  EXPECT_EQ(LineText(g, 1), ". . . . . . 5 6 . . . . 14 16 . . . .");
  EXPECT_EQ(OrderEndOf(g), 13);
}

TEST(RoutingGrid, ArrangeLeavesNormalisedGridsAsTheyAre) {
  const struct {
    const char* name;
    const char* a;
    const char* b;
  } cases[] = {
      {"factory routing", test::kDefaultA, test::kDefaultB},
      {"one-column closed section", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", ". . . . . - . . . . . . . . . 16"},
      {"section starting at E-1 with a wire first", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 15",
       ". . . . . . . . . . . . . - 16"},
      {"open section, items first", "0 1 2 3 4 5 6 7 8 13 15", ". . . . 9 10 11 12 14 - 16"},
  };
  for (const auto& c : cases) {
    OrderGrid g = Grid(c.a, c.b);
    const OrderGrid before = g;
    OrderArrange(g);
    EXPECT_EQ(g, before) << c.name;
  }
}

TEST(RoutingGrid, ArrangeOnAGridWithoutOutputsStopsAtColumnZero) {
  OrderGrid g = Grid("- - 3 4", "- - 5");
  // Both leading double-wire columns are gone afterwards, which leaves 3, 4 and 5 starting at
  // column 0.
  OrderArrange(g);  // E = 0: only column 0 is looked at
  EXPECT_EQ(LineText(g, 0), "3 4 . . . . . . . . . . . . . . . .");
  EXPECT_EQ(LineText(g, 1), "5 . . . . . . . . . . . . . . . . .");
}

TEST(RoutingGrid, SearchMixFindsAMixPointBetweenCursorAndOutputs) {
  // One closed section over 5..7; its mix point is column 8; E = 14.
  const OrderGrid g = Grid(test::kDefaultA, ". . . . . - - - . . . . . 14 16");
  // The mix point at column 8 is found for any cursor at or left of it, so c=8 is true and c=9 is
  // false.
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(SearchMix(g, c, 14), c <= 8) << c;
  EXPECT_FALSE(SearchMix(g, 9, 8));  // c past E-1 reads nothing
  EXPECT_FALSE(SearchMix(Grid(test::kDefaultA, ""), 3, 14));
  // Column 0: B(-1) reads as empty, so no mix point is found there.
  EXPECT_FALSE(SearchMix(Grid("0 1 2 15", ". . . 16"), 0, 1));
  EXPECT_TRUE(SearchMix(Grid("3 1 2 15", "- . . 16"), 0, 3));
}

TEST(RoutingGrid, StoringWritesOnlyTheRoutingBytesOfThatRecord) {
  auto image = std::make_unique<DeviceImage>();
  // 0xA5 in every byte shows any write outside record 12's bytes 56..87.
  for (auto& rec : image->DataPst) rec.fill(0xA5);
  const RouteBytes bytes = Route("0 1 2 3 4 13 5 6 14 15", ". . . . . . . . . 16");
  StoreRouting(*image, 12, bytes);
  for (std::size_t r = 0; r < image->DataPst.size(); ++r) {
    for (int i = 0; i < 192; ++i) {
      const bool routing = r == 12 && i >= 56 && i <= 87;
      const int expected = routing ? bytes[static_cast<std::size_t>(i - 56)] : 0xA5;
      ASSERT_EQ(image->DataPst[r][static_cast<std::size_t>(i)], expected) << r << " " << i;
    }
  }
  EXPECT_EQ(ReadRouting(*image, 12), bytes);

  const auto before = std::make_unique<DeviceImage>(*image);
  // Records 901, -1 and 5000 are ignored, and ReadRouting of record 901 returns kDefaultRouting.
  // Record 900 is written, but only within bytes 56..87.
  StoreRouting(*image, 901, kDefaultRouting);
  StoreRouting(*image, -1, kDefaultRouting);
  StoreDefaultRouting(*image, 5000);
  EXPECT_TRUE(*image == *before);
  EXPECT_EQ(ReadRouting(*image, 901), kDefaultRouting);

  StoreDefaultRouting(*image, 900);
  EXPECT_EQ(ReadRouting(*image, 900), kDefaultRouting);
  EXPECT_EQ(image->DataPst[900][55], 0xA5);
  EXPECT_EQ(image->DataPst[900][88], 0xA5);
}

TEST(RoutingGrid, StoringKeepsTheSparePositionsOut) {
  OrderGrid g = LoadPresetOrder(kDefaultRouting);
  // Spare positions 16 and 17 are not part of the stored bytes.
  g.Set(0, 16, 7);
  g.Set(1, 17, 7);
  EXPECT_EQ(StoredBytes(g), kDefaultRouting);
}

TEST(RoutingGrid, LoopTwelveOptionIsStereoOnlyForOne) {
  auto image = std::make_unique<DeviceImage>();
  // Only the value 1 in DataGlb[18] means stereo. 0, 2 and 255 all read as mono.
  for (int v : {0, 2, 255}) {
    image->DataGlb[18] = static_cast<Byte>(v);
    EXPECT_FALSE(Loop12Stereo(*image)) << v;
  }
  image->DataGlb[18] = 1;
  EXPECT_TRUE(Loop12Stereo(*image));
}

}  // namespace
}  // namespace zv::preset
