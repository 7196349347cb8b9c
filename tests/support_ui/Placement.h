#pragma once
// Where a control stands, for layout tests. A caption may have been widened to fit its text in
// the installed font; it then still covers its place and keeps the edge its alignment anchors. A
// caption whose font is higher than its place grows as much up as down, keeping its middle line.

#include <QLabel>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace zv::test {

inline bool StandsAt(const QWidget* control, const QWidget* top, QRect place) {
  const QRect got(control->mapTo(top, QPoint(0, 0)), control->size());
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
