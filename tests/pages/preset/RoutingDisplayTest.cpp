/*
 * Tests how a routing grid of line A and line B codes becomes the routing picture.
 * DisplayLoopOrder works out a drawing from the grid and the stereo setting. PaintRouting turns
 * that drawing and the cursor cell into 16 tiles per line and connector codes between them.
 * TilePictureName and ConnectorPictureName map tiles and connector codes to picture file names.
 * The helpers below reduce a view to names or plain vectors, so a whole line compares at once.
 */
#include "pages/preset/RoutingDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "RoutingTestSupport.h"

namespace zv::preset {
namespace {

using test::Grid;

std::vector<std::string> TileNames(const RoutingView& v, int line) {
  std::vector<std::string> names;
  for (const RouteTile& t : v.tiles[static_cast<std::size_t>(line)]) names.push_back(TilePictureName(t));
  return names;
}

// Copies one line's connector codes into a vector so it compares with a literal list.
std::vector<int> Connectors(const RoutingView& v, int line) {
  const auto& c = v.connectors[static_cast<std::size_t>(line)];
  return {c.begin(), c.end()};
}

// Draws in two steps, the drawing order first and then the painting with the cursor; mono unless
// `stereo` is set.
RoutingView Draw(const OrderGrid& g, RoutePos cursor, bool stereo = false) {
  return PaintRouting(DisplayLoopOrder(g, stereo), g, cursor);
}

// Codes 0..16 are their own tile index. Codes 18..27 map to code - 15, so 22 is tile 7. Code 30 is
// the wire tile. Every other byte is the blank tile, including 17, 28, 29 and 31..255.
TEST(RoutingDisplay, TileIndexOfEveryByte) {
  for (int code = 0; code < 256; ++code) {
    int expected = kTileBlank;
    if (code <= 16) expected = code;
    if (code >= 18 && code <= 27) expected = code - 15;
    if (code == 30) expected = kTileWire;
    EXPECT_EQ(TileIndex(code), expected) << code;
  }
}

// Line A runs IN, BF (under the cursor, so "cBF"), L0102, loops 3..12, VA and OL; line B holds
// only VB and OR, under columns 13 and 14. At column 12, where line B joins, the connector is 1 on
// A and 2 on B. Code 5 fills every stretch without a joint. Connector codes name pictures nSg01
// upward: 0 is nSg01, 1 is nSg02, 5 is nSg06.
TEST(RoutingDisplay, FactoryRoutingDrawsAsListed) {
  const OrderGrid g = Grid(test::kDefaultA, test::kDefaultB);
  const RoutingView mono = Draw(g, {0, 1});
  EXPECT_EQ(TileNames(mono, 0),
            (std::vector<std::string>{"nIN", "cBF", "nL0102", "nL03", "nL04", "nL05", "nL06", "nL07", "nL08", "nL09",
                                      "nL10", "nL11", "nL12", "nVA", "nOL", "nBnk"}));
  std::vector<std::string> lineB(16, "nBnk");
  lineB[13] = "nVB";
  lineB[14] = "nOR";
  EXPECT_EQ(TileNames(mono, 1), lineB);
  EXPECT_EQ(Connectors(mono, 0), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5}));
  EXPECT_EQ(Connectors(mono, 1), (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 0, 5}));

  // In stereo the joint after loop 12 becomes code 4 ("nSg05"), and the drawing reports a real
  // loop-12 return, with its order ending at 14.
  const RoutingView stereo = Draw(g, {0, 1}, true);
  EXPECT_EQ(stereo.connectors[0][12], 4);
  EXPECT_EQ(ConnectorPictureName(stereo.connectors[0][12]), "nSg05");
  EXPECT_EQ(ConnectorPictureName(mono.connectors[0][12]), "nSg02");
  EXPECT_EQ(ConnectorPictureName(mono.connectors[1][12]), "nSg03");
  EXPECT_EQ(ConnectorPictureName(mono.connectors[0][14]), "nSg06");

  const RouteDrawing d = DisplayLoopOrder(g, true);
  EXPECT_EQ(d.orderEnd, 14);
  EXPECT_TRUE(d.realL12Rtn);
}

// Code 22 is loop 7 with carry-over (22 - 15 = 7), so it uses the "s" pictures: "snL07" normally
// and "scL07" under the cursor. Plain loop 7 uses "nL07" and "cL07".
TEST(RoutingDisplay, CarryOverLoopsUseTheCarryOverPictures) {
  const OrderGrid g = Grid("0 1 2 3 4 5 6 22 8 9 10 11 12 13 15", test::kDefaultB);
  EXPECT_EQ(TilePictureName(Draw(g, {0, 1}).tiles[0][7]), "snL07");
  EXPECT_EQ(TilePictureName(Draw(g, {0, 7}).tiles[0][7]), "scL07");
  const OrderGrid plain = Grid(test::kDefaultA, test::kDefaultB);
  EXPECT_EQ(TilePictureName(Draw(plain, {0, 1}).tiles[0][7]), "nL07");
  EXPECT_EQ(TilePictureName(Draw(plain, {0, 7}).tiles[0][7]), "cL07");
}

TEST(RoutingDisplay, WiresEmptyCellsAndCellsRightOfOutputs) {
  // OL at 10; a wire at A(5); carry-over and stray codes right of OL.
  const OrderGrid g = Grid("0 1 2 3 4 - 5 6 7 13 15 20 9 17", ". . . . . . . . . 14 16 . 28 255");
  const RoutingView v = Draw(g, {0, 1});
  // A wire on line A draws "nDash", while the empty cell below it stays blank.
  EXPECT_EQ(TilePictureName(v.tiles[0][5]), "nDash");
  EXPECT_EQ(TilePictureName(v.tiles[1][5]), "nBnk");
  // Code 20 right of OL draws as a carry-over-style blank "snBnk". From column 12 on both lines
  // show plain blanks, and connectors 10..14 are all 5, so nothing right of the outputs is joined.
  EXPECT_EQ(TilePictureName(v.tiles[0][11]), "snBnk");
  for (int p = 12; p <= 15; ++p) {
    EXPECT_EQ(TilePictureName(v.tiles[0][static_cast<std::size_t>(p)]), "nBnk") << p;
    EXPECT_EQ(TilePictureName(v.tiles[1][static_cast<std::size_t>(p)]), "nBnk") << p;
  }
  for (int m = 10; m <= 14; ++m) {
    EXPECT_EQ(v.connectors[0][static_cast<std::size_t>(m)], 5) << m;
    EXPECT_EQ(v.connectors[1][static_cast<std::size_t>(m)], 5) << m;
  }
  // Bytes that are no routing code show the blank tile where they are drawn.
  const OrderGrid stray = Grid("0 1 17 28 29 200 15", ". . . . . . 16");
  const RoutingView s = Draw(stray, {0, 1});
  // Codes 17, 28, 29 and 200 are outside the tile table and draw as plain blanks.
  for (int p = 2; p <= 5; ++p) EXPECT_EQ(TilePictureName(s.tiles[0][static_cast<std::size_t>(p)]), "nBnk") << p;
}

TEST(RoutingDisplay, ClosedSectionJoints) {
  // Line B used over 5..7, empty at 4 and 8; loop 4 at A(4).
  const OrderGrid g = Grid(test::kDefaultA, ". . . . . - 9 - . . . . . 14 16");
  for (bool stereo : {false, true}) {
    const RoutingView v = Draw(g, {0, 1}, stereo);
    // Line B's section opens with connector 2 at column 4 and closes with 3 at column 7; line A
    // carries 1 at both columns. Code 5 at B(3) shows that line B has no joint before the section.
    // Mono and stereo agree.
    EXPECT_EQ(v.connectors[1][4], 2);
    EXPECT_EQ(v.connectors[1][5], 0);
    EXPECT_EQ(v.connectors[1][6], 0);
    EXPECT_EQ(v.connectors[1][7], 3);
    EXPECT_EQ(v.connectors[0][4], 1);
    EXPECT_EQ(v.connectors[0][5], 0);
    EXPECT_EQ(v.connectors[0][6], 0);
    EXPECT_EQ(v.connectors[0][7], 1);
    EXPECT_EQ(v.connectors[0][3], 0);
    EXPECT_EQ(v.connectors[1][3], 5);
  }
}

// Only the cursor tile at line B, position 13, may carry a cursor state; BF then draws as a plain
// "nBF".
TEST(RoutingDisplay, OnlyTheCursorTileShowsACursorPicture) {
  const OrderGrid g = Grid(test::kDefaultA, test::kDefaultB);
  const RoutingView v = Draw(g, {1, 13});
  int cursors = 0;
  for (const auto& line : v.tiles) {
    for (const RouteTile& t : line) cursors += t.state == TileState::Cursor || t.state == TileState::CarryCursor;
  }
  EXPECT_EQ(cursors, 1);
  EXPECT_EQ(TilePictureName(v.tiles[1][13]), "cVB");
  EXPECT_EQ(TilePictureName(v.tiles[0][1]), "nBF");
}

// Without OL (code 15) on line A, only IN and a blank cursor tile at column 1 are drawn. Every
// other tile is blank, and every connector except A's first two is 5.
TEST(RoutingDisplay, GridWithoutOutputDrawsOnlyColumnZero) {
  const OrderGrid g = Grid("0 1 2 3 4 5 6 7 8 9 10 11 12 13", ". . . . . . . . . . . . . 14 16");
  const RoutingView v = Draw(g, {0, 1});
  EXPECT_EQ(TilePictureName(v.tiles[0][0]), "nIN");
  EXPECT_EQ(TilePictureName(v.tiles[0][1]), "cBnk");
  for (int p = 2; p < 16; ++p) {
    EXPECT_EQ(v.tiles[0][static_cast<std::size_t>(p)].index, kTileBlank);
    EXPECT_EQ(v.tiles[1][static_cast<std::size_t>(p)].index, kTileBlank);
  }
  EXPECT_EQ(v.connectors[0][0], 0);
  EXPECT_EQ(v.connectors[0][1], 0);
  for (int m = 2; m < kConnectors; ++m) EXPECT_EQ(v.connectors[0][static_cast<std::size_t>(m)], 5);
  for (int m = 0; m < kConnectors; ++m) EXPECT_EQ(v.connectors[1][static_cast<std::size_t>(m)], 5);
}

// The four tile states select the prefixes n, c, sn and sc. All tile names and connector names
// together give 82 distinct names, and each must exist as a .png file under ZV_PICTURES_DIR.
TEST(RoutingDisplay, PictureNamesFollowTheFourListsAndTheFilesExist) {
  std::set<std::string> names;
  const char* prefixes[] = {"n", "c", "sn", "sc"};
  for (int s = 0; s < kTileStates; ++s) {
    for (int i = 0; i < kTileIndices; ++i) {
      const std::string name = TilePictureName(i, static_cast<TileState>(s));
      EXPECT_EQ(name.rfind(prefixes[s], 0), 0u) << name;
      names.insert(name);
    }
  }
  for (int c = 0; c < kConnectorCodes; ++c) names.insert(ConnectorPictureName(c));
  EXPECT_EQ(names.size(), 82u);
  EXPECT_EQ(TilePictureName(13, TileState::Normal), "nVA");
  EXPECT_EQ(TilePictureName(15, TileState::Normal), "nOL");
  EXPECT_EQ(TilePictureName(5, TileState::CarryCursor), "scL05");
  EXPECT_EQ(ConnectorPictureName(0), "nSg01");
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZV_PICTURES_DIR) / (name + ".png"))) << name;
  }
  // Out of range: the blank tile and the no-joint connector.
  EXPECT_EQ(TilePictureName(19, TileState::Normal), "nBnk");
  // Index -1 falls back to the blank tile in the cursor state, and unknown state 9 falls back to
  // the normal prefix. Connector codes 6 and -1 both give "nSg06", the same picture as code 5.
  EXPECT_EQ(TilePictureName(-1, TileState::Cursor), "cBnk");
  EXPECT_EQ(TilePictureName(3, static_cast<TileState>(9)), "nL03");
  EXPECT_EQ(ConnectorPictureName(6), "nSg06");
  EXPECT_EQ(ConnectorPictureName(-1), "nSg06");
}

}  // namespace
}  // namespace zv::preset
