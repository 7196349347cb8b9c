#pragma once
// MIDI messages of presets (4 bytes) and switches (5 bytes): the texts of their list rows, the
// set-up of the popups that edit one message and the bytes each popup choice writes.
//
// Texts and set-ups only read: every byte value 0..255 gives a text, and a byte without a popup
// row gives row -1. A name with no entry for its byte (a type of 8 or more, a device of 16 or
// more, a port of 2 or more, a real-time code of 4 or more) reads as empty: "Device ()".
// Popup n edits byte n of the message (preset popups 0..3, switch popups 0..4).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::midi {

inline constexpr int kDevices = layout::dev::kDevices;
inline constexpr int kTypes = 8;  // None .. Delay

// Colours of the MIDI lists and of the popup captions.
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kGreen = 0x008000;
inline constexpr std::uint32_t kGrey = 0x222222;

inline constexpr std::string_view kNullLabel = "Null";

// Device titles and program-number offsets, as the texts show them.
struct Devices {
  std::array<std::string, kDevices> titles;
  std::array<bool, kDevices> offset{};  // programs shown one higher (a non-zero DevOffSet)

  // Title of device d; empty for any d outside 0..15.
  std::string_view Title(std::int64_t d) const;
  // False for any d outside 0..15.
  bool Offset(std::int64_t d) const;
};

// Titles read from the device title block now (DevTtlRtn), offsets from DevOffSet.
Devices ReadDevices(const Module1& m);

// ---------------------------------------------------------------------------------------------
// Shared names and row sets (row index = stored value)

std::string TypeName(std::int64_t type);      // "None" .. "Delay"
std::string PortName(std::int64_t port);      // "MIDI OUT", "USB"
std::string RealTimeName(std::int64_t code);  // "None", "Start", "Continue", "Stop"
std::string NumberText(std::int64_t v);       // "000" .. "127" (any v in at least 3 digits)
// 0..127: the program in three digits, one higher with offset; 128 "None", 129 "Inc+",
// 130 "Dec-", 131 and above "Same".
std::string ProgramText(std::int64_t v, bool offset);
std::string SysExText(std::int64_t v);  // 0 "None", else "SysEx." and 2 digits
std::string DelayText(std::int64_t v);  // 2 digits and "ms"

Choices TypeRows();                          // 8
Choices DeviceRows(const Devices& devices);  // 16 titles
Choices PortRows();                          // 2
Choices ProgramRows(bool offset);            // 132
Choices NumberRows();                        // 128
Choices ValueRows();                         // 129: the numbers, then "None"
Choices RealTimeRows();                      // 4
Choices SysExRows();                         // 65
Choices DelayRows();                         // 100

// One popup and its caption label.
struct Popup {
  bool enabled = false;
  std::string label{kNullLabel};  // "Null" while not in use
  Choices rows;                   // empty while not in use
  int row = -1;                   // the row of the stored byte, -1 when none
  std::uint32_t labelColor() const { return enabled ? kWhite : kGrey; }
  bool operator==(const Popup&) const = default;
};

// What the page redraws after a popup choice.
enum class Redraw {
  kNothing,       // refused: popup not in use, row outside its rows or message too short
  kRow,           // the message's list row
  kRowAndPopups,  // the list row and the popups (new type; new device of a program change)
};

struct CellColors {
  std::uint32_t text;
  std::uint32_t background;
  bool operator==(const CellColors&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Preset messages: type, device or port, number, value

inline constexpr int kPstBytes = layout::pst::kMidiBytes;
inline constexpr int kPstMessages = layout::pst::kMidiCount;
inline constexpr int kPstPopups = kPstBytes;

using PstTexts = std::array<std::string, 4>;  // list columns 1..4

// Column 0 of list row k: "MIDI.01" .. "MIDI.16".
std::string PstRowLabel(int k);
// Columns 1..4 of one message (bytes beyond the span read as 0).
PstTexts PstRowTexts(std::span<const Byte> msg, const Devices& devices);
// Columns 1..4 of the sixteen messages of a preset record.
std::array<PstTexts, kPstMessages> PstListTexts(const std::array<Byte, layout::pst::kBytes>& rec,
                                                const Devices& devices);
// The four popups for one message; popup 0 (type) is always in use.
std::array<Popup, kPstPopups> PstPopups(std::span<const Byte> msg, const Devices& devices);
// Stores the choice of row in popup n of the message: a new type (n = 0) sets bytes 1..3 to 0.
Redraw StorePstChoice(std::span<Byte> msg, int popup, int row);
// Every row black on green when selected, else white on black.
CellColors PstCellColors(bool selected);

// ---------------------------------------------------------------------------------------------
// Switch messages: type, device or port, number, on value, off value. typeSw is the shown block's
// switch action: with action None the list and popups are off; the off value only with IA and
// Tap Tempo.

inline constexpr int kSwBytes = layout::sw::kMidiBytes;
inline constexpr int kSwMessages = layout::sw::kMidiCount;
inline constexpr int kSwPopups = kSwBytes;

using SwTexts = std::array<std::string, 5>;  // list columns 1..5

bool SwListOn(std::int64_t typeSw);
bool SwOffValueOffered(std::int64_t typeSw);

// Column 0 of list row i: "  MIDI.1" .. "  MIDI.8".
std::string SwRowLabel(int i);
// Columns 1..5 of one message with the list on (bytes beyond the span read as 0).
SwTexts SwRowTexts(std::span<const Byte> msg, std::int64_t typeSw, const Devices& devices);
// Columns 1..5 of the eight messages of the press or hold block, by its action; all empty for
// action None.
std::array<SwTexts, kSwMessages> SwListTexts(const std::array<Byte, layout::sw::kBytes>& rec, bool hold,
                                             const Devices& devices);
// The five popups for one message of a block with action typeSw.
std::array<Popup, kSwPopups> SwPopups(std::span<const Byte> msg, std::int64_t typeSw, const Devices& devices);
// Stores the choice of row in popup n of the message: a new type (n = 0) sets bytes 1..4 to 0.
Redraw StoreSwChoice(std::span<Byte> msg, std::int64_t typeSw, int popup, int row);
// Black on green when selected, else white on black, or grey on black with action None.
CellColors SwCellColors(bool selected, std::int64_t typeSw);

}  // namespace zv::midi
