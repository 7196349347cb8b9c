#pragma once
// Rules of the switch MIDI message list (Lbx_SwMidi): when it is in use, which row is selected after
// a refill, whether the off column is shown, and the bytes of each row. The texts of columns 1..5
// and the rows of the five MIDI popups come from the model's switch MIDI message texts, fed with
// MidiListRow(...).bytes, the device image and OffValueShown(action).

#include <array>
#include <cstdint>

#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/switch/SwitchBlock.h"

namespace zv::sw {

// The list and its popups are in use for every action but None.
constexpr bool MidiListOn(int action) { return action != layout::sw::ActNone; }
// The off value (column 5, popup 5) is shown only for IA and Tap Tempo.
constexpr bool OffValueShown(int action) { return action == layout::sw::ActIa || action == layout::sw::ActTapTempo; }

// A list after a refill (FillMidiLbx, FillAudLbx): enabled with row 0 selected while in use, else
// disabled, no selected row and columns 1.. empty.
struct ListState {
  bool enabled = false;
  int selectedRow = -1;
  bool operator==(const ListState&) const = default;
};
constexpr ListState RefilledList(bool on) { return on ? ListState{true, 0} : ListState{false, -1}; }
constexpr ListState MidiListState(int action) { return RefilledList(MidiListOn(action)); }

// ChangeDev: the switch page refills its MIDI list and popups (RowMidi := 0) only while in use.
constexpr bool RefillsOnDeviceChange(int action) { return MidiListOn(action); }

// Row i (0..7) of the list: the message's five bytes as the row texts take them, and whether its
// texts are written (false: columns 1..5 empty). A row outside 0..7 is not in use.
struct MidiListRow {
  bool inUse = false;
  bool offShown = false;
  std::array<Byte, kMidiBytes> bytes{};
  bool operator==(const MidiListRow&) const = default;
};
MidiListRow MidiRow(const Block& block, std::int64_t i);

// Lbx_SwMidi_Change: a picked row counts only while the list is in use and for a row 0..7; the page
// then sets RowMidi and refills the popups. -1 when the pick does nothing.
int PickedMidiRow(const Block& block, std::int64_t row);

}  // namespace zv::sw
