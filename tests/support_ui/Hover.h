#pragma once
// The pointer entering and leaving a control, as the window system reports it to the control.

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace zv::test {

inline void PointerEnters(QWidget* control) {
  const QPointF inside(1, 1);
  QEnterEvent enter(inside, control->mapTo(control->window(), inside), control->mapToGlobal(inside));
  QApplication::sendEvent(control, &enter);
}

inline void PointerLeaves(QWidget* control) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(control, &leave);
}

}  // namespace zv::test
