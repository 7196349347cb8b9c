// One routing edit on the preset page as the user makes it, offscreen: the press of a routing
// button (the operation, the redraw of the 32 tiles and 30 connectors, the button colours and the
// store into the preset), and the same followed by painting the routing box at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <memory>

#include "app/Main.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

// Counts the paint events of the objects it watches.
class PaintCount : public QObject {
 public:
  long count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

struct Editor {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit{&time};
  zv::test::ScriptedPrompter prompter;
  zv::Main main{unit, time, &prompter};

  // Preset 1 shown with the cursor on VB of the factory routing.
  zv::Ctn_Pst& ShowRouting() {
    zv::Ctn_Pst& page = *main.Ctn_Pst1;
    zv::test::PageProbe::Of(page).RowPst = 0;
    page.RefreshRouting();
    page.OrderMouseClick(1, 13);
    return page;
  }
};

// UP of VB and DOWN back in turn: each press inserts a column, normalises, redraws and stores.
void Press(benchmark::State& state, bool paint) {
  Editor editor;
  editor.main.show();
  editor.main.ActMainBtn(1);
  for (int i = 0; i < 200 && !(editor.main.windowHandle() && editor.main.windowHandle()->isExposed()); ++i) {
    QCoreApplication::processEvents();
  }
  zv::Ctn_Pst& page = editor.ShowRouting();
  PaintCount painted;
  for (zv::ui::PictureCanvas* tile : page.SelCv_LpHi) tile->installEventFilter(&painted);
  if (paint && !page.Rr_Rout->isVisible()) {
    state.SkipWithError("the routing box is not on the screen");
    return;
  }
  for (auto _ : state) {
    const bool up = page.state().LoopRow == 1;
    (up ? page.Btn_PstRtUp : page.Btn_PstRtDown)->click();
    if (paint) page.Rr_Rout->repaint();
    if (page.state().LoopRow == (up ? 1 : 0)) {
      state.SkipWithError("the press was refused");
      break;
    }
  }
  state.counters["tile paints per press"] =
      benchmark::Counter(static_cast<double>(painted.count) / static_cast<double>(state.iterations()));
}

void BM_RoutingPressAndRedraw(benchmark::State& state) { Press(state, false); }
BENCHMARK(BM_RoutingPressAndRedraw)->Unit(benchmark::kMicrosecond);

void BM_RoutingPressRedrawAndPaint(benchmark::State& state) { Press(state, true); }
BENCHMARK(BM_RoutingPressRedrawAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
