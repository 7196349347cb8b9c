/*
 * Tests the rules behind the OTHERS list of the global page, where each of ten rows stands for one
 * byte of DataGlb and has a label, a list of choices, a cell text and a choice row. Every test
 * starts from the factory module with its global record zeroed and byte 29 set to 5, so every row
 * holds a code that has a choice. The tests check that the cell text and the choice row agree with
 * the choices offered. They check that a store writes only the row's byte, except that picking a
 * setlist in Operation Mode also pulls Max.BankSong (byte 30) down to 119 when it is higher. The
 * same limit is applied on redisplay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "model/Layout.h"
#include "pages/global/OthersRules.h"

namespace zv::global {
namespace {

class OthersRules : public testing::Test {
 protected:
  void SetUp() override {
    m_ = test::FactoryModule();
    m_->DataGlb.fill(0);
    // Byte 29 (Preset/BankSong) offers only codes 3..9, so the 0 left by the fill would have no
    // choice row; 5 gives it one.
    m_->DataGlb[29] = 5;
  }
  std::unique_ptr<Module1> m_;
};

// Rows 7, 8 and 9 read bytes 35, 36 and 34, so LCD Brightness comes last in the list though its
// byte comes before Hold Switch Time. Row 10 lies past the table: it has no entry, and its label
// and title are empty. A title is its label indented by two spaces.
TEST_F(OthersRules, RowMapTitlesAndLabels) {
  std::array<int, kOthersRows> bytes{};
  for (int r = 0; r < kOthersRows; ++r) bytes[static_cast<std::size_t>(r)] = FindOthersRow(r)->byte;
  EXPECT_EQ(bytes, (std::array<int, 10>{27, 28, 29, 30, 31, 32, 33, 35, 36, 34}));
  EXPECT_EQ(FindOthersRow(10), nullptr);
  const char* labels[] = {"Operation Mode",     "2nd Press Preset", "Preset/BankSong",    "Max.BankSong",
                          "Max.Page Scroll",    "Max.Page Execute", "Song Title Display", "Hold Switch Time",
                          "Hold Switch Scroll", "LCD Brightness"};
  for (int r = 0; r < kOthersRows; ++r) {
    EXPECT_EQ(OthersLabel(r), labels[r]);
    EXPECT_EQ(OthersRowTitle(r), std::string("  ") + labels[r]);
  }
  EXPECT_EQ(OthersLabel(10), "");
  EXPECT_EQ(OthersRowTitle(-1), "");
}

TEST_F(OthersRules, PopupSizesAndEdgeChoices) {
  // Row 0 is "Preset" plus the 64 setlist titles (65), and setlist title k-1 carries code k. Row 3
  // shows code+1 in three digits (code 0 is "001", code 254 is "255"). Row 7 counts 1000 msec in
  // 100 msec steps, so index 5 is 1500 and index 20 is 3000. Row 2's codes equal their text, so
  // its choice row is code-3.
  const std::size_t sizes[] = {65, 2, 7, 255, 8, 8, 2, 21, 2, 10};
  for (int r = 0; r < kOthersRows; ++r) EXPECT_EQ(OthersChoices(*m_, r).size(), sizes[r]) << "row " << r;
  EXPECT_TRUE(OthersChoices(*m_, 10).empty());
  EXPECT_EQ(OthersChoices(*m_, 0)[0], (Choice{"Preset", 0}));
  EXPECT_EQ(OthersChoices(*m_, 0)[1], (Choice{m_->TtlSet[0], 1}));
  EXPECT_EQ(OthersChoices(*m_, 0)[64], (Choice{m_->TtlSet[63], 64}));
  EXPECT_EQ(OthersChoices(*m_, 2).front(), (Choice{"3", 3}));
  EXPECT_EQ(OthersChoices(*m_, 2).back(), (Choice{"9", 9}));
  EXPECT_EQ(OthersChoices(*m_, 3).front(), (Choice{"001", 0}));
  EXPECT_EQ(OthersChoices(*m_, 3).back(), (Choice{"255", 254}));
  EXPECT_EQ(OthersChoices(*m_, 4).back(), (Choice{"8", 7}));
  EXPECT_EQ(OthersChoices(*m_, 7).front(), (Choice{"1000 msec", 0}));
  EXPECT_EQ(OthersChoices(*m_, 7)[5], (Choice{"1500 msec", 5}));
  EXPECT_EQ(OthersChoices(*m_, 7).back(), (Choice{"3000 msec", 20}));
  EXPECT_EQ(OthersChoices(*m_, 8)[0], (Choice{"Enabled", 0}));
  EXPECT_EQ(OthersChoices(*m_, 6)[0], (Choice{"Disabled", 0}));
  EXPECT_EQ(OthersChoices(*m_, 9).back(), (Choice{"9", 9}));

  // Any nonzero byte 27 is a setlist, and then Max.BankSong offers only 120 choices, the last of
  // them code 119.
  m_->DataGlb[27] = 3;  // setlist mode: Max.BankSong offers 001..120
  EXPECT_EQ(OthersChoices(*m_, 3).size(), 120u);
  EXPECT_EQ(OthersChoices(*m_, 3).back(), (Choice{"120", 119}));
}

// Operation Mode code 6 shows setlist title 5 ("S"). An empty title shows as empty, not "---". A
// code with no choice shows "---", except that rows 3 and 7 still work out their text: code 255
// gives "256", and code 255 on row 7 gives 1000+255*100 = "26500 msec".
TEST_F(OthersRules, CellTextsAndChoiceRows) {
  struct Case {
    int byte, code;
    int row;
    std::string text;
    int choiceRow;
  };
  m_->TtlSet[5] = "S";
  m_->TtlSet[63] = "Last";
  m_->TtlSet[2] = "";
  const std::vector<Case> cases = {
      {27, 0, 0, "Preset", 0},      {27, 6, 0, "S", 6},
      {27, 64, 0, "Last", 64},      {27, 3, 0, "", 3},
      {27, 65, 0, "---", -1},       {28, 1, 1, "Global Preset", 1},
      {28, 2, 1, "---", -1},        {29, 3, 2, "3", 0},
      {29, 9, 2, "9", 6},           {29, 2, 2, "---", -1},
      {29, 10, 2, "---", -1},       {29, 0, 2, "---", -1},
      {30, 0, 3, "001", 0},         {30, 254, 3, "255", 254},
      {30, 255, 3, "256", -1},      {31, 7, 4, "8", 7},
      {31, 8, 4, "---", -1},        {32, 0, 5, "1", 0},
      {33, 0, 6, "Disabled", 0},    {33, 1, 6, "Enabled", 1},
      {35, 0, 7, "1000 msec", 0},   {35, 20, 7, "3000 msec", 20},
      {35, 21, 7, "3100 msec", -1}, {35, 255, 7, "26500 msec", -1},
      {36, 0, 8, "Enabled", 0},     {36, 1, 8, "Disabled", 1},
      {34, 0, 9, "0", 0},           {34, 9, 9, "9", 9},
      {34, 10, 9, "---", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "byte " << c.byte << " code " << c.code);
    m_->DataGlb[c.byte] = static_cast<Byte>(c.code);
    EXPECT_EQ(OthersCellText(*m_, c.row), c.text);
    EXPECT_EQ(OthersChoiceRow(*m_, c.row), c.choiceRow);
    if (c.choiceRow >= 0) {
      EXPECT_EQ(OthersChoices(*m_, c.row)[c.choiceRow].text, c.text);
    }
    // The byte goes back to its SetUp value so that the next case starts from a record where every
    // row has a choice.
    m_->DataGlb[c.byte] = c.byte == 29 ? 5 : 0;
  }
}

// Reading the row does not clamp the byte. 150 shows as "151", but with 120 choices it has no row,
// and the byte is still 150 afterwards.
TEST_F(OthersRules, MaxBankSongInSetlistModeBeyondTheLimitShowsButHasNoRow) {
  m_->DataGlb[27] = 1;
  m_->DataGlb[30] = 150;  // as a section read leaves it
  EXPECT_EQ(OthersCellText(*m_, 3), "151");
  EXPECT_EQ(OthersChoiceRow(*m_, 3), -1);
  EXPECT_EQ(m_->DataGlb[30], 150);
}

// Each store changes only the row's byte, and it stores the choice's code (row 2, choice 0 stores
// 3). Only Preset/BankSong reports changeSngPis. Operation Mode stays 0, so no limit is reported.
TEST_F(OthersRules, StoreWritesTheCodeOfTheChoice) {
  struct Case {
    int row, choiceRow, byte, value;
  };
  const Case cases[] = {{1, 1, 28, 1}, {2, 0, 29, 3}, {2, 6, 29, 9},   {3, 254, 30, 254}, {4, 7, 31, 7}, {5, 3, 32, 3},
                        {6, 1, 33, 1}, {7, 0, 35, 0}, {7, 20, 35, 20}, {8, 1, 36, 1},     {9, 9, 34, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " choice " << c.choiceRow);
    auto expected = m_->DataGlb;
    expected[c.byte] = static_cast<Byte>(c.value);
    const OthersStore r = StoreOthers(*m_, c.row, c.choiceRow);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.changeSngPis, c.row == 2);
    EXPECT_FALSE(r.maxBankSongLimited);
    EXPECT_EQ(m_->DataGlb, expected);
  }
}

// With mode 2, row 3 offers 120 choices, so index 120 is out of range, as are 7 on row 2, 65 on
// row 0, 21 on row 7, and -1 on any row. Row 10 has no choices at all. None of these stores touch
// the record.
TEST_F(OthersRules, StoreRefusesChoicesOutsideTheRowsCurrentChoices) {
  m_->DataGlb[27] = 2;
  const auto before = m_->DataGlb;
  EXPECT_FALSE(StoreOthers(*m_, 3, 120).written);  // setlist mode offers 120 rows
  EXPECT_FALSE(StoreOthers(*m_, 2, 7).written);
  EXPECT_FALSE(StoreOthers(*m_, 0, 65).written);
  EXPECT_FALSE(StoreOthers(*m_, 7, 21).written);
  EXPECT_FALSE(StoreOthers(*m_, 1, -1).written);
  EXPECT_FALSE(StoreOthers(*m_, 10, 0).written);
  EXPECT_EQ(m_->DataGlb, before);
  EXPECT_TRUE(StoreOthers(*m_, 3, 119).written);
}

// Byte 30 is clamped to 119 only when the chosen mode is nonzero and byte 30 is above 119: 120
// becomes 119, while 119 and 3 stay as they are. Choosing mode 0 leaves even 200 in place.
TEST_F(OthersRules, ChoosingASetlistLimitsMaxBankSong) {
  struct Case {
    int mode;         // byte 27 before
    int maxBankSong;  // byte 30 before
    int choice;       // Operation Mode choice
    int after;        // byte 30 after
    bool limited;
  };
  const Case cases[] = {
      {0, 150, 1, 119, true}, {0, 200, 64, 119, true}, {0, 120, 5, 119, true},  {0, 119, 5, 119, false},
      {0, 3, 5, 3, false},    {0, 200, 0, 200, false}, {4, 119, 0, 119, false}, {0, 255, 1, 119, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " max " << c.maxBankSong << " choice " << c.choice);
    m_->DataGlb[27] = static_cast<Byte>(c.mode);
    m_->DataGlb[30] = static_cast<Byte>(c.maxBankSong);
    const OthersStore r = StoreOthers(*m_, 0, c.choice);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(m_->DataGlb[27], c.choice);
    EXPECT_EQ(m_->DataGlb[30], c.after);
    EXPECT_EQ(r.maxBankSongLimited, c.limited);
    EXPECT_FALSE(r.changeSngPis);
  }
  // After the limit the row reads 120, and a new fill of the row offers 120 rows with the last
  // chosen.
  m_->DataGlb[27] = 0;
  // 200 with setlist 3 chosen becomes 119, which shows as "120" and is the last of the 120
  // choices.
  m_->DataGlb[30] = 200;
  StoreOthers(*m_, 0, 3);
  EXPECT_EQ(OthersCellText(*m_, 3), "120");
  EXPECT_EQ(OthersChoices(*m_, 3).size(), 120u);
  EXPECT_EQ(OthersChoiceRow(*m_, 3), 119);
  // Back to preset mode: 119 stays, 255 rows with the 120th chosen.
  StoreOthers(*m_, 0, 0);
  // Going back to preset mode does not undo the clamp: 119 stays and is now row 119 of 255.
  EXPECT_EQ(m_->DataGlb[30], 119);
  EXPECT_EQ(OthersChoices(*m_, 3).size(), 255u);
  EXPECT_EQ(OthersChoiceRow(*m_, 3), 119);
}

// ApplyMaxBankSongLimit reports whether it rewrote byte 30. It clamps only when byte 27 is nonzero
// and byte 30 is above 119, so 120 becomes 119 while 119 stays.
TEST_F(OthersRules, DisplayClampOfByteThirty) {
  struct Case {
    int mode, before, after;
    bool rewritten;
  };
  const Case cases[] = {{5, 200, 119, true},  {0, 200, 200, false},  {3, 119, 119, false}, {3, 120, 119, true},
                        {64, 255, 119, true}, {255, 130, 119, true}, {0, 255, 255, false}, {1, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " byte 30 " << c.before);
    // Filling with 7 means any write to a byte other than 30 would show up in the comparison with
    // expected.
    m_->DataGlb.fill(7);
    m_->DataGlb[27] = static_cast<Byte>(c.mode);
    m_->DataGlb[30] = static_cast<Byte>(c.before);
    auto expected = m_->DataGlb;
    expected[30] = static_cast<Byte>(c.after);
    EXPECT_EQ(ApplyMaxBankSongLimit(*m_), c.rewritten);
    EXPECT_EQ(m_->DataGlb, expected);
    EXPECT_FALSE(ApplyMaxBankSongLimit(*m_));  // a second redisplay changes nothing
  }
}

TEST_F(OthersRules, SongTitleDisplayAndHoldSwitchScrollRunOppositeWays) {
  // The two rows encode their state in opposite ways: code 1 is Enabled for Song Title Display
  // (byte 33), but code 0 is Enabled for Hold Switch Scroll (byte 36).
  m_->DataGlb[33] = 1;
  m_->DataGlb[36] = 0;
  EXPECT_EQ(OthersCellText(*m_, 6), "Enabled");
  EXPECT_EQ(OthersCellText(*m_, 8), "Enabled");
  StoreOthers(*m_, 8, 1);
  EXPECT_EQ(m_->DataGlb[36], 1);
  EXPECT_EQ(OthersCellText(*m_, 8), "Disabled");
}

}  // namespace
}  // namespace zv::global
