#pragma once
// Bit, digit and title helpers shared by the pages.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Layout.h"
#include "Module1.h"

namespace zv {

// Bits 0..11 (bit 0 weighs 1); for any other bit BitTest is false and BitSet/BitClear return value.
bool BitTest(std::int64_t value, int bit);
std::int64_t BitSet(std::int64_t value, int bit);
std::int64_t BitClear(std::int64_t value, int bit);
std::int64_t NibCapL(std::int64_t value);  // clears bits 4..7

// Hundreds, tens and ones digits of n into m.BcdNum (truncating division, remainder takes n's sign).
void BcdConv(Module1& m, std::int64_t n);
// The same three digits as a value.
std::array<std::int64_t, 3> BcdDigits(std::int64_t n);

// n in decimal with at least `width` digits, zeros in front ("007", "100"; "-07" for -7).
std::string ZeroPadded(std::int64_t n, int width);

// Title of external device n (0..15), trimmed; empty for any other n.
std::string DevTtlRtn(const DeviceImage& image, std::int64_t n);

// A 16-byte title field read as text: its bytes as they are, leading and trailing white space
// (bytes 0..32) removed, inner blanks kept.
std::string TitleText(std::span<const Byte> field);

// Stores typed text into a 16-byte title field: padded with blanks to 16 characters, the first 16
// stored, each character code 32..122 as itself and every other as '*' (42).
void StoreTitle(std::span<Byte> field, std::u32string_view text);
void StoreTitle(std::span<Byte> field, std::string_view asciiText);

}  // namespace zv
