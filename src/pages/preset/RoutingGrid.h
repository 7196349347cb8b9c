#pragma once
// The routing grid of a preset as plain data: the two routing lines (preset bytes 56..87) in a
// working copy with two spare positions, and the operations every routing edit shares: loading,
// searching, column insert and delete, normalising and storing back.
//
// Every read outside the working grid (a position below 0 or above 17, a line other than 0 or 1)
// gives the empty cell, so rules may look at any neighbour without a bounds test of their own.

#include <array>
#include <cstdint>

#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::preset {

inline constexpr int kRouteLines = 2;
inline constexpr int kRouteStored = layout::route::kPositions;  // 16 positions per line are stored
inline constexpr int kRouteWork = kRouteStored + 2;             // and two more exist while editing
inline constexpr int kRouteBytes = kRouteLines * kRouteStored;  // bytes 56..87 of a preset

using RouteBytes = std::array<Byte, kRouteBytes>;  // line A positions 0..15, then line B

// The factory routing: line A IN, BF, L0102, loops 3..12, VA, OL; line B VB under VA, OR under OL.
inline constexpr RouteBytes kDefaultRouting{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 31,
                                            31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 14, 16, 31};

// Line and position of a cell.
struct RoutePos {
  int row = 0;
  int clm = 0;
  bool operator==(const RoutePos&) const = default;
};

// Routing code classes; a code is any byte value.
constexpr bool IsCarryCode(int code) { return layout::route::IsCarry(code); }
constexpr bool IsVolume(int code) { return code == layout::route::kVolA || code == layout::route::kVolB; }

// The working grid (PresetOrderBf): 2 lines x 18 positions of routing codes.
class OrderGrid {
 public:
  OrderGrid();  // every cell empty

  // Code at (line, position); the empty cell (31) outside the grid.
  int At(int line, int pos) const;
  // Sets (line, position); nothing outside the grid.
  void Set(int line, int pos, int code);

  int A(int pos) const { return At(0, pos); }
  int B(int pos) const { return At(1, pos); }

  bool operator==(const OrderGrid&) const = default;

 private:
  std::array<std::array<int, kRouteWork>, kRouteLines> cells_;
};

// LoadPresetOrder: positions 0..15 from the 32 bytes, positions 16 and 17 empty.
OrderGrid LoadPresetOrder(const RouteBytes& bytes);
// Storing back: positions 0..15 of both lines as bytes; 16 and 17 are never stored.
RouteBytes StoredBytes(const OrderGrid& grid);

// OrderSearch: first cell holding code, line A positions 0..16 then line B 0..16; (0, 0) when none.
RoutePos OrderSearch(const OrderGrid& grid, int code);
// OrderEnd: OL's position (0 when there is no OL).
int OrderEndOf(const OrderGrid& grid);

// L12RtnCheck (RealL12Rtn): true when the option is Stereo and loop 12, plain or carry-over, stands
// on line A directly before the start of a parallel section (line B empty under it and to its left,
// used right of it).
bool L12RtnCheck(const OrderGrid& grid, bool loop12Stereo);

// PushLeft: deletes column k of both lines (k+1..17 move left, 17 becomes empty).
void PushLeft(OrderGrid& grid, int k);
// PushRight: inserts an empty column at k (k..16 move right, position 17 is dropped).
void PushRight(OrderGrid& grid, int k);

// OrderArrange: packs each parallel section's items left over its wires, then deletes every
// column up to OL's that is a wire on both lines.
void OrderArrange(OrderGrid& grid);

// SearchMix: true when a mix point (B(k-1) used, B(k) empty) lies in columns c..end-1.
bool SearchMix(const OrderGrid& grid, int c, int end);

// Image side: the routing bytes of preset record `record`, the "Loop12 Rtn" option.
// A record outside 0..900 reads as the factory routing and is never written.
RouteBytes ReadRouting(const DeviceImage& image, std::int64_t record);
void StoreRouting(DeviceImage& image, std::int64_t record, const RouteBytes& bytes);
// DEFAULT: bytes 56..87 of the record become the factory routing; nothing else changes.
void StoreDefaultRouting(DeviceImage& image, std::int64_t record);
// Global byte 18 is 1 ("Stereo"); any other value counts as "Mono".
bool Loop12Stereo(const DeviceImage& image);

}  // namespace zv::preset
