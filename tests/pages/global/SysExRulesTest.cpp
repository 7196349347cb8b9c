/*
 * Checks the SysEx rules on a factory module with no page: the two-character form of a byte, where
 * slot cells sit in the data, which typed entries parse, and what storing an entry writes. Slot
 * n's byte j lies in DataSys[n / 16][(n % 16) * 16 + j], so slot 63 byte 15 is record 3 byte 255.
 * List columns 1..16 show bytes 0..15, and column 0 holds the title. Only two upper-case hex
 * digits from 00 to 7F, or "--" for the empty code 128, are taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "pages/global/SysExRules.h"

namespace zv::global {
namespace {

// Each test starts from a fresh factory module.
class SysExRules : public testing::Test {
 protected:
  void SetUp() override { m_ = test::FactoryModule(); }
  std::unique_ptr<Module1> m_;
};

TEST_F(SysExRules, ShownForm) {
  // Codes 128 and above, and -1, have no hex form and show as dashes.
  const std::pair<int, const char*> cases[] = {{0, "00"},   {10, "0A"}, {127, "7F"}, {128, "--"},
                                               {255, "--"}, {-1, "--"}, {16, "10"},  {79, "4F"}};
  for (auto [value, text] : cases) EXPECT_EQ(SysExByteText(value), text) << value;
  EXPECT_EQ(SysExCellText(*m_, 0, 1), "--");  // factory: every byte empty
}

TEST_F(SysExRules, SlotLayoutInCells) {
  m_->DataSys[1][0] = 0x11;         // slot 16, byte 0
  m_->DataSys[3][255] = 0x7F;       // slot 63, byte 15
  m_->DataSys[0][5 * 16 + 3] = 10;  // slot 5, byte 3
  EXPECT_EQ(SysExCellText(*m_, 16, 1), "11");
  EXPECT_EQ(SysExCellText(*m_, 63, 16), "7F");
  EXPECT_EQ(SysExCellText(*m_, 5, 4), "0A");
  // Columns 0 and 17 hold no byte and slot 64 is past the last row, so each gives empty text.
  EXPECT_EQ(SysExCellText(*m_, 5, 0), "");
  EXPECT_EQ(SysExCellText(*m_, 5, 17), "");
  EXPECT_EQ(SysExCellText(*m_, 64, 1), "");
  EXPECT_EQ(SysExRowTitle(0), "  SysEx.01");
  EXPECT_EQ(SysExRowTitle(16), "  SysEx.17");
  EXPECT_EQ(SysExRowTitle(63), "  SysEx.64");
  EXPECT_EQ(SysExRowTitle(64), "");
}

TEST_F(SysExRules, EntryParsing) {
  struct Case {
    const char* text;
    int value;  // -1: invalid
  };
  const Case cases[] = {{"7F", 127}, {"0A", 10}, {"00", 0},  {"--", 128}, {"39", 57},  {"0a", -1}, {"F0", -1},
                        {"F7", -1},  {"80", -1}, {"7", -1},  {"", -1},    {"007", -1}, {" 7", -1}, {"7 ", -1},
                        {"-", -1},   {"7G", -1}, {"+1", -1}, {"0x", -1},  {"---", -1}, {"8F", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = ParseSysExEntry(c.text);
    if (c.value < 0) {
      EXPECT_FALSE(v.has_value());
    } else {
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, c.value);
    }
  }
}

TEST_F(SysExRules, EntryIsStoredIntoTheEditedCell) {
  SysExStore r = StoreSysExCell(*m_, 16, 1, "7F");
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(r.value, 127);
  EXPECT_EQ(m_->DataSys[1][0], 127);
  EXPECT_EQ(SysExCellText(*m_, 16, 1), "7F");

  r = StoreSysExCell(*m_, 63, 16, "0A");
  EXPECT_EQ(m_->DataSys[3][255], 10);

  r = StoreSysExCell(*m_, 16, 1, "--");
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(m_->DataSys[1][0], 128);
}

// An invalid entry still writes: the byte becomes 128 and the message is returned, and comparing
// the whole table shows that no other byte moved.
TEST_F(SysExRules, InvalidEntryGivesTheMessageAndEmptiesTheByte) {
  for (const char* text : {"0a", "F0", "F7", "80", "7", ""}) {
    SCOPED_TRACE(text);
    m_->DataSys[0][2 * 16 + 4] = 0x22;
    const auto before = m_->DataSys;
    const SysExStore r = StoreSysExCell(*m_, 2, 5, text);
    EXPECT_EQ(r.error, "Invalid number.");
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.value, 128);
    EXPECT_EQ(SysExByteText(r.value), "--");
    auto expected = before;
    expected[0][2 * 16 + 4] = 128;
    EXPECT_EQ(m_->DataSys, expected);
  }
}

// Only a byte cell inside slots 0..63 and columns 1..16 is stored; anywhere else nothing is
// written and no message comes back.
TEST_F(SysExRules, TitleColumnAndCellsOutsideTheListWriteNothing) {
  const auto before = m_->DataSys;
  for (auto [slot, column] : std::vector<std::pair<int, int>>{{0, 0}, {0, 17}, {64, 1}, {-1, 1}}) {
    const SysExStore r = StoreSysExCell(*m_, slot, column, "12");
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(r.error.empty());
  }
  EXPECT_EQ(m_->DataSys, before);
}

}  // namespace
}  // namespace zv::global
