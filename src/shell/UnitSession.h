#pragma once
// One session with the unit, held for a scope: the one way a command takes the transfer slot and
// stops the connection poll. A session begins unless a transfer with the unit runs; then it holds
// nothing, changes nothing and the status line says the command was refused. Begun, it stops the
// poll (unless the command leaves it running) and takes the slot (a transfer kind); when the scope
// ends, whichever way it is left, controls it blocked are enabled again before or after the poll
// restarts, in the order the command wants, and the slot is freed. A session that the program's
// closing cuts short (Abandon) frees the slot and leaves the poll stopped and the controls blocked:
// the window is going away.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "shell/IShell.h"

namespace zv {

class UnitSession {
 public:
  enum class End {
    UnblockThenPoll,  // the bulk transfers
    PollThenUnblock,  // the firmware update
  };
  enum class Poll {
    Stop,  // stopped for the session
    Run,   // left running (NEW and LOGIN leave the poll alone)
  };

  UnitSession(IShell& shell, TransferKind kind, const QString& refusal, End end = End::UnblockThenPoll,
              Poll poll = Poll::Stop);
  ~UnitSession();
  UnitSession(const UnitSession&) = delete;
  UnitSession& operator=(const UnitSession&) = delete;

  // False when the command was refused: it must do nothing.
  bool held() const { return held_; }

  // Disables `controls`, in this order, and then the page-button bar, until the session ends.
  void Block(std::initializer_list<QWidget*> controls);
  // The unit has had its last message: what the user opens from now on may wait on the user (no
  // transfer yields under it any more). The slot, the poll and the blocked controls still wait for
  // the end of the scope.
  void EndTalk();
  // The program is closing: nothing is restored.
  void Abandon() { abandoned_ = true; }

 private:
  void Unblock();

  IShell& shell_;
  End end_;
  bool stopsPoll_;
  bool held_ = false;
  bool slot_ = false;
  bool talking_ = false;
  std::vector<QPointer<QWidget>> blocked_;
  bool barBlocked_ = false;
  bool abandoned_ = false;
};

}  // namespace zv
