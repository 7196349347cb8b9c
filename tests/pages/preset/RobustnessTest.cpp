// Every byte value in the bytes the preset page reads as an index or count: the rules that show a
// record never fail and never write.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/TestImage.h"
#include "model/Titles.h"
#include "pages/preset/IaSetRules.h"
#include "pages/preset/PedalRules.h"
#include "pages/preset/PresetListRules.h"
#include "pages/preset/PresetTitleRules.h"

namespace zv::preset {
namespace {

// For every byte value, records 0, 450 and 900, all switch records and both title areas are filled
// with that value. Each view rule then runs for in-range records and for -1, 901 and 2^40. Each
// must return -1 or a row inside its popup, and the image must stay byte for byte as it was.
TEST(PresetRobustness, AnyByteValueShowsWithoutWriting) {
  auto m = test::DefaultModule();
  for (int v = 0; v < 256; ++v) {
    for (int r : {0, 450, 900}) m->DataPst[r].fill(static_cast<Byte>(v));
    for (auto& rec : m->DataSw) rec.fill(static_cast<Byte>(v));
    m->DataPgTtl.fill(static_cast<Byte>(v));
    m->DataDevTtl.fill(static_cast<Byte>(v));
    // ReadTtl runs before the snapshot, so anything it changes is not counted against the rules
    // checked below.
    ReadTtl(*m);
    const auto before = m->image();
    for (std::int64_t record : {std::int64_t{0}, std::int64_t{450}, std::int64_t{900}, std::int64_t{-1},
                                std::int64_t{901}, std::int64_t{1} << 40}) {
      SCOPED_TRACE(testing::Message() << "value " << v << " record " << record);
      const int bpm = BpmRow(*m, record);
      EXPECT_TRUE(bpm >= -1 && bpm < 173);
      for (int volume : {kVolA, kVolB}) {
        const int row = VolumeRow(*m, record, volume);
        EXPECT_TRUE(row >= -1 && row < 128);
      }
      const auto pedal = PedalViewOf(*m, record);
      for (int k = 0; k < kPedalPopups; ++k) {
        EXPECT_LT(pedal.selected[k], static_cast<int>(pedal.rows[k].size()));
        EXPECT_GE(pedal.selected[k], -1);
      }
      // Pages -1..8 with both press and hold blocks are read only to show they neither fail nor
      // write; their results are not checked.
      for (int page = -1; page <= 8; ++page) {
        for (bool hold : {false, true}) IaAreaOf(*m, record, page, hold);
      }
      // The number text is empty exactly for records outside 0..900.
      EXPECT_EQ(PresetNumberText(record).empty(), record < 0 || record > 900);
    }
    EXPECT_EQ(PresetListRows(*m).size(), 901u);
    EXPECT_EQ(m->image(), before);
  }
}

}  // namespace
}  // namespace zv::preset
