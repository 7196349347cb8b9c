#pragma once
// Where a control stands, for layout tests. A caption may have been widened to fit its text in
// the installed font; it then still covers its place and keeps the edge its alignment anchors. A
// caption whose font is higher than its place grows as much up as down, keeping its middle line.
// A list that shows whole rows only may lose at its bottom the pixels left over by its rows.

#include <QLabel>
#include <QRect>
#include <QWidget>
#include <cstdlib>

#include "widgets/ListBox.h"

namespace zv::test {

inline bool StandsAt(const QWidget* control, const QWidget* top, QRect place) {
  const QRect got(control->mapTo(top, QPoint(0, 0)), control->size());
  if (const auto* list = qobject_cast<const ui::ListBox*>(control); list && list->visibleRows() > 0) {
    return got.topLeft() == place.topLeft() && got.width() == place.width() && got.height() <= place.height() &&
           place.height() - got.height() < list->visibleRows();
  }
  const auto* label = qobject_cast<const QLabel*>(control);
  if (!label || got == place) return got == place;
  if (!got.contains(place)) return false;
  if (got.height() != place.height() &&
      (std::abs(got.center().y() - place.center().y()) > 1 || got.height() > label->fontMetrics().height())) {
    return false;
  }
  const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
  if (h & Qt::AlignRight) return got.right() == place.right();
  if (h & Qt::AlignHCenter) return std::abs(got.center().x() - place.center().x()) <= 1;
  return got.left() == place.left();
}

}  // namespace zv::test
