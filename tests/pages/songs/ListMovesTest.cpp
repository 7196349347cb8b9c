#include "pages/songs/ListMoves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SongsFixture.h"
#include "model/Layout.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"

namespace zv::songs {
namespace {

using test::FactoryModule;
using Items = std::vector<std::vector<int>>;

constexpr int kSong = 6;      // the selected song of an entry move
constexpr int kSetlist = 50;  // the selected setlist of a position move

// The items a list shows, each as its bytes, read straight from the tables.
Items ItemsOf(const DeviceImage& image, DragList list) {
  Items items;
  const int rows = ListRows(image, list);
  const int size = ItemBytes(list);
  for (int r = 0; r < rows; ++r) {
    switch (list) {
      case DragList::Songs: items.push_back(test::Bytes(image.DataSng[r])); break;
      case DragList::Setlists: items.push_back(test::Bytes(image.DataSet[r])); break;
      case DragList::Entries:
        items.push_back(test::Bytes(std::span(image.DataSng[kSong]).subspan(r * size, size)));
        break;
      case DragList::Positions:
        items.push_back(test::Bytes(std::span(image.DataSet[kSetlist]).subspan(r * size, size)));
        break;
    }
  }
  return items;
}

// Every byte of every item made distinct enough to tell the items apart.
std::unique_ptr<Module1> MarkedModule(int entryCount) {
  auto m = FactoryModule();
  m->DataGlb[layout::glb::kSongEntries] = static_cast<Byte>(entryCount);
  for (int k = 0; k < 12; ++k) {
    for (int b = 0; b < 4; ++b) m->DataSng[kSong][4 * k + b] = static_cast<Byte>(16 * k + b);
  }
  for (int p = 0; p < 120; ++p) {
    m->DataSet[kSetlist][2 * p] = static_cast<Byte>(p % 4);
    m->DataSet[kSetlist][2 * p + 1] = static_cast<Byte>(p);
  }
  return m;
}

const char* Name(DragList list) {
  switch (list) {
    case DragList::Songs: return "songs";
    case DragList::Entries: return "entries";
    case DragList::Setlists: return "setlists";
    case DragList::Positions: return "positions";
  }
  return "";
}

TEST(ListMoves, ItemSizesAndRows) {
  auto m = MarkedModule(5);
  EXPECT_EQ(ItemBytes(DragList::Songs), 64);
  EXPECT_EQ(ItemBytes(DragList::Entries), 4);
  EXPECT_EQ(ItemBytes(DragList::Setlists), 256);
  EXPECT_EQ(ItemBytes(DragList::Positions), 2);
  EXPECT_EQ(ListRows(*m, DragList::Songs), 900);
  EXPECT_EQ(ListRows(*m, DragList::Entries), 5);
  EXPECT_EQ(ListRows(*m, DragList::Setlists), 64);
  EXPECT_EQ(ListRows(*m, DragList::Positions), 120);
  m->DataGlb[layout::glb::kSongEntries] = 200;
  EXPECT_EQ(ListRows(*m, DragList::Entries), 9);
}

// The move table of the four lists, checked against a plain remove-and-insert of the item, with
// every byte outside the list's items unchanged.
TEST(ListMoves, MoveTable) {
  struct Case {
    DragList list;
    std::int64_t from, to;
    bool moved;
    int select;
  };
  const Case cases[] = {
      // song list, 900 rows
      {DragList::Songs, 4, 1, true, 1},         // up
      {DragList::Songs, 1, 3, true, 3},         // down
      {DragList::Songs, 899, 0, true, 0},       // last to first
      {DragList::Songs, 0, 899, true, 899},     // first to last
      {DragList::Songs, 450, 450, false, 450},  // same row
      {DragList::Songs, 10, 5000, true, 899},   // drop row beyond the list: the last row
      {DragList::Songs, 10, -7, true, 0},       // and before it: the first
      {DragList::Songs, 900, 0, false, 899},    // no row dragged
      // song entries, entry count 5
      {DragList::Entries, 4, 1, true, 1},
      {DragList::Entries, 1, 3, true, 3},
      {DragList::Entries, 4, 0, true, 0},
      {DragList::Entries, 0, 4, true, 4},
      {DragList::Entries, 2, 2, false, 2},
      {DragList::Entries, 0, 11, true, 4},      // never into the entries beyond the count
      {DragList::Entries, 4, 4 + 7, false, 4},  // clamped onto itself
      {DragList::Entries, 7, 0, false, 4},      // an entry not in use is no row
      // setlist list, 64 rows
      {DragList::Setlists, 4, 1, true, 1},
      {DragList::Setlists, 1, 3, true, 3},
      {DragList::Setlists, 63, 0, true, 0},
      {DragList::Setlists, 0, 63, true, 63},
      {DragList::Setlists, 20, 20, false, 20},
      {DragList::Setlists, 63, 64, false, 63},
      {DragList::Setlists, -1, 5, false, 0},
      // setlist positions, 120 rows
      {DragList::Positions, 4, 1, true, 1},
      {DragList::Positions, 1, 3, true, 3},
      {DragList::Positions, 119, 0, true, 0},
      {DragList::Positions, 0, 119, true, 119},
      {DragList::Positions, 60, 60, false, 60},
      {DragList::Positions, 0, 120, true, 119},  // never into the title
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Name(c.list)) + " " + std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto m = MarkedModule(5);
    const auto before = m->image();
    const auto ttlSng = m->TtlSng;
    const auto ttlSet = m->TtlSet;
    auto expected = ItemsOf(before, c.list);
    if (c.moved) {
      const auto item = expected[c.from];
      expected.erase(expected.begin() + c.from);
      expected.insert(expected.begin() + c.select, item);
    }

    const auto out = MoveRows(*m, c.list, c.list == DragList::Entries ? kSong : kSetlist, c.from, c.to);

    EXPECT_EQ(out.moved, c.moved);
    EXPECT_EQ(out.select, c.select);
    if (c.moved) {
      EXPECT_EQ(out.first, std::min<int>(c.from, c.select));
      EXPECT_EQ(out.last, std::max<int>(c.from, c.select));
    }
    EXPECT_EQ(ItemsOf(*m, c.list), expected);
    // Nothing outside the list's items changes: restore them and compare the whole image.
    auto rest = m->image();
    switch (c.list) {
      case DragList::Songs: rest.DataSng = before.DataSng; break;
      case DragList::Setlists: rest.DataSet = before.DataSet; break;
      case DragList::Entries: std::copy_n(before.DataSng[kSong].begin(), 20, rest.DataSng[kSong].begin()); break;
      case DragList::Positions:
        std::copy_n(before.DataSet[kSetlist].begin(), 240, rest.DataSet[kSetlist].begin());
        break;
    }
    EXPECT_EQ(rest, before);
    if (!c.moved) {
      EXPECT_EQ(m->image(), before);
    }
    if (c.list != DragList::Songs || !c.moved) {
      EXPECT_EQ(m->TtlSng, ttlSng);
    }
    if (c.list != DragList::Setlists || !c.moved) {
      EXPECT_EQ(m->TtlSet, ttlSet);
    }
  }
}

TEST(ListMoves, SongExamples) {
  // With songs A B C D E in rows 0..4: E dropped at row 1 gives A E B C D; B dropped at row 3
  // gives A C D B E.
  auto m = FactoryModule();
  auto titles = [&] {
    std::string s;
    for (int r = 0; r < 5; ++r) s += m->TtlSng[r].back();
    return s;
  };
  for (int r = 0; r < 5; ++r) StoreSongTitle(*m, r, std::string("Song ") + static_cast<char>('A' + r));
  MoveSong(*m, 4, 1);
  EXPECT_EQ(titles(), "AEBCD");
  MoveSong(*m, 4, 1);  // back: D to row 1
  MoveSong(*m, 2, 4);
  EXPECT_EQ(titles(), "ADBCE");
}

TEST(ListMoves, SongMoveRebuildsEveryTitleAndRenumbersNothing) {
  auto m = FactoryModule();
  m->DataGlb[layout::glb::kOperationMode] = 3;
  const auto before = m->image();
  const auto out = MoveSong(*m, 899, 0);
  EXPECT_EQ(out, (MoveOutcome{true, 0, 899, 0, -1}));
  EXPECT_EQ(m->TtlSng[0], "Song.900");
  EXPECT_EQ(m->TtlSng[1], "Song.001");
  EXPECT_EQ(m->TtlSng[899], "Song.899");
  EXPECT_EQ(SongRow(*m, 0), (RowText{" S.001", "Song.900"}));
  EXPECT_EQ(m->DataSet, before.DataSet);  // setlists keep their song numbers
  EXPECT_EQ(m->DataGlb, before.DataGlb);
  // The shown setlist's position texts now name the songs lying at those rows.
  EXPECT_EQ(PositionsOfSongs(*m, 0, out.first, out.last).size(), 120u);
  EXPECT_EQ(PositionRows(*m, 0)[0].text, " = (S.001)  Song.900");
  EXPECT_EQ(PositionRows(*m, 0)[5].text, " = (S.006)  Song.005");
}

TEST(ListMoves, EntryMoveWithThreeEntries) {
  auto m = MarkedModule(3);
  const auto before = m->DataSng[kSong];
  EXPECT_TRUE(MoveEntry(*m, kSong, 0, 2).moved);
  const auto& rec = m->DataSng[kSong];
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(rec[b], before[4 + b]);      // former entry 2
    EXPECT_EQ(rec[4 + b], before[8 + b]);  // former entry 3
    EXPECT_EQ(rec[8 + b], before[b]);      // former entry 1
  }
  for (int b = 12; b < 64; ++b) EXPECT_EQ(rec[b], before[b]) << b;
  const auto unchanged = m->image();
  EXPECT_FALSE(MoveEntry(*m, 900, 0, 2).moved);
  EXPECT_FALSE(MoveEntry(*m, -1, 0, 2).moved);
  EXPECT_EQ(m->image(), unchanged);
}

TEST(ListMoves, EntryCountOutsideItsRangeMovesWithinTheClampedRows) {
  auto m = MarkedModule(0);  // used as 3
  const auto before = m->DataSng[kSong];
  EXPECT_EQ(MoveEntry(*m, kSong, 2, 8).select, 2);
  EXPECT_EQ(m->DataSng[kSong], before);
  m->DataGlb[layout::glb::kSongEntries] = 255;  // used as 9
  EXPECT_EQ(MoveEntry(*m, kSong, 8, 0), (MoveOutcome{true, 0, 8, 0, -1}));
  EXPECT_EQ(m->DataSng[kSong][0], before[32]);
  for (int b = 36; b < 64; ++b) EXPECT_EQ(m->DataSng[kSong][b], before[b]) << b;
}

TEST(ListMoves, PositionMoveOfTheLastToTheFirst) {
  auto m = MarkedModule(5);
  const auto before = m->DataSet[kSetlist];
  MovePosition(*m, kSetlist, 119, 0);
  const auto& rec = m->DataSet[kSetlist];
  EXPECT_EQ(rec[0], before[238]);
  EXPECT_EQ(rec[1], before[239]);
  for (int b = 2; b < 240; ++b) EXPECT_EQ(rec[b], before[b - 2]) << b;
  for (int b = 240; b < 256; ++b) EXPECT_EQ(rec[b], before[b]) << b;
}

TEST(ListMoves, SetlistMoveTellsWhetherTheOperationModeSetlistMoved) {
  struct Case {
    int operationMode;  // global byte 27
    int from, to;
    int reported;
  };
  const Case cases[] = {
      {0, 5, 9, -1},                                      // preset mode
      {6, 5, 9, 5},                                       // the chosen setlist is the dragged one
      {8, 5, 9, 7},                                       // one that shifts
      {10, 5, 9, 9},                                      // the drop row
      {11, 5, 9, -1},                                     // outside the moved rows
      {1, 63, 0, 0},  {64, 0, 63, 63}, {200, 0, 63, -1},  // no setlist
      {6, 5, 5, -1},                                      // no move
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.operationMode) + ": " + std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto m = FactoryModule();
    m->DataGlb[layout::glb::kOperationMode] = static_cast<Byte>(c.operationMode);
    const auto out = MoveSetlist(*m, c.from, c.to);
    EXPECT_EQ(out.operationModeSetlist, c.reported);
    EXPECT_EQ(m->DataGlb[layout::glb::kOperationMode], c.operationMode);
    for (int t = 0; t < 64; ++t) ASSERT_EQ(m->TtlSet[t], SetlistRow(*m, t).text);
  }
  auto m = FactoryModule();
  MoveSetlist(*m, 63, 0);
  EXPECT_EQ(m->TtlSet[0], "Setlist.64");
  EXPECT_EQ(m->TtlSet[1], "Setlist.01");
}

TEST(ListMoves, ClampRow) {
  EXPECT_EQ(ClampRow(-5, 10), 0);
  EXPECT_EQ(ClampRow(10, 10), 9);
  EXPECT_EQ(ClampRow(3, 0), 0);
}

}  // namespace
}  // namespace zv::songs
