// The preset page's routing area: the box with the grid of tiles and connectors and the eight
// routing buttons. The routing editor decides everything; this file shows its drawing and lit
// buttons and hands it the clicks.
#include <QPixmap>
#include <vector>

#include "pages/preset/Ctn_Pst.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

using ui::Bold;
using ui::Look;
using Row = ui::LayoutRow<Ctn_Pst>;

// Index of the upper row of canvases (y 55); it is the first index into the routing view's tiles
// and connectors and the line number handed to the routing editor on a click.
constexpr int kLineA = 0;
// Index of the lower row of canvases (y 105), used the same way as line A.
constexpr int kLineB = 1;

// Entry i of a picture list; none when the list is not filled or has no such entry.
QPixmap Entry(const std::vector<QPixmap>& list, int i) {
  // The sign test runs before the cast, so a negative index gives an empty picture instead of
  // wrapping to a huge size_t; with four pictures, index 4 also gives an empty picture.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : QPixmap();
}

// The tile state picks one of four picture lists and the tile's index picks the entry within it.
// Normal breaks out to the plain list, as does any state value the switch does not name, since
// there is no default case.
QPixmap TilePicture(const ControlTables& t, const preset::RouteTile& tile) {
  switch (tile.state) {
    case preset::TileState::Cursor: return Entry(t.SelPic_LpC, tile.index);
    case preset::TileState::Carry: return Entry(t.SelPic_LpSN, tile.index);
    case preset::TileState::CarryCursor: return Entry(t.SelPic_LpSC, tile.index);
    case preset::TileState::Normal: break;
  }
  return Entry(t.SelPic_LpN, tile.index);
}

// Sets a canvas's picture unless it shows that picture already.
void Show(ui::PictureCanvas* canvas, const QPixmap& picture) {
  // Comparing cache keys skips a repaint when the canvas already holds this pixmap or a copy
  // sharing its data. Another pixmap with equal pixels has a different key and is set again.
  if (canvas->picture().cacheKey() != picture.cacheKey()) canvas->setPicture(picture);
}

}  // namespace

// Tiles sit every 52 pixels from x 299 and each connector fills the 20 pixels right of its tile,
// so the third tile (index 2) is at x 403 and its connector at x 435. Each line has sixteen tiles
// and fifteen connectors, and the last tile has none to its right. The selection vectors are
// filled after BuildPage has created the controls, and the wiring comes last because it reads
// those vectors.
void Ctn_Pst::CreateRoutingControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                     parent     place on the page     text          font      look
    {ZV_CONTROL(Rr_Rout),          nullptr,   {260, 35, 890, 190},  "",           {},       Look::Box},
    // line A: tiles and the connectors right of them
    {ZV_CONTROL(Cv_Lp001),         "Rr_Rout", {299, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg001),         "Rr_Rout", {331, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp002),         "Rr_Rout", {351, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg002),         "Rr_Rout", {383, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp003),         "Rr_Rout", {403, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg003),         "Rr_Rout", {435, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp004),         "Rr_Rout", {455, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg004),         "Rr_Rout", {487, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp005),         "Rr_Rout", {507, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg005),         "Rr_Rout", {539, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp006),         "Rr_Rout", {559, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg006),         "Rr_Rout", {591, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp007),         "Rr_Rout", {611, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg007),         "Rr_Rout", {643, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp008),         "Rr_Rout", {663, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg008),         "Rr_Rout", {695, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp009),         "Rr_Rout", {715, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg009),         "Rr_Rout", {747, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp010),         "Rr_Rout", {767, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg010),         "Rr_Rout", {799, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp011),         "Rr_Rout", {819, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg011),         "Rr_Rout", {851, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp012),         "Rr_Rout", {871, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg012),         "Rr_Rout", {903, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp013),         "Rr_Rout", {923, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg013),         "Rr_Rout", {955, 55, 20, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp014),         "Rr_Rout", {975, 55, 32, 50},   "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg014),         "Rr_Rout", {1007, 55, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp015),         "Rr_Rout", {1027, 55, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg015),         "Rr_Rout", {1059, 55, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp016),         "Rr_Rout", {1079, 55, 32, 50},  "",           {},       Look::Plain},
    // line B: tiles and the connectors right of them
    {ZV_CONTROL(Cv_Lp101),         "Rr_Rout", {299, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg101),         "Rr_Rout", {331, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp102),         "Rr_Rout", {351, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg102),         "Rr_Rout", {383, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp103),         "Rr_Rout", {403, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg103),         "Rr_Rout", {435, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp104),         "Rr_Rout", {455, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg104),         "Rr_Rout", {487, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp105),         "Rr_Rout", {507, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg105),         "Rr_Rout", {539, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp106),         "Rr_Rout", {559, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg106),         "Rr_Rout", {591, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp107),         "Rr_Rout", {611, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg107),         "Rr_Rout", {643, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp108),         "Rr_Rout", {663, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg108),         "Rr_Rout", {695, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp109),         "Rr_Rout", {715, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg109),         "Rr_Rout", {747, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp110),         "Rr_Rout", {767, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg110),         "Rr_Rout", {799, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp111),         "Rr_Rout", {819, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg111),         "Rr_Rout", {851, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp112),         "Rr_Rout", {871, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg112),         "Rr_Rout", {903, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp113),         "Rr_Rout", {923, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg113),         "Rr_Rout", {955, 105, 20, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp114),         "Rr_Rout", {975, 105, 32, 50},  "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg114),         "Rr_Rout", {1007, 105, 20, 50}, "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp115),         "Rr_Rout", {1027, 105, 32, 50}, "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Sg115),         "Rr_Rout", {1059, 105, 20, 50}, "",           {},       Look::Plain},
    {ZV_CONTROL(Cv_Lp116),         "Rr_Rout", {1079, 105, 32, 50}, "",           {},       Look::Plain},
    // the routing buttons
    {ZV_CONTROL(Btn_PstRtLeft),    "Rr_Rout", {331, 180, 80, 20},  "LEFT",       Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtUp),      "Rr_Rout", {425, 160, 80, 20},  "UP",         Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtDown),    "Rr_Rout", {425, 192, 80, 20},  "DOWN",       Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtRight),   "Rr_Rout", {519, 180, 80, 20},  "RIGHT",      Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtSplit),   "Rr_Rout", {645, 180, 90, 20},  "SPRIT",      Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtCarry),   "Rr_Rout", {755, 180, 90, 20},  "CARRY-OVER", Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtDefault), "Rr_Rout", {1000, 180, 80, 20}, "DEFAULT",    Bold(12), Look::LitButton},
    {ZV_CONTROL(Btn_PstRtMix),     "Rr_Rout", {865, 180, 90, 20},  "MIX",        Bold(12), Look::LitButton},
  };
  // clang-format on
  ui::BuildPage(*this, kRows);
  Rr_Rout->setBorder(ui::Color(ui::kWhite), 1.0);

  // Entry p of each tile vector is position p of its line; the wiring loop and DisplayLoopOrder
  // both use that same p, so this order must follow the order on the page.
  SelCv_LpHi = {Cv_Lp001, Cv_Lp002, Cv_Lp003, Cv_Lp004, Cv_Lp005, Cv_Lp006, Cv_Lp007, Cv_Lp008,
                Cv_Lp009, Cv_Lp010, Cv_Lp011, Cv_Lp012, Cv_Lp013, Cv_Lp014, Cv_Lp015, Cv_Lp016};
  SelCv_LpLo = {Cv_Lp101, Cv_Lp102, Cv_Lp103, Cv_Lp104, Cv_Lp105, Cv_Lp106, Cv_Lp107, Cv_Lp108,
                Cv_Lp109, Cv_Lp110, Cv_Lp111, Cv_Lp112, Cv_Lp113, Cv_Lp114, Cv_Lp115, Cv_Lp116};
  // Connector m lies between tiles m and m + 1, which is why these vectors have fifteen entries
  // against sixteen tiles.
  SelCv_SgHi = {Cv_Sg001, Cv_Sg002, Cv_Sg003, Cv_Sg004, Cv_Sg005, Cv_Sg006, Cv_Sg007, Cv_Sg008,
                Cv_Sg009, Cv_Sg010, Cv_Sg011, Cv_Sg012, Cv_Sg013, Cv_Sg014, Cv_Sg015};
  SelCv_SgLo = {Cv_Sg101, Cv_Sg102, Cv_Sg103, Cv_Sg104, Cv_Sg105, Cv_Sg106, Cv_Sg107, Cv_Sg108,
                Cv_Sg109, Cv_Sg110, Cv_Sg111, Cv_Sg112, Cv_Sg113, Cv_Sg114, Cv_Sg115};
  // CheckMoveBtn lights button op from entry op of the editor's lit flags, so this order (Left,
  // Right, Up, Down, Split, Carry, Mix) is the flag order, not the order on the page. DEFAULT is
  // left out and is never recoloured.
  SelBtn_PstOrder = {Btn_PstRtLeft,  Btn_PstRtRight, Btn_PstRtUp, Btn_PstRtDown,
                     Btn_PstRtSplit, Btn_PstRtCarry, Btn_PstRtMix};
  // Blue with a white caption until the buttons are first evaluated; DEFAULT stays so.
  for (ui::BevelButton* button : SelBtn_PstOrder) button->setColors(ui::Color(ui::kLit), ui::Color(ui::kWhite));
  Btn_PstRtDefault->setColors(ui::Color(ui::kLit), ui::Color(ui::kWhite));
  // Must follow the vector assignments above; connecting earlier would index empty vectors.
  WireRoutingControls();
}

void Ctn_Pst::WireRoutingControls() {
  // Each lambda captures its own position p by value, while the line is fixed by the canvas vector
  // it comes from. Positions run to kRouteStored, the same bound that OrderMouseClick checks.
  for (int p = 0; p < preset::kRouteStored; ++p) {
    const auto at = static_cast<std::size_t>(p);
    connect(SelCv_LpHi[at], &ui::PictureCanvas::pressed, this, [this, p] { OrderMouseClick(kLineA, p); });
    connect(SelCv_LpLo[at], &ui::PictureCanvas::pressed, this, [this, p] { OrderMouseClick(kLineB, p); });
  }
  // Seven buttons go through one-line handlers that pass their operation to RoutingAction. DEFAULT
  // has its own handler, which asks for confirmation first.
  connect(Btn_PstRtLeft, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtLeft_Action);
  connect(Btn_PstRtUp, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtUp_Action);
  connect(Btn_PstRtDown, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtDown_Action);
  connect(Btn_PstRtRight, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtRight_Action);
  connect(Btn_PstRtSplit, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtSplit_Action);
  connect(Btn_PstRtCarry, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtCarry_Action);
  connect(Btn_PstRtDefault, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtDefault_Action);
  connect(Btn_PstRtMix, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstRtMix_Action);
}

// Loads the shown preset's routing from the module image into the editor and copies the editor's
// cursor and order end into the page state. Nothing is redrawn here; DisplayLoopOrder and
// CheckMoveBtn do that.
void Ctn_Pst::LoadPresetOrder() {
  routing_.Reload(shell_.module().image(), state_.RowPst);
  ShowRoutingState();
}

// The loops are bounded by the canvas vectors (16 tiles, 15 connectors), so the view must hold at
// least that many entries on each line. A connector value is an index into the connector pictures;
// one outside that list leaves the canvas empty.
void Ctn_Pst::DisplayLoopOrder() {
  const ControlTables& tables = shell_.tables();
  const preset::RoutingView view = routing_.View();
  for (std::size_t p = 0; p < SelCv_LpHi.size(); ++p) {
    Show(SelCv_LpHi[p], TilePicture(tables, view.tiles[kLineA][p]));
    Show(SelCv_LpLo[p], TilePicture(tables, view.tiles[kLineB][p]));
  }
  // Inside this loop, m is the connector index and hides the page's m() accessor.
  for (std::size_t m = 0; m < SelCv_SgHi.size(); ++m) {
    Show(SelCv_SgHi[m], Entry(tables.SelPic_SgN, view.connectors[kLineA][m]));
    Show(SelCv_SgLo[m], Entry(tables.SelPic_SgN, view.connectors[kLineB][m]));
  }
}

// Copies the editor state into the page state first, then colours each order button: blue when its
// lit flag is set, black when not, with the caption white either way.
void Ctn_Pst::CheckMoveBtn() {
  ShowRoutingState();
  const preset::RouteLit& lit = routing_.Lit();
  for (std::size_t op = 0; op < SelBtn_PstOrder.size(); ++op) {
    SelBtn_PstOrder[op]->setColors(ui::Color(lit[op] ? ui::kLit : ui::kBlack), ui::Color(ui::kWhite));
  }
}

// The editor's cursor row and column, order end and return flag are copied into the page state as
// integers; the flag is stored as 1 or 0.
void Ctn_Pst::ShowRoutingState() {
  state_.LoopRow = routing_.LoopRow();
  state_.LoopClm = routing_.LoopClm();
  state_.OrderEnd = routing_.OrderEnd();
  state_.RealL12Rtn = routing_.RealL12Rtn() ? 1 : 0;
}

// Out-of-range clicks are dropped before they reach the editor. The editor gets no module image
// here, so a click changes only its own state, and a false return from it leaves the drawing and
// the buttons as they are.
void Ctn_Pst::OrderMouseClick(std::int64_t line, std::int64_t position) {
  if (line < 0 || line >= preset::kRouteLines || position < 0 || position >= preset::kRouteStored) return;
  if (!routing_.OrderMouseClick(static_cast<int>(line), static_cast<int>(position))) return;
  DisplayLoopOrder();
  CheckMoveBtn();
}

// The editor applies the operation to the shown preset and stores the result in the module image.
// Tiles are redrawn before the buttons, and CheckMoveBtn also refreshes the copied state, so this
// needs no separate call.
void Ctn_Pst::RoutingAction(preset::RouteOp op) {
  if (!routing_.ActAndStore(op, shell_.module().image(), state_.RowPst)) return;
  DisplayLoopOrder();
  CheckMoveBtn();
}

void Ctn_Pst::Btn_PstRtLeft_Action() { RoutingAction(preset::OpLeft); }
void Ctn_Pst::Btn_PstRtRight_Action() { RoutingAction(preset::OpRight); }
void Ctn_Pst::Btn_PstRtUp_Action() { RoutingAction(preset::OpUp); }
void Ctn_Pst::Btn_PstRtDown_Action() { RoutingAction(preset::OpDown); }
void Ctn_Pst::Btn_PstRtSplit_Action() { RoutingAction(preset::OpSplit); }
void Ctn_Pst::Btn_PstRtCarry_Action() { RoutingAction(preset::OpCarry); }
void Ctn_Pst::Btn_PstRtMix_Action() { RoutingAction(preset::OpMix); }

// A refused confirmation leaves the routing untouched. Unlike the other buttons, the redraw runs
// without checking any result from the editor, and the state is copied once here and again inside
// CheckMoveBtn.
void Ctn_Pst::Btn_PstRtDefault_Action() {
  if (!shell_.prompter().confirm(QStringLiteral("Routing is changed to default."))) return;
  routing_.Default(shell_.module().image(), state_.RowPst);
  ShowRoutingState();
  DisplayLoopOrder();
  CheckMoveBtn();
}

}  // namespace zv
