// Start-up of the whole editor, offscreen: from main() to the main window shown with every page
// built (Event_Open done), and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "app/Main.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace {

long PeakRssKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

void BM_MainWindowOpen(benchmark::State& state) {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit(&time);
  zv::test::ScriptedPrompter prompter;
  for (auto _ : state) {
    zv::Main window(unit, time, &prompter);
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.module().TtlPst[0]);
  }
}
BENCHMARK(BM_MainWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zv::ui::ApplyDarkLook(app);
  {
    zv::test::FakeTime time;
    zv::test::UnitEmulator unit(&time);
    zv::test::ScriptedPrompter prompter;
    zv::Main window(unit, time, &prompter);
    window.show();
    QCoreApplication::processEvents();
    std::printf("From main() to the main window shown: %.1f ms; peak memory so far: %.1f MB\n",
                sinceMain.nsecsElapsed() / 1e6, PeakRssKb() / 1024.0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("Peak memory (VmHWM): %.1f MB\n", PeakRssKb() / 1024.0);
  benchmark::Shutdown();
  return 0;
}
