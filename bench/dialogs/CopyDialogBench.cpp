// The copy dialog from "Copy to" to shown: built, its target list filled (902 rows for presets),
// row 0 selected and the window shown, then closed as a cancel.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "dialogs/WindowCopy.h"
#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/RecordCopy.h"
#include "model/Titles.h"
#include "widgets/Look.h"

namespace {

void BM_OpenCopyDialog(benchmark::State& state) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  for (auto _ : state) {
    zv::StartCopyRequest(*m, static_cast<zv::CopyKind>(state.range(0)));
    zv::WindowCopy dialog(*m);
    dialog.show();
    QApplication::processEvents();
    dialog.close();
    benchmark::DoNotOptimize(m->CopyDone);
  }
}
BENCHMARK(BM_OpenCopyDialog)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
