/*
 * Maps each (row, column) of the General Setting list to an entry of a fixed MidiSetting table,
 * and turns that entry's byte of DataGlb into cell text, popup rows and a stored code.
 * FindMidiSetting finds the entry through the per-row base and count tables. MidiPopupInUse adds
 * the XPDL Source gate, and the label, cell, popup, row and store functions all call it before
 * they read the entry, so they never read through a null pointer. Cells and popups share
 * MidiValueText, so a popup row's text is the text its code gets in the cell.
 */
#include "pages/global/GeneralRules.h"

#include <array>

#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/global/GlobalText.h"

namespace zv::global {

namespace {

namespace glb = layout::glb;
using layout::InRange;

constexpr std::array<std::string_view, 2> kInPort{"MIDI In", "USB"};
constexpr std::array<std::string_view, 2> kOutThru{"Out", "Thru"};
constexpr std::array<std::string_view, 2> kDupPc{"Send", "Skip"};
constexpr std::array<std::string_view, 3> kClockSend{"Disabled", "MIDI OUT", "USB"};
// The list's own cell text for Time Clock Send; the popup row of code 1 reads "MIDI OUT".
constexpr std::array<std::string_view, 3> kClockSendCell{"Disabled", "MIDI Out", "USB"};
constexpr std::array<std::string_view, 2> kClockReceive{"Disabled", "Enabled"};
constexpr std::array<std::string_view, 4> kXpdlSource{"Expression", "Switches-NO", "Switches-NC", "Disabled"};

// Entries are ordered by row, then by column, so kRowBase[row] + column - 1 finds one. For
// example, row 2 column 3 gives 6 + 2 = 8, the XPDL CC# entry. Each entry's row and column fields
// repeat that position.
constexpr std::array<MidiSetting, 16> kSettings{{
    {glb::kInPort, 0, 1, "In Port", MidiForm::kTexts, kInPort},
    {glb::kInChannel, 0, 2, "In Channel", MidiForm::kChannel, {}},
    {glb::kOutThru, 0, 3, "Out/Thru", MidiForm::kTexts, kOutThru},
    {glb::kDupPc, 0, 4, "Dup PC", MidiForm::kTexts, kDupPc},
    {glb::kClockSend, 1, 1, "Send", MidiForm::kTexts, kClockSend},
    {glb::kClockReceive, 1, 2, "Receive", MidiForm::kTexts, kClockReceive},
    {glb::kXpdlSource, 2, 1, "Source", MidiForm::kTexts, kXpdlSource},
    {glb::kXpdlDevice, 2, 2, "Device", MidiForm::kDevice, {}},
    {glb::kXpdlCc, 2, 3, "CC#", MidiForm::kNumberNone, {}},
    {glb::kXpdlMax, 2, 4, "Max.Value", MidiForm::kNumber, {}},
    {glb::kXpdlMin, 2, 5, "Min.Value", MidiForm::kNumber, {}},
    {glb::kXpdlRate, 2, 6, "Rate", MidiForm::kRate, {}},
    {glb::kTempoDevice, 3, 1, "Device", MidiForm::kDevice, {}},
    {glb::kTempoCc, 3, 2, "CC#", MidiForm::kNumberNone, {}},
    {glb::kTempoOn, 3, 3, "On.Value", MidiForm::kNumberNone, {}},
    {glb::kTempoOff, 3, 4, "Off.Value", MidiForm::kNumberNone, {}},
}};

// Each base is the running sum of the counts before it (0, 4, 4 + 2, 6 + 6), so the four rows
// cover the 16 entries with no gap or overlap.
constexpr std::array<int, kMidiRows> kRowBase{0, 4, 6, 12};
constexpr std::array<int, kMidiRows> kRowSettings{4, 2, 6, 4};

constexpr std::array<std::string_view, kMidiRows> kRowTitles{"  In/OUT/Dup.PC", "  Time Clock", "  XPDL", "  Tempo CC"};

constexpr int kChannels = 16;
constexpr int kDevices = layout::dev::kDevices;
constexpr int kValues = 128;
constexpr int kRates = 50;

// Code 0 is "Expression"; any other code turns XPDL columns 2..6 off.
bool XpdlOn(const DeviceImage& image) { return image.DataGlb[glb::kXpdlSource] == 0; }

}  // namespace

std::span<const std::string_view> MidiRowTitles() { return kRowTitles; }

const MidiSetting* FindMidiSetting(std::int64_t row, std::int64_t column) {
  // The row is checked before kRowSettings[row] is read. A column past the row's count, such as
  // row 1 column 3, gives nullptr.
  if (!InRange(row, kMidiRows) || column < 1 || column > kRowSettings[row]) return nullptr;
  return &kSettings[static_cast<std::size_t>(kRowBase[row] + column - 1)];
}

bool MidiPopupInUse(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (FindMidiSetting(row, column) == nullptr) return false;
  // Only the XPDL row depends on the image. Its column 1, the Source itself, stays in use so that
  // XPDL can be switched back on.
  return row != kMidiXpdlRow || column == 1 || XpdlOn(image);
}

std::string MidiLabel(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (!MidiPopupInUse(image, row, column)) return std::string(kNullLabel);
  return std::string(FindMidiSetting(row, column)->label);
}

// The count sets the codes the popup offers. kChannel and kNumberNone have one more row than their
// plain codes, for "None" (16 and 128).
int MidiChoiceCount(const MidiSetting& setting) {
  switch (setting.form) {
    case MidiForm::kTexts: return static_cast<int>(setting.texts.size());
    case MidiForm::kChannel: return kChannels + 1;
    case MidiForm::kDevice: return kDevices;
    case MidiForm::kNumberNone: return kValues + 1;
    case MidiForm::kNumber: return kValues;
    case MidiForm::kRate: return kRates;
  }
  // Reached only for a form value outside the enum.
  return 0;
}

// Negative codes and codes past a form's texts read "---". kNumber and kRate show any non-negative
// code, so a stored rate of 60 reads "60ms" even though the popup stops at 49.
std::string MidiValueText(const DeviceImage& image, const MidiSetting& setting, int code) {
  switch (setting.form) {
    case MidiForm::kTexts:
      if (InRange(code, static_cast<std::int64_t>(setting.texts.size()))) {
        return std::string(setting.texts[static_cast<std::size_t>(code)]);
      }
      break;
    case MidiForm::kChannel:
      if (InRange(code, kChannels)) return ZeroPadded(code + 1, 2);
      if (code == kChannels) return "None";
      break;
    case MidiForm::kDevice:
      if (InRange(code, kDevices)) return DevTtlRtn(image, code);
      break;
    case MidiForm::kNumberNone:
      if (code < 0) break;
      // Code 128 is the popup's "None" row; bytes 129..255 also read "None".
      return code < kValues ? ZeroPadded(code, 3) : "None";
    case MidiForm::kNumber:
      if (code < 0) break;
      return ZeroPadded(code, 3);
    case MidiForm::kRate:
      if (code < 0) break;
      return ZeroPadded(code, 2) + "ms";
  }
  return std::string(kUnknownText);
}

namespace {

// Builds "label (value)", for example "In Port (USB)".
std::string CellOf(const MidiSetting& s, std::string_view value) {
  std::string text(s.label);
  text += " (";
  text += value;
  text += ')';
  return text;
}

}  // namespace

std::string MidiCellText(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (!MidiPopupInUse(image, row, column)) return {};
  const MidiSetting& s = *FindMidiSetting(row, column);
  const int code = image.DataGlb[static_cast<std::size_t>(s.byte)];
  // Time Clock Send codes 0..2 take their text from the cell table, so code 1 reads "Send (MIDI
  // Out)". Its other codes fall through to MidiValueText and read "(---)".
  if (s.byte == glb::kClockSend && InRange(code, static_cast<std::int64_t>(kClockSendCell.size()))) {
    return CellOf(s, kClockSendCell[static_cast<std::size_t>(code)]);
  }
  return CellOf(s, MidiValueText(image, s, code));
}

// Uses the popup's own texts, so right after a choice the cell matches the chosen row until
// MidiCellText refills it.
std::string MidiChosenCellText(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (!MidiPopupInUse(image, row, column)) return {};
  const MidiSetting& s = *FindMidiSetting(row, column);
  return CellOf(s, MidiValueText(image, s, image.DataGlb[static_cast<std::size_t>(s.byte)]));
}

Choices MidiChoices(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (!MidiPopupInUse(image, row, column)) return {};
  const MidiSetting& s = *FindMidiSetting(row, column);
  const int count = MidiChoiceCount(s);
  Choices choices;
  choices.reserve(static_cast<std::size_t>(count));
  // Each row's value equals its index, so MidiChoiceRow and StoreMidi can treat the row and the
  // code as the same number.
  for (int code = 0; code < count; ++code) choices.push_back({MidiValueText(image, s, code), code});
  return choices;
}

int MidiChoiceRow(const DeviceImage& image, std::int64_t row, std::int64_t column) {
  if (!MidiPopupInUse(image, row, column)) return -1;
  const MidiSetting& s = *FindMidiSetting(row, column);
  const int code = image.DataGlb[static_cast<std::size_t>(s.byte)];
  // The byte is never negative, so only codes past the popup give -1. A rate byte of 60 is one
  // such code.
  return code < MidiChoiceCount(s) ? code : -1;
}

MidiStore StoreMidi(DeviceImage& image, std::int64_t row, std::int64_t column, std::int64_t choiceRow) {
  if (!MidiPopupInUse(image, row, column)) return {};
  const MidiSetting& s = *FindMidiSetting(row, column);
  // The choice must lie within the current popup, which has at most 129 rows, so the cast to Byte
  // keeps the value.
  if (!InRange(choiceRow, MidiChoiceCount(s))) return {};
  image.DataGlb[static_cast<std::size_t>(s.byte)] = static_cast<Byte>(choiceRow);
  // xpdlSwitched is set whenever the Source byte is written, even when the same code is chosen
  // again.
  return {true, s.byte == glb::kXpdlSource};
}

std::vector<CellRef> MidiCellsShowingDevice(const DeviceImage& image, std::int64_t device) {
  std::vector<CellRef> cells;
  if (!InRange(device, kDevices)) return cells;
  // The XPDL Device cell counts only while XPDL is on; the Tempo Device cell is always in use.
  if (XpdlOn(image) && image.DataGlb[glb::kXpdlDevice] == device) {
    cells.push_back({kMidiXpdlRow, 2});
  }
  if (image.DataGlb[glb::kTempoDevice] == device) cells.push_back({kMidiTempoRow, 1});
  return cells;
}

}  // namespace zv::global
