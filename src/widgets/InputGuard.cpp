#include "widgets/InputGuard.h"

#include <QApplication>
#include <QEvent>

namespace zv::ui {

namespace {

bool IsKeyEvent(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
         type == QEvent::InputMethod;
}

}  // namespace

InputGuard::InputGuard(QWidget* pages, Shut shut, Refuse refuse)
    : pages_(pages), shut_(std::move(shut)), refuse_(std::move(refuse)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool InputGuard::Admits(const QString& what) const {
  if (!shut_ || !shut_()) return true;
  if (refuse_) refuse_(what);
  return false;
}

// Within the pages and in their window: a popup of a page's control is a window of its own.
bool InputGuard::OnPages(const QWidget* w) const { return pages_ && pages_->isAncestorOf(w); }

// Sent before the toolkit gives the window's focus back. A window whose control had no focus (or
// one that no longer shows) takes it itself, so that the toolkit hands it to no control.
void InputGuard::WindowActivated(QWidget* window) const {
  const QWidget* had = window->focusWidget();
  if (had && had->isVisible() && had->isEnabled()) return;
  window->setFocus(Qt::ActiveWindowFocusReason);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* e) {
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  const QEvent::Type type = e->type();
  if (IsKeyEvent(type)) {
    if (!OnPages(w) || (w->isVisible() && w->isEnabled())) return false;
    if (QApplication::focusWidget() == w) w->clearFocus();
    return true;
  }
  if (type == QEvent::WindowActivate && pages_ && w == pages_->window()) WindowActivated(w);
  if (type == QEvent::ContextMenu) return !Admits("Menu");
  return false;
}

}  // namespace zv::ui
