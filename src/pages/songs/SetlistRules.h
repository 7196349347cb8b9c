#pragma once
// Rules of the setlist box: the setlist record's positions, the texts of the setlist and
// setlist-position lists, what each edit writes, the Operation Mode's setlist, and the setlist
// reset.
//
// Display rules never write. A song number above 899 at a position is shown as stored, without a
// title, selects no available song and is never written back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/songs/SsTexts.h"

namespace zv::songs {

inline constexpr int kSetlists = layout::set::kSetlists;    // rows of the setlist list
inline constexpr int kPositions = layout::set::kPositions;  // rows of the setlist-position list

constexpr bool IsListedSetlist(std::int64_t setlist) { return layout::InRange(setlist, kSetlists); }

// ---------------------------------------------------------------------------------------------
// Record

// Stored song number (high byte first, 0..65535) at position m of setlist t; -1 when t lies
// outside 0..63 or m outside 0..119.
int PositionSong(const DeviceImage& image, std::int64_t setlist, std::int64_t position);
// The 120 song numbers of setlist t; empty for t outside.
std::vector<int> PositionSongs(const DeviceImage& image, std::int64_t setlist);
// The song at position m when it is a listed song (0..899): the row the available-songs list
// selects. -1 when none.
int ListedSong(const DeviceImage& image, std::int64_t setlist, std::int64_t position);

// Positions of setlist t holding song s (a song retitled, copied onto or reset); none for s
// outside 0..899.
std::vector<int> PositionsOfSong(const DeviceImage& image, std::int64_t setlist, std::int64_t song);
// Positions of setlist t holding a song first..last (inclusive): the rows to rewrite after the
// songs of those rows moved.
std::vector<int> PositionsOfSongs(const DeviceImage& image, std::int64_t setlist, std::int64_t first,
                                  std::int64_t last);

// The setlist the Operation Mode (global byte 27: 0 preset mode, t + 1 setlist t) names; -1 for
// preset mode or a byte beyond the setlists.
int OperationModeSetlist(const DeviceImage& image);

// ---------------------------------------------------------------------------------------------
// List texts

// Setlist list row t: " S.01", TtlSet(t). Empty for t outside 0..63.
RowText SetlistRow(const Module1& m, std::int64_t setlist);
std::vector<RowText> SetlistRows(const Module1& m);

// Column 1 of a position row naming song s: " = (S." + s + 1 in three digits + ")  " + TtlSng(s).
// A number outside 0..899 is shown as stored, without a title.
std::string PositionText(const Module1& m, std::int64_t song);
// Setlist-position list row m of setlist t: " S." + m + 1 in three digits, PositionText. Empty
// for t or m outside.
RowText PositionRow(const Module1& m, std::int64_t setlist, std::int64_t position);
// The 120 rows of setlist t; empty for t outside.
std::vector<RowText> PositionRows(const Module1& m, std::int64_t setlist);

// ---------------------------------------------------------------------------------------------
// Editing

// A double-click on available song s: stores s (high byte, low byte) at position m of setlist t.
// Writes nothing and returns false for s outside 0..899, t outside 0..63 or m outside 0..119.
bool StorePositionSong(DeviceImage& image, std::int64_t setlist, std::int64_t position, std::int64_t song);

// Typed title of setlist t: stored by the title rule, TtlSet(t) brought in step. Returns the
// trimmed title the list shows; empty, and nothing written, for t outside 0..63.
std::string StoreSetlistTitle(Module1& m, std::int64_t setlist, std::u32string_view text);
std::string StoreSetlistTitle(Module1& m, std::int64_t setlist, std::string_view asciiText);

// ---------------------------------------------------------------------------------------------
// Reset

// Factory content of setlist t, and TtlSet(t) in step. False, and nothing written, for t outside.
bool MakeDefaultSet(Module1& m, std::int64_t setlist);

}  // namespace zv::songs
