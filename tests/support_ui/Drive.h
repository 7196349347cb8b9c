#pragma once
// Acting on controls as the toolkit does: a right-click's context menu request, and one tick of a
// running timer (delivered as the timer's own event, so its timeout connections run), without
// waiting in real time.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace zv::test {

// The context menu request of a right-click at `pos` in `control` (a list's viewport for a list).
inline void RightClick(QWidget* control, QPoint pos = QPoint(2, 2)) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, control->mapToGlobal(pos));
  QApplication::sendEvent(control, &event);
}

// One tick of `timer`; nothing when it is not running.
inline void Tick(QTimer* timer) {
  if (!timer->isActive()) return;
  QTimerEvent event(timer->timerId());
  QApplication::sendEvent(timer, &event);
}

}  // namespace zv::test
