/*
 * Times the data file's two conversions on a module whose image holds a byte pattern: FileMake
 * writes the file's bytes into BufferOut, and FileArrange reads them from BufferIn back into the
 * module. The arrange benchmark runs FileMake once and copies kFileSize bytes from BufferOut to
 * BufferIn, so it reads a file this same code wrote. Both report kFileSize bytes per iteration as
 * their throughput.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "file/DataFile.h"
#include "model/ImageAreas.h"

namespace {

std::unique_ptr<zv::Module1> PatternedModule() {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  for (int a = 0; a < zv::kAreaCount; ++a) {
    for (int r = 0; r <= zv::LastRecord(a); ++r) {
      std::span<zv::Byte> rec = zv::Record(m->image(), a, r);
      for (std::size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<zv::Byte>(a + r + i);
    }
  }
  return m;
}

void BM_FileMake(benchmark::State& state) {
  auto m = PatternedModule();
  for (auto _ : state) {
    zv::file::FileMake(*m);
    benchmark::DoNotOptimize(m->BufferOut.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(zv::file::kFileSize));
}
BENCHMARK(BM_FileMake)->Unit(benchmark::kMicrosecond);

void BM_FileArrange(benchmark::State& state) {
  auto m = PatternedModule();
  zv::file::FileMake(*m);
  std::copy_n(m->BufferOut.begin(), zv::file::kFileSize, m->BufferIn.begin());
  std::string error;
  for (auto _ : state) {
    zv::file::FileArrange(*m, error);
    benchmark::DoNotOptimize(m->DataPst.data());
    benchmark::ClobberMemory();
  }
  // ChkBitError is checked only after the loop, so a failed open is still timed for every
  // iteration but marks the result as an error.
  if (m->ChkBitError != 0) state.SkipWithError("the file did not open");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(zv::file::kFileSize));
}
BENCHMARK(BM_FileArrange)->Unit(benchmark::kMicrosecond);

}  // namespace
