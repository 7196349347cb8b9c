/*
 * Checks the audio rules of the global page against a factory module whose global bytes are all
 * zeroed. Each of the seven rows reads one byte, 17 to 23 in row order, and has a label, a title
 * indented by two blanks and a popup whose choice values equal their popup rows. A stored code
 * beyond a row's popup shows "---" and has choice row -1. StoreAudio writes a code only when the
 * row and code are valid, and reports changePstOdr for the Loop12 Rtn row but not for Iso-Out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "pages/global/AudioRules.h"

namespace zv::global {
namespace {

// Zeroing DataGlb in SetUp puts every audio row at code 0, so each cell starts at its row's first
// choice.
class AudioRules : public testing::Test {
 protected:
  void SetUp() override {
    m_ = test::FactoryModule();
    m_->DataGlb.fill(0);
  }
  std::unique_ptr<Module1> m_;
};

TEST_F(AudioRules, RowsBytesTitlesAndPopupSizes) {
  struct Row {
    int byte;
    const char* label;
    std::size_t choices;
  };
  // Indexed by row: row r reads byte 17 + r, and choices is the expected popup size.
  const Row rows[] = {{17, "Clickless", 3},    {18, "Loop12 Rtn", 2},   {19, "Func.Switch1", 4},
                      {20, "Func.Switch2", 4}, {21, "Func.Switch3", 4}, {22, "Func.Switch4", 4},
                      {23, "Iso-Out", 13}};
  // Row 7 lies one past the seven rows, so it has no entry.
  EXPECT_EQ(FindAudioRow(7), nullptr);
  for (int r = 0; r < kAudioRows; ++r) {
    SCOPED_TRACE(r);
    ASSERT_NE(FindAudioRow(r), nullptr);
    EXPECT_EQ(FindAudioRow(r)->byte, rows[r].byte);
    EXPECT_EQ(AudioLabel(r), rows[r].label);
    EXPECT_EQ(AudioRowTitle(r), std::string("  ") + rows[r].label);
    const Choices c = AudioChoices(r);
    ASSERT_EQ(c.size(), rows[r].choices);
    // A choice's value equals its popup row, so a stored code is also the row the popup selects.
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].value, static_cast<int>(i));
  }
  // Rows outside the table give an empty popup and an empty label rather than failing.
  EXPECT_TRUE(AudioChoices(7).empty());
  EXPECT_TRUE(AudioChoices(-1).empty());
  EXPECT_EQ(AudioLabel(7), "");
}

TEST_F(AudioRules, CellTexts) {
  // With every byte at 0, each row shows its code-0 text; rows 2 to 5 share the same choice list.
  EXPECT_EQ((std::vector<std::string>{AudioCellText(*m_, 0), AudioCellText(*m_, 1), AudioCellText(*m_, 2),
                                      AudioCellText(*m_, 3), AudioCellText(*m_, 4), AudioCellText(*m_, 5),
                                      AudioCellText(*m_, 6)}),
            (std::vector<std::string>{"Disabled", "Mono", "Latched", "Latched", "Latched", "Latched", "None"}));
  struct Case {
    int row, code;
    const char* text;
  };
  // Each case writes the code into byte 17 + row. Codes at or past the popup size show "---":
  // Clickless has 3 choices, so code 3 is "---", and Iso-Out has 13, so both 13 and 255 are "---".
  const Case cases[] = {{0, 1, "Buf/L1/L2"}, {0, 2, "Any Change"},  {0, 3, "---"},        {1, 1, "Stereo"},
                        {1, 2, "---"},       {2, 2, "Momentary.B"}, {5, 3, "Tempo Sync"}, {5, 4, "---"},
                        {6, 1, "Loop3 Snd"}, {6, 10, "Loop12 Snd"}, {6, 11, "Out.L"},     {6, 12, "Out.R"},
                        {6, 13, "---"},      {6, 255, "---"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " code " << c.code);
    m_->DataGlb[17 + c.row] = static_cast<Byte>(c.code);
    EXPECT_EQ(AudioCellText(*m_, c.row), c.text);
    const int choiceRow = AudioChoiceRow(*m_, c.row);
    // A "---" code has no popup row; any other code's popup row must carry the same text as the
    // cell.
    if (std::string(c.text) == "---") {
      EXPECT_EQ(choiceRow, -1);
    } else {
      EXPECT_EQ(AudioChoices(c.row)[choiceRow].text, c.text);
    }
  }
  EXPECT_EQ(AudioCellText(*m_, 7), "");
}

TEST_F(AudioRules, StoreWritesByteOfRowAndAsksForRoutingOnLoop12Only) {
  // Storing Stereo on Loop12 Rtn writes byte 18 and asks for the preset routing to change.
  AudioStore r = StoreAudio(*m_, 1, 1);
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.changePstOdr);
  EXPECT_EQ(m_->DataGlb[18], 1);
  EXPECT_EQ(AudioCellText(*m_, 1), "Stereo");

  r = StoreAudio(*m_, 6, 12);
  EXPECT_TRUE(r.written);
  EXPECT_FALSE(r.changePstOdr);
  EXPECT_EQ(m_->DataGlb[23], 12);
  EXPECT_EQ(StoreAudio(*m_, 6, 1).written, true);
  EXPECT_EQ(m_->DataGlb[23], 1);

  // The refused stores below are code 2 past Loop12 Rtn's two choices, a negative code, row 7 and
  // code 13 on Iso-Out; the snapshot proves none of them touches a byte.
  const auto before = m_->DataGlb;
  EXPECT_FALSE(StoreAudio(*m_, 1, 2).written);
  EXPECT_FALSE(StoreAudio(*m_, 0, -1).written);
  EXPECT_FALSE(StoreAudio(*m_, 7, 0).written);
  EXPECT_FALSE(StoreAudio(*m_, 6, 13).changePstOdr);
  EXPECT_EQ(m_->DataGlb, before);
}

TEST_F(AudioRules, ByteTwentyFourIsNeverShown) {
  // A nonzero byte 24 would show up if any row read it.
  m_->DataGlb[24] = 77;
  for (int r = 0; r < kAudioRows; ++r) EXPECT_NE(FindAudioRow(r)->byte, 24);
}

}  // namespace
}  // namespace zv::global
