#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace zv::ui {
namespace {

const QStringList kRows{"000", "001", "002", "003"};

struct RefillCase {
  QStringList rows;
  int select;
  int expected;
};

TEST(PopupMenu, RefillSelectsTheGivenRowAndFiresNothing) {
  const RefillCase cases[] = {
      {kRows, 2, 2},    // a row
      {kRows, 0, 0},    // the first row, which Qt would select by itself
      {kRows, -1, -1},  // none
      {kRows, 4, -1},   // beyond the last row: none
      {{}, 0, -1},      // nothing to select
  };
  for (const RefillCase& c : cases) {
    PopupMenu popup;
    popup.refill({"x", "y"}, 1);  // an earlier selection that the refill replaces
    QSignalSpy chosen(&popup, &PopupMenu::rowChosen);
    popup.refill(c.rows, c.select);
    EXPECT_EQ(chosen.count(), 0) << "select " << c.select;
    EXPECT_EQ(popup.selectedRow(), c.expected) << "select " << c.select;
    EXPECT_EQ(popup.count(), c.rows.size());
    EXPECT_EQ(popup.lastRow(), c.rows.size() - 1);
  }
}

TEST(PopupMenu, SelectRowFiresOnceForEachChange) {
  PopupMenu popup;
  popup.refill(kRows, -1);
  QSignalSpy chosen(&popup, &PopupMenu::rowChosen);

  popup.selectRow(2);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);

  popup.selectRow(2);  // unchanged
  popup.selectRow(7);  // not a row: ignored
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(popup.selectedRow(), 2);

  popup.selectRow(-1);  // no row: never reported
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(popup.selectedRow(), -1);

  popup.selectRow(0);
  ASSERT_EQ(chosen.count(), 2);
  EXPECT_EQ(chosen.at(1).at(0).toInt(), 0);
}

TEST(PopupMenu, EmptyingAndAddingRowsNeverFires) {
  PopupMenu popup;
  popup.refill(kRows, 1);
  QSignalSpy chosen(&popup, &PopupMenu::rowChosen);

  popup.removeAllRows();
  EXPECT_EQ(popup.selectedRow(), -1);
  popup.addRow("Global");  // Qt would select the first row added to an empty combo box
  popup.addRow("Preset");
  EXPECT_EQ(popup.selectedRow(), -1);
  EXPECT_EQ(popup.count(), 2);

  popup.selectRow(1);
  popup.addRow("Admin");  // keeps the selection
  EXPECT_EQ(popup.selectedRow(), 1);

  popup.clear();  // the plain combo box call reports -1, which is not passed on
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
}

TEST(PopupMenu, UsersChoiceFiresRowChosen) {
  PopupMenu popup;
  popup.refill(kRows, 1);
  QSignalSpy chosen(&popup, &PopupMenu::rowChosen);
  QTest::keyClick(&popup, Qt::Key_Down);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
}

// The list window takes the popup's font, set before the list was first opened or after.
TEST(PopupMenu, ItsListShowsThePopupsFont) {
  PopupMenu popup;
  popup.refill(kRows, 0);
  popup.setFont(DataFont(14));
  popup.show();
  popup.showPopup();
  EXPECT_EQ(popup.view()->font().pixelSize(), 14);
  EXPECT_EQ(popup.view()->font().family(), DataFont(14).family());
  popup.hidePopup();

  popup.setFont(DataFont(11));
  popup.showPopup();
  EXPECT_EQ(popup.view()->font().pixelSize(), 11);
  popup.hidePopup();
}

TEST(PopupMenu, ItsSizeHintFollowsItsFont) {
  PopupMenu popup;
  popup.refill({"Global", "Preset"}, 0);
  popup.setFont(DataFont(10));
  const QSize small = popup.sizeHint();
  popup.setFont(DataFont(24));
  EXPECT_GT(popup.sizeHint().width(), small.width());
  EXPECT_GT(popup.minimumSizeHint().height(), small.height());
}

}  // namespace
}  // namespace zv::ui
