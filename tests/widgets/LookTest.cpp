#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support_ui/Contrast.h"
#include "widgets/ListBox.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"
#include "widgets/Pictures.h"
#include "widgets/Widgets.h"

namespace zv::ui {
namespace {

using test::Contrast;

TEST(Look, DataFontIsConsolasOrDejaVuSansMonoWhateverTheSystemMonospaceIs) {
  const QFont f = DataFont(14);
  EXPECT_EQ(f.pixelSize(), 14);
  EXPECT_EQ(DataFont(0).family(), f.family());
  const QString expected = QFontDatabase::hasFamily("Consolas") ? "Consolas" : "DejaVu Sans Mono";
  EXPECT_EQ(QFontInfo(f).family(), expected);
}

// What the lists, popups and titles rely on: digits and letters line up in columns.
TEST(Look, DataFontGivesDigitsAndLettersOneAdvance) {
  QString sample = QStringLiteral(" .-+:/#");
  for (char c = '0'; c <= '9'; ++c) sample += QLatin1Char(c);
  for (char c = 'A'; c <= 'Z'; ++c) sample += QLatin1Char(c);
  for (char c = 'a'; c <= 'z'; ++c) sample += QLatin1Char(c);
  for (int pixels : {12, 13, 14, 15}) {
    const QFontMetricsF metrics(DataFont(pixels));
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    EXPECT_GT(advance, 0);
    for (QChar c : sample) EXPECT_EQ(metrics.horizontalAdvance(c), advance) << pixels << "px '" << c.toLatin1() << "'";
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Preset.001")), 10 * advance);
  }
}

// The layouts were drawn for the width of Consolas: a 16-character title in the data face fits
// where it was drawn (13 pixels: 16 characters within 116 pixels), whatever face is installed.
TEST(Look, DataFontHasTheAdvanceOfConsolas) {
  for (int pixels : {13, 14, 22}) {
    const qreal advance = QFontMetricsF(DataFont(pixels)).horizontalAdvance(QLatin1Char('W'));
    EXPECT_NEAR(advance / pixels, 1126.0 / 2048.0, 0.02) << pixels;
  }
  EXPECT_LE(QFontMetrics(DataFont(13)).horizontalAdvance(QString(16, QLatin1Char('W'))), 116);
}

TEST(Look, SystemFontSizes) {
  const QFont bold = SystemFont(15, true);
  EXPECT_EQ(bold.pixelSize(), 15);  // the layouts' sizes are pixels
  EXPECT_TRUE(bold.bold());
  EXPECT_EQ(bold.family(), QApplication::font().family());
  EXPECT_EQ(SystemFont(0), QApplication::font());
}

TEST(Look, TitleBytesShowAsLatin1WithControlsDotted) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString shown = TitleToDisplay(all);
  ASSERT_EQ(shown.size(), 256);
  for (int b = 0; b < 256; ++b) {
    const bool control = b < 32 || (b >= 127 && b < 160);
    EXPECT_EQ(shown[b].unicode(), control ? 0x00B7 : b) << "byte " << b;
  }
  EXPECT_EQ(TitleToDisplay("Clean Boost     "), "Clean Boost     ");
  EXPECT_EQ(TitleToDisplay(""), "");
}

TEST(Look, TypedTextBecomesOneCodePointPerCharacter) {
  const QString typed = QString::fromUtf8("A\u00E9\U0001F600");  // the emoji is a surrogate pair
  EXPECT_EQ(ToCodePoints(typed), (std::u32string{U'A', U'\u00E9', U'\U0001F600'}));
  EXPECT_TRUE(ToCodePoints("").empty());
}

// The face is the commonest colour inside `area` of the painted widget; the text's contrast is that
// of the pixel in `area` that stands out most from the face.
struct Painted {
  QColor face;
  double textContrast = 1;
};

Painted Paint(QWidget& w, const QRect& area) {
  const QImage image = w.grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  Painted painted;
  painted.face = QColor::fromRgb(
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  for (const auto& [rgb, count] : counts)
    painted.textContrast = std::max(painted.textContrast, Contrast(QColor::fromRgb(rgb), painted.face));
  return painted;
}

class DarkLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app_, nullptr);
    style_ = QApplication::style()->name();
    palette_ = QApplication::palette();
    ApplyDarkLook(*app_);
  }
  void TearDown() override {
    QApplication::setPalette(palette_);
    QApplication::setStyle(style_.isEmpty() ? QStringLiteral("Fusion") : style_);
  }

 private:
  QApplication* app_ = nullptr;
  QString style_;
  QPalette palette_;
};

// Greyed controls: the dump choosers after a dump, the service window's "Null" rows, the buttons
// and fields of the file dialogs.
TEST_F(DarkLookTest, DisabledTextStandsOutFromItsFaceByAtLeastThreeToOne) {
  struct Case {
    const char* what;
    std::function<QWidget*()> make;
    QSize size;
    QRect text;  // where the caption is painted
  };
  const Case cases[] = {
      {"popup",
       [] {
         auto* p = new PopupMenu;
         p->setFont(DataFont(14));
         p->refill({"From", "Null"}, 0);
         return p;
       },
       {100, 22},
       {2, 2, 60, 18}},
      {"push button", [] { return new QPushButton("Save"); }, {80, 24}, {3, 3, 74, 18}},
      {"text field", [] { return new QLineEdit("Data.zvd"); }, {120, 22}, {3, 3, 80, 16}},
      {"check box", [] { return new QCheckBox("Hold"); }, {80, 20}, {22, 0, 58, 20}},
      {"radio button", [] { return new QRadioButton("Audio"); }, {80, 20}, {22, 0, 58, 20}},
      {"label", [] { return new QLabel("Files of type:"); }, {120, 20}, {0, 0, 120, 20}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QWidget> w(c.make());
    w->resize(c.size);
    const Painted enabled = Paint(*w, c.text);
    w->setEnabled(false);
    const Painted disabled = Paint(*w, c.text);
    EXPECT_GE(disabled.textContrast, 3.0) << c.what << " on " << disabled.face.name().toStdString();
    EXPECT_LT(disabled.textContrast, enabled.textContrast) << c.what << ": greyed text looks greyed";
  }
}

TEST(Look, DarkLookPaintsBlackWithWhiteText) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  const QPalette before = QApplication::palette();
  ApplyDarkLook(*app);
  const QPalette p = QApplication::palette();
  EXPECT_EQ(p.color(QPalette::Window), Color(kBlack));
  EXPECT_EQ(p.color(QPalette::Base), Color(kBlack));
  EXPECT_EQ(p.color(QPalette::WindowText), Color(kWhite));
  EXPECT_EQ(p.color(QPalette::Text), Color(kWhite));
  const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
  EXPECT_EQ((proxy ? proxy->baseStyle() : QApplication::style())->name().toLower(), "fusion");
  QApplication::setPalette(before);
}

// Every control the kit paints, in its lit and its dark state, as a disabled box around it shows it:
// a dimmed look unlike both enabled looks, whose text (where it has one) stays readable at 3:1 on
// its own dimmed ground; and enabled again, exactly the look it had.
TEST_F(DarkLookTest, DisabledKitControlsShowADimmedReadableLook) {
  struct Case {
    const char* what;
    QSize size;
    // Makes the control inside `box`, in its lit or its dark state; returns the widget to grab.
    std::function<QWidget*(QWidget& box, bool lit)> make;
    QRect area;     // where the control's ground (and text) lie in the grabbed widget
    bool readable;  // shows a text or mark that must stand out from its ground
  };
  const auto bevel = [](const char* caption, QRgb litGround, QRgb darkGround, QRgb darkText) {
    return [=](QWidget& box, bool lit) -> QWidget* {
      auto* button = new BevelButton(caption, &box);
      button->setFont(SystemFont(13, true));
      button->setColors(Color(lit ? litGround : darkGround), Color(lit ? kWhite : darkText));
      return button;
    };
  };
  const auto indicator = [](bool radio) {
    return [radio](QWidget& box, bool lit) -> QWidget* {
      QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new QRadioButton(&box))
                                      : static_cast<QAbstractButton*>(new QCheckBox(&box));
      button->setChecked(lit);
      return button;
    };
  };
  const Case cases[] = {
      {"operation button", {80, 25}, bevel("LOAD", kLit, kBlack, kDarkText), {2, 2, 76, 21}, true},
      {"page button", {100, 30}, bevel("PRESET", kLit, kUnlit, kWhite), {2, 2, 96, 26}, true},
      {"routing button", {60, 25}, bevel("AB", kLit, kBlack, kWhite), {2, 2, 56, 21}, true},
      {"list cell",
       {200, 40},
       [](QWidget& box, bool lit) -> QWidget* {
         auto* list = new ListBox(2, &box);
         list->setFont(DataFont(14));
         list->setCellPainter(ListBox::SelectedRowPainter(Color(kRowGreen), Color(kWhite)));
         list->addRow({"P.001", "Clean Boost"});
         list->selectRow(lit ? 0 : -1);
         return list->viewport();
       },
       {0, 0, 190, 16},
       true},
      {"oval",
       {40, 40},
       [](QWidget& box, bool lit) -> QWidget* {
         auto* oval = new Oval(&box);
         oval->setBorderColor(QColor(0xAA, 0xAA, 0xAA));
         oval->setBorderWidth(2);
         oval->setFillColor(Color(lit ? kLit : kBlack));
         return oval;
       },
       {12, 12, 16, 16},
       false},
      {"routing tile",
       {32, 50},
       [](QWidget& box, bool lit) -> QWidget* {
         auto* tile = new PictureCanvas(&box);
         tile->setPicture(Picture(lit ? "cL03" : "nL03"));
         return tile;
       },
       {5, 12, 22, 26},
       true},
      {"check box", {20, 15}, indicator(false), {3, 3, 9, 9}, false},      // inside the frame
      {"radio button", {20, 20}, indicator(true), {2, 5, 10, 10}, false},  // the ring and its inside
      {"title field",
       {184, 22},
       [](QWidget& box, bool) -> QWidget* {
         auto* field = new TitleField(&box);
         StyleControl(&box, field, &box, "Txf_Title", {0, 0, 184, 22}, "Clean Boost", Data(14), Look::Field, nullptr,
                      false);
         return field;
       },
       {3, 3, 178, 16},
       true},
  };
  for (const Case& c : cases) {
    QWidget boxes[2];
    QWidget* shots[2];
    Painted enabled[2];
    QImage enabledShot[2];
    for (bool lit : {false, true}) {
      QWidget& box = boxes[lit];
      SetBlackGround(box);
      box.resize(c.size);
      QWidget* control = c.make(box, lit);
      QWidget* top = control->parentWidget() == &box ? control : control->parentWidget();
      top->setGeometry(QRect(QPoint(0, 0), c.size));
      shots[lit] = control;
      enabled[lit] = Paint(*control, c.area);
      enabledShot[lit] = control->grab().toImage();
    }
    for (bool lit : {false, true}) {
      const std::string what = std::string(c.what) + (lit ? ", lit" : ", dark");
      boxes[lit].setEnabled(false);
      const Painted dimmed = Paint(*shots[lit], c.area);
      EXPECT_NE(dimmed.face, enabled[true].face) << what << ": unlike the lit look";
      EXPECT_NE(dimmed.face, enabled[false].face) << what << ": unlike the dark look";
      if (c.readable) {
        EXPECT_GE(dimmed.textContrast, 3.0) << what << " on " << dimmed.face.name().toStdString();
      }
      boxes[lit].setEnabled(true);
      EXPECT_EQ(shots[lit]->grab().toImage(), enabledShot[lit]) << what << ": enabled again, as before";
    }
  }
}

// A context menu opens over a black list: its outline stands out from the list all round, its body
// is not the list's black, its items read on it and the current item is highlighted.
TEST_F(DarkLookTest, ContextMenusStandOutFromTheBlackListTheyCover) {
  QMenu menu;
  menu.addAction("Read from Zandorvik");
  menu.addAction("Write to Zandorvik");
  menu.addAction("Set to Default");
  menu.ensurePolished();
  menu.resize(menu.sizeHint());
  const QImage plain = menu.grab().toImage();
  const QRect all = plain.rect();
  for (int x = 0; x < all.width(); ++x) {
    for (int y : {0, all.height() - 1}) {
      EXPECT_GE(Contrast(plain.pixelColor(x, y), Qt::black), 3.0) << "outline at " << x << "," << y;
    }
  }
  for (int y = 0; y < all.height(); ++y) {
    for (int x : {0, all.width() - 1}) {
      EXPECT_GE(Contrast(plain.pixelColor(x, y), Qt::black), 3.0) << "outline at " << x << "," << y;
    }
  }
  const QRect second = menu.actionGeometry(menu.actions()[1]);
  const Painted item = Paint(menu, second);
  EXPECT_NE(item.face, QColor(Qt::black)) << "the body is not the list's black";
  EXPECT_GE(item.textContrast, 4.5) << "items read on the body";

  menu.setActiveAction(menu.actions()[1]);
  const Painted current = Paint(menu, second.adjusted(2, 2, -2, -2));
  EXPECT_NE(current.face, item.face) << "the current item is highlighted";
  EXPECT_GE(current.textContrast, 3.0);
}

// Pixels of `image` inside `area` that stand out from the black ground by at least 3:1.
int Visible(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += Contrast(QColor::fromRgb(image.pixel(x, y)), Qt::black) >= 3.0;
  return n;
}

// Check boxes and radio buttons as the pages and the copy dialog place them (no caption, 20 pixels):
// unmarked, the frame shows on black; marked, the mark shows inside it; disabled, both still show.
TEST_F(DarkLookTest, CheckBoxesAndRadioButtonsShowTheirFrameAndMarkOnBlack) {
  for (bool radio : {false, true}) {
    for (bool enabled : {true, false}) {
      QWidget ground;
      SetBlackGround(ground);
      ground.resize(40, 40);
      QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new QRadioButton(&ground))
                                      : static_cast<QAbstractButton*>(new QCheckBox(&ground));
      button->setGeometry(10, 10, 20, radio ? 20 : 15);
      button->setEnabled(enabled);
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect indicator = QApplication::style()->subElementRect(
          radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
      const QRect inside = indicator.adjusted(4, 4, -4, -4).translated(button->pos());
      const char* what = radio ? "radio button" : "check box";

      const QImage unmarked = ground.grab().toImage();
      EXPECT_GE(Visible(unmarked, indicator.translated(button->pos())), 12) << what << " frame, enabled " << enabled;
      EXPECT_EQ(Visible(unmarked, inside), 0) << what;

      button->setChecked(true);
      const QImage marked = ground.grab().toImage();
      EXPECT_GE(Visible(marked, inside), 4) << what << " mark, enabled " << enabled;
    }
  }
}

// The control with the keyboard focus is framed, whatever its kind, and the frame follows the focus;
// the look changes no control's focus policy.
TEST_F(DarkLookTest, KeyboardFocusShowsOnEveryKindOfControl) {
  QWidget window;
  SetBlackGround(window);
  window.resize(400, 300);
  auto* check = new QCheckBox(&window);
  auto* list = new ListBox(&window);
  auto* title = new TitleField(&window);
  auto* popup = new PopupMenu(&window);
  auto* field = new QLineEdit(&window);
  auto* push = new QPushButton("Save", &window);
  auto* radio = new QRadioButton(&window);
  QWidget* controls[] = {check, list, title, popup, field, push, radio};
  const QRect places[] = {{20, 20, 20, 15},    {20, 60, 150, 60}, {200, 20, 150, 22}, {200, 60, 100, 22},
                          {200, 100, 150, 22}, {20, 150, 80, 25}, {200, 150, 20, 20}};
  std::vector<Qt::FocusPolicy> policies;
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    controls[i]->setGeometry(places[i]);
    policies.push_back(controls[i]->focusPolicy());
  }
  list->addRow({"One"});
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(window.isActiveWindow());

  const auto around = [&window](const QWidget* w) {
    return window.grab(w->geometry().adjusted(-3, -3, 3, 3)).toImage();
  };
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    QWidget* w = controls[i];
    w->clearFocus();
    QApplication::processEvents();
    const QImage without = around(w);
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w->hasFocus()) << i;
    const QImage with = around(w);
    EXPECT_NE(with, without) << "control " << i << " shows its focus";
    const QColor corner = QColor::fromRgb(with.pixel(1, 1));
    EXPECT_GE(Contrast(corner, Qt::black), 3.0) << "control " << i << ": the frame shows on black";
    controls[(i + 1) % std::size(controls)]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(around(w), without) << "control " << i << ": the frame follows the focus";
  }
  for (std::size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(controls[i]->focusPolicy(), policies[i]) << i;
}

}  // namespace
}  // namespace zv::ui
