// The GLOBAL page in the main window, offscreen, against the unit emulator: its full redisplay
// (all three sections, the device list and the SysEx list with the popups of row 0), showing the
// page after it, and a user's row selection in each list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "app/Main.h"
#include "pages/global/Ctn_Glb.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

struct Editor {
  Editor() : unit(&time), main(std::make_unique<zv::Main>(unit, time, &prompter)) {
    main->show();
    main->ActMainBtn(4);
    QApplication::processEvents();
  }
  zv::Ctn_Glb& page() { return *main->Ctn_Glb1; }

  zv::test::FakeTime time;
  zv::test::UnitEmulator unit;
  zv::test::ScriptedPrompter prompter;
  std::unique_ptr<zv::Main> main;
};

// One editor for every benchmark, gone before the application is.
std::unique_ptr<Editor>& EditorSlot() {
  static std::unique_ptr<Editor> editor;
  return editor;
}
Editor& TheEditor() {
  if (!EditorSlot()) EditorSlot() = std::make_unique<Editor>();
  return *EditorSlot();
}

// DisplayInitial, as after a new image, an opened file or a load, while the page is shown.
void BM_GlobalDisplayInitial(benchmark::State& state) {
  Editor& e = TheEditor();
  e.main->ActMainBtn(4);
  for (auto _ : state) {
    e.page().DisplayInitial();
    benchmark::DoNotOptimize(e.page().Lbx_GlbSys->rowCount());
  }
}
BENCHMARK(BM_GlobalDisplayInitial)->Unit(benchmark::kMillisecond);

// The redisplay and the whole page painted after it.
void BM_GlobalDisplayAndPaint(benchmark::State& state) {
  Editor& e = TheEditor();
  e.main->ActMainBtn(4);
  for (auto _ : state) {
    e.page().DisplayInitial();
    e.page().repaint();
  }
}
BENCHMARK(BM_GlobalDisplayAndPaint)->Unit(benchmark::kMillisecond);

// The GLOBAL page button pressed on another page: the page shown and painted.
void BM_GlobalPageButton(benchmark::State& state) {
  Editor& e = TheEditor();
  for (auto _ : state) {
    state.PauseTiming();
    e.main->ActMainBtn(0);
    e.main->repaint();
    state.ResumeTiming();
    e.main->ActMainBtn(4);
    e.page().repaint();
  }
}
BENCHMARK(BM_GlobalPageButton)->Unit(benchmark::kMillisecond);

// A row selected in a list refills the popups under it (the OTHERS row with 255 choices, the
// XPDL row with five popups, a device).
void BM_GlobalSelectRow(benchmark::State& state) {
  Editor& e = TheEditor();
  e.page().DisplayInitial();
  int i = 0;
  for (auto _ : state) {
    const bool odd = (i++ % 2) != 0;
    e.page().Lbx_GlbOth->selectRow(odd ? 3 : 0);
    e.page().Lbx_GlbMidi->selectRow(odd ? 2 : 3);
    e.page().Lbx_GlbDev->selectRow(odd ? 15 : 0);
  }
}
BENCHMARK(BM_GlobalSelectRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  zv::ui::ApplyDarkLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  EditorSlot().reset();
  benchmark::Shutdown();
  return 0;
}
