#pragma once
// A factory image with its title tables, shared by the songs page's rule tests.

#include <memory>
#include <span>
#include <vector>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace zv::songs::test {

// On the heap: the tables are too large for a test's stack.
inline std::unique_ptr<Module1> FactoryModule() {
  auto m = std::make_unique<Module1>();
  m->Version = {3, 71, 0};
  DataDefault(*m);
  ReadTtl(*m);
  return m;
}

inline std::vector<int> Bytes(std::span<const Byte> s) { return {s.begin(), s.end()}; }

}  // namespace zv::songs::test
