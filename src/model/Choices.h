#pragma once
// The rows of a popup and the byte value each row stands for, as plain data: the rules of a page
// build them, the page's popup shows them.

#include <string>
#include <vector>

namespace zv {

struct Choice {
  std::string text;
  int value = 0;
  bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;

// The first row that stands for value, or -1 when no row does (the popup then shows no row).
inline int RowOf(const Choices& choices, int value) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

// Rows "first".."last" as decimal texts, each standing for its own number plus valueOffset.
inline Choices NumberChoices(int first, int last, int valueOffset = 0) {
  Choices c;
  if (last >= first) c.reserve(static_cast<std::size_t>(last - first + 1));
  for (int n = first; n <= last; ++n) c.push_back({std::to_string(n), n + valueOffset});
  return c;
}

}  // namespace zv
