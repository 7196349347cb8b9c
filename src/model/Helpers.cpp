/*
 * Bit, decimal-digit and title-text helpers that work on plain values and spans. Only BcdConv
 * keeps state, in m.BcdNum. StoreTitle writes titles into the image and TitleText reads them back.
 */
#include "Helpers.h"

#include <algorithm>

namespace zv {

std::string ZeroPadded(std::int64_t n, int width) {
  // Negating n + 1 and then adding 1 keeps the magnitude of the most negative int64 from
  // overflowing.
  const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  // The sign goes in after the padding, so width counts digits only: -7 at width 2 gives "-07".
  if (n < 0) digits.insert(0, 1, '-');
  return digits;
}

namespace {

constexpr int kHighestBit = 11;

constexpr bool KnownBit(int bit) { return bit >= 0 && bit <= kHighestBit; }
constexpr std::int64_t Weight(int bit) { return std::int64_t{1} << bit; }

constexpr bool IsTitleBlank(Byte b) { return b <= 32; }

constexpr Byte TitleByte(std::uint32_t c) { return c >= 32 && c <= 122 ? static_cast<Byte>(c) : Byte{'*'}; }
constexpr std::uint32_t Code(char c) { return static_cast<unsigned char>(c); }
constexpr std::uint32_t Code(char32_t c) { return c; }

template <typename Text>
void StoreTitleText(std::span<Byte> field, Text text) {
  // A field shorter than 16 bytes takes only its own length, and longer text is cut off there.
  const std::size_t n = std::min<std::size_t>(field.size(), kTitleLength);
  for (std::size_t j = 0; j < n; ++j) field[j] = j < text.size() ? TitleByte(Code(text[j])) : Byte{' '};
}

}  // namespace

bool BitTest(std::int64_t value, int bit) { return KnownBit(bit) && (value & Weight(bit)) == Weight(bit); }

std::int64_t BitSet(std::int64_t value, int bit) { return KnownBit(bit) ? value | Weight(bit) : value; }

std::int64_t BitClear(std::int64_t value, int bit) { return KnownBit(bit) ? value & ~Weight(bit) : value; }

std::int64_t NibCapL(std::int64_t value) {
  // For example, 0x1F5 becomes 0x105: bits 4..7 are cleared and bit 8 stays.
  for (int bit = 4; bit <= 7; ++bit) value = BitClear(value, bit);
  return value;
}

std::array<std::int64_t, 3> BcdDigits(std::int64_t n) {
  const std::int64_t r = n % 100;
  // 905 gives {9,0,5}. Hundreds are not capped, so 1234 gives {12,3,4}.
  return {n / 100, r / 10, r % 10};
}

void BcdConv(Module1& m, std::int64_t n) { m.BcdNum = BcdDigits(n); }

std::string DevTtlRtn(const DeviceImage& image, std::int64_t n) {
  return TitleText(layout::TitleField(image, AreaDevTtl, n));
}

std::string TitleText(std::span<const Byte> field) {
  auto first = std::find_if_not(field.begin(), field.end(), IsTitleBlank);
  // The search from the back stops at first, and base() turns the reverse position into one past
  // the last non-blank byte. An all-blank field gives first == last and an empty string.
  auto last = std::find_if_not(field.rbegin(), std::make_reverse_iterator(first), IsTitleBlank).base();
  return std::string(first, last);
}

void StoreTitle(std::span<Byte> field, std::u32string_view text) { StoreTitleText(field, text); }

void StoreTitle(std::span<Byte> field, std::string_view asciiText) { StoreTitleText(field, asciiText); }

}  // namespace zv
