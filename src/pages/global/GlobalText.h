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

}  // namespace zv::global
