// The editor's side of a whole-memory transfer against an emulated unit that answers at once,
// with every pause at zero: what remains is the link's own work per chunk.

#include <benchmark/benchmark.h>

#include <memory>

#include "device/Link.h"
#include "model/ImageAreas.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"

namespace {

using namespace zv;

// Gives every record of every area, from record 0 through LastRecord inclusive, the bytes area +
// record + i cast to Byte, so neighbouring records differ; for example, byte 3 of record 2 in area
// 1 holds 6.
void FillMemory(DeviceImage& image) {
  for (int area = 0; area < kAreaCount; ++area) {
    for (int record = 0; record <= LastRecord(area); ++record) {
      std::span<Byte> bytes = Record(image, area, record);
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>(area + record + i);
    }
  }
}

// Fills the emulated unit's memory once, then each iteration opens a new handle and session and
// runs BulkLoad into one scratch image that every iteration reuses; the first callback always
// returns false and the second advances a progress count sized to kTotalRecords.
void BM_FullLoad(benchmark::State& state) {
  test::FakeTime time;
  test::UnitEmulator unit(&time);
  FillMemory(unit.memory());
  auto scratch = std::make_unique<DeviceImage>();
  for (auto _ : state) {
    auto handle = device::OpenUnit(unit);
    device::Session session(*handle, time);
    device::BulkProgress progress(kTotalRecords);
    const device::BulkOutcome outcome = device::BulkLoad(
        session, *scratch, [] { return false; }, [&] { benchmark::DoNotOptimize(progress.advance()); });
    if (!outcome.complete) state.SkipWithError("load incomplete");
    // Clearing the emulator's log is left out of the timing, and each iteration starts with an
    // empty log.
    state.PauseTiming();
    unit.clearLog();
    state.ResumeTiming();
  }
  // kTotalChunks is a constant, not a count taken from the outcome.
  state.counters["chunks"] = kTotalChunks;
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond);

// Runs the opposite direction: the editor-side image gets the same pattern and is sent to the
// unit, following one plan from PlanDump(0, 0, 0) that is built once outside the loop and whose
// total sizes both the progress count and the records counter.
void BM_DumpAllData(benchmark::State& state) {
  test::FakeTime time;
  test::UnitEmulator unit(&time);
  auto image = std::make_unique<DeviceImage>();
  FillMemory(*image);
  const device::DumpPlan plan = device::PlanDump(0, 0, 0);
  for (auto _ : state) {
    auto handle = device::OpenUnit(unit);
    device::Session session(*handle, time);
    device::BulkProgress progress(plan.total);
    const device::BulkOutcome outcome = device::BulkDump(
        session, *image, plan, [] { return false; }, [&] { benchmark::DoNotOptimize(progress.advance()); });
    if (!outcome.complete) state.SkipWithError("dump incomplete");
    state.PauseTiming();
    unit.clearLog();
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(plan.total);
}
BENCHMARK(BM_DumpAllData)->Unit(benchmark::kMillisecond);

}  // namespace
