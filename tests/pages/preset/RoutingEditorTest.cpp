/*
 * Tests RoutingEditor, which holds a routing grid, a cursor cell and the stereo setting and
 * changes them on clicks and button presses. Each step from the shared tables is checked for the
 * resulting bytes, cursor and lit buttons. The view after a step must equal a fresh editor's view
 * of the same bytes and cursor, so the picture depends only on those. Refused steps must change
 * nothing. Stores write the routing bytes of one preset and leave the other bytes of the record
 * alone.
 */
#include "pages/preset/RoutingEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RoutingExamples.h"
#include "RoutingTestSupport.h"
#include "pages/preset/RoutingRules.h"

namespace zv::preset {
namespace {

using test::kDefaultA;
using test::kDefaultB;
using test::LineText;
using test::LitText;
using test::Route;

using namespace test::examples;

// Sends a click to OrderMouseClick with its line and position, and a press to Act with its
// operation; both return whether the editor accepted the step.
bool Apply(RoutingEditor& ed, const Step& s) { return s.click ? ed.OrderMouseClick(s.at.row, s.at.clm) : ed.Act(s.op); }

// Each example runs in the modes it names. Lit buttons are compared as the letter string LitText
// builds.
TEST(RoutingEditor, EachStepGivesItsGridCursorAndLitButtons) {
  for (const Example& ex : kExamples) {
    for (bool stereo : StereoValues(ex.modes)) {
      SCOPED_TRACE(std::string(ex.name) + (stereo ? " (stereo)" : " (mono)"));
      RoutingEditor ed(Route(ex.a, ex.b), stereo, ex.cursor);
      ASSERT_EQ(ed.Cursor(), ex.cursor);
      EXPECT_TRUE(Apply(ed, ex.step));
      EXPECT_EQ(ed.Bytes(), Route(ex.endA, ex.endB)) << LineText(ed.Grid(), 0) << "\n" << LineText(ed.Grid(), 1);
      EXPECT_EQ(ed.Cursor(), ex.endCursor) << ed.LoopRow() << "," << ed.LoopClm();
      EXPECT_EQ(LitText(ed.Lit()), ex.lit);
      // Rebuilding from bytes and cursor must draw the same view, so no drawing state lingers
      // after a step.
      EXPECT_EQ(ed.View(), RoutingEditor(ed.Bytes(), stereo, ed.Cursor()).View());
    }
  }
}

// A refused press must already be unlit before it is tried; clicks have no button to check.
TEST(RoutingEditor, RefusalsChangeNothing) {
  for (const Refusal& r : kRefusals) {
    for (bool stereo : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (stereo ? " (stereo)" : " (mono)"));
      RoutingEditor ed(Route(r.a, r.b), stereo, r.cursor);
      const RouteLit lit = ed.Lit();
      const RoutingView view = ed.View();
      if (!r.step.click) {
        EXPECT_FALSE(ed.IsLit(r.step.op));
      }
      EXPECT_FALSE(Apply(ed, r.step));
      EXPECT_EQ(ed.Bytes(), Route(r.a, r.b));
      EXPECT_EQ(ed.Cursor(), r.cursor);
      EXPECT_EQ(ed.Lit(), lit);
      EXPECT_EQ(ed.View(), view);
    }
  }
}

// Each of loops 4..11 in the factory routing can be selected and lights "LRS", in mono and in
// stereo alike.
TEST(RoutingEditor, LoopsFourToElevenOfTheFactoryRoutingMoveAndSplit) {
  for (bool stereo : {false, true}) {
    RoutingEditor ed(kDefaultRouting, stereo);
    for (int c = 4; c <= 11; ++c) {
      ASSERT_TRUE(ed.OrderMouseClick(0, c));
      EXPECT_EQ(LitText(ed.Lit()), "LRS") << c;
    }
  }
}

// With the cursor on carry-over loop 12 the tile draws "scL12", and BF, no longer under the
// cursor, draws "nBF".
TEST(RoutingEditor, CarryOverCursorUsesTheCarryCursorPicture) {
  RoutingEditor ed(Route(kCarry12A, kDefaultB), false);
  ASSERT_TRUE(ed.OrderMouseClick(0, 12));
  EXPECT_EQ(TilePictureName(ed.View().tiles[0][12]), "scL12");
  EXPECT_EQ(TilePictureName(ed.View().tiles[0][1]), "nBF");
}

// Built around column 0 or 1 with OL at 10, a Neighbourhood reads columns left of 0 and right of
// 10 as 31 on both lines. Columns in range read the grid code: B(2) is 7 and A(10) is OL, 15. Line
// B's stray codes right of 10 also read as 31.
TEST(RoutingRules, NeighbourhoodReadsColumnsOutsideZeroToEndAsEmpty) {
  // Stray codes right of OL (column 10) and a full line B.
  const OrderGrid g = test::Grid("0 1 2 3 4 5 6 7 8 13 15 9 10", "5 6 7 8 9 10 11 12 13 14 16 20 21");
  const Neighbourhood at1(g, 1, 10);
  EXPECT_EQ(at1.A(-1), 31);
  EXPECT_EQ(at1.B(-1), 31);
  EXPECT_EQ(at1.A(0), 0);
  EXPECT_EQ(at1.B(2), 7);
  const Neighbourhood at0(g, 0, 10);
  EXPECT_EQ(at0.A(-1), 31);
  EXPECT_EQ(at0.B(-1), 31);
  EXPECT_EQ(at0.A(0), 0);
  const Neighbourhood atEnd(g, 10, 10);
  EXPECT_EQ(atEnd.A(10), 15);
  EXPECT_EQ(atEnd.A(11), 31);
  EXPECT_EQ(atEnd.B(11), 31);
  EXPECT_EQ(atEnd.A(12), 31);
  EXPECT_EQ(atEnd.B(8), 13);
  const Neighbourhood beforeEnd(g, 9, 10);
  EXPECT_EQ(beforeEnd.A(10), 15);
  EXPECT_EQ(beforeEnd.A(11), 31);
  EXPECT_EQ(beforeEnd.Get(0, 14), 31);  // outside c-2..c+2
}

// Reload reads preset 3's routing, and the loop-12 stereo option from global byte 18. It moves the
// cursor to BF at (0, 1), whatever the cursor was.
TEST(RoutingEditor, ReloadPutsTheCursorOnBFAndReadsTheOption) {
  auto image = std::make_unique<DeviceImage>();
  StoreRouting(*image, 3, Route(kSeriesA, kMix12B));
  image->DataGlb[18] = 1;
  RoutingEditor ed(Route(kDefaultA, kDefaultB), false, {0, 12});
  ed.Reload(*image, 3);
  EXPECT_EQ(ed.Cursor(), (RoutePos{0, 1}));
  EXPECT_EQ(ed.Bytes(), Route(kSeriesA, kMix12B));
  EXPECT_TRUE(ed.Loop12StereoOption());
  EXPECT_EQ(LitText(ed.Lit()), "R");

  // A cursor given off the tiles falls back to BF.
  EXPECT_EQ(RoutingEditor(kDefaultRouting, false, {0, 16}).Cursor(), (RoutePos{0, 1}));
  EXPECT_EQ(RoutingEditor(kDefaultRouting, false, {2, 3}).Cursor(), (RoutePos{0, 1}));
}

// The 0x5A fill shows any write. A refused press writes nothing. An accepted press stores the
// routing even when the grid ends as it began. Bytes 55 and 88 keep the fill.
TEST(RoutingEditor, StoresOnlyWhatAnActionThatActedLeft) {
  auto image = std::make_unique<DeviceImage>();
  for (auto& b : image->DataPst[4]) b = 0x5A;
  RoutingEditor ed(kDefaultRouting, false, {0, 1});
  EXPECT_FALSE(ed.ActAndStore(OpLeft, *image, 4));  // refused: nothing written
  for (Byte b : image->DataPst[4]) ASSERT_EQ(b, 0x5A);

  // RIGHT that swaps back leaves the grid as it was and still writes all 32 bytes.
  ed.Reload(Route(kWireEndA, kWireEndB), false);
  ASSERT_TRUE(ed.OrderMouseClick(0, 5));
  EXPECT_TRUE(ed.ActAndStore(OpRight, *image, 4));
  EXPECT_EQ(ReadRouting(*image, 4), Route(kWireEndA, kWireEndB));
  EXPECT_EQ(image->DataPst[4][55], 0x5A);
  EXPECT_EQ(image->DataPst[4][88], 0x5A);
}

// Default stores the factory routing into preset 9, leaving bytes 55 and 88 at their 0x11 fill. It
// also resets the editor to that routing, with the cursor on BF and only "R" lit.
TEST(RoutingEditor, DefaultRewritesTheRoutingAndPutsTheCursorOnBF) {
  auto image = std::make_unique<DeviceImage>();
  for (auto& b : image->DataPst[9]) b = 0x11;
  RoutingEditor ed(Route(kSeriesA, kMix12B), true, {0, 12});
  ed.Default(*image, 9);
  EXPECT_EQ(ReadRouting(*image, 9), kDefaultRouting);
  EXPECT_EQ(image->DataPst[9][55], 0x11);
  EXPECT_EQ(image->DataPst[9][88], 0x11);
  EXPECT_EQ(ed.Bytes(), kDefaultRouting);
  EXPECT_EQ(ed.Cursor(), (RoutePos{0, 1}));
  EXPECT_EQ(LitText(ed.Lit()), "R");
  EXPECT_EQ(TilePictureName(ed.View().tiles[0][1]), "cBF");
}

// In stereo, folding at VA removes the real loop-12 return, and connector 12 drops from 4 to 0.
// Opening again puts wires under columns 13 and 14 on line B and brings code 4 back.
TEST(RoutingEditor, FoldAndOpenAtVAEndAndRestoreTheLoopTwelveReturn) {
  RoutingEditor ed(kDefaultRouting, true, {0, 13});
  EXPECT_TRUE(ed.RealL12Rtn());
  EXPECT_EQ(ed.View().connectors[0][12], 4);
  ASSERT_TRUE(ed.Split());
  EXPECT_FALSE(ed.RealL12Rtn());
  EXPECT_EQ(ed.View().connectors[0][12], 0);
  ASSERT_TRUE(ed.Split());
  EXPECT_EQ(ed.Bytes(), Route(kSeriesA, ". . . . . . . . . . . . . - - 16"));
  EXPECT_TRUE(ed.RealL12Rtn());
  EXPECT_EQ(ed.View().connectors[0][12], 4);
}

// With VA and VB in series, MIX at VA adds a line-B wire under column 13, which starts the loop-12
// return; a second MIX removes it again.
TEST(RoutingEditor, MixWireAfterLoopTwelveStartsAndEndsTheReturn) {
  RoutingEditor ed(Route(kSeriesA, kSeriesB), true, {0, 13});
  EXPECT_FALSE(ed.RealL12Rtn());
  ASSERT_TRUE(ed.Mix());
  EXPECT_EQ(ed.Bytes(), Route(kSeriesA, ". . . . . . . . . . . . . - . 16"));
  EXPECT_TRUE(ed.RealL12Rtn());
  ASSERT_TRUE(ed.Mix());
  EXPECT_EQ(ed.Bytes(), Route(kSeriesA, kSeriesB));
  EXPECT_FALSE(ed.RealL12Rtn());
}

// An operation that would leave OL and OR beyond position 15 is refused and not lit, though the
// button rules alone allow it.
TEST(RoutingEditor, RefusesWhatWouldPushTheOutputsPastTheLastStoredPosition) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
    RoutePos cursor;
    RouteOp op;
  };
  const Case cases[] = {
      {"UP beside a wire over an empty cell",
       "0 1 2 3 4 5 6 7 8 9 10 11 12 13 - 15",
       ". . . . . . . . . . . . . 14 . 16",
       {1, 13},
       OpUp},
      {"fold beside a wire over an empty cell",
       "0 1 2 3 4 5 6 7 8 9 10 11 - 13 14 15",
       ". . . . . . . . . . . . . 12 - 16",
       {0, 13},
       OpSplit},
      {"DOWN beside a wire over an empty cell",
       "0 1 2 3 4 5 6 7 8 9 10 - 12 13 14 15",
       ". . . . . . . . . . . . 11 . . 16",
       {0, 12},
       OpDown},
  };
  // RuleFlags is indexed by the operation's value. Each op is flagged there yet unlit, and Act
  // refuses it, leaving the bytes as given.
  for (const Case& c : cases) {
    for (bool stereo : {false, true}) {
      SCOPED_TRACE(c.name);
      RoutingEditor ed(Route(c.a, c.b), stereo, c.cursor);
      ASSERT_EQ(ed.Cursor(), c.cursor);
      EXPECT_TRUE(ed.RuleFlags()[static_cast<std::size_t>(c.op)]);
      EXPECT_FALSE(ed.IsLit(c.op));
      EXPECT_FALSE(ed.Act(c.op));
      EXPECT_EQ(ed.Bytes(), Route(c.a, c.b));
    }
  }
}

TEST(RoutingEditor, NeighboursLeftOfColumnZeroReadAsEmpty) {
  // VB at line B position 0 (a grid from elsewhere): selectable, and nothing but DEFAULT is offered.
  RoutingEditor ed(Route(kDefaultA, "14 . . . . . . . . . . . . . 16"), false, {0, 1});
  // VB at B(0) can be selected; with everything left of it read as empty, no button lights.
  EXPECT_TRUE(ed.OrderMouseClick(1, 0));
  EXPECT_EQ(LitText(ed.Lit()), "");
  EXPECT_EQ(TilePictureName(ed.View().tiles[1][0]), "cVB");
}

// With no OL on line A, OrderEnd is 0, no cell can be selected, and every operation is refused,
// including the value 7, which is not an operation.
TEST(RoutingEditor, GridWithoutOutputsOffersOnlyDefault) {
  RoutingEditor ed(Route("0 1 2 3 4 5 6 7 8 9 10 11 12 13", ". . . . . . . . . . . . . 14 16"), true, {0, 1});
  EXPECT_EQ(ed.OrderEnd(), 0);
  EXPECT_EQ(LitText(ed.Lit()), "");
  for (int line = 0; line < 2; ++line) {
    for (int p = 0; p < 16; ++p) EXPECT_FALSE(ed.OrderMouseClick(line, p)) << line << " " << p;
  }
  for (int op = 0; op < kRouteOps; ++op) EXPECT_FALSE(ed.Act(static_cast<RouteOp>(op)));
  EXPECT_FALSE(ed.Act(static_cast<RouteOp>(7)));
}

}  // namespace
}  // namespace zv::preset
