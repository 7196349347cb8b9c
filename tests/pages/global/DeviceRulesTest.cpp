/*
 * Checks the device rules for the 16 entries in DataDevInfo, each 16 bytes long, whose first four
 * bytes are port, channel, PC offset and max scroll. Row title, name and those four bytes fill
 * columns 0 to 5. DevChoices and DevChoiceRow map stored codes to popup rows, and the max-scroll
 * list is numbered by the entry's offset. StoreDevice writes one chosen value into one entry byte
 * and reports whether the offset changed. StoreDevTitle stores a typed title padded or cut to 16
 * bytes, turns characters the field can't hold into '*', and keeps the shown name in TtlDev.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "model/Layout.h"
#include "pages/global/DeviceRules.h"

namespace zv::global {
namespace {

namespace dev = layout::dev;

// The factory module is used unchanged, so the factory device list is what the first test sees.
class DeviceRules : public testing::Test {
 protected:
  void SetUp() override { m_ = test::FactoryModule(); }
  // The span views the image's own bytes, so writing through it changes what the rules read.
  std::span<Byte> Entry(int d) { return dev::Entry(m_->DataDevInfo, d); }
  // Builds the six cells of a device row as the list shows them: column 0 is the row title and
  // columns 1 to 5 come from the entry.
  std::vector<std::string> Row(int d) {
    std::vector<std::string> cells;
    for (int column = 0; column <= 5; ++column) {
      cells.push_back(column == 0 ? DevRowTitle(d) : DevCellText(*m_, d, column));
    }
    return cells;
  }
  std::unique_ptr<Module1> m_;
};

TEST_F(DeviceRules, FactoryList) {
  // At the factory state only device 1 has a channel; every device has offset 1 and shows max
  // scroll as 128.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"  Dev.01", "Device.01", "MIDI OUT", "01", "1", "128"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"  Dev.02", "Device.02", "MIDI OUT", "None", "1", "128"}));
  EXPECT_EQ(Row(15), (std::vector<std::string>{"  Dev.16", "Device.16", "MIDI OUT", "None", "1", "128"}));
  // Device 16 lies past the last entry and column 6 past the last column, so both give empty text.
  EXPECT_EQ(DevRowTitle(16), "");
  EXPECT_EQ(DevCellText(*m_, 16, 1), "");
  EXPECT_EQ(DevCellText(*m_, 0, 6), "");
  EXPECT_EQ(DevTitleFieldText(*m_, 3), "Device.04");
}

TEST_F(DeviceRules, CellTextsByCode) {
  struct Case {
    int port, channel, offset, maxScroll;
    std::vector<std::string> cells;  // columns 2..5
  };
  // Max scroll shows the stored byte plus the offset in three digits: 50 with offset 1 shows "051"
  // and 0 with offset 0 shows "000". An offset byte with no text still shifts by one, so 200 with
  // offset 2 shows "201" and 255 shows "256", while port 2, channel 17 and offset 2 show "---".
  const std::vector<Case> cases = {
      {1, 15, 0, 50, {"USB", "16", "0", "050"}},          {0, 16, 1, 50, {"MIDI OUT", "None", "1", "051"}},
      {0, 0, 0, 127, {"MIDI OUT", "01", "0", "127"}},     {0, 0, 0, 0, {"MIDI OUT", "01", "0", "000"}},
      {0, 0, 1, 0, {"MIDI OUT", "01", "1", "001"}},       {2, 17, 2, 200, {"---", "---", "---", "201"}},
      {255, 255, 255, 255, {"---", "---", "---", "256"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.port << " " << c.channel << " " << c.offset << " " << c.maxScroll);
    auto e = Entry(7);
    e[0] = static_cast<Byte>(c.port);
    e[1] = static_cast<Byte>(c.channel);
    e[2] = static_cast<Byte>(c.offset);
    e[3] = static_cast<Byte>(c.maxScroll);
    for (int column = 2; column <= 5; ++column) EXPECT_EQ(DevCellText(*m_, 7, column), c.cells[column - 2]);
  }
}

TEST_F(DeviceRules, PopupRowsAndSelectedRows) {
  EXPECT_EQ(DevChoices(*m_, 0, 2), (Choices{{"MIDI OUT", 0}, {"USB", 1}}));
  const Choices channel = DevChoices(*m_, 0, 3);
  // Seventeen channel rows: "01" to "16" for values 0 to 15, then "None" for 16.
  ASSERT_EQ(channel.size(), 17u);
  EXPECT_EQ(channel.front(), (Choice{"01", 0}));
  EXPECT_EQ(channel.back(), (Choice{"None", 16}));
  EXPECT_EQ(DevChoices(*m_, 0, 4), (Choices{{"0", 0}, {"1", 1}}));
  // The max-scroll list holds values 1 to 127, and each text is the value plus the offset. The
  // factory byte 127 is therefore the last row, 126.
  const Choices scroll = DevChoices(*m_, 0, 5);  // offset 1: 2..128
  ASSERT_EQ(scroll.size(), 127u);
  EXPECT_EQ(scroll.front(), (Choice{"2", 1}));
  EXPECT_EQ(scroll.back(), (Choice{"128", 127}));
  EXPECT_EQ(DevChoiceRow(*m_, 0, 5), 126);
  // Device 2's factory channel is None, value 16, so it selects the last row.
  EXPECT_EQ(DevChoiceRow(*m_, 1, 3), 16);
  EXPECT_TRUE(DevChoices(*m_, 0, 1).empty());
  EXPECT_TRUE(DevChoices(*m_, 16, 2).empty());

  // None of these bytes has a popup row: port 2, channel 17 and offset 5 lie past their lists, and
  // max scroll 0 lies below the list's first value, 1.
  auto e = Entry(2);
  e[0] = 2;
  e[1] = 17;
  e[2] = 5;
  e[3] = 0;
  for (int column = 2; column <= 5; ++column) EXPECT_EQ(DevChoiceRow(*m_, 2, column), -1) << column;
  // Max scroll 128 lies past the list's last value, 127; column 0 and device -1 have no popup at
  // all.
  e[3] = 128;
  EXPECT_EQ(DevChoiceRow(*m_, 2, 5), -1);
  EXPECT_EQ(DevChoiceRow(*m_, 2, 0), -1);
  EXPECT_EQ(DevChoiceRow(*m_, -1, 2), -1);
}

TEST_F(DeviceRules, PopupChoicesWriteTheirEntryByte) {
  struct Case {
    int column, choiceRow, byte, value;
  };
  // Columns 2, 3 and 5 write entry bytes 0, 1 and 3. A max-scroll row stores its value, which is
  // the row plus one: row 126 stores 127.
  const Case cases[] = {{2, 1, 0, 1}, {3, 16, 1, 16}, {3, 0, 1, 0}, {5, 0, 3, 1}, {5, 126, 3, 127}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.choiceRow);
    auto expected = m_->DataDevInfo;
    // Entry d begins at byte 16 * d, so device 9's bytes start at 144.
    expected[16 * 9 + c.byte] = static_cast<Byte>(c.value);
    const DevStore r = StoreDevice(*m_, 9, c.column, c.choiceRow);
    EXPECT_TRUE(r.written);
    EXPECT_FALSE(r.offsetChanged);
    EXPECT_EQ(m_->DataDevInfo, expected);
  }
  const auto before = m_->DataDevInfo;
  // Refused: a row past each popup (port 2, channel 17, offset 2, max scroll 127), column 1,
  // device 16 and a negative row. None of them changes an entry byte.
  EXPECT_FALSE(StoreDevice(*m_, 9, 2, 2).written);
  EXPECT_FALSE(StoreDevice(*m_, 9, 3, 17).written);
  EXPECT_FALSE(StoreDevice(*m_, 9, 4, 2).written);
  EXPECT_FALSE(StoreDevice(*m_, 9, 5, 127).written);
  EXPECT_FALSE(StoreDevice(*m_, 9, 1, 0).written);
  EXPECT_FALSE(StoreDevice(*m_, 16, 2, 0).written);
  EXPECT_FALSE(StoreDevice(*m_, 9, 2, -1).written);
  EXPECT_EQ(m_->DataDevInfo, before);
}

TEST_F(DeviceRules, OffsetChoiceRenumbersMaxScrollAndKeepsItsByte) {
  auto e = Entry(4);
  // Max scroll is set to 127 first, so the test can show the byte surviving the offset change.
  e[3] = 127;
  DevStore r = StoreDevice(*m_, 4, 4, 0);  // offset 1 -> 0
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.offsetChanged);
  EXPECT_EQ(e[2], 0);
  // DevOffSet keeps the entry's offset byte for the other pages, so it must follow the store.
  EXPECT_EQ(m_->DevOffSet[4], 0);
  EXPECT_EQ(e[3], 127);
  EXPECT_EQ(DevCellText(*m_, 4, 4), "0");
  // The same byte 127 now shows as "127" because offset 0 adds nothing, and the list now starts at
  // "1".
  EXPECT_EQ(DevCellText(*m_, 4, 5), "127");
  const Choices scroll = DevChoices(*m_, 4, 5);
  EXPECT_EQ(scroll.front(), (Choice{"1", 1}));
  EXPECT_EQ(scroll[DevChoiceRow(*m_, 4, 5)], (Choice{"127", 127}));

  // Going back to offset 1 with byte 50 renumbers without a rewrite: the cell shows "051", the
  // popup row "51", and the byte stays 50.
  e[3] = 50;
  StoreDevice(*m_, 4, 4, 1);
  EXPECT_EQ(m_->DevOffSet[4], 1);
  EXPECT_EQ(DevCellText(*m_, 4, 5), "051");
  EXPECT_EQ(DevChoices(*m_, 4, 5)[DevChoiceRow(*m_, 4, 5)].text, "51");
  EXPECT_EQ(e[3], 50);
}

TEST_F(DeviceRules, TitleEntry) {
  struct Case {
    std::u32string typed;
    std::string stored;  // 16 bytes
    std::string shown;
  };
  // The stored form is always 16 bytes padded with blanks, and the shown form drops leading
  // blanks. More than 16 characters are cut to 16, and '{', é and a tab each become '*'.
  const std::vector<Case> cases = {
      {U"Bass Amp", "Bass Amp        ", "Bass Amp"},
      {U" Lead", " Lead           ", "Lead"},
      {U"", "                ", ""},
      {U"a{b", "a*b             ", "a*b"},
      {U"Caf\u00e9", "Caf*            ", "Caf*"},
      {U"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {U"tab\there", "tab*here        ", "tab*here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_TRUE(StoreDevTitle(*m_, 2, c.typed));
    const auto field = layout::TitleField(*m_, AreaDevTtl, 2);
    EXPECT_EQ(std::string(field.begin(), field.end()), c.stored);
    EXPECT_EQ(m_->TtlDev[2], c.shown);
    EXPECT_EQ(DevCellText(*m_, 2, 1), c.shown);
    EXPECT_EQ(DevTitleFieldText(*m_, 2), c.shown);
  }
  // The string_view overload stores too, and the neighbouring device keeps its factory title.
  EXPECT_TRUE(StoreDevTitle(*m_, 15, std::string_view("Synth")));
  EXPECT_EQ(m_->TtlDev[15], "Synth");
  EXPECT_EQ(m_->TtlDev[14], "Device.15");

  const auto before = m_->DataDevTtl;
  const auto titles = m_->TtlDev;
  // Devices 16 and -1 are refused, and neither the title bytes nor TtlDev change.
  EXPECT_FALSE(StoreDevTitle(*m_, 16, U"X"));
  EXPECT_FALSE(StoreDevTitle(*m_, -1, std::string_view("X")));
  EXPECT_EQ(m_->DataDevTtl, before);
  EXPECT_EQ(m_->TtlDev, titles);
}

}  // namespace
}  // namespace zv::global
