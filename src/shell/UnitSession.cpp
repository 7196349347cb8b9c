#include "shell/UnitSession.h"

namespace zv {

UnitSession::UnitSession(IShell& shell, End end) : shell_(shell), end_(end) { shell_.StopConnectTimer(); }

UnitSession::~UnitSession() {
  if (abandoned_) return;
  if (end_ == End::UnblockThenPoll) Unblock();
  shell_.StartConnectTimer();
  if (end_ == End::PollThenUnblock) Unblock();
}

void UnitSession::Block(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (!control) continue;
    control->setEnabled(false);
    blocked_.emplace_back(control);
  }
  shell_.EnBtnRr(0);
  barBlocked_ = true;
}

void UnitSession::Unblock() {
  for (const QPointer<QWidget>& control : blocked_) {
    if (control) control->setEnabled(true);
  }
  blocked_.clear();
  if (barBlocked_) shell_.EnBtnRr(1);
  barBlocked_ = false;
}

}  // namespace zv
