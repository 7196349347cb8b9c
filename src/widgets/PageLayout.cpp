#include "widgets/PageLayout.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSet>
#include <cstring>
#include <utility>

#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace zv::ui {

namespace {

QFont FontOf(FontSpec font) { return font.face == Face::Data ? DataFont(font.px) : SystemFont(font.px, font.bold); }

Qt::Alignment AlignmentOf(Look look) {
  switch (look) {
    case Look::Heading:
    case Look::CaptionLeft: return Qt::AlignLeft;
    case Look::CaptionRight: return Qt::AlignRight;
    default: return Qt::AlignHCenter;
  }
}

// Writes a control's hint into the help line while the pointer is over the control.
class HintOnHover final : public QObject {
 public:
  HintOnHover(QWidget* control, QString hint, HelpLine help)
      : QObject(control), hint_(std::move(hint)), help_(std::move(help)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter) help_(hint_);
    if (e->type() == QEvent::Leave) help_(QString());
    return false;
  }

 private:
  QString hint_;
  HelpLine help_;
};

// Page coordinates of a widget's top-left corner.
QPoint OnPage(const QWidget* page, const QWidget* w) {
  QPoint p(0, 0);
  for (; w && w != page; w = w->parentWidget()) p += w->pos();
  return p;
}

}  // namespace

QWidget* BuiltParent(QWidget* page, std::span<QWidget* const> built, std::span<const char* const> names,
                     const char* name) {
  if (!name) return page;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::strcmp(names[i], name) == 0) return built[i];
  }
  return page;
}

void WireHint(QWidget* control, const QString& hint, const HelpLine& help) {
  Q_ASSERT(help);  // a row with a hint is built with the help line
  if (!help) return;
  control->installEventFilter(new HintOnHover(control, hint, help));
}

void StyleControl(QWidget* page, QWidget* control, QWidget* parent, const char* name, QRect place, const char* text,
                  FontSpec font, Look look, const char* tooltip, bool hidden) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place.translated(-OnPage(page, parent)));
  if (tooltip) control->setToolTip(QString::fromUtf8(tooltip));
  if (hidden) control->hide();
  const QFont f = FontOf(font);

  if (auto* label = qobject_cast<QLabel*>(control)) {
    StyleCaption(label, QString::fromUtf8(text), f, AlignmentOf(look));
    FitCaption(label);
  } else if (auto* box = qobject_cast<RoundBox*>(control)) {
    box->setFillColor(Color(kBlack));
    box->setBorder(Color(kWhite), 0.5);
    box->setCornerSize(16, 16);
    box->setFocusPolicy(Qt::NoFocus);
  } else if (auto* button = qobject_cast<BevelButton*>(control)) {
    button->setText(QString::fromUtf8(text));
    button->setFont(f);
    button->setCheckable(false);
    const bool lit = look == Look::LitButton;
    button->setColors(Color(lit ? kLit : kBlack), Color(lit ? kWhite : kDarkText));
  } else if (auto* push = qobject_cast<QPushButton*>(control)) {
    push->setText(QString::fromUtf8(text));
    push->setFont(f);
  } else if (auto* popup = qobject_cast<PopupMenu*>(control)) {
    popup->setFont(f);
    popup->setFocusPolicy(Qt::NoFocus);
  } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
    field->setFont(f);
    field->setText(QString::fromUtf8(text));
    if (look == Look::Field) {
      QPalette palette = field->palette();
      palette.setColor(QPalette::Base, Color(kWhite));
      palette.setColor(QPalette::Text, Color(kBlack));
      field->setPalette(palette);
    }
  } else {
    if (font.px >= 0) control->setFont(f);
  }
}

void SetUpPage(QWidget& page, const char* name) {
  page.setObjectName(name);
  page.resize(kPageWidth, kPageHeight);
  SetBlackGround(page);
  page.setFocusPolicy(Qt::NoFocus);
}

std::vector<QString> CheckLayout(const QWidget* page) {
  std::vector<QString> problems;
  QSet<QString> seen;
  const QList<QWidget*> all = page->findChildren<QWidget*>();
  for (const QWidget* w : all) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    if (seen.contains(name)) problems.push_back(name + ": name used twice");
    seen.insert(name);

    const QWidget* parent = w->parentWidget();
    if (parent && parent != page && !parent->objectName().isEmpty() && !parent->rect().contains(w->geometry())) {
      problems.push_back(name + ": lies outside " + parent->objectName());
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
        problems.push_back(name + ": caption wider than its place");
      }
    }
  }
  return problems;
}

}  // namespace zv::ui
