/*
 * Carries out a scope-held session. The constructor either takes the slot or sets the refusal and
 * holds nothing. Block and Unblock switch controls and the page-button bar. The destructor
 * restores them around the poll restart.
 */
#include "shell/UnitSession.h"

namespace zv {

UnitSession::UnitSession(IShell& shell, TransferKind kind, const QString& refusal, End end, Poll poll)
    : shell_(shell), end_(end), stopsPoll_(poll == Poll::Stop) {
  // Local sessions take no slot and only need no transfer running; other kinds ask BeginTransfer
  // for the slot.
  const bool free = kind == TransferKind::Local ? !shell_.RunningTransfer() : shell_.BeginTransfer(kind);
  if (!free) {
    shell_.SetRefusal(refusal);
    return;
  }
  held_ = true;
  slot_ = kind != TransferKind::Local;
  talking_ = slot_;
  if (stopsPoll_) shell_.StopConnectTimer();
}

UnitSession::~UnitSession() {
  if (!held_) return;
  // Abandoned sessions restore nothing but still free the slot below.
  if (!abandoned_) {
    if (end_ == End::UnblockThenPoll) Unblock();
    if (stopsPoll_) shell_.StartConnectTimer();
    if (end_ == End::PollThenUnblock) Unblock();
  }
  if (slot_) shell_.EndTransfer();
}

void UnitSession::EndTalk() {
  if (!talking_) return;
  talking_ = false;
  shell_.EndTalk();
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
    // Controls deleted meanwhile are null here and are skipped.
    if (control) control->setEnabled(true);
  }
  blocked_.clear();
  if (barBlocked_) shell_.EnBtnRr(1);
  barBlocked_ = false;
}

}  // namespace zv
