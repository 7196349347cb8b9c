// The switch page offscreen, shown on the main window: selecting a switch (the editor refilled for
// its press block) and stepping a page (the board of twelve switches and the editor of switch 1),
// each with the repaint of what the window shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/Main.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

struct Window {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit{&time};
  zv::test::ScriptedPrompter prompter;
  zv::Main main{unit, time, &prompter};
  Window() {
    unit.setPresent(false);
    main.ActMainBtn(3);
    main.show();
    QCoreApplication::processEvents();
  }
  zv::Ctn_Sw& page() { return *main.Ctn_Sw1; }
  // A press of the left button on switch n's oval, as the window delivers it.
  void PressSwitch(int n) {
    QWidget* oval = page().SelOvl_SwSw[static_cast<std::size_t>(n)];
    const QPointF at(oval->width() / 2.0, oval->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, oval->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(oval, &press);
  }
};

// The switches of page 3 in turn, most of them IA switches (both lists and all six popups in use).
void BM_SelectSwitch(benchmark::State& state) {
  Window w;
  w.page().Btn_SwPgUp->click();
  w.page().Btn_SwPgUp->click();
  int n = 0;
  for (auto _ : state) {
    w.PressSwitch(n);
    QCoreApplication::processEvents();
    n = (n + 1) % 10;
  }
  benchmark::DoNotOptimize(w.page().state().TypeSw);
}
BENCHMARK(BM_SelectSwitch)->Unit(benchmark::kMillisecond);

// Up through the eight pages and back down.
void BM_StepPage(benchmark::State& state) {
  Window w;
  int step = 1;
  for (auto _ : state) {
    if (step > 0 && w.page().state().NrPgOnSw == 7) step = -1;
    if (step < 0 && w.page().state().NrPgOnSw == 0) step = 1;
    if (step > 0) {
      w.page().Btn_SwPgUp->click();
    } else {
      w.page().Btn_SwPgDw->click();
    }
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(w.page().state().AddSw);
}
BENCHMARK(BM_StepPage)->Unit(benchmark::kMillisecond);

}  // namespace
