#pragma once
// Routing grids written as text: each line lists its codes from position 0, "." for the empty
// cell (31) and "-" for a wire (30); positions not listed are empty.

#include <sstream>
#include <string>
#include <string_view>

#include "pages/preset/RoutingEditor.h"

namespace zv::preset::test {

inline void FillLine(RouteBytes& bytes, int line, std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string token;
  int p = 0;
  while (in >> token && p < kRouteStored) {
    int code = 31;
    if (token == "-") {
      code = 30;
    } else if (token != ".") {
      code = std::stoi(token);
    }
    bytes[static_cast<std::size_t>(line * kRouteStored + p)] = static_cast<Byte>(code);
    ++p;
  }
}

inline RouteBytes Route(std::string_view lineA, std::string_view lineB) {
  RouteBytes bytes{};
  bytes.fill(31);
  FillLine(bytes, 0, lineA);
  FillLine(bytes, 1, lineB);
  return bytes;
}

inline OrderGrid Grid(std::string_view lineA, std::string_view lineB) { return LoadPresetOrder(Route(lineA, lineB)); }

// The factory routing, written out.
inline constexpr const char* kDefaultA = "0 1 2 3 4 5 6 7 8 9 10 11 12 13 15";
inline constexpr const char* kDefaultB = ". . . . . . . . . . . . . 14 16";

// Lit buttons as letters: L R U D S C M.
inline std::string LitText(const RouteLit& lit) {
  static constexpr char kLetters[] = "LRUDSCM";
  std::string s;
  for (int i = 0; i < kRouteOps; ++i) {
    if (lit[static_cast<std::size_t>(i)]) s += kLetters[i];
  }
  return s;
}

// Positions 0..17 of a line, as text in the notation above, for failure messages.
inline std::string LineText(const OrderGrid& grid, int line) {
  std::string s;
  for (int p = 0; p < kRouteWork; ++p) {
    const int code = grid.At(line, p);
    if (!s.empty()) s += ' ';
    s += code == 31 ? "." : code == 30 ? "-" : std::to_string(code);
  }
  return s;
}

}  // namespace zv::preset::test
