#pragma once
// A transfer with the unit runs on the window's thread and yields to its event loop (its pauses,
// its turns between records), so whatever the user does meanwhile runs inside that yield. Nothing
// started there may run an event loop of its own (a context menu, a drag, a modal box or dialog):
// the transfer would wait under it, the unit held, until it closed. The gate counts the yields and
// is shut inside those of a running transfer: a box is then shown without waiting, and what cannot
// go on without an answer is refused and said on the status line. The transfer's own code, between
// its yields, asks its questions as ever.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "device/TimeService.h"
#include "shell/Prompter.h"

namespace zv {

class TransferGate {
 public:
  using Say = std::function<void(const QString& text)>;
  // `time` and `prompter` are the real ones; `say` writes the status line.
  TransferGate(device::TimeService& time, Prompter& prompter, Say say);
  ~TransferGate();
  TransferGate(const TransferGate&) = delete;
  TransferGate& operator=(const TransferGate&) = delete;

  // What the window hands out: the time service, counting its yields, and the prompter, gated.
  device::TimeService& time();
  Prompter& prompter();

  // A transfer begins to talk to the unit, or has had its last answer.
  void TransferBegins();
  void TransferEnds();
  bool Talking() const { return transfer_; }
  // Inside a yield of the running transfer: no event loop may start now.
  bool Shut() const;
  // Says that `what` ("Menu", "Drag") was refused.
  void Refuse(const QString& what) const;

 private:
  class CountedTime;
  class GatedPrompter;

  Say say_;
  std::unique_ptr<CountedTime> time_;
  std::unique_ptr<GatedPrompter> prompter_;
  bool transfer_ = false;
  int transferDepth_ = 0;  // the yields that were running when the transfer began
};

}  // namespace zv
