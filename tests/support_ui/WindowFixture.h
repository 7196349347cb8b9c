#pragma once
// The editor's window as main() starts it (the dark look applied first, staged start-up, shown, the
// start page run to its end), wired to the unit emulator, a clock that never waits and scripted
// dialogs. Tests reach their page inside this window and act through its controls; the connection
// poll runs only when a test ticks its timer, as the timer would, never in real time. A test of
// the start page itself stops there (AtStartPage) and turns the wheel by its timer's ticks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QTimerEvent>
#include <limits>
#include <memory>

#include "app/Main.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/Drive.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/ListBox.h"
#include "widgets/Look.h"

namespace zv::test {

class WindowFixture : public ::testing::Test {
 public:
  WindowFixture() : WindowFixture(AtStartPage{}) { FinishStartPage(); }

 protected:
  // The window shown on its start page with the pages built, the wheel stopped until the test
  // ticks its timer or runs the start page to its end.
  struct AtStartPage {};
  explicit WindowFixture(AtStartPage) : WindowFixture(&prompter) {}
  // The window with the program's own dialogs, as main() makes it, run to its start page's end; the
  // scripted prompter stays unused.
  struct RealDialogs {};
  explicit WindowFixture(RealDialogs) : WindowFixture(static_cast<Prompter*>(nullptr)) { FinishStartPage(); }

 public:
  // The start page's wheel turns its thirty ticks through its own timer, without the 100 ms waits.
  void FinishStartPage() {
    main->Tmr_Open->setInterval(0);
    for (int i = 0; i < 1000 && main->Tmr_Open->isActive(); ++i) QCoreApplication::processEvents();
  }

  // The dark look, as main() applies it to the application before it makes the window.
  static void ApplyLook() { ui::ApplyDarkLook(*qApp); }

  // A page of the window, found among its children.
  template <class Page>
  Page& PageOf() {
    Page* page = main->findChild<Page*>();
    EXPECT_NE(page, nullptr);
    return *page;
  }

  Module1& m() { return main->module(); }
  QString Status() const { return main->Lbl_Status->text(); }
  QString Help() const { return main->Lbl_Help->text(); }

  // One tick of the connection poll's timer; nothing while the timer is stopped (a transfer runs).
  void Poll() { Tick(main->Tmr_Connect); }

  // A tick of the poll's timer delivered even while the timer is stopped, as one already on its way
  // when a transfer stopped the timer arrives.
  void PollArriving() {
    QTimerEvent event(main->Tmr_Connect->timerId());
    QApplication::sendEvent(main->Tmr_Connect, &event);
  }

  // The unit absent (0), in update mode (1) or normal (2), then one tick of the poll; the
  // emulator's log starts empty after it.
  void Connect(int state) {
    unit.setPresent(state != 0);
    unit.setUpdateMode(state == 1);
    Poll();
    unit.clearLog();
  }

  // A row drag from `from` dropped on `to`, as the list reports it to the page: the drag starts,
  // enters the list and drops.
  static void DragRow(ui::ListBox* list, int from, int to) {
    emit list->rowDragStarted(from);
    emit list->rowDragEntered();
    emit list->rowDropped(from, to);
  }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;

 private:
  explicit WindowFixture(Prompter* dialogs)
      : unit(&time), main((ApplyLook(), std::make_unique<Main>(unit, time, dialogs, Main::Startup::Staged))) {
    // The poll's timer never fires by itself during a test: Poll() delivers its ticks.
    main->Tmr_Connect->setInterval(std::numeric_limits<int>::max());
    main->Tmr_Open->setInterval(std::numeric_limits<int>::max());
    main->show();
    for (int i = 0; i < 1000 && !main->PagesBuilt(); ++i) QCoreApplication::processEvents();
  }
};

}  // namespace zv::test
