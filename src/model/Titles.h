#pragma once

#include "Module1.h"

namespace zv {

// Rebuilds every title table and DevOffSet from the image; writes nothing else.
void ReadTtl(Module1& m);

}  // namespace zv
