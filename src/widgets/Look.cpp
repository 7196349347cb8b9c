#include "widgets/Look.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zv::ui {

namespace {

// The linear light of each 8-bit sRGB value, for the relative luminance of a colour.
const std::array<float, 256>& LinearLight() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int v = 0; v < 256; ++v) {
      const double s = v / 255.0;
      t[static_cast<std::size_t>(v)] =
          static_cast<float>(s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4));
    }
    return t;
  }();
  return table;
}

float Luminance(QRgb rgb) {
  const std::array<float, 256>& light = LinearLight();
  return 0.2126f * light[static_cast<std::size_t>(qRed(rgb))] + 0.7152f * light[static_cast<std::size_t>(qGreen(rgb))] +
         0.0722f * light[static_cast<std::size_t>(qBlue(rgb))];
}

// The 8-bit sRGB value of a linear light.
int Encoded(double light) {
  const double s = light <= 0.03928 / 12.92 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::lround(s * 255)), 0, 255);
}

// Fusion, with check boxes and radio buttons drawn to be seen on the black ground (a light frame
// and a white mark; dimmed, still readable, when disabled) and context menus that stand out from
// the black lists they open over (a dark grey body in a light outline).
class DarkStyle : public QProxyStyle {
 public:
  explicit DarkStyle(QStyle* fusion) : QProxyStyle(fusion) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
      DrawIndicator(element == PE_IndicatorRadioButton, *option, *painter);
      return;
    }
    // Only context menus: a popup menu's open list keeps the look the pages were drawn with.
    if ((element == PE_PanelMenu || element == PE_FrameMenu) && qobject_cast<const QMenu*>(widget)) {
      if (element == PE_PanelMenu) {
        painter->fillRect(option->rect, Color(kMenuGround));
      } else {
        painter->save();
        painter->setPen(Color(kMenuFrame));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
      }
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_MenuPanelWidth ? std::max(value, 1) : value;  // room for the outline
  }

 private:
  static void DrawIndicator(bool radio, const QStyleOption& option, QPainter& p) {
    const bool enabled = option.state & State_Enabled;
    const QColor frame = Color(enabled ? kIndicatorFrame : kIndicatorFrameGreyed);
    const QColor mark = Color(enabled ? kWhite : kDimText);
    const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1.5));
    p.setBrush(Color(enabled ? kBlack : kDimGround));
    if (radio) {
      p.drawEllipse(square);
      if (option.state & State_On) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        const qreal inset = side * 0.27;
        p.drawEllipse(square.adjusted(inset, inset, -inset, -inset));
      }
    } else {
      p.drawRect(square);
      if (option.state & (State_On | State_NoChange)) {
        p.setPen(QPen(mark, std::max(1.5, side * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const qreal x = square.left();
        const qreal y = square.top();
        if (option.state & State_NoChange) {
          p.drawLine(QPointF(x + side * 0.25, y + side * 0.5), QPointF(x + side * 0.75, y + side * 0.5));
        } else {
          const QPointF tick[] = {{x + side * 0.22, y + side * 0.52},
                                  {x + side * 0.42, y + side * 0.72},
                                  {x + side * 0.78, y + side * 0.28}};
          p.drawPolyline(tick, 3);
        }
      }
    }
    p.restore();
  }
};

// A frame around the widget that has the keyboard focus, whatever its kind: it follows the focus
// from widget to widget, lies just outside the widget in its parent, takes no mouse and no focus.
class FocusRing : public QWidget {
 public:
  static constexpr int kWidth = 2;

  FocusRing() {
    setObjectName(QStringLiteral("qt_zv_focus_ring"));  // not a control of any page
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoChildEventsForParent);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  void follow(QWidget* target) {
    if (target == target_ && (!target || parentWidget() == target->parentWidget())) {
      place();
      return;
    }
    if (target_) {
      target_->removeEventFilter(this);
      disconnect(target_, nullptr, this, nullptr);
    }
    target_ = target;
    if (!target_) {
      hide();
      return;
    }
    target_->installEventFilter(this);
    connect(target_, &QObject::destroyed, this, &QWidget::hide);
    setParent(target_->parentWidget());
    place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_) {
      switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange: place(); break;
        default: break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Color(kFocusFrame));
  }

 private:
  void place() {
    if (!target_ || !target_->isVisible()) {
      hide();
      return;
    }
    const QRect around = target_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth);
    setGeometry(around);
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
  }

  QPointer<QWidget> target_;
};

// Keeps the one focus ring around the control that takes the keys: the focus object of the window
// the keys go to. That is the active window, or, while none is (a box, dialog or menu has closed and
// the window system has not activated the window under it again), the window active last that still
// shows: its keys still reach its focus object. The window's own focus object is followed, not the
// application's focus widget, which is none while no window is active. Popups (a menu, a popup
// menu's open list) draw their own.
class FocusFollower : public QObject {
 public:
  explicit FocusFollower(QApplication& app) : QObject(&app) {
    setObjectName(QStringLiteral("zv_focus_follower"));
    connect(&app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
      if (window) Activated(window);
      Follow();
    });
    connect(&app, &QApplication::focusChanged, this, [this] { Follow(); });
    if (QWindow* window = QGuiApplication::focusWindow()) Activated(window);
  }

 private:
  // The window joins the end of the activation order; its focus object is followed from now on,
  // whether it is active or not (a click in a window that is not active moves its focus too).
  void Activated(QWindow* window) {
    std::erase_if(order_, [window](const QPointer<QWindow>& w) { return !w || w == window; });
    order_.emplace_back(window);
    connect(window, &QWindow::focusObjectChanged, this, &FocusFollower::Follow, Qt::UniqueConnection);
  }

  QWindow* KeysWindow() const {
    if (QWindow* active = QGuiApplication::focusWindow()) return active;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      if (*it && (*it)->isVisible() && (*it)->type() != Qt::Popup) return *it;
    }
    return nullptr;
  }

  void Follow() {
    QWindow* window = KeysWindow();
    auto* now = window && window->type() != Qt::Popup ? qobject_cast<QWidget*>(window->focusObject()) : nullptr;
    const bool framed = now && !now->isWindow() && now->parentWidget() && now->focusPolicy() != Qt::NoFocus &&
                        now->window()->windowType() != Qt::Popup;
    if (!framed) {
      if (ring_) ring_->follow(nullptr);
      return;
    }
    if (!ring_) ring_ = new FocusRing;  // owned by the parent of the widget it frames
    ring_->follow(now);
  }

  QPointer<FocusRing> ring_;
  std::vector<QPointer<QWindow>> order_;  // windows in the order they were last active
};

}  // namespace

void ApplyDarkLook(QApplication& app) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(new DarkStyle(fusion));
  if (!app.findChild<FocusFollower*>(QStringLiteral("zv_focus_follower"), Qt::FindDirectChildrenOnly)) {
    new FocusFollower(app);
  }

  QPalette p;
  const QColor black = Color(kBlack);
  const QColor white = Color(kWhite);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase}) {
    p.setColor(role, black);
  }
  p.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));  // scroll bar handles, combo boxes, plain buttons
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::ToolTipText}) {
    p.setColor(role, white);
  }
  p.setColor(QPalette::Highlight, Color(kLit));
  p.setColor(QPalette::HighlightedText, white);
  p.setColor(QPalette::PlaceholderText, Color(kGreyedText));
  p.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
  p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  p.setColor(QPalette::Shadow, black);
  // Greyed, yet readable on the face that the style paints for a disabled control (0x434343 for
  // buttons and popups, black for fields and labels).
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, Color(kGreyedText));
  }
  app.setPalette(p);
}

// Font sizes are those of the layouts, which were drawn at one pixel per point; taking them as
// pixels keeps captions inside their controls whatever the screen's resolution.
QFont SystemFont(int points, bool bold) {
  QFont f = QApplication::font();
  if (points > 0) f.setPixelSize(points);
  f.setBold(bold);
  return f;
}

QFont DataFont(int points) {
  // Resolved once: the family lookup asks the font database.
  static const QFont base = [] {
    const QString consolas = QStringLiteral("Consolas");
    const bool hasConsolas = QFontDatabase::hasFamily(consolas);
    QFont f(hasConsolas ? consolas : QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::TypeWriter);  // a machine without either still gets a fixed-pitch font
    f.setFixedPitch(true);
    if (!hasConsolas) {
      // The layouts give data texts the width of Consolas; another face is narrowed to that
      // advance, keeping its height, so a 16-character title fits where it was drawn.
      constexpr qreal kConsolasAdvance = 1126.0 / 2048.0;  // em
      constexpr int kProbe = 100;                          // pixels
      QFont probe = f;
      probe.setPixelSize(kProbe);
      const qreal advance = QFontMetricsF(probe).horizontalAdvance(QLatin1Char('0')) / kProbe;
      if (advance > kConsolasAdvance) f.setStretch(qRound(100 * kConsolasAdvance / advance));
    }
    return f;
  }();
  QFont f = base;
  if (points > 0) f.setPixelSize(points);
  return f;
}

bool IsLit(const QColor& c) { return Luminance(c.rgb()) >= 0.08f; }

QPixmap DimmedPicture(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = Encoded(0.5 * Luminance(line[x]));
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return QPixmap::fromImage(image);
}

QString TitleToDisplay(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const bool control = b < 0x20 || (b >= 0x7F && b < 0xA0);
    text.append(control ? QChar(0x00B7) : QChar(b));
  }
  return text;
}

std::u32string ToCodePoints(const QString& text) {
  const QList<uint> ucs4 = text.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

void SetBlackGround(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Color(kBlack));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace zv::ui
