#pragma once
// A factory image with its title tables, shared by the songs page's rule tests.

#include <memory>
#include <span>
#include <vector>

#include "model/Module1.h"
#include "model/TestImage.h"

namespace zv::songs::test {

using zv::test::FactoryModule;

inline std::vector<int> Bytes(std::span<const Byte> s) { return {s.begin(), s.end()}; }

}  // namespace zv::songs::test
