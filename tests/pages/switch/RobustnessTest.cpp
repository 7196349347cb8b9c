// Any byte 0..255 in the switch records: display never writes and never fails; edits stay inside
// the block they name.
#include <gtest/gtest.h>

#include <random>

#include "TestImage.h"
#include "model/Titles.h"
#include "pages/switch/SwitchAudio.h"
#include "pages/switch/SwitchBlock.h"
#include "pages/switch/SwitchBoard.h"
#include "pages/switch/SwitchMidiList.h"

namespace zv::sw {
namespace {

// Fills every switch record and every page-title byte from a Mersenne Twister seeded with `seed`,
// so a seed gives the same module on every run. ReadTtl runs last so that TtlSw is built from the
// randomised title bytes, which the display test compares against.
std::unique_ptr<Module1> RandomModule(unsigned seed) {
  auto m = test::NewModule();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  for (auto& rec : m->DataSw)
    for (auto& b : rec) b = static_cast<Byte>(byte(rng));
  for (auto& b : m->DataPgTtl) b = static_cast<Byte>(byte(rng));
  // Low action codes often enough that every panel layout is reached.
  for (int r = 0; r < 96; r += 2) {
    // Byte 0 heads the press block and byte 56 the hold block; on even records both are folded
    // into 0..19, e.g. a random 203 becomes 3. Odd records keep the full 0..255 range.
    m->DataSw[r][0] %= 20;
    m->DataSw[r][56] %= 20;
  }
  ReadTtl(*m);
  return m;
}

// For each of three seeds, calls every read-only entry point on every page and record index, plus
// one index past each end (-1 and kPages, -1 and 96). It then requires the whole device image to
// be byte-identical to the copy taken first.
TEST(SwitchBytes, DisplayNeverWrites) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const auto m = RandomModule(seed);
    const Module1& cm = *m;
    const DeviceImage before = m->image();
    for (int page = -1; page <= kPages; ++page) {
      const BoardTexts b = Board(cm, page);
      if (page >= 0 && page < kPages) {
        // Only in-range pages are compared; the out-of-range ones need only return.
        EXPECT_EQ(b.titles[3], m->TtlSw[page][3]);
      }
    }
    for (int r = -1; r <= 96; ++r) {
      for (bool hold : {false, true}) {
        const Block block = LoadBlock(cm, r, hold);
        const PropPanel panel = DisplayProp(cm, r, hold);
        for (int k = 0; k < kPropMembers; ++k) {
          // -1 means no row is chosen; any other value must index into rows[k].
          EXPECT_GE(panel.selected[k], -1);
          EXPECT_LT(panel.selected[k], static_cast<int>(panel.rows[k].size()));
        }
        (void)HoldLedNoneOnly(cm, r, hold);
        (void)AudioListTexts(block);
        for (int e = -1; e <= 8; ++e) {
          const AudioPopups p = AudioPopupsFor(block, e);
          EXPECT_LT(p.assignRow, static_cast<int>(p.assign.size()));
          (void)MidiRow(block, e);
        }
        // The codes cover both ends of the byte range and pairs of neighbours; for each, CheckAud
        // may answer only 0 or 1.
        for (int code : {0, 1, 23, 24, 127, 128, 255}) {
          const int free = CheckAud(cm, r, hold, code);
          EXPECT_TRUE(free == 0 || free == 1);
        }
      }
    }
    EXPECT_TRUE(m->image() == before);
  }
}

// For every record and both blocks, runs each store with random rows from -2 to 260, past the
// valid range at both ends. Any byte outside the named block and byte 59 that differs from the
// snapshot fails the test.
TEST(SwitchBytes, EditsStayInTheirBlock) {
  auto m = RandomModule(7);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> row(-2, 260);
  for (int r = 0; r < 96; ++r) {
    for (bool hold : {false, true}) {
      const DeviceImage before = m->image();
      // Each block is 56 bytes long: the press block is bytes 0..55 and the hold block 56..111.
      const int base = hold ? 56 : 0;
      (void)ApplyLedRule(*m, r, hold);
      (void)StoreLed(*m, r, hold, row(rng));
      (void)StoreParam(*m, r, hold, row(rng));
      (void)StorePstChange(*m, r, hold, row(rng));
      (void)StoreGroup(*m, r, hold, row(rng));
      (void)StoreMidiChoice(*m, r, hold, row(rng) % 10, 0, row(rng));
      (void)StoreMidiChoice(*m, r, hold, row(rng) % 10, row(rng) % 7 - 1, row(rng));
      (void)PickAssign(*m, r, hold, row(rng) % 10, row(rng));
      (void)PickPolarity(*m, r, hold, row(rng) % 10, row(rng));
      auto expected = before;
      // Everything but this block (and the hold LED, which the LED rule may clear) is unchanged.
      std::copy_n(m->DataSw[r].begin() + base, 56, expected.DataSw[r].begin() + base);
      // Byte 59 lies inside the hold block, so this line only widens what is allowed when the
      // press block was edited.
      expected.DataSw[r][59] = m->DataSw[r][59];
      EXPECT_TRUE(m->image() == expected) << "record " << r << " hold " << hold;
    }
  }
}

}  // namespace
}  // namespace zv::sw
