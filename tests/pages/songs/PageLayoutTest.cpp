// The page's controls, their list settings, row colours and hints.
#include <QContextMenuEvent>
#include <QTest>

#include "SongsPageFixture.h"
#include "pages/songs/SongRules.h"
#include "pages/songs/SsTexts.h"
#include "support_ui/Drive.h"
#include "support_ui/WidestTitles.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

using songs::DragList;

// Reads the colours the list's model reports for a row: the background from column 1 and the
// foreground from column 0.
class SongsLayout : public SongsPageFixture {
 protected:
  static QColor Background(ui::ListBox* list, int row) {
    return list->model()->data(list->model()->index(row, 1), Qt::BackgroundRole).value<QBrush>().color();
  }
  static QColor Foreground(ui::ListBox* list, int row) {
    return list->model()->data(list->model()->index(row, 0), Qt::ForegroundRole).value<QBrush>().color();
  }
};

// The widest titles show whole in every list and field of the page.
TEST_F(SongsLayout, TheWidestTitlesShowWhole) {
  // WidestTitles fills the image with the widest titles. ReadTtl and DisplayInitial put them on
  // the page before CheckLayout runs, and an empty vector means no control reported a problem.
  WidestTitles(m());
  main->ReadTtl();
  page().DisplayInitial();
  EXPECT_EQ(ui::CheckLayout(&page()), std::vector<QString>{});
}

TEST_F(SongsLayout, EveryControlIsBuiltInItsBoxWithoutLayoutProblems) {
  EXPECT_TRUE(ui::CheckLayout(&page()).empty());
  // Each named child widget must exist on the page: labels, the two boxes, the six lists, the
  // popup and the two title fields.
  for (const char* name :
       {"Llb_SsBg1", "Llb_SsBg2",    "Rr_Comm1",       "Llb_SsMd1",      "Llb_SsMd2",   "Llb_SsMd3",
        "Llb_SsSm1", "Llb_SsSm2",    "Lbx_SsSng",      "Lbx_SsPstInSng", "Lbx_SsAvPst", "Dcb_SngBpm",
        "Label1",    "Txf_SsSngTtl", "Rr_Comm2",       "Llb_SsMd4",      "Llb_SsMd5",   "Llb_SsMd6",
        "Llb_SsSm3", "Lbx_SsSet",    "Lbx_SsSngInSet", "Lbx_SsAvSng",    "Label2",      "Txf_SsSetTtl"}) {
    EXPECT_NE(page().findChild<QWidget*>(name), nullptr) << name;
  }
  EXPECT_EQ(page().Lbx_SsSng->parentWidget(), page().Rr_Comm1);
  EXPECT_EQ(page().Lbx_SsAvSng->parentWidget(), page().Rr_Comm2);
  // The label text is compared exactly as built, including its trailing \r\n.
  EXPECT_EQ(page().Llb_SsMd3->text(), "Avaiable Presets\r\n");
  EXPECT_EQ(page().Llb_SsMd6->text(), "Available Songs");
  // Both title fields stop at 16 characters, the size of the stored title.
  EXPECT_EQ(page().Txf_SsSngTtl->maxLength(), 16);
  EXPECT_EQ(page().Txf_SsSetTtl->maxLength(), 16);
  // Both copy timers run at 50 ms; the record tests drive them with Tick instead of waiting.
  EXPECT_EQ(page().Tmr_CopySng->interval(), 50);
  EXPECT_EQ(page().Tmr_CopySet->interval(), 50);
}

TEST_F(SongsLayout, BeforeTheFirstDisplayThePopupShowsPresetAndTheListsAreEmpty) {
  // A second page built on the same window and never displayed shows the state before any display:
  // a single "  Preset" popup row, empty lists, and a copy timer still running, because only the
  // main window switches off its own page's timer.
  Ctn_Ss fresh(*main);  // built on the window's shell, never displayed
  EXPECT_EQ(fresh.Dcb_SngBpm->count(), 1);
  EXPECT_EQ(fresh.Dcb_SngBpm->currentText(), "  Preset");
  EXPECT_EQ(fresh.Lbx_SsSng->rowCount(), 0);
  EXPECT_TRUE(fresh.Tmr_CopySng->isActive()) << "built repeating; the main window switches it off";
  EXPECT_FALSE(page().Tmr_CopySng->isActive()) << "the window's page";
}

// Songs, entries, setlists and positions can be dragged, while the two available lists cannot; all
// six lists have two columns.
TEST_F(SongsLayout, FourListsAreDraggableWithTheirFirstColumnWidths) {
  struct Case {
    ui::ListBox* list;
    bool draggable;
    int firstColumn;
  };
  for (const Case& c : {Case{page().Lbx_SsSng, true, 100}, Case{page().Lbx_SsPstInSng, true, 60},
                        Case{page().Lbx_SsAvPst, false, 100}, Case{page().Lbx_SsSet, true, 100},
                        Case{page().Lbx_SsSngInSet, true, 75}, Case{page().Lbx_SsAvSng, false, 100}}) {
    SCOPED_TRACE(c.list->objectName().toStdString());
    EXPECT_EQ(c.list->dragEnabled(), c.draggable);
    EXPECT_EQ(c.list->columnCount(), 2);
    EXPECT_EQ(c.list->columnWidth(0), c.firstColumn);
  }
}

// With three entries and entry 2 shown, a point three pixels above the bottom of the viewport hits
// no row, and a click there keeps row 2 selected.
TEST_F(SongsLayout, AClickBelowTheLastRowKeepsTheDraggableListsSelection) {
  m().DataGlb[29] = 3;
  page().DisplayPis(2);
  ui::ListBox* entries = page().Lbx_SsPstInSng;
  const QPoint below(20, entries->viewport()->height() - 3);
  ASSERT_FALSE(entries->indexAt(below).isValid());
  QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(entries->selectedRow(), 2);
  EXPECT_EQ(st().RowPstInSng, 2);
}

// While song 3 is dragged, the dragged row stays green with black text, the other rows of that
// list turn dark grey with white text, and the other lists keep black rows. Leaving the list ends
// the shading; the available presets then show the first entry's preset in green.
TEST_F(SongsLayout, DragShadesOnlyTheDraggedListsUnselectedRows) {
  SelectSong(3);
  emit page().Lbx_SsSng->rowDragStarted(3);
  EXPECT_EQ(Background(page().Lbx_SsSng, 3), ui::Color(ui::kRowGreen));
  EXPECT_EQ(Foreground(page().Lbx_SsSng, 3), ui::Color(ui::kBlack));
  EXPECT_EQ(Background(page().Lbx_SsSng, 4), QColor(0x4F, 0x4F, 0x4F));
  EXPECT_EQ(Foreground(page().Lbx_SsSng, 4), ui::Color(ui::kWhite));
  for (ui::ListBox* other :
       {page().Lbx_SsPstInSng, page().Lbx_SsAvPst, page().Lbx_SsSet, page().Lbx_SsSngInSet, page().Lbx_SsAvSng}) {
    EXPECT_EQ(Background(other, 1), ui::Color(ui::kBlack)) << other->objectName().toStdString();
  }
  emit page().Lbx_SsSng->rowDragExited();
  EXPECT_EQ(Background(page().Lbx_SsSng, 4), ui::Color(ui::kBlack));
  EXPECT_EQ(Background(page().Lbx_SsAvPst, 0), ui::Color(ui::kRowGreen)) << "the first entry's preset";
  EXPECT_EQ(Foreground(page().Lbx_SsAvPst, 0), ui::Color(ui::kBlack));
}

// Entering each control writes its hint sentence to the help text, and the Leave event empties it.
TEST_F(SongsLayout, EachListAndTitleFieldWritesItsHintAndClearsItOnLeaving) {
  struct Case {
    QWidget* control;
    std::string_view sentence;
  };
  const Case cases[] = {
      {page().Lbx_SsSng, songs::hint::kSongs},
      {page().Lbx_SsPstInSng, songs::hint::kEntries},
      {page().Lbx_SsAvPst, songs::hint::kAvailablePresets},
      {page().Txf_SsSngTtl, songs::hint::kSongTitle},
      {page().Lbx_SsSet, songs::hint::kSetlists},
      {page().Lbx_SsSngInSet, songs::hint::kPositions},
      {page().Lbx_SsAvSng, songs::hint::kAvailableSongs},
      {page().Txf_SsSetTtl, songs::hint::kSetlistTitle},
  };
  for (const Case& c : cases) {
    // The three points are the local, scene and global positions of the pointer.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(c.control, &enter);
    EXPECT_EQ(Help().toStdString(), c.sentence);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c.control, &leave);
    EXPECT_EQ(Help(), "");
  }
}

// A right-click on the song or setlist list selects the row under the pointer as a left click does,
// then opens the menu for it; the lists without a menu keep their selection.
TEST_F(SongsLayout, RightClickSelectsTheRowOfAMenuAndLeavesTheOtherListsAsTheyAre) {
  // A normal connection, so selecting a song row also sends a recall.
  Connect(2);
  for (ui::ListBox* list : {page().Lbx_SsSng, page().Lbx_SsSet}) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_NE(list->selectedRow(), 2);
    std::vector<int> selectedWhenMenuOpened;
    // whileOpen runs while the menu is shown and records the row selected at that moment, proving
    // the selection comes before the menu.
    prompter.whileOpen = [&](const ScriptedPrompter::Shown&) { selectedWhenMenuOpened.push_back(list->selectedRow()); };
    // The empty answer closes the menu without choosing an item.
    prompter.menuAnswers.push_back("");
    RightClickRow(list, 2);
    EXPECT_EQ(list->selectedRow(), 2);
    EXPECT_EQ(selectedWhenMenuOpened, std::vector<int>{2});
  }
  prompter.whileOpen = nullptr;
  EXPECT_EQ(st().RowSng, 2);
  EXPECT_EQ(st().RowSet, 2);
  ASSERT_FALSE(Recalls().empty());
  // ListedPreset(m(), 2, 0) is the preset that song 2's entry 0 names, the one a left click on the
  // row would recall.
  EXPECT_EQ(Recalls().back(), songs::ListedPreset(m(), 2, 0)) << "the song's first entry is recalled";
  EXPECT_EQ(page().Txf_SsSetTtl->text(), "Setlist.03");

  // Right-clicking row 1 of these lists moves no selection and opens no menu.
  for (ui::ListBox* list : {page().Lbx_SsPstInSng, page().Lbx_SsAvPst, page().Lbx_SsSngInSet, page().Lbx_SsAvSng}) {
    SCOPED_TRACE(list->objectName().toStdString());
    const int before = list->selectedRow();
    ASSERT_NE(before, 1);
    const std::size_t menus = prompter.shown.size();
    RightClickRow(list, 1);
    EXPECT_EQ(list->selectedRow(), before);
    EXPECT_EQ(prompter.shown.size(), menus) << "no menu";
  }
}

}  // namespace
}  // namespace zv::test
