/*
 * Tests the pure transfer rules for the 64-byte global record. These rules cover which bytes each
 * of the three sections owns, how a section read copies the unit's bytes into the image, and how a
 * section write merges them. They also cover how RefreshAfter turns a before/after pair into the
 * sections and dependent lists that must be redisplayed, plus the menu and row texts of the five
 * global lists. The fixture gives every image byte its own index and every unit byte 200, so each
 * expectation shows where a byte came from.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "GlobalTestImage.h"
#include "pages/global/TransferRules.h"

namespace zv::global {
namespace {

class TransferRules : public testing::Test {
 protected:
  void SetUp() override {
    m_ = test::FactoryModule();
    // After this, an expected value equal to the index means the image kept its own byte.
    std::iota(m_->DataGlb.begin(), m_->DataGlb.end(), Byte{0});  // image byte i holds i
    // 200 is no index below 64, so a 200 in the image can only have come from the unit's record.
    unit_.fill(200);                                             // the unit's record
  }
  std::unique_ptr<Module1> m_;
  GlbRecord unit_{};
};

// The bounds are inclusive: section 1 spans 17..24, so bytes 16 and 25 both fall outside it.
bool InSection(int section, int byte) {
  const auto r = SectionBytes(section);
  return byte >= r.first && byte <= r.last;
}

TEST_F(TransferRules, SectionsAndAreas) {
  EXPECT_EQ(SectionBytes(0), (layout::ByteRange{0, 15}));
  EXPECT_EQ(SectionBytes(1), (layout::ByteRange{17, 24}));
  EXPECT_EQ(SectionBytes(2), (layout::ByteRange{27, 36}));
  EXPECT_EQ(SectionBytes(3).size(), 0);
  EXPECT_EQ(SectionBytes(-1).size(), 0);
  EXPECT_EQ(SectionOf(GlbList::kGeneral), 0);
  EXPECT_EQ(SectionOf(GlbList::kAudio), 1);
  EXPECT_EQ(SectionOf(GlbList::kOthers), 2);
  // Device List and MIDI SysEx own no bytes of this record, so they map to -1 and never take a
  // section read or write.
  EXPECT_EQ(SectionOf(GlbList::kDevices), -1);
  EXPECT_EQ(SectionOf(GlbList::kSysEx), -1);
}

TEST_F(TransferRules, SectionReadTakesOnlyTheSectionsBytes) {
  for (int section = 0; section < 3; ++section) {
    SCOPED_TRACE(section);
    // Reset on each pass, because the previous section's read left 200s in the image.
    std::iota(m_->DataGlb.begin(), m_->DataGlb.end(), Byte{0});
    EXPECT_TRUE(ApplySectionRead(*m_, section, unit_));
    // For section 1, bytes 17..24 become 200 while byte 16 keeps 16 and byte 25 keeps 25.
    for (int b = 0; b < 64; ++b) EXPECT_EQ(m_->DataGlb[b], InSection(section, b) ? 200 : b) << b;
  }
}

TEST_F(TransferRules, ReadTakesMaxBankSongAsTheUnitHoldsIt) {
  unit_[27] = 4;
  unit_[30] = 150;
  // Even with byte 27 at 4, the read stores byte 30 as the unit gave it, 150, with no clamping.
  ASSERT_TRUE(ApplySectionRead(*m_, kOthersSection, unit_));
  EXPECT_EQ(m_->DataGlb[30], 150);  // limited only by the next full redisplay
}

TEST_F(TransferRules, SectionWriteKeepsTheUnitsOtherBytes) {
  for (int section = 0; section < 3; ++section) {
    SCOPED_TRACE(section);
    std::iota(m_->DataGlb.begin(), m_->DataGlb.end(), Byte{0});
    EXPECT_TRUE(MergeSectionWrite(*m_, section, unit_));
    // The write is the mirror of the read: the image keeps its own bytes inside the section and
    // takes the unit's 200 everywhere else.
    for (int b = 0; b < 64; ++b) EXPECT_EQ(m_->DataGlb[b], InSection(section, b) ? b : 200) << b;
  }
}

TEST_F(TransferRules, IncompleteRecordOrUnknownSectionChangesNothing) {
  const auto before = m_->DataGlb;
  // 63 bytes is one short of the record, so both calls must refuse it.
  const std::vector<Byte> partial(63, 200);
  EXPECT_FALSE(ApplySectionRead(*m_, 0, partial));
  EXPECT_FALSE(MergeSectionWrite(*m_, 1, partial));
  EXPECT_FALSE(ApplySectionRead(*m_, 0, {}));
  EXPECT_FALSE(MergeSectionWrite(*m_, 2, {}));
  EXPECT_FALSE(ApplySectionRead(*m_, 3, unit_));
  EXPECT_FALSE(MergeSectionWrite(*m_, -1, unit_));
  // No refused call may leave a partial update behind.
  EXPECT_EQ(m_->DataGlb, before);
  // A longer buffer (the 257-byte record buffer) counts by its first 64 bytes.
  std::vector<Byte> longer(257, 9);
  // Only the first 64 bytes count: byte 27 of section 2 takes 9, and byte 37, just past the
  // section's end at 36, keeps 37.
  EXPECT_TRUE(ApplySectionRead(*m_, 2, longer));
  EXPECT_EQ(m_->DataGlb[27], 9);
  EXPECT_EQ(m_->DataGlb[37], 37);
}

TEST_F(TransferRules, RefreshAfterComparesBeforeAndAfter) {
  const GlbRecord before = m_->DataGlb;
  GlbRecord after = before;
  // Identical records give a default SectionRefresh, with no section and neither flag set.
  EXPECT_EQ(RefreshAfter(before, after), SectionRefresh{});

  // Byte 18 lies in AUDIO (17..24), and a change there also raises changePstOdr.
  after[18] ^= 1;
  SectionRefresh r = RefreshAfter(before, after);
  EXPECT_EQ(r.sections, (std::array<bool, 3>{false, true, false}));
  EXPECT_TRUE(r.changePstOdr);
  EXPECT_FALSE(r.changeSngPis);

  after = before;
  // Byte 29 lies in OTHERS and raises changeSngPis, and byte 3 marks General, so two sections are
  // reported at once.
  after[29] = 9;
  after[3] = 1;
  r = RefreshAfter(before, after);
  EXPECT_EQ(r.sections, (std::array<bool, 3>{true, false, true}));
  EXPECT_FALSE(r.changePstOdr);
  EXPECT_TRUE(r.changeSngPis);

  // Bytes 16, 40 and 63 lie between or after the sections and trigger nothing. Byte 24 is inside
  // AUDIO's range even though its seven rows show only seven of the eight bytes, so it still marks
  // AUDIO.
  after = before;  // bytes of no section, and AUDIO byte 24, which no row shows
  after[16] = 1;
  after[40] = 1;
  after[63] = 1;
  EXPECT_EQ(RefreshAfter(before, after), SectionRefresh{});
  after[24] = 99;
  EXPECT_EQ(RefreshAfter(before, after).sections, (std::array<bool, 3>{false, true, false}));
}

TEST_F(TransferRules, WriteOfOneSectionReportsWhatTheUnitChangedElsewhere) {
  unit_ = m_->DataGlb;
  // The unit matches the image except at byte 18. Writing section 0 takes the unit's bytes outside
  // 0..15, so byte 18 changes in the image and AUDIO must be redisplayed.
  unit_[18] = 1 - m_->DataGlb[18];  // the unit's Loop12 Rtn differs
  unit_[29] = m_->DataGlb[29];
  const GlbRecord before = m_->DataGlb;
  ASSERT_TRUE(MergeSectionWrite(*m_, 0, unit_));
  const SectionRefresh r = RefreshAfter(before, m_->DataGlb);
  EXPECT_EQ(r.sections, (std::array<bool, 3>{false, true, false}));
  EXPECT_TRUE(r.changePstOdr);
  EXPECT_FALSE(r.changeSngPis);
}

TEST_F(TransferRules, MenuTextsOfTheFiveLists) {
  struct Case {
    GlbList list;
    const char* read;
    const char* write;
  };
  const Case cases[] = {
      {GlbList::kGeneral, "Read General Setting from Zandorvik", "Write General Setting to Zandorvik"},
      {GlbList::kDevices, "Read Device List from Zandorvik", "Write Device List to Zandorvik"},
      {GlbList::kSysEx, "Read MIDI SysEx from Zandorvik", "Write MIDI SysEx to Zandorvik"},
      {GlbList::kAudio, "Read AUDIO from Zandorvik", "Write AUDIO to Zandorvik"},
      {GlbList::kOthers, "Read OTHERS from Zandorvik", "Write OTHERS to Zandorvik"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    EXPECT_EQ(MenuOf(c.list).read, c.read);
    EXPECT_EQ(MenuOf(c.list).write, c.write);
  }
}

TEST_F(TransferRules, RowTitlesOfTheFiveLists) {
  const auto general = RowTitles(GlbList::kGeneral);
  const auto devices = RowTitles(GlbList::kDevices);
  const auto sysex = RowTitles(GlbList::kSysEx);
  const auto audio = RowTitles(GlbList::kAudio);
  const auto others = RowTitles(GlbList::kOthers);
  EXPECT_EQ(general.size(), 4u);
  ASSERT_EQ(devices.size(), 16u);
  ASSERT_EQ(sysex.size(), 64u);
  // Every row title starts with two blanks.
  EXPECT_EQ(audio, (std::vector<std::string>{"  Clickless", "  Loop12 Rtn", "  Func.Switch1", "  Func.Switch2",
                                             "  Func.Switch3", "  Func.Switch4", "  Iso-Out"}));
  EXPECT_EQ(others,
            (std::vector<std::string>{"  Operation Mode", "  2nd Press Preset", "  Preset/BankSong", "  Max.BankSong",
                                      "  Max.Page Scroll", "  Max.Page Execute", "  Song Title Display",
                                      "  Hold Switch Time", "  Hold Switch Scroll", "  LCD Brightness"}));
  // Device and SysEx rows are numbered from 1 with two digits, so index 9 reads "Dev.10".
  EXPECT_EQ(devices[0], "  Dev.01");
  EXPECT_EQ(devices[9], "  Dev.10");
  EXPECT_EQ(devices[15], "  Dev.16");
  EXPECT_EQ(sysex[0], "  SysEx.01");
  EXPECT_EQ(sysex[63], "  SysEx.64");
}

}  // namespace
}  // namespace zv::global
