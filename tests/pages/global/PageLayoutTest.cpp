// The page as built: controls, control-reference tables, the full redisplay and list painting.
#include <QBrush>

#include "GlobalFixture.h"
#include "support_ui/WidestTitles.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

using GlobalLayout = GlobalFixture;

// CheckLayout returns one message for each control or caption that does not fit. The page's
// 1160x740 size is set by the main window, not by the page itself.
TEST_F(GlobalLayout, ControlsFitTheirBoxesAndCaptionsFitTheirPlaces) {
  for (const QString& problem : ui::CheckLayout(&page())) ADD_FAILURE() << problem.toStdString();
  EXPECT_EQ(page().size(), QSize(1160, 740)) << "placed by the main window";
  // The note over the SysEx list ends at x 915 on the heading's line, whatever font it needs.
  const QRect note(page().Label1->mapTo(&page(), QPoint(0, 0)), page().Label1->size());
  // QRect::right() is left+width-1, so adding 1 gives the x just past the note's last pixel.
  EXPECT_EQ(note.right() + 1, 915);
  EXPECT_TRUE(page().Label1->font().italic());
  EXPECT_EQ(page().Txf_GlbDevTtl->maxLength(), 16);
  EXPECT_EQ(page().Lbx_GlbSys->columnCount(), 17);
  EXPECT_EQ(page().Lbx_GlbMidi->columnCount(), 7);
  EXPECT_EQ(page().Lbx_GlbDev->columnCount(), 6);
}

// Every text the page can show is whole, with the widest titles: each row of each list shown with
// its popups and captions, and the lists show their rows whole.
TEST_F(GlobalLayout, EveryTextThePageCanShowIsWhole) {
  // With the widest titles loaded and redisplayed, a click on column 1 of each row makes the
  // popups and captions show that row, so the layout is checked once for every row that can be
  // shown.
  WidestTitles(img());
  main->DisplayLoad();
  for (ui::ListBox* list : {page().Lbx_GlbMidi, page().Lbx_GlbDev, page().Lbx_GlbAud, page().Lbx_GlbOth}) {
    for (int row = 0; row < list->rowCount(); ++row) {
      ClickCell(list, row, 1);
      for (const QString& problem : ui::CheckLayout(&page())) {
        ADD_FAILURE() << list->objectName().toStdString() << " row " << row << ": " << problem.toStdString();
      }
    }
  }
  for (ui::ListBox* list : {page().Lbx_GlbMidi, page().Lbx_GlbDev, page().Lbx_GlbSys}) {
    EXPECT_EQ(list->visibleRows(), 4) << list->objectName().toStdString();
  }
}

// The twelve popups run as six MIDI, four device, one AUDIO and one OTHERS. The first six also
// form the MIDI table, so SelDcb_GlbMidi[i] and SelLbl_GlbMidi[i] must match the first six entries
// of the full tables.
TEST_F(GlobalLayout, ControlReferenceTablesPairEachPopupWithItsCaption) {
  Ctn_Glb& p = page();
  const std::array<ui::PopupMenu*, 12> popups{p.Dcb_GlbMidi1, p.Dcb_GlbMidi2, p.Dcb_GlbMidi3, p.Dcb_GlbMidi4,
                                              p.Dcb_GlbMidi5, p.Dcb_GlbMidi6, p.Dcb_GlbDev1,  p.Dcb_GlbDev2,
                                              p.Dcb_GlbDev3,  p.Dcb_GlbDev4,  p.Dcb_GlbAud,   p.Dcb_GlbOth};
  const std::array<QLabel*, 12> labels{p.Lbl_GlbMidi1, p.Lbl_GlbMidi2, p.Lbl_GlbMidi3, p.Lbl_GlbMidi4,
                                       p.Lbl_GlbMidi5, p.Lbl_GlbMidi6, p.Lbl_GlbDev1,  p.Lbl_GlbDev2,
                                       p.Lbl_GlbDev3,  p.Lbl_GlbDev4,  p.Lbl_GlbAud,   p.Lbl_GlbOth};
  EXPECT_EQ(p.SelDcb_GlbAll, popups);
  EXPECT_EQ(p.SelLbl_GlbAll, labels);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(p.SelDcb_GlbMidi[i], popups[i]);
    EXPECT_EQ(p.SelLbl_GlbMidi[i], labels[i]);
  }
  for (std::size_t k = 0; k < 12; ++k) {
    // The caption stands over its popup: 3 pixels right of it and 21 higher.
    const QPoint popup = popups[k]->mapTo(&p, QPoint(0, 0));
    const QPoint label = labels[k]->mapTo(&p, QPoint(0, 0));
    EXPECT_EQ(label - popup, QPoint(3, -21)) << labels[k]->objectName().toStdString();
  }
}

// A page built outside the main window and never displayed: ClmSys starts at 1 while every other
// cursor starts at 0, lists and popups are empty, and the variable captions read "Null" in white.
// The device captions are fixed text from the start.
TEST_F(GlobalLayout, ANewPageShowsNothingYet) {
  Ctn_Glb fresh(*main);
  EXPECT_EQ(fresh.state().ClmSys, 1);
  for (std::int64_t v : {fresh.state().RowSys, fresh.state().RowOth, fresh.state().RowAud, fresh.state().RowDev,
                         fresh.state().RowMidi, fresh.state().GlbDisplaying})
    EXPECT_EQ(v, 0);
  for (ui::ListBox* list : {fresh.Lbx_GlbMidi, fresh.Lbx_GlbDev, fresh.Lbx_GlbSys, fresh.Lbx_GlbAud, fresh.Lbx_GlbOth})
    EXPECT_EQ(list->rowCount(), 0);
  for (ui::PopupMenu* popup : fresh.SelDcb_GlbAll) EXPECT_EQ(popup->count(), 0);
  for (QLabel* label : {fresh.Lbl_GlbMidi1, fresh.Lbl_GlbMidi2, fresh.Lbl_GlbMidi3, fresh.Lbl_GlbMidi4,
                        fresh.Lbl_GlbMidi5, fresh.Lbl_GlbMidi6, fresh.Lbl_GlbAud, fresh.Lbl_GlbOth}) {
    EXPECT_EQ(label->text(), "Null");
    EXPECT_EQ(TextColor(label), ui::kWhite);
  }
  const std::pair<QLabel*, const char*> devCaptions[] = {{fresh.Lbl_GlbDev0, "Device Title"},
                                                         {fresh.Lbl_GlbDev1, "Port"},
                                                         {fresh.Lbl_GlbDev2, "Channel"},
                                                         {fresh.Lbl_GlbDev3, "PC# Offset"},
                                                         {fresh.Lbl_GlbDev4, "Max. Scroll PC#"}};
  for (const auto& [label, text] : devCaptions) EXPECT_EQ(label->text(), text);
}

// The rows are moved away first, so the redisplay has cursors to reset. It runs twice to show that
// the rows are rebuilt rather than appended, since the counts stay 4, 16, 64, 7 and 10.
TEST_F(GlobalLayout, RedisplayRebuildsTheRowsAndStartsEveryListAtRowZero) {
  Ctn_Glb& p = page();
  p.Lbx_GlbAud->selectRow(3);
  p.Lbx_GlbDev->selectRow(9);
  ASSERT_EQ(state().RowAud, 3);
  for (int pass = 0; pass < 2; ++pass) {
    p.DisplayInitial();
    EXPECT_EQ(p.Lbx_GlbMidi->rowCount(), 4);
    EXPECT_EQ(p.Lbx_GlbDev->rowCount(), 16);
    EXPECT_EQ(p.Lbx_GlbSys->rowCount(), 64);
    EXPECT_EQ(p.Lbx_GlbAud->rowCount(), 7);
    EXPECT_EQ(p.Lbx_GlbOth->rowCount(), 10);
  }
  EXPECT_EQ(Cell(p.Lbx_GlbMidi, 2, 0), "  XPDL");
  EXPECT_EQ(Cell(p.Lbx_GlbDev, 15, 0), "  Dev.16");
  EXPECT_EQ(Cell(p.Lbx_GlbSys, 63, 0), "  SysEx.64");
  EXPECT_EQ(Cell(p.Lbx_GlbAud, 6, 0), "  Iso-Out");
  EXPECT_EQ(Cell(p.Lbx_GlbOth, 9, 0), "  LCD Brightness");
  for (ui::ListBox* list : {p.Lbx_GlbMidi, p.Lbx_GlbDev, p.Lbx_GlbAud, p.Lbx_GlbOth}) EXPECT_EQ(list->selectedRow(), 0);
  // Unlike the other lists, the SysEx list is left with no row selected after a redisplay.
  EXPECT_EQ(p.Lbx_GlbSys->selectedRow(), -1);
  for (std::int64_t v : {state().RowMidi, state().RowDev, state().RowAud, state().RowOth, state().GlbDisplaying})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(p.Lbl_GlbAud->text(), "Clickless");
  EXPECT_EQ(p.Lbl_GlbOth->text(), "Operation Mode");
  EXPECT_EQ(Shown(p.Dcb_GlbOth), "Preset");

  // A popup choice right after the redisplay stores into the byte of the row shown.
  img().DataGlb[17] = 0;
  p.Dcb_GlbAud->selectRow(2);
  EXPECT_EQ(img().DataGlb[17], 2);
  EXPECT_EQ(img().DataGlb[20], 0);
}

// DisplayInitial applies the same clamp as ApplyMaxBankSongLimit: a nonzero mode pulls byte 30
// above 119 down to 119, while mode 0 keeps 200.
TEST_F(GlobalLayout, MaxBankSongLimitOnRedisplayOnlyInSetlistMode) {
  struct Case {
    int mode, maxBankSong, after;
  };
  for (const Case c :
       {Case{5, 200, 119}, Case{0, 200, 200}, Case{3, 119, 119}, Case{3, 120, 119}, Case{64, 255, 119}}) {
    img().DataGlb[27] = static_cast<Byte>(c.mode);
    img().DataGlb[30] = static_cast<Byte>(c.maxBankSong);
    page().DisplayInitial();
    EXPECT_EQ(img().DataGlb[30], c.after) << "mode " << c.mode << ", Max.BankSong " << c.maxBankSong;
  }
}

// SysEx row 5 is selected because the redisplay leaves that list with no row. Each list's selected
// row and the row below it are checked in every column for both brush colours.
TEST_F(GlobalLayout, SelectedRowsAreBlackOnBlueInEveryColumnOthersWhiteOnBlack) {
  Ctn_Glb& p = page();
  p.Lbx_GlbSys->selectRow(5);
  for (ui::ListBox* list : {p.Lbx_GlbMidi, p.Lbx_GlbDev, p.Lbx_GlbSys, p.Lbx_GlbAud, p.Lbx_GlbOth}) {
    const int selected = list->selectedRow();
    ASSERT_GE(selected, 0);
    for (int row : {selected, selected + 1}) {
      for (int column = 0; column < list->columnCount(); ++column) {
        const QModelIndex i = list->model()->index(row, column);
        const QColor background = list->model()->data(i, Qt::BackgroundRole).value<QBrush>().color();
        const QColor text = list->model()->data(i, Qt::ForegroundRole).value<QBrush>().color();
        EXPECT_EQ(background, ui::Color(row == selected ? ui::kLit : ui::kBlack))
            << list->objectName().toStdString() << " row " << row << " column " << column;
        EXPECT_EQ(text, ui::Color(row == selected ? ui::kBlack : ui::kWhite));
      }
    }
  }
  // Another row selected: the old one goes back to black.
  p.Lbx_GlbSys->selectRow(6);
  // Column 16 is the last of the 17 SysEx columns, so even the far end of the old row has lost its
  // highlight.
  const QModelIndex old = p.Lbx_GlbSys->model()->index(5, 16);
  EXPECT_EQ(p.Lbx_GlbSys->model()->data(old, Qt::BackgroundRole).value<QBrush>().color(), ui::Color(ui::kBlack));
}

}  // namespace
}  // namespace zv::test
