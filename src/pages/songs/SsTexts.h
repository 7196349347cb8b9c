#pragma once
// Texts shared by the song and setlist rules: numbers, the two cells of a list row, hints, the
// record lists' context menu and the status texts of the page.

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

// Status line texts of the page's own commands.
inline constexpr std::string_view kDefaultCompleted = "Default completed.";
inline constexpr std::string_view kCopyCompleted = "Copy completed";

// Context menu of the song list and the setlist list (one menu for both).
enum class RecordCommand { None, CopyTo, SetToDefault, ReadFromUnit, WriteToUnit };

struct MenuItem {
  std::string text;
  RecordCommand command = RecordCommand::None;
  bool operator==(const MenuItem&) const = default;
};

inline constexpr std::string_view kMenuRead = "Read from Zandorvik";
inline constexpr std::string_view kMenuWrite = "Write to Zandorvik";
inline constexpr std::string_view kMenuDefault = "Set to Default";
inline constexpr std::string_view kMenuCopy = "Copy to";

// The items in menu order: read and write only while the unit is connected in normal mode
// (connectDevice 2), then "Set to Default" and "Copy to" always.
std::vector<MenuItem> RecordMenu(std::int64_t connectDevice);

// The command of a chosen item text, compared with "Copy to", "Set to Default", "Read from
// Zandorvik" and "Write to Zandorvik" in this order; None for any other text.
RecordCommand CommandOf(std::string_view itemText);

}  // namespace zv::songs
