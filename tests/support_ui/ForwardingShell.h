/*
 * Every override passes its call unchanged to the shell given at construction, so a test subclass
 * can replace one request and still have the rest behave as the real shell's. The forwarding shell
 * keeps no state of its own. Status text, the running transfer and the HID error all live in
 * `inner_`. A subclass that overrides a setter without passing the call on therefore leaves the
 * matching getter (for example `Status()` after `SetStatus`) still reading the inner shell's
 * value.
 */
#pragma once
// A shell that passes every request on to another one (the main window), so a test can build a
// page of its own on it and override only the requests it wants to note or answer.

#include "shell/IShell.h"

namespace zv::test {

class ForwardingShell : public IShell {
 public:
  // Only a reference is kept and nothing is owned, so the inner shell must outlive this one.
  explicit ForwardingShell(IShell& inner) : inner_(inner) {}

  Module1& module() override { return inner_.module(); }
  ControlTables& tables() override { return inner_.tables(); }
  Prompter& prompter() override { return inner_.prompter(); }
  device::TimeService& time() override { return inner_.time(); }
  device::Transport& transport() override { return inner_.transport(); }
  void SetHelp(const QString& text) override { inner_.SetHelp(text); }
  void SetStatus(const QString& text) override { inner_.SetStatus(text); }
  QString Status() const override { return inner_.Status(); }
  void SetPercent(const QString& text) override { inner_.SetPercent(text); }
  void SetProgress(int value) override { inner_.SetProgress(value); }
  void SetLamp(QRgb colour) override { inner_.SetLamp(colour); }
  void EnBtnRr(std::int64_t b) override { inner_.EnBtnRr(b); }
  void StopConnectTimer() override { inner_.StopConnectTimer(); }
  void StartConnectTimer() override { inner_.StartConnectTimer(); }
  void ResetConnect() override { inner_.ResetConnect(); }
  // The start, end and query of a transfer all reach the same inner shell. A subclass that answers
  // `BeginTransfer` itself should treat `EndTransfer` and `RunningTransfer` the same way, or the
  // inner shell will report a transfer it never began.
  bool BeginTransfer(TransferKind kind) override { return inner_.BeginTransfer(kind); }
  void EndTransfer() override { inner_.EndTransfer(); }
  std::optional<TransferKind> RunningTransfer() const override { return inner_.RunningTransfer(); }
  std::int64_t HidError() const override { return inner_.HidError(); }
  void SetHidError(std::int64_t value) override { inner_.SetHidError(value); }
  TransferOutcome DeviceRead(std::int64_t area, std::int64_t record) override {
    return inner_.DeviceRead(area, record);
  }
  TransferOutcome DeviceWrite(std::int64_t area, std::int64_t record) override {
    return inner_.DeviceWrite(area, record);
  }
  // The caller's image is passed by reference, so the inner shell reads into or writes from the
  // test's own `DeviceImage`.
  TransferOutcome DeviceReadTo(std::int64_t area, std::int64_t record, DeviceImage& target) override {
    return inner_.DeviceReadTo(area, record, target);
  }
  TransferOutcome DeviceWriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) override {
    return inner_.DeviceWriteFrom(area, record, source);
  }
  void RecallPst(std::int64_t preset) override { inner_.RecallPst(preset); }
  void SendHld() override { inner_.SendHld(); }
  void SendRls() override { inner_.SendRls(); }
  void SendRst() override { inner_.SendRst(); }
  void ReadTtl() override { inner_.ReadTtl(); }
  void DisplayNew() override { inner_.DisplayNew(); }
  void DisplayLoad() override { inner_.DisplayLoad(); }
  void ChangePstTtl(std::int64_t preset) override { inner_.ChangePstTtl(preset); }
  void ChangeSetTtl(std::int64_t setlist) override { inner_.ChangeSetTtl(setlist); }
  void ChangeSwTtl(std::int64_t row) override { inner_.ChangeSwTtl(row); }
  void ChangeDev(std::int64_t device) override { inner_.ChangeDev(device); }
  void ChangeSngPis(std::int64_t entry) override { inner_.ChangeSngPis(entry); }
  void ChangePstOdr() override { inner_.ChangePstOdr(); }
  void ShowServiceWindow() override { inner_.ShowServiceWindow(); }
  void ShowCopyWindow() override { inner_.ShowCopyWindow(); }

 protected:
  // Protected so that a subclass's override can note a request and still pass it on through the
  // same inner shell.
  IShell& inner_;
};

}  // namespace zv::test
