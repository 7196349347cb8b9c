/*
 * Decides for each routing button whether one of its rules refuses at the cursor cell, and whether
 * a click may give the cursor to a tile. RuleRefuses builds a Neighbourhood of columns c-2..c+2
 * around the cursor, clipped at column 0 and at OL's column, then dispatches on op to one refusal
 * function per button. Each function returns true at the first rule that matches, tagged with the
 * header's rule names. Only SPLIT and ClickSelects also look at the whole grid.
 */
#include "pages/preset/RoutingRules.h"

namespace zv::preset {

namespace {

using namespace layout;

constexpr int kEmpty = route::kEmpty;
constexpr int kWire = route::kWire;

// Loop 12 counts in its plain form and in its carry-over form.
bool IsLoop12(int code) { return code == route::kLoop12 || code == route::kLoop12 + route::kCarryOver; }

bool LeftRefuses(const Neighbourhood& n, int r, int c, int end, bool l12, bool pressing) {
  const int x = n.Get(r, c);
  if (IsCarryCode(x)) return true;     // L1
  // Columns 0 and 1 and OL's own column can never move left.
  if (c < 2 || c == end) return true;  // L2
  // A line-A cursor is judged by L3..L6 only; a line-B cursor by L7..L9.
  if (r == 0) {
    if (c == 3 && n.B(c) >= kEmpty) return true;                                                    // L3
    if (c >= 5 && IsCarryCode(n.A(c - 2)) && (n.B(c - 1) < kEmpty || n.B(c) > kWire)) return true;  // L4
    if (n.B(c - 1) == kEmpty && n.B(c) <= kWire && n.B(c + 1) == kEmpty) return true;               // L5
    if (!pressing && n.B(c - 1) == kEmpty && n.B(c - 2) <= kWire) return true;                      // L6
    return false;
  }
  // On line B the cell to the left must be an item: a wire or an empty cell there refuses.
  if (n.B(c - 1) >= kWire) return true;                                                              // L7
  if (c >= 5 && IsCarryCode(n.B(c - 2))) return true;                                                // L8
  return c >= 5 && n.B(c - 2) == kEmpty && n.A(c - 2) == route::kLoop12 + route::kCarryOver && l12;  // L9
}

bool RightRefuses(const Neighbourhood& n, int r, int c, int end) {
  const int x = n.Get(r, c);
  const int next = n.Get(r, c + 1);
  if (IsCarryCode(x)) return true;                                                // R1
  // The column just before OL cannot move right: with end=15, a cursor at column 14 is refused.
  if (c == 0 || c == 2 || c >= end - 1) return true;                              // R2
  if (IsCarryCode(next) && (n.B(c) < kEmpty || n.B(c + 1) > kWire)) return true;  // R3
  // On line B the move needs an item at B(c+1); a wire or an empty cell there refuses.
  if (r == 1) return n.B(c + 1) >= kWire;                                         // R4
  return n.B(c) <= kWire && n.B(c + 1) == kEmpty;                                 // R5
}

bool UpDownRefuses(bool up, const Neighbourhood& n, int r, int c, int end) {
  if (c < 3 || c >= end) return true;         // U1, D1
  if (IsCarryCode(n.Get(r, c))) return true;  // U2, D2
  // UP is refused only on line A; DOWN is refused on line B and needs something below the cursor
  // on line B.
  if (up) return r == 0;                      // U3
  if (r == 1) return true;                    // D4
  return n.B(c) >= kEmpty;                    // D3
}

bool SplitRefuses(const OrderGrid& grid, const Neighbourhood& n, int r, int c, int end) {
  if (r != 0) return true;                         // S4
  if (c < 3 || c == end) return true;              // S1
  if (n.B(c - 1) <= kWire) return true;            // S2
  // S3 scans columns c..end-1 for a mix point and is skipped when c lies past end-1.
  return c <= end - 1 && SearchMix(grid, c, end);  // S3
}

bool CarryRefuses(const Neighbourhood& n, int r, int c, bool l12) {
  const int x = n.Get(r, c);
  const int next = n.Get(r, c + 1);
  // C1 refuses every code up to route::kLoops12 and every code from VA to OR.
  if (x <= route::kLoops12 || (x >= route::kVolA && x <= route::kOutR)) return true;  // C1
  // C2: the cell right of the cursor on the same line must be VA or VB.
  if (!IsVolume(next)) return true;                                                   // C2
  // A line-B cursor that passed C1 and C2 is never refused.
  if (r != 0) return false;
  // C3 applies only when the cursor holds loop 12 and the loop-12 return is in force. Column c+1
  // must then hold VA and VB, in either order.
  const bool returnInForce = IsLoop12(x) && l12;
  const int a1 = n.A(c + 1);
  const int b1 = n.B(c + 1);
  if (returnInForce && !((a1 == route::kVolA && b1 == route::kVolB) || (a1 == route::kVolB && b1 == route::kVolA))) {
    return true;  // C3
  }
  if (!returnInForce && n.B(c) >= kEmpty && b1 <= kWire && !IsVolume(b1)) return true;  // C4
  // C5: refused when line B is used under the cursor and empty in the next column.
  return n.B(c) <= kWire && b1 == kEmpty;                                               // C5
}

bool MixRefuses(const Neighbourhood& n, int r, int c, bool pressing) {
  if (r == 1) return true;  // M1
  const int x = n.A(c);
  // M2 refuses codes up to route::kLoops12 and the range from route::kOutL to 29.
  if (x <= route::kLoops12 || (x >= route::kOutL && x <= 29)) return true;  // M2
  if (!IsVolume(n.A(c + 1))) return true;                                   // M3
  if (n.B(c + 1) != kEmpty) return true;                                    // M4
  if (pressing) return n.B(c) != kEmpty && (n.B(c) < kWire || n.B(c - 1) <= kWire);
  return n.B(c) != kEmpty && (n.B(c) < kWire || (n.B(c) <= kWire && n.B(c - 1) <= kWire));  // M5
}

}  // namespace

Neighbourhood::Neighbourhood(const OrderGrid& grid, int c, int end) : c_(c) {
  for (int line = 0; line < kRouteLines; ++line) {
    for (int i = 0; i < 5; ++i) {
      const int k = c - 2 + i;
      // Index i stands for column c-2+i. Example: c=1 makes column -1 empty; c=end makes columns
      // end+1 and end+2 empty even where the grid holds OR.
      const bool outside = (i == 0 && c < 2) || (i == 1 && c < 1) || (i == 3 && c >= end) || (i == 4 && c >= end - 1);
      cells_[line][i] = outside ? kEmpty : grid.At(line, k);
    }
  }
}

int Neighbourhood::Get(int line, int k) const {
  // k=c maps to index 2; any k more than two columns away falls outside 0..4 and reads empty.
  const int i = k - c_ + 2;
  if (!InRange(line, kRouteLines) || !InRange(i, 5)) return kEmpty;
  return cells_[line][i];
}

bool RuleRefuses(int op, const OrderGrid& grid, RoutePos cursor, int end, bool realL12Rtn, bool pressing) {
  const int r = cursor.row;
  const int c = cursor.clm;
  // end both clips the neighbourhood and feeds the rules; every rule reads the grid through this
  // copy, and only SPLIT reads the grid itself.
  const Neighbourhood n(grid, c, end);
  switch (op) {
    case 0: return LeftRefuses(n, r, c, end, realL12Rtn, pressing);
    case 1: return RightRefuses(n, r, c, end);
    case 2: return UpDownRefuses(true, n, r, c, end);
    case 3: return UpDownRefuses(false, n, r, c, end);
    case 4: return SplitRefuses(grid, n, r, c, end);
    case 5: return CarryRefuses(n, r, c, realL12Rtn);
    case 6: return MixRefuses(n, r, c, pressing);
    default: return true;
  }
}

bool ClickSelects(const OrderGrid& grid, int tileIndex, int line, int position) {
  // Tile indices below 0 or above OR, and the IN, OL and OR tiles, can never take the cursor.
  if (tileIndex > route::kOutR || tileIndex == route::kInput || tileIndex == route::kOutL ||
      tileIndex == route::kOutR || tileIndex < 0) {
    return false;
  }
  // Every other element is selectable outright; only VA and VB pass the checks below.
  if (tileIndex != route::kVolA && tileIndex != route::kVolB) return true;
  const int other = 1 - line;
  if (IsCarryCode(grid.At(line, position - 1))) return false;  // 3.1
  // 3.2: a VB or VA on line B is refused when line A holds a carry-over in the column before and
  // line B is empty there.
  if (line == 1 && IsCarryCode(grid.At(other, position - 1)) && grid.B(position - 1) == kEmpty) {
    return false;  // 3.2
  }
  // 3.3: on line A, a volume in a mix-point column (B used before, B empty here) is refused.
  return !(line == 0 && grid.B(position - 1) <= kWire && grid.B(position) == kEmpty);  // 3.3
}

}  // namespace zv::preset
