// The songs page on the main window, offscreen: what one user action costs, handler and repaint.
//
//   select song     a click in the 900-row song list: its entries, BPM and title shown
//   select setlist  a click in the setlist list: its 120 positions rewritten
//   display song    the song panes refilled whole (900 songs, 900 available songs, entries)
//   move song       a song dragged in the 900-row list and dropped: records, titles, lists again
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/Main.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

struct Editor {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit{&time};
  zv::test::ScriptedPrompter prompter;
  std::unique_ptr<zv::Main> main;

  Editor() : main(std::make_unique<zv::Main>(unit, time, &prompter)) {
    unit.setPresent(false);
    main->show();
    for (int i = 0; i < 30; ++i) main->Tmr_Open_Action();
    main->ActMainBtn(2);
    QApplication::processEvents();
  }
  zv::Ctn_Ss& page() { return *main->Ctn_Ss1; }
};

// range(0): 1 when the window repaints inside the timed action.
void Settle(const benchmark::State& state) {
  if (state.range(0) != 0) QApplication::processEvents();
}

void BM_SelectSong(benchmark::State& state) {
  Editor e;
  int row = 0;
  for (auto _ : state) {
    row = (row + 97) % 900;
    e.page().Lbx_SsSng->selectRow(row);
    Settle(state);
  }
}

void BM_SelectSetlist(benchmark::State& state) {
  Editor e;
  int row = 0;
  for (auto _ : state) {
    row = (row + 7) % 64;
    e.page().Lbx_SsSet->selectRow(row);
    Settle(state);
  }
}

void BM_DisplaySong(benchmark::State& state) {
  Editor e;
  int row = 0;
  for (auto _ : state) {
    row = (row + 97) % 900;
    e.page().DisplaySng(row);
    Settle(state);
  }
}

// range(1), range(2): the dragged row and the drop row.
void BM_MoveSong(benchmark::State& state) {
  Editor e;
  const int from = static_cast<int>(state.range(1));
  const int to = static_cast<int>(state.range(2));
  for (auto _ : state) {
    emit e.page().Lbx_SsSng->rowDragStarted(from);
    emit e.page().Lbx_SsSng->rowDropped(from, to);
    Settle(state);
  }
}

BENCHMARK(BM_SelectSong)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectSetlist)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplaySong)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveSong)->Args({0, 899, 0})->Args({1, 899, 0})->Args({1, 10, 12})->Unit(benchmark::kMicrosecond);

}  // namespace
