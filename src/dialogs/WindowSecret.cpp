#include "dialogs/WindowSecret.h"

#include <QHeaderView>
#include <QPalette>
#include <QStringList>

#include "dialogs/ServiceAreas.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;

QStringList ToRows(const std::vector<std::string>& texts) {
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) rows << QString::fromStdString(text);
  return rows;
}

// Places a control given in window coordinates inside its framed box.
void Place(QWidget* control, const QWidget* box, int x, int y, int w, int h) {
  control->setGeometry(x - box->x(), y - box->y(), w, h);
}

ui::RoundBox* NewBox(QWidget* window, const char* name, int x, int y, int w, int h) {
  auto* box = new ui::RoundBox(window);
  box->setObjectName(name);
  box->setFillColor(ui::Color(ui::kBlack));
  box->setBorder(ui::Color(ui::kWhite), 0.5);
  box->setCornerSize(16, 16);
  box->setGeometry(x, y, w, h);
  return box;
}

QLabel* NewLabel(ui::RoundBox* box, const char* name, const QString& caption, int x, int y, int w, int h) {
  QLabel* label = ui::NewCaption(box, caption, ui::SystemFont(13), Qt::AlignRight);
  label->setObjectName(name);
  Place(label, box, x, y, w, h);
  ui::FitCaption(label);
  return label;
}

ui::PopupMenu* NewPopup(ui::RoundBox* box, const char* name, int x, int y, int w, int h) {
  auto* popup = new ui::PopupMenu(box);
  popup->setObjectName(name);
  popup->setFont(ui::DataFont(14));
  Place(popup, box, x, y, w, h);
  return popup;
}

QPushButton* NewButton(ui::RoundBox* box, const char* name, const QString& caption, int x, int y) {
  auto* button = new QPushButton(caption, box);
  button->setObjectName(name);
  button->setFont(ui::SystemFont(0));
  button->setDefault(true);
  Place(button, box, x, y, 80, 22);
  return button;
}

}  // namespace

WindowSecret::WindowSecret(IShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      shell_(shell) {
  setObjectName("WindowSecret");
  setWindowTitle("Data Show");
  setFixedSize(kWidth, kHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ui::Color(ui::kBlack));
  setPalette(palette);
  setAutoFillBackground(true);
  CreateControls();
  Event_Open();
}

void WindowSecret::CreateControls() {
  roundRectangle2_ = NewBox(this, "RoundRectangle2", 50, 33, 570, 50);
  lblSd2_ = NewLabel(roundRectangle2_, "Lbl_Sd2", "Area 1", 64, 47, 40, 20);
  dcbSdArea_ = NewPopup(roundRectangle2_, "Dcb_SdArea", 114, 46, 150, 22);
  lblSd3_ = NewLabel(roundRectangle2_, "Lbl_Sd3", "Area 2", 280, 47, 40, 20);
  dcbSdAddress_ = NewPopup(roundRectangle2_, "Dcb_SdAddress", 330, 46, 150, 22);
  btnSdShow_ = NewButton(roundRectangle2_, "Btn_SdShow", "Show", 510, 48);

  roundRectangle4_ = NewBox(this, "RoundRectangle4", 650, 33, 500, 50);
  lblSd4_ = NewLabel(roundRectangle4_, "Lbl_Sd4", "Add", 664, 47, 33, 20);
  dcbSdData1_ = NewPopup(roundRectangle4_, "Dcb_SdData1", 707, 46, 80, 22);
  lblSd5_ = NewLabel(roundRectangle4_, "Lbl_Sd5", "Data", 800, 47, 33, 20);
  dcbSdData2_ = NewPopup(roundRectangle4_, "Dcb_SdData2", 843, 46, 80, 22);
  btnSdEdit_ = NewButton(roundRectangle4_, "Btn_SdEdit", "Edit", 953, 48);
  btnSdApply_ = NewButton(roundRectangle4_, "Btn_SdApply", "Apply", 1052, 48);

  roundRectangle3_ = NewBox(this, "RoundRectangle3", 50, 110, 1100, 260);
  lbxShowData_ = new ui::ListBox(service::kViewColumns, roundRectangle3_);
  lbxShowData_->setObjectName("Lbx_ShowData");
  lbxShowData_->setFont(ui::SystemFont(0));
  Place(lbxShowData_, roundRectangle3_, 60, 120, 1080, 240);
  lbxShowData_->setColumnWidths({});
  lbxShowData_->horizontalHeader()->hide();
  lbxShowData_->verticalHeader()->hide();
  lbxShowData_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lbxShowData_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lbxShowData_->setShowGrid(false);
  lbxShowData_->setFrameShape(QFrame::NoFrame);
  lbxShowData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbxShowData_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbxShowData_->setRowMustStaySelected(false);
  lbxShowData_->setDragReorder(false);
  lbxShowData_->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kLit), ui::Color(ui::kBlack)));
  Lbx_ShowData_Open();

  connect(dcbSdArea_, &ui::PopupMenu::rowChosen, this, &WindowSecret::Dcb_SdArea_SelectionChanged);
  connect(dcbSdAddress_, &ui::PopupMenu::rowChosen, this, &WindowSecret::Dcb_SdAddress_SelectionChanged);
  connect(btnSdShow_, &QPushButton::clicked, this, &WindowSecret::Btn_SdShow_Action);
  connect(btnSdEdit_, &QPushButton::clicked, this, &WindowSecret::Btn_SdEdit_Action);
  connect(btnSdApply_, &QPushButton::clicked, this, &WindowSecret::Btn_SdApply_Action);
}

void WindowSecret::Lbx_ShowData_Open() {
  for (int c = 0; c < service::kViewColumns; ++c) lbxShowData_->setColumnAlignment(c, Qt::AlignCenter);
}

void WindowSecret::Event_Open() {
  sdArea_ = 0;
  sdAddress_ = 0;
  dcbSdArea_->refill(ToRows(service::AreaNames()));
  dcbSdArea_->selectRow(0);
  dcbSdAddress_->selectRow(0);
}

void WindowSecret::Dcb_SdArea_SelectionChanged(int row) {
  if (row < 0 || row > dcbSdArea_->lastRow() || !service::IsServiceArea(row)) return;
  sdArea_ = row;
  dcbSdData2_->refill(ToRows(service::ValueRows()));
  dcbSdAddress_->refill(ToRows(service::RecordRows(row)));
  dcbSdData1_->refill(ToRows(service::OffsetRows(row)));
  dcbSdAddress_->selectRow(0);
  sdAddress_ = 0;
  dcbSdAddress_->setEnabled(service::HasRecords(row));
}

void WindowSecret::Dcb_SdAddress_SelectionChanged(int row) {
  if (row < 0 || row > dcbSdAddress_->lastRow()) return;
  // A single-block area lists "Null" rows; its one record is record 0.
  if (row >= service::RecordCount(sdArea_)) return;
  sdAddress_ = row;
}

bool WindowSecret::ChosenByte(int& offset, int& value) const {
  offset = dcbSdData1_->selectedRow();
  value = dcbSdData2_->selectedRow();
  return offset >= 0 && value >= 0;
}

void WindowSecret::FillView() {
  lbxShowData_->removeAllRows();
  for (const auto& cells : service::ViewRows(shell_.module().image(), sdArea_, sdAddress_)) {
    lbxShowData_->addRow(ToRows(cells));
  }
}

void WindowSecret::Btn_SdShow_Action() { FillView(); }

void WindowSecret::Btn_SdEdit_Action() {
  int offset = 0;
  int value = 0;
  if (!ChosenByte(offset, value)) return;
  if (!service::WriteByte(shell_.module().image(), sdArea_, sdAddress_, offset, value)) return;
  FillView();
}

void WindowSecret::Btn_SdApply_Action() {
  int offset = 0;
  int value = 0;
  if (!ChosenByte(offset, value)) return;
  // The full redisplay: page cursors back to 0, title tables rebuilt, the four pages redrawn.
  shell_.DisplayLoad();
}

}  // namespace zv
