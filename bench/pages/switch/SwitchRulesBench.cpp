// The switch page's rules on a page step (board of twelve switches plus the editor of switch 1) and
// on a switch selection (the editor's texts and rows for one switch).

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "pages/switch/SwitchAudio.h"
#include "pages/switch/SwitchBlock.h"
#include "pages/switch/SwitchBoard.h"
#include "pages/switch/SwitchMidiList.h"

namespace {

using namespace zv::sw;

std::unique_ptr<zv::Module1> FactoryModule() {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  return m;
}

// What the editor shows for the selected switch's shown block.
void Editor(zv::Module1& m, const Selection& s) {
  const bool hold = s.hold != 0;
  ApplyLedRule(m, s.record(), hold);
  const Block block = LoadBlock(m, s.record(), hold);
  const PropPanel panel = DisplayProp(m, s.record(), hold);
  const auto audio = AudioListTexts(block);
  const AudioPopups popups = AudioPopupsFor(block, s.rowAud);
  benchmark::DoNotOptimize(panel.rows[1].data());
  benchmark::DoNotOptimize(audio.data());
  benchmark::DoNotOptimize(popups.assign.data());
  for (int i = 0; i < 8; ++i) {
    const MidiListRow row = MidiRow(block, i);
    benchmark::DoNotOptimize(row.bytes.data());
  }
}

void BM_PageStep(benchmark::State& state) {
  auto m = FactoryModule();
  Selection s{};
  for (auto _ : state) {
    auto next = StepPage(s, s.page == kPages - 1 ? -7 : +1);
    s = next ? *next : Selection{};
    const BoardTexts board = Board(*m, s.page);
    benchmark::DoNotOptimize(board.titles.data());
    Editor(*m, s);
  }
}
BENCHMARK(BM_PageStep)->Unit(benchmark::kMicrosecond);

void BM_SelectSwitch(benchmark::State& state) {
  auto m = FactoryModule();
  Selection s{1, 0};
  int n = 0;
  for (auto _ : state) {
    s = SelectSwitch(s, n);
    n = (n + 1) % kSwitches;
    Editor(*m, s);
  }
}
BENCHMARK(BM_SelectSwitch)->Unit(benchmark::kMicrosecond);

void BM_CheckAudScan(benchmark::State& state) {
  auto m = FactoryModule();
  for (auto _ : state) benchmark::DoNotOptimize(CheckAud(*m, 12, false, 3));
}
BENCHMARK(BM_CheckAudScan)->Unit(benchmark::kMicrosecond);

}  // namespace
