// A song dropped in the 900-row song list: the move of the records with the title table, and the
// texts the page then shows again (song and available-songs rows, the dropped song's entries and
// BPM row, the shown setlist's positions).

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "pages/songs/ListMoves.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"

namespace {

void BM_MoveSongAndRebuildTexts(benchmark::State& state) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  zv::ReadTtl(*m);
  const auto from = state.range(0);
  const auto to = state.range(1);
  for (auto _ : state) {
    const auto out = zv::songs::MoveSong(*m, from, to);
    auto songs = zv::songs::SongRows(*m);
    auto entries = zv::songs::EntryRows(*m, out.select);
    auto positions = zv::songs::PositionRows(*m, 0);
    benchmark::DoNotOptimize(zv::songs::BpmRow(*m, out.select, 0));
    benchmark::DoNotOptimize(songs.data());
    benchmark::DoNotOptimize(entries.data());
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MoveSongAndRebuildTexts)
    ->Args({899, 0})  // the whole list shifts
    ->Args({10, 12})  // a short move
    ->Unit(benchmark::kMicrosecond);

}  // namespace
