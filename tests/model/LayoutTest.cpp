/*
 * Checks the byte layout accessors of the device image. Each accessor returns a span into its
 * record for a valid index and an empty span for any other, and the tests measure a span by its
 * offset in the owning record (OffsetIn) and its size. ExpectSlots runs one repeated field through
 * the indices from AnyIndex. Further tests cover title fields per area, preset combination words,
 * copy-part ranges, BPM and volume codes, big-endian numbers and SysEx slots. Several of them
 * compare the whole record or image after refused calls to prove that nothing was written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"

namespace zv {
namespace {

using namespace layout;
using namespace test;

// Indices a byte, a 16-bit number or a careless caller can produce.
std::vector<std::int64_t> AnyIndex() {
  std::vector<std::int64_t> v = {-65536, -256, -2, -1, 256, 300, 65535, INT64_MAX, INT64_MIN, INT64_MIN + 1};
  // Every byte value is included, so each field's first, last and first invalid index are hit
  // whatever its count.
  for (int i = 0; i <= 255; ++i) v.push_back(i);
  return v;
}

// spanAt(i) must be the len bytes at base + stride * i for i in 0..count-1, and empty otherwise.
template <class Rec>
void ExpectSlots(const Rec& rec, const std::function<std::span<const Byte>(std::int64_t)>& spanAt, int count, int base,
                 int stride, int len) {
  // Example: preset MIDI message 3 must start at byte 112 + 4 * 3 = 124 of its record and be 4
  // bytes long.
  for (std::int64_t i : AnyIndex()) {
    const auto s = spanAt(i);
    if (i >= 0 && i < count) {
      // ASSERT returns from this helper at the first wrong index, so a broken field reports one
      // failure rather than one per index.
      ASSERT_EQ(OffsetIn(s, rec), base + stride * i) << "index " << i;
      ASSERT_EQ(s.size(), static_cast<std::size_t>(len)) << "index " << i;
    } else {
      ASSERT_TRUE(s.empty()) << "index " << i;
    }
  }
}

TEST(LayoutSlots, RepeatedFieldsOfRecords) {
  auto m = test::DefaultModule();
  const Module1& c = *m;  // const overloads; the mutable ones are used by the defaults
  const auto& pstRec = c.DataPst[5];
  const auto& swRec = c.DataSw[5];
  {
    SCOPED_TRACE("routing line");
    // Two 16-byte routing lines start at byte 56 of a preset record, so together they cover bytes
    // 56..87.
    ExpectSlots(
        pstRec, [&](auto i) { return pst::Line(pstRec, i); }, 2, 56, 16, 16);
  }
  {
    SCOPED_TRACE("preset MIDI message");
    ExpectSlots(
        pstRec, [&](auto i) { return pst::Midi(pstRec, i); }, 16, 112, 4, 4);
  }
  {
    SCOPED_TRACE("song entry");
    // Song entries are 4 bytes from byte 0, twelve of them, so bytes 0..47 hold the entries and
    // the song title follows at 48.
    ExpectSlots(
        c.DataSng[5], [&](auto i) { return sng::Entry(c.DataSng[5], i); }, 12, 0, 4, 4);
  }
  {
    SCOPED_TRACE("setlist position");
    ExpectSlots(
        c.DataSet[5], [&](auto i) { return set::Position(c.DataSet[5], i); }, 120, 0, 2, 2);
  }
  {
    SCOPED_TRACE("switch MIDI message, press");
    // A switch record holds a press block at offset 0 and a hold block at offset 56. Each block's
    // eight 5-byte messages begin 16 bytes into it, so press messages start at 16 and hold
    // messages at 72.
    ExpectSlots(
        swRec, [&](auto i) { return sw::Midi(swRec, sw::kPressBlock, i); }, 8, 16, 5, 5);
  }
  {
    SCOPED_TRACE("switch MIDI message, hold");
    ExpectSlots(
        swRec, [&](auto i) { return sw::Midi(swRec, sw::kHoldBlock, i); }, 8, 72, 5, 5);
  }
  {
    SCOPED_TRACE("device entry");
    ExpectSlots(
        c.DataDevInfo, [&](auto i) { return dev::Entry(c.DataDevInfo, i); }, 16, 0, 16, 16);
  }
  {
    SCOPED_TRACE("global section");
    // The three sections are not contiguous: they cover 0..15, 17..24 and 27..36, so bytes 16, 25
    // and 26 belong to none of them.
    const int first[] = {0, 17, 27};
    const int size[] = {16, 8, 10};
    for (std::int64_t s : AnyIndex()) {
      const auto span = glb::Section(c.DataGlb, s);
      if (s >= 0 && s < 3) {
        EXPECT_EQ(OffsetIn(span, c.DataGlb), first[s]);
        EXPECT_EQ(span.size(), static_cast<std::size_t>(size[s]));
      } else {
        EXPECT_TRUE(span.empty()) << s;
      }
    }
  }
}

// Block, AudioEntries and Midi accept only the two block bases, 0 and 56, as block argument. Any
// other value, even one inside a block such as 8 or 55, gives an empty span. The 8-byte audio
// entries start 8 bytes into each block.
TEST(LayoutSlots, SwitchBlocksOnlyAtTheirTwoBases) {
  auto m = test::DefaultModule();
  auto& rec = m->DataSw[0];
  EXPECT_EQ(OffsetIn(sw::Block(rec, sw::kPressBlock), rec), 0);
  EXPECT_EQ(OffsetIn(sw::Block(rec, sw::kHoldBlock), rec), 56);
  EXPECT_EQ(sw::Block(rec, sw::kHoldBlock).size(), 56u);
  EXPECT_EQ(OffsetIn(sw::AudioEntries(rec, sw::kPressBlock), rec), 8);
  EXPECT_EQ(OffsetIn(sw::AudioEntries(rec, sw::kHoldBlock), rec), 64);
  EXPECT_EQ(sw::AudioEntries(rec, sw::kHoldBlock).size(), 8u);
  for (std::int64_t base : {-56, -1, 1, 8, 55, 57, 112, 255}) {
    EXPECT_TRUE(sw::Block(rec, base).empty()) << base;
    EXPECT_TRUE(sw::AudioEntries(rec, base).empty()) << base;
    EXPECT_TRUE(sw::Midi(rec, base, 0).empty()) << base;
  }
}

TEST(LayoutTitles, TitleFieldOfEveryAreaAndIndex) {
  auto m = test::DefaultModule();
  const Module1& c = *m;
  // Area numbers run one past both ends (-1 and kAreaCount), so unknown areas must also give empty
  // spans.
  for (int area = -1; area <= kAreaCount; ++area) {
    for (std::int64_t i : AnyIndex()) {
      SCOPED_TRACE(testing::Message() << "area " << area << " index " << i);
      const auto s = TitleField(c, area, i);
      const Byte* expected = nullptr;
      // Title offsets per record: presets at 176, which is the last 16 bytes of the 192-byte
      // preset as PartTtl confirms below, songs at 48, setlists at 240 and switches at 112. Page
      // and device titles are packed at 16 * i in one block each.
      if (area == AreaPst && i < 901 && i >= 0) expected = c.DataPst[i].data() + 176;
      if (area == AreaSng && i < 900 && i >= 0) expected = c.DataSng[i].data() + 48;
      if (area == AreaSet && i < 64 && i >= 0) expected = c.DataSet[i].data() + 240;
      if (area == AreaSw && i < 96 && i >= 0) expected = c.DataSw[i].data() + 112;
      if (area == AreaPgTtl && i < 16 && i >= 0) expected = c.DataPgTtl.data() + 16 * i;
      if (area == AreaDevTtl && i < 16 && i >= 0) expected = c.DataDevTtl.data() + 16 * i;
      if (expected == nullptr) {
        ASSERT_TRUE(s.empty());
      } else {
        ASSERT_EQ(s.data(), expected);
        ASSERT_EQ(s.size(), 16u);
        // The mutable overload must point at the same bytes, so a write through it changes what
        // the const overload reads.
        ASSERT_EQ(TitleField(*m, area, i).data(), expected);  // mutable overload alike
      }
    }
  }
}

// Each of the eight pages has a 16-bit word stored low byte first, and the second argument picks
// one of two tables. The writes show page 2 of the true table at bytes 20..21 and page 7 of the
// false table at bytes 14..15, so the tables start at bytes 16 and 0.
TEST(LayoutPreset, CombinationIsLowByteFirstAndPageChecked) {
  auto m = test::DefaultModule();
  auto& rec = m->DataPst[0];
  EXPECT_EQ(pst::Combination(rec, false, 3), 7);  // factory: Out.L, Out.R, Buf.In
  EXPECT_EQ(pst::Combination(rec, false, 4), 1);  // factory: Buf.Out
  EXPECT_EQ(pst::Combination(rec, true, 3), 0);

  pst::SetCombination(rec, true, 2, 0x0ABC);
  EXPECT_EQ(rec[20], 0xBC);
  EXPECT_EQ(rec[21], 0x0A);
  EXPECT_EQ(pst::Combination(rec, true, 2), 0x0ABC);
  EXPECT_EQ(pst::Combination(rec, false, 2), 0);

  // With 0xF3 in the high byte the word reads 0xF300. The or-with-1 rewrite still carries that
  // byte, so byte 15 keeps 0xF3 and only byte 14 becomes 1.
  rec[15] = 0xF3;  // unused high bits from the unit stay visible and survive a rewrite
  EXPECT_EQ(pst::Combination(rec, false, 7), 0xF300);
  pst::SetCombination(rec, false, 7, pst::Combination(rec, false, 7) | 1);
  EXPECT_EQ(rec[14], 1);
  EXPECT_EQ(rec[15], 0xF3);

  const auto before = rec;
  // Pages outside 0..7 read as 0 and SetCombination ignores them, which the comparison with the
  // copy taken before the loop confirms.
  for (std::int64_t page : {std::int64_t{-1}, std::int64_t{8}, std::int64_t{255}, INT64_MIN}) {
    EXPECT_EQ(pst::Combination(rec, false, page), 0);
    pst::SetCombination(rec, true, page, 0xFFFF);
  }
  EXPECT_EQ(rec, before);
}

TEST(LayoutPreset, CopyPartRanges) {
  // Ranges are inclusive at both ends: the 16-byte title at 176 ends at 191. The audio, MIDI and
  // title parts split the whole record without gaps.
  EXPECT_EQ(pst::PartRange(PartAll), (ByteRange{0, 191}));
  EXPECT_EQ(pst::PartRange(PartAud), (ByteRange{0, 103}));
  EXPECT_EQ(pst::PartRange(PartMidi), (ByteRange{104, 175}));
  EXPECT_EQ(pst::PartRange(PartTtl), (ByteRange{176, 191}));
  for (std::int64_t part : {-1, 4, 255}) EXPECT_EQ(pst::PartRange(part).size(), 0) << part;
}

// bpm::Row maps codes 39..211 to rows 0..172 as code - 39, and bpm::Code is expected to invert it.
// Codes outside that range, and rows outside 0..172, give -1.
TEST(LayoutCodes, BpmCodeAndRow) {
  EXPECT_EQ(bpm::Row(39), 0);
  EXPECT_EQ(bpm::Row(40), 1);
  EXPECT_EQ(bpm::Row(209), 170);
  EXPECT_EQ(bpm::Row(210), 171);
  EXPECT_EQ(bpm::Row(211), 172);
  for (std::int64_t code : AnyIndex()) {
    const int row = bpm::Row(code);
    if (code >= 39 && code <= 211) {
      EXPECT_EQ(bpm::Code(row), code);
    } else {
      EXPECT_EQ(row, -1) << code;
    }
  }
  for (std::int64_t row : {std::int64_t{-1}, std::int64_t{173}, std::int64_t{255}, INT64_MAX, INT64_MIN})
    EXPECT_EQ(bpm::Code(row), -1) << row;
}

// Rows step 0.5 dB from -48.5 dB, so row r reads (r - 97) / 2 dB; row 127 is (127 - 97) / 2 =
// +15.0. Zero takes a leading blank instead of a sign. The set check proves that all 128 texts
// differ.
TEST(LayoutCodes, VolumeRowTexts) {
  struct Case {
    int row;
    const char* text;
  };
  const Case cases[] = {{0, "-48.5 dB"}, {1, "-48.0 dB"}, {2, "-47.5 dB"}, {95, "-1.0 dB"},   {96, "-0.5 dB"},
                        {97, " 0.0 dB"}, {98, "+0.5 dB"}, {99, "+1.0 dB"}, {126, "+14.5 dB"}, {127, "+15.0 dB"}};
  for (const auto& c : cases) EXPECT_EQ(vol::RowText(c.row), c.text) << c.row;

  std::set<std::string> texts;
  for (int row = 0; row < 128; ++row) texts.insert(vol::RowText(row));
  EXPECT_EQ(texts.size(), 128u);
  for (std::int64_t row : {std::int64_t{-1}, std::int64_t{128}, std::int64_t{255}, INT64_MIN, INT64_MAX})
    EXPECT_EQ(vol::RowText(row), "") << row;
}

TEST(LayoutCodes, SwitchParameterAndAudioEntryBits) {
  EXPECT_EQ(sw::IaPstChange(2), 1);  // Clr/Pst
  EXPECT_EQ(sw::IaPstChange(4), 2);  // NC/Pst
  EXPECT_EQ(sw::IaPstChange(0x99), 0);
  EXPECT_EQ(sw::IaGroup(96), 3);
  EXPECT_EQ(sw::IaGroup(0x9F), 0);
  // 0x97 and 0x17 differ only in bit 7, and only the value with bit 7 set reads as reversed.
  EXPECT_EQ(sw::AudioCode(0x97), sw::AudMute);
  EXPECT_TRUE(sw::AudioReverse(0x97));
  EXPECT_FALSE(sw::AudioReverse(0x17));
  EXPECT_EQ(route::kLoop3 + route::kCarryOver, route::kCarryFirst);
  EXPECT_EQ(route::kLoop12 + route::kCarryOver, route::kCarryLast);
}

// ReadHiLo and WriteHiLo use the first two bytes of a span, high byte first. 899 = 3 * 256 + 131
// gives bytes 3 and 131, and the other two bytes of the 4-byte song entry (39, 0) keep their
// values.
TEST(LayoutNumbers, HighByteFirst) {
  auto m = test::DefaultModule();
  auto entry = sng::Entry(m->DataSng[0], 2);
  EXPECT_EQ(ReadHiLo(entry), 2);
  WriteHiLo(entry, 899);
  EXPECT_EQ(Bytes(entry), (std::vector<int>{3, 131, 39, 0}));
  EXPECT_EQ(ReadHiLo(entry), 899);
  entry[0] = entry[1] = 0xFF;
  EXPECT_EQ(ReadHiLo(entry), 65535);

  const auto song = m->DataSng[0];
  // Song entry 12 is one past the last (0..11), so its span is empty: WriteHiLo writes nothing and
  // ReadHiLo reads 0.
  WriteHiLo(sng::Entry(m->DataSng[0], 12), 5);  // empty span: nothing
  EXPECT_EQ(ReadHiLo(sng::Entry(m->DataSng[0], 12)), 0);
  EXPECT_EQ(m->DataSng[0], song);
  // Setlist position 119 is the last one, at byte 119 * 2 = 238.
  WriteHiLo(set::Position(m->DataSet[1], 119), 0x1234);
  EXPECT_EQ(m->DataSet[1][238], 0x12);
  EXPECT_EQ(m->DataSet[1][239], 0x34);
}

// SysEx slots are 16 bytes, 16 to each DataSys block, so slot n starts at block n / 16, offset (n
// % 16) * 16. Slot 17 byte 3 therefore lands at DataSys[1][16 + 3], and slot 63 byte 15 at
// DataSys[3][240 + 15].
TEST(LayoutSysEx, SlotAddressingAndChecks) {
  auto m = test::DefaultModule();
  for (int n = 0; n < 64; ++n) {
    const auto slot = sysex::Slot(*m, n);
    ASSERT_EQ(slot.data(), m->DataSys[n / 16].data() + (n % 16) * 16) << n;
    ASSERT_EQ(slot.size(), 16u);
  }
  sysex::Set(*m, 17, 3, 0x42);
  EXPECT_EQ(m->DataSys[1][19], 0x42);
  EXPECT_EQ(sysex::Get(*m, 17, 3), 0x42);
  sysex::Set(*m, 63, 15, 0x7F);
  EXPECT_EQ(m->DataSys[3][255], 0x7F);

  // The whole image is copied before the loop, so the final comparison proves that no refused Set
  // wrote anywhere.
  const auto before = std::make_unique<DeviceImage>(m->image());
  for (std::int64_t n : AnyIndex()) {
    for (std::int64_t j : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{15}, std::int64_t{16}, INT64_MAX}) {
      // Valid pairs are skipped, so every pair that remains must read as sysex::kEmpty and take no
      // write.
      if (n >= 0 && n < 64 && j >= 0 && j < 16) continue;
      EXPECT_EQ(sysex::Get(*m, n, j), sysex::kEmpty);
      sysex::Set(*m, n, j, 1);
    }
    if (n < 0 || n >= 64) {
      EXPECT_TRUE(sysex::Slot(*m, n).empty());
    }
  }
  EXPECT_TRUE(m->image() == *before);
}

}  // namespace
}  // namespace zv
