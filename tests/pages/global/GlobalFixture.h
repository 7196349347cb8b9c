#pragma once
// The main window wired to the unit emulator, a clock that never waits and scripted dialogs, with
// the global page shown and helpers to act on it as a user would.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "pages/global/Ctn_Glb.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

// The main window as a page's shell, noting the refreshes that the page asks of it.
class SpyShell final : public IShell {
 public:
  explicit SpyShell(IShell& main) : main_(main) {}

  std::vector<std::int64_t> changeDev, changeSngPis, changeSetTtl;
  int changePstOdr = 0;

  Module1& module() override { return main_.module(); }
  ControlTables& tables() override { return main_.tables(); }
  Prompter& prompter() override { return main_.prompter(); }
  device::TimeService& time() override { return main_.time(); }
  device::Transport& transport() override { return main_.transport(); }
  void SetHelp(const QString& text) override { main_.SetHelp(text); }
  void SetStatus(const QString& text) override { main_.SetStatus(text); }
  QString Status() const override { return main_.Status(); }
  void SetPercent(const QString& text) override { main_.SetPercent(text); }
  void SetProgress(int value) override { main_.SetProgress(value); }
  void SetLamp(QRgb colour) override { main_.SetLamp(colour); }
  void EnBtnRr(std::int64_t b) override { main_.EnBtnRr(b); }
  void StopConnectTimer() override { main_.StopConnectTimer(); }
  void StartConnectTimer() override { main_.StartConnectTimer(); }
  void ResetConnect() override { main_.ResetConnect(); }
  bool BeginTransfer(TransferKind kind) override { return main_.BeginTransfer(kind); }
  void EndTransfer() override { main_.EndTransfer(); }
  std::optional<TransferKind> RunningTransfer() const override { return main_.RunningTransfer(); }
  std::int64_t HidError() const override { return main_.HidError(); }
  void SetHidError(std::int64_t value) override { main_.SetHidError(value); }
  bool DeviceRead(std::int64_t area, std::int64_t record) override { return main_.DeviceRead(area, record); }
  bool DeviceWrite(std::int64_t area, std::int64_t record) override { return main_.DeviceWrite(area, record); }
  void RecallPst(std::int64_t preset) override { main_.RecallPst(preset); }
  void SendHld() override { main_.SendHld(); }
  void SendRls() override { main_.SendRls(); }
  void SendRst() override { main_.SendRst(); }
  void ReadTtl() override { main_.ReadTtl(); }
  void DisplayNew() override { main_.DisplayNew(); }
  void DisplayLoad() override { main_.DisplayLoad(); }
  void ChangePstTtl(std::int64_t preset) override { main_.ChangePstTtl(preset); }
  void ChangeSetTtl(std::int64_t setlist) override { changeSetTtl.push_back(setlist); }
  void ChangeSwTtl(std::int64_t row) override { main_.ChangeSwTtl(row); }
  void ChangeDev(std::int64_t device) override { changeDev.push_back(device); }
  void ChangeSngPis(std::int64_t entry) override { changeSngPis.push_back(entry); }
  void ChangePstOdr() override { ++changePstOdr; }
  void ShowServiceWindow() override {}
  void ShowCopyWindow() override {}

 private:
  IShell& main_;
};

class GlobalFixture : public ::testing::Test {
 public:
  GlobalFixture() : unit(&time), main(std::make_unique<Main>(unit, time, &prompter)) { main->ActMainBtn(4); }

  // The main window's page, or, after UseSpy(), a page of its own whose refreshes the spy notes.
  Ctn_Glb& page() { return own ? *own : *main->Ctn_Glb1; }
  void UseSpy() {
    spy = std::make_unique<SpyShell>(*main);
    own = std::make_unique<Ctn_Glb>(*spy);
    own->DisplayInitial();
  }
  Ctn_Glb::State& state() { return PageProbe::Of(page()); }
  Module1& m() { return main->module(); }
  DeviceImage& img() { return m().image(); }
  QString Status() { return main->Lbl_Status->text(); }

  // One tick of the connection poll with the unit absent (0), in update mode (1) or normal (2).
  void Connect(int connectState) {
    unit.setPresent(connectState != 0);
    unit.setUpdateMode(connectState == 1);
    main->Tmr_Connect_Action();
    unit.clearLog();
  }

  static QRgb TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

  static std::vector<std::string> Rows(const ui::PopupMenu* popup) {
    std::vector<std::string> rows;
    for (int i = 0; i < popup->count(); ++i) rows.push_back(popup->itemText(i).toStdString());
    return rows;
  }
  static std::string Shown(const ui::PopupMenu* popup) { return popup->currentText().toStdString(); }
  static std::string Cell(const ui::ListBox* list, int row, int column) {
    return list->cell(row, column).toStdString();
  }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
  std::unique_ptr<SpyShell> spy;
  std::unique_ptr<Ctn_Glb> own;
};

}  // namespace zv::test
