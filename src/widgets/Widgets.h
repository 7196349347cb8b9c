#pragma once
// Shared controls of the pages: framed boxes, ovals, picture canvases, bevel buttons, popups,
// title fields and the page panel. Each emits plain signals; pages wire them to their handlers.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <vector>

namespace zv::ui {

// A one-line white caption that takes no focus and cannot be selected ("Lbl_", "Llb_").
QLabel* NewCaption(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment alignment);
// Gives an existing label the caption set-up of NewCaption.
void StyleCaption(QLabel* label, const QString& text, const QFont& font, Qt::Alignment alignment);
// Widens a caption whose text is wider than its place, keeping the edge its alignment anchors,
// and heightens one whose font is higher, keeping its middle line, so a font larger than the one
// the layout was drawn for never cuts a caption off.
void FitCaption(QLabel* label, const QStringList& alsoShows = {});

// Rounded rectangle that parents the controls drawn inside it ("Rr_").
class RoundBox : public QWidget {
  Q_OBJECT
 public:
  explicit RoundBox(QWidget* parent = nullptr);
  void setFillColor(const QColor& c);
  QColor fillColor() const { return fill_; }
  void setBorder(const QColor& c, qreal width);  // width 0: no border
  QColor borderColor() const { return border_; }
  void setCornerSize(int w, int h);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_{Qt::black};
  QColor border_{Qt::white};
  qreal borderWidth_ = 0.5;
  int cornerW_ = 16;
  int cornerH_ = 16;
};

// Ellipse with border and fill colours ("Ovl_"); reports the mouse. Disabled, it shows them dimmed.
class Oval : public QWidget {
  Q_OBJECT
 public:
  explicit Oval(QWidget* parent = nullptr);
  void setBorderColor(const QColor& c);
  void setFillColor(const QColor& c);
  void setBorderWidth(qreal width);  // default 1; 0: no border
  QColor borderColor() const { return border_; }
  QColor fillColor() const { return fill_; }
  qreal borderWidth() const { return borderWidth_; }

 signals:
  void entered();
  void pressed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  QColor border_{Qt::white};
  QColor fill_{Qt::white};
  qreal borderWidth_ = 1.0;
};

// Shows one picture from its top-left corner ("Cv_", "Cvs_"); a null picture shows nothing.
// Disabled, it shows the picture dimmed (made on the first such paint after the picture changed).
class PictureCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit PictureCanvas(QWidget* parent = nullptr);
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }

 signals:
  void pressed(QPoint pos);
  void doubleClicked(QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  QPixmap picture_;
  QPixmap dimmed_;
  qint64 dimmedOf_ = 0;  // cache key of the picture that dimmed_ shows
};

// Flat bevel-style push button that takes no keyboard focus ("Btn_"). It paints itself: its
// background, a one-pixel bevel on all four edges (lit top and left, shaded bottom and right,
// swapped while pressed) and the caption centred in its text colour. Disabled (by itself or by a
// box it lies in), it paints the dimmed look instead: a grey ground, lighter for a lit button,
// with a grey caption.
class BevelButton : public QPushButton {
  Q_OBJECT
 public:
  explicit BevelButton(const QString& caption, QWidget* parent = nullptr);
  explicit BevelButton(QWidget* parent) : BevelButton(QString(), parent) {}
  void setColors(const QColor& background, const QColor& text);
  QColor backgroundColor() const { return background_; }
  QColor textColor() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor background_{Qt::black};
  QColor text_{Qt::white};
  QColor lit_;
  QColor shaded_;
  QColor dimmed_;  // the ground while disabled, and its bevel edges
  QColor dimmedLit_;
  QColor dimmedShaded_;
};

// Popup menu ("Dcb_"). rowChosen fires for every new selection of a row (by the user or by
// selectRow) and never for "no row"; refill() never fires it.
class PopupMenu : public QComboBox {
  Q_OBJECT
 public:
  explicit PopupMenu(QWidget* parent = nullptr);
  // Replaces the rows and selects `select` (-1: none) without firing rowChosen.
  void refill(const QStringList& rows, int select = -1);
  // Removes every row without firing rowChosen.
  void removeAllRows();
  // Appends a row without selecting it (an empty popup stays without selection) and without
  // firing rowChosen.
  void addRow(const QString& text);
  // Selects a row as the user would, firing rowChosen when the row changes.
  void selectRow(int row);
  int selectedRow() const { return currentIndex(); }
  int lastRow() const { return count() - 1; }

  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void rowChosen(int row);

 protected:
  // A font change reaches the list window when it is next needed, not at once: the combo box would
  // build its list window for it, which makes a popup about three times dearer to create.
  void changeEvent(QEvent* e) override;

 private:
  void applyPendingFont();
  bool fontPending_ = false;
};

// Title text field: at most 16 characters ("Txf_"). It reports each key release, and an edit only
// when a key release leaves a text that differs from the one it was filled with by code (setText
// and the like, which leave no edit history) or last reported: an arrow key, Shift or the release
// of a key pressed elsewhere stores nothing.
class TitleField : public QLineEdit {
  Q_OBJECT
 public:
  explicit TitleField(QWidget* parent = nullptr);

 signals:
  void keyReleased();
  void edited();  // after keyReleased, when the text is the user's own

 protected:
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;

 private:
  void noteFilledText();
  QString shown_;  // the text filled in by code or last reported as an edit
};

// The page panel: children added with addPage; exactly one shows at a time ("Pnl_"). The keyboard
// focus never stays on a page that is hidden.
class PagePanel : public QWidget {
  Q_OBJECT
 public:
  explicit PagePanel(QWidget* parent = nullptr);
  // Adds `page` at (x, y) inside the panel; its index is the order of adding.
  int addPage(QWidget* page, int x, int y);
  // Puts `page` at (x, y) under `index`; indices not yet given a page show nothing.
  void setPage(int index, QWidget* page, int x, int y);
  void setSelectedIndex(int index);  // out-of-range indices are ignored
  int selectedIndex() const { return selected_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  std::vector<QWidget*> pages_;
  int selected_ = 0;
};

}  // namespace zv::ui
