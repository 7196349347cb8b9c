/*
 * Turns an OrderGrid into picture choices for the routing box. TileIndex maps each cell code to a
 * tile picture. DisplayLoopOrder fills a RouteDrawing with tile indices up to the order end and
 * picks each joint's connector code from which cells of line B hold tiles. PaintRouting adds a
 * normal, cursor or carry-over state to each stored cell. TilePictureName and ConnectorPictureName
 * turn indices and codes into picture names, falling back to blank and no-joint for values out of
 * range.
 */
#include "pages/preset/RoutingDisplay.h"

namespace zv::preset {

namespace {

using namespace layout;

// Stems are in tile index order: index 0 is "IN", kTileWire (17) is "Dash" and kTileBlank (18) is
// "Bnk".
constexpr std::array<const char*, kTileIndices> kTileStems{"IN",  "BF",  "L0102", "L03",  "L04", "L05", "L06",
                                                           "L07", "L08", "L09",   "L10",  "L11", "L12", "VA",
                                                           "VB",  "OL",  "OR",    "Dash", "Bnk"};
// Prefixes are in TileState order, so the enum value indexes this array directly.
constexpr std::array<const char*, kTileStates> kStatePrefixes{"n", "c", "sn", "sc"};

}  // namespace

int TileIndex(int code) {
  // Codes from input through OR are their own tile index.
  if (code >= route::kInput && code <= route::kOutR) return code;
  // A carry-over code maps back to its loop's tile; only the state decides whether the sn or sc
  // picture list is used.
  if (IsCarryCode(code)) return code - route::kCarryOver;
  if (code == route::kWire) return kTileWire;
  return kTileBlank;
}

std::string TilePictureName(int index, TileState state) {
  const int s = static_cast<int>(state);
  // An unknown state falls back to "n" and an unknown index to blank. For example, index 3 with
  // Cursor gives "cL03".
  const char* prefix = kStatePrefixes[InRange(s, kTileStates) ? static_cast<std::size_t>(s) : 0];
  const char* stem = kTileStems[static_cast<std::size_t>(InRange(index, kTileIndices) ? index : kTileBlank)];
  return std::string(prefix) + stem;
}

std::string TilePictureName(const RouteTile& tile) { return TilePictureName(tile.index, tile.state); }

std::string ConnectorPictureName(int code) {
  const int c = InRange(code, kConnectorCodes) ? code : kConnectorNone;
  // Codes 0..5 give "nSg01".."nSg06"; any other code gives the no-joint "nSg06".
  return "nSg0" + std::to_string(c + 1);
}

RouteDrawing DisplayLoopOrder(const OrderGrid& grid, bool loop12Stereo) {
  RouteDrawing d;
  // Everything starts blank with no joint, so cells past orderEnd stay blank.
  for (auto& line : d.arrayLoop) line.fill(kTileBlank);
  for (auto& line : d.arrayLine) line.fill(kConnectorNone);
  d.realL12Rtn = L12RtnCheck(grid, loop12Stereo);
  d.orderEnd = OrderEndOf(grid);
  const int end = d.orderEnd;
  for (int p = 0; p <= end && p < kRouteWork; ++p) {
    for (int line = 0; line < kRouteLines; ++line) {
      d.arrayLoop[static_cast<std::size_t>(line)][static_cast<std::size_t>(p)] = TileIndex(grid.At(line, p));
    }
  }
  d.arrayLine[0][0] = 0;
  d.arrayLine[0][1] = 0;
  // Each joint l compares line B at l and l+1. If B(l) is blank and B(l+1) is not, a section
  // opens: line A gets 1 (or 4 after loop 12 with a real stereo return) and line B gets the branch
  // 2. If B(l) has a tile and B(l+1) is blank, the section closes with 1 and 3.
  for (int l = 2; l <= end - 1 && l + 1 < kRouteWork; ++l) {
    const int a0 = TileAt(d, 0, l);
    const int a1 = TileAt(d, 1, l);
    const int b1 = TileAt(d, 1, l + 1);
    auto& lineA = d.arrayLine[0][static_cast<std::size_t>(l)];
    auto& lineB = d.arrayLine[1][static_cast<std::size_t>(l)];
    if (a1 == kTileBlank && b1 != kTileBlank) {
      lineA = (a0 == route::kLoop12 && d.realL12Rtn) ? 4 : 1;
      lineB = 2;
    } else if (a1 != kTileBlank && b1 == kTileBlank) {
      lineA = 1;
      lineB = 3;
    } else {
      // Line A goes straight; line B goes straight only where it holds a tile and otherwise keeps
      // no-joint 5.
      lineA = 0;
      if (a1 != kTileBlank) lineB = 0;
    }
  }
  return d;
}

int TileAt(const RouteDrawing& drawing, int line, int pos) {
  if (!InRange(line, kRouteLines) || !InRange(pos, kRouteWork)) return kTileBlank;
  return drawing.arrayLoop[static_cast<std::size_t>(line)][static_cast<std::size_t>(pos)];
}

RoutingView PaintRouting(const RouteDrawing& drawing, const OrderGrid& grid, RoutePos cursor) {
  RoutingView v;
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = 0; p < kRouteStored; ++p) {
      // The carry state is taken from the grid code, because the drawing holds the same tile index
      // for a loop and its carry-over form.
      const bool carry = IsCarryCode(grid.At(line, p));
      const bool isCursor = cursor == RoutePos{line, p};
      TileState state = carry ? TileState::Carry : TileState::Normal;
      if (isCursor) state = carry ? TileState::CarryCursor : TileState::Cursor;
      v.tiles[static_cast<std::size_t>(line)][static_cast<std::size_t>(p)] = {TileAt(drawing, line, p), state};
    }
    // Only the first kConnectors joints of each line are shown; the rest of the kRouteWork-wide
    // line is left out.
    for (int m = 0; m < kConnectors; ++m) {
      v.connectors[static_cast<std::size_t>(line)][static_cast<std::size_t>(m)] =
          drawing.arrayLine[static_cast<std::size_t>(line)][static_cast<std::size_t>(m)];
    }
  }
  return v;
}

}  // namespace zv::preset
