// The copy timer's work for "All Preset": one preset record copied onto all 901 records, title
// table entries included, and the list of presets whose new title the shell refreshes.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/RecordCopy.h"
#include "model/Titles.h"

namespace {

std::unique_ptr<zv::Module1> AllPresetsRequest(std::int64_t part) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  m->CopyWhat = zv::KindPst;
  m->CopyArea = part;
  m->CopyAdd = zv::kCopyAllPresets;
  return m;
}

void BM_CopyPresetToAll(benchmark::State& state) {
  auto m = AllPresetsRequest(zv::PartAll);
  for (auto _ : state) {
    const auto out = zv::CopyRecords(*m, 5);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(m->TtlPst[900].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPresetToAll)->Unit(benchmark::kMicrosecond);

// The copy and the title refresh list, for each part (0 All, 1 Audio, 2 MIDI, 3 Title).
void BM_CopyPresetToAllWithTitleRefresh(benchmark::State& state) {
  auto m = AllPresetsRequest(state.range(0));
  for (auto _ : state) {
    const auto out = zv::CopyRecords(*m, 5);
    const auto refreshes = zv::ShellTitleRefreshes(out);
    benchmark::DoNotOptimize(refreshes.data());
    benchmark::DoNotOptimize(m->TtlPst[900].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPresetToAllWithTitleRefresh)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
