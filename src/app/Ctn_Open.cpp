/*
 * Builds the start page: a black 64-pixel square holding twelve white ovals on a circle of radius
 * 20 around page point (580, 233), and a logo canvas below it. Each oval's centre is worked out in
 * page coordinates and then shifted by the square's origin, since the ovals are children of the
 * square. OvalNumber gives 1-based access to them.
 */
#include "app/Ctn_Open.h"

#include <cmath>
#include <numbers>

#include "widgets/Look.h"

namespace zv {

namespace {
constexpr int kRectLeft = 548;
constexpr int kRectTop = 200;
constexpr int kWheelX = 580;
constexpr int kWheelY = 233;
constexpr int kWheelRadius = 20;
constexpr int kOvalSize = 6;
}  // namespace

Ctn_Open::Ctn_Open(QWidget* parent) : QWidget(parent) {
  setObjectName("Ctn_Open");
  resize(1160, 665);
  setAutoFillBackground(true);

  rectangle1_ = new ui::RoundBox(this);
  rectangle1_->setObjectName("Rectangle1");
  rectangle1_->setGeometry(kRectLeft, kRectTop, 64, 64);
  rectangle1_->setFillColor(ui::Color(ui::kBlack));
  rectangle1_->setBorder(ui::Color(ui::kBlack), 1);
  rectangle1_->setCornerSize(0, 0);

  for (int k = 12; k >= 1; --k) {
    auto* oval = new ui::Oval(rectangle1_);
    oval->setObjectName(QString("Oval%1").arg(k));
    oval->setBorderColor(ui::Color(ui::kWhite));
    oval->setFillColor(ui::Color(ui::kWhite));
    // Steps of 30 degrees: k=1 gives angle 0, centre (580, 213), the top; k=4 gives pi/2, centre
    // (600, 233). Because y grows downwards, the numbers run clockwise.
    const double angle = (k - 1) * std::numbers::pi / 6.0;
    const int cx = kWheelX + static_cast<int>(std::lround(kWheelRadius * std::sin(angle)));
    const int cy = kWheelY - static_cast<int>(std::lround(kWheelRadius * std::cos(angle)));
    // Positions are page coordinates; the oval lives inside Rectangle1.
    oval->setGeometry(cx - 3 - kRectLeft, cy - 3 - kRectTop, kOvalSize, kOvalSize);
    ovals_[k - 1] = oval;
  }

  logo_ = new ui::PictureCanvas(this);
  logo_->setObjectName("Trevalo_Logo");
  logo_->setGeometry(480, 520, 200, 30);
}

// Any k outside 1..12, zero included, yields nullptr rather than reading past ovals_.
ui::Oval* Ctn_Open::OvalNumber(int k) const { return (k >= 1 && k <= 12) ? ovals_[k - 1] : nullptr; }

}  // namespace zv
