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
  ctnPst_->NrPgOnPst = 0;
  ctnSw_->NrPgOnSw = 0;
  ctnPst_->RowPst = 0;
  ctnPst_->RowMidi = 0;
  ctnSs_->RowSng = 0;
  ctnSs_->RowSet = 0;
  ctnSs_->RowPstInSng = 0;
  ctnSs_->RowSngInSet = 0;
  ctnSs_->RowAvPst = 0;
  ctnSs_->RowAvSng = 0;
  ctnSw_->RowMidi = 0;
  ctnSw_->RowAud = 0;
  ctnGlb_->RowAud = 0;
  ctnGlb_->RowDev = 0;
  ctnGlb_->RowMidi = 0;
  ctnGlb_->RowOth = 0;
  ctnGlb_->RowSys = 0;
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

void Main::ChangeSwTtl(std::int64_t row) {
  if (row < 0 || row > 95 || row / 12 != ctnPst_->NrPgOnPst) return;
  ctnPst_->UncheckHoldSet();
  ctnPst_->FillComb();
}

void Main::ChangeDev(std::int64_t) {
  ctnPst_->PstDisplaying = 1;
  ctnPst_->RowMidi = 0;
  ctnPst_->FillMidiLbx();
  ctnPst_->FillMidiDcb();
  ctnPst_->PstDisplaying = 0;

  ctnSw_->SwDisplaying = 1;
  if (ctnSw_->TypeSw != 0) {
    ctnSw_->RowMidi = 0;
    ctnSw_->FillMidiLbx();
    ctnSw_->FillMidiDcb();
  }
  ctnSw_->SwDisplaying = 0;
}

void Main::ChangeSngPis(std::int64_t entry) { ctnSs_->DisplayPis(entry); }

void Main::ChangePstOdr() {
  ctnPst_->LoopRow = 0;
  ctnPst_->LoopClm = 1;
  ctnPst_->LoadPresetOrder();
  ctnPst_->DisplayLoopOrder();
  ctnPst_->CheckMoveBtn();
}

}  // namespace zv
