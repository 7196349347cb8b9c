#pragma once
// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two colours: what the look
// tests hold text and outlines to.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace zv::test {

inline double Luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zv::test
