#pragma once
// The factory image with its title tables, as the global page sees it after start-up.

#include "model/TestImage.h"

namespace zv::global::test {

using zv::test::FactoryModule;

}  // namespace zv::global::test
