/*
 * Tests the preset title, BPM and volume rules against a default module image. Each store function
 * writes only its own bytes of one record and returns what it stored or whether it stored. Each
 * row lookup maps a stored byte to a popup row, or to -1 when no row matches. Records outside
 * 0..900 store nothing and read as -1. The tests compare whole images before and after each store,
 * so any stray write fails them.
 */
#include "pages/preset/PresetTitleRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/Layout.h"
#include "model/TestImage.h"
#include "model/Titles.h"

namespace zv::preset {
namespace {

using test::Bytes;
using test::Title;

// Each case pairs typed text with the 16 title bytes expected and the title the table keeps.
// Spaces stay in the stored bytes but are trimmed from the table text. Characters such as `{|}~`,
// the non-ASCII letters and the tab become '*', one star each. Text longer than 16 characters is
// cut: the 19 typed characters keep only the first 16.
TEST(PresetTitle, StoredFormAndTitleTable) {
  struct Case {
    std::u32string typed;
    std::vector<int> bytes;
    std::string title;
  };
  const Case cases[] = {
      {U"", Title(""), ""},
      {U"Lead", Title("Lead"), "Lead"},
      {U"  Lead  ", Title("  Lead  "), "Lead"},
      {U"a b", Title("a b"), "a b"},
      {U"z{|}~", Title("z****"), "z****"},
      {U"Caf\u00e9\u2603", Title("Caf**"), "Caf**"},
      {U"0123456789abcdefXYZ", Title("0123456789abcdef"), "0123456789abcdef"},
      {U"\t!", Title("*!"), "*!"},
  };
  for (const auto& c : cases) {
    // Records 0 and 900 are the first and last that store; OtherRecordsStoreNothing shows that -1
    // and 901 store nothing.
    for (int record : {0, 900}) {
      auto m = test::DefaultModule();
      const auto before = test::DefaultModule();
      EXPECT_EQ(StorePresetTitle(*m, record, c.typed), c.title);
      EXPECT_EQ(Bytes(layout::TitleField(*m, AreaPst, record)), c.bytes);
      EXPECT_EQ(m->TtlPst[record], c.title);
      // Only the title bytes of that record change.
      std::copy_n(before->DataPst[record].begin() + 176, 16, m->DataPst[record].begin() + 176);
      EXPECT_EQ(m->image(), before->image());
    }
  }
}

// Records just outside 0..900 give an empty title and leave the image unchanged.
TEST(PresetTitle, OtherRecordsStoreNothing) {
  auto m = test::DefaultModule();
  const auto before = test::DefaultModule();
  EXPECT_EQ(StorePresetTitle(*m, -1, U"x"), "");
  EXPECT_EQ(StorePresetTitle(*m, 901, U"x"), "");
  EXPECT_EQ(m->image(), before->image());
}

// The BPM popup has 173 rows, and each row's value is row + 39. Row 0 is "Global" (39). Rows
// 1..170 are tempos 40..209, written with three digits. "Same" (210) and "None" (211) come last.
TEST(PresetBpm, Rows) {
  const auto rows = BpmChoices();
  ASSERT_EQ(rows.size(), 173u);
  EXPECT_EQ(rows[0], (Choice{"Global", 39}));
  EXPECT_EQ(rows[1], (Choice{"040", 40}));
  EXPECT_EQ(rows[60], (Choice{"099", 99}));
  EXPECT_EQ(rows[61], (Choice{"100", 100}));
  EXPECT_EQ(rows[170], (Choice{"209", 209}));
  EXPECT_EQ(rows[171], (Choice{"Same", 210}));
  EXPECT_EQ(rows[172], (Choice{"None", 211}));
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].value, static_cast<int>(r) + 39);
}

// Tries every byte value at byte 111 of record 3. Codes 39..211 select row code - 39, so 100
// selects row 61; any other code gives -1. BpmRow must agree with the generic RowOf search over
// the same rows.
TEST(PresetBpm, StoredCodeSelectsItsRowAndNothingElse) {
  const auto rows = BpmChoices();
  auto m = test::DefaultModule();
  for (int code = 0; code < 256; ++code) {
    m->DataPst[3][111] = static_cast<Byte>(code);
    const int row = BpmRow(*m, 3);
    EXPECT_EQ(row, code >= 39 && code <= 211 ? code - 39 : -1) << code;
    EXPECT_EQ(row, RowOf(rows, code)) << code;
  }
  EXPECT_EQ(BpmRow(*m, -1), -1);
  EXPECT_EQ(BpmRow(*m, 901), -1);
}

// Each row writes row + 39 to byte 111 of record 900 and changes nothing else in that record. Rows
// outside 0..172 and records outside 0..900 return false and leave the image as it was.
TEST(PresetBpm, ChosenRowWritesItsCode) {
  const std::pair<int, int> cases[] = {{0, 39}, {1, 40}, {170, 209}, {171, 210}, {172, 211}};
  for (const auto& [row, code] : cases) {
    auto m = test::DefaultModule();
    auto expected = m->DataPst[900];
    expected[111] = static_cast<Byte>(code);
    EXPECT_TRUE(StoreBpm(*m, 900, row));
    EXPECT_EQ(m->DataPst[900], expected) << row;
  }
  auto m = test::DefaultModule();
  const auto before = test::DefaultModule();
  for (std::int64_t row : {-1, 173, 1000}) EXPECT_FALSE(StoreBpm(*m, 0, row));
  EXPECT_FALSE(StoreBpm(*m, 901, 5));
  EXPECT_FALSE(StoreBpm(*m, -1, 5));
  EXPECT_EQ(m->image(), before->image());
}

// Row r has value r and shows (r - 97) * 0.5 dB to one decimal. Row 0 is -48.5 dB and row 127 is
// +15.0 dB. Row 97 is 0.0 dB, with a space where the sign would be.
TEST(PresetVolume, Rows) {
  const auto rows = VolumeChoices();
  ASSERT_EQ(rows.size(), 128u);
  const std::pair<int, const char*> texts[] = {
      {0, "-48.5 dB"}, {1, "-48.0 dB"}, {95, "-1.0 dB"},   {96, "-0.5 dB"},   {97, " 0.0 dB"},
      {98, "+0.5 dB"}, {99, "+1.0 dB"}, {126, "+14.5 dB"}, {127, "+15.0 dB"},
  };
  for (const auto& [row, text] : texts) EXPECT_EQ(rows[row].text, text) << row;
  for (int r = 0; r < 128; ++r) EXPECT_EQ(rows[r].value, r);
}

// Volume A is byte 32 and volume B is byte 33 of the record. Stored values 0..127 give their own
// row. Values 128 and above give -1, as do volume index 2 and record 901.
TEST(PresetVolume, StoredIndexSelectsItsRowAndNothingElse) {
  auto m = test::DefaultModule();
  m->DataPst[8][32] = 0;
  m->DataPst[8][33] = 127;
  EXPECT_EQ(VolumeRow(*m, 8, kVolA), 0);
  EXPECT_EQ(VolumeRow(*m, 8, kVolB), 127);
  m->DataPst[8][32] = 128;
  m->DataPst[8][33] = 255;
  EXPECT_EQ(VolumeRow(*m, 8, kVolA), -1);
  EXPECT_EQ(VolumeRow(*m, 8, kVolB), -1);
  EXPECT_EQ(VolumeRow(*m, 8, 2), -1);
  EXPECT_EQ(VolumeRow(*m, 901, kVolA), -1);
}

// Both volume bytes start at 50, so a write to the wrong byte would show. Each store may change
// only its own byte, setting it to the row number. Row 128 or -1, volume 2 and record 901 all
// return false without writing.
TEST(PresetVolume, ChosenRowWritesItsOwnByteOnly) {
  struct Case {
    int volume;
    int row;
    int byte;
  };
  const Case cases[] = {{kVolA, 0, 32}, {kVolA, 97, 32}, {kVolA, 127, 32},
                        {kVolB, 0, 33}, {kVolB, 97, 33}, {kVolB, 127, 33}};
  for (const auto& c : cases) {
    auto m = test::DefaultModule();
    m->DataPst[4][32] = m->DataPst[4][33] = 50;
    auto expected = m->DataPst[4];
    expected[c.byte] = static_cast<Byte>(c.row);
    EXPECT_TRUE(StoreVolume(*m, 4, c.volume, c.row));
    EXPECT_EQ(m->DataPst[4], expected) << c.volume << " " << c.row;
  }
  auto m = test::DefaultModule();
  const auto before = test::DefaultModule();
  EXPECT_FALSE(StoreVolume(*m, 4, kVolA, 128));
  EXPECT_FALSE(StoreVolume(*m, 4, kVolB, -1));
  EXPECT_FALSE(StoreVolume(*m, 4, 2, 5));
  EXPECT_FALSE(StoreVolume(*m, 901, kVolA, 5));
  EXPECT_EQ(m->image(), before->image());
}

}  // namespace
}  // namespace zv::preset
