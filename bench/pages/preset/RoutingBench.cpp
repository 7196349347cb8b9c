// One routing edit as the page runs it: the operation (with its normalising, redraw data and
// button rules) and then the 32 tiles and 30 connectors the page shows.

#include <benchmark/benchmark.h>

#include "pages/preset/RoutingEditor.h"

namespace {

using namespace zv::preset;

// UP of VB in the factory routing and DOWN back: each press inserts a column and normalises.
void BM_UpDownAndView(benchmark::State& state) {
  RoutingEditor ed(kDefaultRouting, true, {1, 13});
  for (auto _ : state) {
    const bool acted = ed.Act(ed.LoopRow() == 1 ? OpUp : OpDown);
    const RoutingView view = ed.View();
    benchmark::DoNotOptimize(view);
    if (!acted) {
      state.SkipWithError("the press was refused");
      break;
    }
  }
}
BENCHMARK(BM_UpDownAndView)->Unit(benchmark::kMicrosecond);

// SPLIT at loop 5: opening and folding in turn; a fold moves each line-B item onto line A.
void BM_SplitAndView(benchmark::State& state) {
  RoutingEditor ed(kDefaultRouting, false, {0, 5});
  for (auto _ : state) {
    const bool acted = ed.Split();
    const RoutingView view = ed.View();
    benchmark::DoNotOptimize(view);
    if (!acted) {
      state.SkipWithError("the press was refused");
      break;
    }
  }
}
BENCHMARK(BM_SplitAndView)->Unit(benchmark::kMicrosecond);

// A click on a tile: the cursor moves and the buttons are evaluated again.
void BM_ClickAndView(benchmark::State& state) {
  RoutingEditor ed(kDefaultRouting, true);
  int position = 3;
  for (auto _ : state) {
    const bool acted = ed.OrderMouseClick(0, position);
    position = position == 12 ? 3 : position + 1;
    const RoutingView view = ed.View();
    benchmark::DoNotOptimize(acted);
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_ClickAndView)->Unit(benchmark::kMicrosecond);

}  // namespace
