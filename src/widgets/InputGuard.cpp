#include "widgets/InputGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace zv::ui {

namespace {

bool IsKeyEvent(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
         type == QEvent::InputMethod;
}

}  // namespace

InputGuard::InputGuard(QObject* owner, Shut shut, Refuse refuse)
    : QObject(owner), shut_(std::move(shut)), refuse_(std::move(refuse)) {
  guards_.push_back(this);
  QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() { std::erase(guards_, this); }

bool InputGuard::Admits(const QString& what) { return guards_.empty() || !guards_.back()->Refused(what); }

bool InputGuard::Refused(const QString& what) const {
  if (!shut_ || !shut_()) return false;
  if (refuse_) refuse_(what);
  return true;
}

bool InputGuard::eventFilter(QObject* watched, QEvent* e) {
  if (!watched->isWidgetType()) return false;
  const QEvent::Type type = e->type();
  if (IsKeyEvent(type)) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isVisible() && w->isEnabled()) return false;
    w->clearFocus();
    return true;
  }
  if (type == QEvent::ContextMenu) return Refused("Menu");
  return false;
}

}  // namespace zv::ui
