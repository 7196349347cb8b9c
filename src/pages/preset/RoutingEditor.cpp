/*
 * Holds a routing grid being edited, with its cursor, its drawing and which routing buttons are
 * lit. Every grid change goes through Reload or Act, and both end in Redraw, which redraws and
 * recomputes the lit flags through CheckMoveBtn; a click only moves the cursor and recomputes the
 * flags. An operation is first checked by RuleRefuses and then tried on a copy in TryEdit. A
 * shifting operation is kept only when FitsStoredGrid accepts the copy. CheckMoveBtn runs the same
 * trial for each lit shifting button, so a lit button always succeeds in Act.
 */
#include "pages/preset/RoutingEditor.h"

#include <algorithm>
#include <vector>

#include "pages/preset/RoutingRules.h"

namespace zv::preset {

namespace {

using namespace layout;

constexpr int kEmpty = route::kEmpty;
constexpr int kWire = route::kWire;

// The elements of the stored positions (every code but wire and empty), in a fixed order.
std::vector<int> Elements(const OrderGrid& grid) {
  std::vector<int> codes;
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = 0; p < kRouteStored; ++p) {
      const int code = grid.At(line, p);
      if (code != kWire && code != kEmpty) codes.push_back(code);
    }
  }
  // Sorting makes the later comparison ignore positions: a reordering compares equal, while a lost
  // or doubled code does not.
  std::sort(codes.begin(), codes.end());
  return codes;
}

// An edited grid may be stored when the spare positions are empty, no element was lost and the
// cursor stands on a tile.
bool FitsStoredGrid(const OrderGrid& before, const OrderGrid& after, RoutePos cursor) {
  for (int line = 0; line < kRouteLines; ++line) {
    // Positions from kRouteStored onward are working room only; anything left there could not be
    // stored.
    for (int p = kRouteStored; p < kRouteWork; ++p) {
      if (after.At(line, p) != kEmpty) return false;
    }
  }
  if (!InRange(cursor.row, kRouteLines) || !InRange(cursor.clm, kRouteStored)) return false;
  return Elements(before) == Elements(after);
}

// Carry and Mix change one code in place, so they skip FitsStoredGrid and the trial in
// CheckMoveBtn.
bool Shifts(RouteOp op) { return op != OpCarry && op != OpMix; }

// UP moves f from line B to line A (to = 0), DOWN from line A to line B (to = 1): a column of its
// own in front of the cell across from it, or behind it when that cell follows a carry-over loop.
void MoveAcross(OrderGrid& g, const OrderGrid& before, int to, int c, int end) {
  const int from = 1 - to;
  const Neighbourhood n(before, c, end);
  const int f = before.At(from, c);
  // When the cell left of c on the target line holds a carry-over code, the element goes one
  // column further right.
  if (IsCarryCode(n.Get(to, c - 1))) {
    PushRight(g, c + 1);
    g.Set(to, c + 1, f);
  } else {
    PushRight(g, c);
    g.Set(to, c, f);
  }
  // The moved element's old cell and the next cell on its source line become wire.
  g.Set(from, c, kWire);
  g.Set(from, c + 1, kWire);
}

// SPLIT: opens a section on line B from column c towards OR, or folds the section that starts at
// c onto line A, its items in order just before OL.
void SplitAt(OrderGrid& g, int c, int end) {
  if (g.B(c) == kEmpty) {
    // Opening a section: the empty B cells from c up to end-1 become wire, stopping at the first
    // cell that is not empty.
    for (int k = c; k <= end - 1 && g.B(k) == kEmpty; ++k) g.Set(1, k, kWire);
  } else {
    int e = end;
    for (int i = c; i <= e - 1; ++i) {
      // Codes up to route::kCarryLast are moved onto line A at the current end, which is
      // recomputed after each rearrangement. Any other B code is only emptied.
      if (g.B(i) <= route::kCarryLast) {
        PushRight(g, e);
        g.Set(0, e, g.B(i));
        g.Set(1, i, kEmpty);
        g.Set(1, e, kWire);
        OrderArrange(g);
        e = OrderEndOf(g);
      } else {
        g.Set(1, i, kEmpty);
      }
    }
  }
  OrderArrange(g);
}

}  // namespace

RoutingEditor::RoutingEditor() : RoutingEditor(kDefaultRouting, false) {}

RoutingEditor::RoutingEditor(const RouteBytes& bytes, bool loop12Stereo) { Reload(bytes, loop12Stereo); }

RoutingEditor::RoutingEditor(const RouteBytes& bytes, bool loop12Stereo, RoutePos cursor) {
  Reload(bytes, loop12Stereo);
  // A cursor outside the stored grid is ignored and Reload's cursor {0, 1} stays; otherwise the
  // flags must be recomputed for the new cursor.
  if (InRange(cursor.row, kRouteLines) && InRange(cursor.clm, kRouteStored)) {
    cursor_ = cursor;
    CheckMoveBtn();
  }
}

void RoutingEditor::Reload(const RouteBytes& bytes, bool loop12Stereo) {
  stereo_ = loop12Stereo;
  // Every reload puts the cursor back on line A, column 1.
  cursor_ = {0, 1};
  grid_ = LoadPresetOrder(bytes);
  Redraw();
}

void RoutingEditor::Reload(const DeviceImage& image, std::int64_t record) {
  Reload(ReadRouting(image, record), Loop12Stereo(image));
}

bool RoutingEditor::OrderMouseClick(int line, int position) {
  if (!InRange(line, kRouteLines) || !InRange(position, kRouteStored)) return false;
  // ClickSelects decides; a refused click leaves the cursor and flags unchanged.
  if (!ClickSelects(grid_, TileAt(drawing_, line, position), line, position)) return false;
  cursor_ = {line, position};
  CheckMoveBtn();
  return true;
}

bool RoutingEditor::IsLit(RouteOp op) const {
  return InRange(op, kRouteOps) && enBtnOrder_[static_cast<std::size_t>(op)];
}

bool RoutingEditor::Act(RouteOp op) {
  // Only a lit operation acts; its flag was computed for the current grid and cursor.
  if (!IsLit(op)) return false;
  Outcome out;
  if (!TryEdit(op, out)) return false;
  grid_ = out.grid;
  cursor_ = out.cursor;
  Redraw();
  return true;
}

bool RoutingEditor::ActAndStore(RouteOp op, DeviceImage& image, std::int64_t record) {
  if (!Act(op)) return false;
  // The bytes are written only after Act succeeded, so a refused operation leaves the record
  // untouched.
  StoreRouting(image, record, Bytes());
  return true;
}

void RoutingEditor::Default(DeviceImage& image, std::int64_t record) {
  // The default is written into the record first and then read back, so the editor shows what the
  // record holds, with the cursor reset.
  StoreDefaultRouting(image, record);
  Reload(image, record);
}

RouteLit RoutingEditor::RuleFlags() const {
  const int end = OrderEndOf(grid_);
  const bool l12 = L12RtnCheck(grid_, stereo_);
  RouteLit lit{};
  for (int op = 0; op < kRouteOps; ++op) {
    lit[static_cast<std::size_t>(op)] = !RuleRefuses(op, grid_, cursor_, end, l12, false);
  }
  return lit;
}

void RoutingEditor::CheckMoveBtn() {
  enBtnOrder_ = RuleFlags();
  for (int op = 0; op < kRouteOps; ++op) {
    auto& flag = enBtnOrder_[static_cast<std::size_t>(op)];
    Outcome out;
    // A flag stays lit only when the rules allow the operation and, for a shifting one, its trial
    // edit succeeds.
    if (flag && Shifts(static_cast<RouteOp>(op)) && !TryEdit(static_cast<RouteOp>(op), out)) flag = false;
  }
}

void RoutingEditor::Redraw() {
  // The drawing is rebuilt before the flags, since click selection reads tiles from it.
  drawing_ = DisplayLoopOrder(grid_, stereo_);
  CheckMoveBtn();
}

bool RoutingEditor::TryEdit(RouteOp op, Outcome& out) const {
  const int end = OrderEndOf(grid_);
  const bool l12 = L12RtnCheck(grid_, stereo_);
  if (RuleRefuses(op, grid_, cursor_, end, l12, true)) return false;
  const int r = cursor_.row;
  const int c = cursor_.clm;
  const int x = grid_.At(r, c);
  const Neighbourhood n(grid_, c, end);
  // All work happens on the copy in out; grid_ changes only when Act takes the copy.
  out.grid = grid_;
  out.cursor = cursor_;
  OrderGrid& g = out.grid;
  switch (op) {
    case OpLeft:
      // On line B, x swaps with its left neighbour on B and the cursor follows.
      if (r == 1) {
        g.Set(1, c - 1, x);
        g.Set(1, c, n.B(c - 1));
        out.cursor.clm = c - 1;
      } else if (n.B(c - 1) >= kEmpty && n.B(c) <= kWire) {
        PushRight(g, c);
        g.Set(0, c, x);
        g.Set(0, c + 1, kWire);
      } else {
        g.Set(0, c - 1, x);
        g.Set(0, c, n.A(c - 1));
        out.cursor.clm = c - 1;
      }
      OrderArrange(g);
      break;
    case OpRight:
      if (r == 1) {
        g.Set(1, c + 1, x);
        g.Set(1, c, n.B(c + 1));
        out.cursor.clm = c + 1;
      } else if (n.B(c) >= kEmpty && n.B(c + 1) <= kWire) {
        g.Set(1, c, kWire);
      } else {
        g.Set(0, c + 1, x);
        g.Set(0, c, n.A(c + 1));
        out.cursor.clm = c + 1;
      }
      OrderArrange(g);
      break;
    case OpUp:
    case OpDown:
      MoveAcross(g, grid_, op == OpUp ? 0 : 1, c, end);
      OrderArrange(g);
      // The cursor is found again by searching for x, since the rearrangement can move its column.
      out.cursor = OrderSearch(g, x);
      break;
    case OpSplit: SplitAt(g, c, end); break;
    case OpCarry:
      // The kCarryOver offset is added or removed: a loop takes its carry-over code, and a
      // carry-over code returns to its loop code.
      if (route::IsLoop(x)) g.Set(r, c, x + route::kCarryOver);
      if (IsCarryCode(x)) g.Set(r, c, x - route::kCarryOver);
      break;
    // Mix switches B(c) between empty and wire; the cursor stays.
    case OpMix: g.Set(1, c, n.B(c) == kEmpty ? kWire : kEmpty); break;
  }
  // Carry and Mix are always accepted at this point; shifting operations must also pass
  // FitsStoredGrid.
  return !Shifts(op) || FitsStoredGrid(grid_, g, out.cursor);
}

}  // namespace zv::preset
