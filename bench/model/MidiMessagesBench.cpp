// Showing the MIDI messages of one preset and of one switch block: the device names, the texts
// of every list row and the popups of the first message (a CC message, the largest set-up).

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "model/Defaults.h"
#include "model/Layout.h"
#include "model/MidiMessages.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace {

namespace midi = zv::midi;
namespace layout = zv::layout;

// Starts from the factory data and titles, then overwrites the MIDI messages of preset 0 and of
// the press block of switch record 0, so both benchmarks read a fixed, varied set.
std::unique_ptr<zv::Module1> SampleModule() {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  // Preset 0: one message of every type, CC first.
  constexpr std::array<std::array<zv::Byte, 4>, 8> kPst{{{2, 3, 7, 100},
                                                         {1, 0, 5, 0},
                                                         {3, 1, 60, 127},
                                                         {4, 2, 60, 0},
                                                         {5, 1, 2, 0},
                                                         {6, 0, 7, 0},
                                                         {7, 0, 50, 0},
                                                         {1, 15, 129, 0}}};
  // Each of the kPstMessages slots gets row k % 8 of the table, so the eight rows repeat; for
  // example, slot 9 gets row 1.
  for (int k = 0; k < midi::kPstMessages; ++k) {
    const auto msg = layout::pst::Midi(m->DataPst[0], k);
    std::copy(kPst[k % 8].begin(), kPst[k % 8].end(), msg.begin());
  }
  // Switch record 0: an IA press block, its eight messages of every type, CC first.
  constexpr std::array<std::array<zv::Byte, 5>, 8> kSw{{{2, 3, 7, 100, 0},
                                                        {1, 0, 0, 5, 6},
                                                        {3, 1, 60, 127, 128},
                                                        {4, 2, 60, 0, 0},
                                                        {5, 1, 0, 2, 3},
                                                        {6, 0, 0, 7, 8},
                                                        {7, 0, 0, 50, 10},
                                                        {1, 15, 0, 129, 130}}};
  auto& rec = m->DataSw[0];
  // The press block's action is set before its messages are written, and SwPopups later reads that
  // action byte.
  rec[layout::sw::kPressBlock] = layout::sw::ActIa;
  // Here i indexes kSw directly, so this loop relies on kSwMessages being at most eight.
  for (int i = 0; i < midi::kSwMessages; ++i) {
    const auto msg = layout::sw::Midi(rec, layout::sw::kPressBlock, i);
    std::copy(kSw[i].begin(), kSw[i].end(), msg.begin());
  }
  return m;
}

// The devices are read again in every iteration, so their cost is counted with the list texts and
// with the popups of message 0.
void BM_PresetMidiListAndPopups(benchmark::State& state) {
  const auto m = SampleModule();
  for (auto _ : state) {
    const midi::Devices devices = midi::ReadDevices(*m);
    const auto rows = midi::PstListTexts(m->DataPst[0], devices);
    const auto popups = midi::PstPopups(layout::pst::Midi(m->DataPst[0], 0), devices);
    // Element 15 of the rows and popup 3 are kept live, which relies on the list having at least
    // sixteen rows and on the popups having at least four entries.
    benchmark::DoNotOptimize(rows[15][0].data());
    benchmark::DoNotOptimize(popups[3].rows.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresetMidiListAndPopups)->Unit(benchmark::kMicrosecond);

// Same as the preset benchmark, but with switch record 0: the list texts are called with false,
// and the popups of message 0 of the press block are given that block's action byte.
void BM_SwitchMidiListAndPopups(benchmark::State& state) {
  const auto m = SampleModule();
  const auto& rec = m->DataSw[0];
  for (auto _ : state) {
    const midi::Devices devices = midi::ReadDevices(*m);
    const auto rows = midi::SwListTexts(rec, false, devices);
    const auto popups =
        midi::SwPopups(layout::sw::Midi(rec, layout::sw::kPressBlock, 0), rec[layout::sw::kPressBlock], devices);
    // Row 7 and popup 4 are kept live, which relies on at least eight rows and five popups.
    benchmark::DoNotOptimize(rows[7][0].data());
    benchmark::DoNotOptimize(popups[4].rows.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SwitchMidiListAndPopups)->Unit(benchmark::kMicrosecond);

}  // namespace
