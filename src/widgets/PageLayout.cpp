#include "widgets/PageLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "widgets/ListBox.h"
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

// Writes a control's hint into the help line while the pointer is over the control: an Enter
// writes it only when it finds the pointer there (a closing popup may send an Enter to the control
// it was opened from, wherever the pointer is); a Leave empties the line.
class HintOnHover final : public QObject {
 public:
  HintOnHover(QWidget* control, QString hint, HelpLine help)
      : QObject(control), control_(control), hint_(std::move(hint)), help_(std::move(help)) {}
  ~HintOnHover() override {
    if (shown_ == this) shown_ = nullptr;
  }
  HintOnHover(const HintOnHover&) = delete;
  HintOnHover& operator=(const HintOnHover&) = delete;

  // After a menu, popup or dialog has closed: the hint of the control now under the pointer, or
  // nothing when no hinted control is there.
  static void ShowForPointer() {
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget()) {
      for (QObject* child : w->children()) {
        if (auto* hint = dynamic_cast<HintOnHover*>(child)) {
          hint->show();
          return;
        }
      }
      if (w->isWindow()) break;
    }
    if (shown_) shown_->clear();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter) {
      // The event's own position, in the control: where the pointer entered.
      if (control_->rect().contains(static_cast<QEnterEvent*>(e)->position().toPoint())) show();
    } else if (e->type() == QEvent::Leave) {
      clear();
    }
    return false;
  }

 private:
  void show() {
    help_(hint_);
    shown_ = this;
  }
  void clear() {
    help_(QString());
    if (shown_ == this) shown_ = nullptr;
  }

  static inline HintOnHover* shown_ = nullptr;  // the filter whose hint the help line shows
  QWidget* control_;
  QString hint_;
  HelpLine help_;
};

// Sets the help line right whenever a menu, popup or dialog closes, and when a page is disabled or
// enabled: whatever Enter and Leave events these send or leave out, the line shows the hint of the
// control under the pointer, or nothing. One for the application, made with the first hint.
class HintsAfterPopups final : public QObject {
 public:
  static void Install() {
    static QPointer<HintsAfterPopups> one;
    if (!one && qApp) {
      one = new HintsAfterPopups(qApp);
      qApp->installEventFilter(one);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWidgetType()) return false;
    const auto* w = static_cast<QWidget*>(watched);
    if (e->type() == QEvent::Hide) {
      const Qt::WindowType type = w->windowType();
      if (w->isWindow() && (type == Qt::Popup || type == Qt::Dialog || type == Qt::Sheet || w->isModal())) {
        HintOnHover::ShowForPointer();
      }
    } else if (e->type() == QEvent::EnabledChange && qobject_cast<const PagePanel*>(w->parentWidget())) {
      HintOnHover::ShowForPointer();
    }
    return false;
  }

 private:
  using QObject::QObject;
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
  HintsAfterPopups::Install();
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
      // Disabled, by itself or by its page: a grey field with dark text, still readable.
      palette.setColor(QPalette::Disabled, QPalette::Base, Color(kDimField));
      palette.setColor(QPalette::Disabled, QPalette::Text, Color(kDimFieldText));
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

namespace {

const char* const kMayShow = "zvMayShow";

QByteArray ColumnProperty(int column) { return QByteArray(kMayShow) + '.' + QByteArray::number(column); }

QStringList Declared(const QWidget* w, const QByteArray& property) { return w->property(property).toStringList(); }

// The first of `texts` wider than `room` in `metrics`, or nothing.
std::optional<QString> TooWide(const QFontMetrics& metrics, const QStringList& texts, int room) {
  for (const QString& text : texts) {
    if (metrics.horizontalAdvance(text) > room) return text;
  }
  return std::nullopt;
}

void CheckTexts(std::vector<QString>& problems, const QString& name, const char* what, const QFontMetrics& metrics,
                const QStringList& texts, int room) {
  if (const auto text = TooWide(metrics, texts, room)) {
    problems.push_back(name + ": " + what + " \"" + *text + "\" wider than its place");
  }
}

// Room for a popup row: the edit field of the closed popup.
int PopupRoom(const PopupMenu* popup) {
  QStyleOptionComboBox option;
  option.initFrom(popup);
  option.editable = false;
  option.frame = true;
  const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
  return field.width() - 2;  // the style's text margins
}

// Room for a field's text: inside the frame and the field's own margins of 2 pixels a side.
int FieldRoom(const QLineEdit* field) {
  const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
  const QMargins margins = field->textMargins();
  return field->width() - 2 * frame - 4 - margins.left() - margins.right();
}

void CheckList(std::vector<QString>& problems, const QString& name, const ListBox* list) {
  const QFontMetrics metrics = list->fontMetrics();
  if (list->rowCount() > 0 && list->rowHeight(0) < metrics.height()) {
    problems.push_back(name + ": rows lower than their font");
  }
  const int visible = list->visibleRows();
  const int view = list->height() - 2 * list->frameWidth();  // no horizontal scroll bar
  if (visible > 0 && list->rowCount() > 0 && view != visible * list->rowHeight(0)) {
    problems.push_back(name + ": does not show its rows whole");
  }
  // A column's room ends where the view does: the vertical scroll bar, when the rows need one,
  // covers the right edge of the last column.
  const Qt::ScrollBarPolicy policy = list->verticalScrollBarPolicy();
  const bool scrolls = policy == Qt::ScrollBarAlwaysOn || (policy != Qt::ScrollBarAlwaysOff && list->rowCount() > 0 &&
                                                           list->rowCount() * list->rowHeight(0) > view);
  const int bar = scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
  const int viewWidth = list->width() - 2 * list->frameWidth() - bar;
  int left = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    QStringList texts = Declared(list, ColumnProperty(c));
    for (int r = 0; r < list->rowCount(); ++r) texts << list->cell(r, c);
    const int room = std::min(list->columnWidth(c), viewWidth - left) - 2 * ListBox::kTextMargin;
    CheckTexts(problems, name, "cell", metrics, texts, room);
    left += list->columnWidth(c);
  }
}

}  // namespace

void MayShow(QWidget* control, const QStringList& texts) {
  const QStringList all = Declared(control, kMayShow) + texts;
  control->setProperty(kMayShow, all);
  if (auto* label = qobject_cast<QLabel*>(control)) FitCaption(label, all);
}

void MayShowInColumn(QWidget* list, int column, const QStringList& texts) {
  list->setProperty(ColumnProperty(column), Declared(list, ColumnProperty(column)) + texts);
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
    const QStringList declared = Declared(w, kMayShow);
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
        problems.push_back(name + ": caption wider than its place");
      }
      CheckTexts(problems, name, "caption", label->fontMetrics(), declared, label->width());
      const bool shows = label->height() > 0 && (!label->text().isEmpty() || !declared.isEmpty());
      if (shows && label->fontMetrics().height() > label->height()) {
        problems.push_back(name + ": caption higher than its place");
      }
    } else if (const auto* popup = qobject_cast<const PopupMenu*>(w)) {
      QStringList rows = declared;
      for (int i = 0; i < popup->count(); ++i) rows << popup->itemText(i);
      CheckTexts(problems, name, "row", popup->fontMetrics(), rows, PopupRoom(popup));
    } else if (const auto* list = qobject_cast<const ListBox*>(w)) {
      CheckList(problems, name, list);
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
      CheckTexts(problems, name, "text", field->fontMetrics(), declared + QStringList{field->text()}, FieldRoom(field));
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      CheckTexts(problems, name, "caption", button->fontMetrics(), declared + QStringList{button->text()},
                 button->width() - 4);
    }
  }
  return problems;
}

}  // namespace zv::ui
