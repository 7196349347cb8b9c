#pragma once
// List box with cells of text and per-cell colours, built on Qt's model/view ("Lbx_").

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>

namespace zv::ui {

class ListBoxModel;
class InputGuard;

struct CellColors {
  QColor background;
  QColor text;
};

class ListBox : public QTableView {
  Q_OBJECT
 public:
  explicit ListBox(int columns, QWidget* parent = nullptr);
  explicit ListBox(QWidget* parent) : ListBox(1, parent) {}  // one column until setColumnCount
  ~ListBox() override;

  int columnCount() const;
  void setColumnCount(int columns);                // cells of new columns are empty; alignments start left
  void setColumnWidths(const QList<int>& widths);  // empty: equal shares
  void setColumnAlignment(int column, Qt::Alignment alignment);

  int rowCount() const;
  void addRow(const QStringList& cells);
  void removeAllRows();
  void setRowCount(int rows);                              // new cells empty
  void setCell(int row, int column, const QString& text);  // ignored outside the list
  QString cell(int row, int column) const;

  // Selecting from code fires rowSelected like the user's choice, unless signals are blocked.
  void selectRow(int row);  // -1: none
  int selectedRow() const;
  void setRowMustStaySelected(bool on);

  // Rows `rows` high fill the list's view exactly: the row height is the view's height shared by
  // `rows`, and the list loses the pixels left over, so no row is ever shown cut, scrolled or not.
  void setVisibleRows(int rows);
  int visibleRows() const { return visibleRows_; }  // 0: as many as the font's row height gives
  // As many whole rows of the list's row height as the view holds.
  void fitWholeRows();
  static constexpr int kTextMargin = 3;  // left and right of a cell's text

  // Off by default. On: a right press on a row first selects it as a left click does (rowSelected
  // and cellClicked), then the context menu opens for that row; a right-click below the last row
  // opens it for the selected row and leaves the selection as it is.
  void setRightClickSelects(bool on);

  // Colours of every cell; the default paints white on black and the selected row as given.
  using CellPainter = std::function<CellColors(int row, int column, bool selected)>;
  void setCellPainter(CellPainter painter);
  static CellPainter SelectedRowPainter(const QColor& selectedBackground, const QColor& selectedText);
  // Asks the painter again for every cell (after state that the painter reads has changed).
  void refreshColors();

  // Lets the user drag a row onto another row; reported by rowDropped (the list itself is not
  // changed, the page moves its records and refills).
  void setDragReorder(bool on);
  // The guard a drag asks first: a drag runs an event loop of its own. Without one a drag starts.
  void setInputGuard(const InputGuard* guard);

  // Cells of columns first..last are edited in place: editCell or F2 opens the editor on a cell,
  // Tab ends the edit and opens the next editable cell. cellEdited reports each edit that ended
  // with a commit, once the editor has closed, with the cell that was edited.
  void setEditableColumns(int first, int last);
  void editCell(int row, int column);

 signals:
  void rowSelected(int row);  // -1 when no row is selected
  void cellClicked(int row, int column);
  void cellDoubleClicked(int row, int column);
  void contextMenuAt(int row, QPoint globalPos);
  void rowDragStarted(int row);
  void rowDragEntered();  // a row drag of this list enters it
  void rowDragExited();   // it leaves, or ends without a drop on the list
  void rowDropped(int fromRow, int toRow);
  void cellEdited(int row, int column, const QString& text);

 protected:
  void contextMenuEvent(QContextMenuEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  // Home, End, Page Up and Page Down move between rows (the first, the last, a page of rows).
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent*) override;
  void dragMoveEvent(QDragMoveEvent*) override;
  void dragLeaveEvent(QDragLeaveEvent*) override;
  void dropEvent(QDropEvent*) override;
  void changeEvent(QEvent*) override;
  void updateGeometries() override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  friend class ListBoxModel;
  void syncSelection();
  void reportDrop(int fromRow, int toRow);
  bool ownsDrag(const QDropEvent* e) const;

  ListBoxModel* model_;
  bool mustStaySelected_ = false;
  bool rightClickSelects_ = false;
  int visibleRows_ = 0;
  bool dragReorder_ = false;
  QPointer<const InputGuard> guard_;
  bool dragInside_ = false;
  int dragRow_ = -1;
  int lastSelected_ = -1;
  QPoint committed_{-1, -1};  // (column, row) of the edit committed and not yet reported
};

}  // namespace zv::ui
