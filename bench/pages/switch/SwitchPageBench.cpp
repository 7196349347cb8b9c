// The switch page offscreen, shown on the main window: selecting a switch (the editor refilled for
// its press block) and stepping a page (the board of twelve switches and the editor of switch 1),
// each with the repaint of what the window shows.
#include <benchmark/benchmark.h>

#include <QApplication>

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
};

// The switches of page 3 in turn, most of them IA switches (both lists and all six popups in use).
void BM_SelectSwitch(benchmark::State& state) {
  Window w;
  w.page().Btn_SwPgUp_Action();
  w.page().Btn_SwPgUp_Action();
  int n = 0;
  for (auto _ : state) {
    w.page().ActSw(n);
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
      w.page().Btn_SwPgUp_Action();
    } else {
      w.page().Btn_SwPgDw_Action();
    }
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(w.page().state().AddSw);
}
BENCHMARK(BM_StepPage)->Unit(benchmark::kMillisecond);

}  // namespace
