#pragma once
// The SONG/SETLIST page: songs built from preset entries with their BPM codes, setlists built from
// songs, their titles, reordering by drag-and-drop, reset, copy, and read and write on the unit.
//
// The page wires its lists to the rules beside it (SongRules, SetlistRules, ListMoves, SsTexts);
// every edit goes straight into the image, and the remembered rows say which record it goes to.

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pages/songs/ListMoves.h"
#include "pages/songs/SsTexts.h"
#include "shell/IShell.h"
#include "shell/RecordCommands.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Ss : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Ss(IShell& shell, QWidget* parent = nullptr);

  // ---- Display: fill the lists, the BPM popup and the title fields from the image ----
  // Everything, showing song 0 and setlist 0; the remembered rows go back to 0.
  void DisplayInitial();
  // Back to the first song, setlist, entry and position, as after a new image.
  void ResetCursors();
  // The song lists and song `song` with its entries (entry 0 selected), BPM and title.
  void DisplaySng(std::int64_t song);
  // The entries of the selected song with entry `entry` selected (clamped to the entries in use).
  void DisplayPis(std::int64_t entry);
  // The setlist list and setlist `setlist` with its positions (position 0 selected) and title.
  void DisplaySet(std::int64_t setlist);
  // The positions of the selected setlist with position `position` selected.
  void DisplaySis(std::int64_t position);
  // A preset's title changed: its row in the available presets and the entries that use it.
  void ShowPresetTitle(std::int64_t preset);

  // ---- Record commands of the song list and the setlist list ----
  RecordCommands& songRecords() { return *songRecords_; }
  RecordCommands& setlistRecords() { return *setlistRecords_; }

  // The list of a draggable list kind.
  ui::ListBox* ListOf(songs::DragList list) const;

  // ---- Controls: members named like their objectName, made by the layout table ----
  QLabel* Llb_SsBg1 = nullptr;
  QLabel* Llb_SsBg2 = nullptr;
  ui::RoundBox* Rr_Comm1 = nullptr;
  QLabel* Llb_SsMd1 = nullptr;
  QLabel* Llb_SsMd2 = nullptr;
  QLabel* Llb_SsMd3 = nullptr;
  QLabel* Llb_SsSm1 = nullptr;
  QLabel* Llb_SsSm2 = nullptr;
  ui::ListBox* Lbx_SsSng = nullptr;
  ui::ListBox* Lbx_SsPstInSng = nullptr;
  ui::ListBox* Lbx_SsAvPst = nullptr;
  ui::PopupMenu* Dcb_SngBpm = nullptr;
  QLabel* Label1 = nullptr;
  ui::TitleField* Txf_SsSngTtl = nullptr;
  ui::RoundBox* Rr_Comm2 = nullptr;
  QLabel* Llb_SsMd4 = nullptr;
  QLabel* Llb_SsMd5 = nullptr;
  QLabel* Llb_SsMd6 = nullptr;
  QLabel* Llb_SsSm3 = nullptr;
  ui::ListBox* Lbx_SsSet = nullptr;
  ui::ListBox* Lbx_SsSngInSet = nullptr;
  ui::ListBox* Lbx_SsAvSng = nullptr;
  QLabel* Label2 = nullptr;
  ui::TitleField* Txf_SsSetTtl = nullptr;
  QTimer* Tmr_CopySng = nullptr;
  QTimer* Tmr_CopySet = nullptr;

  // ---- The page's working values ----
  struct State {
    std::int64_t DragPisIng = 0, DragPisRow = 0, DragSetIng = 0, DragSetRow = 0;
    std::int64_t DragSisIng = 0, DragSisRow = 0, DragSngIng = 0, DragSngRow = 0;
    std::int64_t DropPisRow = 0, DropSetRow = 0, DropSisRow = 0, DropSngRow = 0;
    std::int64_t RowAvPst = 0, RowAvSng = 0, RowPstInSng = 0, RowSet = 0, RowSng = 0, RowSngInSet = 0;
    std::int64_t SsDisplaying = 0;
    // Stored preset number of each shown entry of song RowSng (as stored: may lie past 899).
    std::array<std::int64_t, 10> NrPstInSng{};
    // Stored song number of each position of setlist RowSet (as stored: may lie past 899).
    std::array<std::int64_t, 120> NrSngInSet{};
  };
  const State& state() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct test::PageProbe;

  // One list's drag values.
  struct DragValues {
    std::int64_t& ing;
    std::int64_t& row;
    std::int64_t& drop;
  };
  DragValues DragOf(songs::DragList list);

  void CreateControls();
  void WireControls();

  // ---- Handlers of the lists (wired to their signals) ----
  // Song editing
  void Lbx_SsSng_Change();
  void Lbx_SsPstInSng_Change();
  void Lbx_SsAvPst_DoubleClick();
  // Setlist editing
  void Lbx_SsSet_Change();
  void Lbx_SsSngInSet_Change();
  void Lbx_SsAvSng_DoubleClick();
  // Drag-and-drop of the four draggable lists (the list's own notifications)
  void DragRow(songs::DragList list, int row);          // a row drag starts
  void DragEnter(songs::DragList list);                 // the drag comes (back) over the list
  void DragExit(songs::DragList list);                  // the drag leaves the list or is given up
  void DragReorderRows(songs::DragList list, int row);  // where the dragged row would land
  void DropObjectOnRow(songs::DragList list);           // the drop: the move

  // Fills shared by the display operations and the handlers.
  void FillSongLists();
  void FillEntries(std::int64_t song);  // rows and NrPstInSng of the entries in use
  void FillPositions(std::int64_t setlist);
  void FillSetlists();
  // Selects in the available lists the preset of entry e / the song of position m (none when the
  // stored number lies past the lists).
  void SelectEntryPreset(std::int64_t entry);
  void SelectPositionSong(std::int64_t position);
  // Rewrites the cells that show song s's title: its two list rows and the positions naming it.
  void ShowSongTitle(std::int64_t song);
  void RecallEntry(std::int64_t entry);
  void ShowSongTitleField();
  void ShowSetlistTitleField();
  void SongTitleTyped(std::u32string_view typed);
  void SetlistTitleTyped(std::u32string_view typed);

  // Record commands (Ctn_SsRecords.cpp)
  void SetUpRecordCommands();
  // Factory content of one record, then the page shows it.
  void MakeDefaultSng(std::int64_t song);
  void MakeDefaultSet(std::int64_t setlist);
  // After a read: the record's rows, and its lists when the page still shows it.
  void ShowReadSong(std::int64_t song);
  void ShowReadSetlist(std::int64_t setlist);
  bool CopySong();
  bool CopySetlist();

  IShell& shell_;
  State state_;
  ui::PopupBinding* bpm_ = nullptr;
  ui::TitleBinding* songTitle_ = nullptr;
  ui::TitleBinding* setlistTitle_ = nullptr;
  RecordCommands* songRecords_ = nullptr;
  RecordCommands* setlistRecords_ = nullptr;
  // Holds SsDisplaying while a row drag runs: from its start until it leaves the list or drops,
  // across the events between them.
  std::optional<ui::DisplayingScope> dragging_;
};

}  // namespace zv
