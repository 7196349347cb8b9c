// The display operations: the page's lists, BPM popup and title fields filled from the image.
// They read the image and the title tables only; the busy flag keeps the change handlers out
// while they select rows.
#include "pages/songs/Ctn_Ss.h"

#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace {

// Every title and number goes through ui::TitleToDisplay before it reaches a list.
QString Text(const std::string& bytes) { return ui::TitleToDisplay(bytes); }

// Writes only a cell whose text differs from what the list shows.
void SetCell(ui::ListBox* list, int row, int column, const QString& text) {
  if (list->cell(row, column) != text) list->setCell(row, column, text);
}

// Gives the list exactly these rows; cells that already read the same are left alone.
void FillRows(ui::ListBox* list, const std::vector<songs::RowText>& rows) {
  const int count = static_cast<int>(rows.size());
  // A changed row count removes every row first, so every cell is then written anew. With an equal
  // count, only the differing cells are written.
  if (list->rowCount() != count) {
    list->removeAllRows();
    list->setRowCount(count);
  }
  for (int r = 0; r < count; ++r) {
    SetCell(list, r, 0, Text(rows[static_cast<std::size_t>(r)].number));
    SetCell(list, r, 1, Text(rows[static_cast<std::size_t>(r)].text));
  }
}

std::int64_t Clamped(std::int64_t row, int rows) { return songs::ClampRow(row, rows); }

}  // namespace

void Ctn_Ss::FillSongLists() {
  const auto rows = songs::SongRows(shell_.module());
  // Both song lists get the same rows, so the available-songs list mirrors the song list row for
  // row.
  FillRows(Lbx_SsSng, rows);
  FillRows(Lbx_SsAvSng, rows);
}

void Ctn_Ss::FillEntries(std::int64_t song) {
  const Module1& m = shell_.module();
  FillRows(Lbx_SsPstInSng, songs::EntryRows(m, song));
  // The preset numbers are zeroed first, then copied up to the shorter length: extra presets are
  // dropped and missing slots stay 0.
  state_.NrPstInSng.fill(0);
  const auto presets = songs::EntryPresets(m, song);
  for (std::size_t k = 0; k < presets.size() && k < state_.NrPstInSng.size(); ++k) state_.NrPstInSng[k] = presets[k];
}

void Ctn_Ss::FillPositions(std::int64_t setlist) {
  const Module1& m = shell_.module();
  FillRows(Lbx_SsSngInSet, songs::PositionRows(m, setlist));
  // Same pattern as the entries: zero, then copy as many song numbers as both arrays hold.
  state_.NrSngInSet.fill(0);
  const auto numbers = songs::PositionSongs(m, setlist);
  for (std::size_t p = 0; p < numbers.size() && p < state_.NrSngInSet.size(); ++p) state_.NrSngInSet[p] = numbers[p];
}

void Ctn_Ss::FillSetlists() { FillRows(Lbx_SsSet, songs::SetlistRows(shell_.module())); }

void Ctn_Ss::SelectEntryPreset(std::int64_t entry) {
  // Selects the available preset that the current song (RowSng) lists at this entry.
  Lbx_SsAvPst->selectRow(songs::ListedPreset(shell_.module(), state_.RowSng, entry));
}

void Ctn_Ss::SelectPositionSong(std::int64_t position) {
  Lbx_SsAvSng->selectRow(songs::ListedSong(shell_.module(), state_.RowSet, position));
}

void Ctn_Ss::ShowSongTitleField() { songTitle_->refresh(); }

void Ctn_Ss::ShowSetlistTitleField() { setlistTitle_->refresh(); }

void Ctn_Ss::ShowSongTitle(std::int64_t song) {
  // The song index is checked before it indexes TtlSng and names list rows.
  if (!songs::IsListedSong(song)) return;
  const Module1& m = shell_.module();
  const QString title = Text(m.TtlSng[static_cast<std::size_t>(song)]);
  SetCell(Lbx_SsSng, static_cast<int>(song), 1, title);
  SetCell(Lbx_SsAvSng, static_cast<int>(song), 1, title);
  const QString position = Text(songs::PositionText(m, song));
  // Every position of the current setlist (RowSet) that holds this song gets the new position
  // text.
  for (int p : songs::PositionsOfSong(m, state_.RowSet, song)) SetCell(Lbx_SsSngInSet, p, 1, position);
}

void Ctn_Ss::DisplayInitial() {
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  // The row cursors are reset before the lists are filled. RowAvPst and RowAvSng are not touched
  // here, unlike in ResetCursors.
  state_.RowSng = 0;
  state_.RowPstInSng = 0;
  state_.RowSet = 0;
  state_.RowSngInSet = 0;
  FillSongLists();
  FillRows(Lbx_SsAvPst, songs::AvailablePresetRows(shell_.module()));
  FillEntries(0);
  FillSetlists();
  FillPositions(0);
  bpm_->refresh();
  ShowSongTitleField();
  ShowSetlistTitleField();
  // Rows are selected only after every list is filled, so row 0 exists where the data gives one.
  Lbx_SsSng->selectRow(0);
  Lbx_SsPstInSng->selectRow(0);
  Lbx_SsSet->selectRow(0);
  Lbx_SsSngInSet->selectRow(0);
  SelectEntryPreset(0);
  SelectPositionSong(0);
}

// Changes only the stored row cursors; no list is refilled or reselected.
void Ctn_Ss::ResetCursors() {
  state_.RowSng = 0;
  state_.RowSet = 0;
  state_.RowPstInSng = 0;
  state_.RowSngInSet = 0;
  state_.RowAvPst = 0;
  state_.RowAvSng = 0;
}

void Ctn_Ss::DisplaySng(std::int64_t song) {
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  // The song is clamped before it indexes entries or selects a row; the entry cursor then returns
  // to 0.
  song = Clamped(song, songs::kSongs);
  FillSongLists();
  FillEntries(song);
  state_.RowSng = song;
  state_.RowPstInSng = 0;
  bpm_->refresh();
  ShowSongTitleField();
  // The shown position's song number, read again: the available songs list selects it.
  const std::int64_t position = Clamped(state_.RowSngInSet, songs::kPositions);
  // The position is clamped to songs::kPositions before it indexes NrSngInSet.
  state_.NrSngInSet[static_cast<std::size_t>(position)] = songs::PositionSong(shell_.module(), state_.RowSet, position);
  Lbx_SsSng->selectRow(static_cast<int>(song));
  Lbx_SsPstInSng->selectRow(0);
  SelectEntryPreset(0);
  SelectPositionSong(position);
}

void Ctn_Ss::DisplayPis(std::int64_t entry) {
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  // Refills the current song's entries before clamping, so the entry is clamped against
  // songs::EntryCount.
  FillEntries(state_.RowSng);
  entry = Clamped(entry, songs::EntryCount(shell_.module()));
  state_.RowPstInSng = entry;
  bpm_->refresh();
  Lbx_SsPstInSng->selectRow(static_cast<int>(entry));
  SelectEntryPreset(entry);
}

void Ctn_Ss::DisplaySet(std::int64_t setlist) {
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  setlist = Clamped(setlist, songs::kSetlists);
  FillSetlists();
  FillPositions(setlist);
  state_.RowSet = setlist;
  // A new setlist always starts at position 0.
  state_.RowSngInSet = 0;
  ShowSetlistTitleField();
  Lbx_SsSet->selectRow(static_cast<int>(setlist));
  Lbx_SsSngInSet->selectRow(0);
  SelectPositionSong(0);
}

void Ctn_Ss::DisplaySis(std::int64_t position) {
  const ui::DisplayingScope displaying(state_.SsDisplaying);
  // Refills the positions of the current setlist (RowSet) before clamping and selecting.
  FillPositions(state_.RowSet);
  position = Clamped(position, songs::kPositions);
  state_.RowSngInSet = position;
  Lbx_SsSngInSet->selectRow(static_cast<int>(position));
  SelectPositionSong(position);
}

void Ctn_Ss::ShowPresetTitle(std::int64_t preset) {
  // The preset index is checked before it indexes TtlPst.
  if (!songs::IsListedPreset(preset)) return;
  const Module1& m = shell_.module();
  SetCell(Lbx_SsAvPst, static_cast<int>(preset), 1, Text(m.TtlPst[static_cast<std::size_t>(preset)]));
  const QString entry = Text(songs::EntryText(m, preset));
  // Every entry of the current song (RowSng) that uses this preset gets the new entry text.
  for (int k : songs::EntriesWithPreset(m, state_.RowSng, preset)) SetCell(Lbx_SsPstInSng, k, 1, entry);
}

}  // namespace zv
