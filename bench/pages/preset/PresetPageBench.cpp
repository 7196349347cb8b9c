// The preset page in the main window, offscreen: selecting a preset (the whole page refilled for
// it, and with the event loop run until it has been drawn) and Main.DisplayLoad with every page
// built.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <memory>
#include <string>

#include "app/Main.h"
#include "model/RecordCopy.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/Drive.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

struct Editor {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit{&time};
  zv::test::ScriptedPrompter prompter;
  std::unique_ptr<zv::Main> main = std::make_unique<zv::Main>(unit, time, &prompter);

  Editor() {
    for (int i = 0; i < 30; ++i) main->Tmr_Open_Action();  // the start page ends
    main->ActMainBtn(1);
    main->show();
    QCoreApplication::processEvents();
    // Every preset with its own pedal setting, so the refill fills all six pedal popups.
    for (auto& rec : main->module().DataPst) rec[104] = 1;
  }
};

// Argument 0: the selection's handler alone; 1: and the event loop, which draws what changed;
// 2: and the whole page drawn again, everything included.
void BM_SelectPreset(benchmark::State& state) {
  Editor editor;
  zv::Ctn_Pst& page = *editor.main->Ctn_Pst1;
  int row = 0;
  for (auto _ : state) {
    row = (row + 37) % 901;
    page.Lbx_PstPst->selectRow(row);
    if (state.range(0) == 2) page.repaint();
    if (state.range(0) != 0) QCoreApplication::processEvents();
  }
  if (page.state().RowPst != row) state.SkipWithError("the selection did not reach the page");
}
BENCHMARK(BM_SelectPreset)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DisplayLoad(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.main->DisplayLoad();
    if (state.range(0) != 0) QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DisplayLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A confirmed "All Preset" copy of the whole record: the copy timer's tick copies preset 1 onto
// every preset record and refreshes the preset list and the song entries that show their titles.
// Argument 1: and the event loop, which draws what changed.
void BM_CopyPresetToAll(benchmark::State& state) {
  Editor editor;
  zv::Module1& m = editor.main->module();
  zv::Ctn_Pst& page = *editor.main->Ctn_Pst1;
  page.Lbx_PstPst->selectRow(0);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m.TtlPst[0] = "Copy " + std::to_string(++n);  // a new title each time, so every row changes
    m.CopyWhat = zv::KindPst;
    m.CopyArea = zv::PartAll;
    m.CopyAdd = zv::kCopyAllPresets;
    m.CopyDone = zv::CopyConfirmed;
    page.Tmr_CopyPst->start();
    state.ResumeTiming();
    zv::test::Tick(page.Tmr_CopyPst);
    if (state.range(0) != 0) QCoreApplication::processEvents();
  }
  if (m.TtlPst[900] != m.TtlPst[0] || editor.main->Status() != "Copy completed") {
    state.SkipWithError("the copy did not happen");
  }
}
BENCHMARK(BM_CopyPresetToAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
