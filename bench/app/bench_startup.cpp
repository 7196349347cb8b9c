// Start-up of the editor against a bare Qt window of the same size, offscreen.
//
// First, fresh processes of this program are started in turns (bare window, editor, bare window…)
// and each measures from its main() to its window shown and painted once; the parent takes their
// peak memory (maxrss) from wait4 and prints the medians and the ratio editor / bare. Then the
// in-process benchmarks time a window built a second time (everything loaded once is warm) and the
// cost of one control of each kind that the pages are built from.
//
//   bench_startup [--startup_runs=N] [benchmark flags]
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Main.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/ListBox.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"
#include "widgets/Widgets.h"

extern char** environ;

namespace {

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 745;
enum class Kind { Bare, Caption, Editor };
constexpr const char* kChildFlags[] = {"--startup_child=bare", "--startup_child=caption", "--startup_child=editor"};

// Notes the first paint event of a window.
class PaintSeen : public QObject {
 public:
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) seen = true;
    return false;
  }
};

// Shows `window` and runs the event loop until it has painted once; false if it never does.
bool ShowAndPaint(QWidget& window) {
  PaintSeen paint;
  window.installEventFilter(&paint);
  window.show();
  for (int i = 0; i < 100 && !paint.seen; ++i) QCoreApplication::processEvents();
  window.removeEventFilter(&paint);
  return paint.seen;
}

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// ---- One start-up in a fresh process ----------------------------------------------------------

// Prints "<shown> <application> <look> <built>", each in ms since main(). The caption window is
// the bare window with one line of text: the floor of any window that shows text (the font
// database is read and a font loaded).
int RunChild(Kind kind, int argc, char** argv, const QElapsedTimer& sinceMain) {
  QApplication app(argc, argv);
  const double appMs = Ms(sinceMain);
  if (kind != Kind::Editor) {
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    if (kind == Kind::Caption) (new QLabel(QStringLiteral("Not Connected..."), &window))->setGeometry(655, 16, 256, 20);
    if (!ShowAndPaint(window)) return 1;
    const double shownMs = Ms(sinceMain);
    std::printf("%.3f %.3f %.3f %.3f %.3f\n", shownMs, appMs, appMs, appMs, shownMs);
    return 0;
  }
  zv::ui::ApplyDarkLook(app);
  const double lookMs = Ms(sinceMain);
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit(&time);
  zv::test::ScriptedPrompter prompter;
  // As the program starts: the window opens on its start page, the pages follow while it shows.
  zv::Main window(unit, time, &prompter, zv::Main::Startup::Staged);
  const double builtMs = Ms(sinceMain);
  if (!ShowAndPaint(window)) return 1;
  const double shownMs = Ms(sinceMain);
  for (int i = 0; i < 1000 && !window.PagesBuilt(); ++i) QCoreApplication::processEvents();
  if (!window.PagesBuilt()) return 1;
  std::printf("%.3f %.3f %.3f %.3f %.3f\n", shownMs, appMs, lookMs, builtMs, Ms(sinceMain));
  return 0;
}

struct Sample {
  double shownMs = 0;
  double appMs = 0;
  double lookMs = 0;
  double builtMs = 0;
  double readyMs = 0;  // the pages built and showing their start state
  double peakMb = 0;
};

std::optional<Sample> Spawn(Kind kind) {
  const char* childFlag = kChildFlags[static_cast<int>(kind)];
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  char self[] = "/proc/self/exe";
  std::string flag = childFlag;
  char* args[] = {self, flag.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Sample s;
  if (std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf", &s.shownMs, &s.appMs, &s.lookMs, &s.builtMs, &s.readyMs) != 5)
    return std::nullopt;
  s.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> Field(const std::vector<Sample>& samples, double Sample::*field) {
  std::vector<double> values;
  for (const Sample& s : samples) values.push_back(s.*field);
  return values;
}

bool CompareStartUps(int runs) {
  std::vector<Sample> samples[3];
  for (int i = 0; i < runs; ++i) {
    // Take turns, each kind first in one round of three, so that a busy spell of the machine hits
    // all alike.
    for (int k = 0; k < 3; ++k) {
      const auto kind = static_cast<Kind>((i + k) % 3);
      const std::optional<Sample> s = Spawn(kind);
      if (!s) {
        std::fprintf(stderr, "a start-up process failed\n");
        return false;
      }
      samples[static_cast<int>(kind)].push_back(*s);
    }
  }
  const std::vector<Sample>& bare = samples[static_cast<int>(Kind::Bare)];
  const std::vector<Sample>& caption = samples[static_cast<int>(Kind::Caption)];
  const std::vector<Sample>& editor = samples[static_cast<int>(Kind::Editor)];
  auto line = [](const char* name, const std::vector<Sample>& v) {
    const std::vector<double> shown = Field(v, &Sample::shownMs);
    std::printf("  %-26s %7.1f ms  [%.1f .. %.1f]   %6.1f MB\n", name, Median(shown),
                *std::min_element(shown.begin(), shown.end()), *std::max_element(shown.begin(), shown.end()),
                Median(Field(v, &Sample::peakMb)));
  };
  std::printf(
      "Start-up from main() to the window shown, offscreen, median of %d fresh processes each "
      "(taking turns), with peak memory (maxrss):\n",
      runs);
  line("bare window 1200 x 745", bare);
  line("bare window with a caption", caption);
  line("editor main window", editor);
  auto ratio = [](const char* name, const std::vector<Sample>& a, const std::vector<Sample>& b) {
    std::printf("  %-26s %7.2fx                   %6.2fx\n", name,
                Median(Field(a, &Sample::shownMs)) / Median(Field(b, &Sample::shownMs)),
                Median(Field(a, &Sample::peakMb)) / Median(Field(b, &Sample::peakMb)));
  };
  ratio("editor / bare", editor, bare);
  ratio("editor / with a caption", editor, caption);
  const double app = Median(Field(editor, &Sample::appMs));
  const double look = Median(Field(editor, &Sample::lookMs));
  const double built = Median(Field(editor, &Sample::builtMs));
  const double shown = Median(Field(editor, &Sample::shownMs));
  std::printf(
      "  editor phases (medians): application %.1f ms, dark look %.1f ms, window built and opened "
      "%.1f ms, shown and painted %.1f ms\n",
      app, look - app, built - look, shown - built);
  std::printf("  editor pages built while the start page shows: ready %.1f ms after main()\n",
              Median(Field(editor, &Sample::readyMs)));
  std::printf("  bare phases (medians):   application %.1f ms, shown and painted %.1f ms\n\n",
              Median(Field(bare, &Sample::appMs)),
              Median(Field(bare, &Sample::shownMs)) - Median(Field(bare, &Sample::appMs)));
  return true;
}

// ---- Warm, in one process ---------------------------------------------------------------------

void BM_BareWindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    if (!ShowAndPaint(window)) state.SkipWithError("no paint");
  }
}
BENCHMARK(BM_BareWindowOpen)->Unit(benchmark::kMillisecond);

void BM_MainWindowOpen(benchmark::State& state) {
  zv::test::FakeTime time;
  zv::test::UnitEmulator unit(&time);
  zv::test::ScriptedPrompter prompter;
  for (auto _ : state) {
    zv::Main window(unit, time, &prompter);
    if (!ShowAndPaint(window)) state.SkipWithError("no paint");
    benchmark::DoNotOptimize(window.module().TtlPst[0]);
  }
}
BENCHMARK(BM_MainWindowOpen)->Unit(benchmark::kMillisecond);

// One control of a kind as a page makes it: created under a box, placed, given its font, caption
// and colours, and shown with its page (argument 1) or left on a page not yet shown (0), as the
// editing pages are while the start page shows. Time per control.
using MakeControl = std::function<QWidget*(QWidget* parent, int i)>;

void CreateControls(benchmark::State& state, const MakeControl& make) {
  constexpr int kControls = 100;
  for (auto _ : state) {
    QWidget page;
    page.resize(1160, 665);
    auto* box = new zv::ui::RoundBox(&page);
    box->setGeometry(0, 0, 1160, 665);
    for (int i = 0; i < kControls; ++i) {
      QWidget* w = make(box, i);
      w->setObjectName(QStringLiteral("Ctl_%1").arg(i));
      w->setGeometry(10 + (i % 10) * 110, 10 + (i / 10) * 60, 100, 25);
    }
    if (state.range(0) != 0 && !ShowAndPaint(page)) state.SkipWithError("no paint");
  }
  // Seconds per control, shown with its unit (e.g. "40us").
  state.counters["per_control"] =
      benchmark::Counter(kControls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Control_Widget(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) { return new QWidget(parent); });
}
void BM_Control_Caption(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int i) {
    QLabel* l = zv::ui::NewCaption(parent, QStringLiteral("Caption %1").arg(i), zv::ui::SystemFont(13), Qt::AlignLeft);
    zv::ui::FitCaption(l);
    return l;
  });
}
void BM_Control_BevelButton(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int i) {
    auto* b = new zv::ui::BevelButton(QStringLiteral("BTN %1").arg(i), parent);
    b->setFont(zv::ui::SystemFont(13, true));
    b->setColors(zv::ui::Color(i % 2 ? zv::ui::kLit : zv::ui::kBlack),
                 zv::ui::Color(i % 2 ? zv::ui::kWhite : zv::ui::kDarkText));
    return b;
  });
}
void BM_Control_PopupMenu(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) {
    auto* p = new zv::ui::PopupMenu(parent);
    p->setFont(zv::ui::DataFont(14));
    p->refill({"000", "001", "002", "003", "004", "005", "006", "007"}, 3);
    return p;
  });
}
void BM_Control_RoundBox(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) {
    auto* b = new zv::ui::RoundBox(parent);
    b->setFillColor(zv::ui::Color(zv::ui::kBlack));
    b->setBorder(zv::ui::Color(zv::ui::kWhite), 0.5);
    return b;
  });
}
void BM_Control_Oval(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) {
    auto* o = new zv::ui::Oval(parent);
    o->setFillColor(zv::ui::Color(zv::ui::kLit));
    return o;
  });
}
void BM_Control_PictureCanvas(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) {
    auto* c = new zv::ui::PictureCanvas(parent);
    c->setPicture(zv::ui::Picture("nL03"));
    return c;
  });
}
void BM_Control_TitleField(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int i) {
    auto* f = new zv::ui::TitleField(parent);
    f->setFont(zv::ui::DataFont(14));
    f->setText(QStringLiteral("Preset.%1").arg(i, 3, 10, QLatin1Char('0')));
    return f;
  });
}
void BM_Control_ListBox(benchmark::State& state) {
  CreateControls(state, [](QWidget* parent, int) {
    auto* l = new zv::ui::ListBox(2, parent);
    l->setFont(zv::ui::DataFont(14));
    for (int r = 0; r < 16; ++r) l->addRow({QStringLiteral("%1").arg(r), QStringLiteral("Title")});
    return l;
  });
}
BENCHMARK(BM_Control_Widget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_Caption)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_BevelButton)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_PopupMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_RoundBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_Oval)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_PictureCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_TitleField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Control_ListBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (int k = 0; argc == 2 && k < 3; ++k) {
    if (std::strcmp(argv[1], kChildFlags[k]) != 0) continue;
    int childArgc = 1;
    return RunChild(static_cast<Kind>(k), childArgc, argv, sinceMain);
  }

  int runs = 7;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--startup_runs=", 15) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 15));
    } else {
      rest.push_back(argv[i]);
    }
  }
  rest.push_back(nullptr);
  int restArgc = static_cast<int>(rest.size()) - 1;
  if (runs > 0 && !CompareStartUps(runs)) return 1;

  QApplication app(restArgc, rest.data());
  zv::ui::ApplyDarkLook(app);
  benchmark::Initialize(&restArgc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restArgc, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
