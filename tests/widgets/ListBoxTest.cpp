#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "widgets/ListBox.h"
#include "widgets/Look.h"

namespace zv::ui {
namespace {

const QColor kGreen = Color(kRowGreen);

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(228, 190);
    for (int r = 0; r < 5; ++r)
      list.addRow({QStringLiteral(" P.%1").arg(r + 1, 3, 10, QLatin1Char('0')), QStringLiteral("Title %1").arg(r)});
    list.show();
  }

  QPoint centreOf(int row) const { return list.visualRect(list.model()->index(row, 1)).center(); }
  QPoint belowLastRow() const {
    return QPoint(10, list.visualRect(list.model()->index(list.rowCount() - 1, 0)).bottom() + 20);
  }
  QVariant role(int row, int column, int r) const { return list.model()->data(list.model()->index(row, column), r); }

  ListBox list{2};
};

TEST_F(ListBoxTest, SelectingFromCodeFiresRowSelected) {
  QSignalSpy selected(&list, &ListBox::rowSelected);

  list.selectRow(3);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 3);
  EXPECT_EQ(list.selectedRow(), 3);

  list.selectRow(3);  // unchanged
  list.selectRow(9);  // not a row: ignored
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(list.selectedRow(), 3);

  list.selectRow(-1);
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected.at(1).at(0).toInt(), -1);

  {
    const QSignalBlocker block(&list);
    list.selectRow(1);
  }
  EXPECT_EQ(selected.count(), 2);
  EXPECT_EQ(list.selectedRow(), 1);
}

TEST_F(ListBoxTest, LosingTheSelectedRowReportsNoSelection) {
  list.selectRow(4);
  QSignalSpy selected(&list, &ListBox::rowSelected);
  list.setRowCount(3);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), -1);

  list.selectRow(2);
  list.removeAllRows();
  EXPECT_EQ(selected.last().at(0).toInt(), -1);
  EXPECT_EQ(list.selectedRow(), -1);
  EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(ListBoxTest, UserClicksSelectRows) {
  QSignalSpy selected(&list, &ListBox::rowSelected);
  QSignalSpy clicked(&list, &ListBox::cellClicked);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(2));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
  EXPECT_EQ(clicked.at(0).at(1).toInt(), 1);
}

TEST_F(ListBoxTest, ARowMustStaySelectedOnceChosen) {
  list.setRowMustStaySelected(true);
  list.selectRow(2);
  QSignalSpy selected(&list, &ListBox::rowSelected);

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, belowLastRow());
  EXPECT_EQ(list.selectedRow(), 2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(2));
  EXPECT_EQ(list.selectedRow(), 2);
  QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(list.selectedRow(), 2);
  EXPECT_EQ(selected.count(), 0);

  // Choosing another row still works, and code may clear the selection.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(4));
  EXPECT_EQ(list.selectedRow(), 4);
  list.selectRow(-1);
  EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(ListBoxTest, WithoutTheRuleControlClickClearsTheSelection) {
  list.selectRow(2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(2));
  EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(ListBoxTest, CellPainterColoursReachTheDataRolesAndTheScreen) {
  const QColor grey(0x4F, 0x4F, 0x4F);
  bool dragging = false;
  list.setCellPainter([&](int, int, bool selected) {
    if (selected) return CellColors{kGreen, Color(kBlack)};
    return CellColors{dragging ? grey : Color(kBlack), Color(kWhite)};
  });
  list.selectRow(1);

  for (int column = 0; column < 2; ++column) {
    EXPECT_EQ(role(1, column, Qt::BackgroundRole).value<QBrush>().color(), kGreen);
    EXPECT_EQ(role(1, column, Qt::ForegroundRole).value<QBrush>().color(), Color(kBlack));
    EXPECT_EQ(role(3, column, Qt::BackgroundRole).value<QBrush>().color(), Color(kBlack));
    EXPECT_EQ(role(3, column, Qt::ForegroundRole).value<QBrush>().color(), Color(kWhite));
  }

  // The selected row shows the painter's colour, not the style's highlight.
  const QImage shot = list.viewport()->grab().toImage();
  const QRect row1 = list.visualRect(list.model()->index(1, 1));
  EXPECT_EQ(shot.pixelColor(row1.right() - 2, row1.top() + 1), kGreen);

  QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
  dragging = true;
  list.refreshColors();
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(role(3, 0, Qt::BackgroundRole).value<QBrush>().color(), grey);

  list.selectRow(3);  // the old row is painted unselected again
  EXPECT_EQ(role(1, 0, Qt::BackgroundRole).value<QBrush>().color(), grey);
  EXPECT_EQ(role(3, 0, Qt::BackgroundRole).value<QBrush>().color(), kGreen);
}

// Counts the pixels inside a rectangle of a picture that satisfy a test.
template <class Test>
int PixelsWhere(const QImage& shot, const QRect& rect, Test test) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) n += test(shot.pixelColor(x, y)) ? 1 : 0;
  return n;
}

TEST_F(ListBoxTest, TextIsDrawnInThePaintersColourAndCutAtItsColumn) {
  // Red text on green: glyph edges blend the two, so any red marks the text, any blue another
  // colour, whatever font the machine has.
  const QColor red(255, 0, 0);
  list.setColumnWidths({60, 168});
  list.setCell(2, 0, QString(40, QChar('W')));  // far wider than its column
  list.setCell(2, 1, QString());
  list.setCellPainter([&](int, int, bool selected) {
    return selected ? CellColors{kGreen, red} : CellColors{Color(kBlack), Color(kWhite)};
  });
  list.selectRow(2);
  const QImage shot = list.viewport()->grab().toImage();
  const QRect text = list.visualRect(list.model()->index(2, 0)) & shot.rect();
  const QRect empty = list.visualRect(list.model()->index(2, 1)) & shot.rect();
  EXPECT_GT(PixelsWhere(shot, text, [](const QColor& c) { return c.red() > 0; }), 0) << "the text shows";
  EXPECT_EQ(PixelsWhere(shot, text, [](const QColor& c) { return c.blue() > 0; }), 0)
      << "in the painter's colour on the painter's background";
  EXPECT_EQ(PixelsWhere(shot, empty, [&](const QColor& c) { return c != kGreen; }), 0)
      << "nothing of column 0 spills into column 1";
}

TEST_F(ListBoxTest, DefaultPainterIsWhiteOnBlack) {
  list.selectRow(0);
  EXPECT_EQ(role(2, 0, Qt::BackgroundRole).value<QBrush>().color(), Color(kBlack));
  EXPECT_EQ(role(2, 0, Qt::ForegroundRole).value<QBrush>().color(), Color(kWhite));
  EXPECT_EQ(role(0, 0, Qt::ForegroundRole).value<QBrush>().color(), Color(kBlack));
}

TEST_F(ListBoxTest, CellsAndAlignment) {
  list.addRow({"only one cell"});
  EXPECT_EQ(list.cell(5, 0), "only one cell");
  EXPECT_EQ(list.cell(5, 1), "");
  list.setCell(5, 1, "second");
  EXPECT_EQ(list.cell(5, 1), "second");

  list.setCell(6, 0, "x");  // outside the list: ignored
  list.setCell(0, 2, "x");
  EXPECT_EQ(list.rowCount(), 6);
  EXPECT_EQ(list.cell(6, 0), "");
  EXPECT_EQ(list.cell(-1, 0), "");

  list.setColumnAlignment(1, Qt::AlignHCenter);
  const auto alignment = Qt::Alignment(role(0, 1, Qt::TextAlignmentRole).toInt());
  EXPECT_EQ(alignment, Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(ListBoxTest, ContextMenuReportsTheRowUnderTheMouse) {
  struct Case {
    QPoint at;
    int row;
  };
  for (const Case& c : {Case{centreOf(3), 3}, Case{belowLastRow(), -1}}) {
    QSignalSpy menu(&list, &ListBox::contextMenuAt);
    const QPoint global = list.viewport()->mapToGlobal(c.at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, c.at, global);
    QApplication::sendEvent(list.viewport(), &event);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), c.row);
    EXPECT_EQ(menu.at(0).at(1).toPoint(), global);
  }
  EXPECT_EQ(list.selectedRow(), -1);  // the menu does not select
}

// A right-click with the option on: the press selects the row under the pointer as a left click
// does, and the menu that follows opens for that row; below the last row it opens for the
// selected row and the selection stays.
TEST_F(ListBoxTest, RightClickSelectsTheRowUnderThePointerWhenAsked) {
  list.setRightClickSelects(true);
  list.selectRow(1);
  QSignalSpy selected(&list, &ListBox::rowSelected);
  QSignalSpy clicked(&list, &ListBox::cellClicked);
  QSignalSpy menu(&list, &ListBox::contextMenuAt);
  std::vector<int> selectedWhenMenuOpened;
  QObject::connect(&list, &ListBox::contextMenuAt, &list,
                   [&] { selectedWhenMenuOpened.push_back(list.selectedRow()); });

  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, centreOf(3));
  const QPoint at = list.viewport()->mapToGlobal(centreOf(3));
  QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(3), at);  // what the platform sends after the press
  QApplication::sendEvent(list.viewport(), &event);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 3);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
  ASSERT_GE(menu.count(), 1);
  EXPECT_EQ(menu.last().at(0).toInt(), 3);
  EXPECT_EQ(selectedWhenMenuOpened.back(), 3);

  menu.clear();
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, belowLastRow());
  QContextMenuEvent below(QContextMenuEvent::Mouse, belowLastRow(), list.viewport()->mapToGlobal(belowLastRow()));
  QApplication::sendEvent(list.viewport(), &below);
  EXPECT_EQ(list.selectedRow(), 3);
  EXPECT_EQ(selected.count(), 1);
  ASSERT_GE(menu.count(), 1);
  EXPECT_EQ(menu.last().at(0).toInt(), 3);

  list.setRightClickSelects(false);  // off: the right button leaves a list without selection as it is
  list.selectRow(-1);
  QContextMenuEvent off(QContextMenuEvent::Mouse, belowLastRow(), list.viewport()->mapToGlobal(belowLastRow()));
  menu.clear();
  QApplication::sendEvent(list.viewport(), &off);
  ASSERT_EQ(menu.count(), 1);
  EXPECT_EQ(menu.at(0).at(0).toInt(), -1);
}

// Home, End, Page Up and Page Down move the selection between rows, one-column lists included,
// and report it as a click on that row would.
TEST(ListBoxKeys, HomeEndAndPageKeysMoveBetweenRows) {
  for (int columns : {1, 2}) {
    ListBox list(columns);
    list.resize(200, 100);
    for (int r = 0; r < 40; ++r) list.addRow({QString::number(r), QStringLiteral("x")});
    list.show();
    const int page = list.viewport()->height() / list.rowHeight(0);
    ASSERT_GE(page, 2);
    list.selectRow(10);
    QSignalSpy selected(&list, &ListBox::rowSelected);
    struct Step {
      Qt::Key key;
      int row;
    };
    for (const Step& s :
         {Step{Qt::Key_End, 39}, Step{Qt::Key_PageUp, 39 - page}, Step{Qt::Key_Home, 0}, Step{Qt::Key_PageDown, page},
          Step{Qt::Key_PageUp, 0}, Step{Qt::Key_End, 39}, Step{Qt::Key_PageDown, 39}}) {
      QTest::keyClick(&list, s.key);
      EXPECT_EQ(list.selectedRow(), s.row) << columns << " columns, key " << s.key;
    }
    ASSERT_EQ(selected.count(), 6);  // the last Page Down stays on the last row
    EXPECT_EQ(selected.at(0).at(0).toInt(), 39);
    EXPECT_EQ(selected.at(2).at(0).toInt(), 0);
  }
}

// Columns drawn for the list's whole width lose room to the vertical scroll bar; still, without a
// horizontal scroll bar nothing moves the rows sideways: a press dragged across the columns and out
// at the right, a cell of the last column scrolled into view, the arrow keys.
TEST(ListBoxSideways, NothingScrollsAListWithoutAHorizontalScrollBarSideways) {
  for (const QList<int>& widths : {QList<int>{180, 125}, QList<int>{180}, QList<int>{}}) {
    ListBox list(2);
    list.setFont(DataFont(14));
    list.resize(305, 105);
    list.setColumnWidths(widths);
    for (int r = 0; r < 12; ++r) list.addRow({QStringLiteral("Audio %1").arg(r), QStringLiteral("Loop %1").arg(r)});
    list.setVisibleRows(5);
    list.show();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    const QRect first = list.visualRect(list.model()->index(1, 0));
    ASSERT_EQ(first.left(), 0);

    QWidget* viewport = list.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, first.center());
    for (int x = first.center().x(); x <= viewport->width() + 30; x += 10) {
      QTest::mouseMove(viewport, QPoint(x, first.center().y()));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() + 30, first.center().y()));
    list.scrollTo(list.model()->index(3, 1));
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_End);

    EXPECT_EQ(list.horizontalScrollBar()->value(), 0) << widths.size() << " widths";
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).left(), 0) << widths.size() << " widths";
  }
}

// Cells edited in place: only the editable columns open an editor; an edit that ends with a commit
// is reported once the editor has closed, one that is cancelled is not.
TEST_F(ListBoxTest, EditableColumnsReportEachCommittedEdit) {
  QSignalSpy edited(&list, &ListBox::cellEdited);
  const auto openEditor = [this]() -> QLineEdit* {
    for (QLineEdit* e : list.viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) return e;
    }
    return nullptr;
  };
  list.editCell(1, 1);
  EXPECT_EQ(openEditor(), nullptr) << "no column is editable yet";

  list.setEditableColumns(1, 1);
  list.editCell(1, 0);
  EXPECT_EQ(openEditor(), nullptr) << "column 0 stays plain";
  list.editCell(1, 1);
  QLineEdit* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  editor->setText("typed");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(edited.count(), 0);
  EXPECT_EQ(list.cell(1, 1), "Title 1");

  list.setFocus();
  list.setCurrentIndex(list.model()->index(2, 1));
  QTest::keyClick(&list, Qt::Key_F2);
  editor = openEditor();
  ASSERT_NE(editor, nullptr);
  editor->setText("new title");
  QTest::keyClick(editor, Qt::Key_Tab);
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.at(0).at(0).toInt(), 2);
  EXPECT_EQ(edited.at(0).at(1).toInt(), 1);
  EXPECT_EQ(edited.at(0).at(2).toString(), "new title");
  EXPECT_EQ(list.cell(2, 1), "new title");
}

// A press on another row ends an edit under way with its entry committed, the right press that
// selects for the menu as the left one does.
TEST_F(ListBoxTest, APressOnAnotherRowCommitsTheEditUnderWay) {
  list.setEditableColumns(1, 1);
  list.setRightClickSelects(true);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
    list.selectRow(1);
    QSignalSpy edited(&list, &ListBox::cellEdited);
    list.editCell(1, 1);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : list.viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) editor = e;
    }
    ASSERT_NE(editor, nullptr);
    editor->setText(button == Qt::LeftButton ? "left" : "right");
    QTest::mousePress(list.viewport(), button, {}, centreOf(3));
    QTest::mouseRelease(list.viewport(), button, {}, centreOf(3));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(2).toString(), button == Qt::LeftButton ? "left" : "right");
    EXPECT_EQ(list.cell(1, 1), button == Qt::LeftButton ? "left" : "right");
    EXPECT_EQ(list.selectedRow(), 3);
  }
}

// ---- drag and drop ----

class ListBoxDragTest : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    list.setDragReorder(true);
  }
  std::unique_ptr<QMimeData> dragOf(int row) const {
    return std::unique_ptr<QMimeData>(list.model()->mimeData({list.model()->index(row, 0)}));
  }
  QStringList titles() const {
    QStringList t;
    for (int r = 0; r < list.rowCount(); ++r) t << list.cell(r, 1);
    return t;
  }
};

TEST_F(ListBoxDragTest, DropReportsWhereTheDraggedRowWillStand) {
  struct Case {
    int from;
    int insertAt;  // between rows, -1: on a row or below the list
    int onRow;     // -1: not on a row
    int to;
  };
  const Case cases[] = {
      {1, -1, 3, 3},   // on a row further down
      {4, -1, 0, 0},   // on a row further up
      {2, -1, 2, 2},   // on itself
      {1, 4, -1, 3},   // between rows 3 and 4, moving down
      {3, 1, -1, 1},   // between rows 0 and 1, moving up
      {0, 5, -1, 4},   // after the last row
      {1, -1, -1, 4},  // below the rows
  };
  const QStringList before = titles();
  for (const Case& c : cases) {
    QSignalSpy dropped(&list, &ListBox::rowDropped);
    auto mime = dragOf(c.from);
    const QModelIndex on = c.onRow >= 0 ? list.model()->index(c.onRow, 0) : QModelIndex();
    EXPECT_TRUE(list.model()->dropMimeData(mime.get(), Qt::MoveAction, c.insertAt, -1, on));
    ASSERT_EQ(dropped.count(), 1) << "from " << c.from;
    EXPECT_EQ(dropped.at(0).at(0).toInt(), c.from);
    EXPECT_EQ(dropped.at(0).at(1).toInt(), c.to) << "from " << c.from << " insert " << c.insertAt;
  }
  EXPECT_EQ(titles(), before);  // the page moves its records; the list keeps its rows
}

TEST_F(ListBoxDragTest, DropsFromElsewhereAreRefused) {
  ListBox other(2);
  other.addRow({"a", "b"});
  other.addRow({"c", "d"});
  other.setDragReorder(true);
  std::unique_ptr<QMimeData> foreign(other.model()->mimeData({other.model()->index(1, 0)}));
  QMimeData text;
  text.setText("1");

  QSignalSpy dropped(&list, &ListBox::rowDropped);
  EXPECT_FALSE(list.model()->dropMimeData(foreign.get(), Qt::MoveAction, -1, -1, list.model()->index(0, 0)));
  EXPECT_FALSE(list.model()->dropMimeData(&text, Qt::MoveAction, -1, -1, list.model()->index(0, 0)));

  list.setDragReorder(false);
  auto own = dragOf(1);
  EXPECT_FALSE(list.model()->dropMimeData(own.get(), Qt::MoveAction, -1, -1, list.model()->index(0, 0)));
  EXPECT_EQ(dropped.count(), 0);
}

TEST_F(ListBoxDragTest, DragEventsOverTheListAreReported) {
  QSignalSpy entered(&list, &ListBox::rowDragEntered);
  QSignalSpy exited(&list, &ListBox::rowDragExited);
  QSignalSpy dropped(&list, &ListBox::rowDropped);
  auto mime = dragOf(0);

  QDragEnterEvent enter(centreOf(1), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &enter);
  QDragLeaveEvent leave;
  QApplication::sendEvent(list.viewport(), &leave);
  EXPECT_EQ(entered.count(), 1);
  EXPECT_EQ(exited.count(), 1);

  QDragEnterEvent back(centreOf(1), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &back);
  QDropEvent drop(centreOf(3), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &drop);
  EXPECT_EQ(entered.count(), 2);
  EXPECT_EQ(exited.count(), 1);  // a drop ends the drag without an exit
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped.at(0).at(0).toInt(), 0);
  EXPECT_EQ(dropped.at(0).at(1).toInt(), 3);
}

}  // namespace
}  // namespace zv::ui
