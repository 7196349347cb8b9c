#pragma once
// The loop routing editor without its widgets: the working grid of the shown preset, the cursor
// cell, the loop-12 return option, the last drawing and the lit routing buttons, and the
// operations of the eight routing buttons and of a click on a tile.
//
// After every change (reload, click, operation) the drawing and the button flags are current, so
// the page only shows View() and Lit() and stores Bytes() after an operation that acted.
//
// Beyond the button rules, an operation that would push OL and OR past position 15 (the last
// stored position) or lose any element is refused and its button is not lit.

#include <array>

#include "pages/preset/RoutingDisplay.h"
#include "pages/preset/RoutingGrid.h"

namespace zv::preset {

// The seven routing buttons in the order of their enable flags (EnBtnOrder).
enum RouteOp : int { OpLeft = 0, OpRight, OpUp, OpDown, OpSplit, OpCarry, OpMix };
inline constexpr int kRouteOps = 7;
using RouteLit = std::array<bool, kRouteOps>;

class RoutingEditor {
 public:
  // The factory routing, "Loop12 Rtn" Mono, cursor on BF.
  RoutingEditor();
  RoutingEditor(const RouteBytes& bytes, bool loop12Stereo);
  // The same with the cursor on a given cell, as an edit left it; a cell that is no tile (outside
  // lines 0..1, positions 0..15) gives line A position 1.
  RoutingEditor(const RouteBytes& bytes, bool loop12Stereo, RoutePos cursor);

  // Reload sequence (showing a preset anew, ChangePstOdr): cursor to line A position 1, load,
  // draw, evaluate the buttons.
  void Reload(const RouteBytes& bytes, bool loop12Stereo);
  void Reload(const DeviceImage& image, std::int64_t record);

  // OrderMouseClick: makes (line, position) the cursor cell when a click may select it; false for
  // an ignored click, which changes nothing. Positions 0..15 of lines 0 and 1 are the tiles.
  bool OrderMouseClick(int line, int position);

  // A routing button's action: false when its button is not lit or its rule refuses (nothing
  // changed); true when the grid was edited (store Bytes() back into the preset).
  bool Act(RouteOp op);
  bool Left() { return Act(OpLeft); }
  bool Right() { return Act(OpRight); }
  bool Up() { return Act(OpUp); }
  bool Down() { return Act(OpDown); }
  bool Split() { return Act(OpSplit); }
  bool Carry() { return Act(OpCarry); }
  bool Mix() { return Act(OpMix); }

  // Act, and on success store the grid into the record; DEFAULT after the user confirmed:
  // writes the factory routing into the record and reloads.
  bool ActAndStore(RouteOp op, DeviceImage& image, std::int64_t record);
  void Default(DeviceImage& image, std::int64_t record);

  const OrderGrid& Grid() const { return grid_; }
  RouteBytes Bytes() const { return StoredBytes(grid_); }
  RoutePos Cursor() const { return cursor_; }
  int LoopRow() const { return cursor_.row; }
  int LoopClm() const { return cursor_.clm; }
  bool Loop12StereoOption() const { return stereo_; }
  int OrderEnd() const { return drawing_.orderEnd; }
  bool RealL12Rtn() const { return drawing_.realL12Rtn; }
  const RouteDrawing& Drawing() const { return drawing_; }
  // EnBtnOrder: which of the seven buttons are lit (&h0080FF) and which black.
  const RouteLit& Lit() const { return enBtnOrder_; }
  bool IsLit(RouteOp op) const;
  RoutingView View() const { return PaintRouting(drawing_, grid_, cursor_); }

  // The rules of CheckMoveBtn alone (without the width guard), for the grid and cursor shown.
  RouteLit RuleFlags() const;

 private:
  struct Outcome {
    OrderGrid grid;
    RoutePos cursor;
  };
  // The edit of op on a copy of the grid, or false when its rule refuses or the result would not
  // fit the stored grid.
  bool TryEdit(RouteOp op, Outcome& out) const;
  void Redraw();  // DisplayLoopOrder then CheckMoveBtn
  void CheckMoveBtn();

  OrderGrid grid_;
  RoutePos cursor_{0, 1};
  bool stereo_ = false;
  RouteDrawing drawing_;
  RouteLit enBtnOrder_{};
};

}  // namespace zv::preset
