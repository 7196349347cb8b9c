#include "widgets/ListBox.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "widgets/InputGuard.h"
#include "widgets/Look.h"

namespace zv::ui {

namespace {

const QString kRowMime = QStringLiteral("application/x-zv-listbox-row");

// Draws every cell as a filled rectangle and one line of text in the colours the model gives:
// the view's own selection, focus and hover highlighting is left out (the cell painter already
// knows which row is selected), and so is the style's item drawing, which costs far more per cell
// on lists of many columns. Editing still goes through the styled delegate. While the list is
// disabled (by itself or by its page), cells take the dimmed look: a grey ground, lighter where
// the painter's ground is lit (the selected row), and grey text.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool enabled = option.state & QStyle::State_Enabled;
    const QBrush ground = index.data(Qt::BackgroundRole).value<QBrush>();
    if (enabled) {
      painter->fillRect(option.rect, ground);
    } else {
      painter->fillRect(option.rect, DimmedGround(ground.color()));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(enabled ? index.data(Qt::ForegroundRole).value<QBrush>().color() : Color(kDimText));
    const QRect textRect = option.rect.adjusted(ListBox::kTextMargin, 0, -ListBox::kTextMargin, 0);
    painter->drawText(textRect, index.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine, text);
    painter->restore();
  }
};

}  // namespace

// Rows of cell texts; colours come from the cell painter.
class ListBoxModel : public QAbstractTableModel {
 public:
  ListBoxModel(ListBox* owner, int columns)
      : QAbstractTableModel(owner),
        owner_(owner),
        columns_(std::max(columns, 1)),
        alignments_(static_cast<std::size_t>(columns_), Qt::AlignLeft | Qt::AlignVCenter),
        painter_(ListBox::SelectedRowPainter(Color(kLit), Color(kBlack))) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
  void setColumns(int columns) {
    beginResetModel();
    columns_ = std::max(columns, 1);
    alignments_.assign(static_cast<std::size_t>(columns_), Qt::AlignLeft | Qt::AlignVCenter);
    for (QStringList& row : rows_) {
      while (row.size() < columns_) row << QString();
      while (row.size() > columns_) row.removeLast();
    }
    endResetModel();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: return cell(row, column);
      case Qt::BackgroundRole: return QBrush(painter_(row, column, row == selected_).background);
      case Qt::ForegroundRole: return QBrush(painter_(row, column, row == selected_).text);
      case Qt::TextAlignmentRole: return alignments_[static_cast<std::size_t>(column)].toInt();
      default: return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return dragReorder_ ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() >= editFirst_ && index.column() <= editLast_) f |= Qt::ItemIsEditable;
    if (dragReorder_) f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return f;
  }

  // Drag and drop: a dragged row travels as its number; a drop reports the move and leaves
  // the rows as they are.
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override { return {kRowMime}; }

  QMimeData* mimeData(const QModelIndexList& indexes) const override {
    if (indexes.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    mime->setData(kRowMime, QByteArray::number(reinterpret_cast<quintptr>(this)) + ' ' +
                                QByteArray::number(indexes.first().row()));
    return mime;
  }

  // The dragged row of a drag that started in this list, else -1.
  int draggedRow(const QMimeData* mime) const {
    if (mime == nullptr || !mime->hasFormat(kRowMime)) return -1;
    const QList<QByteArray> parts = mime->data(kRowMime).split(' ');
    if (parts.size() != 2 || parts[0].toULongLong() != reinterpret_cast<quintptr>(this)) return -1;
    bool ok = false;
    const int row = parts[1].toInt(&ok);
    return ok && row >= 0 && row < rowCount() ? row : -1;
  }

  bool canDropMimeData(const QMimeData* mime, Qt::DropAction, int, int, const QModelIndex&) const override {
    return dragReorder_ && draggedRow(mime) >= 0;
  }

  // `row` is an insertion point between rows (-1 when dropped on `parent`, a row of the list,
  // or below the last row). The reported target is the row where the dragged row will stand.
  bool dropMimeData(const QMimeData* mime, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override {
    if (!canDropMimeData(mime, action, row, column, parent)) return false;
    const int from = draggedRow(mime);
    const int last = rowCount() - 1;
    int to = last;
    if (parent.isValid()) {
      to = parent.row();
    } else if (row >= 0) {
      to = from < row ? row - 1 : row;
    }
    owner_->reportDrop(from, std::clamp(to, 0, last));
    return true;
  }

  QString cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return {};
    const QStringList& cells = rows_[static_cast<std::size_t>(row)];
    return column < cells.size() ? cells[column] : QString();
  }

  void addRow(const QStringList& cells) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.push_back(cells);
    endInsertRows();
  }

  void setRowCount(int rows) {
    rows = std::max(rows, 0);
    const int now = rowCount();
    if (rows > now) {
      beginInsertRows({}, now, rows - 1);
      rows_.resize(static_cast<std::size_t>(rows));
      endInsertRows();
    } else if (rows < now) {
      beginRemoveRows({}, rows, now - 1);
      rows_.resize(static_cast<std::size_t>(rows));
      endRemoveRows();
    }
  }

  void removeAll() {
    beginResetModel();
    rows_.clear();
    selected_ = -1;
    endResetModel();
  }

  void setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return;
    QStringList& cells = rows_[static_cast<std::size_t>(row)];
    while (cells.size() <= column) cells.append(QString());
    cells[column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole});
  }

  void setAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= columns_) return;
    if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignVCenter;
    alignments_[static_cast<std::size_t>(column)] = alignment;
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
  }

  void setPainter(ListBox::CellPainter painter) {
    painter_ = std::move(painter);
    refreshColors();
  }

  void setSelected(int row) {
    if (row == selected_) return;
    const int old = std::exchange(selected_, row);
    refreshRow(old);
    refreshRow(row);
  }

  void refreshColors() {
    if (rowCount() > 0) {
      emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
    }
  }

  void setDragReorder(bool on) { dragReorder_ = on; }

  void setEditableColumns(int first, int last) {
    editFirst_ = first;
    editLast_ = last;
  }

  // The editor's text lands in the cell; the list reports it once the editor has closed.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    setCell(index.row(), index.column(), value.toString());
    owner_->committed_ = {index.column(), index.row()};
    return true;
  }

 private:
  void refreshRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
  }

  ListBox* owner_;
  int columns_;
  std::vector<QStringList> rows_;
  std::vector<Qt::Alignment> alignments_;
  ListBox::CellPainter painter_;
  int selected_ = -1;
  bool dragReorder_ = false;
  int editFirst_ = -1;  // editable columns; none while first > last
  int editLast_ = -2;
};

// ---- ListBox -----------------------------------------------------------------------------------

ListBox::ListBox(int columns, QWidget* parent) : QTableView(parent), model_(new ListBoxModel(this, columns)) {
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);  // texts too wide for their column are cut, not shortened
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 2);
  setColumnWidths({});
  // Below the last row, a disabled list shows the dimmed ground of its cells.
  QPalette dimmed = palette();
  dimmed.setColor(QPalette::Disabled, QPalette::Base, Color(kDimGround));
  setPalette(dimmed);

  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { syncSelection(); });
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
}

ListBox::~ListBox() = default;

int ListBox::columnCount() const { return model_->columnCount(); }

void ListBox::setColumnCount(int columns) {
  model_->setColumns(columns);
  setColumnWidths({});
}

void ListBox::setColumnWidths(const QList<int>& widths) {
  QHeaderView* header = horizontalHeader();
  const int columns = columnCount();
  // Listed columns keep their width; the others share what is left, and the last column
  // takes the rest when every width is given.
  for (int c = 0; c < columns; ++c) {
    if (c < widths.size()) {
      header->setSectionResizeMode(c, QHeaderView::Fixed);
      header->resizeSection(c, widths[c]);
    } else {
      header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
  }
  header->setStretchLastSection(!widths.isEmpty() && widths.size() >= columns);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment) { model_->setAlignment(column, alignment); }

int ListBox::rowCount() const { return model_->rowCount(); }

void ListBox::addRow(const QStringList& cells) { model_->addRow(cells); }

void ListBox::removeAllRows() {
  model_->removeAll();
  syncSelection();
}

void ListBox::setRowCount(int rows) {
  // A selected row that goes away leaves the list without selection (the view would move the
  // selection to a neighbour row).
  if (lastSelected_ >= rows || currentIndex().row() >= rows) selectionModel()->clear();
  model_->setRowCount(rows);
  syncSelection();
}

void ListBox::setCell(int row, int column, const QString& text) { model_->setCell(row, column, text); }

QString ListBox::cell(int row, int column) const { return model_->cell(row, column); }

void ListBox::selectRow(int row) {
  if (row == -1) {
    selectionModel()->clear();
    return;
  }
  if (row < 0 || row >= rowCount()) return;
  const QModelIndex index = model_->index(row, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

int ListBox::selectedRow() const { return lastSelected_; }

void ListBox::setRowMustStaySelected(bool on) { mustStaySelected_ = on; }

void ListBox::setRightClickSelects(bool on) { rightClickSelects_ = on; }

void ListBox::fitWholeRows() {
  const int natural = std::max(verticalHeader()->defaultSectionSize(), 1);
  setVisibleRows(std::max((height() - 2 * frameWidth()) / natural, 1));
}

void ListBox::setVisibleRows(int rows) {
  visibleRows_ = std::max(rows, 0);
  if (visibleRows_ == 0) {
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 2);
    return;
  }
  const int frame = frameWidth();
  const int rowHeight = std::max((height() - 2 * frame) / visibleRows_, 1);
  verticalHeader()->setMinimumSectionSize(std::min(verticalHeader()->minimumSectionSize(), rowHeight));
  verticalHeader()->setDefaultSectionSize(rowHeight);
  resize(width(), visibleRows_ * rowHeight + 2 * frame);
}

void ListBox::setCellPainter(CellPainter painter) { model_->setPainter(std::move(painter)); }

ListBox::CellPainter ListBox::SelectedRowPainter(const QColor& selectedBackground, const QColor& selectedText) {
  return [selectedBackground, selectedText](int, int, bool selected) {
    return selected ? CellColors{selectedBackground, selectedText} : CellColors{Color(kBlack), Color(kWhite)};
  };
}

void ListBox::refreshColors() { model_->refreshColors(); }

void ListBox::setDragReorder(bool on) {
  dragReorder_ = on;
  model_->setDragReorder(on);
  setDragEnabled(on);
  setAcceptDrops(on);
  setDropIndicatorShown(on);
  setDragDropOverwriteMode(false);
  setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

void ListBox::setEditableColumns(int first, int last) {
  model_->setEditableColumns(first, last);
  setEditTriggers(first <= last ? QAbstractItemView::EditKeyPressed : QAbstractItemView::NoEditTriggers);
}

void ListBox::editCell(int row, int column) {
  const QModelIndex index = model_->index(row, column);
  if (!index.isValid() || !(model_->flags(index) & Qt::ItemIsEditable)) return;
  setCurrentIndex(index);
  edit(index);
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableView::closeEditor(editor, hint);
  const QPoint cell = std::exchange(committed_, QPoint(-1, -1));
  if (cell.y() >= 0) emit cellEdited(cell.y(), cell.x(), model_->cell(cell.y(), cell.x()));
}

void ListBox::syncSelection() {
  const QModelIndexList rows = selectionModel()->selectedRows();
  const int row = rows.isEmpty() ? -1 : rows.first().row();
  if (row == lastSelected_) return;
  lastSelected_ = row;
  model_->setSelected(row);
  emit rowSelected(row);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
  if (mustStaySelected_ && lastSelected_ >= 0) {
    // The user may pick another row but never leave the list without one.
    if (!index.isValid() || (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))) {
      return QItemSelectionModel::NoUpdate;
    }
  }
  return flags;
}

void ListBox::contextMenuEvent(QContextMenuEvent* e) {
  int row = e->reason() == QContextMenuEvent::Mouse ? indexAt(viewport()->mapFromGlobal(e->globalPos())).row()
                                                    : selectedRow();
  if (rightClickSelects_ && row < 0) row = selectedRow();
  e->accept();
  emit contextMenuAt(row, e->globalPos());
}

// With rightClickSelects_, the right button selects as a left click does and does nothing else
// (no drag, no range, no edit); the context menu event that follows the press opens the menu.
void ListBox::mousePressEvent(QMouseEvent* e) {
  if (!rightClickSelects_ || e->button() != Qt::RightButton) {
    QTableView::mousePressEvent(e);
    return;
  }
  e->accept();
  const QModelIndex index = indexAt(e->position().toPoint());
  if (!index.isValid()) return;
  // The current cell moves first, as on a left press: an edit under way ends with its entry
  // committed before the new selection repaints the rows.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  emit cellClicked(index.row(), index.column());
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
  if (rightClickSelects_ && (e->buttons() & Qt::RightButton)) {
    e->accept();
    return;
  }
  QTableView::mouseMoveEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
  if (rightClickSelects_ && e->button() == Qt::RightButton) {
    e->accept();
    return;
  }
  QTableView::mouseReleaseEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (rightClickSelects_ && e->button() == Qt::RightButton) {
    mousePressEvent(e);  // a quick second right press is another right press
    return;
  }
  QTableView::mouseDoubleClickEvent(e);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int rows = rowCount();
  if (rows == 0 || (action != MoveHome && action != MoveEnd && action != MovePageUp && action != MovePageDown)) {
    return QTableView::moveCursor(action, modifiers);
  }
  const QModelIndex current = currentIndex();
  const int column = current.isValid() ? current.column() : 0;
  const int from = lastSelected_ >= 0 ? lastSelected_ : std::max(current.row(), 0);
  const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
  const int page = std::max(viewport()->height() / rowHeight, 1);
  int to = from;
  switch (action) {
    case MoveHome: to = 0; break;
    case MoveEnd: to = rows - 1; break;
    case MovePageUp: to = from - page; break;
    case MovePageDown: to = from + page; break;
    default: break;
  }
  return model_->index(std::clamp(to, 0, rows - 1), column);
}

// Without a horizontal scroll bar the list never scrolls sideways: columns wider than the view
// (a vertical scroll bar takes room from them) are cut at the right, and neither a drag across
// the columns nor a cell scrolled into view moves the rows to the left.
void ListBox::updateGeometries() {
  QTableView::updateGeometries();
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setRange(0, 0);
}

void ListBox::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange && visibleRows_ == 0) {
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 2);
  }
}

void ListBox::setInputGuard(const InputGuard* guard) { guard_ = guard; }

void ListBox::startDrag(Qt::DropActions) {
  const int row = lastSelected_ >= 0 ? lastSelected_ : currentIndex().row();
  if (!dragReorder_ || row < 0) return;
  if (guard_ && !guard_->Admits("Drag")) return;
  QMimeData* mime = model_->mimeData({model_->index(row, 0)});
  if (mime == nullptr) return;

  dragRow_ = row;
  emit rowDragStarted(row);
  auto* drag = new QDrag(this);  // the drag manager deletes it when the drag ends
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction, Qt::MoveAction);
  if (dragInside_) {
    dragInside_ = false;
    emit rowDragExited();
  }
  dragRow_ = -1;
}

bool ListBox::ownsDrag(const QDropEvent* e) const {
  return dragReorder_ && model_->draggedRow(e->mimeData()) >= 0;  // the row data names its list
}

void ListBox::dragEnterEvent(QDragEnterEvent* e) {
  if (!ownsDrag(e)) {
    e->ignore();
    return;
  }
  QTableView::dragEnterEvent(e);
  e->acceptProposedAction();
  if (!dragInside_) {
    dragInside_ = true;
    emit rowDragEntered();
  }
}

void ListBox::dragMoveEvent(QDragMoveEvent* e) {
  if (!ownsDrag(e)) {
    e->ignore();
    return;
  }
  QTableView::dragMoveEvent(e);  // drop indicator and auto-scroll
  e->acceptProposedAction();
}

void ListBox::dragLeaveEvent(QDragLeaveEvent* e) {
  QTableView::dragLeaveEvent(e);
  if (dragInside_) {
    dragInside_ = false;
    emit rowDragExited();
  }
}

void ListBox::dropEvent(QDropEvent* e) {
  if (!ownsDrag(e)) {
    e->ignore();
    return;
  }
  // Where the pointer is: near the top or bottom edge of a row means between rows (as the drop
  // indicator shows it), else on the row; below the last row means the end of the list.
  const QPoint pos = e->position().toPoint();
  const QModelIndex over = indexAt(pos);
  int insertAt = -1;
  QModelIndex onRow;
  if (over.isValid()) {
    const QRect rect = visualRect(over);
    const int margin = std::clamp(static_cast<int>(rect.height() / 5.5), 2, 12);
    if (pos.y() - rect.top() < margin) {
      insertAt = over.row();
    } else if (rect.bottom() - pos.y() < margin) {
      insertAt = over.row() + 1;
    } else {
      onRow = model_->index(over.row(), 0);
    }
  }
  e->setDropAction(Qt::MoveAction);
  e->accept();
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
  dragInside_ = false;
  model_->dropMimeData(e->mimeData(), Qt::MoveAction, insertAt, -1, onRow);
}

void ListBox::reportDrop(int fromRow, int toRow) {
  dragInside_ = false;
  emit rowDropped(fromRow, toRow);
}

}  // namespace zv::ui
