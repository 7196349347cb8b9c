// OPEN of a data file on the transfer page, offscreen: from the press to the image replaced and
// every editing page redisplayed (file read, frame check and copy, title rebuild, page redraw).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Main.h"
#include "file/DataFile.h"
#include "model/Defaults.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

// A data file of the factory image with every title changed, so that each redraw shows new text.
bool WriteDataFile(const QString& path) {
  auto m = std::make_unique<zv::Module1>();
  m->Version = {3, 71, 0};
  zv::DataDefault(*m);
  for (std::size_t r = 0; r < m->DataPst.size(); ++r) std::memcpy(m->DataPst[r].data() + 176, "Opened preset   ", 16);
  for (auto& song : m->DataSng) std::memcpy(song.data() + 48, "Opened song     ", 16);
  zv::file::FileMake(*m);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(zv::file::kFileSize);
  return f.write(reinterpret_cast<const char*>(m->BufferOut.data()), size) == size;
}

void BM_OpenDataFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bench.zvd");
  if (!WriteDataFile(path)) {
    state.SkipWithError("cannot write the data file");
    return;
  }
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit(&time);
  unit.setPresent(false);
  zv::test::ScriptedPrompter prompter;
  zv::Main window(unit, time, &prompter);
  window.show();
  QCoreApplication::processEvents();
  zv::Ctn_Trn& page = *window.Ctn_Trn1;

  for (auto _ : state) {
    prompter.fileAnswers.push_back(path);
    page.Btn_TransOpen->click();
    QCoreApplication::processEvents();  // the redraw of what the window shows
    benchmark::DoNotOptimize(window.module().TtlPst[0]);
  }
  if (window.module().ChkBitError != 0 || window.module().TtlPst[0] != "Opened preset") {
    state.SkipWithError("the file was not loaded");
  }
}
BENCHMARK(BM_OpenDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
