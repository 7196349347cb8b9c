/*
 * Decides which IA switches of a board page can be toggled, and reads or flips their bits in a
 * preset's set bytes. Selectable finds the switch record in DataSw through sw::RecordIndex and the
 * base of its press or hold block. PressCanSw and IaAreaOf call Selectable for each of the twelve
 * switches. IaAreaOf and MouseDownSw then read or invert the bit of that switch in the value
 * pst::Combination gives for the record, set and page. Every function checks its ranges first and
 * answers false, nothing or an inert area instead of indexing past a table.
 */
#include "pages/preset/IaSetRules.h"

#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"

namespace zv::preset {

namespace {

using layout::InRange;
namespace sw = layout::sw;
namespace pst = layout::pst;

// A record is valid when it lies inside the record count that kAreas holds for the preset area.
constexpr bool IsRecord(std::int64_t record) { return InRange(record, kAreas[AreaPst].records); }

}  // namespace

bool Selectable(const DeviceImage& image, std::int64_t page, std::int64_t swi, bool hold) {
  if (!InRange(page, kIaPages) || !InRange(swi, kIaSwitches)) return false;
  // The range checks above keep both casts within 0..7 and 0..11.
  const auto& rec = image.DataSw[sw::RecordIndex(static_cast<int>(page), static_cast<int>(swi))];
  const int base = sw::BlockBase(hold);
  return rec[base + sw::kAction] == sw::ActIa && NibCapL(rec[base + sw::kParam]) == 0;
}

std::array<bool, kIaSwitches> PressCanSw(const DeviceImage& image, std::int64_t page, bool hold) {
  std::array<bool, kIaSwitches> can{};
  for (int j = 0; j < kIaSwitches; ++j) can[j] = Selectable(image, page, j, hold);
  return can;
}

bool IaSwitchOn(const DeviceImage& image, std::int64_t record, bool hold, std::int64_t page, std::int64_t swi) {
  if (!IsRecord(record) || !InRange(swi, kIaSwitches)) return false;
  // Switch swi is bit swi of the combination value; for example, switch 3 tests bit 3.
  return BitTest(pst::Combination(image.DataPst[record], hold, page), static_cast<int>(swi));
}

OvalColours ColoursOf(OvalState state) {
  switch (state) {
    case OvalState::On: return {0xAAAAAA, 0xFF0000};
    case OvalState::Off: return {0xAAAAAA, 0x000000};
    // Inert, and any other value, gets the dark border and a black fill.
    default: return {0x222222, 0x000000};
  }
}

IaArea IaAreaOf(const Module1& m, std::int64_t record, std::int64_t page, bool hold) {
  IaArea area;
  area.ovals.fill(OvalState::Inert);
  if (!InRange(page, kIaPages)) return area;
  const int p = static_cast<int>(page);
  // The label is one-based: page 0 shows "PAGE 1".
  area.pageLabel = "PAGE " + std::to_string(p + 1);
  area.pageTitle = m.TtlPg[p];
  for (int i = 0; i < kIaSwitches; ++i) {
    area.names[i] = m.TtlSw[p][i];
    // A switch that cannot be toggled still shows its name, but its oval stays Inert whatever its
    // bit.
    if (!Selectable(m, p, i, hold)) continue;
    area.ovals[i] = IaSwitchOn(m, record, hold, p, i) ? OvalState::On : OvalState::Off;
  }
  return area;
}

bool MouseDownSw(DeviceImage& image, std::int64_t record, std::int64_t page, bool hold, std::int64_t swi) {
  if (!IsRecord(record) || !Selectable(image, page, swi, hold)) return false;
  auto& rec = image.DataPst[record];
  const int bit = static_cast<int>(swi);
  const std::int64_t comb = pst::Combination(rec, hold, page);
  // The whole combination is read, one bit is flipped and the whole value is written back, so the
  // other bits stay. For example, 0b0101 with switch 0 becomes 0b0100.
  pst::SetCombination(rec, hold, page, BitTest(comb, bit) ? BitClear(comb, bit) : BitSet(comb, bit));
  return true;
}

std::optional<int> StepIaPage(std::int64_t page, int delta) {
  const std::int64_t next = page + delta;
  // Both values are checked. Page 7 with +1 gives 8, and page 0 with -1 gives -1; both return
  // nothing. A page already out of range is refused even when the step would bring it back inside.
  if (!InRange(page, kIaPages) || !InRange(next, kIaPages)) return std::nullopt;
  return static_cast<int>(next);
}

}  // namespace zv::preset
