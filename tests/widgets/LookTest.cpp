#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyle>
#include <gtest/gtest.h>
#include <string>

#include "widgets/Look.h"

namespace zv::ui {
namespace {

TEST(Look, DataFontIsConsolasOrTheSystemFixedFont) {
  const QFont f = DataFont(14);
  EXPECT_EQ(f.pixelSize(), 14);
  EXPECT_EQ(DataFont(0).family(), f.family());
  if (QFontDatabase::hasFamily("Consolas")) {
    EXPECT_EQ(f.family(), "Consolas");
    return;
  }
  // Without Consolas a font named after it would silently become some proportional font.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  EXPECT_EQ(f.family(), fixed.family());
  EXPECT_TRUE(QFontInfo(f).fixedPitch());
  EXPECT_EQ(DataFont(0), fixed);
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
  EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace zv::ui
