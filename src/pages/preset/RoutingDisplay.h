#pragma once
// What the routing box shows, as data: the tile picture of each of the 32 cells and the connector
// picture between neighbouring cells. The page loads the pictures once and only assigns them.

#include <array>
#include <string>

#include "pages/preset/RoutingGrid.h"

namespace zv::preset {

// Tile picture index: 0..16 the element of that code (loops 3..12 also for their carry-over form),
// 17 a wire, 18 blank (empty cell, any other byte, and every cell right of OL's column).
inline constexpr int kTileIndices = 19;
inline constexpr int kTileWire = 17;
inline constexpr int kTileBlank = 18;
int TileIndex(int code);

// The four picture lists of a tile: n normal, c cursor, sn carry-over, sc carry-over cursor.
enum class TileState { Normal = 0, Cursor = 1, Carry = 2, CarryCursor = 3 };
inline constexpr int kTileStates = 4;

// Connector codes: 0 straight, 1 line A joint at a section's start or end, 2 line B branch,
// 3 line B return, 4 line A joint after loop 12 feeding the section with its stereo return,
// 5 no joint.
inline constexpr int kConnectorCodes = 6;
inline constexpr int kConnectorNone = 5;
inline constexpr int kConnectors = kRouteStored - 1;  // 15 per line; connector m joins m and m+1

struct RouteTile {
  int index = kTileBlank;
  TileState state = TileState::Normal;
  bool operator==(const RouteTile&) const = default;
};

// The picture names ("nL03", "scBnk", "nSg01"...; the file is the name plus ".png").
// An index or code outside its range gives the blank tile or the no-joint connector.
std::string TilePictureName(int index, TileState state);
std::string TilePictureName(const RouteTile& tile);
std::string ConnectorPictureName(int code);

// DisplayLoopOrder: tile index of every cell (ArrayLoop) and connector code of every joint
// (ArrayLine), with the OrderEnd and RealL12Rtn it found.
struct RouteDrawing {
  std::array<std::array<int, kRouteWork>, kRouteLines> arrayLoop{};
  std::array<std::array<int, kRouteWork>, kRouteLines> arrayLine{};
  int orderEnd = 0;
  bool realL12Rtn = false;
  bool operator==(const RouteDrawing&) const = default;
};
RouteDrawing DisplayLoopOrder(const OrderGrid& grid, bool loop12Stereo);

// Tile index of (line, position) in a drawing; blank outside the grid.
int TileAt(const RouteDrawing& drawing, int line, int pos);

// The 62 pictures of the routing box: the carry-over lists for cells holding a carry-over code,
// the cursor lists for the cursor cell.
struct RoutingView {
  std::array<std::array<RouteTile, kRouteStored>, kRouteLines> tiles{};
  std::array<std::array<int, kConnectors>, kRouteLines> connectors{};
  bool operator==(const RoutingView&) const = default;
};
RoutingView PaintRouting(const RouteDrawing& drawing, const OrderGrid& grid, RoutePos cursor);

}  // namespace zv::preset
