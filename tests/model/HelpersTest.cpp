/*
 * Checks the small model helpers against tables of inputs and expected results: bit test, set and
 * clear limited to bits 0..11, the nibble clear of NibCapL, the hundreds/tens/ones split of
 * BcdConv and BcdDigits, zero padding, and reading and writing 16-byte title fields. Each table
 * case runs under SCOPED_TRACE so a failing expectation names its input. The device title tests
 * start from the default test module and write with StoreTitle into the same block that DevTtlRtn
 * reads back.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "TestImage.h"
#include "model/Helpers.h"

namespace zv {
namespace {

using namespace test;

// Each case gives the expected result of all three bit helpers for one value and bit; e.g. value 5
// (binary 101) at bit 1 tests false, sets to 7 and clears to 5 unchanged.
TEST(BitHelpers, TestSetAndClearTheTwelveBits) {
  struct Case {
    std::int64_t value;
    int bit;
    bool test;
    std::int64_t set;
    std::int64_t clear;
  };
  // Negative values work on their two's-complement bits: -1 has bit 3 set, and clearing it gives
  // -1 - 8 = -9. In 4096 + 2048 only bit 11 is touched, so bit 12 (4096) survives both set and
  // clear.
  const Case cases[] = {
      {5, 0, true, 5, 4},
      {5, 1, false, 7, 5},
      {7, 1, true, 7, 5},
      {7, 0, true, 7, 6},
      {6, 0, false, 7, 6},
      {2048, 11, true, 2048, 0},
      {0, 11, false, 2048, 0},
      {-1, 3, true, -1, -9},
      {4096, 11, false, 4096 + 2048, 4096},
      {0x0F0F, 8, true, 0x0F0F, 0x0E0F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " bit " << c.bit);
    EXPECT_EQ(BitTest(c.value, c.bit), c.test);
    EXPECT_EQ(BitSet(c.value, c.bit), c.set);
    EXPECT_EQ(BitClear(c.value, c.bit), c.clear);
  }
}

// A bit below 0 or above 11 is expected to make every helper a no-op, including INT_MIN and
// INT_MAX, where shifting by that amount would be undefined in C++.
TEST(BitHelpers, BitOutsideTheTwelveLeavesValueAlone) {
  for (int bit : {-1, 12, 31, 63, 64, INT_MIN, INT_MAX}) {
    for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, INT64_MAX, INT64_MIN}) {
      SCOPED_TRACE(testing::Message() << "value " << value << " bit " << bit);
      EXPECT_FALSE(BitTest(value, bit));
      EXPECT_EQ(BitSet(value, bit), value);
      EXPECT_EQ(BitClear(value, bit), value);
    }
  }
}

// NibCapL is expected to clear bits 4..7 (mask 0xF0) and nothing else: 245 is 0xF5 and leaves 5,
// and 496 is 0x1F0 and leaves 0x100 = 256.
TEST(BitHelpers, NibCapLClearsBitsFourToSevenOnly) {
  EXPECT_EQ(NibCapL(245), 5);
  EXPECT_EQ(NibCapL(496), 256);  // bit 8 stays
  EXPECT_EQ(NibCapL(96), 0);     // IA parameter with group 3 only
  EXPECT_EQ(NibCapL(2), 2);      // Clr/Pst stays
  EXPECT_EQ(NibCapL(-1), -1 & ~0xF0);
}

// BcdDigits returns {hundreds, tens, ones} and BcdConv stores the same array in the module's
// BcdNum. Hundreds is not capped, so 1234 gives {12, 3, 4}. Negative inputs give negative digits
// because C++ division truncates toward zero.
TEST(BcdConv, SplitsIntoHundredsTensOnes) {
  struct Case {
    std::int64_t n;
    std::array<std::int64_t, 3> digits;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},     {7, {0, 0, 7}},
      {64, {0, 6, 4}},    {100, {1, 0, 0}},
      {900, {9, 0, 0}},   {999, {9, 9, 9}},
      {1234, {12, 3, 4}}, {-123, {-1, -2, -3}},
      {-5, {0, 0, -5}},   {INT64_MIN, {INT64_MIN / 100, 0, -8}},
  };
  auto m = test::NewModule();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // The same module is reused for every case, so each BcdConv call must overwrite all three
    // entries of BcdNum.
    BcdConv(*m, c.n);
    EXPECT_EQ(m->BcdNum, c.digits);
    EXPECT_EQ(BcdDigits(c.n), c.digits);
  }
}

// The width only sets a minimum digit count, and longer numbers are kept whole. A minus sign comes
// before the padded digits, so -1 at width 2 is "-01". LLONG_MIN, whose magnitude does not fit in
// a signed 64-bit value, must still print in full.
TEST(ZeroPadded, PadsToTheWidthAndNeverCuts) {
  struct Case {
    std::int64_t n;
    int width;
    std::string text;
  };
  const Case cases[] = {
      {0, 3, "000"},       {1, 3, "001"}, {42, 3, "042"}, {900, 3, "900"}, {1024, 3, "1024"},
      {65536, 3, "65536"}, {5, 2, "05"},  {64, 2, "64"},  {-1, 2, "-01"},  {LLONG_MIN, 3, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZeroPadded(c.n, c.width), c.text) << c.n;
}

// TitleText is expected to trim bytes with codes up to the blank (space, tab, other control codes
// and NUL) from both ends only. Inner blanks and control bytes stay, and so do bytes above 126
// such as 0xFF.
TEST(TitleText, TrimsBytesUpToBlankAtBothEndsOnly) {
  struct Case {
    std::string field;  // 16 bytes
    std::string text;
  };
  const Case cases[] = {
      {std::string(16, ' '), ""},
      {std::string(16, '\0'), ""},
      {"Device.01       ", "Device.01"},
      {" Ab  cd         ", "Ab  cd"},
      {std::string("\t\r\n\x1f") + "x y" + std::string(9, '\0'), "x y"},
      {std::string("a\x01") + "b" + std::string(13, ' '),
       "a\x01"
       "b"},
      {std::string("!").append(14, ' ').append("~"), std::string("!").append(14, ' ').append("~")},
      {"\xff\x80" + std::string(14, ' '), "\xff\x80"},
      {"0123456789abcdef", "0123456789abcdef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.field));
    ASSERT_EQ(c.field.size(), 16u);
    // The field is zero-initialised before the case is copied over it, and the size assert above
    // makes sure all 16 bytes come from the case.
    std::array<Byte, 16> field{};
    std::copy(c.field.begin(), c.field.end(), field.begin());
    EXPECT_EQ(TitleText(field), c.text);
  }
  EXPECT_EQ(TitleText({}), "");
}

// StoreTitle keeps at most 16 code points and pads shorter text with blanks. Any code point
// outside 32..122 is replaced by '*', so '{', '}', '~', control codes, non-ASCII letters and an
// embedded NUL each become one star.
TEST(StoreTitle, PadsCutsAndStarsCharactersOutside32To122) {
  struct Case {
    std::u32string typed;
    std::string stored;  // 16 bytes
  };
  const Case cases[] = {
      {U"Ab", "Ab" + std::string(14, ' ')},
      {U"", std::string(16, ' ')},
      {U"0123456789abcdefXYZ", "0123456789abcdef"},
      {U" z{}~", " z***" + std::string(11, ' ')},
      {U"\x1f\u00e9\u20ac\U0001F3B8!", "****!" + std::string(11, ' ')},
      {std::u32string(U"a\0b", 3), "a*b" + std::string(13, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stored));
    // Only the first 16 of 20 bytes are passed in, and all 20 start as 0xEE, so the last 4 bytes
    // show whether StoreTitle wrote past its span.
    std::array<Byte, 20> buf;
    buf.fill(0xEE);
    StoreTitle(std::span(buf).first(16), c.typed);
    EXPECT_EQ(Bytes(std::span(buf).first(16)), std::vector<int>(c.stored.begin(), c.stored.end()));
    EXPECT_EQ(Bytes(std::span(buf).subspan(16)), test::Repeat(4, 0xEE));
  }
}

// The string_view overload takes each byte as a code of its own, so the two UTF-8 bytes of the
// accented letter become two stars.
TEST(StoreTitle, ByteTextTakesEachByteAsACode) {
  std::array<Byte, 16> field{};
  StoreTitle(field, std::string_view("G\xc3\xa9z{\x7f"));
  EXPECT_EQ(Bytes(field), Title("G**z**"));
}

// A 5-byte span receives "ab" and three blanks, and bytes 5..7 keep 0xEE. An empty span takes no
// write, so buf[0] still holds 'a' from the first call.
TEST(StoreTitle, NeverWritesPastAShortField) {
  std::array<Byte, 8> buf;
  buf.fill(0xEE);
  StoreTitle(std::span(buf).first(5), U"ab");
  EXPECT_EQ(Bytes(buf), (std::vector<int>{'a', 'b', ' ', ' ', ' ', 0xEE, 0xEE, 0xEE}));
  StoreTitle(std::span<Byte>{}, "abc");
  EXPECT_EQ(buf[0], 'a');
}

// Title n sits at offset 16 * n in DataDevTtl, so these subspans rewrite devices 3 and 4.
// DevTtlRtn returns them trimmed, and all-blank text comes back empty.
TEST(DevTtlRtn, TrimmedTitleOfDevicesZeroToFifteen) {
  auto m = test::DefaultModule();
  EXPECT_EQ(DevTtlRtn(*m, 0), "Device.01");
  EXPECT_EQ(DevTtlRtn(*m, 15), "Device.16");

  StoreTitle(std::span(m->DataDevTtl).subspan(16 * 3, 16), U"  Big  Muff ");
  EXPECT_EQ(DevTtlRtn(*m, 3), "Big  Muff");
  StoreTitle(std::span(m->DataDevTtl).subspan(16 * 4, 16), U"");
  EXPECT_EQ(DevTtlRtn(*m, 4), "");
}

// Numbers outside 0..15, including both 64-bit extremes, must give empty text rather than reach
// outside the title block.
TEST(DevTtlRtn, AnyOtherDeviceNumberGivesEmptyText) {
  auto m = test::DefaultModule();
  for (std::int64_t n :
       {std::int64_t{-1}, std::int64_t{16}, std::int64_t{17}, std::int64_t{255}, INT64_MAX, INT64_MIN}) {
    EXPECT_EQ(DevTtlRtn(*m, n), "") << n;
  }
}

}  // namespace
}  // namespace zv
