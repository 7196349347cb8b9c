// The page's 41 controls as rows: places on the page, texts, fonts and looks; the lists' columns
// and painting; the control-reference tables; then the wiring.
#include <QPalette>

#include "pages/global/Ctn_Glb.h"
#include "pages/global/SysExRules.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

using global::GlbList;
using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Glb>;

}  // namespace

// The order of these calls matters. Controls must exist before the lists are set up, and before
// they are wired and bound. WireControls also creates the record commands its menus connect to.
Ctn_Glb::Ctn_Glb(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  ui::SetUpPage(*this, "Ctn_Glb");
  CreateControls();
  SetUpLists();
  WireControls();
  BindPopups();
}

// BuildPage makes one control per row. A named parent is always a box built in an earlier row, and
// nullptr makes the page itself the parent.
void Ctn_Glb::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                   parent     place on the page        text               font       look
    // AUDIO
    {ZV_CONTROL(Rr_Pst3),        nullptr,   {10, 514, 500, 146},     "",                {},        Look::Box},
    {ZV_CONTROL(Lbx_GlbAud),     "Rr_Pst3", {30, 532, 305, 105},     "",                Data(14),  Look::Plain},
    {ZV_CONTROL(Dcb_GlbAud),     "Rr_Pst3", {362, 608, 120, 22},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_GlbAud),     "Rr_Pst3", {365, 587, 120, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstBg4),     nullptr,   {40, 490, 180, 20},      "AUDIO",           Bold(15),  Look::Heading},
    // OTHERS
    {ZV_CONTROL(Rr_Pst4),        nullptr,   {545, 514, 605, 146},    "",                {},        Look::Box},
    {ZV_CONTROL(Lbx_GlbOth),     "Rr_Pst4", {565, 532, 350, 105},    "",                Data(14),  Look::Plain},
    {ZV_CONTROL(Dcb_GlbOth),     "Rr_Pst4", {942, 608, 180, 22},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_GlbOth),     "Rr_Pst4", {945, 587, 120, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstBg5),     nullptr,   {575, 490, 180, 20},     "OTHERS",          Bold(15),  Look::Heading},
    // MIDI: General Setting, Device List, MIDI SysEx Messages
    {ZV_CONTROL(Lbl_PstBg6),     nullptr,   {40, 10, 180, 20},       "MIDI",            Bold(15),  Look::Heading},
    {ZV_CONTROL(Rr_Pst5),        nullptr,   {10, 35, 1140, 443},     "",                {},        Look::Box},
    {ZV_CONTROL(Lbx_GlbMidi),    "Rr_Pst5", {30, 70, 1100, 72},      "",                Data(14),  Look::Plain},
    {ZV_CONTROL(Dcb_GlbMidi2),   "Rr_Pst5", {381, 168, 184, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbMidi3),   "Rr_Pst5", {589, 168, 126, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbMidi4),   "Rr_Pst5", {735, 168, 128, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbMidi5),   "Rr_Pst5", {885, 168, 117, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_GlbMidi5),   "Rr_Pst5", {888, 147, 130, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Dcb_GlbMidi6),   "Rr_Pst5", {1020, 168, 90, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_GlbMidi6),   "Rr_Pst5", {1023, 147, 80, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbx_GlbDev),     "Rr_Pst5", {30, 222, 900, 72},      "",                Data(14),  Look::Plain},
    {ZV_CONTROL(Dcb_GlbDev1),    "Rr_Pst5", {402, 322, 110, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbDev2),    "Rr_Pst5", {534, 322, 110, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbDev3),    "Rr_Pst5", {666, 322, 110, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_GlbDev4),    "Rr_Pst5", {798, 322, 110, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_GlbMidi1),   "Rr_Pst5", {176, 147, 130, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbMidi2),   "Rr_Pst5", {384, 147, 130, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbMidi3),   "Rr_Pst5", {592, 147, 130, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbMidi4),   "Rr_Pst5", {738, 147, 130, 20},     "Null",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbDev1),    "Rr_Pst5", {405, 301, 120, 20},     "Port",            Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbDev2),    "Rr_Pst5", {537, 301, 120, 20},     "Channel",         Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbDev3),    "Rr_Pst5", {669, 301, 120, 20},     "PC# Offset",      Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_GlbDev4),    "Rr_Pst5", {801, 301, 120, 20},     "Max. Scroll PC#", Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Txf_GlbDevTtl),  "Rr_Pst5", {162, 322, 170, 22},     "",                Data(14),  Look::Field},
    {ZV_CONTROL(Lbl_GlbDev0),    "Rr_Pst5", {165, 301, 80, 20},      "Device Title",    Plain(14), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstBg7),     "Rr_Pst5", {55, 45, 180, 20},       "General Setting", Plain(15), Look::Heading},
    {ZV_CONTROL(Lbl_PstBg8),     "Rr_Pst5", {55, 197, 180, 20},      "Device List",     Plain(15), Look::Heading},
    {ZV_CONTROL(Lbl_PstBg9),     "Rr_Pst5", {55, 363, 180, 20},      "MIDI SysEx Messages", Plain(15), Look::Heading},
    {ZV_CONTROL(Label1),         "Rr_Pst5", {510, 364, 405, 20},     "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7", Plain(14), Look::CaptionRight},
    {ZV_CONTROL(Dcb_GlbMidi1),   "Rr_Pst5", {173, 168, 184, 18},     "",                Data(14),  Look::Popup},
    {ZV_CONTROL(Lbx_GlbSys),     "Rr_Pst5", {30, 388, 900, 72},      "",                Data(14),  Look::Plain},
  };
  // clang-format on
  ui::BuildPage(*this, kRows);

  // The note over the SysEx list is italic; it keeps its right edge if the font makes it wider.
  QFont italic = Label1->font();
  italic.setItalic(true);
  Label1->setFont(italic);
  // The caption is fitted after the italic font is set, so its width is measured in italic.
  ui::FitCaption(Label1);

  Txf_GlbDevTtl->setAlignment(Qt::AlignCenter);
  Txf_GlbDevTtl->setFrame(true);

  // Index i of these arrays is list column i+1 of Lbx_GlbMidi, whatever order the table above
  // uses. ShowMidiPopups and MidiChosen rely on this, so reordering the arrays mismatches popups
  // and columns.
  SelDcb_GlbMidi = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbMidi5, Dcb_GlbMidi6};
  SelLbl_GlbMidi = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4, Lbl_GlbMidi5, Lbl_GlbMidi6};
  // All 12 popups: six General Setting, four device, audio and others, with each caption at the
  // same index as its popup.
  SelDcb_GlbAll = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbMidi5, Dcb_GlbMidi6,
                   Dcb_GlbDev1,  Dcb_GlbDev2,  Dcb_GlbDev3,  Dcb_GlbDev4,  Dcb_GlbAud,   Dcb_GlbOth};
  SelLbl_GlbAll = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4, Lbl_GlbMidi5, Lbl_GlbMidi6,
                   Lbl_GlbDev1,  Lbl_GlbDev2,  Lbl_GlbDev3,  Lbl_GlbDev4,  Lbl_GlbAud,   Lbl_GlbOth};
}

void Ctn_Glb::SetUpLists() {
  struct ListSetUp {
    ui::ListBox* list;
    QList<int> widths;  // columns without a width share the rest
    int columns;
    int rows;  // shown whole, scrolled or not
  };
  // The widths fill each list exactly. For General Setting, 143+208+208+146+148+137+110 = 1100,
  // the list's width. For devices, 132+240+4×132 = 900. For SysEx, only column 0 gets 132 and the
  // other kSysExColumns-1 columns share the remaining 768.
  const ListSetUp lists[] = {
      {Lbx_GlbMidi, {143, 208, 208, 146, 148, 137, 110}, 7, 4},
      {Lbx_GlbDev, {132, 240, 132, 132, 132, 132}, 6, 4},
      {Lbx_GlbSys, {132}, global::kSysExColumns, 4},
      {Lbx_GlbAud, {180, 125}, 2, 5},
      {Lbx_GlbOth, {180, 170}, 2, 5},
  };
  // All five lists get the same behaviour; only their column counts, widths and row counts differ.
  for (const ListSetUp& l : lists) {
    l.list->setColumnCount(l.columns);
    l.list->setColumnWidths(l.widths);
    l.list->setVisibleRows(l.rows);
    // Once a row is selected the list keeps one; the selected row is black on blue in every column.
    l.list->setRowMustStaySelected(true);
    l.list->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kLit), ui::Color(ui::kBlack)));
    // A list takes keyboard focus only when clicked.
    l.list->setFocusPolicy(Qt::ClickFocus);
    // Every list has a record menu: a right-click first makes the row under the pointer the
    // list's row, as a left click does.
    l.list->setRightClickSelects(true);
  }
  // Only the byte columns 1 to kSysExColumns-1 can be edited. Column 0 is excluded, matching the
  // column checks in Lbx_GlbSys_CellClick and Lbx_GlbSys_CellAction.
  Lbx_GlbSys->setEditableColumns(1, global::kSysExColumns - 1);
}

void Ctn_Glb::WireControls() {
  using ui::ListBox;
  // In each list, a click enables that list's popups and a row selection fills them.
  connect(Lbx_GlbMidi, &ListBox::cellClicked, this, &Ctn_Glb::Lbx_GlbMidi_CellClick);
  connect(Lbx_GlbMidi, &ListBox::rowSelected, this, &Ctn_Glb::Lbx_GlbMidi_Change);
  connect(Lbx_GlbDev, &ListBox::cellClicked, this, &Ctn_Glb::Lbx_GlbDev_CellClick);
  connect(Lbx_GlbDev, &ListBox::rowSelected, this, &Ctn_Glb::Lbx_GlbDev_Change);
  // A byte cell opens its editor on a left click only; the right press that selects the row for the
  // menu opens none.
  connect(Lbx_GlbSys, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& cell) { Lbx_GlbSys_CellClick(cell.row(), cell.column()); });
  // A finished edit comes back here with the cell's text, and Lbx_GlbSys_CellAction stores the
  // byte.
  connect(Lbx_GlbSys, &ListBox::cellEdited, this, &Ctn_Glb::Lbx_GlbSys_CellAction);
  connect(Lbx_GlbAud, &ListBox::cellClicked, this, &Ctn_Glb::Lbx_GlbAud_CellClick);
  connect(Lbx_GlbAud, &ListBox::rowSelected, this, &Ctn_Glb::Lbx_GlbAud_Change);
  connect(Lbx_GlbOth, &ListBox::cellClicked, this, &Ctn_Glb::Lbx_GlbOth_CellClick);
  connect(Lbx_GlbOth, &ListBox::rowSelected, this, &Ctn_Glb::Lbx_GlbOth_Change);
  // The device title is stored as it is typed. FillDevDcb blocks this signal while it sets the
  // text itself.
  connect(Txf_GlbDevTtl, &ui::TitleField::edited, this, &Ctn_Glb::DevTitleTyped);

  // Each list is paired with the record commands of its own section or area.
  const std::pair<ListBox*, GlbList> menus[] = {{Lbx_GlbMidi, GlbList::kGeneral},
                                                {Lbx_GlbDev, GlbList::kDevices},
                                                {Lbx_GlbSys, GlbList::kSysEx},
                                                {Lbx_GlbAud, GlbList::kAudio},
                                                {Lbx_GlbOth, GlbList::kOthers}};
  // The record commands must be created before the loop, because records(which) returns the
  // objects made here.
  SetUpRecordCommands();
  for (const auto& [list, which] : menus) {
    RecordCommands* commands = &records(which);
    // The row argument is ignored, because the right click has already selected the row. With
    // commands as the context object, the connection ends when that object is destroyed.
    connect(list, &ListBox::contextMenuAt, commands,
            [commands](int, QPoint globalPos) { commands->ShowMenu(globalPos); });
  }
}

}  // namespace zv
