#pragma once
// The OTHERS section of the global record (bytes 27..36): ten list rows, one setting each, edited
// by the one OTHERS popup. Rows 7, 8 and 9 are not in byte order (bytes 35, 36, 34).
//
// Max.BankSong rule: in setlist mode (byte 27 not 0) byte 30 is at most 119 (shown 120); in preset
// mode it is at most 254 (shown 255). The Operation Mode choice and the page's full redisplay hold
// the setlist-mode limit; nothing else rewrites byte 30.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::global {

inline constexpr int kOthersRows = 10;
inline constexpr int kOthersModeRow = 0;
inline constexpr int kOthersEntriesRow = 2;
inline constexpr int kOthersMaxBankSongRow = 3;
inline constexpr int kMaxBankSongPresetChoices = 255;   // 001..255
inline constexpr int kMaxBankSongSetlistChoices = 120;  // 001..120

enum class OthersForm {
  kMode,         // 0 "Preset", 1..64 the title of setlist code - 1
  kTexts,        // code = index into the row's texts
  kNumber,       // codes first..first+count-1, shown as code + shownOffset in decimal
  kMaxBankSong,  // code + 1 in three digits; the choices depend on the mode
  kHoldTime,     // code + 10 followed by "00 msec", codes 0..20
};

struct OthersRow {
  int byte;
  std::string_view title;  // popup caption; the row title is "  " + title
  OthersForm form;
  int firstCode;    // code of choice 0 (3 for Preset/BankSong, else 0)
  int count;        // choices (kMaxBankSong: in preset mode)
  int shownOffset;  // kNumber: added to the code for its text
  std::span<const std::string_view> texts;
};

// Row 0 to 9, whose bytes are 27, 28, 29, 30, 31, 32, 33, 35, 36, 34; nullptr for another row.
const OthersRow* FindOthersRow(std::int64_t row);

// "  Operation Mode" ... "  LCD Brightness"; empty for another row.
std::string OthersRowTitle(std::int64_t row);
// Caption of the OTHERS popup: the title without blanks; empty for another row.
std::string OthersLabel(std::int64_t row);

// Column 1 of row for the stored code; "---" for a code without a text, empty for another row.
// Operation Mode shows the setlist title from m.TtlSet.
std::string OthersCellText(const Module1& m, std::int64_t row);

// The row's choices (65, 2, 7, 255 or 120, 8, 8, 2, 21, 2, 10 rows), each worth the code it
// stores; empty for another row. Max.BankSong offers 120 rows in setlist mode.
Choices OthersChoices(const Module1& m, std::int64_t row);
// The choice that shows the stored code, -1 for none.
int OthersChoiceRow(const DeviceImage& image, std::int64_t row);

bool IsSetlistMode(const DeviceImage& image);

// The setlist-mode limit of Max.BankSong: byte 30 := 119 when byte 27 is not 0 and byte 30 is 120
// or more. Returns true when it rewrote byte 30. The page's full redisplay calls it before it
// fills the lists; it is the only display step that writes a byte.
bool ApplyMaxBankSongLimit(DeviceImage& image);

struct OthersStore {
  bool written = false;
  bool maxBankSongLimited = false;  // byte 30 became 119: cell (3, 1) now reads 120
  bool changeSngPis = false;        // the entry count changed hands: the songs page follows
};
// A choice in the OTHERS popup while row is shown: the row's byte := the choice's code (choice + 3
// on Preset/BankSong); a setlist chosen as Operation Mode applies the Max.BankSong limit. Writes
// nothing for another row or a choice row outside the row's current choices.
OthersStore StoreOthers(DeviceImage& image, std::int64_t row, std::int64_t choiceRow);

}  // namespace zv::global
