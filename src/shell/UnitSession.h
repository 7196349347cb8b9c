#pragma once
// One session with the unit, held for a scope: the connection poll stops when the session begins
// and runs again when it ends, whichever way the scope is left. Controls the session blocks stay
// disabled until its end, when they are enabled again before or after the poll restarts, in the
// order the command wants. A session that the program's closing cuts short (Abandon) leaves the
// poll stopped and the controls blocked: the window is going away.

#include <QPointer>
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

  explicit UnitSession(IShell& shell, End end = End::UnblockThenPoll);
  ~UnitSession();
  UnitSession(const UnitSession&) = delete;
  UnitSession& operator=(const UnitSession&) = delete;

  // Disables `controls`, in this order, and then the page-button bar, until the session ends.
  void Block(std::initializer_list<QWidget*> controls);
  // The program is closing: nothing is restored.
  void Abandon() { abandoned_ = true; }

 private:
  void Unblock();

  IShell& shell_;
  End end_;
  std::vector<QPointer<QWidget>> blocked_;
  bool barBlocked_ = false;
  bool abandoned_ = false;
};

}  // namespace zv
