/*
 * Runs the "Data Show" service window, which shows and edits single bytes of the module's image,
 * chosen by service area and record. Choosing an area refills the record, offset and value
 * choosers and resets the record to 0. The record chooser only accepts rows that name a real
 * record. Show, Edit and Apply all work on the shell's current image, and Edit writes one byte
 * through service::WriteByte before redrawing the byte view. The chosen area and record are kept
 * in sdArea_ and sdAddress_, which Event_Open resets.
 */
#include "dialogs/WindowSecret.h"

#include <QHeaderView>
#include <QPalette>
#include <QStringList>

#include "dialogs/ServiceAreas.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;

// Turns a helper's text list into chooser rows, one row per text, in the same order.
QStringList ToRows(const std::vector<std::string>& texts) {
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) rows << QString::fromStdString(text);
  return rows;
}

using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<WindowSecret>;

}  // namespace

WindowSecret::WindowSecret(IShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      shell_(shell) {
  setObjectName("WindowSecret");
  setWindowTitle("Data Show");
  setFixedSize(kWidth, kHeight);
  ui::SetBlackGround(*this);
  CreateControls();
  WireControls();
  Event_Open();
}

void WindowSecret::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                    parent             place in the window    text     font       look
    {ZV_CONTROL(RoundRectangle2), nullptr,           {50, 33, 570, 50},     "",      {},        Look::Box},
    {ZV_CONTROL(Lbl_Sd2),         "RoundRectangle2", {64, 47, 40, 20},      "Area 1", Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Dcb_SdArea),      "RoundRectangle2", {114, 46, 150, 22},    "",      Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_Sd3),         "RoundRectangle2", {280, 47, 40, 20},     "Area 2", Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Dcb_SdAddress),   "RoundRectangle2", {330, 46, 150, 22},    "",      Data(14),  Look::Popup},
    {ZV_CONTROL(Btn_SdShow),      "RoundRectangle2", {510, 48, 80, 22},     "Show",  Plain(0),  Look::Plain},
    {ZV_CONTROL(RoundRectangle4), nullptr,           {650, 33, 500, 50},    "",      {},        Look::Box},
    {ZV_CONTROL(Lbl_Sd4),         "RoundRectangle4", {664, 47, 33, 20},     "Add",   Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Dcb_SdData1),     "RoundRectangle4", {707, 46, 80, 22},     "",      Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_Sd5),         "RoundRectangle4", {800, 47, 33, 20},     "Data",  Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Dcb_SdData2),     "RoundRectangle4", {843, 46, 80, 22},     "",      Data(14),  Look::Popup},
    {ZV_CONTROL(Btn_SdEdit),      "RoundRectangle4", {953, 48, 80, 22},     "Edit",  Plain(0),  Look::Plain},
    {ZV_CONTROL(Btn_SdApply),     "RoundRectangle4", {1052, 48, 80, 22},    "Apply", Plain(0),  Look::Plain},
    {ZV_CONTROL(RoundRectangle3), nullptr,           {50, 110, 1100, 260},  "",      {},        Look::Box},
    {ZV_CONTROL(Lbx_ShowData),    "RoundRectangle3", {60, 120, 1080, 240},  "",      Plain(0),  Look::Plain},
  };
  // clang-format on
  ui::BuildPage(*this, kRows);
  for (QPushButton* button : {Btn_SdShow, Btn_SdEdit, Btn_SdApply}) button->setDefault(true);

  // The byte view: rows as tall as their text; a record longer than the view scrolls.
  Lbx_ShowData->setColumnCount(service::kViewColumns);
  // Sixteen stretched columns match the width of a ViewRows row, so each line of the view is one
  // 16-byte line of the record.
  Lbx_ShowData->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Lbx_ShowData->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Lbx_ShowData->setFrameShape(QFrame::NoFrame);
  Lbx_ShowData->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Lbx_ShowData->setRowMustStaySelected(false);
  Lbx_ShowData->setDragReorder(false);
  Lbx_ShowData->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kLit), ui::Color(ui::kBlack)));
  Lbx_ShowData_Open();
}

void WindowSecret::WireControls() {
  connect(Dcb_SdArea, &ui::PopupMenu::rowChosen, this, &WindowSecret::Dcb_SdArea_SelectionChanged);
  connect(Dcb_SdAddress, &ui::PopupMenu::rowChosen, this, &WindowSecret::Dcb_SdAddress_SelectionChanged);
  connect(Btn_SdShow, &QPushButton::clicked, this, &WindowSecret::Btn_SdShow_Action);
  connect(Btn_SdEdit, &QPushButton::clicked, this, &WindowSecret::Btn_SdEdit_Action);
  connect(Btn_SdApply, &QPushButton::clicked, this, &WindowSecret::Btn_SdApply_Action);
}

void WindowSecret::Lbx_ShowData_Open() {
  for (int c = 0; c < service::kViewColumns; ++c) Lbx_ShowData->setColumnAlignment(c, Qt::AlignCenter);
}

void WindowSecret::Event_Open() {
  // Resets to Preset, record 0, matching the first rows selected below.
  sdArea_ = 0;
  sdAddress_ = 0;
  Dcb_SdArea->refill(ToRows(service::AreaNames()));
  Dcb_SdArea->selectRow(0);
  Dcb_SdAddress->selectRow(0);
}

void WindowSecret::Dcb_SdArea_SelectionChanged(int row) {
  // Ignores rows outside the chooser or outside the ten areas and keeps the previous choice.
  if (row < 0 || row > Dcb_SdArea->lastRow() || !service::IsServiceArea(row)) return;
  sdArea_ = row;
  Dcb_SdData2->refill(ToRows(service::ValueRows()));
  // Record 0 is the only index valid in every area, so the record is reset. Otherwise song 850
  // would point past the 64 setlists after a switch to that area.
  Dcb_SdAddress->refill(ToRows(service::RecordRows(row)));
  Dcb_SdData1->refill(ToRows(service::OffsetRows(row)));
  Dcb_SdAddress->selectRow(0);
  sdAddress_ = 0;
  // A single-block area lists Null rows; the chooser is disabled because its one record is fixed.
  Dcb_SdAddress->setEnabled(service::HasRecords(row));
}

void WindowSecret::Dcb_SdAddress_SelectionChanged(int row) {
  if (row < 0 || row > Dcb_SdAddress->lastRow()) return;
  // A single-block area lists "Null" rows; its one record is record 0.
  if (row >= service::RecordCount(sdArea_)) return;
  sdAddress_ = row;
}

bool WindowSecret::ChosenByte(int& offset, int& value) const {
  // A row index is the number itself, since OffsetRows and ValueRows list 0, 1, 2, ... in order.
  offset = Dcb_SdData1->selectedRow();
  value = Dcb_SdData2->selectedRow();
  return offset >= 0 && value >= 0;
}

void WindowSecret::FillView() {
  // The view is rebuilt from scratch each time; an area and record with no bytes leave it empty.
  Lbx_ShowData->removeAllRows();
  for (const auto& cells : service::ViewRows(shell_.module().image(), sdArea_, sdAddress_)) {
    Lbx_ShowData->addRow(ToRows(cells));
  }
}

void WindowSecret::Btn_SdShow_Action() { FillView(); }

void WindowSecret::Btn_SdEdit_Action() {
  int offset = 0;
  int value = 0;
  if (!ChosenByte(offset, value)) return;
  // A rejected write, such as an offset past the record's bytes, leaves the view as it was.
  if (!service::WriteByte(shell_.module().image(), sdArea_, sdAddress_, offset, value)) return;
  FillView();
}

// Needs both choosers set, like Edit, but writes no byte itself; it only asks the shell for a full
// redisplay from the image.
void WindowSecret::Btn_SdApply_Action() {
  int offset = 0;
  int value = 0;
  if (!ChosenByte(offset, value)) return;
  // The full redisplay: page cursors back to 0, title tables rebuilt, the four pages redrawn.
  shell_.DisplayLoad();
}

}  // namespace zv
