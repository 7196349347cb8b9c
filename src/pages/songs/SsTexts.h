#pragma once
// Texts shared by the song and setlist rules: numbers, the two cells of a list row and the hints.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::songs {

// The two cells of a list row: column 0 (the number) and column 1 (a title or an entry text).
struct RowText {
  std::string number;
  std::string text;
  bool operator==(const RowText&) const = default;
};

// The selected row of an available list, or its last row when none is selected (-1 or outside):
// a double-click with no selected row takes the last preset or song.
constexpr int PickedRow(std::int64_t selectedRow, int rows) {
  return selectedRow >= 0 && selectedRow < rows ? static_cast<int>(selectedRow) : rows - 1;
}

// Hint sentences for the help line, one per control of the page that writes one.
namespace hint {
inline constexpr const char* kSongs =
    "Click to select a song. Right-click for copy. Drag and Drop to change the order.";
inline constexpr const char* kEntries = "Click to select a preset in song. Drag and Drop to change the order.";
inline constexpr const char* kAvailablePresets = "Double-click to select a preset.";
inline constexpr const char* kSongTitle = "Enter the title of the selected song. Up to 16 characters.";
inline constexpr const char* kSetlists =
    "Click to select a setlist. Right-click for copy. Drag and Drop to change the order.";
inline constexpr const char* kPositions = "Click to select a song in setlist. Drag and Drop to change the order.";
inline constexpr const char* kAvailableSongs = "Double-click to select a song.";
inline constexpr const char* kSetlistTitle = "Enter the title of the selected setlist. Up to 16 characters.";
}  // namespace hint

}  // namespace zv::songs
