#pragma once
// Text forms shared by the global page's rules.

#include <cstdint>
#include <string>
#include <string_view>

namespace zv::global {

// What a cell shows for a code that has no text of its own (the byte stays as it is).
inline constexpr std::string_view kUnknownText = "---";

// The caption of a popup that holds no setting.
inline constexpr std::string_view kNullLabel = "Null";

// n in decimal, padded on the left with zeros to at least width digits ("007", "100").
inline std::string Digits(std::int64_t n, int width) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  if (n < 0) s.insert(0, 1, '-');
  return s;
}

}  // namespace zv::global
