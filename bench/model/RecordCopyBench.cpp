// The copy timer's work for "All Preset": one preset record copied whole onto all 901 records,
// title table entries included.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/RecordCopy.h"
#include "model/Titles.h"

namespace {

void BM_CopyPresetToAll(benchmark::State& state) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  m->CopyWhat = zv::KindPst;
  m->CopyArea = zv::PartAll;
  m->CopyAdd = zv::kCopyAllPresets;
  for (auto _ : state) {
    const auto out = zv::CopyRecords(*m, 5);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(m->TtlPst[900].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPresetToAll)->Unit(benchmark::kMicrosecond);

}  // namespace
