#pragma once
// Reaches the working values of the editing pages that have no controls yet, so a test can put
// them where a user's selections would.

#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

namespace zv::test {

struct PageProbe {
  static Ctn_Pst::State& Of(Ctn_Pst& page) { return page.state_; }
  static Ctn_Ss::State& Of(Ctn_Ss& page) { return page.state_; }
  static Ctn_Sw::State& Of(Ctn_Sw& page) { return page.state_; }
  static Ctn_Glb::State& Of(Ctn_Glb& page) { return page.state_; }
};

}  // namespace zv::test
