// The preset page's MIDI area on the main window, offscreen: the refill of the message list and
// the four popups when a preset is shown, a message selected or a type chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/Main.h"
#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

using zv::Byte;

struct Editor {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit{&time};
  zv::test::ScriptedPrompter prompter;
  std::unique_ptr<zv::Main> main = std::make_unique<zv::Main>(unit, time, &prompter);
  zv::Ctn_Pst& page() { return *main->Ctn_Pst1; }

  // Presets 1 and 2 hold sixteen messages of every type; message 1 is a program change in one and
  // a control change in the other, so the program, number and value popups are rebuilt each time.
  Editor() {
    for (int p = 1; p <= 2; ++p) {
      for (int k = 0; k < 16; ++k) {
        auto msg = zv::layout::pst::Midi(main->module().DataPst[p], k);
        msg[0] = static_cast<Byte>((k + p) % 8);
        msg[1] = static_cast<Byte>(k % 2);
        msg[2] = static_cast<Byte>(10 + k);
        msg[3] = static_cast<Byte>(100 - k);
      }
    }
  }
};

// Showing a preset: every cell of the list and the four popups for message 1.
void BM_FillListAndPopups(benchmark::State& state) {
  Editor e;
  int preset = 1;
  for (auto _ : state) {
    zv::test::PageProbe::Of(e.page()).RowPst = preset;
    e.page().RefreshDevices();
    preset = 3 - preset;
  }
  if (e.page().Lbx_PstMidi->cell(0, 1) == e.page().Lbx_PstMidi->cell(1, 1)) state.SkipWithError("list not filled");
}
BENCHMARK(BM_FillListAndPopups)->Unit(benchmark::kMicrosecond);

// A click on another message of the list: the popups for it.
void BM_SelectMessage(benchmark::State& state) {
  Editor e;
  zv::test::PageProbe::Of(e.page()).RowPst = 1;
  e.page().RefreshDevices();
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % 16;
    e.page().Lbx_PstMidi->selectRow(row);
  }
}
BENCHMARK(BM_SelectMessage)->Unit(benchmark::kMicrosecond);

// A new type chosen: four bytes stored, the row rewritten and the popups set up anew.
void BM_ChooseType(benchmark::State& state) {
  Editor e;
  zv::test::PageProbe::Of(e.page()).RowPst = 1;
  e.page().RefreshDevices();
  int type = 1;
  for (auto _ : state) {
    type = type == 1 ? 2 : 1;
    e.page().Dcb_PstMidi1->selectRow(type);
  }
}
BENCHMARK(BM_ChooseType)->Unit(benchmark::kMicrosecond);

}  // namespace
