#pragma once
// What the user's input may reach in the main window.
// - Keys act only where the user is: a key for a control of the pages (the widgets within `pages`,
//   in its window) that is hidden (by itself or by its page) or disabled is dropped, and the control
//   loses the keyboard focus if it holds it itself. Every other window, dialog and popup (a
//   completer's list, a combo box's list, a menu) takes its keys as the toolkit hands them on.
// - When the window is active again (a box or dialog has closed), the keys go back to the control
//   that had them, or to none: the toolkit would hand them to the first control that takes Tab.
// - While its owner says it is shut (a transfer with the unit yields to the event loop), nothing
//   the user does may start an event loop of its own, which would hold the owner's work until it
//   closed: a context menu request is dropped, in any window, and a list that asks (Admits) does not
//   start its drag. The refusal is said.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace zv::ui {

class InputGuard final : public QObject {
 public:
  using Shut = std::function<bool()>;
  using Refuse = std::function<void(const QString& what)>;  // "Menu", "Drag"

  // Watches the application's events for as long as it lives, for the pages within `pages`.
  InputGuard(QWidget* pages, Shut shut, Refuse refuse);
  InputGuard(const InputGuard&) = delete;
  InputGuard& operator=(const InputGuard&) = delete;

  // Asked by a control before it starts an event loop of its own (`what`: "Drag"): false, with the
  // refusal said, while the guard is shut.
  bool Admits(const QString& what) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool OnPages(const QWidget* w) const;
  void WindowActivated(QWidget* window) const;

  QPointer<QWidget> pages_;
  Shut shut_;
  Refuse refuse_;
};

}  // namespace zv::ui
