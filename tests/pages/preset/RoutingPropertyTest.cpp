// Random sequences of clicks and routing operations: from the factory routing every grid the
// editor reaches stays whole, and damaged grids (from a unit or a file) never break the editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RoutingTestSupport.h"
#include "pages/preset/RoutingEditor.h"

namespace zv::preset {
namespace {

using test::LineText;
using test::Route;

// Builds the text appended to failed checks: both lines in the dot and dash notation of the
// support header, then the cursor as row,column, so a failure deep in a random run shows the grid
// it reached.
std::string Describe(const RoutingEditor& ed) {
  return "\nA: " + LineText(ed.Grid(), 0) + "\nB: " + LineText(ed.Grid(), 1) + "\ncursor " +
         std::to_string(ed.LoopRow()) + "," + std::to_string(ed.LoopClm());
}

// The properties of a grid that the editing operations keep.
testing::AssertionResult GridIsWhole(const RoutingEditor& ed) {
  const OrderGrid& g = ed.Grid();
  // One counter for each element code 0..16. A carry-over code is counted under its code minus 15,
  // so 18 counts as element 3 and must not also stand as a plain 3.
  std::array<int, 17> count{};
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = 0; p < kRouteWork; ++p) {
      const int code = g.At(line, p);
      // Positions from kRouteStored up to kRouteWork are working space only and must hold the
      // empty code 31.
      if (p >= kRouteStored && code != 31) return testing::AssertionFailure() << "spare position used" << Describe(ed);
      if (code <= 16) {
        ++count[static_cast<std::size_t>(code)];
      } else if (IsCarryCode(code)) {
        ++count[static_cast<std::size_t>(code - 15)];
        // A carry-over loop is accepted only when the next position on its line is a volume.
        if (!IsVolume(g.At(line, p + 1))) {
          return testing::AssertionFailure() << "carry-over loop without a volume after it" << Describe(ed);
        }
      } else if (code != 30 && code != 31) {
        return testing::AssertionFailure() << "code " << code << Describe(ed);
      }
    }
  }
  // Each of the 17 elements must stand exactly once across both lines, carry-over copies included.
  for (int code = 0; code <= 16; ++code) {
    if (count[static_cast<std::size_t>(code)] != 1) {
      return testing::AssertionFailure() << "element " << code << " stands " << count[static_cast<std::size_t>(code)]
                                         << " times" << Describe(ed);
    }
  }
  // The layout rules: element 0 starts line A, element 15 ends line A at a column no later than
  // 15, element 16 stands under it, and nothing lies to the right of it.
  if (g.A(0) != 0) return testing::AssertionFailure() << "IN not first" << Describe(ed);
  const int end = OrderEndOf(g);
  if (g.A(end) != 15 || end > 15) return testing::AssertionFailure() << "OL" << Describe(ed);
  if (g.B(end) != 16) return testing::AssertionFailure() << "OR not under OL" << Describe(ed);
  for (int p = end + 1; p < kRouteWork; ++p) {
    if (g.A(p) != 31 || g.B(p) != 31) return testing::AssertionFailure() << "cell right of OL" << Describe(ed);
  }
  // Line B stays empty in columns 0 to 2.
  for (int p = 0; p < 3; ++p) {
    if (g.B(p) != 31) return testing::AssertionFailure() << "section before column 3" << Describe(ed);
  }
  // Arranging must be idempotent: a second arrange of an arranged grid changes nothing.
  OrderGrid once = g;
  OrderArrange(once);
  OrderGrid twice = once;
  OrderArrange(twice);
  if (!(twice == once)) return testing::AssertionFailure() << "arranging twice differs from once" << Describe(ed);
  // The cursor must stay on the tile area, rows 0..1 and columns 0..15.
  if (ed.LoopRow() < 0 || ed.LoopRow() > 1 || ed.LoopClm() < 0 || ed.LoopClm() > 15) {
    return testing::AssertionFailure() << "cursor off the tiles" << Describe(ed);
  }
  return testing::AssertionSuccess();
}

// The routing elements of the stored positions, carry-over loops counted as their loop.
std::vector<int> Elements(const OrderGrid& g) {
  // Reads only the stored positions and maps carry-over codes back to their loop. The list is
  // sorted so that two grids compare equal when they hold the same elements in any places.
  std::vector<int> codes;
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = 0; p < kRouteStored; ++p) {
      const int code = g.At(line, p);
      if (code <= 16) codes.push_back(code);
      if (IsCarryCode(code)) codes.push_back(code - 15);
    }
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

// One random step: a click on any tile, or a press of a lit (or sometimes any) button.
// Returns false when a check failed.
bool RandomStep(RoutingEditor& ed, std::mt19937& rng, std::array<int, kRouteOps>& acted) {
  const RouteLit lit = ed.Lit();
  std::vector<int> litOps;
  for (int op = 0; op < kRouteOps; ++op) {
    if (lit[static_cast<std::size_t>(op)]) litOps.push_back(op);
  }
  // Draws 0..9: 0..3 (40%) clicks a tile, 9 (10%) presses any button, and 4..8 presses a lit
  // button. A click is also used whenever no button is lit.
  const int choice = std::uniform_int_distribution<int>(0, 9)(rng);
  if (choice < 4 || litOps.empty()) {
    // Clicks stay within the 2 by 16 tiles here; Exercise also clicks outside them.
    ed.OrderMouseClick(std::uniform_int_distribution<int>(0, 1)(rng), std::uniform_int_distribution<int>(0, 15)(rng));
    return true;
  }
  if (choice == 9) {  // any button: an unlit one changes nothing
    const auto op = static_cast<RouteOp>(std::uniform_int_distribution<int>(0, kRouteOps - 1)(rng));
    // A lit button drawn at random is skipped, so this branch checks only unlit presses. Such a
    // press must return false and leave the bytes and cursor unchanged.
    if (ed.IsLit(op)) return true;
    const RouteBytes before = ed.Bytes();
    const RoutePos cursor = ed.Cursor();
    EXPECT_FALSE(ed.Act(op));
    EXPECT_EQ(ed.Bytes(), before);
    EXPECT_EQ(ed.Cursor(), cursor);
    // EXPECT failures do not stop the test, so the result is returned and the caller asserts on
    // it.
    return !testing::Test::HasFailure();
  }
  const int op = litOps[std::uniform_int_distribution<std::size_t>(0, litOps.size() - 1)(rng)];
  const bool done = ed.Act(static_cast<RouteOp>(op));
  // A lit button must always be accepted. Accepted presses are counted per operation for the
  // coverage check at the end.
  EXPECT_TRUE(done) << "lit button " << op << " refused" << Describe(ed);
  if (done) ++acted[static_cast<std::size_t>(op)];
  return done;
}

TEST(RoutingProperties, RandomEditsFromTheFactoryRoutingKeepTheGridWhole) {
  // The fixed seed keeps the random runs repeatable, so a failure can be replayed.
  std::mt19937 rng(20261214);
  std::array<int, kRouteOps> acted{};
  // 120 runs of 100 steps for each of mono and stereo, each run starting from the factory routing.
  for (bool stereo : {false, true}) {
    for (int run = 0; run < 120; ++run) {
      RoutingEditor ed(kDefaultRouting, stereo);
      for (int step = 0; step < 100; ++step) {
        ASSERT_TRUE(RandomStep(ed, rng, acted));
        ASSERT_TRUE(GridIsWhole(ed)) << "run " << run << " step " << step;
        // Only at steps 7, 15, 23 and so on is the editor rebuilt from its bytes.
        if (step % 8 != 7) continue;
        // What is stored reloads to the same grid, drawing and buttons.
        const RoutingEditor reloaded(ed.Bytes(), stereo, ed.Cursor());
        ASSERT_EQ(reloaded.Grid(), ed.Grid());
        ASSERT_EQ(reloaded.Lit(), ed.Lit());
        ASSERT_EQ(reloaded.View(), ed.View());
      }
    }
  }
  // Over the 24000 steps, each operation must have been carried out more than 20 times, so that no
  // button goes untested.
  for (int op = 0; op < kRouteOps; ++op) EXPECT_GT(acted[static_cast<std::size_t>(op)], 20) << op;
}

void Exercise(RoutingEditor& ed, std::mt19937& rng, int steps) {
  // The element multiset is taken from the grid as loaded. A damaged grid keeps its duplicates or
  // missing elements, and editing may only move them around.
  const std::vector<int> elements = Elements(ed.Grid());
  for (int step = 0; step < steps; ++step) {
    if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
      // Rows -1..2 and columns -1..17 include clicks outside the tiles. Buttons are pressed
      // whether lit or not.
      ed.OrderMouseClick(std::uniform_int_distribution<int>(-1, 2)(rng),
                         std::uniform_int_distribution<int>(-1, 17)(rng));
    } else {
      ed.Act(static_cast<RouteOp>(std::uniform_int_distribution<int>(0, kRouteOps - 1)(rng)));
    }
    ASSERT_GE(ed.LoopRow(), 0);
    ASSERT_LE(ed.LoopRow(), 1);
    ASSERT_GE(ed.LoopClm(), 0);
    ASSERT_LE(ed.LoopClm(), 15);
    for (int line = 0; line < kRouteLines; ++line) {
      // The two positions past the stored ones must stay empty, however damaged the input.
      ASSERT_EQ(ed.Grid().At(line, 16), 31) << Describe(ed);
      ASSERT_EQ(ed.Grid().At(line, 17), 31) << Describe(ed);
    }
    ASSERT_EQ(Elements(ed.Grid()), elements) << Describe(ed);
    const RoutingView v = ed.View();
    for (const auto& line : v.tiles) {
      // Every tile must get a picture name, even for codes such as 255.
      for (const RouteTile& t : line) ASSERT_FALSE(TilePictureName(t).empty());
    }
  }
}

TEST(RoutingProperties, DamagedGridsAreDrawnAndEditedWithoutHarm) {
  const struct {
    const char* name;
    const char* a;
    const char* b;
  } cases[] = {
      {"no OL", "0 1 2 3 4 5 6 7 8 9 10 11 12 13", ". . . . . . . . . . . . . 14 16"},
      {"no OR", test::kDefaultA, ". . . . . . . . . . . . . 14"},
      {"loop 12 missing", "0 1 2 3 4 5 6 7 8 9 10 11 13 15", ". . . . . . . . - - - - 14 16"},
      {"a loop at column 0", "5 1 2 3 4 0 6 7 8 9 10 11 12 13 15", test::kDefaultB},
      {"VA at column 0", "13 1 2 3 4 5 6 7 8 9 10 11 12 0 15", ". 14 . . . . . . . . . . . 30 16"},
      {"duplicates", "0 1 2 3 3 3 15 4 15 13 15", ". . . 14 14 - - 16 16 16"},
      {"OL at column 15 with a hole", "0 1 2 3 4 5 6 - 7 8 9 10 11 12 13 15", ". . . . 30 . . . . . . . . 14 . 16"},
      {"everything a wire", "- - - - - - - - - - - - - - - -", "- - - - - - - - - - - - - - - -"},
      {"all 255", "255 255 255 255 255 255 255 255 255 255 255 255 255 255 255 255",
       "255 255 255 255 255 255 255 255 255 255 255 255 255 255 255 255"},
      {"all IN", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"carry-over loops everywhere", "0 18 19 20 21 22 23 24 25 26 27 15", "27 26 25 24 23 22 21 20 19 18 . 16"},
  };
  // One generator is shared by all cases, so each case's steps depend on the cases before it.
  std::mt19937 rng(7);
  for (const auto& c : cases) {
    for (bool stereo : {false, true}) {
      SCOPED_TRACE(c.name);
      RoutingEditor ed(Route(c.a, c.b), stereo);
      Exercise(ed, rng, 300);
    }
  }
  // 300 grids of random bytes: a draw of 0 (1 in 10) takes any byte, otherwise a routing code
  // 0..31. Odd runs use stereo.
  for (int run = 0; run < 300; ++run) {
    RouteBytes bytes{};
    // Mostly routing codes, some stray bytes.
    for (Byte& b : bytes) {
      const int pick = std::uniform_int_distribution<int>(0, 9)(rng);
      b = static_cast<Byte>(pick == 0 ? std::uniform_int_distribution<int>(0, 255)(rng)
                                      : std::uniform_int_distribution<int>(0, 31)(rng));
    }
    RoutingEditor ed(bytes, run % 2 == 1);
    Exercise(ed, rng, 60);
  }
}

TEST(RoutingProperties, DefaultMakesAnyGridWholeAgain) {
  std::mt19937 rng(99);
  auto image = std::make_unique<DeviceImage>();
  for (int run = 0; run < 200; ++run) {
    RouteBytes bytes{};
    // Bytes are fully random, 0..255. Default must still restore exactly the factory routing,
    // which then passes every grid check.
    for (Byte& b : bytes) b = static_cast<Byte>(std::uniform_int_distribution<int>(0, 255)(rng));
    RoutingEditor ed(bytes, false);
    ed.Default(*image, 0);
    EXPECT_EQ(ed.Bytes(), kDefaultRouting);
    EXPECT_TRUE(GridIsWhole(ed));
  }
}

}  // namespace
}  // namespace zv::preset
