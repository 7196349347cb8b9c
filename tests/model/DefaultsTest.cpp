/*
 * Checks the factory image DataDefault builds and the single-record resets DefaultPreset,
 * DefaultSong, DefaultSetlist and DefaultSwitch against expected byte layouts. Expected records
 * are int vectors joined with + from the test helpers Repeat, Title and Bytes, compared with the
 * Module1 that test::DefaultModule returns. Later tests show DataDefault writes every image byte
 * and leaves state outside the image alone, and that each single reset gives one record the bytes
 * of the whole-image fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/Defaults.h"
#include "model/ImageAreas.h"
#include "model/Titles.h"

namespace zv {
namespace {

using namespace test;

// The factory preset record; programChange is byte 2 of MIDI message 0, or -1 for none.
std::vector<int> FactoryPreset(int programChange, const std::string& title) {
  // With a program change, message 0 is 1, 0, number, 0; without one its four bytes stay zero.
  const auto midi0 = programChange < 0 ? Repeat(4, 0) : std::vector<int>{1, 0, programChange, 0};
  // The parts reach byte 112 before message 0, then 4 bytes, 60 zeros and the title at 176..191,
  // the range the reader cleans.
  return Repeat(6, 0) + std::vector<int>{7, 0, 1} + Repeat(7, 0)                   // press set
         + Repeat(16, 0)                                                           // hold set
         + std::vector<int>{97, 97} + Repeat(6, 0) + Repeat(16, 31)                // volumes, 34..55
         + std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 31}  // line A
         + Repeat(13, 31) + std::vector<int>{14, 16, 31}                           // line B
         + Repeat(16, 31)                                                          // 88..103
         + std::vector<int>{0, 0, 128, 127, 0, 128, 0, 39}                         // pedal, 110, tempo
         + midi0 + Repeat(60, 0) + Title(title);
}

TEST(FactoryPresets, Records) {
  auto m = test::DefaultModule();
  struct Case {
    int record;
    int programChange;
    std::string title;
  };
  // Only the first 128 presets carry a program change equal to their index; record 900 is the
  // global preset with its own title.
  const Case cases[] = {
      {0, 0, "Preset.001"},    {1, 1, "Preset.002"},    {99, 99, "Preset.100"},  {127, 127, "Preset.128"},
      {128, -1, "Preset.129"}, {899, -1, "Preset.900"}, {900, -1, "Global.Pst"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(Bytes(m->DataPst[c.record]), FactoryPreset(c.programChange, c.title));
  }
}

TEST(FactorySongs, Records) {
  auto m = test::DefaultModule();
  std::vector<int> entries;
  for (int k = 0; k < 9; ++k) entries = entries + std::vector<int>{0, k, 39, 0};
  // Twelve 4-byte entries fill bytes 0..47, so the title lands at 48..63.
  entries = entries + Repeat(12, 0);  // entries 9..11, BPM code 0 included
  EXPECT_EQ(Bytes(m->DataSng[0]), entries + Title("Song.001"));
  EXPECT_EQ(Bytes(m->DataSng[99]), entries + Title("Song.100"));
  EXPECT_EQ(Bytes(m->DataSng[899]), entries + Title("Song.900"));
}

TEST(FactorySetlists, Records) {
  auto m = test::DefaultModule();
  std::vector<int> positions;
  // 120 two-byte positions fill bytes 0..239; the title takes 240..255.
  for (int p = 0; p < 120; ++p) positions = positions + std::vector<int>{0, p};
  EXPECT_EQ(Bytes(m->DataSet[0]), positions + Title("Setlist.01"));
  EXPECT_EQ(Bytes(m->DataSet[9]), positions + Title("Setlist.10"));
  EXPECT_EQ(Bytes(m->DataSet[63]), positions + Title("Setlist.64"));
}

TEST(FactoryBlocks, PageTitles) {
  auto m = test::DefaultModule();
  std::vector<int> expected;
  for (int p = 0; p < 16; ++p)
    expected = expected + std::vector<int>{'P', 'a', 'g', 'e', '.', 49 + p} + Repeat(10, ' ');
  EXPECT_EQ(Bytes(m->DataPgTtl), expected);
}

TEST(FactoryBlocks, DeviceTitlesAndTable) {
  auto m = test::DefaultModule();
  std::vector<int> titles;
  std::vector<int> table;
  for (int d = 0; d < 16; ++d) {
    // Two-digit numbers: d 0 gives 01, d 9 gives 10.
    const std::string number = std::string(d < 9 ? "0" : "").append(std::to_string(d + 1));
    titles = titles + Title("Device." + number);
    // Only device 0 has 0 in its second byte; the others have 16.
    table = table + std::vector<int>{0, d == 0 ? 0 : 16, 1, 127} + Repeat(12, 0);
  }
  EXPECT_EQ(Bytes(m->DataDevTtl), titles);
  EXPECT_EQ(Bytes(m->DataDevInfo), table);
}

TEST(FactoryBlocks, GlobalRecord) {
  auto m = test::DefaultModule();
  const std::vector<int> general = {0, 16, 0, 0, 0, 0, 3, 0, 128, 127, 0, 10, 0, 128, 127, 0};
  const std::vector<int> audio = {0, 0, 0, 0, 0, 0, 12, 0};          // 17..24
  const std::vector<int> others = {0, 1, 5, 179, 3, 4, 1, 5, 0, 0};  // 27..36
  // The parts add to 64 bytes: 16 + 1 + 8 + 2 + 10 + 27.
  const auto expected = general + Repeat(1, 0) + audio + Repeat(2, 0) + others + Repeat(27, 0);
  EXPECT_EQ(Bytes(m->DataGlb), expected);
  // Seven nonzero bytes in general, one in audio and seven in others, a second check on the layout
  // above.
  EXPECT_EQ(std::count_if(m->DataGlb.begin(), m->DataGlb.end(), [](Byte b) { return b != 0; }), 15);
}

TEST(FactoryBlocks, SysExTableIsEmpty) {
  auto m = test::DefaultModule();
  // 128 is the top of the range the reader keeps in SysEx bytes, so the empty table survives a
  // file round trip.
  for (const auto& row : m->DataSys) EXPECT_EQ(Bytes(row), Repeat(256, 128));
}

TEST(FactoryBlocks, ServiceBlockEndsWithVersionStamp) {
  auto m = test::DefaultModule();
  EXPECT_EQ(Bytes(m->DataSec),
            (std::vector<int>{80, 0, 9, 0} + Repeat(12, 0) + std::vector<int>{3, 71} + Repeat(46, 0)));

  m->Version = {259, 327, 0};  // low 8 bits only
  DataDefault(*m);
  // 259 and 327 keep 3 and 71 in their low 8 bits.
  EXPECT_EQ(m->DataSec[16], 3);
  EXPECT_EQ(m->DataSec[17], 71);
}

// Every byte of every table is written: images filled with different values beforehand end equal.
TEST(DataDefault, WritesEveryByteAndIsRepeatable) {
  for (Byte fill : {Byte{0x00}, Byte{0x5A}, Byte{0xFF}}) {
    SCOPED_TRACE(int{fill});
    auto dirty = test::NewModule();
    for (int area = 0; area < kAreaCount; ++area)
      for (int r = 0; r < kAreas[area].records; ++r) std::ranges::fill(Record(*dirty, area, r), fill);
    DataDefault(*dirty);
    // A second call must give the same image, so no step may depend on what the first call left.
    DataDefault(*dirty);
    EXPECT_TRUE(dirty->image() == test::DefaultModule()->image());
  }
}

// TtlSw, DevOffSet, ConnectDevice and CopyAdd lie outside what DataDefault writes.
TEST(DataDefault, LeavesTitleTablesAndStateAlone) {
  auto m = test::NewModule();
  m->TtlSw[0][0] = "old";
  m->DevOffSet[3] = 7;
  m->ConnectDevice = 2;
  m->CopyAdd = 901;
  DataDefault(*m);
  EXPECT_EQ(m->TtlSw[0][0], "old");
  EXPECT_EQ(m->DevOffSet[3], 7);
  EXPECT_EQ(m->ConnectDevice, 2);
  EXPECT_EQ(m->CopyAdd, 901);
}

struct SingleReset {
  const char* name;
  DeviceArea area;
  // Takes the image and a record index as int64, wide enough for the out-of-range cases below.
  std::function<void(DeviceImage&, std::int64_t)> reset;
};

const SingleReset kResets[] = {
    {"preset", AreaPst, DefaultPreset},
    {"song", AreaSng, DefaultSong},
    {"setlist", AreaSet, DefaultSetlist},
    {"switch", AreaSw, DefaultSwitch},
};

// A single reset gives that record the bytes of the whole-image fill and touches no other byte.
TEST(SingleRecordDefaults, MatchTheWholeImageFillForEveryRecord) {
  const auto factory = test::DefaultModule();
  // A fresh image; only the record under test has to match the factory bytes.
  auto image = std::make_unique<DeviceImage>();
  for (const auto& reset : kResets) {
    SCOPED_TRACE(reset.name);
    for (int r = 0; r < kAreas[reset.area].records; ++r) {
      auto rec = Record(*image, reset.area, r);
      // Record r is filled with 0xA5 so any byte the reset skips shows; record r-1 was reset in
      // the previous pass.
      std::ranges::fill(rec, Byte{0xA5});
      if (r > 0) Record(*image, reset.area, r - 1)[0] = 0xC3;  // the neighbour must stay
      reset.reset(*image, r);
      ASSERT_EQ(Bytes(rec), Bytes(Record(*factory, reset.area, r))) << "record " << r;
      if (r > 0) {
        ASSERT_EQ(Record(*image, reset.area, r - 1)[0], 0xC3) << "record " << r;
      }
    }
  }
}

TEST(SingleRecordDefaults, IndexOutsideTheTableChangesNothing) {
  auto image = std::make_unique<DeviceImage>();
  for (const auto& reset : kResets) {
    // Minus one, the record count, 65535 and both int64 extremes must all be turned away before
    // any byte is written.
    for (std::int64_t r :
         {std::int64_t{-1}, std::int64_t{kAreas[reset.area].records}, std::int64_t{65535}, INT64_MAX, INT64_MIN}) {
      reset.reset(*image, r);
    }
  }
  // Compared with a freshly made image, so any write shows.
  EXPECT_TRUE(*image == *std::make_unique<DeviceImage>());
}

}  // namespace
}  // namespace zv
