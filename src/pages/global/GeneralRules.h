#pragma once
// The General Setting section of the global record (bytes 0..15): four list rows of up to six
// settings, each shown in a value cell and edited by one of the six popups under the list.
//
// Row r, column c (1..6) holds the setting in byte Base(r) + c - 1 (bases 0, 4, 6, 12) while c is
// at most the row's setting count (4, 2, 6, 4); on the XPDL row, columns 2..6 are in use only while
// the XPDL Source (byte 6) is 0 ("Expression"). A setting's code is the row of its choice.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Choices.h"
#include "model/Module1.h"

namespace zv::global {

inline constexpr int kMidiRows = 4;
inline constexpr int kMidiPopups = 6;  // value columns 1..6, popups Dcb_GlbMidi1..6
inline constexpr int kMidiXpdlRow = 2;
inline constexpr int kMidiTempoRow = 3;

// How a code is written, and which codes the popup offers.
enum class MidiForm {
  kTexts,       // code = index into the setting's texts
  kChannel,     // 0..15 "01".."16", 16 "None"
  kDevice,      // 0..15 the titles of the external devices
  kNumberNone,  // popup 0..127 "000".."127", 128 "None"; cells show 128..255 as "None"
  kNumber,      // popup 0..127 "000".."127"; cells show every code as a number
  kRate,        // popup 0..49 "00ms".."49ms"; cells show every code in milliseconds
};

struct MidiSetting {
  int byte;                // byte of the global record
  int row;                 // list row 0..3
  int column;              // list column and popup 1..6
  std::string_view label;  // caption of the popup; the cell caption is label + " "
  MidiForm form;
  std::span<const std::string_view> texts;  // kTexts only
};

// The setting at (row, column), or nullptr for a position that holds none (whatever byte 6 holds).
const MidiSetting* FindMidiSetting(std::int64_t row, std::int64_t column);

// Row titles in column 0: "  In/OUT/Dup.PC", "  Time Clock", "  XPDL", "  Tempo CC".
std::span<const std::string_view> MidiRowTitles();

// True while popup column of row is in use with the current XPDL Source.
bool MidiPopupInUse(const DeviceImage& image, std::int64_t row, std::int64_t column);

// Caption of popup column for row: the setting's label while in use, "Null" otherwise.
std::string MidiLabel(const DeviceImage& image, std::int64_t row, std::int64_t column);

// Value cell (row, column): caption, blank, the value's text in parentheses ("In Port (USB)");
// empty while the position is not in use. A code without a text shows "(---)".
// Time Clock Send code 1 reads "Send (MIDI Out)".
std::string MidiCellText(const DeviceImage& image, std::int64_t row, std::int64_t column);
// The same cell as a popup choice writes it: the chosen row's text in the parentheses, so Time Clock
// Send code 1 reads "Send (MIDI OUT)" until the next fill.
std::string MidiChosenCellText(const DeviceImage& image, std::int64_t row, std::int64_t column);

// The text of a code of a setting (without parentheses); "---" for a code without one.
std::string MidiValueText(const DeviceImage& image, const MidiSetting& setting, int code);

// Rows of popup column for row: empty while not in use. Each row's value is its code.
Choices MidiChoices(const DeviceImage& image, std::int64_t row, std::int64_t column);
// Number of popup rows of a setting (2, 17, 16, 129, 128, 50...).
int MidiChoiceCount(const MidiSetting& setting);

// The popup row that shows the stored code, -1 for none (not in use, or a code without a row).
int MidiChoiceRow(const DeviceImage& image, std::int64_t row, std::int64_t column);

struct MidiStore {
  bool written = false;       // the setting's byte now holds the chosen code
  bool xpdlSwitched = false;  // the XPDL Source was chosen: popups 2..6 of row 2 and cells
                              // (2, 2)..(2, 6) follow it (on while 0, off otherwise)
};
// A choice in popup column while row is shown: stores the chosen popup row as the setting's
// code. Writes nothing for a position not in use or a choice row outside its popup.
MidiStore StoreMidi(DeviceImage& image, std::int64_t row, std::int64_t column, std::int64_t choiceRow);

struct CellRef {
  int row;
  int column;
  bool operator==(const CellRef&) const = default;
};
// Value cells that show the title of device d: (2, 2) while the XPDL Source is 0 and byte 7 is d,
// (3, 1) while byte 12 is d. Their device popups (row 2 popup 2, row 3 popup 1) list the titles.
std::vector<CellRef> MidiCellsShowingDevice(const DeviceImage& image, std::int64_t device);

}  // namespace zv::global
