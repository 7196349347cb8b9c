#pragma once
// What the user's input may reach, for the whole application.
// - Keys act only where the user is: a key for a control that is hidden (by itself or by its page)
//   or disabled is dropped, and the control loses the keyboard focus.
// - While its owner says it is shut (a transfer with the unit yields to the event loop), nothing
//   the user does may start an event loop of its own, which would hold the owner's work until it
//   closed: a context menu request is dropped and a list's drag does not start. The refusal is said.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace zv::ui {

class InputGuard final : public QObject {
 public:
  using Shut = std::function<bool()>;
  using Refuse = std::function<void(const QString& what)>;  // "Menu", "Drag"

  // Watches the application's events for as long as it lives (`owner` may end that life earlier);
  // the guard made last is the one that Admits asks.
  InputGuard(QObject* owner, Shut shut, Refuse refuse);
  ~InputGuard() override;
  InputGuard(const InputGuard&) = delete;
  InputGuard& operator=(const InputGuard&) = delete;

  // Asked by a control before it starts an event loop of its own (`what`: "Drag"): false, with the
  // refusal said, while the guard is shut.
  static bool Admits(const QString& what);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool Refused(const QString& what) const;

  Shut shut_;
  Refuse refuse_;
  static inline std::vector<InputGuard*> guards_;  // in the order made
};

}  // namespace zv::ui
