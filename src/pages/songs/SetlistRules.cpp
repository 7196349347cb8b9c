/*
 * Reads and writes the song numbers stored at the positions of each setlist record in the image's
 * DataSet, builds the setlist and position list texts from the TtlSet and TtlSng title tables, and
 * keeps TtlSet in step with the record after a title edit or a reset. Each accessor checks the
 * setlist with IsListedSetlist first and leaves the position check to set::Position, which gives
 * an empty span when the position is out of range. Readers turn a failed check into -1, an empty
 * vector or an empty row. Writers turn it into false or an empty title and write nothing.
 */
#include "pages/songs/SetlistRules.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "pages/songs/SongRules.h"

namespace zv::songs {

namespace set = layout::set;

namespace {

// Shared by both StoreSetlistTitle overloads. An empty title field means the setlist is outside,
// so nothing is written. After StoreTitle, TtlSet(t) is re-read from the field with TitleText, so
// the cached title matches the stored bytes, not the typed text.
template <class Text>
std::string StoreTitleOf(Module1& m, std::int64_t setlist, Text text) {
  const auto field = layout::TitleField(m, AreaSet, setlist);
  if (field.empty()) return {};
  StoreTitle(field, text);
  auto& title = m.TtlSet[static_cast<std::size_t>(setlist)];
  title = TitleText(field);
  return title;
}

}  // namespace

int PositionSong(const DeviceImage& image, std::int64_t setlist, std::int64_t position) {
  if (!IsListedSetlist(setlist)) return -1;
  // An empty span here means the position is outside the setlist record.
  const auto p = set::Position(image.DataSet[static_cast<std::size_t>(setlist)], position);
  return p.empty() ? -1 : layout::ReadHiLo(p);
}

std::vector<int> PositionSongs(const DeviceImage& image, std::int64_t setlist) {
  std::vector<int> songs;
  if (!IsListedSetlist(setlist)) return songs;
  songs.reserve(kPositions);
  // Every index 0..kPositions - 1 is a valid position, so each entry is a stored number, never -1.
  for (int m = 0; m < kPositions; ++m) songs.push_back(PositionSong(image, setlist, m));
  return songs;
}

int ListedSong(const DeviceImage& image, std::int64_t setlist, std::int64_t position) {
  const int s = PositionSong(image, setlist, position);
  return IsListedSong(s) ? s : -1;
}

std::vector<int> PositionsOfSongs(const DeviceImage& image, std::int64_t setlist, std::int64_t first,
                                  std::int64_t last) {
  std::vector<int> positions;
  const auto songs = PositionSongs(image, setlist);
  // Works on stored numbers, so with first 3 and last 5 it returns every position holding song 3,
  // 4 or 5. A setlist outside gives no songs and so no positions.
  for (std::size_t m = 0; m < songs.size(); ++m) {
    if (songs[m] >= first && songs[m] <= last) positions.push_back(static_cast<int>(m));
  }
  return positions;
}

std::vector<int> PositionsOfSong(const DeviceImage& image, std::int64_t setlist, std::int64_t song) {
  // Needed because PositionsOfSongs itself does not reject a song outside the list.
  if (!IsListedSong(song)) return {};
  return PositionsOfSongs(image, setlist, song, song);
}

int OperationModeSetlist(const DeviceImage& image) {
  // The stored byte is one more than the setlist. A byte of 0 gives -1 (preset mode), a byte of 5
  // gives setlist 4, and a byte past the setlists is refused by IsListedSetlist.
  const int t = image.DataGlb[layout::glb::kOperationMode] - 1;
  return IsListedSetlist(t) ? t : -1;
}

RowText SetlistRow(const Module1& m, std::int64_t setlist) {
  if (!IsListedSetlist(setlist)) return {};
  // Setlist 0 gives " S.01".
  return {" S." + ZeroPadded(setlist + 1, 2), m.TtlSet[static_cast<std::size_t>(setlist)]};
}

std::vector<RowText> SetlistRows(const Module1& m) {
  std::vector<RowText> rows;
  rows.reserve(kSetlists);
  for (int t = 0; t < kSetlists; ++t) rows.push_back(SetlistRow(m, t));
  return rows;
}

std::string PositionText(const Module1& m, std::int64_t song) {
  // Song 41 gives " = (S.042)  " followed by its title. A number outside the list gets no title.
  std::string text = " = (S." + ZeroPadded(song + 1, 3) + ")  ";
  if (IsListedSong(song)) text += m.TtlSng[static_cast<std::size_t>(song)];
  return text;
}

RowText PositionRow(const Module1& m, std::int64_t setlist, std::int64_t position) {
  // The Module1 is passed where the image is taken. s < 0 covers both a setlist and a position
  // outside.
  const int s = PositionSong(m, setlist, position);
  if (s < 0) return {};
  return {" S." + ZeroPadded(position + 1, 3), PositionText(m, s)};
}

std::vector<RowText> PositionRows(const Module1& m, std::int64_t setlist) {
  std::vector<RowText> rows;
  if (!IsListedSetlist(setlist)) return rows;
  rows.reserve(kPositions);
  for (int p = 0; p < kPositions; ++p) rows.push_back(PositionRow(m, setlist, p));
  return rows;
}

bool StorePositionSong(DeviceImage& image, std::int64_t setlist, std::int64_t position, std::int64_t song) {
  // Both checks come before the span is taken, so a refused store leaves the record untouched.
  if (!IsListedSetlist(setlist) || !IsListedSong(song)) return false;
  const auto p = set::Position(image.DataSet[static_cast<std::size_t>(setlist)], position);
  if (p.empty()) return false;
  layout::WriteHiLo(p, song);
  return true;
}

std::string StoreSetlistTitle(Module1& m, std::int64_t setlist, std::u32string_view text) {
  return StoreTitleOf(m, setlist, text);
}

std::string StoreSetlistTitle(Module1& m, std::int64_t setlist, std::string_view asciiText) {
  return StoreTitleOf(m, setlist, asciiText);
}

bool MakeDefaultSet(Module1& m, std::int64_t setlist) {
  if (!IsListedSetlist(setlist)) return false;
  DefaultSetlist(m, setlist);
  // DefaultSetlist rewrites the record, so the title is re-read from the record's title field to
  // keep the list text in step.
  m.TtlSet[static_cast<std::size_t>(setlist)] = TitleText(layout::TitleField(m, AreaSet, setlist));
  return true;
}

}  // namespace zv::songs
