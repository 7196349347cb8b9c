#pragma once
// Rules of the song box: the song record's entries, the texts of the song, song-entry and
// available-presets lists, the BPM popup, what each edit writes, and the song reset.
//
// Display rules read the image and the title tables and never write. A stored value that the
// editor never writes (an entry count outside 3..9, a preset number above 899, a BPM code outside
// 39..211) is shown as it stands or as nothing, and is never written back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Choices.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/songs/SsTexts.h"

namespace zv::songs {

inline constexpr int kSongs = layout::sng::kSongs;      // rows of the song and available-songs lists
inline constexpr int kPresets = layout::pst::kPresets;  // rows of the available-presets list
inline constexpr int kMinEntries = 3;
inline constexpr int kMaxEntries = 9;

constexpr bool IsListedSong(std::int64_t song) { return layout::InRange(song, kSongs); }
constexpr bool IsListedPreset(std::int64_t preset) { return layout::InRange(preset, kPresets); }

// ---------------------------------------------------------------------------------------------
// Record

// Entry count: global byte 29 clamped to 3..9 (the byte itself is left as it is).
int EntryCount(const DeviceImage& image);

// Stored preset number (high byte first, 0..65535) of entry k of song s; -1 when s lies outside
// 0..899 or k outside 0..11.
int EntryPreset(const DeviceImage& image, std::int64_t song, std::int64_t entry);
// Stored BPM code (0..255) of entry k of song s; -1 outside.
int EntryBpm(const DeviceImage& image, std::int64_t song, std::int64_t entry);
// Preset numbers of the entries in use (EntryCount of them) of song s; empty for s outside.
std::vector<int> EntryPresets(const DeviceImage& image, std::int64_t song);
// The preset of entry k when it is a listed preset (0..899): the row the available-presets list
// selects and the preset to recall. -1 when none (select no row, recall nothing).
int ListedPreset(const DeviceImage& image, std::int64_t song, std::int64_t entry);

// ---------------------------------------------------------------------------------------------
// List texts

// Song list and available-songs list row s: " S.001", TtlSng(s). Empty for s outside 0..899.
RowText SongRow(const Module1& m, std::int64_t song);
std::vector<RowText> SongRows(const Module1& m);

// Available-presets list row p: " P.001", TtlPst(p). Empty for p outside 0..899.
RowText AvailablePresetRow(const Module1& m, std::int64_t preset);
std::vector<RowText> AvailablePresetRows(const Module1& m);

// Column 1 of a song-entry row naming preset p: " = (P." + p + 1 in three digits + ")  " + TtlPst(p).
// A number outside 0..899 is shown as stored, without a title.
std::string EntryText(const Module1& m, std::int64_t preset);
// Song-entry list row k of song s: " P." + k + 1, EntryText. Empty for s or k outside.
RowText EntryRow(const Module1& m, std::int64_t song, std::int64_t entry);
// The EntryCount rows of song s; empty for s outside.
std::vector<RowText> EntryRows(const Module1& m, std::int64_t song);

// Entries in use of song s whose preset is p, for a changed preset title; none for p outside
// 0..899 (the global preset's title is never shown here).
std::vector<int> EntriesWithPreset(const DeviceImage& image, std::int64_t song, std::int64_t preset);

// ---------------------------------------------------------------------------------------------
// BPM popup

// "Global" (39), "040".."209", "Same" (210), "None" (211); empty for any other code.
std::string BpmText(std::int64_t code);
// The popup's 173 rows, each with its code: row r stands for code r + 39.
Choices BpmChoices();
// Popup row of the BPM code of entry k of song s; -1 when no row stands for it or k lies outside
// the entries in use.
int BpmRow(const DeviceImage& image, std::int64_t song, std::int64_t entry);
// Stores the code of popup row `row` (0..172) in entry k of song s. Writes nothing and returns
// false for a row without a code, a song outside 0..899 or an entry outside the entries in use.
bool StoreBpm(DeviceImage& image, std::int64_t song, std::int64_t entry, std::int64_t row);

// ---------------------------------------------------------------------------------------------
// Editing

// A double-click on available preset p: stores p (high byte, low byte) in entry k of song s; the
// BPM code and the fourth byte stay. Writes nothing and returns false for p outside 0..899, a song
// outside 0..899 or an entry outside the entries in use.
bool StoreEntryPreset(DeviceImage& image, std::int64_t song, std::int64_t entry, std::int64_t preset);

// Typed title of song s: stored by the title rule, TtlSng(s) brought in step. Returns the trimmed
// title the lists show; empty, and nothing written, for s outside 0..899.
std::string StoreSongTitle(Module1& m, std::int64_t song, std::u32string_view text);
std::string StoreSongTitle(Module1& m, std::int64_t song, std::string_view asciiText);

// ---------------------------------------------------------------------------------------------
// Reset

// Factory content of song s, and TtlSng(s) in step. False, and nothing written, for s outside.
bool MakeDefaultSng(Module1& m, std::int64_t song);

}  // namespace zv::songs
