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
  ctnPst_->ResetCursors();
  ctnSw_->ResetCursors();
  ctnSs_->ResetCursors();
  ctnGlb_->ResetCursors();
}

void Main::RedisplayEditingPages() {
  ReadTtl();
  ctnPst_->DisplayInitial(0);
  ctnSs_->DisplayInitial();
  ctnSw_->DisplayInitial();
  ctnGlb_->DisplayInitial();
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
  ctnSs_->ShowPresetTitle(preset);
}

void Main::ChangeSetTtl(std::int64_t setlist) {
  if (setlist < 0 || setlist > 63) return;
  ctnGlb_->ShowSetlistTitle(setlist);
}

void Main::ChangeSwTtl(std::int64_t row) { ctnPst_->RefreshSwitchTitle(row); }

void Main::ChangeDev(std::int64_t) {
  ctnPst_->RefreshDevices();
  ctnSw_->RefreshDevices();
}

void Main::ChangeSngPis(std::int64_t entry) { ctnSs_->DisplayPis(entry); }

void Main::ChangePstOdr() { ctnPst_->RefreshRouting(); }

}  // namespace zv
