#include "widgets/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace zv::ui {

void ApplyDarkLook(QApplication& app) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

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
    QFont f(QFontDatabase::hasFamily(consolas) ? consolas : QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::TypeWriter);  // a machine without either still gets a fixed-pitch font
    f.setFixedPitch(true);
    return f;
  }();
  QFont f = base;
  if (points > 0) f.setPixelSize(points);
  return f;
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
