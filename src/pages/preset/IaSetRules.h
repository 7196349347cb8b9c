#pragma once
// Rules of the IA switch sets: which switches of a board page can be toggled in the press or hold
// set, what the area shows for a preset, and the one bit a click toggles.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Module1.h"

namespace zv::preset {

inline constexpr int kIaPages = 8;
inline constexpr int kIaSwitches = 12;

// Switch `swi` (0..11) of board page `page` (0..7) can be toggled in the press set (hold false)
// or the hold set: its press or hold block has the action IA and an IA parameter whose low four
// bits are 0 (Latched, Link/Pst). False for a page or switch outside its range.
bool Selectable(const DeviceImage& image, std::int64_t page, std::int64_t swi, bool hold);
std::array<bool, kIaSwitches> PressCanSw(const DeviceImage& image, std::int64_t page, bool hold);

// Bit of switch `swi` in the set of record `record` and page `page`; false outside the ranges.
bool IaSwitchOn(const DeviceImage& image, std::int64_t record, bool hold, std::int64_t page, std::int64_t swi);

// An oval: a switch that cannot be toggled is inert, whatever its bit.
enum class OvalState { Inert, Off, On };
struct OvalColours {
  std::uint32_t border;  // 0xRRGGBB
  std::uint32_t fill;
  bool operator==(const OvalColours&) const = default;
};
OvalColours ColoursOf(OvalState state);

// What the area shows for record `record`, page `page` and the chosen set.
struct IaArea {
  std::string pageLabel;                       // "PAGE 1" .. "PAGE 8"
  std::string pageTitle;                       // TtlPg(page)
  std::array<std::string, kIaSwitches> names;  // TtlSw(page, i)
  std::array<OvalState, kIaSwitches> ovals{};
};
// A page outside 0..7 shows empty texts and inert ovals.
IaArea IaAreaOf(const Module1& m, std::int64_t record, std::int64_t page, bool hold);

// A click on oval `swi`: when the switch can be toggled, inverts its one bit in the set bytes of
// record `record` (the other bits, bits 4..7 of the odd byte included, stay) and returns true;
// otherwise changes nothing and returns false.
bool MouseDownSw(DeviceImage& image, std::int64_t record, std::int64_t page, bool hold, std::int64_t swi);

// The page after "-" (delta -1) or "+" (+1), or nothing when it would leave 0..7.
std::optional<int> StepIaPage(std::int64_t page, int delta);

}  // namespace zv::preset
