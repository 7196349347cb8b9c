// main() of the benchmarks that build widgets: an offscreen application in the editor's look.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "widgets/Look.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zv::ui::ApplyDarkLook(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
