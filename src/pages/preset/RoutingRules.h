#pragma once
// The rules of the routing buttons (CheckMoveBtn) and the click rule of the cursor, on a grid, a
// cursor cell, OL's column and the loop-12 return.

#include "pages/preset/RoutingGrid.h"

namespace zv::preset {

// The cursor neighbourhood: the codes of columns c-2..c+2 of both lines, copied from the grid.
// A column outside 0..end reads as empty: c-2 when c < 2, c-1 when c < 1, c+1 when c >= end,
// c+2 when c >= end-1. Column c itself always comes from the grid.
class Neighbourhood {
 public:
  Neighbourhood(const OrderGrid& grid, int c, int end);
  // Code of line A / line B at column k (k from c-2 to c+2); empty for any other k.
  int A(int k) const { return Get(0, k); }
  int B(int k) const { return Get(1, k); }
  int Get(int line, int k) const;

 private:
  int c_;
  int cells_[2][5];
};

// True when a rule of the button refuses at the cursor cell (rules L1..L9, R1..R5, U1..U3,
// D1..D4, S1..S4, C1..C5, M1..M5). `pressing` gives the handler's own test: LEFT leaves out L6,
// and MIX refuses a cell under the cursor above 31 when B(c-1) is used.
// op is 0 LEFT, 1 RIGHT, 2 UP, 3 DOWN, 4 SPLIT, 5 CARRY-OVER, 6 MIX; any other op refuses.
bool RuleRefuses(int op, const OrderGrid& grid, RoutePos cursor, int end, bool realL12Rtn, bool pressing);

// The click rule: a cell may take the cursor when its tile index (from the last drawing) is a
// selectable element, and a VA or VB is not just after a carry-over loop or in a mix point column.
bool ClickSelects(const OrderGrid& grid, int tileIndex, int line, int position);

}  // namespace zv::preset
