/*
 * Captions that are styled white and widened to fit their text, painted shapes, a bevel button, a
 * popup list, a title field and a panel that shows one page at a time. RoundBox and Oval share
 * PreparePainter, which keeps a border inside the widget's rectangle. Oval, PictureCanvas and
 * BevelButton swap to the dimmed colours of the dark look while disabled. PopupMenu puts off the
 * combo box's font handling until it is needed, and TitleField reports an edit only when typing
 * changed the text. PagePanel keeps its pages in index order, and only the selected one is
 * visible.
 */
#include "widgets/Widgets.h"

#include "widgets/Look.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>
#include <utility>

namespace zv::ui {

QLabel* NewCaption(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  StyleCaption(label, text, font, alignment);
  return label;
}

// Vertical centring is always added to the alignment given. Only WindowText is set white, so the
// label's other palette roles are left as they are.
void StyleCaption(QLabel* label, const QString& text, const QFont& font, Qt::Alignment alignment) {
  label->setText(text);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setWordWrap(false);
  label->setFocusPolicy(Qt::NoFocus);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Color(kWhite));
  label->setPalette(palette);
}

// The label only ever grows. Its size is measured in its current font, so the font must be set
// before this is called.
void FitCaption(QLabel* label, const QStringList& alsoShows) {
  QRect r = label->geometry();
  // A font higher than the place grows it equally up and down: the text keeps its middle line.
  const bool shows = !label->text().isEmpty() || !alsoShows.isEmpty();
  // With no text to show, or a zero height, the label is not made taller. Example: a place 16 high
  // with a font 20 high gives higher = 4, so the top moves up 2 and the bottom moves down 2.
  const int higher = !shows || r.height() == 0 ? 0 : label->fontMetrics().height() - r.height();
  if (higher > 0) {
    r.setTop(r.top() - higher / 2);
    r.setBottom(r.bottom() + (higher - higher / 2));
    label->setGeometry(r);
  }
  int widest = label->fontMetrics().horizontalAdvance(label->text());
  for (const QString& text : alsoShows) widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
  // The 2 pixels are a margin. Example: a widest text of 100 in a label 90 wide gives extra = 12.
  // A centred label grows 6 to each side, a right-aligned one 12 to the left, and any other grows
  // 12 to the right.
  const int needed = widest + 2;
  const int extra = needed - label->width();
  if (extra <= 0) return;
  if (label->alignment() & Qt::AlignRight) {
    r.setLeft(r.left() - extra);
  } else if (label->alignment() & Qt::AlignHCenter) {
    r.setLeft(r.left() - extra / 2);
    r.setRight(r.right() + (extra - extra / 2));
  } else {
    r.setRight(r.right() + extra);
  }
  label->setGeometry(r);
}

namespace {

// Sets up `p` for a shape with a border drawn inside `area`; returns the shape's outline.
QRectF PreparePainter(QPainter& p, const QRect& area, const QColor& border, qreal borderWidth, const QColor& fill) {
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(area);
  // A pen is stroked centred on the outline, so the outline is pulled in by half the border width.
  // Example: a 0.5 border insets it by 0.25, and the whole stroke stays inside `area`.
  if (borderWidth > 0) {
    const qreal half = borderWidth / 2;
    r.adjust(half, half, -half, -half);
    p.setPen(QPen(border, borderWidth));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(fill);
  return r;
}

}  // namespace

// ---- RoundBox ----------------------------------------------------------------------------------

RoundBox::RoundBox(QWidget* parent) : QWidget(parent) {}

void RoundBox::setFillColor(const QColor& c) {
  fill_ = c;
  update();
}

void RoundBox::setBorder(const QColor& c, qreal width) {
  border_ = c;
  borderWidth_ = width;
  update();
}

void RoundBox::setCornerSize(int w, int h) {
  cornerW_ = w;
  cornerH_ = h;
  update();
}

void RoundBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF r = PreparePainter(p, rect(), border_, borderWidth_, fill_);
  // Corner sizes are the width and height of the corner ellipse.
  p.drawRoundedRect(r, cornerW_ / 2.0, cornerH_ / 2.0);
}

// ---- Oval --------------------------------------------------------------------------------------

Oval::Oval(QWidget* parent) : QWidget(parent) {}

void Oval::setBorderColor(const QColor& c) {
  border_ = c;
  update();
}

void Oval::setFillColor(const QColor& c) {
  fill_ = c;
  update();
}

void Oval::setBorderWidth(qreal width) {
  borderWidth_ = width;
  update();
}

void Oval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool enabled = isEnabled();
  // While disabled, a lit border or fill turns into the dim lit grey and a dark one into the dim
  // ground, as IsLit decides.
  const QRectF r = PreparePainter(p, rect(), enabled ? border_ : DimmedOutline(border_), borderWidth_,
                                  enabled ? fill_ : DimmedGround(fill_));
  p.drawEllipse(r);
}

// Emitted on every Enter, wherever the pointer is; no position is checked.
void Oval::enterEvent(QEnterEvent*) { emit entered(); }

void Oval::mousePressEvent(QMouseEvent* e) {
  // Accepting the press keeps it from reaching the parent widget.
  e->accept();
  emit pressed();
}

// ---- PictureCanvas -----------------------------------------------------------------------------

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureCanvas::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  if (isEnabled()) {
    p.drawPixmap(0, 0, picture_);
    return;
  }
  // The dimmed copy is made only when the picture's cache key differs from the one it was made
  // from, so repaints of an unchanged picture reuse it.
  if (dimmedOf_ != picture_.cacheKey()) {
    dimmed_ = DimmedPicture(picture_);
    dimmedOf_ = picture_.cacheKey();
  }
  p.drawPixmap(0, 0, dimmed_);
}

void PictureCanvas::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit pressed(e->position().toPoint());
}

void PictureCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  emit doubleClicked(e->position().toPoint());
}

// ---- BevelButton -------------------------------------------------------------------------------

namespace {

QColor Blend(const QColor& a, const QColor& b, double t) {
  // This is a linear mix: t = 0 gives a and t = 1 gives b. Only red, green and blue are mixed, and
  // the result is fully opaque.
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Edge colours of the bevel. A dark background cannot be shaded darker against a black page, so
// its shaded edges are lightened less than its lit ones instead.
std::pair<QColor, QColor> BevelEdges(const QColor& background) {
  // Example: for kLit (lightness 0.5) the result is 35% toward white and a shaded edge half toward
  // black. For black (lightness 0) both edges are lightened, by 35% and 20%.
  const QColor lit = Blend(background, Qt::white, 0.35);
  const bool dark = background.lightnessF() < 0.3;
  const QColor shaded = dark ? Blend(background, Qt::white, 0.2) : Blend(background, Qt::black, 0.5);
  return {lit, shaded};
}

}  // namespace

BevelButton::BevelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
  // The edges and the dimmed colours are computed from the starting background_, so a button
  // painted before setColors still has a full bevel.
  std::tie(lit_, shaded_) = BevelEdges(background_);
  dimmed_ = DimmedGround(background_);
  std::tie(dimmedLit_, dimmedShaded_) = BevelEdges(dimmed_);
}

void BevelButton::setColors(const QColor& background, const QColor& text) {
  // When nothing changed there is nothing to recompute and no repaint.
  if (background == background_ && text == text_) return;
  background_ = background;
  text_ = text;
  std::tie(lit_, shaded_) = BevelEdges(background_);
  dimmed_ = DimmedGround(background_);
  std::tie(dimmedLit_, dimmedShaded_) = BevelEdges(dimmed_);
  update();
}

void BevelButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool enabled = isEnabled();
  const QColor& lit = enabled ? lit_ : dimmedLit_;
  const QColor& shaded = enabled ? shaded_ : dimmedShaded_;
  p.fillRect(r, enabled ? background_ : dimmed_);
  // While the button is held down the two edge colours swap, so the button looks sunk.
  const QColor& topLeft = isDown() ? shaded : lit;
  const QColor& bottomRight = isDown() ? lit : shaded;
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  // The bottom and right edges start one pixel in. The bottom-left and top-right corner pixels
  // keep the top-left colour, and only the bottom-right corner has the shaded one.
  p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), bottomRight);
  p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), bottomRight);
  p.setPen(enabled ? text_ : Color(kDimText));
  // TextShowMnemonic underlines the character that follows an '&' instead of drawing the '&'.
  p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

// ---- PopupMenu ---------------------------------------------------------------------------------

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
    // An index of -1 means no row is chosen, for example after clear(). It emits nothing.
    if (row >= 0) emit rowChosen(row);
  });
}

void PopupMenu::refill(const QStringList& rows, int select) {
  // Blocking signals means refilling never emits rowChosen. A `select` outside 0..count()-1 leaves
  // no row chosen.
  const QSignalBlocker block(this);
  clear();
  addItems(rows);
  setCurrentIndex(select >= 0 && select < count() ? select : -1);
}

void PopupMenu::removeAllRows() {
  const QSignalBlocker block(this);
  clear();
}

void PopupMenu::addRow(const QString& text) {
  const QSignalBlocker block(this);
  const int selected = currentIndex();
  addItem(text);
  if (currentIndex() != selected) setCurrentIndex(selected);  // the first row would select itself
}

void PopupMenu::selectRow(int row) {
  // Accepted values run from -1 (no row) to count()-1; anything else is ignored. Signals are not
  // blocked here, so choosing a different real row emits rowChosen.
  if (row < -1 || row >= count()) return;
  setCurrentIndex(row);
}

void PopupMenu::changeEvent(QEvent* e) {
  // A font change reaches only QWidget's handler and is marked pending. The combo box's own font
  // handling runs once, later, in applyPendingFont, however many changes came before.
  if (e->type() == QEvent::FontChange) {
    fontPending_ = true;
    QWidget::changeEvent(e);
    return;
  }
  QComboBox::changeEvent(e);
}

void PopupMenu::applyPendingFont() {
  if (!fontPending_) return;
  fontPending_ = false;
  QEvent fontChange(QEvent::FontChange);
  QComboBox::changeEvent(&fontChange);
}

void PopupMenu::showPopup() {
  applyPendingFont();
  QComboBox::showPopup();
}

QSize PopupMenu::sizeHint() const {
  // The const_cast lets the const size hints run the pending font handling before they measure.
  const_cast<PopupMenu*>(this)->applyPendingFont();
  return QComboBox::sizeHint();
}

QSize PopupMenu::minimumSizeHint() const {
  const_cast<PopupMenu*>(this)->applyPendingFont();
  return QComboBox::minimumSizeHint();
}

// ---- TitleField --------------------------------------------------------------------------------

TitleField::TitleField(QWidget* parent) : QLineEdit(parent) {
  // Sixteen characters, as many as kWidestTitle has.
  setMaxLength(16);
  setFocusPolicy(Qt::ClickFocus);  // takes the focus by click or from code, never by Tab
}

// Text set by code clears the edit history; text the user typed, pasted or undid has some.
void TitleField::noteFilledText() {
  // With no undo or redo history, the text was set by code. It becomes the baseline and is not
  // reported as an edit.
  if (!isUndoAvailable() && !isRedoAvailable()) shown_ = text();
}

void TitleField::keyPressEvent(QKeyEvent* e) {
  // This runs before the key acts, so text that code set since the last key is not mistaken for
  // typing.
  noteFilledText();
  QLineEdit::keyPressEvent(e);
}

void TitleField::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  noteFilledText();
  emit keyReleased();
  // Keys that leave the text unchanged, such as arrow keys, emit keyReleased but not edited.
  if (text() == shown_) return;
  shown_ = text();
  emit edited();
}

// ---- PagePanel ---------------------------------------------------------------------------------

PagePanel::PagePanel(QWidget* parent) : QWidget(parent) {}

int PagePanel::addPage(QWidget* page, int x, int y) {
  const int index = pageCount();
  setPage(index, page, x, y);
  return index;
}

void PagePanel::setPage(int index, QWidget* page, int x, int y) {
  if (index < 0 || !page) return;
  // Setting an index past the end leaves null slots in between. The other methods skip those
  // slots.
  if (index >= pageCount()) pages_.resize(static_cast<std::size_t>(index) + 1, nullptr);
  page->setParent(this);
  page->move(x, y);
  // A page added while another is selected starts hidden.
  page->setVisible(index == selected_);
  pages_[static_cast<std::size_t>(index)] = page;
}

void PagePanel::setSelectedIndex(int index) {
  // An out-of-range index changes neither the selection nor the visibility.
  if (index < 0 || index >= pageCount()) return;
  selected_ = index;
  // Keys act only on the page shown: the keyboard focus leaves a page before it is hidden, for
  // none (the toolkit would pass it on to another control, maybe on another hidden page).
  QWidget* shown = pages_[static_cast<std::size_t>(index)];
  QWidget* focus = window()->focusWidget();
  // The focus is cleared only when it lies inside the panel but outside the page about to be
  // shown.
  if (focus && isAncestorOf(focus) && !(shown && shown->isAncestorOf(focus))) focus->clearFocus();
  for (int i = 0; i < pageCount(); ++i) {
    QWidget* page = pages_[static_cast<std::size_t>(i)];
    if (page) page->setVisible(i == index);
  }
}

}  // namespace zv::ui
