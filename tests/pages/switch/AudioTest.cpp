// The AUDIO panel: list texts, popups, picks and the audio exclusivity rule.
#include "pages/switch/SwitchAudio.h"

#include <gtest/gtest.h>

#include "TestImage.h"

namespace zv::sw {
namespace {

namespace lsw = layout::sw;

// An image with no IA blocks at all, so that each case sets up only what it names.
class AudioFixture : public ::testing::Test {
 public:
  // Starts each case from a new image and sets both blocks of all 96 records to action None, so no
  // IA block exists until a case adds one.
  void SetUp() override {
    m_ = test::NewModule();
    for (int r = 0; r < 96; ++r) {
      StoreAction(*m_, r, false, lsw::ActNone);
      StoreAction(*m_, r, true, lsw::ActNone);
    }
  }
  // Block (record, hold) made IA with the given parameter and first entries.
  void Ia(int record, bool hold, int param, std::initializer_list<int> entries) {
    // StoreAction makes the block IA; its parameter and entries are then written straight into the
    // record.
    ASSERT_TRUE(StoreAction(*m_, record, hold, lsw::ActIa));
    // A record has its press block at byte 0 and its hold block at byte 56; byte 1 of a block is
    // the parameter, and the audio entries start at byte 8.
    const int b = hold ? 56 : 0;
    m_->DataSw[record][b + 1] = static_cast<Byte>(param);
    int i = 0;
    for (int e : entries) m_->DataSw[record][b + 8 + i++] = static_cast<Byte>(e);
  }
  Byte Entry(int record, bool hold, int i) { return m_->DataSw[record][(hold ? 56 : 0) + 8 + i]; }
  std::unique_ptr<Module1> m_;
};

// Parameter values whose Pst Change bits (bits 1 and 2) read Link/Pst, Clr/Pst and NC/Pst, with
// every other bit clear.
constexpr int kLinkPst = 0;
constexpr int kClrPst = 2;
constexpr int kNcPst = 4;

// CheckAud returns 1 when the code is free and 0 when another IA block set to Link/Pst already
// holds it; the edited block itself is skipped, but the other block of the same record is not.
TEST_F(AudioFixture, ExclusivityScan) {
  struct Case {
    const char* name;
    void (*setup)(AudioFixture&);
    int record;
    bool hold;
    int code;
    int free;
  };
  const Case cases[] = {
      {"same block, other entry",
       [](AudioFixture& f) {
         f.Ia(0, false, kLinkPst, {0, 3});
       },
       0, false, 3, 1},
      {"own hold block", [](AudioFixture& f) { f.Ia(0, false, kLinkPst, {3}); }, 0, true, 3, 0},
      {"own press block", [](AudioFixture& f) { f.Ia(0, true, kLinkPst, {3}); }, 0, false, 3, 0},
      {"page 8 holds Vol.A",
       [](AudioFixture& f) {
         // Entry 7 of the hold block of record 95, the last record, so the scan must reach the end
         // of the table.
         f.Ia(95, true, kLinkPst, {0, 0, 0, 0, 0, 0, 0, 13});
       },
       0, false, 13, 0},
      {"reverse polarity counts", [](AudioFixture& f) { f.Ia(30, false, kLinkPst, {3 + 128}); }, 1, false, 3, 0},
      {"holder is Clr/Pst", [](AudioFixture& f) { f.Ia(30, false, kClrPst, {3}); }, 1, false, 3, 1},
      {"holder is NC/Pst", [](AudioFixture& f) { f.Ia(30, false, kNcPst, {3}); }, 1, false, 3, 1},
      {"holder Momentary and grouped", [](AudioFixture& f) { f.Ia(30, false, 0x61, {3}); }, 1, false, 3, 0},
      {"holder not IA",
       [](AudioFixture& f) {
         f.Ia(30, false, kLinkPst, {3});
         // Byte 0 is the action; overwriting it keeps the parameter and entries but makes the
         // block no longer IA.
         f.m_->DataSw[30][0] = lsw::ActPreset;
       },
       1, false, 3, 1},
      {"code 0 never collides", [](AudioFixture& f) { f.Ia(30, false, kLinkPst, {0}); }, 1, false, 0, 1},
      {"entry with reverse and code 0", [](AudioFixture& f) { f.Ia(30, false, kLinkPst, {128}); }, 1, false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is called again so that each case starts from a fresh image without the previous
    // case's blocks.
    SetUp();
    c.setup(*this);
    const auto before = m_->image();
    EXPECT_EQ(CheckAud(*m_, c.record, c.hold, c.code), c.free);
    // The scan only reads, so the image must be unchanged whatever it returns.
    EXPECT_TRUE(m_->image() == before);
  }
}

TEST_F(AudioFixture, RefusedPickStoresNoneKeepingPolarity) {
  Ia(80, false, kLinkPst, {3});            // page 7 holds Loop.3
  Ia(2, true, kLinkPst, {0, 0, 5 + 128});  // edited: hold block of record 2, entry 2 Reverse
  const auto holder = m_->DataSw[80];
  // Code 3 is held by record 80's Link/Pst press block, so the pick is refused: the result carries
  // code 0 and the conflict text, and the entry becomes None but keeps its Reverse bit, 5+128
  // giving 128.
  const AssignResult r = PickAssign(*m_, 2, true, 2, 3);
  EXPECT_EQ(r, (AssignResult{true, true, 0, kAudioConflictText}));
  EXPECT_EQ(r.message, "Check the Audio action of the other IA switch!");
  EXPECT_EQ(Entry(2, true, 2), 128);
  EXPECT_EQ(m_->DataSw[80], holder);  // the holder is not changed

  // Accepted: a free code, None, or any code in a block that is not Link/Pst.
  EXPECT_EQ(PickAssign(*m_, 2, true, 2, 12), (AssignResult{true, false, 12, {}}));
  // Bit 7 holds Reverse, so code 12 is stored as 12+128, 140.
  EXPECT_EQ(Entry(2, true, 2), 140);
  EXPECT_EQ(PickAssign(*m_, 2, true, 2, 0), (AssignResult{true, false, 0, {}}));
  EXPECT_EQ(Entry(2, true, 2), 128);
  // Byte 57 is the parameter of record 2's hold block; NC/Pst takes it out of the scan, so code 3
  // is accepted and stored as 3+128, 131.
  m_->DataSw[2][57] = kNcPst;
  EXPECT_EQ(PickAssign(*m_, 2, true, 2, 3), (AssignResult{true, false, 3, {}}));
  EXPECT_EQ(Entry(2, true, 2), 131);
}

TEST_F(AudioFixture, PolarityPickKeepsTheCode) {
  Ia(13, true, kLinkPst, {0, 0, 12});
  // Polarity 1 sets bit 7 and 0 clears it, leaving the low seven bits; entry 2 of the hold block
  // is record byte 56+8+2, 66.
  ASSERT_TRUE(PickPolarity(*m_, 13, true, 2, 1));
  EXPECT_EQ(m_->DataSw[13][66], 140);
  ASSERT_TRUE(PickPolarity(*m_, 13, true, 2, 0));
  EXPECT_EQ(m_->DataSw[13][66], 12);
  // A stored code with no popup row keeps its code.
  m_->DataSw[13][66] = 50;
  ASSERT_TRUE(PickPolarity(*m_, 13, true, 2, 1));
  // Code 50 lies past the 24 assign rows, yet Reverse still gives 50+128, 178.
  EXPECT_EQ(m_->DataSw[13][66], 178);
}

TEST_F(AudioFixture, PicksNeedAnIaBlockAndRangedInput) {
  Ia(4, false, kLinkPst, {});
  ASSERT_TRUE(StoreAction(*m_, 5, false, lsw::ActPreset));
  const auto before = m_->image();
  // Each refusal has a single cause: record 5 is not IA, entry 8 or -1 is outside 0..7, code 24 is
  // past the last assign row, and record 96 is past record 95.
  EXPECT_FALSE(PickAssign(*m_, 5, false, 0, 3).stored);  // not IA
  EXPECT_FALSE(PickAssign(*m_, 4, false, 8, 3).stored);
  EXPECT_FALSE(PickAssign(*m_, 4, false, -1, 3).stored);
  EXPECT_FALSE(PickAssign(*m_, 4, false, 0, 24).stored);
  EXPECT_FALSE(PickAssign(*m_, 96, false, 0, 3).stored);
  EXPECT_FALSE(PickPolarity(*m_, 5, false, 0, 1));
  // Polarity takes only 0 or 1.
  EXPECT_FALSE(PickPolarity(*m_, 4, false, 0, 2));
  EXPECT_FALSE(PickPolarity(*m_, 4, true, 0, 1));  // its hold block is None
  EXPECT_TRUE(m_->image() == before);
}

TEST(AudioTexts, ListAndPopups) {
  Block b;
  b.action = lsw::ActIa;
  // Each audio entry is a code and a polarity, where 1 is shown as Reverse.
  b.audio[0] = {13, 1};
  b.audio[1] = {23, 0};
  b.audio[2] = {24, 0};  // no name
  b.audio[3] = {127, 1};
  const auto rows = AudioListTexts(b);
  EXPECT_EQ(rows[0], (AudioRowTexts{"Vol.A", "Reverse"}));
  EXPECT_EQ(rows[1], (AudioRowTexts{"Mute", "Normal"}));
  // A code with no name gives an empty name but still gets its polarity text.
  EXPECT_EQ(rows[2], (AudioRowTexts{"", "Normal"}));
  EXPECT_EQ(rows[3], (AudioRowTexts{"", "Reverse"}));
  EXPECT_EQ(rows[7], (AudioRowTexts{"None", "Normal"}));

  const AudioPopups p = AudioPopupsFor(b, 0);
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.assignCaption, "Assign");
  EXPECT_EQ(p.polarityCaption, "Polarity");
  ASSERT_EQ(p.assign.size(), 24u);
  EXPECT_EQ(p.assign[16], (Choice{"Buf.Out", 16}));
  // The selected rows are entry 0's code and polarity; a code with no assign row, such as 24,
  // gives -1.
  EXPECT_EQ(p.assignRow, 13);
  EXPECT_EQ(p.polarityRow, 1);
  EXPECT_EQ(AudioPopupsFor(b, 2).assignRow, -1);
  EXPECT_EQ(PickedAudioRow(b, 7), 7);
  EXPECT_EQ(PickedAudioRow(b, 8), -1);

  // Any action other than IA gives blank list rows, disabled popups captioned Null, an empty
  // assign list and no picked row.
  for (int action : {0, 1, 3, 255}) {
    SCOPED_TRACE(action);
    b.action = action;
    EXPECT_EQ(AudioListTexts(b), (std::array<AudioRowTexts, 8>{}));
    const AudioPopups off = AudioPopupsFor(b, 0);
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.assignCaption, "Null");
    EXPECT_EQ(off.polarityCaption, "Null");
    EXPECT_TRUE(off.assign.empty());
    EXPECT_EQ(off.assignRow, -1);
    EXPECT_EQ(PickedAudioRow(b, 0), -1);
  }
}

}  // namespace
}  // namespace zv::sw
