#pragma once
// The factory image with its title tables, as the global page sees it after start-up.

#include <memory>

#include "model/Defaults.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace zv::global::test {

inline std::unique_ptr<Module1> FactoryModule() {
  auto m = std::make_unique<Module1>();
  m->Version = {3, 71, 0};
  DataDefault(*m);
  ReadTtl(*m);
  return m;
}

}  // namespace zv::global::test
