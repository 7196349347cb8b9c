/*
 * Checks the rules of the general MIDI settings: DataGlb bytes 0 to 15 map to row and column
 * positions over four rows. Each setting has a label, a popup of choices and a cell text "Label
 * (choice)". Byte 6 is the XPDL source: its other five settings show, offer choices and accept
 * stores only while the source is Expression, code 0, and they keep their bytes when it leaves.
 * MidiCellText and MidiChoiceRow read the stored byte, and codes without a popup row show "---" or
 * row -1. StoreMidi writes one byte after checking the position and the choice row, and
 * MidiCellsShowingDevice finds the cells that name a device.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/global/GeneralRules.h"

namespace zv::global {
namespace {

using test::FactoryModule;

class GeneralRules : public testing::Test {
 protected:
  // All bytes at 0 put XPDL on (source Expression), so row 2's settings are in use by default.
  void SetUp() override {
    m_ = FactoryModule();
    m_->DataGlb.fill(0);
  }
  // Writes only the listed bytes and leaves the others as they are.
  void Set(const std::map<int, int>& bytes) {
    for (auto [b, v] : bytes) m_->DataGlb[b] = static_cast<Byte>(v);
  }
  std::unique_ptr<Module1> m_;
};

TEST_F(GeneralRules, ByteMapCoversSixteenBytesInRowOrder) {
  struct Pos {
    int row, column, byte;
    const char* label;
  };
  // Sixteen settings: the bytes run 0 to 15 in row order, then column order.
  const Pos map[] = {{0, 1, 0, "In Port"}, {0, 2, 1, "In Channel"}, {0, 3, 2, "Out/Thru"},   {0, 4, 3, "Dup PC"},
                     {1, 1, 4, "Send"},    {1, 2, 5, "Receive"},    {2, 1, 6, "Source"},     {2, 2, 7, "Device"},
                     {2, 3, 8, "CC#"},     {2, 4, 9, "Max.Value"},  {2, 5, 10, "Min.Value"}, {2, 6, 11, "Rate"},
                     {3, 1, 12, "Device"}, {3, 2, 13, "CC#"},       {3, 3, 14, "On.Value"},  {3, 4, 15, "Off.Value"}};
  int found = 0;
  // The scan goes one past every edge (row -1, row kMidiRows, column 0, column kMidiPopups + 1),
  // so found counts every setting the lookup can return, and each must report its own position.
  for (int row = -1; row <= kMidiRows; ++row) {
    for (int column = 0; column <= kMidiPopups + 1; ++column) {
      const MidiSetting* s = FindMidiSetting(row, column);
      if (s == nullptr) continue;
      ++found;
      EXPECT_EQ(s->row, row);
      EXPECT_EQ(s->column, column);
    }
  }
  EXPECT_EQ(found, 16);
  for (const auto& p : map) {
    SCOPED_TRACE(testing::Message() << "row " << p.row << " column " << p.column);
    const MidiSetting* s = FindMidiSetting(p.row, p.column);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->byte, p.byte);
    EXPECT_EQ(s->label, p.label);
  }
  EXPECT_EQ(FindMidiSetting(0, 5), nullptr);
  EXPECT_EQ(FindMidiSetting(1, 3), nullptr);
  EXPECT_EQ(FindMidiSetting(3, 5), nullptr);
}

TEST_F(GeneralRules, CellTexts) {
  struct Case {
    std::map<int, int> bytes;
    int row, column;
    std::string text;
  };
  // Channel codes 0 to 15 show "01" to "16", and 16 shows "None". CC codes 128 and 255 both show
  // "None". Max, Min and On/Off values show three digits, even 200. Rate shows at least two digits
  // plus "ms", even 100. Device codes 0 to 15 show "Device.01" to "Device.16", and 16 or 255 show
  // "---".
  const std::vector<Case> cases = {
      {{{0, 0}}, 0, 1, "In Port (MIDI In)"},
      {{{0, 1}}, 0, 1, "In Port (USB)"},
      {{{0, 2}}, 0, 1, "In Port (---)"},
      {{{1, 0}}, 0, 2, "In Channel (01)"},
      {{{1, 15}}, 0, 2, "In Channel (16)"},
      {{{1, 16}}, 0, 2, "In Channel (None)"},
      {{{1, 17}}, 0, 2, "In Channel (---)"},
      {{{2, 1}}, 0, 3, "Out/Thru (Thru)"},
      {{{3, 1}}, 0, 4, "Dup PC (Skip)"},
      {{{4, 1}}, 1, 1, "Send (MIDI Out)"},
      {{{4, 2}}, 1, 1, "Send (USB)"},
      {{{5, 1}}, 1, 2, "Receive (Enabled)"},
      {{{6, 0}}, 2, 1, "Source (Expression)"},
      {{{6, 3}}, 2, 1, "Source (Disabled)"},
      {{{6, 4}}, 2, 1, "Source (---)"},
      {{{7, 1}}, 2, 2, "Device (Device.02)"},
      {{{7, 16}}, 2, 2, "Device (---)"},
      {{{8, 127}}, 2, 3, "CC# (127)"},
      {{{8, 128}}, 2, 3, "CC# (None)"},
      {{{8, 255}}, 2, 3, "CC# (None)"},
      {{{9, 7}}, 2, 4, "Max.Value (007)"},
      {{{9, 200}}, 2, 4, "Max.Value (200)"},
      {{{10, 0}}, 2, 5, "Min.Value (000)"},
      {{{11, 0}}, 2, 6, "Rate (00ms)"},
      {{{11, 5}}, 2, 6, "Rate (05ms)"},
      {{{11, 49}}, 2, 6, "Rate (49ms)"},
      {{{11, 100}}, 2, 6, "Rate (100ms)"},
      {{{12, 15}}, 3, 1, "Device (Device.16)"},
      {{{12, 255}}, 3, 1, "Device (---)"},
      {{{13, 0}}, 3, 2, "CC# (000)"},
      {{{14, 128}}, 3, 3, "On.Value (None)"},
      {{{15, 99}}, 3, 4, "Off.Value (099)"},
      // XPDL settings vanish while the source is not Expression, whatever they hold.
      {{{6, 1}, {7, 3}}, 2, 2, ""},
      {{{6, 3}, {11, 5}}, 2, 6, ""},
      {{{6, 255}, {8, 0}}, 2, 3, ""},
      // Positions without a setting stay empty.
      {{}, 0, 5, ""},
      {{}, 0, 6, ""},
      {{}, 1, 3, ""},
      {{}, 1, 6, ""},
      {{}, 3, 5, ""},
      {{}, 4, 1, ""},
      {{}, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column << " -> " << c.text);
    // Zeroing first makes each case depend only on its own bytes, with XPDL on unless byte 6 is
    // listed.
    m_->DataGlb.fill(0);
    Set(c.bytes);
    EXPECT_EQ(MidiCellText(*m_, c.row, c.column), c.text);
  }
}

TEST_F(GeneralRules, DeviceWithBlankTitleShowsEmptyParentheses) {
  // Blanking device 5's title leaves the cell with empty parentheses and the popup row with empty
  // text, while device 6 keeps its factory name.
  auto field = layout::TitleField(*m_, AreaDevTtl, 5);
  std::fill(field.begin(), field.end(), Byte{' '});
  Set({{12, 5}});
  EXPECT_EQ(MidiCellText(*m_, 3, 1), "Device ()");
  const Choices devices = MidiChoices(*m_, 3, 1);
  ASSERT_EQ(devices.size(), 16u);
  EXPECT_EQ(devices[5].text, "");
  EXPECT_EQ(devices[6].text, "Device.07");
}

TEST_F(GeneralRules, LabelsAndPopupSizesPerRow) {
  struct Case {
    int row;
    int source;  // byte 6
    std::vector<std::string> labels;
    std::vector<std::size_t> sizes;
  };
  // Row 2 keeps only Source for any source code other than 0, even 200; row 3 ignores byte 6.
  const std::vector<Case> cases = {
      {0, 0, {"In Port", "In Channel", "Out/Thru", "Dup PC", "Null", "Null"}, {2, 17, 2, 2, 0, 0}},
      {1, 0, {"Send", "Receive", "Null", "Null", "Null", "Null"}, {3, 2, 0, 0, 0, 0}},
      {2, 0, {"Source", "Device", "CC#", "Max.Value", "Min.Value", "Rate"}, {4, 16, 129, 128, 128, 50}},
      {2, 1, {"Source", "Null", "Null", "Null", "Null", "Null"}, {4, 0, 0, 0, 0, 0}},
      {2, 3, {"Source", "Null", "Null", "Null", "Null", "Null"}, {4, 0, 0, 0, 0, 0}},
      {2, 200, {"Source", "Null", "Null", "Null", "Null", "Null"}, {4, 0, 0, 0, 0, 0}},
      {3, 0, {"Device", "CC#", "On.Value", "Off.Value", "Null", "Null"}, {16, 129, 129, 129, 0, 0}},
      {3, 2, {"Device", "CC#", "On.Value", "Off.Value", "Null", "Null"}, {16, 129, 129, 129, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " source " << c.source);
    Set({{6, c.source}});
    for (int column = 1; column <= kMidiPopups; ++column) {
      EXPECT_EQ(MidiLabel(*m_, c.row, column), c.labels[column - 1]) << "column " << column;
      EXPECT_EQ(MidiChoices(*m_, c.row, column).size(), c.sizes[column - 1]) << "column " << column;
      EXPECT_EQ(MidiPopupInUse(*m_, c.row, column), c.sizes[column - 1] > 0) << "column " << column;
    }
  }
  // Rows outside 0 to 3 give "Null" labels and empty popups for every column.
  for (int row : {-1, 4}) {
    for (int column = 1; column <= kMidiPopups; ++column) {
      EXPECT_EQ(MidiLabel(*m_, row, column), "Null");
      EXPECT_TRUE(MidiChoices(*m_, row, column).empty());
    }
  }
}

TEST_F(GeneralRules, ChoiceTextsAndValues) {
  const Choices channel = MidiChoices(*m_, 0, 2);
  // Choice values equal their popup rows: channel row 15 is "16" and row 16 is "None".
  EXPECT_EQ(channel.front(), (Choice{"01", 0}));
  EXPECT_EQ(channel[15], (Choice{"16", 15}));
  EXPECT_EQ(channel.back(), (Choice{"None", 16}));
  // The Send popup calls code 1 "MIDI OUT", while a filled cell calls it "MIDI Out".
  EXPECT_EQ(MidiChoices(*m_, 1, 1)[1], (Choice{"MIDI OUT", 1}));
  EXPECT_EQ(MidiChoices(*m_, 2, 1)[2], (Choice{"Switches-NC", 2}));
  const Choices cc = MidiChoices(*m_, 2, 3);
  EXPECT_EQ(cc[7], (Choice{"007", 7}));
  EXPECT_EQ(cc.back(), (Choice{"None", 128}));
  EXPECT_EQ(MidiChoices(*m_, 2, 4).back(), (Choice{"127", 127}));
  EXPECT_EQ(MidiChoices(*m_, 2, 6).front(), (Choice{"00ms", 0}));
  EXPECT_EQ(MidiChoices(*m_, 2, 6).back(), (Choice{"49ms", 49}));
  EXPECT_EQ(MidiChoices(*m_, 2, 2)[0], (Choice{"Device.01", 0}));
  // A choice writes its popup row's text into the cell; a fill writes the same text, except that
  // the list's own text for Time Clock Send code 1 is "MIDI Out".
  for (int row = 0; row < kMidiRows; ++row) {
    for (int column = 1; column <= kMidiPopups; ++column) {
      const MidiSetting* s = FindMidiSetting(row, column);
      if (s == nullptr) continue;
      for (const Choice& c : MidiChoices(*m_, row, column)) {
        // Each choice in turn is stored in the setting's byte, and both cell texts are checked
        // against it.
        m_->DataGlb[s->byte] = static_cast<Byte>(c.value);
        const std::string chosen = std::string(s->label) + " (" + c.text + ")";
        EXPECT_EQ(MidiChosenCellText(*m_, row, column), chosen);
        const bool clockSendOut = row == 1 && column == 1 && c.value == 1;
        EXPECT_EQ(MidiCellText(*m_, row, column), clockSendOut ? "Send (MIDI Out)" : chosen);
      }
      // Resetting to 0 matters for byte 6: its loop ends on code 3 (Disabled), which would leave
      // row 2's later popups empty, so the reset brings back Expression.
      m_->DataGlb[s->byte] = 0;
    }
  }
}

TEST_F(GeneralRules, ChoiceRowOfStoredCode) {
  struct Case {
    std::map<int, int> bytes;
    int row, column, choiceRow;
  };
  // Within a popup the choice row equals the code, and otherwise it is -1. For example, max value
  // 128 lies past rows 0 to 127, rate 50 past rows 0 to 49, Send 3 past three rows, and CC 3 while
  // the source is 1 has no popup at all.
  const std::vector<Case> cases = {
      {{{0, 1}}, 0, 1, 1},      {{{0, 2}}, 0, 1, -1},    {{{1, 16}}, 0, 2, 16},        {{{1, 17}}, 0, 2, -1},
      {{{4, 3}}, 1, 1, -1},     {{{6, 3}}, 2, 1, 3},     {{{6, 4}}, 2, 1, -1},         {{{7, 15}}, 2, 2, 15},
      {{{7, 16}}, 2, 2, -1},    {{{8, 128}}, 2, 3, 128}, {{{8, 129}}, 2, 3, -1},       {{{9, 128}}, 2, 4, -1},
      {{{11, 49}}, 2, 6, 49},   {{{11, 50}}, 2, 6, -1},  {{{6, 1}, {8, 3}}, 2, 3, -1}, {{{12, 255}}, 3, 1, -1},
      {{{15, 128}}, 3, 4, 128}, {{}, 0, 5, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    m_->DataGlb.fill(0);
    Set(c.bytes);
    EXPECT_EQ(MidiChoiceRow(*m_, c.row, c.column), c.choiceRow);
  }
}

TEST_F(GeneralRules, StoreWritesTheChosenCodeIntoItsByteOnly) {
  struct Case {
    int row, column, choiceRow, byte;
  };
  // Each case stores the choice row's value into the setting's byte, and here the value equals the
  // choice row.
  const Case cases[] = {{0, 1, 1, 0},   {0, 2, 16, 1}, {0, 3, 1, 2},    {0, 4, 1, 3},   {1, 1, 2, 4},
                        {1, 2, 1, 5},   {2, 2, 15, 7}, {2, 3, 128, 8},  {2, 4, 127, 9}, {2, 5, 0, 10},
                        {2, 6, 49, 11}, {3, 1, 5, 12}, {3, 2, 128, 13}, {3, 3, 3, 14},  {3, 4, 128, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    m_->DataGlb.fill(0);
    // The expected image is all zeros except the one setting byte, so any other write fails the
    // comparison.
    std::array<Byte, 64> expected{};
    expected[c.byte] = static_cast<Byte>(c.choiceRow);
    const MidiStore r = StoreMidi(*m_, c.row, c.column, c.choiceRow);
    EXPECT_TRUE(r.written);
    // Only a store into the XPDL source reports xpdlSwitched.
    EXPECT_FALSE(r.xpdlSwitched);
    EXPECT_EQ(m_->DataGlb, expected);
  }
}

TEST_F(GeneralRules, StoreRefusesRowsOutsideThePopupAndPositionsNotInUse) {
  struct Case {
    int source, row, column, choiceRow;
  };
  // Refused: rows past each popup, negative rows, positions without a setting, XPDL settings while
  // the source is 1 or 3, and rows -1 and 4.
  const Case cases[] = {{0, 0, 1, 2}, {0, 0, 1, -1}, {0, 0, 2, 17}, {0, 2, 4, 128}, {0, 2, 6, 50}, {0, 3, 1, 16},
                        {0, 0, 5, 0}, {0, 1, 3, 0},  {1, 2, 2, 0},  {3, 2, 6, 0},   {0, 4, 1, 0},  {0, -1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column << " choice " << c.choiceRow);
    // Filling with 9 makes any write of a zero or a chosen value show up against the snapshot.
    m_->DataGlb.fill(9);
    m_->DataGlb[6] = static_cast<Byte>(c.source);
    const auto before = m_->DataGlb;
    EXPECT_FALSE(StoreMidi(*m_, c.row, c.column, c.choiceRow).written);
    EXPECT_EQ(m_->DataGlb, before);
  }
}

TEST_F(GeneralRules, XpdlSourceSwitchesTheOtherXpdlSettingsAndKeepsTheirBytes) {
  // Planted XPDL bytes, so the switch back to Expression can show they were kept.
  Set({{7, 0}, {8, 128}, {9, 127}, {10, 0}, {11, 10}});
  MidiStore r = StoreMidi(*m_, 2, 1, 1);  // Switches-NO
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.xpdlSwitched);
  EXPECT_EQ(m_->DataGlb[6], 1);
  EXPECT_EQ(MidiCellText(*m_, 2, 1), "Source (Switches-NO)");
  for (int column = 2; column <= 6; ++column) {
    EXPECT_EQ(MidiCellText(*m_, 2, column), "");
    EXPECT_EQ(MidiLabel(*m_, 2, column), "Null");
    EXPECT_TRUE(MidiChoices(*m_, 2, column).empty());
  }
  r = StoreMidi(*m_, 2, 1, 0);  // Expression again: the bytes were kept
  EXPECT_TRUE(r.xpdlSwitched);
  EXPECT_EQ(MidiCellText(*m_, 2, 2), "Device (Device.01)");
  EXPECT_EQ(MidiCellText(*m_, 2, 3), "CC# (None)");
  EXPECT_EQ(MidiCellText(*m_, 2, 4), "Max.Value (127)");
  EXPECT_EQ(MidiCellText(*m_, 2, 5), "Min.Value (000)");
  EXPECT_EQ(MidiCellText(*m_, 2, 6), "Rate (10ms)");
  // The kept CC 128 selects row 128 ("None"), and rate 10 selects row 10.
  EXPECT_EQ(MidiChoiceRow(*m_, 2, 3), 128);
  EXPECT_EQ(MidiChoiceRow(*m_, 2, 6), 10);
}

TEST_F(GeneralRules, CellsShowingADevice) {
  // Device 4 is named by the XPDL device byte 7, cell (2, 2), and by the Tempo CC device byte 12,
  // cell (3, 1).
  Set({{6, 0}, {7, 4}, {12, 4}});
  EXPECT_EQ(MidiCellsShowingDevice(*m_, 4), (std::vector<CellRef>{{2, 2}, {3, 1}}));
  EXPECT_TRUE(MidiCellsShowingDevice(*m_, 3).empty());
  // Source 2 hides the XPDL cell, so only the Tempo CC cell still names device 4.
  Set({{6, 2}});
  EXPECT_EQ(MidiCellsShowingDevice(*m_, 4), (std::vector<CellRef>{{3, 1}}));
  // Codes 200 and -1 are no device, so no cell names them.
  Set({{12, 200}});
  EXPECT_TRUE(MidiCellsShowingDevice(*m_, 4).empty());
  EXPECT_TRUE(MidiCellsShowingDevice(*m_, 200).empty());
  EXPECT_TRUE(MidiCellsShowingDevice(*m_, -1).empty());
}

TEST_F(GeneralRules, RowTitles) {
  // Each of the four row titles is indented by two blanks.
  const auto titles = MidiRowTitles();
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[0], "  In/OUT/Dup.PC");
  EXPECT_EQ(titles[1], "  Time Clock");
  EXPECT_EQ(titles[2], "  XPDL");
  EXPECT_EQ(titles[3], "  Tempo CC");
}

}  // namespace
}  // namespace zv::global
