/*
 * Carries out one list's context-menu record commands. ShowMenu builds the items from the
 * connection state and passes the chosen text to Run, which dispatches by command. Read and Write
 * go through RunTransfer, which makes a RecordOperation, runs the page's transfers while the page
 * is disabled, then sets the status line, lets the page redraw, and shows at most one caution box.
 * The operation keeps each transfer as a step, and the box text is built from those steps line by
 * line. "Set to Default" runs inside a local UnitSession; "Copy to" starts the shared copy request
 * and polls its answer on the copy timer.
 */
#include "shell/RecordCommands.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "model/RecordCopy.h"
#include "shell/RecordNames.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"

namespace zv {

namespace {

constexpr std::int64_t kNormalMode = 2;

// The page disabled, with the busy pointer over it, while its transfers wait on the unit; the
// focus it had comes back after.
class BusyPage {
 public:
  BusyPage(QWidget* page, bool& running) : page_(page), running_(running) {
    // The flag is raised before the null check, so re-entry is blocked even for a list without a
    // page.
    running_ = true;
    if (!page_) return;
    QWidget* focus = QApplication::focusWidget();
    // Focus is remembered only when it lies inside the disabled page; focus elsewhere is left
    // alone.
    if (focus && page_->isAncestorOf(focus)) focus_ = focus;
    page_->setEnabled(false);
    page_->setCursor(Qt::BusyCursor);
  }
  ~BusyPage() {
    running_ = false;
    if (!page_) return;
    page_->unsetCursor();
    page_->setEnabled(true);
    // Guarded pointers, because the page or the focused widget may be destroyed while transfers
    // pump events; focus returns only to a widget that can still take it.
    if (focus_ && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus(Qt::OtherFocusReason);
  }
  BusyPage(const BusyPage&) = delete;
  BusyPage& operator=(const BusyPage&) = delete;

 private:
  QPointer<QWidget> page_;
  QPointer<QWidget> focus_;
  bool& running_;
};

}  // namespace

// ---- Menu -----------------------------------------------------------------------------------

QStringList RecordMenu::Items(std::int64_t connectDevice) const {
  QStringList items;
  // With ConnectDevice other than 2 and a list without default and copy, the list is empty and
  // ShowMenu shows no menu at all.
  if (connectDevice == kNormalMode) items << read << write;
  if (defaultAndCopy) items << kItemDefault << kItemCopy;
  return items;
}

RecordCommand RecordMenu::CommandOf(const QString& item) const {
  // The fixed items are matched first and only where the list offers them, so a read or write
  // label equal to one of them is taken as that fixed item.
  if (defaultAndCopy && item == kItemCopy) return RecordCommand::CopyTo;
  if (defaultAndCopy && item == kItemDefault) return RecordCommand::SetToDefault;
  if (item == read) return RecordCommand::Read;
  if (item == write) return RecordCommand::Write;
  return RecordCommand::None;
}

// ---- One operation ----------------------------------------------------------------------------

RecordOperation::RecordOperation(IShell& shell, RecordCommand command, std::int64_t record)
    : shell_(shell), command_(command), record_(record) {
  // The snapshot is taken here, when the user asks and before any pause, so edits made during the
  // transfer's waits are not sent.
  if (command == RecordCommand::Write) asked_ = std::make_unique<DeviceImage>(shell.module().image());
}

RecordOperation::~RecordOperation() = default;

// Reads hold no snapshot and fall back to the live image.
const DeviceImage& RecordOperation::asked() const { return asked_ ? *asked_ : shell_.module().image(); }

// Every made transfer is kept as a step; failed_ once set stays set, and the outcome is returned
// so the page can branch on it.
TransferOutcome RecordOperation::Noted(bool write, std::int64_t area, std::int64_t record, TransferOutcome outcome) {
  steps_.push_back({write, area, record, outcome});
  if (!outcome.complete()) failed_ = true;
  return outcome;
}

TransferOutcome RecordOperation::Read(std::int64_t area, std::int64_t record) {
  return Noted(false, area, record, shell_.DeviceRead(area, record));
}

TransferOutcome RecordOperation::ReadTo(std::int64_t area, std::int64_t record, DeviceImage& target) {
  return Noted(false, area, record, shell_.DeviceReadTo(area, record, target));
}

TransferOutcome RecordOperation::Write(std::int64_t area, std::int64_t record) {
  return WriteFrom(area, record, asked());
}

TransferOutcome RecordOperation::WriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) {
  return Noted(true, area, record, shell_.DeviceWriteFrom(area, record, source));
}

void RecordOperation::Skip(std::int64_t area, std::int64_t record) {
  // A skipped step has no outcome, and whether it counts as a write comes from the command, not
  // from the call.
  steps_.push_back({command_ == RecordCommand::Write, area, record, std::nullopt});
}

bool RecordOperation::Completed(std::int64_t area) const {
  for (const Step& step : steps_) {
    // Any whole transfer of the area counts: a failed read of an area followed by a whole one
    // still gives true.
    if (step.area == area && step.outcome && step.outcome->complete()) return true;
  }
  return false;
}

bool RecordOperation::refused() const {
  // Only a Busy first step is a refusal; a later Busy step counts as an ordinary failure, because
  // earlier steps already moved data.
  return !steps_.empty() && steps_.front().outcome && steps_.front().outcome->failure == TransferOutcome::Failure::Busy;
}

void RecordOperation::Note(const QString& sentence) { notes_ << sentence; }

QString RecordOperation::FailureText() const {
  QStringList lines;
  lines << (command_ == RecordCommand::Write ? "Writing to Zandorvik failed." : "Reading from Zandorvik failed.");
  // For a read whose first record came and whose second was skipped, this gives the heading, then
  // "Read: …", then "Not read: …", then the page's notes.
  for (const Step& step : steps_) lines << TransferLine(step.write, step.area, step.record, step.outcome);
  lines << notes_;
  return lines.join('\n');
}

QString TransferName(std::int64_t area, std::int64_t record) {
  if (area == AreaSys) return "MIDI SysEx";
  // The one-record areas: the index asks for the quiet double read of the global record, say.
  const QString name = RecordInWords(static_cast<int>(area), area >= AreaPgTtl ? 0 : record);
  // The fallback reads, for record 5 of area 7, "Record 5 of area 7".
  return name.isEmpty() ? QString("Record %1 of area %2").arg(record).arg(area) : name;
}

QString TransferLine(bool write, std::int64_t area, std::int64_t record,
                     const std::optional<TransferOutcome>& outcome) {
  using Failure = TransferOutcome::Failure;
  const QString name = TransferName(area, record);
  const QString notDone = write ? "Not sent: " : "Not read: ";
  // No outcome means the step was skipped.
  if (!outcome) return notDone + name + ".";
  switch (outcome->failure) {
    case Failure::None: return (write ? "Sent: " : "Read: ") + name + ".";
    case Failure::Busy: return notDone + name + " (another transfer with Zandorvik was running).";
    case Failure::Unreachable: return notDone + name + " (Zandorvik could not be reached).";
    case Failure::NoAnswer:
    // These two need the position where the transfer broke off, handled below.
    case Failure::PartlySent: break;
  }
  const QString where = RecordInWords(static_cast<int>(area), outcome->record);
  // The position is added only when it names something other than the transfer itself, as in a
  // one-record area where both texts agree.
  const QString at = where.isEmpty() || where == name ? QString() : " at " + where;
  if (outcome->failure == Failure::PartlySent) {
    return "Not sent whole: " + name + " (Zandorvik could not be reached" + at + "). Zandorvik may hold it incomplete.";
  }
  // A NoAnswer write had gone out whole, so it is reported as sent but unconfirmed.
  if (write) return "Sent, but Zandorvik did not answer" + at + ": " + name + ". Zandorvik may hold it incomplete.";
  return notDone + name + " (Zandorvik gave no complete answer" + at + ").";
}

// ---- The commands -----------------------------------------------------------------------------

RecordCommands::Transfer RecordCommands::ReadOne(std::int64_t area, const QString& unchanged,
                                                 std::function<void(std::int64_t)> shown) {
  return {[area, unchanged](RecordOperation& op) {
            // The page's note is added only when this read fails; the show step below runs only
            // when no step failed.
            if (!op.Read(area, op.record())) op.Note(unchanged);
          },
          [shown = std::move(shown)](const RecordOperation& op) {
            if (!op.failed()) shown(op.record());
          }};
}

RecordCommands::Transfer RecordCommands::WriteOne(std::int64_t area) {
  // No show step: RunTransfer checks for one before calling it.
  return {[area](RecordOperation& op) { op.Write(area, op.record()); }, {}};
}

RecordCommands::RecordCommands(IShell& shell, Setup setup, QObject* parent)
    : QObject(parent), shell_(shell), setup_(std::move(setup)) {
  // A timer is made only when both the copy action and a timer name are given; otherwise
  // copyTimer_ stays null and Run ignores "Copy to".
  if (setup_.copy && setup_.copyTimerName) {
    copyTimer_ = new QTimer(this);
    copyTimer_->setObjectName(setup_.copyTimerName);
    copyTimer_->setInterval(kCopyPeriodMs);
    copyTimer_->start();  // created running; the main window switches it off at start
    connect(copyTimer_, &QTimer::timeout, this, &RecordCommands::CopyTick);
  }
}

void RecordCommands::ShowMenu(const QPoint& globalPos) {
  // Transfers pump events while they wait, so a second menu could otherwise open in the middle of
  // one.
  if (running_) return;
  const QStringList items = setup_.menu.Items(shell_.module().ConnectDevice);
  if (items.isEmpty()) return;  // no unit in normal mode and nothing else to offer: no menu
  const QString chosen = shell_.prompter().chooseMenuItem(items, globalPos);
  if (!chosen.isEmpty()) Run(setup_.menu.CommandOf(chosen));
}

void RecordCommands::Run(RecordCommand command) {
  if (running_) return;
  switch (command) {
    case RecordCommand::Read: RunTransfer(command, setup_.read); break;
    case RecordCommand::Write: RunTransfer(command, setup_.write); break;
    case RecordCommand::SetToDefault:
      if (setup_.setDefault) SetToDefault();
      break;
    case RecordCommand::CopyTo:
      if (copyTimer_) StartCopy();
      break;
    case RecordCommand::None: break;
  }
}

void RecordCommands::RunTransfer(RecordCommand command, const Transfer& transfer) {
  if (!transfer.run) return;
  // The record is read once, here, when the user asks; without a record function it is 0.
  RecordOperation op(shell_, command, setup_.record ? setup_.record() : 0);
  {
    // The busy scope closes before the status line, the redraw and the box, so the page is usable
    // again and its focus restored before they run.
    const BusyPage busy(setup_.page, running_);
    transfer.run(op);
  }
  const bool write = command == RecordCommand::Write;
  // A later transfer of the operation may have said "completed"; the line says how it all went.
  if (op.refused()) {
    shell_.SetRefusal(write ? status::kWritingRefused : status::kReadingRefused);
  } else if (op.failed()) {
    shell_.SetStatus(write ? status::kWritingFailed : status::kReadingFailed);
  }
  if (transfer.show) transfer.show(op);
  // A refusal changed nothing and is told on the status line only: a box, modal, would hold the
  // running transfer's waits, and the unit in its hold, for as long as it stays open.
  if (op.failed() && !op.refused()) shell_.prompter().caution(op.FailureText());
}

void RecordCommands::SetToDefault() {
  // A local session talks to no unit, but it is refused while a transfer runs; it lives to the end
  // of the method, keeping the poll stopped around the default.
  const UnitSession session(shell_, TransferKind::Local, status::Refused(kItemDefault));
  if (!session.held()) return;
  setup_.setDefault();
  shell_.SetStatus(status::kDefaultCompleted);
  shell_.module().ConnectDeviceOld = 0;
}

void RecordCommands::StartCopy() {
  // The request is set before the modal copy dialog opens, and the timer is started only after the
  // dialog returns, so the first tick finds the dialog's answer.
  StartCopyRequest(shell_.module(), setup_.copyKind);
  shell_.ShowCopyWindow();
  copyTimer_->start(kCopyPeriodMs);
}

void RecordCommands::CopyTick() {
  // A request of another list has replaced this list's before this timer took its answer (the
  // lists share the one copy request): the answer is the other list's to take.
  if (shell_.module().CopyWhat != setup_.copyKind) {
    copyTimer_->stop();
    return;
  }
  switch (TakeCopyAnswer(shell_.module())) {
    // A pending answer keeps the timer polling; a cancelled one ends it without a copy.
    case CopyAnswer::Pending: return;
    case CopyAnswer::Cancelled: copyTimer_->stop(); return;
    case CopyAnswer::Confirmed: break;
  }
  copyTimer_->stop();
  // When the copy did nothing, the page has already said why, so no status is written.
  if (!setup_.copy()) return;
  shell_.SetStatus(status::kCopyCompleted);
  // Makes the next poll write the connection text again.
  shell_.ResetConnect();
}

}  // namespace zv
