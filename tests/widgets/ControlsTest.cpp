/*
 * Checks the toolkit's basic controls, each built on its own without a window, through what they
 * paint and the signals they send. Painted colours are read back by grabbing the widget into an
 * image and sampling single pixels, so every test sizes its widget before the first grab. Sample
 * points sit where only one thing can show: left of a caption, on a frame's outermost row or
 * column, or at a shape's centre.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace zv::ui {
namespace {

// Grabs the whole widget on each call, so it sees the state after the latest setter; a point
// outside the widget gives an invalid colour.
QColor PixelAt(QWidget& w, QPoint p) { return w.grab().toImage().pixelColor(p); }

TEST(BevelButton, ShowsItsColoursAndTakesNoFocus) {
  BevelButton button("PRESET");
  button.resize(100, 30);
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);

  struct Case {
    QRgb background;
    QRgb text;
  };
  // Unlit and lit grounds take white text, the black ground takes dark text; x=4 at mid-height of
  // a 30-pixel button lies left of the caption, so only the ground shows there.
  for (const Case& c : {Case{kUnlit, kWhite}, Case{kLit, kWhite}, Case{kBlack, kDarkText}}) {
    button.setColors(Color(c.background), Color(c.text));
    EXPECT_EQ(button.backgroundColor(), Color(c.background));
    EXPECT_EQ(PixelAt(button, {4, 15}), Color(c.background));  // left of the caption
  }
}

// Every edge of the bevel shows on the black page, whatever the button's colours; pressed, the lit
// and shaded edges swap.
TEST(BevelButton, PaintsAllFourEdgesOfItsFrame) {
  BevelButton button("DUMP");
  button.resize(80, 25);
  // The middle of each outer edge of an 80x25 button: its last column is 79 and its last row is
  // 24.
  const QPoint top(40, 0), bottom(40, 24), left(0, 12), right(79, 12);
  for (QRgb background : {kBlack, kUnlit, kLit}) {
    button.setColors(Color(background), Color(background == kBlack ? kDarkText : kWhite));
    const QImage shot = button.grab().toImage();
    // Each edge must differ from both the ground and the black page, so even a black button shows
    // its frame.
    for (QPoint edge : {top, bottom, left, right}) {
      const QColor painted = shot.pixelColor(edge);
      EXPECT_NE(painted, Color(background)) << std::hex << background << " at " << edge.x() << "," << edge.y();
      EXPECT_NE(painted, Color(kBlack)) << std::hex << background << " at " << edge.x() << "," << edge.y();
    }
    // Top and left share the lit shade, bottom and right the shaded one.
    EXPECT_NE(shot.pixelColor(top), shot.pixelColor(bottom));
    EXPECT_EQ(shot.pixelColor(top), shot.pixelColor(left));
    EXPECT_EQ(shot.pixelColor(bottom), shot.pixelColor(right));

    button.setDown(true);
    const QImage pressed = button.grab().toImage();
    // Pressed, the top takes the unpressed bottom's colour and the right the unpressed left's.
    EXPECT_EQ(pressed.pixelColor(top), shot.pixelColor(bottom));
    EXPECT_EQ(pressed.pixelColor(right), shot.pixelColor(left));
    // Released again, so the next ground starts from an unpressed button.
    button.setDown(false);
  }
}

// A transfer disables the page's boxes: a lit button in them shows its caption dimmed on a grey
// ground, no longer in its lit colours; enabled again, it shows them again.
TEST(BevelButton, ShowsItsCaptionDimmedWhileItsBoxIsDisabled) {
  QWidget box;
  // The button is a child of the box, so disabling the box disables the button, as a transfer
  // does.
  auto* button = new BevelButton("LOAD", &box);
  button->resize(80, 25);
  button->setFont(SystemFont(13, true));
  button->setColors(Color(kLit), Color(kWhite));
  const auto caption = [button](const QColor& colour) {
    const QImage shot = button->grab().toImage();
    bool found = false;
    // Scans the middle of the caption for any pixel of exactly this colour; one fully coloured
    // glyph pixel is enough, whatever the font's smoothing.
    for (int x = 20; x < 60; ++x)
      for (int y = 5; y < 20; ++y) found = found || shot.pixelColor(x, y) == colour;
    return found;
  };
  box.setEnabled(false);
  EXPECT_TRUE(caption(Color(kDimText)));
  EXPECT_FALSE(caption(Color(kWhite)));
  EXPECT_EQ(PixelAt(*button, {4, 12}), Color(kDimLitGround));
  box.setEnabled(true);
  EXPECT_TRUE(caption(Color(kWhite)));
  EXPECT_EQ(PixelAt(*button, {4, 12}), Color(kLit));
}

TEST(BevelButton, ReportsClicksAndTheMouse) {
  BevelButton button("LEFT");
  button.resize(80, 20);
  QSignalSpy clicked(&button, &QPushButton::clicked);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  // The NoFocus policy keeps the click from giving the button the keys.
  EXPECT_FALSE(button.hasFocus());
}

TEST(Shapes, PaintTheirFillAndBorder) {
  RoundBox box;
  box.resize(100, 50);
  box.setFillColor(Color(kBlack));
  box.setBorder(Color(kWhite), 1.0);
  EXPECT_EQ(PixelAt(box, {50, 25}), Color(kBlack));
  EXPECT_EQ(PixelAt(box, {50, 0}), Color(kWhite));
  // A width of 0 removes the border.
  box.setBorder(Color(kWhite), 0);  // no border: the fill reaches the edge
  EXPECT_EQ(PixelAt(box, {50, 0}), Color(kBlack));

  Oval oval;
  oval.resize(44, 44);
  oval.setFillColor(Color(kLit));
  oval.setBorderColor(QColor(0x5A, 0x5A, 0x5A));
  oval.setBorderWidth(2);
  EXPECT_EQ(PixelAt(oval, {22, 22}), Color(kLit));
  EXPECT_EQ(PixelAt(oval, {22, 1}), QColor(0x5A, 0x5A, 0x5A));
  // The corner of the 44x44 box lies outside the ellipse.
  EXPECT_NE(PixelAt(oval, {1, 1}), Color(kLit));  // outside the ellipse

  QSignalSpy pressed(&oval, &Oval::pressed);
  QTest::mousePress(&oval, Qt::RightButton, {}, {22, 22});
  EXPECT_EQ(pressed.count(), 1);
  QTest::mouseRelease(&oval, Qt::RightButton, {}, {22, 22});
}

TEST(PictureCanvas, ShowsItsPictureAndReportsPresses) {
  PictureCanvas canvas;
  canvas.resize(32, 50);
  QPixmap red(32, 50);
  red.fill(Qt::red);
  canvas.setPicture(red);
  EXPECT_EQ(PixelAt(canvas, {31, 49}), QColor(Qt::red));

  QSignalSpy pressed(&canvas, &PictureCanvas::pressed);
  QSignalSpy doubled(&canvas, &PictureCanvas::doubleClicked);
  QTest::mousePress(&canvas, Qt::LeftButton, {}, {5, 7});
  QTest::mouseDClick(&canvas, Qt::LeftButton, {}, {8, 9});
  // At least one press rather than exactly one, since the double click brings presses of its own;
  // the first press carries (5,7).
  ASSERT_GE(pressed.count(), 1);
  EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(5, 7));
  ASSERT_EQ(doubled.count(), 1);
  EXPECT_EQ(doubled.at(0).at(0).toPoint(), QPoint(8, 9));

  canvas.setPicture(QPixmap());  // nothing shown
  EXPECT_NE(PixelAt(canvas, {31, 49}), QColor(Qt::red));
}

TEST(TitleField, HoldsSixteenCharactersAndReportsEveryKeyRelease) {
  TitleField field;
  QSignalSpy released(&field, &TitleField::keyReleased);
  QTest::keyClicks(&field, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(field.text(), "ABCDEFGHIJKLMNOP");
  // Twenty keys typed, sixteen kept.
  EXPECT_EQ(released.count(), 20);  // also for the refused characters
  // The field is left out of the Tab chain.
  EXPECT_EQ(field.focusPolicy() & Qt::TabFocus, 0);
}

TEST(PagePanel, ShowsExactlyTheSelectedPage) {
  PagePanel panel;
  panel.resize(1200, 665);
  std::vector<QWidget*> pages;
  for (int i = 0; i < 3; ++i) {
    auto* page = new QWidget;
    page->resize(1160, 740);  // taller than the panel
    // addPage returns indices in the order pages are added, placing each at the given offset.
    EXPECT_EQ(panel.addPage(page, 20, 0), i);
    pages.push_back(page);
  }
  panel.show();
  auto shown = [&] {
    std::vector<int> visible;
    for (int i = 0; i < 3; ++i)
      if (pages[static_cast<std::size_t>(i)]->isVisible()) visible.push_back(i);
    return visible;
  };
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_EQ(pages[0]->pos(), QPoint(20, 0));

  panel.setSelectedIndex(2);
  EXPECT_EQ(shown(), std::vector<int>{2});
  // Indices outside 0..2 leave the selection as it was.
  panel.setSelectedIndex(3);   // ignored
  panel.setSelectedIndex(-1);  // ignored
  EXPECT_EQ(shown(), std::vector<int>{2});
  EXPECT_EQ(panel.selectedIndex(), 2);
  EXPECT_EQ(panel.pageCount(), 3);
}

}  // namespace
}  // namespace zv::ui
