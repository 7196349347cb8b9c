/*
 * Checks Picture against the PNG files in ZV_PICTURE_DIR, and checks its read counts through
 * PictureReads. A table of expected names and sizes drives a pixel-for-pixel comparison of every
 * picture. Other tests check that a found picture is read once, while a missing one comes back
 * null and is read again on each call.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QSize>
#include <QStringList>

#include "widgets/Pictures.h"

namespace zv::ui {
namespace {

struct Named {
  QString name;
  QSize size;
};

std::vector<Named> AllPictures() {
  const QStringList stems{"IN",  "BF",  "L0102", "L03", "L04", "L05", "L06", "L07",  "L08", "L09",
                          "L10", "L11", "L12",   "VA",  "VB",  "OL",  "OR",  "Dash", "Bnk"};
  std::vector<Named> all;
  for (const char* state : {"n", "c", "sn", "sc"}) {
    for (const QString& stem : stems) all.push_back({QString::fromLatin1(state) + stem, QSize(32, 50)});
  }
  // Makes nSg01 to nSg06: the leading zero is in the literal, since i stays below 10.
  for (int i = 1; i <= 6; ++i) all.push_back({QStringLiteral("nSg0%1").arg(i), QSize(20, 50)});
  all.push_back({"Unit", QSize(191, 30)});
  all.push_back({"Trevalo", QSize(200, 30)});
  return all;
}

// Each picture shows, pixel for pixel, its PNG file of the source folder, from which the build
// packs it.
TEST(Pictures, EveryPictureShowsItsFileAtItsSize) {
  const std::vector<Named> all = AllPictures();
  // 4 states times 19 stems, plus 6 connectors and 2 logos, gives 84.
  ASSERT_EQ(all.size(), 84u);
  for (const Named& p : all) {
    const QPixmap picture = Picture(p.name);
    ASSERT_FALSE(picture.isNull()) << p.name.toStdString();
    EXPECT_EQ(picture.size(), p.size) << p.name.toStdString();
    const QImage file = QImage(QStringLiteral(ZV_PICTURE_DIR "/%1.png").arg(p.name))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(file.isNull()) << p.name.toStdString();
    // Both sides are in one format, so the equality compares pixels only.
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), file) << p.name.toStdString();
  }
}

TEST(Pictures, APresentPictureIsReadOnce) {
  const QPixmap first = Picture("scL05");
  // An unchanged cacheKey means the cached pixmap is returned and not loaded anew.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Picture("scL05").cacheKey(), first.cacheKey());
  EXPECT_EQ(PictureReads("scL05"), 1);
}

TEST(Pictures, AMissingPictureIsNullAndTriedAgain) {
  const int before = PictureReads("nL13");  // an earlier run in the same program tried it too
  EXPECT_TRUE(Picture("nL13").isNull());
  EXPECT_TRUE(Picture("nL13").isNull());
  // Each null result costs one read, so two calls add 2.
  EXPECT_EQ(PictureReads("nL13") - before, 2);
  EXPECT_TRUE(Picture("").isNull());
}

}  // namespace
}  // namespace zv::ui
