// Any byte may hold any value: every text, popup and row the page shows is computed for every value
// of every byte it reads, and none of them fails or writes a byte.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GlobalTestImage.h"
#include "pages/global/AudioRules.h"
#include "pages/global/DeviceRules.h"
#include "pages/global/GeneralRules.h"
#include "pages/global/OthersRules.h"
#include "pages/global/SysExRules.h"

namespace zv::global {
namespace {

// The tables the page reads.
struct Shown {
  std::array<Byte, 64> glb;
  std::array<Byte, 256> devInfo;
  std::array<Byte, 256> devTtl;
  std::array<std::array<Byte, 256>, 4> sys;
  bool operator==(const Shown&) const = default;
};
Shown Tables(const DeviceImage& i) { return {i.DataGlb, i.DataDevInfo, i.DataDevTtl, i.DataSys}; }

void CheckRow(int row, const Choices& c) { EXPECT_TRUE(row == -1 || (row >= 0 && row < static_cast<int>(c.size()))); }

// A section's list and its popups for every row (0 General Setting, 1 AUDIO, 2 OTHERS, 3 all);
// each popup's selected row lies inside its rows.
std::size_t ShowSections(const Module1& m, int section = 3) {
  std::size_t chars = 0;
  for (int r = 0; r < kMidiRows && (section == 0 || section == 3); ++r) {
    for (int c = 1; c <= kMidiPopups; ++c) {
      chars += MidiCellText(m, r, c).size() + MidiLabel(m, r, c).size();
      CheckRow(MidiChoiceRow(m, r, c), MidiChoices(m, r, c));
    }
  }
  for (int r = 0; r < kAudioRows && (section == 1 || section == 3); ++r) {
    chars += AudioCellText(m, r).size();
    CheckRow(AudioChoiceRow(m, r), AudioChoices(r));
  }
  for (int r = 0; r < kOthersRows && (section == 2 || section == 3); ++r) {
    chars += OthersCellText(m, r).size();
    CheckRow(OthersChoiceRow(m, r), OthersChoices(m, r));
  }
  return chars;
}

// The device list with the popups of every device, and the SysEx list.
std::size_t ShowLists(const Module1& m) {
  std::size_t chars = 0;
  for (int d = 0; d < kDevRows; ++d) {
    for (int c = 1; c <= 5; ++c) chars += DevCellText(m, d, c).size();
    for (int c = 2; c <= 5; ++c) CheckRow(DevChoiceRow(m, d, c), DevChoices(m, d, c));
    chars += DevTitleFieldText(m, d).size();
  }
  for (int n = 0; n < kSysExRows; ++n) {
    for (int c = 1; c <= 16; ++c) chars += SysExCellText(m, n, c).size();
  }
  return chars;
}

std::size_t ShowAll(const Module1& m) { return ShowSections(m) + ShowLists(m); }

// Every edge of every code range the page knows, and the values beyond them.
constexpr int kEdgeValues[] = {0,  1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  11,  12,  13,  15,  16, 17,
                               20, 21, 49, 50, 63, 64, 65, 119, 120, 126, 127, 128, 129, 200, 254, 255};

TEST(GlobalRobustness, EdgeValuesOfEverySectionByteShowWithoutWriting) {
  auto m = test::FactoryModule();
  const Module1& shown = *m;
  for (int b = 0; b < 64; ++b) {
    const int section = b < 16 ? 0 : b >= 17 && b <= 24 ? 1 : b >= 27 && b <= 36 ? 2 : -1;
    if (section < 0) continue;  // read by no list
    const Byte factory = m->DataGlb[b];
    for (int v : kEdgeValues) {
      SCOPED_TRACE(testing::Message() << "byte " << b << " value " << v);
      m->DataGlb[b] = static_cast<Byte>(v);
      const Shown before = Tables(*m);
      ShowSections(shown, section);
      ASSERT_TRUE(Tables(*m) == before);
    }
    m->DataGlb[b] = factory;
  }
}

TEST(GlobalRobustness, IndexBytesTogetherAtTheirExtremes) {
  auto m = test::FactoryModule();
  for (int v : {0, 1, 3, 15, 16, 17, 63, 64, 65, 119, 120, 127, 128, 129, 200, 254, 255}) {
    SCOPED_TRACE(v);
    m->DataGlb.fill(static_cast<Byte>(v));
    m->DataDevInfo.fill(static_cast<Byte>(v));
    m->DataDevTtl.fill(static_cast<Byte>(v));
    for (auto& row : m->DataSys) row.fill(static_cast<Byte>(v));
    const Shown before = Tables(*m);
    EXPECT_GT(ShowAll(*m), 0u);
    EXPECT_TRUE(Tables(*m) == before);
  }
}

TEST(GlobalRobustness, DeviceEntryBytesShowWithoutWriting) {
  auto m = test::FactoryModule();
  for (int b = 0; b < 4; ++b) {
    for (int v : kEdgeValues) {
      m->DataDevInfo[16 * 3 + b] = static_cast<Byte>(v);
      const Shown before = Tables(*m);
      ShowLists(*m);
      ASSERT_TRUE(Tables(*m) == before) << "byte " << b << " value " << v;
    }
  }
}

}  // namespace
}  // namespace zv::global
