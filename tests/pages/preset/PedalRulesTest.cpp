/*
 * Checks the rules behind the preset page's six pedal popups, on a default image with its titles
 * read. PedalChoices lists each popup's rows, PedalViewOf builds what the page shows for a record,
 * PedalRows and PedalRow give the rows offered and the row a stored byte selects, and StorePedal
 * writes a chosen row. The six bytes sit at offset 104 of a preset record, Select first, and a
 * zero Select hides the other five while keeping their bytes. Each test builds a fresh image, so
 * one test's writes never reach another.
 */
#include "pages/preset/PedalRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/TestImage.h"
#include "model/Titles.h"

namespace zv::preset {
namespace {

using test::Bytes;

// ReadTtl fills the title tables from the image, so the Device rows start out as device titles
// such as Device.01.
std::unique_ptr<Module1> Image() {
  auto m = test::DefaultModule();
  ReadTtl(*m);
  return m;
}

// Writes the six pedal bytes of a record from offset 104, Select first.
void SetPedal(Module1& m, int record, std::array<int, 6> bytes) {
  for (int k = 0; k < 6; ++k) m.DataPst[record][104 + k] = static_cast<Byte>(bytes[k]);
}

TEST(Pedal, PopupRows) {
  auto m = Image();
  m->TtlDev[15] = "Synth";
  // Select has 2 rows and Device 16; CC# and Beg. Value have 129, which is 0 to 127 plus None; the
  // max and min value popups have 128.
  const std::array<std::size_t, 6> counts{2, 16, 129, 128, 128, 129};
  for (int k = 0; k < 6; ++k) {
    const auto rows = PedalChoices(*m, k);
    ASSERT_EQ(rows.size(), counts[k]) << k;
    // Each row's value equals its index, so a row number is also the byte it stores.
    for (std::size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(rows[r].value, static_cast<int>(r));
  }
  EXPECT_EQ(PedalChoices(*m, 0), (Choices{{"Global", 0}, {"Preset", 1}}));
  EXPECT_EQ(PedalChoices(*m, 1)[0].text, "Device.01");
  // Device rows read the title table directly, so the changed title shows without rereading.
  EXPECT_EQ(PedalChoices(*m, 1)[15].text, "Synth");
  for (int k : {2, 3, 4, 5}) {
    EXPECT_EQ(PedalChoices(*m, k)[0].text, "000");
    EXPECT_EQ(PedalChoices(*m, k)[32].text, "032");
    EXPECT_EQ(PedalChoices(*m, k)[127].text, "127");
  }
  EXPECT_EQ(PedalChoices(*m, 2)[128], (Choice{"None", 128}));
  EXPECT_EQ(PedalChoices(*m, 5)[128], (Choice{"None", 128}));
  // Indexes outside 0 to 5 give no rows instead of failing.
  EXPECT_TRUE(PedalChoices(*m, 6).empty());
  EXPECT_TRUE(PedalChoices(*m, -1).empty());
}

TEST(Pedal, GlobalShowsOnlySelect) {
  auto m = Image();
  SetPedal(*m, 3, {0, 7, 20, 100, 10, 64});  // hidden, kept as stored
  const auto v = PedalViewOf(*m, 3);
  EXPECT_FALSE(v.own);
  // The hidden popups select -1 whatever their bytes hold, and they offer no rows.
  EXPECT_EQ(v.selected, (std::array<int, 6>{0, -1, -1, -1, -1, -1}));
  EXPECT_EQ(v.captions, (std::array<std::string, 6>{"Select", "Null", "Null", "Null", "Null", "Null"}));
  EXPECT_EQ(v.captionColours,
            (std::array<std::uint32_t, 6>{0xFFFFFF, 0x222222, 0x222222, 0x222222, 0x222222, 0x222222}));
  EXPECT_EQ(v.enabled, (std::array<bool, 6>{true, false, false, false, false, false}));
  EXPECT_EQ(v.rows[0].size(), 2u);
  for (int k = 1; k < 6; ++k) EXPECT_TRUE(v.rows[k].empty()) << k;
  // Building the view writes nothing: the hidden bytes are still as stored.
  EXPECT_EQ(Bytes(std::span<const Byte>(m->DataPst[3]).subspan(104, 6)), (std::vector<int>{0, 7, 20, 100, 10, 64}));
}

TEST(Pedal, PresetShowsEveryPopupOnItsByte) {
  auto m = Image();
  SetPedal(*m, 900, {1, 15, 128, 10, 100, 0});
  const auto v = PedalViewOf(*m, 900);
  EXPECT_TRUE(v.own);
  // Each selected row equals its byte, including 128 on CC#, which is the None row.
  EXPECT_EQ(v.selected, (std::array<int, 6>{1, 15, 128, 10, 100, 0}));
  EXPECT_EQ(v.captions,
            (std::array<std::string, 6>{"Select", "Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"}));
  EXPECT_EQ(v.captionColours,
            (std::array<std::uint32_t, 6>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
  EXPECT_EQ(v.enabled, (std::array<bool, 6>{true, true, true, true, true, true}));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(v.rows[k], PedalChoices(*m, k)) << k;
}

TEST(Pedal, BytesWithoutARowShowNoRow) {
  auto m = Image();
  // Every byte here lies past its popup's last row: Device 16, CC# 129, a value of 128, 200 or
  // 255. The second set holds the highest bytes that still have rows.
  SetPedal(*m, 5, {5, 16, 129, 128, 200, 255});
  const auto v = PedalViewOf(*m, 5);
  EXPECT_TRUE(v.own);  // any non-zero Select is the preset's own setting
  EXPECT_EQ(v.selected, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  SetPedal(*m, 5, {1, 0, 127, 127, 127, 128});
  EXPECT_EQ(PedalViewOf(*m, 5).selected, (std::array<int, 6>{1, 0, 127, 127, 127, 128}));
}

// What a popup offers, the row it selects and the choices StorePedal takes agree for every byte:
// a popup offers exactly the rows a choice can store, and the stored byte selects its own row.
TEST(Pedal, PopupsOfferExactlyTheRowsAChoiceCanStore) {
  // Select 0 is the Global case and 1 the Preset case, and 7 stands for any other non-zero Select.
  const struct {
    int select;
    std::array<std::size_t, 6> counts;
  } cases[] = {
      {0, {2, 0, 0, 0, 0, 0}},           // Global: Select alone has rows
      {1, {2, 16, 129, 128, 128, 129}},  // Preset
      {7, {2, 16, 129, 128, 128, 129}},  // any non-zero Select is the preset's own setting
  };
  auto m = Image();
  for (const auto& c : cases) {
    // k runs one past each end, so popups -1 and 6 are checked to offer nothing and to refuse
    // every store.
    for (int k = -1; k <= 6; ++k) {
      SCOPED_TRACE(testing::Message() << "Select " << c.select << ", popup " << k);
      SetPedal(*m, 4, {c.select, 3, 3, 3, 3, 3});
      const bool popup = k >= 0 && k < 6;
      const std::size_t count = popup ? c.counts[static_cast<std::size_t>(k)] : 0;
      const Choices rows = PedalRows(*m, 4, k);
      ASSERT_EQ(rows.size(), count);
      if (count > 0) {
        EXPECT_EQ(rows, PedalChoices(*m, k));
      }
      if (popup) {
        // Every byte value is tried. Select is judged against its two choices, and the other
        // popups against the rows offered, which are empty while hidden.
        for (int value = 0; value < 256; ++value) {
          m->DataPst[4][104 + k] = static_cast<Byte>(value);
          const int expected = k == 0 ? RowOf(PedalChoices(*m, 0), value) : RowOf(rows, value);
          ASSERT_EQ(PedalRow(*m, 4, k), expected) << "byte " << value;
        }
      }
      // Rows run from -1 to count + 1. Only rows 0 to count - 1 are stored, and each is then read
      // back as selected; any other row leaves the record unchanged. SetPedal first restores the
      // byte that the loop above left at 255.
      for (std::int64_t row = -1; row <= static_cast<std::int64_t>(count) + 1; ++row) {
        SetPedal(*m, 4, {c.select, 3, 3, 3, 3, 3});
        const auto before = m->DataPst[4];
        const bool taken = row >= 0 && row < static_cast<std::int64_t>(count);
        ASSERT_EQ(StorePedal(*m, 4, k, row), taken) << "row " << row;
        if (taken) {
          ASSERT_EQ(PedalRow(*m, 4, k), row) << "row " << row;
        } else {
          ASSERT_EQ(m->DataPst[4], before) << "row " << row;
        }
      }
    }
  }
  // A record outside the table: Select keeps its two rows and selects none; nothing else shows.
  for (std::int64_t record : {-1, 901}) {
    EXPECT_EQ(PedalRows(*m, record, 0), PedalChoices(*m, 0));
    for (int k = 0; k < 6; ++k) {
      if (k > 0) {
        EXPECT_TRUE(PedalRows(*m, record, k).empty()) << record << " " << k;
      }
      EXPECT_EQ(PedalRow(*m, record, k), -1) << record << " " << k;
    }
  }
}

// Choosing either Select row writes that row and resets the other five bytes to 0, 128, 127, 0 and
// 128, whichever way Select changes.
TEST(Pedal, SelectWritesItselfAndTheResets) {
  for (int row : {0, 1}) {
    auto m = Image();
    SetPedal(*m, 7, {1 - row, 9, 20, 30, 40, 50});
    auto expected = m->DataPst[7];
    const std::array<int, 6> bytes{row, 0, 128, 127, 0, 128};
    for (int k = 0; k < 6; ++k) expected[104 + k] = static_cast<Byte>(bytes[k]);
    EXPECT_TRUE(StorePedal(*m, 7, 0, row));
    EXPECT_EQ(m->DataPst[7], expected) << row;
  }
}

TEST(Pedal, OtherPopupsWriteTheirOwnByte) {
  struct Case {
    int popup;
    int row;
  };
  // Rows at both ends of several popups; each store changes only its own byte at 104 + popup.
  const Case cases[] = {{1, 0}, {1, 15}, {2, 0}, {2, 128}, {3, 10}, {4, 100}, {5, 128}, {5, 127}};
  for (const auto& c : cases) {
    auto m = Image();
    SetPedal(*m, 2, {1, 3, 3, 3, 3, 3});
    auto expected = m->DataPst[2];
    expected[104 + c.popup] = static_cast<Byte>(c.row);
    EXPECT_TRUE(StorePedal(*m, 2, c.popup, c.row));
    EXPECT_EQ(m->DataPst[2], expected) << c.popup << " " << c.row;
  }
}

TEST(Pedal, RowsAPopupDoesNotHaveWriteNothing) {
  struct Case {
    std::int64_t record;
    int popup;
    std::int64_t row;
  };
  // Each case is one past a popup's last row, a negative row, a popup outside 0 to 5, or a record
  // outside the table; none of them writes.
  const Case cases[] = {
      {2, 0, 2},   {2, 0, -1}, {2, 1, 16}, {2, 2, 129}, {2, 3, 128}, {2, 4, 128},
      {2, 5, 129}, {2, 6, 0},  {2, -1, 0}, {901, 1, 0}, {-1, 0, 1},
  };
  for (const auto& c : cases) {
    auto m = Image();
    const auto before = m->image();
    SCOPED_TRACE(testing::Message() << c.record << " " << c.popup << " " << c.row);
    EXPECT_FALSE(StorePedal(*m, c.record, c.popup, c.row));
    EXPECT_EQ(m->image(), before);
  }
}

}  // namespace
}  // namespace zv::preset
