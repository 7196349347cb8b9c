// Record commands of the song list and the setlist list: what a read, a write, a reset to the
// factory content and a copy do with the song or setlist (the commands themselves are shared).
#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/RecordCopy.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "shell/StatusTexts.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

// Each record callback reads RowSng or RowSet when it runs, so the commands act on the row shown
// at that moment.
void Ctn_Ss::SetUpRecordCommands() {
  RecordCommands::Setup song;
  song.page = this;
  song.record = [this] { return state_.RowSng; };
  song.read = RecordCommands::ReadOne(AreaSng, "The song in the editor has not been changed.",
                                      [this](std::int64_t record) { ShowReadSong(record); });
  song.write = RecordCommands::WriteOne(AreaSng);
  song.setDefault = [this] {
    // Holding SsDisplaying makes the list handlers return early while MakeDefaultSng reselects
    // rows, so those selections store nothing.
    const ui::DisplayingScope displaying(state_.SsDisplaying);
    MakeDefaultSng(state_.RowSng);
  };
  song.copyKind = KindSng;
  song.copyTimerName = "Tmr_CopySng";
  song.copy = [this] { return CopySong(); };
  songRecords_ = new RecordCommands(shell_, std::move(song), this);
  // The timer belongs to the RecordCommands; the page only keeps a pointer to it under its control
  // name.
  Tmr_CopySng = songRecords_->copyTimer();

  RecordCommands::Setup setlist;
  setlist.page = this;
  setlist.record = [this] { return state_.RowSet; };
  setlist.read = RecordCommands::ReadOne(AreaSet, "The setlist in the editor has not been changed.",
                                         [this](std::int64_t record) { ShowReadSetlist(record); });
  setlist.write = RecordCommands::WriteOne(AreaSet);
  setlist.setDefault = [this] {
    const ui::DisplayingScope displaying(state_.SsDisplaying);
    MakeDefaultSet(state_.RowSet);
  };
  setlist.copyKind = KindSet;
  setlist.copyTimerName = "Tmr_CopySet";
  setlist.copy = [this] { return CopySetlist(); };
  setlistRecords_ = new RecordCommands(shell_, std::move(setlist), this);
  Tmr_CopySet = setlistRecords_->copyTimer();
}

void Ctn_Ss::ShowReadSong(std::int64_t song) {
  // The titles are read again before any row is filled, so the filled rows and cells show the
  // titles just read.
  shell_.ReadTtl();
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  // Entries, BPM and title field are refilled only when the read song is the one shown; its list
  // rows are rewritten either way.
  if (state_.RowSng == song) {
    FillEntries(song);
    Lbx_SsPstInSng->selectRow(0);
    state_.RowPstInSng = 0;
    SelectEntryPreset(0);
    bpm_->refresh();
    ShowSongTitleField();
  }
  ShowSongTitle(song);
}

void Ctn_Ss::ShowReadSetlist(std::int64_t setlist) {
  shell_.ReadTtl();
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  if (state_.RowSet == setlist) {
    FillPositions(setlist);
    Lbx_SsSngInSet->selectRow(0);
    state_.RowSngInSet = 0;
    SelectPositionSong(0);
    ShowSetlistTitleField();
  }
  // The setlist's row and the shell's title follow the read even when another setlist is shown.
  Lbx_SsSet->setCell(static_cast<int>(setlist), 1,
                     ui::TitleToDisplay(shell_.module().TtlSet[static_cast<std::size_t>(setlist)]));
  shell_.ChangeSetTtl(setlist);
}

bool Ctn_Ss::CopySong() {
  // With no row selected (-1) the copy falls back to the remembered song row.
  const int source = Lbx_SsSng->selectedRow() >= 0 ? Lbx_SsSng->selectedRow() : static_cast<int>(state_.RowSng);
  const CopyOutcome out = CopyRecords(shell_.module(), source);
  if (!out.copied()) {
    shell_.SetStatus(status::kCopyFailedSong);
    return false;
  }
  // Every song from first to last takes its copied title in both lists and in the positions naming
  // it.
  for (int song = out.first; song <= out.last; ++song) ShowSongTitle(song);
  return true;
}

bool Ctn_Ss::CopySetlist() {
  Module1& m = shell_.module();
  const int source = Lbx_SsSet->selectedRow() >= 0 ? Lbx_SsSet->selectedRow() : static_cast<int>(state_.RowSet);
  const CopyOutcome out = CopyRecords(m, source);
  if (!out.copied()) {
    shell_.SetStatus(status::kCopyFailedSetlist);
    return false;
  }
  for (int setlist = out.first; setlist <= out.last; ++setlist) {
    Lbx_SsSet->setCell(setlist, 1, ui::TitleToDisplay(m.TtlSet[static_cast<std::size_t>(setlist)]));
  }
  // ShellTitleRefreshes picks from the outcome which setlists the shell must show again.
  for (int setlist : ShellTitleRefreshes(out)) shell_.ChangeSetTtl(setlist);
  return true;
}

void Ctn_Ss::MakeDefaultSng(std::int64_t song) {
  songs::MakeDefaultSng(shell_.module(), song);
  shell_.ReadTtl();
  DisplaySng(state_.RowSng);
  ShowSongTitle(song);
}

void Ctn_Ss::MakeDefaultSet(std::int64_t setlist) {
  songs::MakeDefaultSet(shell_.module(), setlist);
  shell_.ReadTtl();
  DisplaySet(state_.RowSet);
  shell_.ChangeSetTtl(state_.RowSet);
}

}  // namespace zv
