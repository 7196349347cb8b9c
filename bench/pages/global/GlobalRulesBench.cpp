// Showing the global page: every cell text of the three sections, the device list and the SysEx
// list, with the popups of every row of each list.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "pages/global/AudioRules.h"
#include "pages/global/DeviceRules.h"
#include "pages/global/GeneralRules.h"
#include "pages/global/OthersRules.h"
#include "pages/global/SysExRules.h"
#include "pages/global/TransferRules.h"

namespace {

using namespace zv::global;

// The factory data followed by the title rebuild, built once and only read by the benchmark.
std::unique_ptr<zv::Module1> FactoryModule() {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  return m;
}

// Adds up the size of every cell text, label and choice list, plus each chosen row plus one (so a
// row of -1 adds zero), so that every call feeds the returned count.
std::size_t ShowPage(const zv::Module1& m) {
  std::size_t n = 0;
  for (auto list : {GlbList::kGeneral, GlbList::kDevices, GlbList::kSysEx, GlbList::kAudio, GlbList::kOthers}) {
    n += RowTitles(list).size();
  }
  for (int r = 0; r < kMidiRows; ++r) {
    for (int c = 1; c <= kMidiPopups; ++c) {
      n += MidiCellText(m, r, c).size() + MidiLabel(m, r, c).size() + MidiChoices(m, r, c).size();
      n += static_cast<std::size_t>(MidiChoiceRow(m, r, c) + 1);
    }
  }
  for (int r = 0; r < kAudioRows; ++r) {
    n += AudioCellText(m, r).size() + AudioChoices(r).size() + static_cast<std::size_t>(AudioChoiceRow(m, r) + 1);
  }
  for (int r = 0; r < kOthersRows; ++r) {
    n += OthersCellText(m, r).size() + OthersChoices(m, r).size();
    n += static_cast<std::size_t>(OthersChoiceRow(m, r) + 1);
  }
  for (int d = 0; d < kDevRows; ++d) {
    // Device columns 1 to 5 have texts, but only columns 2 to 5 have choices and a chosen row.
    for (int c = 1; c <= 5; ++c) n += DevCellText(m, d, c).size();
    for (int c = 2; c <= 5; ++c) n += DevChoices(m, d, c).size() + static_cast<std::size_t>(DevChoiceRow(m, d, c) + 1);
    n += DevTitleFieldText(m, d).size();
  }
  for (int s = 0; s < kSysExRows; ++s) {
    // SysEx rows have texts in columns 1 to 16 only, with no choices.
    for (int c = 1; c <= 16; ++c) n += SysExCellText(m, s, c).size();
  }
  return n;
}

void BM_ShowGlobalPageTexts(benchmark::State& state) {
  const auto m = FactoryModule();
  for (auto _ : state) benchmark::DoNotOptimize(ShowPage(*m));
}
BENCHMARK(BM_ShowGlobalPageTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
