#pragma once
// Rules of the AUDIO panel: the eight audio entries of an IA block, their list texts and popups,
// the assign and polarity picks, and the audio exclusivity rule: among the Link/Pst IA blocks of all
// 96 switch records an assign code other than None may be held by one block only.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"
#include "pages/switch/SwitchBlock.h"

namespace zv::sw {

inline constexpr std::string_view kAudioConflictText = "Check the Audio action of the other IA switch!";

// "None", "Loop.1" .. "Mute" for codes 0..23; empty for a code with no name (24..127).
std::string_view AudioName(std::int64_t code);
// "Normal", "Reverse" for 0, 1; empty otherwise.
std::string_view PolarityName(std::int64_t polarity);
Choices AssignChoices();    // 24 rows, value = assign code
Choices PolarityChoices();  // 2 rows, value = polarity

// The list and popups are in use only for an IA block.
constexpr bool AudioListOn(int action) { return action == layout::sw::ActIa; }

// Columns 1 and 2 of the eight list rows (FillAudLbx); all empty for a block that is not IA.
struct AudioRowTexts {
  std::string_view assign;
  std::string_view polarity;
  bool operator==(const AudioRowTexts&) const = default;
};
std::array<AudioRowTexts, 8> AudioListTexts(const Block& block);

// Lbx_SwAud_Change: a picked row counts only while the list is in use and for a row 0..7; the page
// then sets RowAud and selects the entry's assign and polarity rows. -1 when the pick does nothing.
int PickedAudioRow(const Block& block, std::int64_t row);

// The two popups for entry (FillAudDcb with entry 0, Lbx_SwAud_Change with the picked row).
struct AudioPopups {
  bool enabled = false;
  std::string_view assignCaption;    // "Assign", or "Null" when not in use
  std::string_view polarityCaption;  // "Polarity", or "Null"
  Choices assign;
  Choices polarity;
  int assignRow = -1;  // -1: no row (not in use, or a code with no name)
  int polarityRow = -1;
};
AudioPopups AudioPopupsFor(const Block& block, std::int64_t entry);

// CheckAud: 1 when code is free, 0 when a Link/Pst IA block other than the edited one (record,
// hold) holds it in any entry, polarity aside; all 96 records and both blocks are scanned, the other
// block of the edited switch included. Code 0 is always free.
int CheckAud(const DeviceImage& image, std::int64_t record, bool hold, std::int64_t code);

// Dcb_SwAud1: assign code for entry (0..7) of an IA block. In a Link/Pst block a code other than
// None that CheckAud finds taken is refused: the entry is stored as None with its polarity kept,
// and the page shows `message`, sets the popup to "None" and the list cell to "None".
struct AssignResult {
  bool stored = false;       // the entry byte was written
  bool refused = false;      // the code was taken
  int code = 0;              // the code stored
  std::string_view message;  // kAudioConflictText when refused
  bool operator==(const AssignResult&) const = default;
};
AssignResult PickAssign(DeviceImage& image, std::int64_t record, bool hold, std::int64_t entry, int code);

// Dcb_SwAud2: polarity (0 Normal, 1 Reverse) of entry (0..7) of an IA block; the stored assign code
// is kept. No exclusivity check.
bool PickPolarity(DeviceImage& image, std::int64_t record, bool hold, std::int64_t entry, int polarity);

}  // namespace zv::sw
