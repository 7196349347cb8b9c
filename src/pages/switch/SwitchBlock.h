#pragma once
// Rules of the switch function block (press block at record byte 0, hold block at 56): the block
// load into the page's working copy, the MAIN ATTRIBUTION panel (block, action, LED, parameter,
// "Pst Change", "Group") with what each choice writes, the one-LED rule, and the writes of the MIDI
// message popups.
//
// Every function takes the switch record (0..95) and the block (hold false: press block, true: hold
// block). Display functions never write; a byte without a row shows no row (-1). Store functions
// write exactly the bytes their choice stands for and return false, writing nothing, for a record,
// row or entry outside its range or a block whose action does not offer the popup.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Choices.h"
#include "model/Layout.h"
#include "model/MidiMessages.h"
#include "model/Module1.h"

namespace zv::sw {

inline constexpr int kMidiBytes = layout::sw::kMidiBytes;      // 5
inline constexpr int kActionCount = layout::sw::kActionCount;  // 18
inline constexpr int kPropMembers = 6;

// Working copy of one block (TypeSw, DataSwAud, DataSwMidi), bytes taken as they are.
struct AudioEntry {
  int code = 0;      // bits 0..6
  int polarity = 0;  // bit 7: 0 "Normal", 1 "Reverse"
  bool operator==(const AudioEntry&) const = default;
};
struct Block {
  int action = 0;  // TypeSw
  std::array<AudioEntry, 8> audio{};
  std::array<std::array<Byte, kMidiBytes>, 8> midi{};
  bool operator==(const Block&) const = default;
};

// The block load; all zeros for a record outside 0..95.
Block LoadBlock(const DeviceImage& image, std::int64_t record, bool hold);

// "None", "Preset", "IA" ... "Pst.BPM-" for codes 0..17; empty for any other code.
std::string_view ActionName(std::int64_t code);
// The action popup: 18 rows, value = action code.
Choices ActionChoices();

// Property enable table: the last enabled member (0 block, 1 action, 2 LED, 3 parameter,
// 4 "Pst Change", 5 "Group") for an action; 1 for a code with no entry (above 17), so that the user
// can pick a known action.
int LastEnabledMember(std::int64_t action);

// What DisplayProp shows, by member k = 0..5 (Dcb_SwPropk+1 and Lbl_SwPropk+1).
struct PropPanel {
  std::array<std::string_view, kPropMembers> captions;  // "Null" for a popup not in use
  std::array<bool, kPropMembers> enabled{};             // label white while enabled, else &h222222
  std::array<Choices, kPropMembers> rows;
  std::array<int, kPropMembers> selected{};  // row to select, -1 for none
};
// DisplayProp for the shown block. Call ApplyLedRule first: the LED row shown is the stored byte.
PropPanel DisplayProp(const DeviceImage& image, std::int64_t record, bool hold);

// One LED per switch: when the hold block is shown, its action offers the LED popup and the press
// block's LED is not 0, the LED popup offers only "None" and the hold LED byte (59) becomes 0.
// Returns true when it wrote the byte.
bool HoldLedNoneOnly(const DeviceImage& image, std::int64_t record, bool hold);
bool ApplyLedRule(DeviceImage& image, std::int64_t record, bool hold);

// Dcb_SwProp2: new action (row = code 0..17): byte +0 := code, +1..+55 := 0, +2 := 128. The other
// block and the title stay. The page then reloads the block and calls ChangeSwTtl.
bool StoreAction(DeviceImage& image, std::int64_t record, bool hold, int row);
// Dcb_SwProp3: LED byte := row, for a row the LED popup offers.
bool StoreLed(DeviceImage& image, std::int64_t record, bool hold, int row);
// Dcb_SwProp4: Preset (rows 0..8) and Goto Page (rows 0..7) store the row; IA sets bit 0 for row 1
// and clears it for row 0, the other bits kept. The page then calls ChangeSwTtl.
bool StoreParam(DeviceImage& image, std::int64_t record, bool hold, int row);
// Dcb_SwProp5 (IA only): bits 1..2 := row 0 "Link/Pst", 1 "Clr/Pst", 2 "NC/Pst". Then ChangeSwTtl.
bool StorePstChange(DeviceImage& image, std::int64_t record, bool hold, int row);
// Dcb_SwProp6 (IA only): bits 5..6 := row 0 "None" .. 3 "Group.3". No ChangeSwTtl.
bool StoreGroup(DeviceImage& image, std::int64_t record, bool hold, int row);

// ---------------------------------------------------------------------------------------------
// Switch MIDI messages (the row texts and popup rows are the model's; this is the write)

// Dcb_SwMidi1..5: row of popup k (0 type, 1 device or port, 2 number, 3 on value, 4 off value)
// chosen for message i (0..7) of the block, stored by the model's switch message rule under the
// block's own action: a new type sets bytes 1..4 to 0. Says what the page redraws; kNothing, having
// written nothing, for a record, message, popup or row outside its range or a popup the block's
// action and the message's type do not offer.
midi::Redraw StoreMidiChoice(DeviceImage& image, std::int64_t record, bool hold, std::int64_t i, int k, int row);

}  // namespace zv::sw
