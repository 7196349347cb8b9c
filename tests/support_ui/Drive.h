#pragma once
// Acting on controls as the toolkit does: clicks and drags on list rows, a right-click's context
// menu request, and one tick of a running timer (delivered as the timer's own event, so its timeout
// connections run), without waiting in real time.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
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

// A right-click on `control` as the platform delivers it: the press, the context menu request at
// the same point, then the release.
inline void RightButtonClick(QWidget* control, QPoint pos = QPoint(2, 2)) {
  const QPointF at(pos);
  const QPointF global = control->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(control, &press);
  RightClick(control, pos);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(control, &release);
}

// A right-click on row `row` of a list as the platform delivers it: the press, the context menu
// request at the same point, then the release. The row is scrolled into view first.
inline void RightClickRow(QAbstractItemView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  QWidget* viewport = list->viewport();
  const QPoint at = list->visualRect(index).center();
  const QPointF global = viewport->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  RightClick(viewport, at);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
}

// A left click on the cell of row `row` and column `column` of a list: press and release, as the
// platform delivers them. The row is scrolled into view first.
inline void ClickRow(QAbstractItemView* list, int row, int column = 0) {
  const QModelIndex index = list->model()->index(row, column);
  list->scrollTo(index);
  QWidget* viewport = list->viewport();
  const QPointF at = QPointF(list->visualRect(index).center());
  const QPointF global = viewport->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
}

// A double-click with the left button on row `row` of a list: press, release, double-click and
// release, as the platform delivers them. The row is scrolled into view first.
inline void DoubleClickRow(QAbstractItemView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  QWidget* viewport = list->viewport();
  const QPointF at = QPointF(list->visualRect(index).center());
  const QPointF global = viewport->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
}

// A drag of row `row` of a list onto row `to` with the left button, as the platform delivers it:
// the press on the row, a move of one pixel with the button held, a move past the distance that
// starts a drag, one onto `to`, then the release there. A drag the list starts runs its own event
// loop inside the move that starts it. The row is scrolled into view first.
inline void MouseDragRow(QAbstractItemView* list, int row, int to) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  QWidget* viewport = list->viewport();
  const QPoint from = list->visualRect(index).center();
  const QPoint onto = list->visualRect(list->model()->index(to, 0)).center();
  const int toward = to < row ? -1 : 1;
  const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  for (const QPoint at :
       {from + QPoint(0, toward), from + QPoint(0, toward * (QApplication::startDragDistance() + 1)), onto}) {
    send(QEvent::MouseMove, at, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, onto, Qt::NoButton);
}

// One tick of `timer`; nothing when it is not running.
inline void Tick(QTimer* timer) {
  if (!timer->isActive()) return;
  QTimerEvent event(timer->timerId());
  QApplication::sendEvent(timer, &event);
}

}  // namespace zv::test
