#pragma once
// The editor's one main window: header, page panel, start-up and shutdown, the connection poll,
// record transfers, and the hub through which the pages reach one another.

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "dialogs/WindowCopy.h"
#include "dialogs/WindowSecret.h"
#include "shell/IShell.h"
#include "shell/TransferGate.h"
#include "widgets/InputGuard.h"
#include "widgets/Widgets.h"

namespace zv {

class Ctn_Trn;
class Ctn_Pst;
class Ctn_Ss;
class Ctn_Sw;
class Ctn_Glb;
class Ctn_Open;

class Main final : public QWidget, public IShell {
  Q_OBJECT
 public:
  // The start-up runs in two steps: the window with its header and the start page (the header
  // hidden as the start page wants it), then the pages, built and shown their start state. Whole
  // runs both here. Staged runs the second as soon as the window has been painted once, while the
  // start page's wheel turns; the program starts this way. Both end in the same window.
  enum class Startup { Whole, Staged };

  // Without a prompter it uses the real dialogs.
  Main(device::Transport& transport, device::TimeService& time, Prompter* prompter = nullptr,
       Startup startup = Startup::Whole);
  ~Main() override;

  // IShell
  Module1& module() override { return *module_; }
  ControlTables& tables() override { return tables_; }
  // The window's prompter and time service go through the transfer gate.
  Prompter& prompter() override { return gate_->prompter(); }
  device::TimeService& time() override { return gate_->time(); }
  device::Transport& transport() override { return transport_; }
  void SetHelp(const QString& text) override;
  void SetStatus(const QString& text) override;
  void SetRefusal(const QString& text) override;
  void SetProgressStatus(const QString& text) override;
  QString Status() const override;
  void SetPercent(const QString& text) override;
  void SetProgress(int value) override;
  void SetLamp(QRgb colour) override;
  void EnBtnRr(std::int64_t b) override;
  void ResetConnect() override;
  std::optional<TransferKind> RunningTransfer() const override { return transfer_; }
  std::int64_t HidError() const override { return hidError_; }
  void SetHidError(std::int64_t value) override { hidError_ = value; }
  TransferOutcome DeviceRead(std::int64_t area, std::int64_t record) override;
  TransferOutcome DeviceWrite(std::int64_t area, std::int64_t record) override;
  TransferOutcome DeviceReadTo(std::int64_t area, std::int64_t record, DeviceImage& target) override;
  TransferOutcome DeviceWriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) override;
  void LinkEnded(const device::Session& link, bool reset) override;
  void RecallPst(std::int64_t preset) override;
  void SendHld() override;
  void SendRls() override;
  void SendRst() override;
  void ReadTtl() override;
  void DisplayNew() override;
  void DisplayLoad() override;
  void ChangePstTtl(std::int64_t preset) override;
  void ChangeSetTtl(std::int64_t setlist) override;
  void ChangeSwTtl(std::int64_t row) override;
  void ChangeDev(std::int64_t device) override;
  void ChangeSngPis(std::int64_t entry) override;
  void ChangePstOdr() override;
  void ShowServiceWindow() override;
  void ShowCopyWindow() override;

  // Start-up, page selection, start page
  bool PagesBuilt() const { return Ctn_Glb1 != nullptr; }
  void ActMainBtn(std::int64_t n);
  void DisplayInitial();
  void DataDefault();
  void Tmr_Open_Action();
  void Tmr_Connect_Action();
  void Cvs_sec_DoubleClick();

  // Controls: members named like their objectName
  ui::PagePanel* Pnl_Main = nullptr;
  Ctn_Trn* Ctn_Trn1 = nullptr;
  Ctn_Pst* Ctn_Pst1 = nullptr;
  Ctn_Sw* Ctn_Sw1 = nullptr;
  Ctn_Glb* Ctn_Glb1 = nullptr;
  Ctn_Ss* Ctn_Ss1 = nullptr;
  Ctn_Open* Ctn_Open1 = nullptr;
  QLabel* Lbl_Status = nullptr;
  QLabel* Lbl_percent = nullptr;
  ui::PictureCanvas* Unit_Logo = nullptr;
  ui::RoundBox* Rr_Connect = nullptr;
  ui::RoundBox* Rr_Btn = nullptr;
  ui::BevelButton* Btn_MainPst = nullptr;
  ui::BevelButton* Btn_MainSs = nullptr;
  ui::BevelButton* Btn_MainSw = nullptr;
  ui::BevelButton* Btn_MainGlb = nullptr;
  ui::BevelButton* Btn_MainTrn = nullptr;
  QTimer* Tmr_Open = nullptr;
  QLabel* Lbl_Help = nullptr;
  QTimer* Tmr_Connect = nullptr;
  ui::RoundBox* Rr_Progress = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  ui::PictureCanvas* Cvs_sec = nullptr;
  WindowSecret* ServiceWindow() const { return secret_; }
  // The copy dialog while it is open, else null.
  WindowCopy* CopyWindow() const { return copy_; }

  std::int64_t StartCnt = 0;
  std::int64_t StartColor = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // IShell, for UnitSession only
  bool BeginTransfer(TransferKind kind) override;
  void EndTalk() override;
  void EndTransfer() override;
  void StopConnectTimer() override;
  void StartConnectTimer() override;

  void CreateControls();  // page panel, start page and timers
  void CreateHeader();
  void CreatePages();
  // The start-up (Event_Open) in two steps: the start page with the header hidden, then the pages,
  // built and shown their start state.
  void OpenStartPage();
  void OpenPages();
  void FillControlTables();
  void ResetPageCursors();
  void RedisplayEditingPages();
  void SendHoldOrRelease(const std::array<std::uint8_t, device::kReportSize>& request);
  // The preset selected last while a transfer ran, recalled once no transfer runs.
  void RecallAfterTransfer();
  // The release (and reset) owed a unit a transfer left held, sent once it answers in normal mode.
  void SendOwedRelease();
  // Sizes the status line to its text and the room the percent label leaves it.
  void PlaceStatus();
  // Closing: ForceQuit ends any transfer's loop, the other windows close and the program quits.
  void Shutdown();

  device::Transport& transport_;
  std::unique_ptr<Prompter> ownPrompter_;
  std::unique_ptr<TransferGate> gate_;
  std::unique_ptr<ui::InputGuard> inputGuard_;  // asks the gate: goes before it
  std::unique_ptr<Module1> module_;
  ControlTables tables_;
  std::int64_t hidError_ = 0;
  std::optional<TransferKind> transfer_;
  int pollStops_ = 0;  // sessions holding the poll stopped
  // Closing the window during a firmware update asks first, without stopping the update.
  std::unique_ptr<Prompter::Question> closeQuestion_;
  bool pagesPending_ = false;
  bool pollBusy_ = false;
  QString status_;  // the status line's whole text (the line may show it cut short)
  // A refusal on the status line stays there until then against a transfer's progress texts.
  std::optional<std::int64_t> refusalUntilMs_;
  std::optional<std::int64_t> recallAfterTransfer_;
  // A transfer lost the unit with it held: the release owed it (true: and the reset).
  std::optional<bool> releaseOwed_;

  QPointer<WindowSecret> secret_;
  QPointer<WindowCopy> copy_;
};

}  // namespace zv
