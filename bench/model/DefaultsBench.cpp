// The start-up and NEW path of the model: the factory fill followed by the title rebuild.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace {

void BM_DataDefaultThenReadTtl(benchmark::State& state) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  for (auto _ : state) {
    zv::DataDefault(*m);
    zv::ReadTtl(*m);
    benchmark::DoNotOptimize(m->DataSec[17]);
    benchmark::DoNotOptimize(m->TtlPst[900].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DataDefaultThenReadTtl)->Unit(benchmark::kMicrosecond);

}  // namespace
