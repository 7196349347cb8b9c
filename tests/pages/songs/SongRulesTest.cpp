/*
 * Checks the song rules on a factory module: reading a song record's entries, the entry count set
 * in the global area, the row texts, the BPM popup and the edits the page makes. A record starts
 * with twelve four-byte entries (preset high byte, low byte, BPM code, a fourth byte), and the
 * title follows from byte 48. The factory puts preset k in entry k with BPM code 39. Presets
 * 0..899 are the ones offered; number 900 is the global preset, and no edit stores it. Each
 * rejected call is checked to leave the image exactly as it was.
 */
#include "pages/songs/SongRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SongsFixture.h"
#include "model/Layout.h"

namespace zv::songs {
namespace {

using test::Bytes;
using test::FactoryModule;

// Index of the global byte that sets how many entries each song uses.
constexpr int kCount = layout::glb::kSongEntries;

TEST(SongRecord, EntriesStandHighByteFirst) {
  auto m = FactoryModule();
  auto& rec = m->DataSng[7];
  // Entry 11 is bytes 44..47: preset 3 × 256 + 131 = 899 and BPM code 211.
  rec[44] = 3;  // entry 11
  rec[45] = 131;
  rec[46] = 211;
  rec[4] = 255;  // entry 1: a number no preset has
  rec[5] = 255;
  EXPECT_EQ(EntryPreset(*m, 7, 11), 899);
  EXPECT_EQ(EntryBpm(*m, 7, 11), 211);
  // EntryPreset returns the raw two-byte number even when no preset has it.
  EXPECT_EQ(EntryPreset(*m, 7, 1), 65535);
  EXPECT_EQ(EntryPreset(*m, 7, 2), 2);
  EXPECT_EQ(EntryBpm(*m, 7, 2), 39);
  // Entry 12 and song 900 lie past the record's twelve entries and past the 900 songs.
  for (auto [song, entry] : {std::pair{7, 12}, {7, -1}, {900, 0}, {-1, 0}}) {
    EXPECT_EQ(EntryPreset(*m, song, entry), -1) << song << ' ' << entry;
    EXPECT_EQ(EntryBpm(*m, song, entry), -1) << song << ' ' << entry;
  }
  EXPECT_EQ(ListedPreset(*m, 7, 11), 899);
  EXPECT_EQ(ListedPreset(*m, 7, 1), -1);
  // ListedPreset rejects 900 as well as 65535, since a song does not list the global preset.
  rec[5] = 132;  // 3 * 256 + 132 = 900, the global preset
  rec[4] = 3;
  EXPECT_EQ(ListedPreset(*m, 7, 1), -1);
}

TEST(SongRecord, EntryCountIsByte29ClampedToThreeToNine) {
  auto m = FactoryModule();
  EXPECT_EQ(EntryCount(*m), 5);
  // Any stored value is clamped into 3..9 for use, and the lists follow the clamped count. The
  // stored byte itself is never rewritten.
  const std::pair<int, int> cases[] = {{0, 3}, {2, 3}, {3, 3}, {5, 5}, {9, 9}, {10, 9}, {255, 9}};
  for (auto [stored, used] : cases) {
    m->DataGlb[kCount] = static_cast<Byte>(stored);
    EXPECT_EQ(EntryCount(*m), used) << stored;
    EXPECT_EQ(EntryPresets(*m, 0).size(), static_cast<std::size_t>(used));
    EXPECT_EQ(EntryRows(*m, 0).size(), static_cast<std::size_t>(used));
    EXPECT_EQ(m->DataGlb[kCount], stored);
  }
  EXPECT_TRUE(EntryPresets(*m, 900).empty());
  EXPECT_TRUE(EntryRows(*m, -1).empty());
}

TEST(SongTexts, FactoryRows) {
  auto m = FactoryModule();
  EXPECT_EQ(SongRow(*m, 0), (RowText{" S.001", "Song.001"}));
  EXPECT_EQ(SongRow(*m, 899), (RowText{" S.900", "Song.900"}));
  EXPECT_EQ(SongRow(*m, 900), RowText{});
  const auto songs = SongRows(*m);
  ASSERT_EQ(songs.size(), 900u);
  EXPECT_EQ(songs[41], (RowText{" S.042", "Song.042"}));

  EXPECT_EQ(AvailablePresetRow(*m, 0), (RowText{" P.001", "Preset.001"}));
  EXPECT_EQ(AvailablePresetRow(*m, 899), (RowText{" P.900", "Preset.900"}));
  EXPECT_EQ(AvailablePresetRow(*m, 900), RowText{});  // the global preset is not offered
  EXPECT_EQ(AvailablePresetRows(*m).size(), 900u);

  // An entry label is the entry number plus 1 with no padding. The text shows the preset number
  // plus 1 in three digits, then its title.
  const std::vector<RowText> five{{" P.1", " = (P.001)  Preset.001"},
                                  {" P.2", " = (P.002)  Preset.002"},
                                  {" P.3", " = (P.003)  Preset.003"},
                                  {" P.4", " = (P.004)  Preset.004"},
                                  {" P.5", " = (P.005)  Preset.005"}};
  EXPECT_EQ(EntryRows(*m, 0), five);
  m->DataGlb[kCount] = 9;
  const auto nine = EntryRows(*m, 899);
  ASSERT_EQ(nine.size(), 9u);
  EXPECT_EQ(nine[8], (RowText{" P.9", " = (P.009)  Preset.009"}));
  // Entry 9 gives an empty row even with the count at 9, since the entries in use run 0..8.
  EXPECT_EQ(EntryRow(*m, 0, 9), RowText{});
}

TEST(SongTexts, EntryTextTakesThePresetTitleTable) {
  auto m = FactoryModule();
  m->TtlPst[4] = "Crunch";
  // Byte 1 is the low byte of entry 0, so the entry now holds preset 4. It is shown as P.005 with
  // title 4 from the preset title table.
  m->DataSng[3][1] = 4;
  EXPECT_EQ(EntryRow(*m, 3, 0), (RowText{" P.1", " = (P.005)  Crunch"}));
}

TEST(SongTexts, NumbersBeyondThePresetsShownAsStoredWithoutTitle) {
  auto m = FactoryModule();
  const auto before = m->image();
  struct Case {
    int hi, lo;
    std::string text;
  };
  // The shown number is the stored one plus 1 with no cap, so 3 × 256 + 255 = 1023 shows as
  // P.1024. Only 0..899 get a title.
  const Case cases[] = {
      {3, 131, " = (P.900)  Preset.900"},
      {3, 132, " = (P.901)  "},  // the global preset's number: never entered, its title not shown
      {3, 255, " = (P.1024)  "},
      {255, 255, " = (P.65536)  "},
  };
  for (const auto& c : cases) {
    m->DataSng[0][0] = static_cast<Byte>(c.hi);
    m->DataSng[0][1] = static_cast<Byte>(c.lo);
    EXPECT_EQ(EntryRow(*m, 0, 0).text, c.text);
  }
  // Putting back the two changed bytes must give the first image, which proves that rendering
  // wrote nothing.
  m->DataSng[0][0] = before.DataSng[0][0];
  m->DataSng[0][1] = before.DataSng[0][1];
  EXPECT_EQ(m->image(), before);
}

TEST(SongTexts, EntriesWithPresetForATitleChange) {
  auto m = FactoryModule();
  // With only three entries in use, the matching preset in entry 3 is ignored.
  m->DataGlb[kCount] = 3;
  auto& rec = m->DataSng[10];
  rec[1] = 4;   // entry 0
  rec[5] = 7;   // entry 1
  rec[9] = 4;   // entry 2
  rec[13] = 4;  // entry 3, beyond the count
  EXPECT_EQ(EntriesWithPreset(*m, 10, 4), (std::vector<int>{0, 2}));
  EXPECT_EQ(EntriesWithPreset(*m, 10, 7), (std::vector<int>{1}));
  EXPECT_TRUE(EntriesWithPreset(*m, 10, 8).empty());
  rec[4] = 3;
  rec[5] = 132;  // entry 1 holds 900
  EXPECT_TRUE(EntriesWithPreset(*m, 10, 900).empty());
  EXPECT_TRUE(EntriesWithPreset(*m, 900, 4).empty());
}

TEST(SongBpm, PopupRowsAndTheirCodes) {
  // Row 0 is Global (code 39), rows 1..170 hold codes 40..209 (code = row + 39), then come Same
  // (210) and None (211). Codes outside 39..211 have no text.
  const auto rows = BpmChoices();
  ASSERT_EQ(rows.size(), 173u);
  EXPECT_EQ(rows[0], (Choice{"Global", 39}));
  EXPECT_EQ(rows[1], (Choice{"040", 40}));
  EXPECT_EQ(rows[61], (Choice{"100", 100}));
  EXPECT_EQ(rows[170], (Choice{"209", 209}));
  EXPECT_EQ(rows[171], (Choice{"Same", 210}));
  EXPECT_EQ(rows[172], (Choice{"None", 211}));
  for (int r = 0; r < 173; ++r) EXPECT_EQ(RowOf(rows, rows[r].value), r);
  for (int code : {0, 38, 212, 255}) EXPECT_EQ(BpmText(code), "") << code;
}

TEST(SongBpm, RowOfTheStoredCodeAndNoRowOutside) {
  auto m = FactoryModule();
  const std::pair<int, int> cases[] = {{39, 0}, {40, 1},  {209, 170}, {210, 171}, {211, 172},
                                       {0, -1}, {38, -1}, {212, -1},  {255, -1}};
  for (auto [code, row] : cases) {
    // Byte 4 × 2 + 2 is the BPM code of entry 2.
    m->DataSng[5][4 * 2 + 2] = static_cast<Byte>(code);
    const auto before = m->image();
    EXPECT_EQ(BpmRow(*m, 5, 2), row) << code;
    EXPECT_EQ(m->image(), before);
  }
  EXPECT_EQ(BpmRow(*m, 900, 0), -1);
  EXPECT_EQ(BpmRow(*m, 5, 12), -1);
  m->DataSng[5][4 * 6 + 2] = 100;
  EXPECT_EQ(BpmRow(*m, 5, 6), -1) << "entry 7 is not in use with five entries";
}

TEST(SongBpm, ChoiceWritesOnlyTheEntrysCode) {
  auto m = FactoryModule();
  // Each row is written as its code into byte 4 × 4 + 2 alone; for example, row 170 stores 209.
  const std::pair<int, int> cases[] = {{0, 39}, {1, 40}, {170, 209}, {171, 210}, {172, 211}};
  for (auto [row, code] : cases) {
    auto expected = m->image();
    expected.DataSng[2][4 * 4 + 2] = static_cast<Byte>(code);
    EXPECT_TRUE(StoreBpm(*m, 2, 4, row)) << row;
    EXPECT_EQ(m->image(), expected) << row;
  }
  const auto before = m->image();
  EXPECT_FALSE(StoreBpm(*m, 2, 4, -1));
  EXPECT_FALSE(StoreBpm(*m, 2, 4, 173));
  EXPECT_FALSE(StoreBpm(*m, 2, 5, 0));  // entry count 5: entry 5 is not in use
  EXPECT_FALSE(StoreBpm(*m, 900, 0, 0));
  EXPECT_FALSE(StoreBpm(*m, -1, 0, 0));
  EXPECT_EQ(m->image(), before);
}

TEST(SongEditing, DoubleClickStoresThePresetInTheEntry) {
  auto m = FactoryModule();
  // Entry 2's BPM code and fourth byte get non-factory values, to show that storing a preset
  // leaves them alone.
  m->DataSng[1][4 * 2 + 2] = 120;
  m->DataSng[1][4 * 2 + 3] = 77;
  struct Case {
    int preset, hi, lo;
  };
  // 299 splits as 1 × 256 + 43 into bytes 8 and 9.
  for (const Case& c : {Case{41, 0, 41}, Case{299, 1, 43}, Case{899, 3, 131}, Case{0, 0, 0}}) {
    auto expected = m->image();
    expected.DataSng[1][8] = static_cast<Byte>(c.hi);
    expected.DataSng[1][9] = static_cast<Byte>(c.lo);
    EXPECT_TRUE(StoreEntryPreset(*m, 1, 2, c.preset));
    EXPECT_EQ(m->image(), expected) << c.preset;
    EXPECT_EQ(EntryPreset(*m, 1, 2), c.preset);
  }
  EXPECT_EQ(m->DataSng[1][10], 120);  // BPM code and fourth byte stay
  EXPECT_EQ(m->DataSng[1][11], 77);

  const auto before = m->image();
  EXPECT_FALSE(StoreEntryPreset(*m, 1, 2, 900));  // the global preset
  EXPECT_FALSE(StoreEntryPreset(*m, 1, 2, -1));
  EXPECT_FALSE(StoreEntryPreset(*m, 1, 5, 3));  // beyond the entry count
  EXPECT_FALSE(StoreEntryPreset(*m, 900, 0, 3));
  EXPECT_EQ(m->image(), before);
}

TEST(SongEditing, EntriesBeyondTheCountKeepTheirBytes) {
  auto m = FactoryModule();
  m->DataGlb[kCount] = 9;
  for (int k = 0; k < 9; ++k) {
    ASSERT_TRUE(StoreEntryPreset(*m, 4, k, 100 + k));
    ASSERT_TRUE(StoreBpm(*m, 4, k, 10 + k));
  }
  const auto nine = m->DataSng[4];
  m->DataGlb[kCount] = 3;
  // With the count at 3, the calls for entries 3..11 are refused. Only bytes 0..11 may change, and
  // the rest of the record, title included, must match the nine-entry copy.
  for (int k = 0; k < 12; ++k) {
    StoreEntryPreset(*m, 4, k, 5);
    StoreBpm(*m, 4, k, 0);
  }
  for (int b = 12; b < 64; ++b) EXPECT_EQ(m->DataSng[4][b], nine[b]) << b;
  m->DataGlb[kCount] = 9;
  // Entry 8 still holds 100 + 8 = 108, shown as P.109, and BPM row 18 from the earlier store.
  EXPECT_EQ(EntryRows(*m, 4)[8], (RowText{" P.9", " = (P.109)  Preset.109"}));
  EXPECT_EQ(BpmRow(*m, 4, 8), 18);
}

TEST(SongEditing, TitleRule) {
  auto m = FactoryModule();
  struct Case {
    std::string typed;
    std::vector<int> stored;
    std::string shown;
  };
  const auto blanks = [](int n) { return std::vector<int>(n, ' '); };
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Braces and tildes become '*' (byte 42), and the field is padded with spaces or cut to 16
  // bytes. Leading spaces stay in the stored bytes but not in the shown title.
  const Case cases[] = {
      {"Intro{x}", cat({'I', 'n', 't', 'r', 'o', 42, 'x', 42}, blanks(8)), "Intro*x*"},
      {"  ab", cat({' ', ' ', 'a', 'b'}, blanks(12)), "ab"},
      {"z~", cat({'z', 42}, blanks(14)), "z*"},
      {"Seventeen chars!!",
       {'S', 'e', 'v', 'e', 'n', 't', 'e', 'e', 'n', ' ', 'c', 'h', 'a', 'r', 's', '!'},
       "Seventeen chars!"},
      {"", blanks(16), ""},
  };
  for (const auto& c : cases) {
    const auto before = m->image();
    EXPECT_EQ(StoreSongTitle(*m, 12, c.typed), c.shown) << c.typed;
    EXPECT_EQ(Bytes(layout::TitleField(*m, AreaSng, 12)), c.stored) << c.typed;
    EXPECT_EQ(m->TtlSng[12], c.shown);
    // Byte 47, the last byte of entry 11 just before the title, must survive every title store.
    EXPECT_EQ(m->DataSng[12][47], before.DataSng[12][47]);
  }
  // Each non-ASCII character, here é and ♪, becomes one '*'.
  EXPECT_EQ(StoreSongTitle(*m, 12, std::u32string(U"Caf\u00e9 \u266a")), "Caf* *");
  EXPECT_EQ(SongRow(*m, 12).text, "Caf* *");

  const auto before = m->image();
  EXPECT_EQ(StoreSongTitle(*m, 900, "x"), "");
  EXPECT_EQ(StoreSongTitle(*m, -1, "x"), "");
  EXPECT_EQ(m->image(), before);
}

TEST(SongReset, MakeDefaultSngWritesTheFactoryRecordAndItsTitle) {
  auto m = FactoryModule();
  const auto factory = m->image();
  // Songs 0, 411 and 899 cover both ends and the middle. Song 1 must keep its spoiled bytes.
  for (int song : {0, 411, 899}) {
    m->DataSng[song].fill(0xA5);
    m->TtlSng[song] = "stale";
  }
  m->DataSng[1].fill(0x5A);
  EXPECT_TRUE(MakeDefaultSng(*m, 0));
  EXPECT_TRUE(MakeDefaultSng(*m, 899));
  EXPECT_TRUE(MakeDefaultSng(*m, 411));
  EXPECT_EQ(m->DataSng[0], factory.DataSng[0]);
  EXPECT_EQ(m->DataSng[411], factory.DataSng[411]);
  EXPECT_EQ(m->DataSng[899], factory.DataSng[899]);
  EXPECT_EQ(m->TtlSng[0], "Song.001");
  EXPECT_EQ(m->TtlSng[899], "Song.900");
  EXPECT_EQ(m->DataSng[1][0], 0x5A);  // other songs untouched
  const auto before = m->image();
  EXPECT_FALSE(MakeDefaultSng(*m, 900));
  EXPECT_FALSE(MakeDefaultSng(*m, -1));
  EXPECT_EQ(m->image(), before);
}

}  // namespace
}  // namespace zv::songs
