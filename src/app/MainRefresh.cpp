// Whole-image redisplay and the refresh of other pages after an edit.
#include "app/Main.h"
#include "model/Defaults.h"
#include "model/Titles.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

namespace zv {

void Main::DataDefault() { zv::DataDefault(*module_); }

void Main::ReadTtl() { zv::ReadTtl(*module_); }

void Main::ResetPageCursors() {
  Ctn_Pst1->ResetCursors();
  Ctn_Sw1->ResetCursors();
  Ctn_Ss1->ResetCursors();
  Ctn_Glb1->ResetCursors();
}

void Main::RedisplayEditingPages() {
  ReadTtl();
  Ctn_Pst1->DisplayInitial(0);
  Ctn_Ss1->DisplayInitial();
  Ctn_Sw1->DisplayInitial();
  Ctn_Glb1->DisplayInitial();
}

void Main::DisplayNew() {
  ResetPageCursors();
  DataDefault();
  RedisplayEditingPages();
}

void Main::DisplayLoad() {
  ResetPageCursors();
  RedisplayEditingPages();
}

void Main::ChangePstTtl(std::int64_t preset) {
  if (preset < 0 || preset > 899) return;  // the global preset is in no song
  Ctn_Ss1->ShowPresetTitle(preset);
}

void Main::ChangeSetTtl(std::int64_t setlist) {
  if (setlist < 0 || setlist > 63) return;
  Ctn_Glb1->ShowSetlistTitle(setlist);
}

void Main::ChangeSwTtl(std::int64_t row) { Ctn_Pst1->RefreshSwitchTitle(row); }

void Main::ChangeDev(std::int64_t) {
  Ctn_Pst1->RefreshDevices();
  Ctn_Sw1->RefreshDevices();
}

void Main::ChangeSngPis(std::int64_t entry) { Ctn_Ss1->DisplayPis(entry); }

void Main::ChangePstOdr() { Ctn_Pst1->RefreshRouting(); }

}  // namespace zv
