/*
 * Checks the factory switch records written by DataDefault. Each 128-byte record holds a 56-byte
 * press block at 0..55, a 56-byte hold block at 56..111 and a 16-byte title at 112..127. Sample
 * records are matched byte for byte, every title is checked on an 8-page by 12-switch grid, and
 * all 96 records are scanned for shared invariants.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/Defaults.h"
#include "model/Helpers.h"

namespace zv {
namespace {

using namespace test;

// One expected record: the values of bytes 0, 1, 3, 8 and 56. All other bytes are fixed by
// FactorySwitch.
struct SwitchCase {
  int record;
  const char* title;
  int pressAction;
  int param;
  int led;
  int audio;  // first audio entry of the press block
  int holdAction;
};

std::vector<int> FactorySwitch(const SwitchCase& c) {
  // Bytes 2 and 58 are always 128 and byte 8 carries the audio entry. The zero runs fill the rest
  // of each block, so the title starts at 4 + 4 + 1 + 47 + 4 + 52 = 112.
  return std::vector<int>{c.pressAction, c.param, 128, c.led} + Repeat(4, 0) + std::vector<int>{c.audio} +
         Repeat(47, 0)                                                // press block 9..55
         + std::vector<int>{c.holdAction, 0, 128, 0} + Repeat(52, 0)  // hold block
         + Title(c.title);
}

TEST(FactorySwitches, Records) {
  // Record 12 * page + switch. Column 6 of every page is PG+/Store, so record 90 matches record 6.
  const SwitchCase cases[] = {
      {0, "Preset1", 1, 0, 1, 0, 0},     {4, "Preset5", 1, 4, 1, 0, 0},   {5, "Tap", 3, 0, 3, 0, 0},
      {6, "PG+/Store", 6, 0, 3, 0, 4},   {7, "Mute", 2, 2, 2, 23, 0},     {8, "Bank-", 9, 0, 3, 0, 9},
      {9, "Bank+", 8, 0, 3, 0, 8},       {10, "None", 0, 0, 0, 0, 0},     {11, "None", 0, 0, 0, 0, 0},
      {12, "Loop.1", 2, 0, 2, 1, 0},     {21, "Loop.9", 2, 0, 2, 9, 0},   {25, "Loop.11", 2, 0, 2, 11, 0},
      {27, "Vol.A", 2, 0, 2, 13, 0},     {28, "Vol.B", 2, 0, 2, 14, 0},   {29, "Func.1", 2, 0, 2, 19, 0},
      {33, "Func.4", 2, 0, 2, 22, 0},    {36, "Out.L", 2, 0, 2, 17, 0},   {37, "Out.R", 2, 0, 2, 18, 0},
      {38, "Buf.In", 2, 0, 2, 15, 0},    {39, "Vol.A-", 13, 0, 3, 0, 13}, {40, "Vol.B-", 15, 0, 3, 0, 15},
      {41, "Pst.BPM-", 17, 0, 3, 0, 17}, {43, "Vol.A+", 12, 0, 3, 0, 12}, {44, "Vol.B+", 14, 0, 3, 0, 14},
      {45, "Pst.BPM+", 15, 0, 3, 0, 16},  // press Volume.B-, hold Pst.BPM+
      {47, "None", 0, 0, 0, 0, 0},       {48, "Buf.Out", 2, 0, 2, 16, 0}, {49, "None", 0, 0, 0, 0, 0},
      {90, "PG+/Store", 6, 0, 3, 0, 4},  {95, "None", 0, 0, 0, 0, 0},
  };
  auto m = test::DefaultModule();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(Bytes(m->DataSw[c.record]), FactorySwitch(c));
  }
}

TEST(FactorySwitches, TitleOfEverySwitch) {
  const std::array<std::array<const char*, 12>, 8> grid{{
      {"Preset1", "Preset2", "Preset3", "Preset4", "Preset5", "Tap", "PG+/Store", "Mute", "Bank-", "Bank+", "None",
       "None"},
      {"Loop.1", "Loop.2", "Loop.3", "Loop.4", "Loop.5", "Loop.6", "PG+/Store", "Loop.7", "Loop.8", "Loop.9", "None",
       "None"},
      {"Loop.10", "Loop.11", "Loop.12", "Vol.A", "Vol.B", "Func.1", "PG+/Store", "Func.2", "Func.3", "Func.4", "None",
       "None"},
      {"Out.L", "Out.R", "Buf.In", "Vol.A-", "Vol.B-", "Pst.BPM-", "PG+/Store", "Vol.A+", "Vol.B+", "Pst.BPM+", "None",
       "None"},
      {"Buf.Out", "None", "None", "None", "None", "None", "PG+/Store", "None", "None", "None", "None", "None"},
      {"None", "None", "None", "None", "None", "None", "PG+/Store", "None", "None", "None", "None", "None"},
      {"None", "None", "None", "None", "None", "None", "PG+/Store", "None", "None", "None", "None", "None"},
      {"None", "None", "None", "None", "None", "None", "PG+/Store", "None", "None", "None", "None", "None"},
  }};
  auto m = test::DefaultModule();
  for (int p = 0; p < 8; ++p)
    for (int s = 0; s < 12; ++s)
      EXPECT_EQ(Bytes(std::span(m->DataSw[12 * p + s]).subspan(112)), Title(grid[p][s]))
          << "page " << p << " switch " << s;
}

TEST(FactorySwitches, InvariantsOverAllRecords) {
  auto m = test::DefaultModule();
  std::map<int, int> audioCodeCount;
  for (int r = 0; r < 96; ++r) {
    SCOPED_TRACE(r);
    const auto& rec = m->DataSw[r];
    EXPECT_EQ(rec[2], 128);
    EXPECT_EQ(rec[58], 128);
    EXPECT_EQ(rec[59], 0);  // never a hold LED
    EXPECT_EQ(Bytes(std::span(rec).subspan(9, 47)), Repeat(47, 0));
    EXPECT_EQ(Bytes(std::span(rec).subspan(60, 52)), Repeat(52, 0));
    // A non-zero audio entry at byte 8 must come with press action 2.
    if (rec[8] != 0) {
      EXPECT_EQ(rec[0], 2);  // IA
      ++audioCodeCount[rec[8]];
    }
  }
  // Each audio code 1..23 appears on exactly one switch. operator[] adds zero entries for missing
  // codes, so a map size of 23 also proves no code outside 1..23 was counted.
  for (int code = 1; code <= 23; ++code) EXPECT_EQ(audioCodeCount[code], 1) << "audio code " << code;
  EXPECT_EQ(audioCodeCount.size(), 23u);
}

}  // namespace
}  // namespace zv
