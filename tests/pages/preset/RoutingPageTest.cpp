// The routing area of the preset page on screen: the 62 canvases show the pictures the routing
// editor names, the seven operation buttons are lit as its rules say, clicks and presses reach the
// editor and store the 32 routing bytes of the shown preset, and nothing else writes a byte.
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/RoutingExamples.h"
#include "pages/preset/RoutingTestSupport.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/PageProbe.h"
#include "support_ui/Placement.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"
#include "widgets/Pictures.h"

namespace zv::test {
namespace {

using namespace zv::preset;
using preset::test::kDefaultA;
using preset::test::kDefaultB;
using preset::test::LitText;
using preset::test::Route;
using Kind = ScriptedPrompter::Kind;
namespace examples = zv::preset::test::examples;

constexpr int kRoutingFirst = 56;

class RoutingPage : public WindowFixture {
 protected:
  Ctn_Pst& page() { return page_; }
  Ctn_Trn& transfer() { return transfer_; }

  // Shows preset record `row` as a selection of it would: cursor on BF, grid loaded and drawn.
  void ShowPreset(std::int64_t row) {
    PageProbe::Of(page()).RowPst = row;
    page().RefreshRouting();
  }
  void SetRouting(std::int64_t row, const RouteBytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) m().DataPst[row][kRoutingFirst + i] = bytes[i];
  }
  RouteBytes Stored(std::int64_t row) {
    RouteBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = m().DataPst[row][kRoutingFirst + i];
    return bytes;
  }
  void Stereo(bool on) { m().DataGlb[18] = on ? 1 : 0; }

  static void Click(ui::PictureCanvas* tile) { QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(16, 25)); }

  ui::PictureCanvas* Tile(int line, int position) {
    return (line == 0 ? page().SelCv_LpHi : page().SelCv_LpLo)[static_cast<std::size_t>(position)];
  }
  // A click on a tile, or a press of a routing button, as the user makes it.
  void Apply(const examples::Step& step) {
    if (!step.click) {
      page().SelBtn_PstOrder[static_cast<std::size_t>(step.op)]->click();
    } else if (step.at.row >= 0 && step.at.row < kRouteLines && step.at.clm >= 0 && step.at.clm < kRouteStored) {
      Click(Tile(step.at.row, step.at.clm));
    } else {
      page().OrderMouseClick(step.at.row, step.at.clm);  // no such tile: as a stray call would
    }
  }
  // Shows `bytes` as preset record `row` and puts the cursor on `cursor` by clicking its tile; false
  // when the click does not select it.
  bool ShowWithCursor(std::int64_t row, const RouteBytes& bytes, RoutePos cursor) {
    SetRouting(row, bytes);
    ShowPreset(row);
    if (cursor != RoutePos{0, 1}) Click(Tile(cursor.row, cursor.clm));
    return page().routing().Cursor() == cursor;
  }
  // The picture of every canvas, to see that a step changed none.
  std::vector<qint64> Pictures() {
    std::vector<qint64> keys;
    for (const auto* list : {&page().SelCv_LpHi, &page().SelCv_LpLo}) {
      for (const ui::PictureCanvas* c : *list) keys.push_back(c->picture().cacheKey());
    }
    for (const auto* list : {&page().SelCv_SgHi, &page().SelCv_SgLo}) {
      for (const ui::PictureCanvas* c : *list) keys.push_back(c->picture().cacheKey());
    }
    return keys;
  }

  // The name of the picture a canvas shows: "cBF", "nSg05"; "none" or "other" for anything else.
  static QString ShownName(const ui::PictureCanvas* canvas) {
    for (int state = 0; state < kTileStates; ++state) {
      for (int i = 0; i < kTileIndices; ++i) {
        const QString name = QString::fromStdString(TilePictureName(i, static_cast<TileState>(state)));
        if (canvas->picture().cacheKey() == ui::Picture(name).cacheKey()) return name;
      }
    }
    for (int k = 0; k < kConnectorCodes; ++k) {
      const QString name = QString::fromStdString(ConnectorPictureName(k));
      if (canvas->picture().cacheKey() == ui::Picture(name).cacheKey()) return name;
    }
    return canvas->picture().isNull() ? "none" : "other";
  }

  // Every canvas shows the picture the editor's drawing names, and each operation button is blue
  // exactly when the editor lights it; captions stay white and DEFAULT stays blue.
  void ExpectShowsTheEditor() {
    const RoutingView view = page().routing().View();
    for (int line = 0; line < kRouteLines; ++line) {
      const auto& tiles = line == 0 ? page().SelCv_LpHi : page().SelCv_LpLo;
      const auto& joints = line == 0 ? page().SelCv_SgHi : page().SelCv_SgLo;
      for (int p = 0; p < kRouteStored; ++p) {
        const std::string want = TilePictureName(view.tiles[line][p]);
        EXPECT_EQ(ShownName(tiles[p]).toStdString(), want) << "line " << line << " tile " << p;
      }
      for (int k = 0; k < kConnectors; ++k) {
        const std::string want = ConnectorPictureName(view.connectors[line][k]);
        EXPECT_EQ(ShownName(joints[k]).toStdString(), want) << "line " << line << " connector " << k;
      }
    }
    EXPECT_EQ(LitButtons(), LitText(page().routing().Lit()));
    for (const ui::BevelButton* b : page().SelBtn_PstOrder) EXPECT_EQ(b->textColor(), ui::Color(ui::kWhite));
    EXPECT_EQ(page().Btn_PstRtDefault->backgroundColor(), ui::Color(ui::kLit));
    const Ctn_Pst::State& s = page().state();
    EXPECT_EQ(s.LoopRow, page().routing().LoopRow());
    EXPECT_EQ(s.LoopClm, page().routing().LoopClm());
  }

  // The lit buttons as letters L R U D S C M, read from the buttons' colours.
  std::string LitButtons() {
    static constexpr char kLetters[] = "LRUDSCM";
    std::string lit;
    for (std::size_t i = 0; i < page().SelBtn_PstOrder.size(); ++i) {
      const QColor bg = page().SelBtn_PstOrder[i]->backgroundColor();
      if (bg == ui::Color(ui::kLit)) {
        lit += kLetters[i];
      } else {
        EXPECT_EQ(bg, ui::Color(ui::kBlack)) << kLetters[i];
      }
    }
    return lit;
  }

  Ctn_Pst& page_ = PageOf<Ctn_Pst>();
  Ctn_Trn& transfer_ = PageOf<Ctn_Trn>();
};

TEST_F(RoutingPage, BoxCanvasesAndButtonsStandWhereDrawnAndAreListedByPosition) {
  EXPECT_TRUE(ui::CheckLayout(&page()).empty());
  EXPECT_TRUE(StandsAt(page().Rr_Rout, &page(), {260, 35, 890, 190}));
  for (int p = 0; p < kRouteStored; ++p) {
    const auto at = static_cast<std::size_t>(p);
    const QString a = QString("Cv_Lp0%1").arg(p + 1, 2, 10, QChar('0'));
    const QString b = QString("Cv_Lp1%1").arg(p + 1, 2, 10, QChar('0'));
    EXPECT_EQ(page().SelCv_LpHi[at]->objectName(), a);
    EXPECT_EQ(page().SelCv_LpLo[at]->objectName(), b);
    EXPECT_EQ(page().SelCv_LpHi[at]->parentWidget(), page().Rr_Rout);
    EXPECT_TRUE(StandsAt(page().SelCv_LpHi[at], &page(), {299 + 52 * p, 55, 32, 50})) << a.toStdString();
    EXPECT_TRUE(StandsAt(page().SelCv_LpLo[at], &page(), {299 + 52 * p, 105, 32, 50})) << b.toStdString();
    EXPECT_EQ(page().SelCv_LpHi[at]->focusPolicy(), Qt::NoFocus);
    if (p == kConnectors) continue;
    EXPECT_EQ(page().SelCv_SgHi[at]->objectName(), QString("Cv_Sg0%1").arg(p + 1, 2, 10, QChar('0')));
    EXPECT_EQ(page().SelCv_SgLo[at]->objectName(), QString("Cv_Sg1%1").arg(p + 1, 2, 10, QChar('0')));
    EXPECT_TRUE(StandsAt(page().SelCv_SgHi[at], &page(), {331 + 52 * p, 55, 20, 50}));
    EXPECT_TRUE(StandsAt(page().SelCv_SgLo[at], &page(), {331 + 52 * p, 105, 20, 50}));
  }
  struct Button {
    ui::BevelButton* button;
    const char* caption;
    QRect place;
  };
  const Button buttons[] = {
      {page().Btn_PstRtLeft, "LEFT", {331, 180, 80, 20}},
      {page().Btn_PstRtUp, "UP", {425, 160, 80, 20}},
      {page().Btn_PstRtDown, "DOWN", {425, 192, 80, 20}},
      {page().Btn_PstRtRight, "RIGHT", {519, 180, 80, 20}},
      {page().Btn_PstRtSplit, "SPRIT", {645, 180, 90, 20}},
      {page().Btn_PstRtCarry, "CARRY-OVER", {755, 180, 90, 20}},
      {page().Btn_PstRtDefault, "DEFAULT", {1000, 180, 80, 20}},
      {page().Btn_PstRtMix, "MIX", {865, 180, 90, 20}},
  };
  for (const Button& b : buttons) {
    EXPECT_EQ(b.button->text(), b.caption);
    EXPECT_EQ(b.button->parentWidget(), page().Rr_Rout);
    EXPECT_TRUE(StandsAt(b.button, &page(), b.place)) << b.caption;
    EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus) << b.caption;
  }
  const std::array<ui::BevelButton*, kRouteOps> order = {
      page().Btn_PstRtLeft,  page().Btn_PstRtRight, page().Btn_PstRtUp, page().Btn_PstRtDown,
      page().Btn_PstRtSplit, page().Btn_PstRtCarry, page().Btn_PstRtMix};
  EXPECT_EQ(page().SelBtn_PstOrder, order);
}

// The factory routing as listed: BF under the cursor, the joint after loop 12 a section start, or
// loop 12's stereo return while "Loop12 Rtn" is Stereo.
TEST_F(RoutingPage, FactoryRoutingShowsItsTilesJointsAndButtons) {
  for (bool stereo : {false, true}) {
    SCOPED_TRACE(stereo ? "Stereo" : "Mono");
    Stereo(stereo);
    ShowPreset(4);
    ExpectShowsTheEditor();
    EXPECT_EQ(ShownName(page().Cv_Lp001), "nIN");
    EXPECT_EQ(ShownName(page().Cv_Lp002), "cBF");
    EXPECT_EQ(ShownName(page().Cv_Lp015), "nOL");
    EXPECT_EQ(ShownName(page().Cv_Lp016), "nBnk");
    EXPECT_EQ(ShownName(page().Cv_Lp114), "nVB");
    EXPECT_EQ(ShownName(page().Cv_Lp115), "nOR");
    EXPECT_EQ(ShownName(page().Cv_Sg013), stereo ? "nSg05" : "nSg02");
    EXPECT_EQ(ShownName(page().Cv_Sg113), "nSg03");
    EXPECT_EQ(ShownName(page().Cv_Sg015), "nSg06");
    EXPECT_EQ(LitButtons(), "R");
    EXPECT_EQ(page().state().OrderEnd, 14);
    EXPECT_EQ(page().state().RealL12Rtn, stereo ? 1 : 0);
  }
  // The pictures are the ones loaded at start-up, each made once.
  for (int state = 0; state < kTileStates; ++state) {
    for (int i = 0; i < kTileIndices; ++i) {
      const QString name = QString::fromStdString(TilePictureName(i, static_cast<TileState>(state)));
      EXPECT_FALSE(ui::Picture(name).isNull()) << name.toStdString();
      EXPECT_EQ(ui::PictureReads(name), 1) << name.toStdString();
    }
  }
  for (int k = 0; k < kConnectorCodes; ++k) {
    EXPECT_EQ(ui::PictureReads(QString::fromStdString(ConnectorPictureName(k))), 1);
  }
}

TEST_F(RoutingPage, ClicksMoveTheCursorOrChangeNothing) {
  ShowPreset(0);
  const RouteBytes before = Stored(0);
  struct Case {
    ui::PictureCanvas* tile;
    bool selects;
    const char* lit;  // after the click
  };
  const Case cases[] = {
      {page().Cv_Lp001, false, "R"},    // IN
      {page().Cv_Lp015, false, "R"},    // OL
      {page().Cv_Lp115, false, "R"},    // OR
      {page().Cv_Lp105, false, "R"},    // an empty cell of line B
      {page().Cv_Lp016, false, "R"},    // right of OL's column
      {page().Cv_Lp014, true, "LDS"},   // VA
      {page().Cv_Lp114, true, "U"},     // VB
      {page().Cv_Lp013, true, "LRSC"},  // loop 12
      {page().Cv_Lp013, true, "LRSC"},  // the cursor cell again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile->objectName().toStdString());
    const Ctn_Pst::State was = page().state();
    Click(c.tile);
    if (c.selects) {
      EXPECT_EQ(ShownName(c.tile)[0], 'c');
    } else {
      EXPECT_EQ(page().state().LoopRow, was.LoopRow);
      EXPECT_EQ(page().state().LoopClm, was.LoopClm);
    }
    EXPECT_EQ(LitButtons(), c.lit);
    ExpectShowsTheEditor();
  }
  // A press on a connector is nobody's business.
  Click(page().Cv_Sg005);
  EXPECT_EQ(page().state().LoopClm, 12);
  EXPECT_EQ(Stored(0), before);
}

// Clicks and presses through the page, beside an editor given the same steps: the page stores
// exactly the editor's 32 bytes into the shown preset, shows its cursor and lights its buttons.
TEST_F(RoutingPage, OperationsStoreTheGridOfTheShownPresetOnly) {
  struct Step {
    int line = -1;  // a click on the tile at (line, position), or a press of op
    int position = 0;
    RouteOp op = OpLeft;
  };
  const Step steps[] = {
      {0, 5},           {-1, 0, OpLeft},  {0, 4},           {-1, 0, OpSplit}, {-1, 0, OpDown},
      {-1, 0, OpCarry}, {-1, 0, OpCarry}, {-1, 0, OpRight}, {-1, 0, OpLeft},  {-1, 0, OpUp},
      {0, 12},          {-1, 0, OpCarry}, {-1, 0, OpMix},   {0, 13},          {-1, 0, OpSplit},
      {-1, 0, OpCarry}, {0, 13},          {-1, 0, OpDown},  {1, 4},           {-1, 0, OpRight},
  };
  const auto other = std::make_unique<DeviceImage>(m().image());
  ShowPreset(4);
  RoutingEditor shadow(kDefaultRouting, false);
  int acted = 0;
  for (const Step& s : steps) {
    if (s.line >= 0) {
      Click((s.line == 0 ? page().SelCv_LpHi : page().SelCv_LpLo)[static_cast<std::size_t>(s.position)]);
      shadow.OrderMouseClick(s.line, s.position);
    } else {
      page().SelBtn_PstOrder[static_cast<std::size_t>(s.op)]->click();
      acted += shadow.Act(s.op) ? 1 : 0;
    }
    SCOPED_TRACE(preset::test::LineText(shadow.Grid(), 0) + " / " + preset::test::LineText(shadow.Grid(), 1));
    EXPECT_EQ(page().routing().Bytes(), shadow.Bytes());
    EXPECT_EQ(page().routing().Cursor(), shadow.Cursor());
    EXPECT_EQ(LitButtons(), LitText(shadow.Lit()));
    ExpectShowsTheEditor();
    // The shown preset holds the working grid; every other byte of the image is as it was.
    EXPECT_EQ(Stored(4), shadow.Bytes());
    auto rest = std::make_unique<DeviceImage>(m().image());
    for (std::size_t i = 0; i < kRouteBytes; ++i) {
      rest->DataPst[4][kRoutingFirst + i] = other->DataPst[4][kRoutingFirst + i];
    }
    EXPECT_TRUE(*rest == *other);
  }
  EXPECT_GE(acted, 8);

  // The worked example of LEFT on loop 5, with its bytes written out.
  ShowPreset(6);
  Click(page().Cv_Lp006);
  page().Btn_PstRtLeft->click();
  EXPECT_EQ(Stored(6), Route("0 1 2 3 5 4 6 7 8 9 10 11 12 13 15", kDefaultB));
  EXPECT_EQ(page().state().LoopClm, 4);
  EXPECT_EQ(ShownName(page().Cv_Lp005), "cL05");
  EXPECT_EQ(ShownName(page().Cv_Lp006), "nL04");
  EXPECT_EQ(LitButtons(), "LRS");
}

// Every worked example through the page, from the grid in a preset record: the click or press
// gives the example's stored bytes, cursor cell and lit buttons, and the canvases follow.
TEST_F(RoutingPage, WorkedExamplesOnScreen) {
  std::set<std::string> unreachable;
  for (const examples::Example& ex : examples::kExamples) {
    for (bool stereo : examples::StereoValues(ex.modes)) {
      SCOPED_TRACE(std::string(ex.name) + (stereo ? " (stereo)" : " (mono)"));
      Stereo(stereo);
      if (!ShowWithCursor(8, Route(ex.a, ex.b), ex.cursor)) {
        unreachable.insert(ex.name);
        continue;
      }
      Apply(ex.step);
      EXPECT_EQ(Stored(8), Route(ex.endA, ex.endB));
      EXPECT_EQ(page().state().LoopRow, ex.endCursor.row);
      EXPECT_EQ(page().state().LoopClm, ex.endCursor.clm);
      EXPECT_EQ(LitButtons(), ex.lit);
      ExpectShowsTheEditor();
    }
  }
  // VA in a mix point column takes no click; the editor's own table covers MIX there.
  EXPECT_EQ(unreachable, std::set<std::string>{"MIX under VA extends the section"});
}

TEST_F(RoutingPage, RefusedClicksAndPressesChangeNothingOnScreen) {
  for (const examples::Refusal& r : examples::kRefusals) {
    for (bool stereo : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (stereo ? " (stereo)" : " (mono)"));
      Stereo(stereo);
      ASSERT_TRUE(ShowWithCursor(9, Route(r.a, r.b), r.cursor));
      const auto before = std::make_unique<DeviceImage>(m().image());
      const std::string lit = LitButtons();
      const std::vector<qint64> pictures = Pictures();
      Apply(r.step);
      EXPECT_TRUE(m().image() == *before);
      EXPECT_EQ(page().routing().Cursor(), r.cursor);
      EXPECT_EQ(LitButtons(), lit);
      EXPECT_EQ(Pictures(), pictures);
    }
  }
}

TEST_F(RoutingPage, ABlackButtonChangesNothing) {
  ShowPreset(0);
  ASSERT_EQ(LitButtons(), "R");  // BF
  const auto before = std::make_unique<DeviceImage>(m().image());
  for (ui::BevelButton* b : {page().Btn_PstRtLeft, page().Btn_PstRtUp, page().Btn_PstRtDown, page().Btn_PstRtSplit,
                             page().Btn_PstRtCarry, page().Btn_PstRtMix}) {
    b->click();
    EXPECT_EQ(page().state().LoopClm, 1);
    EXPECT_EQ(LitButtons(), "R");
  }
  EXPECT_TRUE(m().image() == *before);
}

TEST_F(RoutingPage, DefaultAsksFirstAndResetsOnlyTheRouting) {
  const RouteBytes edited = Route("0 1 2 3 4 5 6 7 8 9 10 11 27 13 15", ". . . . . 14 - - - - - - - - 16");
  SetRouting(7, edited);
  m().DataPst[7][55] = 0x12;
  m().DataPst[7][88] = 0x34;
  ShowPreset(7);
  Click(page().Cv_Lp013);
  EXPECT_EQ(ShownName(page().Cv_Lp013), "scL12");  // carry-over loop 12 under the cursor
  const auto before = std::make_unique<DeviceImage>(m().image());

  prompter.confirmAnswers.push_back(false);
  page().Btn_PstRtDefault->click();
  EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList{"Routing is changed to default."});
  EXPECT_TRUE(m().image() == *before);
  EXPECT_EQ(page().state().LoopClm, 12);
  EXPECT_EQ(page().Btn_PstRtDefault->backgroundColor(), ui::Color(ui::kLit));

  prompter.confirmAnswers.push_back(true);
  page().Btn_PstRtDefault->click();
  EXPECT_EQ(prompter.texts(Kind::Confirm).size(), 2);
  EXPECT_EQ(Stored(7), kDefaultRouting);
  EXPECT_EQ(m().DataPst[7][55], 0x12);
  EXPECT_EQ(m().DataPst[7][88], 0x34);
  EXPECT_EQ(page().state().LoopRow, 0);
  EXPECT_EQ(page().state().LoopClm, 1);
  ExpectShowsTheEditor();
  EXPECT_EQ(LitButtons(), "R");
}

// The global page changes "Loop12 Rtn" and calls the refresh: the joint after loop 12 changes, the
// cursor returns to BF, and nothing is written.
TEST_F(RoutingPage, LoopTwelveReturnChangeRedrawsAndReturnsTheCursor) {
  SetRouting(2, Route(kDefaultA, ". . . . . . . . . . . . . 14 16"));
  ShowPreset(2);
  Click(page().Cv_Lp013);  // loop 12
  Click(page().Cv_Lp014);  // VA
  ASSERT_EQ(page().state().LoopClm, 13);
  Stereo(true);
  const auto before = std::make_unique<DeviceImage>(m().image());
  main->ChangePstOdr();
  EXPECT_EQ(page().state().LoopRow, 0);
  EXPECT_EQ(page().state().LoopClm, 1);
  EXPECT_EQ(page().state().RealL12Rtn, 1);
  EXPECT_EQ(ShownName(page().Cv_Sg013), "nSg05");
  ExpectShowsTheEditor();
  Stereo(false);
  main->ChangePstOdr();
  EXPECT_EQ(ShownName(page().Cv_Sg013), "nSg02");
  EXPECT_EQ(page().state().RealL12Rtn, 0);
  before->DataGlb[18] = 0;
  EXPECT_TRUE(m().image() == *before);
}

// Grids from a unit or a file can hold anything: drawn without harm, clicks and presses never
// write beyond the 32 routing bytes, and only DEFAULT is offered where the rules find nothing.
TEST_F(RoutingPage, DamagedGridsAreDrawnAndHandledWithoutHarm) {
  std::vector<RouteBytes> grids;
  RouteBytes all{};
  for (int v : {0, 15, 30, 31, 255}) {
    all.fill(static_cast<Byte>(v));
    grids.push_back(all);
  }
  grids.push_back(Route("0 1 2 3 4 5 6 7 8 9 10 11 12 13", ". . . . . . . . . . . . . 14"));  // no OL or OR
  grids.push_back(Route("5 1 2 3 4 0 6 7 8 9 10 11 12 13 15", ". . . . . . . . . . . . . 14 16"));
  grids.push_back(Route("0 1 2 3 3 3 6 7 8 9 10 11 13 15", ". . . . . . . . . . . 14 16"));  // duplicates, no 12
  grids.push_back(Route("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "16 . . . . . . . . . . . . . . 16"));
  std::mt19937 random(12);
  for (int n = 0; n < 20; ++n) {
    RouteBytes r{};
    for (Byte& b : r) b = static_cast<Byte>(random() % 40 == 0 ? random() % 256 : random() % 32);
    grids.push_back(r);
  }
  for (bool stereo : {false, true}) {
    Stereo(stereo);
    for (const RouteBytes& grid : grids) {
      SetRouting(3, grid);
      const auto before = std::make_unique<DeviceImage>(m().image());
      ShowPreset(3);
      ExpectShowsTheEditor();
      EXPECT_TRUE(m().image() == *before);
      for (int line = 0; line < kRouteLines; ++line) {
        for (int p = 0; p < kRouteStored; ++p) {
          Click((line == 0 ? page().SelCv_LpHi : page().SelCv_LpLo)[static_cast<std::size_t>(p)]);
          EXPECT_GE(page().state().LoopClm, 0);
          EXPECT_LT(page().state().LoopClm, kRouteStored);
          for (ui::BevelButton* b : page().SelBtn_PstOrder) b->click();
        }
      }
      ExpectShowsTheEditor();
      EXPECT_EQ(Stored(3), page().routing().Bytes());
      for (std::size_t i = 0; i < kRouteBytes; ++i) before->DataPst[3][kRoutingFirst + i] = Stored(3)[i];
      EXPECT_TRUE(m().image() == *before);
    }
  }
  SetRouting(3, Route("0 1 2 3 4 5 6 7 8 9 10 11 12 13", ". . . . . . . . . . . . . 14"));
  ShowPreset(3);
  for (int p = 1; p < 14; ++p) {
    Click(page().SelCv_LpHi[static_cast<std::size_t>(p)]);
    EXPECT_EQ(LitButtons(), "") << p;
  }
  EXPECT_EQ(page().Btn_PstRtDefault->backgroundColor(), ui::Color(ui::kLit));
}

// Showing presets, clicking tiles and refreshing never write a byte, whatever the grids hold.
TEST_F(RoutingPage, ShowingPresetsNeverWritesAByte) {
  std::mt19937 random(7);
  for (std::int64_t row : {0, 1, 450, 899, 900}) {
    RouteBytes r{};
    for (Byte& b : r) b = static_cast<Byte>(random() % 256);
    SetRouting(row, r);
  }
  m().DataGlb[18] = 255;
  const auto before = std::make_unique<DeviceImage>(m().image());
  for (std::int64_t row : {0, 1, 450, 899, 900, 4}) {
    ShowPreset(row);
    for (ui::PictureCanvas* tile : page().SelCv_LpHi) Click(tile);
    for (ui::PictureCanvas* tile : page().SelCv_LpLo) Click(tile);
    main->ChangePstOdr();
  }
  EXPECT_TRUE(m().image() == *before);
}

// The new order is a part of the preset record: it reaches the unit and a data file like any byte.
TEST_F(RoutingPage, NewOrderSurvivesAWriteToTheUnitAndSaveOpen) {
  ShowPreset(5);
  Click(page().Cv_Lp014);  // VA
  page().Btn_PstRtSplit->click();
  const RouteBytes edited = Stored(5);
  ASSERT_NE(edited, kDefaultRouting);

  Poll();
  ASSERT_EQ(m().ConnectDevice, 2);
  ASSERT_TRUE(main->DeviceWrite(0, 5).complete());
  for (std::size_t i = 0; i < kRouteBytes; ++i) EXPECT_EQ(unit.memory().DataPst[5][kRoutingFirst + i], edited[i]);

  QTemporaryDir dir;
  const QString path = dir.filePath("routing.zvd");
  prompter.fileAnswers.push_back(path);
  transfer().Btn_TransSave->click();
  SetRouting(5, kDefaultRouting);
  prompter.fileAnswers.push_back(path);
  transfer().Btn_TransOpen->click();
  EXPECT_EQ(Stored(5), edited);
  ShowPreset(5);
  EXPECT_EQ(page().routing().Bytes(), edited);
  ExpectShowsTheEditor();
}

}  // namespace
}  // namespace zv::test
