/*
 * Turns a switch block's action and MIDI messages into list rows and row picks; both answer only
 * while the action is not None and the row is 0..7.
 */
#include "pages/switch/SwitchMidiList.h"

namespace zv::sw {

MidiListRow MidiRow(const Block& block, std::int64_t i) {
  MidiListRow row;
  // For action None or a row outside 0..7 the default row comes back: not in use and all bytes
  // zero.
  if (!MidiListOn(block.action) || !layout::InRange(i, layout::sw::kMidiCount)) return row;
  row.inUse = true;
  row.offShown = OffValueShown(block.action);
  row.bytes = block.midi[i];
  return row;
}

int PickedMidiRow(const Block& block, std::int64_t row) {
  return MidiListOn(block.action) && layout::InRange(row, layout::sw::kMidiCount) ? static_cast<int>(row) : -1;
}

}  // namespace zv::sw
