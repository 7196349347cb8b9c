#pragma once
// The record commands of a context menu, one piece for every list that has them (the preset list,
// the song and setlist lists, the switch ovals, the global lists): the menu by connection state,
// "Read" and "Write" with the page busy while they wait on the unit and one caution box when they
// fail, "Set to Default" with the connection poll stopped around it, and "Copy to" with its copy
// timer. A page configures one RecordCommands per list and keeps only what is its own: which
// records move, what a read takes into the image, and how the page is drawn again.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/Module1.h"
#include "shell/IShell.h"

class QTimer;
class QWidget;

namespace zv {

inline constexpr const char* kItemRead = "Read from Zandorvik";
inline constexpr const char* kItemWrite = "Write to Zandorvik";
inline constexpr const char* kItemDefault = "Set to Default";
inline constexpr const char* kItemCopy = "Copy to";
inline constexpr int kCopyPeriodMs = 50;

enum class RecordCommand { None, Read, Write, SetToDefault, CopyTo };

// The items of one list's menu: read and write only with a unit in normal mode (ConnectDevice 2),
// then "Set to Default" and "Copy to" where the list has them.
struct RecordMenu {
  QString read = kItemRead;
  QString write = kItemWrite;
  bool defaultAndCopy = true;

  QStringList Items(std::int64_t connectDevice) const;
  // By the exact text, compared in the order "Copy to", "Set to Default", read, write.
  RecordCommand CommandOf(const QString& item) const;
};

// One read or write that the user asked for: one or several record transfers. A write sends the
// image as it stood when the user asked. Every transfer is noted, so that a failure is told in one
// box saying what was and was not read or sent.
class RecordOperation {
 public:
  RecordOperation(IShell& shell, RecordCommand command, std::int64_t record);
  ~RecordOperation();
  RecordOperation(const RecordOperation&) = delete;
  RecordOperation& operator=(const RecordOperation&) = delete;

  // The record the menu acted on, taken when the user asked.
  std::int64_t record() const { return record_; }
  // The image as it stood when the user asked (writes only; reads see the image itself).
  const DeviceImage& asked() const;

  TransferOutcome Read(std::int64_t area, std::int64_t record);
  TransferOutcome ReadTo(std::int64_t area, std::int64_t record, DeviceImage& target);
  // From asked().
  TransferOutcome Write(std::int64_t area, std::int64_t record);
  TransferOutcome WriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source);
  // A transfer the operation does not make after a failure.
  void Skip(std::int64_t area, std::int64_t record);
  // A closing sentence of the page for the box (what the image took, or did not).
  void Note(const QString& sentence);

  bool failed() const { return failed_; }
  // The first transfer was refused because another transfer with the unit was running: nothing was
  // read or sent.
  bool refused() const;
  // A transfer of `area` was made and came through whole.
  bool Completed(std::int64_t area) const;
  // The caution box's text: what failed, then each transfer in order, then the page's notes.
  QString FailureText() const;

 private:
  struct Step {
    bool write;
    std::int64_t area;
    std::int64_t record;
    std::optional<TransferOutcome> outcome;  // none: skipped
  };
  TransferOutcome Noted(bool write, std::int64_t area, std::int64_t record, TransferOutcome outcome);

  IShell& shell_;
  RecordCommand command_;
  std::int64_t record_;
  std::unique_ptr<DeviceImage> asked_;
  std::vector<Step> steps_;
  QStringList notes_;
  bool failed_ = false;
};

// A record transfer in words for its box line: "Preset 011", "Page Titles", "MIDI SysEx".
QString TransferName(std::int64_t area, std::int64_t record);
// One line of a failure box for a transfer (a skipped one when outcome is empty).
QString TransferLine(bool write, std::int64_t area, std::int64_t record, const std::optional<TransferOutcome>& outcome);

class RecordCommands : public QObject {
  Q_OBJECT
 public:
  struct Transfer {
    // The transfers, while the page is busy; op.record() is the record captured when asked.
    std::function<void(RecordOperation& op)> run;
    // Then, with the page usable again: the page drawn from the image.
    std::function<void(const RecordOperation& op)> show;
  };
  struct Setup {
    // Disabled while a read or write waits on the unit, so no choice made meanwhile is dropped.
    QWidget* page = nullptr;
    RecordMenu menu;
    // The record the menu acts on now (captured for a read or write when the user asks).
    std::function<std::int64_t()> record;
    Transfer read;
    Transfer write;
    // "Set to Default" of the record; the piece stops the connection poll around it and says
    // "Default completed.".
    std::function<void()> setDefault;
    // "Copy to": the copy request's kind, the timer's name, and the copy of a confirmed answer
    // (false: nothing was copied, and the page has said why).
    CopyKind copyKind = KindPst;
    const char* copyTimerName = nullptr;
    std::function<bool()> copy;
  };

  // The read of the one record of `area` the menu acts on: a read that fails adds `unchanged` to its
  // box; one that came whole is shown by `shown(record)`.
  static Transfer ReadOne(std::int64_t area, const QString& unchanged, std::function<void(std::int64_t)> shown);
  // The write of the one record of `area` the menu acts on.
  static Transfer WriteOne(std::int64_t area);

  RecordCommands(IShell& shell, Setup setup, QObject* parent);

  // The copy timer (50 ms, repeating), created running as the page's timers are; the main window
  // stops it at start. Null for a list without "Copy to".
  QTimer* copyTimer() const { return copyTimer_; }
  // A read or write of this list waits on the unit.
  bool running() const { return running_; }

  // The context menu at a screen position, and the chosen item's command.
  void ShowMenu(const QPoint& globalPos);
  void Run(RecordCommand command);

 private:
  void RunTransfer(RecordCommand command, const Transfer& transfer);
  void SetToDefault();
  void StartCopy();
  void CopyTick();

  IShell& shell_;
  Setup setup_;
  QTimer* copyTimer_ = nullptr;
  bool running_ = false;
};

}  // namespace zv
