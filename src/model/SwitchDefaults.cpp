// Factory switch assignments: 39 templates and the template of each of the 96 switches. The
// start-up fill and the single-switch reset both go through DefaultSwitch.

#include <algorithm>
#include <array>
#include <string_view>

#include "Defaults.h"
#include "Helpers.h"
#include "Layout.h"

namespace zv {

namespace {

using namespace layout::sw;

// One row of factory values for a switch: its title and the bytes that DefaultSwitch writes into
// the press and hold blocks.
struct SwitchTemplate {
  std::string_view title;
  Byte pressAction;
  Byte param;
  Byte led;
  Byte audio;  // first audio entry of the press block
  Byte holdAction;
};

// The 14 template values go to bytes 0..9 and 56..59; bytes 2 and 58 are 128, the others not
// listed here are 0 in every template.
enum Tpl : int {
  None,
  Preset1,
  Preset2,
  Preset3,
  Preset4,
  Preset5,
  Tap,
  PgStore,
  Mute,
  BankMinus,
  BankPlus,
  Loop1,
  Loop2,
  Loop3,
  Loop4,
  Loop5,
  Loop6,
  Loop7,
  Loop8,
  Loop9,
  Loop10,
  Loop11,
  Loop12,
  VolA,
  VolB,
  Func1,
  Func2,
  Func3,
  Func4,
  OutL,
  OutR,
  BufIn,
  BufOut,
  VolAMinus,
  VolBMinus,
  BpmMinus,
  VolAPlus,
  VolBPlus,
  BpmPlus,
  kTemplates
};

// Indexed by Tpl, so each row must sit at the position of its enum name. A new template needs its
// name added before kTemplates and its row at the same place, or TemplateOf's result picks another
// row's values. The audio field holds either a named code or a plain number.
constexpr std::array<SwitchTemplate, kTemplates> kTemplate{{
    {"None", ActNone, 0, LedNone, AudNone, ActNone},
    {"Preset1", ActPreset, 0, LedBlue, AudNone, ActNone},
    {"Preset2", ActPreset, 1, LedBlue, AudNone, ActNone},
    {"Preset3", ActPreset, 2, LedBlue, AudNone, ActNone},
    {"Preset4", ActPreset, 3, LedBlue, AudNone, ActNone},
    {"Preset5", ActPreset, 4, LedBlue, AudNone, ActNone},
    {"Tap", ActTapTempo, 0, LedPurple, AudNone, ActNone},
    {"PG+/Store", ActPagePlus, 0, LedPurple, AudNone, ActIaStore},
    {"Mute", ActIa, 2, LedRed, AudMute, ActNone},
    {"Bank-", ActBankMinus, 0, LedPurple, AudNone, ActBankMinus},
    {"Bank+", ActBankPlus, 0, LedPurple, AudNone, ActBankPlus},
    {"Loop.1", ActIa, 0, LedRed, 1, ActNone},
    {"Loop.2", ActIa, 0, LedRed, 2, ActNone},
    {"Loop.3", ActIa, 0, LedRed, 3, ActNone},
    {"Loop.4", ActIa, 0, LedRed, 4, ActNone},
    {"Loop.5", ActIa, 0, LedRed, 5, ActNone},
    {"Loop.6", ActIa, 0, LedRed, 6, ActNone},
    {"Loop.7", ActIa, 0, LedRed, 7, ActNone},
    {"Loop.8", ActIa, 0, LedRed, 8, ActNone},
    {"Loop.9", ActIa, 0, LedRed, 9, ActNone},
    {"Loop.10", ActIa, 0, LedRed, 10, ActNone},
    {"Loop.11", ActIa, 0, LedRed, 11, ActNone},
    {"Loop.12", ActIa, 0, LedRed, 12, ActNone},
    {"Vol.A", ActIa, 0, LedRed, AudVolA, ActNone},
    {"Vol.B", ActIa, 0, LedRed, AudVolB, ActNone},
    {"Func.1", ActIa, 0, LedRed, 19, ActNone},
    {"Func.2", ActIa, 0, LedRed, 20, ActNone},
    {"Func.3", ActIa, 0, LedRed, 21, ActNone},
    {"Func.4", ActIa, 0, LedRed, 22, ActNone},
    {"Out.L", ActIa, 0, LedRed, AudOutL, ActNone},
    {"Out.R", ActIa, 0, LedRed, AudOutR, ActNone},
    {"Buf.In", ActIa, 0, LedRed, AudBufIn, ActNone},
    {"Buf.Out", ActIa, 0, LedRed, AudBufOut, ActNone},
    {"Vol.A-", ActVolAMinus, 0, LedPurple, AudNone, ActVolAMinus},
    {"Vol.B-", ActVolBMinus, 0, LedPurple, AudNone, ActVolBMinus},
    {"Pst.BPM-", ActPstBpmMinus, 0, LedPurple, AudNone, ActPstBpmMinus},
    {"Vol.A+", ActVolAPlus, 0, LedPurple, AudNone, ActVolAPlus},
    {"Vol.B+", ActVolBPlus, 0, LedPurple, AudNone, ActVolBPlus},
    // Press action Volume.B-, hold action Pst.BPM+: kept as the factory data has it.
    {"Pst.BPM+", ActVolBMinus, 0, LedPurple, AudNone, ActPstBpmPlus},
}};

// Switches 1..10 of pages 0..3.
constexpr std::array<std::array<Tpl, 10>, 4> kPageList{{
    {Preset1, Preset2, Preset3, Preset4, Preset5, Tap, PgStore, Mute, BankMinus, BankPlus},
    {Loop1, Loop2, Loop3, Loop4, Loop5, Loop6, PgStore, Loop7, Loop8, Loop9},
    {Loop10, Loop11, Loop12, VolA, VolB, Func1, PgStore, Func2, Func3, Func4},
    {OutL, OutR, BufIn, VolAMinus, VolBMinus, BpmMinus, PgStore, VolAPlus, VolBPlus, BpmPlus},
}};

// Maps a switch record to its template by page and switch. Switch 6 of every page is PG+/Store,
// and pages 0..3 take switches 0..9 from kPageList and leave 10 and 11 as None. Of pages 4 and up,
// only the record RecordIndex(4, 0) gets Buf.Out. For page 2, switch 3 this returns
// kPageList[2][3], Vol.A; for page 5, switch 6 it returns PgStore.
constexpr Tpl TemplateOf(int r) {
  const int page = r / kSwitches;
  const int swi = r % kSwitches;
  if (swi == 6) return PgStore;
  if (page < 4) return swi < 10 ? kPageList[page][swi] : None;
  if (r == RecordIndex(4, 0)) return BufOut;
  return None;
}

}  // namespace

// Rewrites one switch record from its template and leaves a record index outside the table
// untouched.
void DefaultSwitch(DeviceImage& image, std::int64_t record) {
  if (!layout::InRange(record, kRecords)) return;
  auto& rec = image.DataSw[record];
  const SwitchTemplate& t = kTemplate[TemplateOf(static_cast<int>(record))];
  // Every byte before the title field is cleared first, so values from earlier edits do not
  // survive beside the template's few nonzero bytes; StoreTitle fills the title field below.
  std::fill(rec.begin(), rec.begin() + kTitle, Byte{0});
  rec[kPressBlock + kAction] = t.pressAction;
  rec[kPressBlock + kParam] = t.param;
  // The fixed byte of both blocks is set for every template, None included.
  rec[kPressBlock + kFixed] = kFixedValue;
  rec[kPressBlock + kLed] = t.led;
  // Only the first audio entry of the press block is set; the rest stay 0 from the clear above.
  rec[AudioOffset(kPressBlock, 0)] = t.audio;
  rec[kHoldBlock + kAction] = t.holdAction;
  rec[kHoldBlock + kFixed] = kFixedValue;
  StoreTitle(layout::Slice(rec, kTitle, kTitleLength), t.title);
}

}  // namespace zv
