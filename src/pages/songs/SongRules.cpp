/*
 * Reads and edits the entries of the song records in the image's DataSng, builds the song,
 * available-preset and entry list texts from the TtlSng and TtlPst title tables, and maps BPM
 * codes to popup rows and back. Readers go through EntryBytes, which checks only the song. Writers
 * go through EditableEntry, which also limits the entry to the entries in use given by EntryCount.
 * Any refused input becomes -1, an empty result or false, and nothing is written. Title edits and
 * resets re-read TtlSng from the record so the lists match the stored bytes.
 */
#include "pages/songs/SongRules.h"

#include <algorithm>

#include "model/Defaults.h"
#include "model/Helpers.h"

namespace zv::songs {

namespace sng = layout::sng;
namespace bpm = layout::bpm;

namespace {

// Entry k of song s, or an empty span when either lies outside.
std::span<const Byte> EntryBytes(const DeviceImage& image, std::int64_t song, std::int64_t entry) {
  // The entry index is not held to EntryCount here. sng::Entry alone decides whether it lies in
  // the record, so reads can reach entries beyond the ones in use.
  if (!IsListedSong(song)) return {};
  return sng::Entry(image.DataSng[static_cast<std::size_t>(song)], entry);
}

std::span<Byte> EditableEntry(DeviceImage& image, std::int64_t song, std::int64_t entry) {
  // The extra InRange check keeps every edit inside the entries in use, so stored entries beyond
  // the entry count are never changed.
  if (!IsListedSong(song) || !layout::InRange(entry, EntryCount(image))) return {};
  return sng::Entry(image.DataSng[static_cast<std::size_t>(song)], entry);
}

template <class Text>
std::string StoreTitleOf(Module1& m, std::int64_t song, Text text) {
  const auto field = layout::TitleField(m, AreaSng, song);
  if (field.empty()) return {};
  StoreTitle(field, text);
  auto& title = m.TtlSng[static_cast<std::size_t>(song)];
  title = TitleText(field);
  return title;
}

}  // namespace

int EntryCount(const DeviceImage& image) {
  // Only the value returned is clamped: a byte of 0 counts as 3 entries and a byte of 12 as 9.
  return std::clamp<int>(image.DataGlb[layout::glb::kSongEntries], kMinEntries, kMaxEntries);
}

int EntryPreset(const DeviceImage& image, std::int64_t song, std::int64_t entry) {
  const auto e = EntryBytes(image, song, entry);
  // The preset number is the two bytes from kEntryHi, read high byte first.
  return e.empty() ? -1 : layout::ReadHiLo(e.subspan(sng::kEntryHi, 2));
}

int EntryBpm(const DeviceImage& image, std::int64_t song, std::int64_t entry) {
  const auto e = EntryBytes(image, song, entry);
  return e.empty() ? -1 : e[sng::kEntryBpm];
}

std::vector<int> EntryPresets(const DeviceImage& image, std::int64_t song) {
  std::vector<int> presets;
  if (!IsListedSong(song)) return presets;
  const int count = EntryCount(image);
  presets.reserve(static_cast<std::size_t>(count));
  // Every k below EntryCount is a valid entry, so the vector holds stored numbers.
  for (int k = 0; k < count; ++k) presets.push_back(EntryPreset(image, song, k));
  return presets;
}

int ListedPreset(const DeviceImage& image, std::int64_t song, std::int64_t entry) {
  const int p = EntryPreset(image, song, entry);
  return IsListedPreset(p) ? p : -1;
}

RowText SongRow(const Module1& m, std::int64_t song) {
  if (!IsListedSong(song)) return {};
  // Song 0 gives " S.001".
  return {" S." + ZeroPadded(song + 1, 3), m.TtlSng[static_cast<std::size_t>(song)]};
}

std::vector<RowText> SongRows(const Module1& m) {
  std::vector<RowText> rows;
  rows.reserve(kSongs);
  for (int s = 0; s < kSongs; ++s) rows.push_back(SongRow(m, s));
  return rows;
}

RowText AvailablePresetRow(const Module1& m, std::int64_t preset) {
  if (!IsListedPreset(preset)) return {};
  return {" P." + ZeroPadded(preset + 1, 3), m.TtlPst[static_cast<std::size_t>(preset)]};
}

std::vector<RowText> AvailablePresetRows(const Module1& m) {
  std::vector<RowText> rows;
  rows.reserve(kPresets);
  for (int p = 0; p < kPresets; ++p) rows.push_back(AvailablePresetRow(m, p));
  return rows;
}

std::string EntryText(const Module1& m, std::int64_t preset) {
  std::string text = " = (P." + ZeroPadded(preset + 1, 3) + ")  ";
  if (IsListedPreset(preset)) text += m.TtlPst[static_cast<std::size_t>(preset)];
  return text;
}

RowText EntryRow(const Module1& m, std::int64_t song, std::int64_t entry) {
  if (!IsListedSong(song) || !layout::InRange(entry, EntryCount(m))) return {};
  // The entry number is not zero-padded, so entry 0 gives " P.1".
  return {" P." + std::to_string(entry + 1), EntryText(m, EntryPreset(m, song, entry))};
}

std::vector<RowText> EntryRows(const Module1& m, std::int64_t song) {
  std::vector<RowText> rows;
  if (!IsListedSong(song)) return rows;
  const int count = EntryCount(m);
  rows.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) rows.push_back(EntryRow(m, song, k));
  return rows;
}

std::vector<int> EntriesWithPreset(const DeviceImage& image, std::int64_t song, std::int64_t preset) {
  std::vector<int> entries;
  // A song outside gives an empty presets vector and so no entries.
  if (!IsListedPreset(preset)) return entries;
  const auto presets = EntryPresets(image, song);
  for (std::size_t k = 0; k < presets.size(); ++k) {
    if (presets[k] == preset) entries.push_back(static_cast<int>(k));
  }
  return entries;
}

std::string BpmText(std::int64_t code) {
  // The three special codes are tested before the numeric range. Code 120 gives "120", and any
  // code outside every case gives an empty text.
  if (code == bpm::kGlobal) return "Global";
  if (code == bpm::kSame) return "Same";
  if (code == bpm::kNone) return "None";
  if (code >= bpm::kFirst && code <= bpm::kLast) return ZeroPadded(code, 3);
  return {};
}

Choices BpmChoices() {
  Choices rows;
  rows.reserve(bpm::kRows);
  // Each row carries the code bpm::Code gives for it, so the popup shows rows in code order.
  for (int r = 0; r < bpm::kRows; ++r) rows.push_back({BpmText(bpm::Code(r)), bpm::Code(r)});
  return rows;
}

int BpmRow(const DeviceImage& image, std::int64_t song, std::int64_t entry) {
  // An entry outside the entries in use gives no row, even when its bytes can be read. A code
  // without a row is left to bpm::Row.
  if (!layout::InRange(entry, EntryCount(image))) return -1;
  const int code = EntryBpm(image, song, entry);
  return code < 0 ? -1 : bpm::Row(code);
}

bool StoreBpm(DeviceImage& image, std::int64_t song, std::int64_t entry, std::int64_t row) {
  // A row without a code gives a negative code. It is tested together with the entry span, so a
  // refused row writes nothing.
  const int code = bpm::Code(row);
  const auto e = EditableEntry(image, song, entry);
  if (code < 0 || e.empty()) return false;
  e[sng::kEntryBpm] = static_cast<Byte>(code);
  return true;
}

bool StoreEntryPreset(DeviceImage& image, std::int64_t song, std::int64_t entry, std::int64_t preset) {
  const auto e = EditableEntry(image, song, entry);
  if (!IsListedPreset(preset) || e.empty()) return false;
  // Only the two preset bytes are rewritten, leaving the BPM code and the fourth byte as they
  // were.
  layout::WriteHiLo(e.subspan(sng::kEntryHi, 2), preset);
  return true;
}

std::string StoreSongTitle(Module1& m, std::int64_t song, std::u32string_view text) {
  return StoreTitleOf(m, song, text);
}

std::string StoreSongTitle(Module1& m, std::int64_t song, std::string_view asciiText) {
  return StoreTitleOf(m, song, asciiText);
}

bool MakeDefaultSng(Module1& m, std::int64_t song) {
  if (!IsListedSong(song)) return false;
  DefaultSong(m, song);
  // DefaultSong rewrites the whole record, title included, so TtlSng(s) is read back from the
  // title field.
  m.TtlSng[static_cast<std::size_t>(song)] = TitleText(layout::TitleField(m, AreaSng, song));
  return true;
}

}  // namespace zv::songs
