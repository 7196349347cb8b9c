#pragma once
// The main window wired to the unit emulator, a clock that never waits and scripted dialogs, and a
// songs page of its own whose shell passes everything on to the main window while it notes the
// refreshes the page asks for and stands in for the copy dialog.

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <vector>

#include "app/Main.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"

namespace zv::test {

// Passes every request on to the main window; notes the refreshes and recalls.
class SpyShell final : public IShell {
 public:
  explicit SpyShell(IShell& inner) : in_(inner) {}

  std::vector<std::int64_t> setTitleRefreshes;  // ChangeSetTtl arguments
  std::vector<std::int64_t> recalls;            // RecallPst arguments
  int copyWindows = 0;
  std::function<void()> copyDialog;  // answers in place of the copy dialog (sets CopyDone, CopyAdd)

  Module1& module() override { return in_.module(); }
  ControlTables& tables() override { return in_.tables(); }
  Prompter& prompter() override { return in_.prompter(); }
  device::TimeService& time() override { return in_.time(); }
  device::Transport& transport() override { return in_.transport(); }
  void SetHelp(const QString& text) override { in_.SetHelp(text); }
  void SetStatus(const QString& text) override { in_.SetStatus(text); }
  QString Status() const override { return in_.Status(); }
  void SetPercent(const QString& text) override { in_.SetPercent(text); }
  void SetProgress(int value) override { in_.SetProgress(value); }
  void SetLamp(QRgb colour) override { in_.SetLamp(colour); }
  void EnBtnRr(std::int64_t b) override { in_.EnBtnRr(b); }
  void StopConnectTimer() override { in_.StopConnectTimer(); }
  void StartConnectTimer() override { in_.StartConnectTimer(); }
  void ResetConnect() override { in_.ResetConnect(); }
  bool BeginTransfer(TransferKind kind) override { return in_.BeginTransfer(kind); }
  void EndTransfer() override { in_.EndTransfer(); }
  std::optional<TransferKind> RunningTransfer() const override { return in_.RunningTransfer(); }
  std::int64_t HidError() const override { return in_.HidError(); }
  void SetHidError(std::int64_t value) override { in_.SetHidError(value); }
  bool DeviceRead(std::int64_t area, std::int64_t record) override { return in_.DeviceRead(area, record); }
  bool DeviceWrite(std::int64_t area, std::int64_t record) override { return in_.DeviceWrite(area, record); }
  bool DeviceWriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) override {
    return in_.DeviceWriteFrom(area, record, source);
  }
  void RecallPst(std::int64_t preset) override {
    recalls.push_back(preset);
    in_.RecallPst(preset);
  }
  void SendHld() override { in_.SendHld(); }
  void SendRls() override { in_.SendRls(); }
  void SendRst() override { in_.SendRst(); }
  void ReadTtl() override { in_.ReadTtl(); }
  void DisplayNew() override { in_.DisplayNew(); }
  void DisplayLoad() override { in_.DisplayLoad(); }
  void ChangePstTtl(std::int64_t preset) override { in_.ChangePstTtl(preset); }
  void ChangeSetTtl(std::int64_t setlist) override {
    setTitleRefreshes.push_back(setlist);
    in_.ChangeSetTtl(setlist);
  }
  void ChangeSwTtl(std::int64_t row) override { in_.ChangeSwTtl(row); }
  void ChangeDev(std::int64_t device) override { in_.ChangeDev(device); }
  void ChangeSngPis(std::int64_t entry) override { in_.ChangeSngPis(entry); }
  void ChangePstOdr() override { in_.ChangePstOdr(); }
  void ShowServiceWindow() override { in_.ShowServiceWindow(); }
  void ShowCopyWindow() override {
    ++copyWindows;
    if (copyDialog) {
      copyDialog();  // stands in for the dialog
    } else {
      in_.ShowCopyWindow();
    }
  }

 private:
  IShell& in_;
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
  void DoubleClickPreset(int row) {
    page().Lbx_SsAvPst->selectRow(row);
    page().Lbx_SsAvPst_DoubleClick();
  }
  void DoubleClickSong(int row) {
    page().Lbx_SsAvSng->selectRow(row);
    page().Lbx_SsAvSng_DoubleClick();
  }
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
