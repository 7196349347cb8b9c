/*
 * Holds the worked routing examples as data. Each grid line is a string of codes, with a dot for
 * an empty cell and a dash for a wire, and Route turns the two strings into the editor's bytes. An
 * Example gives a start grid, a cursor and one Step, then the grid, cursor and lit-button letters
 * expected afterwards, optionally limited to mono or stereo. A Refusal gives only the start and
 * the step, which must change nothing. Grid strings used by several rows are declared once before
 * the tables.
 */
#pragma once
// The worked examples of the routing editor as tables: a grid, a cursor cell and one click or
// press, with the grid, cursor and lit buttons it gives, or a step that changes nothing. The
// editor's own tests and the preset page's tests run the same tables.

#include <string>
#include <vector>

#include "RoutingTestSupport.h"

namespace zv::preset::test::examples {

// A press of a routing button or a click on the tile at (line, position).
struct Step {
  // When true the step is a click at `at` and `op` is ignored; when false it is a press of `op`
  // and `at` is ignored.
  bool click = false;
  RouteOp op = OpLeft;
  RoutePos at{};
};
// A press carries no cell, so `at` stays at its default.
inline Step Press(RouteOp op) { return {false, op, {}}; }
// A click leaves `op` at OpLeft, which Apply never reads for clicks.
inline Step Click(int line, int pos) { return {true, OpLeft, {line, pos}}; }

// The stereo settings an example holds for.
enum class Modes { Both, Mono, Stereo };
// Turns Modes into the stereo values a test loops over; Both gives mono first, then stereo.
inline std::vector<bool> StereoValues(Modes m) {
  if (m == Modes::Mono) return {false};
  if (m == Modes::Stereo) return {true};
  return {false, true};
}

// One accepted step. The editor is built from `a`, `b` and `cursor`, the step is applied, and the
// bytes, cursor and lit letters must then equal `endA`/`endB`, `endCursor` and `lit`.
struct Example {
  // Printed in the test trace, with the mode appended.
  const char* name;
  const char* a;
  const char* b;
  // Must be a cell the editor accepts as given, since the test asserts the cursor before the step.
  RoutePos cursor;
  Step step;
  const char* endA;  // the grid after the step
  const char* endB;
  // For every click row this is the clicked cell.
  RoutePos endCursor;
  const char* lit;  // lit buttons after the step
  // Defaults to both modes, so only mode-specific rows name it.
  Modes modes = Modes::Both;
};

// Grids shared by several cases below.
// clang-format off
inline constexpr const char* kSection5to7 = ". . . . . - - - . . . . . 14 16";  // closed, mix point 8
inline constexpr const char* kItemsOnBA = "0 1 2 3 4 5 6 7 8 11 12 13 15";     // loops 9, 10 on line B
// Line A has a wire at position 6, and line B holds loops 9 and 10 under columns 5 and 6. This
// gives a section whose line-A part ends in a wire, with OL at 13.
inline constexpr const char* kWireEndA = "0 1 2 3 4 5 - 8 6 7 11 12 13 15";
inline constexpr const char* kWireEndB = ". . . . . 9 10 . . . . . 14 16";
inline constexpr const char* kSeriesA = "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15";  // VA and VB in series
// VB (14) sits on line A in kSeriesA, so line B holds only OR (16), at position 15.
inline constexpr const char* kSeriesB = ". . . . . . . . . . . . . . . 16";
// Code 27 at position 12 is loop 12 with carry-over (27 - 15 = 12), followed by VA and OL.
inline constexpr const char* kCarry12A = "0 1 2 3 4 5 6 7 8 9 10 11 27 13 15";
// A lone line-B wire under column 12, beside loop 12, with no VB on line B; used with kSeriesA.
inline constexpr const char* kMix12B = ". . . . . . . . . . . . - . . 16";
// The factory line B after SPLIT at column 5: VB at position 5, then wires to OR at 14.
inline constexpr const char* kOpenB = ". . . . . 14 - - - - - - - - 16";

// Each row's end grid is the start grid with the one step applied. Clicks change only the cursor
// and the lit buttons. In "plain LEFT", loops 4 and 5 swap, and the cursor moves with loop 5 to
// (0, 4). CARRY-OVER on loop 12 turns code 12 into 27, and a second press turns it back. A press
// may be accepted and still end with the grid it started from, as in the RIGHT-onto-a-wire row.
inline const Example kExamples[] = {
    // Button rules at each cursor cell of the factory routing (clicks).
    {"BF", kDefaultA, kDefaultB, {0, 1}, Click(0, 1), kDefaultA, kDefaultB, {0, 1}, "R"},
    {"L0102", kDefaultA, kDefaultB, {0, 1}, Click(0, 2), kDefaultA, kDefaultB, {0, 2}, "L"},
    {"loop 3", kDefaultA, kDefaultB, {0, 1}, Click(0, 3), kDefaultA, kDefaultB, {0, 3}, "RS"},
    {"loop 4", kDefaultA, kDefaultB, {0, 1}, Click(0, 4), kDefaultA, kDefaultB, {0, 4}, "LRS"},
    {"loop 11", kDefaultA, kDefaultB, {0, 1}, Click(0, 11), kDefaultA, kDefaultB, {0, 11}, "LRS"},
    {"loop 12", kDefaultA, kDefaultB, {0, 1}, Click(0, 12), kDefaultA, kDefaultB, {0, 12}, "LRSC"},
    {"VA", kDefaultA, kDefaultB, {0, 1}, Click(0, 13), kDefaultA, kDefaultB, {0, 13}, "LDS"},
    {"VB", kDefaultA, kDefaultB, {0, 1}, Click(1, 13), kDefaultA, kDefaultB, {1, 13}, "U"},
    {"a carry-over loop", kCarry12A, kDefaultB, {0, 1}, Click(0, 12), kCarry12A, kDefaultB, {0, 12}, "SC"},
    {"the cursor cell again", kDefaultA, kDefaultB, {0, 12}, Click(0, 12), kDefaultA, kDefaultB, {0, 12}, "LRSC"},
    {"L9 only for carry-over loop 12 with its return in force, mono", "0 1 2 3 4 6 7 8 9 10 11 27 13 - 15",
     ". . . . . . . . . . . . 14 5 16", {0, 1}, Click(1, 13), "0 1 2 3 4 6 7 8 9 10 11 27 13 - 15",
     ". . . . . . . . . . . . 14 5 16", {1, 13}, "LU", Modes::Mono},
    {"L9 only for carry-over loop 12 with its return in force, stereo", "0 1 2 3 4 6 7 8 9 10 11 27 13 - 15",
     ". . . . . . . . . . . . 14 5 16", {0, 1}, Click(1, 13), "0 1 2 3 4 6 7 8 9 10 11 27 13 - 15",
     ". . . . . . . . . . . . 14 5 16", {1, 13}, "U", Modes::Stereo},
    {"L9 not for a plain loop 12", "0 1 2 3 4 6 7 8 9 10 11 12 13 - 15", ". . . . . . . . . . . . 14 5 16",
     {0, 1}, Click(1, 13), "0 1 2 3 4 6 7 8 9 10 11 12 13 - 15", ". . . . . . . . . . . . 14 5 16", {1, 13},
     "LU", Modes::Stereo},

    // LEFT and RIGHT.
    {"plain LEFT on line A", kDefaultA, kDefaultB, {0, 5}, Press(OpLeft), "0 1 2 3 5 4 6 7 8 9 10 11 12 13 15",
     kDefaultB, {0, 4}, "LRS"},
    {"LEFT exchanges BF and L0102", kDefaultA, kDefaultB, {0, 2}, Press(OpLeft),
     "0 2 1 3 4 5 6 7 8 9 10 11 12 13 15", kDefaultB, {0, 1}, "R"},
    {"RIGHT exchanges them back", "0 2 1 3 4 5 6 7 8 9 10 11 12 13 15", kDefaultB, {0, 1}, Press(OpRight),
     kDefaultA, kDefaultB, {0, 2}, "L"},
    {"LEFT on column 3 where line B is used", kDefaultA, ". . . 14 - - - - - - - - - - 16", {0, 3},
     Press(OpLeft), kDefaultA, ". . . . 14 - - - - - - - - - 16", {0, 3}, "RS"},
    {"LEFT at a section start", kDefaultA, kSection5to7, {0, 5}, Press(OpLeft), kDefaultA,
     ". . . . . . - - . . . . . 14 16", {0, 5}, "LR"},
    {"LEFT at a section start, items only on line B", kItemsOnBA, ". . . . . 9 10 . . . . 14 16", {0, 5},
     Press(OpLeft), "0 1 2 3 4 5 6 - 7 8 11 12 13 15", ". . . . . . 9 10 . . . . 14 16", {0, 5}, "LR"},
    {"RIGHT just before a section", kDefaultA, kSection5to7, {0, 4}, Press(OpRight), kDefaultA,
     ". . . . - - - - . . . . . 14 16", {0, 4}, "LRD"},
    {"RIGHT before a section whose line A ends in a wire", kWireEndA, kWireEndB, {0, 4}, Press(OpRight),
     "0 1 2 3 4 5 8 6 7 11 12 13 15", ". . . . 9 10 . . . . . 14 16", {0, 4}, "LRD"},
    {"LEFT on line B", kWireEndA, kWireEndB, {1, 6}, Press(OpLeft), kWireEndA, ". . . . . 10 9 . . . . . 14 16",
     {1, 5}, "RU"},
    {"RIGHT on line B", kWireEndA, ". . . . . 10 9 . . . . . 14 16", {1, 5}, Press(OpRight), kWireEndA, kWireEndB,
     {1, 6}, "LU"},
    {"RIGHT onto a line-A wire swaps back; the cursor rests on the wire", kWireEndA, kWireEndB, {0, 5},
     Press(OpRight), kWireEndA, kWireEndB, {0, 6}, "LD"},

    // UP and DOWN.
    {"UP", kItemsOnBA, ". . . . . 9 10 - . . . 14 16", {1, 5}, Press(OpUp), "0 1 2 3 4 9 5 6 7 8 11 12 13 15",
     ". . . . . 10 - - - . . . 14 16", {0, 5}, "LRD"},
    {"UP when line A has a wire in the section", "0 1 2 3 4 5 6 - 8 11 12 13 15", ". . . . . 9 10 7 . . . 14 16",
     {1, 6}, Press(OpUp), "0 1 2 3 4 5 10 6 8 11 12 13 15", ". . . . . 9 7 - . . . 14 16", {0, 6}, "LRD"},
    {"UP of the only line-B item", "0 1 2 3 4 5 6 7 8 10 11 12 13 15", ". . . . . 9 . . . . . . 14 16", {1, 5},
     Press(OpUp), "0 1 2 3 4 9 5 6 7 8 10 11 12 13 15", ". . . . . - - . . . . . . 14 16", {0, 5}, "LRD"},
    {"UP of VB in the factory routing", kDefaultA, kDefaultB, {1, 13}, Press(OpUp),
     "0 1 2 3 4 5 6 7 8 9 10 11 12 14 13 15", ". . . . . . . . . . . . . - - 16", {0, 13}, "LRDS"},
    {"DOWN into a section of wires", kDefaultA, kSection5to7, {0, 6}, Press(OpDown),
     "0 1 2 3 4 5 7 8 9 10 11 12 13 15", ". . . . . 6 - . . . . . 14 16", {1, 5}, "U"},
    {"DOWN next to an item on line B", kItemsOnBA, ". . . . . 9 10 - . . . 14 16", {0, 6}, Press(OpDown),
     "0 1 2 3 4 5 7 - 8 11 12 13 15", ". . . . . 9 6 10 . . . 14 16", {1, 6}, "LRU"},
    {"UP next to a carry-over loop", "0 1 2 3 19 13 5 6 7 8 10 11 12 15", ". . . . . 9 14 - . . . . . 16", {1, 5},
     Press(OpUp), "0 1 2 3 19 13 9 5 6 7 8 10 11 12 15", ". . . . . 14 - - - . . . . . 16", {0, 6}, "RD"},
    {"DOWN next to a carry-over loop", "0 1 2 3 4 5 6 7 8 10 11 12 13 15", ". . . . 24 14 - - . . . . . 16", {0, 5},
     Press(OpDown), "0 1 2 3 4 6 7 8 10 11 12 13 15", ". . . . 24 14 5 . . . . . 16", {1, 6}, "U"},

    // SPLIT.
    {"SPLIT opens", kDefaultA, kDefaultB, {0, 5}, Press(OpSplit), kDefaultA, kOpenB, {0, 5}, "LRDS"},
    {"SPLIT folds", kDefaultA, kOpenB, {0, 5}, Press(OpSplit), kSeriesA, kSeriesB, {0, 5}, "LRS"},
    {"SPLIT folds at VA", kDefaultA, kDefaultB, {0, 13}, Press(OpSplit), kSeriesA, kSeriesB, {0, 13}, "LRSM"},
    {"SPLIT opens a bare wire to OR", kSeriesA, kSeriesB, {0, 6}, Press(OpSplit), kSeriesA,
     ". . . . . . - - - - - - - - - 16", {0, 6}, "LRDS"},
    {"SPLIT folds the items before OL", "0 1 2 3 4 13 - 15", ". . . . 5 6 14 16", {0, 4}, Press(OpSplit),
     "0 1 2 3 4 13 5 6 14 15", ". . . . . . . . . 16", {0, 4}, "LRSCM"},

    // CARRY-OVER and MIX.
    {"CARRY-OVER on loop 12", kDefaultA, kDefaultB, {0, 12}, Press(OpCarry), kCarry12A, kDefaultB, {0, 12}, "SC"},
    {"CARRY-OVER again", kCarry12A, kDefaultB, {0, 12}, Press(OpCarry), kDefaultA, kDefaultB, {0, 12}, "LRSC"},
    {"MIX beside loop 12", kSeriesA, kSeriesB, {0, 12}, Press(OpMix), kSeriesA, kMix12B, {0, 12}, "DM"},
    {"MIX under VA extends the section", kSeriesA, kMix12B, {0, 13}, Press(OpMix), kSeriesA,
     ". . . . . . . . . . . . - - . 16", {0, 13}, "LD"},
    {"CARRY-OVER on line B", "0 1 2 3 4 5 6 7 8 9 10 13 - 15", ". . . . . . . . . . . 12 14 16", {1, 11},
     Press(OpCarry), "0 1 2 3 4 5 6 7 8 9 10 13 - 15", ". . . . . . . . . . . 27 14 16", {1, 11}, "C"},
    {"MIX on a loop in a mix point column", "0 1 2 3 4 5 6 7 8 9 10 11 13 12 14 15",
     ". . . . . . . . . . - . . . . 16", {0, 11}, Press(OpMix), "0 1 2 3 4 5 6 7 8 9 10 11 13 12 14 15",
     ". . . . . . . . . . - - . . . 16", {0, 11}, "LD"},
};
// clang-format on

struct Refusal {
  // Printed in the test trace, with the mode appended.
  const char* name;
  // The start grid, which must be unchanged after the step.
  const char* a;
  const char* b;
  // The starting cursor, which must also be unchanged, as must the lit buttons and the view.
  RoutePos cursor;
  // Tried in both mono and stereo; when it is a press, its button must also be unlit beforehand.
  Step step;
};

// clang-format off
inline const Refusal kRefusals[] = {
    {"click IN", kDefaultA, kDefaultB, {0, 1}, Click(0, 0)},
    {"click OL", kDefaultA, kDefaultB, {0, 1}, Click(0, 14)},
    {"click OR", kDefaultA, kDefaultB, {0, 1}, Click(1, 14)},
    {"click an empty line-B tile", kDefaultA, kDefaultB, {0, 1}, Click(1, 5)},
    {"click position 15 of line A", kDefaultA, kDefaultB, {0, 1}, Click(0, 15)},
    {"click position 15 of line B", kDefaultA, kDefaultB, {0, 1}, Click(1, 15)},
    {"click outside the tiles", kDefaultA, kDefaultB, {0, 1}, Click(2, 3)},
    {"click position 16", kDefaultA, kDefaultB, {0, 1}, Click(0, 16)},
    {"click position -1", kDefaultA, kDefaultB, {0, 1}, Click(1, -1)},
    {"click a line-A wire in a section", kWireEndA, kWireEndB, {0, 1}, Click(0, 6)},
    {"click a line-B wire in a section", kDefaultA, kSection5to7, {0, 1}, Click(1, 6)},
    {"click VA after a carry-over loop", kCarry12A, kDefaultB, {0, 1}, Click(0, 13)},
    {"click VB under it, after a carry-over loop on line A", kCarry12A, kDefaultB, {0, 1}, Click(1, 13)},
    {"click VA in a mix point column", kSeriesA, kMix12B, {0, 1}, Click(0, 13)},
    {"LEFT on BF", kDefaultA, kDefaultB, {0, 1}, Press(OpLeft)},
    {"RIGHT on L0102", kDefaultA, kDefaultB, {0, 2}, Press(OpRight)},
    {"LEFT on column 3 without a section", kDefaultA, kDefaultB, {0, 3}, Press(OpLeft)},
    {"RIGHT just before OL", kDefaultA, kDefaultB, {0, 13}, Press(OpRight)},
    {"LEFT on a carry-over loop", kCarry12A, kDefaultB, {0, 12}, Press(OpLeft)},
    {"RIGHT on a carry-over loop", kCarry12A, kDefaultB, {0, 12}, Press(OpRight)},
    {"LEFT right after a carry-over loop's volume", "0 1 2 3 4 5 21 13 7 8 9 10 11 12 14 15", kSeriesB, {0, 8},
     Press(OpLeft)},
    {"RIGHT onto a carry-over loop", "0 1 2 3 4 5 21 13 7 8 9 10 11 12 14 15", kSeriesB, {0, 5}, Press(OpRight)},
    {"LEFT on the first item of a line-B section", kWireEndA, kWireEndB, {1, 5}, Press(OpLeft)},
    {"RIGHT on a line-B item before a wire", kItemsOnBA, ". . . . . 9 10 - . . . 14 16", {1, 6}, Press(OpRight)},
    {"LEFT out of a one-column section", "0 1 2 3 4 5 6 7 8 10 11 12 13 15", ". . . . . 9 . . . . . . 14 16", {0, 5},
     Press(OpLeft)},
    {"RIGHT on the last line-A item of a section", kDefaultA, kSection5to7, {0, 7}, Press(OpRight)},
    {"LEFT just right of a mix point column", kDefaultA, kSection5to7, {0, 9}, Press(OpLeft)},
    {"UP on line A", kDefaultA, kDefaultB, {0, 5}, Press(OpUp)},
    {"DOWN on line B", kDefaultA, kDefaultB, {1, 13}, Press(OpDown)},
    {"DOWN without a section below", kDefaultA, kDefaultB, {0, 5}, Press(OpDown)},
    {"SPLIT on line B", kDefaultA, kDefaultB, {1, 13}, Press(OpSplit)},
    {"SPLIT on column 2", kDefaultA, kDefaultB, {0, 2}, Press(OpSplit)},
    {"SPLIT with line B used to the left", kDefaultA, kSection5to7, {0, 6}, Press(OpSplit)},
    {"SPLIT with a mix point before OL", kDefaultA, kSection5to7, {0, 4}, Press(OpSplit)},
    {"CARRY-OVER before a loop", kDefaultA, kDefaultB, {0, 11}, Press(OpCarry)},
    {"CARRY-OVER on BF", kDefaultA, kDefaultB, {0, 1}, Press(OpCarry)},
    {"CARRY-OVER on VA", kDefaultA, kDefaultB, {0, 13}, Press(OpCarry)},
    {"CARRY-OVER beside a mix point", kSeriesA, kMix12B, {0, 12}, Press(OpCarry)},
    {"CARRY-OVER before a section of wires", kSeriesA, ". . . . . . . . . . . . . - - 16", {0, 12},
     Press(OpCarry)},
    {"MIX with VB under the next column", kDefaultA, kDefaultB, {0, 12}, Press(OpMix)},
    {"MIX on line B", kDefaultA, kDefaultB, {1, 13}, Press(OpMix)},
    {"MIX again on a wire that extends a section", kSeriesA, ". . . . . . . . . . . . - - . 16", {0, 13},
     Press(OpMix)},
    {"MIX beside a wire under the next column", kSeriesA, ". . . . . . . . . . . . - - . 16", {0, 12},
     Press(OpMix)},
};
// clang-format on

}  // namespace zv::preset::test::examples
