/*
 * Checks the setlist rules against a factory module: how a setlist record's positions read, how
 * rows and titles render, and which edits are accepted. A record holds 120 positions as high/low
 * byte pairs at offset 2 × position, so bytes 240 onward belong to the title. The factory puts
 * song p at position p. Readers give -1 or an empty list for setlists outside 0..63 or positions
 * outside 0..119. Each rejected write is checked to leave the image unchanged.
 */
#include "pages/songs/SetlistRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SongsFixture.h"
#include "model/Layout.h"

namespace zv::songs {
namespace {

using test::Bytes;
using test::FactoryModule;

TEST(SetlistRecord, PositionsStandHighByteFirst) {
  auto m = FactoryModule();
  auto& rec = m->DataSet[9];
  // Position 119 is bytes 238 and 239: 3 × 256 + 131 = 899, the last song number.
  rec[238] = 3;  // position 119
  rec[239] = 131;
  rec[2] = 200;  // position 1
  rec[3] = 7;
  EXPECT_EQ(PositionSong(*m, 9, 119), 899);
  EXPECT_EQ(PositionSong(*m, 9, 1), 200 * 256 + 7);
  EXPECT_EQ(PositionSong(*m, 9, 2), 2);
  // ListedSong keeps only stored values that name a song, so 899 passes but the 200 × 256 + 7 =
  // 51207 at position 1 gives -1.
  EXPECT_EQ(ListedSong(*m, 9, 119), 899);
  EXPECT_EQ(ListedSong(*m, 9, 1), -1);
  for (auto [setlist, position] : {std::pair{9, 120}, {9, -1}, {64, 0}, {-1, 0}}) {
    EXPECT_EQ(PositionSong(*m, setlist, position), -1) << setlist << ' ' << position;
    EXPECT_EQ(ListedSong(*m, setlist, position), -1);
  }
  const auto songs = PositionSongs(*m, 9);
  ASSERT_EQ(songs.size(), 120u);
  EXPECT_EQ(songs[0], 0);
  EXPECT_EQ(songs[118], 118);
  EXPECT_TRUE(PositionSongs(*m, 64).empty());
}

TEST(SetlistTexts, FactoryRows) {
  auto m = FactoryModule();
  // Setlist labels use two digits and position labels three, both counting from 1.
  EXPECT_EQ(SetlistRow(*m, 0), (RowText{" S.01", "Setlist.01"}));
  EXPECT_EQ(SetlistRow(*m, 63), (RowText{" S.64", "Setlist.64"}));
  EXPECT_EQ(SetlistRow(*m, 64), RowText{});
  EXPECT_EQ(SetlistRows(*m).size(), 64u);
  const auto rows = PositionRows(*m, 63);
  ASSERT_EQ(rows.size(), 120u);
  EXPECT_EQ(rows[0], (RowText{" S.001", " = (S.001)  Song.001"}));
  EXPECT_EQ(rows[119], (RowText{" S.120", " = (S.120)  Song.120"}));
  EXPECT_TRUE(PositionRows(*m, 64).empty());
  EXPECT_EQ(PositionRow(*m, 0, 120), RowText{});
}

TEST(SetlistTexts, SongNumbersBeyondTheSongsShownAsStoredWithoutTitle) {
  auto m = FactoryModule();
  m->TtlSng[899] = "Encore";
  auto& rec = m->DataSet[0];
  // Position 5 is bytes 10 and 11. The shown number is the stored one plus 1: 899 takes its title
  // from the song title table, while 900 and 65535 get no title. Reading must not change the
  // image.
  const std::pair<std::pair<int, int>, std::string> cases[] = {
      {{3, 131}, " = (S.900)  Encore"},
      {{3, 132}, " = (S.901)  "},
      {{255, 255}, " = (S.65536)  "},
  };
  for (const auto& [bytes, text] : cases) {
    rec[10] = static_cast<Byte>(bytes.first);
    rec[11] = static_cast<Byte>(bytes.second);
    const auto before = m->image();
    EXPECT_EQ(PositionRow(*m, 0, 5), (RowText{" S.006", text}));
    EXPECT_EQ(m->image(), before);
  }
}

TEST(SetlistTexts, PositionsOfASong) {
  auto m = FactoryModule();
  ASSERT_TRUE(StorePositionSong(*m, 2, 3, 500));
  ASSERT_TRUE(StorePositionSong(*m, 2, 17, 500));
  EXPECT_EQ(PositionsOfSong(*m, 2, 500), (std::vector<int>{3, 17}));
  EXPECT_EQ(PositionsOfSong(*m, 2, 3), std::vector<int>{});  // position 3 now holds song 500
  EXPECT_EQ(PositionsOfSong(*m, 2, 4), std::vector<int>{4});
  // The range is inclusive at both ends, so 118..899 also catches positions 3 and 17, which now
  // hold 500.
  EXPECT_EQ(PositionsOfSongs(*m, 2, 10, 12), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(PositionsOfSongs(*m, 2, 118, 899), (std::vector<int>{3, 17, 118, 119}));
  EXPECT_EQ(PositionsOfSongs(*m, 2, 118, 119), (std::vector<int>{118, 119}));
  m->DataSet[2][0] = 3;
  m->DataSet[2][1] = 132;  // position 0 holds 900
  // A stored 900 is not a song, so no position is reported for it.
  EXPECT_TRUE(PositionsOfSong(*m, 2, 900).empty());
  EXPECT_TRUE(PositionsOfSong(*m, 64, 4).empty());
}

TEST(SetlistRecord, OperationModeSetlist) {
  auto m = FactoryModule();
  // A stored 0 means no setlist, 1..64 name setlist stored − 1, and anything above 64 also gives
  // -1.
  const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {2, 1}, {64, 63}, {65, -1}, {255, -1}};
  for (auto [stored, setlist] : cases) {
    m->DataGlb[layout::glb::kOperationMode] = static_cast<Byte>(stored);
    EXPECT_EQ(OperationModeSetlist(*m), setlist) << stored;
  }
}

TEST(SetlistEditing, DoubleClickStoresTheSongAtThePosition) {
  auto m = FactoryModule();
  struct Case {
    int song, hi, lo;
  };
  // 299 is stored as 1 × 256 + 43, and only the two bytes at 2 × 40 change.
  for (const Case& c : {Case{299, 1, 43}, Case{899, 3, 131}, Case{0, 0, 0}}) {
    auto expected = m->image();
    expected.DataSet[5][2 * 40] = static_cast<Byte>(c.hi);
    expected.DataSet[5][2 * 40 + 1] = static_cast<Byte>(c.lo);
    EXPECT_TRUE(StorePositionSong(*m, 5, 40, c.song));
    EXPECT_EQ(m->image(), expected) << c.song;
  }
  EXPECT_TRUE(StorePositionSong(*m, 5, 119, 7));
  EXPECT_EQ(m->DataSet[5][238], 0);
  EXPECT_EQ(m->DataSet[5][239], 7);
  const auto before = m->image();
  EXPECT_FALSE(StorePositionSong(*m, 5, 40, 900));
  EXPECT_FALSE(StorePositionSong(*m, 5, 40, -1));
  EXPECT_FALSE(StorePositionSong(*m, 5, 120, 1));  // would reach the title
  EXPECT_FALSE(StorePositionSong(*m, 64, 0, 1));
  EXPECT_EQ(m->image(), before);
}

TEST(SetlistEditing, TitleRule) {
  auto m = FactoryModule();
  // The braces and the tilde each become '*' (byte 42), and the stored field is padded with spaces
  // to 16 bytes.
  EXPECT_EQ(StoreSetlistTitle(*m, 63, "Gig {1} ~ok"), "Gig *1* *ok");
  std::vector<int> stored{'G', 'i', 'g', ' ', 42, '1', 42, ' ', 42, 'o', 'k'};
  stored.resize(16, ' ');
  EXPECT_EQ(Bytes(layout::TitleField(*m, AreaSet, 63)), stored);
  EXPECT_EQ(m->TtlSet[63], "Gig *1* *ok");
  EXPECT_EQ(SetlistRow(*m, 63).text, "Gig *1* *ok");
  EXPECT_EQ(PositionSong(*m, 63, 119), 119);  // positions untouched
  // Leading and trailing spaces are dropped from the returned text.
  EXPECT_EQ(StoreSetlistTitle(*m, 0, std::u32string(U"  late set  ")), "late set");
  const auto before = m->image();
  EXPECT_EQ(StoreSetlistTitle(*m, 64, "x"), "");
  EXPECT_EQ(m->image(), before);
}

TEST(SetlistReset, MakeDefaultSetWritesTheFactoryRecordAndItsTitle) {
  auto m = FactoryModule();
  const auto factory = m->image();
  // Setlist 1 is spoiled too, to show that resetting setlists 0 and 63 leaves its bytes alone.
  for (int t : {0, 63}) {
    m->DataSet[t].fill(0xFF);
    m->TtlSet[t] = "stale";
  }
  m->DataSet[1].fill(0x11);
  EXPECT_TRUE(MakeDefaultSet(*m, 0));
  EXPECT_TRUE(MakeDefaultSet(*m, 63));
  EXPECT_EQ(m->DataSet[0], factory.DataSet[0]);
  EXPECT_EQ(m->DataSet[63], factory.DataSet[63]);
  EXPECT_EQ(m->TtlSet[0], "Setlist.01");
  EXPECT_EQ(m->TtlSet[63], "Setlist.64");
  EXPECT_EQ(PositionRows(*m, 63)[119], (RowText{" S.120", " = (S.120)  Song.120"}));
  EXPECT_EQ(m->DataSet[1][0], 0x11);
  const auto before = m->image();
  EXPECT_FALSE(MakeDefaultSet(*m, 64));
  EXPECT_FALSE(MakeDefaultSet(*m, -1));
  EXPECT_EQ(m->image(), before);
}

}  // namespace
}  // namespace zv::songs
