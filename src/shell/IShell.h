#pragma once
// What the pages and dialogs may ask of the main window, the hub between them. Pages include this,
// the model and the widget kit, never one another; the transfer page also runs the device link's
// bulk and firmware sequences itself.

#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>

#include "device/TimeService.h"
#include "device/Transport.h"
#include "model/Module1.h"
#include "shell/ControlTables.h"
#include "shell/Prompter.h"

namespace zv::device {
class Session;
}

namespace zv {

// What a UnitSession is for. The four transfers talk to the unit and hold the one transfer slot;
// a local command (NEW, OPEN, SAVE, LOGIN, the firmware file's OPEN, "Set to Default") talks to
// none and holds no slot, but is refused while a transfer runs.
enum class TransferKind { Record, BulkLoad, Dump, Firmware, Local };

// How one record transfer went.
struct TransferOutcome {
  enum class Failure {
    None,
    Busy,         // another transfer with the unit was running: nothing was sent
    Unreachable,  // the unit could not be opened, or went out of reach before any of the record went
    NoAnswer,     // an answer was missing at `record` (a read took nothing; a write went out whole)
    PartlySent,   // a write lost the unit at `record` after part of the record had gone out
  };
  Failure failure = Failure::None;
  std::int64_t record = -1;  // where the missing answer was (NoAnswer), where the unit was lost (PartlySent)

  bool complete() const { return failure == Failure::None; }
  explicit operator bool() const { return complete(); }
};

class IShell {
 public:
  virtual ~IShell() = default;

  // Shared state and services
  virtual Module1& module() = 0;
  virtual ControlTables& tables() = 0;
  virtual Prompter& prompter() = 0;
  virtual device::TimeService& time() = 0;
  virtual device::Transport& transport() = 0;

  // Header
  virtual void SetHelp(const QString& text) = 0;    // Lbl_Help
  virtual void SetStatus(const QString& text) = 0;  // Lbl_Status
  // A command refused while a transfer runs: the status line says so, and a running transfer's
  // progress text (SetProgressStatus) leaves it there long enough to be read.
  virtual void SetRefusal(const QString& text) = 0;
  virtual void SetProgressStatus(const QString& text) = 0;
  virtual QString Status() const = 0;
  virtual void SetPercent(const QString& text) = 0;  // Lbl_percent
  virtual void SetProgress(int value) = 0;           // ProgressBar1, 0..100
  virtual void SetLamp(QRgb colour) = 0;             // Rr_Connect fill
  virtual void EnBtnRr(std::int64_t b) = 0;          // 0 disables the page-button bar

  // ConnectDeviceOld := 3, so that the next poll writes the connection text again. (The poll itself
  // runs whenever no UnitSession holds it stopped.)
  virtual void ResetConnect() = 0;
  // The transfer holding the slot, if any (UnitSession takes and frees it).
  virtual std::optional<TransferKind> RunningTransfer() const = 0;

  virtual std::int64_t HidError() const = 0;
  virtual void SetHidError(std::int64_t value) = 0;

  // Record transfers and single requests. DeviceRead/DeviceWrite are complete when every request
  // was answered; an incomplete read has changed nothing. The status line says "Reading failed." or
  // "Writing failed." then; the caller tells the details.
  virtual TransferOutcome DeviceRead(std::int64_t area, std::int64_t record) = 0;
  virtual TransferOutcome DeviceWrite(std::int64_t area, std::int64_t record) = 0;
  // The same, landing the record in `target` instead of the image (areas 4 and 8 still land in
  // BufferData), so that a caller can take several records together or not at all.
  virtual TransferOutcome DeviceReadTo(std::int64_t area, std::int64_t record, DeviceImage& target) = 0;
  // DeviceWrite sends the record as it stood when called, whatever changes during its pause.
  // DeviceWriteFrom sends it from `source` instead (a snapshot the caller took, or a block merged
  // for sending only), which must not change while the write runs.
  virtual TransferOutcome DeviceWriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) = 0;
  // A transfer's link has ended. A unit it left held while out of reach gets the release, and after
  // a write (`reset`) the reset, once the poll finds it in normal mode again; a transfer that ends
  // its own hold since settles that.
  virtual void LinkEnded(const device::Session& link, bool reset) = 0;
  virtual void RecallPst(std::int64_t preset) = 0;
  virtual void SendHld() = 0;
  virtual void SendRls() = 0;
  virtual void SendRst() = 0;

  // Whole-image redisplay and the refresh of other pages after an edit
  virtual void ReadTtl() = 0;
  virtual void DisplayNew() = 0;
  virtual void DisplayLoad() = 0;
  virtual void ChangePstTtl(std::int64_t preset) = 0;
  virtual void ChangeSetTtl(std::int64_t setlist) = 0;
  virtual void ChangeSwTtl(std::int64_t row) = 0;
  virtual void ChangeDev(std::int64_t device) = 0;
  virtual void ChangeSngPis(std::int64_t entry) = 0;
  virtual void ChangePstOdr() = 0;

  // The service data window (created on first use, modeless)
  virtual void ShowServiceWindow() = 0;
  // The copy dialog, modal: answers through CopyWhat, CopyArea, CopyAdd and CopyDone of the module
  // (a "Copy to" item calls StartCopyRequest first and starts its copy timer after).
  virtual void ShowCopyWindow() = 0;

 private:
  // The transfer slot and the connection poll, reached only through a UnitSession: one transfer
  // at a time (the poll skips its turn meanwhile, and a recall waits for the transfer's end), and
  // the poll stopped while any session runs.
  friend class UnitSession;
  virtual bool BeginTransfer(TransferKind kind) = 0;  // false while another holds the slot
  virtual void EndTalk() = 0;                         // the transfer has had the unit's last answer
  virtual void EndTransfer() = 0;                     // and its command has ended (EndTalk included)
  // Counted: the poll stays stopped until every stop has had its start; then it runs again, its
  // next tick a full period later.
  virtual void StopConnectTimer() = 0;
  virtual void StartConnectTimer() = 0;
};

}  // namespace zv
