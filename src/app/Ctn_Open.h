#pragma once
// The start page: a busy wheel of twelve ovals and the maker's logo.

#include <QWidget>

#include "widgets/Widgets.h"

namespace zv {

class Ctn_Open : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Open(QWidget* parent = nullptr);

  ui::RoundBox* Rectangle1() const { return rectangle1_; }
  // Oval number k, 1..12 (Oval1 at the top, the numbers running clockwise).
  ui::Oval* OvalNumber(int k) const;
  ui::PictureCanvas* Trevalo_Logo() const { return logo_; }

 private:
  ui::RoundBox* rectangle1_;
  ui::Oval* ovals_[12] = {};
  ui::PictureCanvas* logo_;
};

}  // namespace zv
