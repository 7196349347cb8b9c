#pragma once
// The main window wired to the unit emulator, a clock that never waits and scripted dialogs, and a
// songs page of its own whose shell passes everything on to the main window while it notes the
// refreshes the page asks for and stands in for the copy dialog.

#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <memory>
#include <vector>

#include "app/Main.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/Drive.h"
#include "support_ui/ForwardingShell.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"

namespace zv::test {

// Passes every request on to the main window; notes the refreshes and recalls.
class SpyShell final : public ForwardingShell {
 public:
  using ForwardingShell::ForwardingShell;

  std::vector<std::int64_t> setTitleRefreshes;  // ChangeSetTtl arguments
  std::vector<std::int64_t> recalls;            // RecallPst arguments
  int copyWindows = 0;
  std::function<void()> copyDialog;  // answers in place of the copy dialog (sets CopyDone, CopyAdd)

  void RecallPst(std::int64_t preset) override {
    recalls.push_back(preset);
    inner_.RecallPst(preset);
  }
  void ChangeSetTtl(std::int64_t setlist) override {
    setTitleRefreshes.push_back(setlist);
    inner_.ChangeSetTtl(setlist);
  }
  void ShowCopyWindow() override {
    ++copyWindows;
    if (copyDialog) {
      copyDialog();
    } else {
      inner_.ShowCopyWindow();
    }
  }
};

class SongsPageFixture : public ::testing::Test {
 protected:
  SongsPageFixture()
      : unit(&time),
        main(std::make_unique<Main>(unit, time, &prompter)),
        spy(*main),
        page_(std::make_unique<Ctn_Ss>(spy)) {
    page_->DisplayInitial();
  }

  Ctn_Ss& page() { return *page_; }
  const Ctn_Ss::State& st() { return page_->state(); }
  Ctn_Ss::State& probe() { return PageProbe::Of(*page_); }
  Module1& m() { return main->module(); }
  QString Status() { return main->Lbl_Status->text(); }
  QString Help() { return main->Lbl_Help->text(); }

  // One tick of the connection poll with the unit absent (0), in update mode (1) or normal (2).
  void Connect(int state) {
    unit.setPresent(state != 0);
    unit.setUpdateMode(state == 1);
    main->Tmr_Connect_Action();
    unit.clearLog();
  }

  // The user's clicks, as the lists report them.
  void SelectSong(int row) { page().Lbx_SsSng->selectRow(row); }
  void SelectEntry(int row) { page().Lbx_SsPstInSng->selectRow(row); }
  void SelectSetlist(int row) { page().Lbx_SsSet->selectRow(row); }
  void SelectPosition(int row) { page().Lbx_SsSngInSet->selectRow(row); }
  void DoubleClickPreset(int row) { DoubleClickRow(page().Lbx_SsAvPst, row); }
  void DoubleClickSong(int row) { DoubleClickRow(page().Lbx_SsAvSng, row); }
  // A drag of one list from row `from`, dropped at `to`, as the list reports it.
  void Drag(songs::DragList list, int from, int to) {
    ui::ListBox* box = page().ListOf(list);
    emit box->rowDragStarted(from);
    emit box->rowDragEntered();
    emit box->rowDropped(from, to);
  }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
  SpyShell spy;

 private:
  std::unique_ptr<Ctn_Ss> page_;
};

}  // namespace zv::test
