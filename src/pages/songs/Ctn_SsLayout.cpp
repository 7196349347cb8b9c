// The page's 26 controls as rows: places on the page, texts, fonts, looks and hints; then their
// wiring and row colours.
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRules.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

// Background of the unselected rows of a list only while that list's drag flag is nonzero.
constexpr QRgb kDragShade = 0x4F4F4F;  // rows not selected while a row of the list is dragged

using songs::DragList;
using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Ss>;

// Selected row green with black text; while the list's drag runs the other rows are dark grey.
ui::ListBox::CellPainter DragPainter(const std::int64_t* dragFlag) {
  // The painter keeps a pointer to the flag, not its value, so each repaint reads the current
  // flag; DragRow, DragEnter and DragExit call refreshColors after changing it so the shade
  // appears and clears.
  return [dragFlag](int, int, bool selected) -> ui::CellColors {
    if (selected) return {ui::Color(ui::kRowGreen), ui::Color(ui::kBlack)};
    // With DragSngIng = 1 the unselected song rows get the dark grey background; with 0 they are
    // black, both with white text.
    return {ui::Color(*dragFlag != 0 ? kDragShade : ui::kBlack), ui::Color(ui::kWhite)};
  };
}

// Non-draggable lists get their painter here; draggable ones get DragPainter afterwards in
// CreateControls.
void SetUpList(ui::ListBox* list, int firstColumn, bool draggable) {
  list->setColumnCount(2);
  list->setColumnWidths({firstColumn});
  list->setFocusPolicy(Qt::ClickFocus);
  list->setDragReorder(draggable);
  list->fitWholeRows();
  if (!draggable) {
    list->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kRowGreen), ui::Color(ui::kBlack)));
  }
}

}  // namespace

// The order matters: CreateControls makes songRecords_ and setlistRecords_ through
// SetUpRecordCommands, and WireControls connects the list menus to them, so swapping the calls
// would connect null pointers.
Ctn_Ss::Ctn_Ss(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  ui::SetUpPage(*this, "Ctn_Ss");
  CreateControls();
  WireControls();
}

void Ctn_Ss::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                     parent      place on the page      text                  font       look
    {ZV_CONTROL(Llb_SsBg1),        nullptr,    {40, 10, 100, 20},     "SONG",               Bold(15),  Look::Heading},
    {ZV_CONTROL(Llb_SsBg2),        nullptr,    {40, 346, 100, 20},    "SETLIST",            Bold(15),  Look::Heading},
    // SONG
    {ZV_CONTROL(Rr_Comm1),         nullptr,    {10, 35, 1140, 290},   "",                   {},        Look::Box},
    {ZV_CONTROL(Llb_SsMd1),        "Rr_Comm1", {70, 45, 100, 20},     "Song List",          Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsMd2),        "Rr_Comm1", {440, 45, 141, 20},    "Presets In Song",    Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsMd3),        "Rr_Comm1", {810, 45, 149, 20},    "Avaiable Presets\r\n", Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsSm1),        "Rr_Comm1", {446, 210, 130, 20},   "Preset BPM In Song", Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsSm2),        "Rr_Comm1", {428, 271, 80, 20},    "Song Title",         Plain(15), Look::CaptionRight},
    {ZV_CONTROL(Lbx_SsSng),        "Rr_Comm1", {40, 70, 340, 225},    "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kSongs},
    {ZV_CONTROL(Lbx_SsPstInSng),   "Rr_Comm1", {410, 70, 340, 121},   "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kEntries},
    {ZV_CONTROL(Lbx_SsAvPst),      "Rr_Comm1", {780, 70, 340, 225},   "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kAvailablePresets},
    {ZV_CONTROL(Dcb_SngBpm),       "Rr_Comm1", {607, 210, 100, 18},   "",                   Data(14),  Look::Popup},
    {ZV_CONTROL(Label1),           "Rr_Comm1", {1004, 46, 100, 20},   "Double-click",       Plain(14), Look::CaptionRight},
    {ZV_CONTROL(Txf_SsSngTtl),     "Rr_Comm1", {527, 271, 184, 22},   "",                   Data(14),  Look::Field, nullptr, false, songs::hint::kSongTitle},
    // SETLIST
    {ZV_CONTROL(Rr_Comm2),         nullptr,    {10, 370, 1140, 290},  "",                   {},        Look::Box},
    {ZV_CONTROL(Llb_SsMd4),        "Rr_Comm2", {70, 380, 100, 20},    "Setlists",           Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsMd5),        "Rr_Comm2", {440, 380, 154, 20},   "Songs In Setlist",   Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsMd6),        "Rr_Comm2", {810, 380, 148, 20},   "Available Songs",    Plain(15), Look::CaptionLeft},
    {ZV_CONTROL(Llb_SsSm3),        "Rr_Comm2", {428, 606, 80, 20},    "Setlist Title",      Plain(15), Look::CaptionRight},
    {ZV_CONTROL(Lbx_SsSet),        "Rr_Comm2", {40, 405, 340, 225},   "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kSetlists},
    {ZV_CONTROL(Lbx_SsSngInSet),   "Rr_Comm2", {410, 405, 340, 174},  "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kPositions},
    {ZV_CONTROL(Lbx_SsAvSng),      "Rr_Comm2", {780, 405, 340, 225},  "",                   Data(14),  Look::Plain, nullptr, false, songs::hint::kAvailableSongs},
    {ZV_CONTROL(Label2),           "Rr_Comm2", {1004, 380, 100, 20},  "Double-click",       Plain(14), Look::CaptionRight},
    {ZV_CONTROL(Txf_SsSetTtl),     "Rr_Comm2", {527, 606, 184, 22},   "",                   Data(14),  Look::Field, nullptr, false, songs::hint::kSetlistTitle},
  };
  // clang-format on
  ui::BuildPage(*this, kRows, [this](const QString& text) { shell_.SetHelp(text); });

  // The heading's text ends in a line break: its first line stands where the other headings do.
  Llb_SsMd3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The two "Double-click" hints are set apart from the headings by italics.
  for (QLabel* hint : {Label1, Label2}) {
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
  }
  for (ui::TitleField* field : {Txf_SsSngTtl, Txf_SsSetTtl}) field->setAlignment(Qt::AlignCenter);
  // Before any display the popup holds one placeholder row, selected.
  Dcb_SngBpm->refill({"  Preset"}, 0);

  // The first column is 100 wide in the song, setlist and available lists, 60 for entries and 75
  // for positions.
  SetUpList(Lbx_SsSng, 100, true);
  SetUpList(Lbx_SsPstInSng, 60, true);
  SetUpList(Lbx_SsAvPst, 100, false);
  SetUpList(Lbx_SsSet, 100, true);
  SetUpList(Lbx_SsSngInSet, 75, true);
  SetUpList(Lbx_SsAvSng, 100, false);
  // Each draggable list reads its own drag flag, so a drag darkens only the list it runs in.
  Lbx_SsSng->setCellPainter(DragPainter(&state_.DragSngIng));
  Lbx_SsPstInSng->setCellPainter(DragPainter(&state_.DragPisIng));
  Lbx_SsSet->setCellPainter(DragPainter(&state_.DragSetIng));
  Lbx_SsSngInSet->setCellPainter(DragPainter(&state_.DragSisIng));
  // Once a row is selected the four draggable lists always keep one.
  for (ui::ListBox* list : {Lbx_SsSng, Lbx_SsPstInSng, Lbx_SsSet, Lbx_SsSngInSet}) list->setRowMustStaySelected(true);

  // Runs here, before WireControls, which needs the two record command objects.
  SetUpRecordCommands();
}

void Ctn_Ss::WireControls() {
  // The rowSelected handlers return early while SsDisplaying is nonzero, so selections made by the
  // display code store nothing.
  connect(Lbx_SsSng, &ui::ListBox::rowSelected, this, &Ctn_Ss::Lbx_SsSng_Change);
  connect(Lbx_SsPstInSng, &ui::ListBox::rowSelected, this, &Ctn_Ss::Lbx_SsPstInSng_Change);
  connect(Lbx_SsAvPst, &ui::ListBox::cellDoubleClicked, this, &Ctn_Ss::Lbx_SsAvPst_DoubleClick);
  connect(Lbx_SsSet, &ui::ListBox::rowSelected, this, &Ctn_Ss::Lbx_SsSet_Change);
  connect(Lbx_SsSngInSet, &ui::ListBox::rowSelected, this, &Ctn_Ss::Lbx_SsSngInSet_Change);
  connect(Lbx_SsAvSng, &ui::ListBox::cellDoubleClicked, this, &Ctn_Ss::Lbx_SsAvSng_DoubleClick);

  // A right-click first selects the song or setlist under the pointer, then its menu opens.
  for (auto [list, records] : {std::pair{Lbx_SsSng, songRecords_}, std::pair{Lbx_SsSet, setlistRecords_}}) {
    // Selecting under the pointer first changes RowSng or RowSet through the change handler, so
    // the menu's commands act on the row that was clicked.
    list->setRightClickSelects(true);
    connect(list, &ui::ListBox::contextMenuAt, records,
            [records = records](int, QPoint pos) { records->ShowMenu(pos); });
  }

  // Each lambda captures its list kind, so one set of handlers serves all four lists.
  for (DragList kind : {DragList::Songs, DragList::Entries, DragList::Setlists, DragList::Positions}) {
    ui::ListBox* list = ListOf(kind);
    connect(list, &ui::ListBox::rowDragStarted, this, [this, kind](int row) { DragRow(kind, row); });
    connect(list, &ui::ListBox::rowDragEntered, this, [this, kind] { DragEnter(kind); });
    connect(list, &ui::ListBox::rowDragExited, this, [this, kind] { DragExit(kind); });
    // The list reports the final position together with the drop.
    connect(list, &ui::ListBox::rowDropped, this, [this, kind](int, int to) {
      // The order is needed: DragReorderRows clamps and stores the drop row, which DropObjectOnRow
      // then uses as the target of the move.
      DragReorderRows(kind, to);
      DropObjectOnRow(kind);
    });
  }

  // The lists without a record menu keep their selection on a right-click.
  for (ui::ListBox* list : {Lbx_SsPstInSng, Lbx_SsAvPst, Lbx_SsSngInSet, Lbx_SsAvSng}) {
    // Only the viewports get the filter, as the mouse events of the list's rows arrive there.
    list->viewport()->installEventFilter(this);
  }

  bpm_ = new ui::PopupBinding(
      Dcb_SngBpm,
      {.rows =
           [] {
             // Built once, on the first call, and then returned for every fill of the popup.
             static const Choices rows = songs::BpmChoices();
             return rows;
           },
       .shownRow = [this] { return songs::BpmRow(shell_.module(), state_.RowSng, state_.RowPstInSng); },
       .store = [this](int row) { return songs::StoreBpm(shell_.module(), state_.RowSng, state_.RowPstInSng, row); }});
  // The field shows the title field of the current song in the image; what is typed goes to
  // SongTitleTyped, which stores it and updates the lists.
  songTitle_ = new ui::TitleBinding(
      Txf_SsSngTtl, [this] { return layout::TitleField(shell_.module(), AreaSng, state_.RowSng); },
      [this](std::u32string_view typed) { SongTitleTyped(typed); });
  setlistTitle_ = new ui::TitleBinding(
      Txf_SsSetTtl, [this] { return layout::TitleField(shell_.module(), AreaSet, state_.RowSet); },
      [this](std::u32string_view typed) { SetlistTitleTyped(typed); });
}

// Filters only the four viewports it was installed on: every right-button press, release and
// double-click is swallowed, and all other events go on to the base class.
bool Ctn_Ss::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // Returning true ends the event there, so the list never sees the right-click and keeps its
      // selection.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// Maps a drag kind to its list; the return after the switch covers values outside the enum.
ui::ListBox* Ctn_Ss::ListOf(DragList list) const {
  switch (list) {
    case DragList::Songs: return Lbx_SsSng;
    case DragList::Entries: return Lbx_SsPstInSng;
    case DragList::Setlists: return Lbx_SsSet;
    case DragList::Positions: return Lbx_SsSngInSet;
  }
  return Lbx_SsSng;
}

}  // namespace zv
