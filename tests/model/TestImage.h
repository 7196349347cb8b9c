#pragma once
// Shared pieces of the model tests.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace zv::test {

// A Module1 on the heap (the tables are too large for a test's stack), version 3.71.
inline std::unique_ptr<Module1> NewModule() {
  auto m = std::make_unique<Module1>();
  m->Version = {3, 71, 0};
  return m;
}

inline std::unique_ptr<Module1> DefaultModule() {
  auto m = NewModule();
  DataDefault(*m);
  return m;
}

// The factory image with its title tables, as the pages see it after start-up.
inline std::unique_ptr<Module1> FactoryModule() {
  auto m = DefaultModule();
  ReadTtl(*m);
  return m;
}

inline std::vector<int> Bytes(std::span<const Byte> s) { return {s.begin(), s.end()}; }

// Byte values written as runs: Repeat(3, 0) + Repeat(2, 31) ...
inline std::vector<int> Repeat(int count, int value) { return std::vector<int>(count, value); }
inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A 16-byte title field holding text and blank padding.
inline std::vector<int> Title(const std::string& text) {
  std::vector<int> v(text.begin(), text.end());
  v.resize(16, ' ');
  return v;
}

// Position of span s inside record rec, -1 when s is empty.
template <class R>
std::int64_t OffsetIn(std::span<const Byte> s, const R& rec) {
  return s.empty() ? -1 : s.data() - rec.data();
}

}  // namespace zv::test
