#pragma once
// The editor's window with its songs page brought up by the page button, helpers to act on that
// page as a user does, and what its edits do outside it: the presets the unit was told to recall
// and the setlist titles the global page shows.

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/global/Ctn_Glb.h"
#include "pages/songs/Ctn_Ss.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {

class SongsPageFixture : public WindowFixture {
 protected:
  SongsPageFixture() : page_(&PageOf<Ctn_Ss>()), global_(&PageOf<Ctn_Glb>()) { main->Btn_MainSs->click(); }

  Ctn_Ss& page() { return *page_; }
  const Ctn_Ss::State& st() { return page_->state(); }

  // The user's clicks, as the lists report them.
  void SelectSong(int row) { page().Lbx_SsSng->selectRow(row); }
  void SelectEntry(int row) { page().Lbx_SsPstInSng->selectRow(row); }
  void SelectSetlist(int row) { page().Lbx_SsSet->selectRow(row); }
  void SelectPosition(int row) { page().Lbx_SsSngInSet->selectRow(row); }
  void DoubleClickPreset(int row) { DoubleClickRow(page().Lbx_SsAvPst, row); }
  void DoubleClickSong(int row) { DoubleClickRow(page().Lbx_SsAvSng, row); }
  // A drag of one list from row `from`, dropped at `to`, as the list reports it.
  void Drag(songs::DragList list, int from, int to) { DragRow(page().ListOf(list), from, to); }
  // A new title typed over the selected setlist's title, key by key.
  void TypeSetlistTitle(const QString& title) {
    page().Txf_SsSetTtl->clear();
    QTest::keyClicks(page().Txf_SsSetTtl, title);
  }

  // The presets the unit was told to recall since its log was last cleared, in order.
  std::vector<std::int64_t> Recalls() const {
    std::vector<std::int64_t> presets;
    for (const Request& r : unit.requests()) {
      if (r.kind == RequestKind::Recall) presets.push_back(r.record);
    }
    return presets;
  }

  // The global page shows setlist titles in its OTHERS list: the Operation Mode cell names the
  // setlist of the mode, and while that row is shown (as it is from the start) the popup lists
  // every setlist, refilled from the title table by each setlist title refresh.
  Ctn_Glb& global() { return *global_; }
  // The user makes setlist `setlist` the Operation Mode on the global page.
  void ChooseOperationMode(int setlist) { global().Dcb_GlbOth->selectRow(setlist + 1); }
  QString OperationModeCell() { return global().Lbx_GlbOth->cell(0, 1); }
  QString GlobalSetlistRow(int setlist) { return global().Dcb_GlbOth->itemText(setlist + 1); }
  // A title given to setlist `setlist` in the title table alone, without a refresh: the global page
  // shows it once any setlist title refresh reaches it, so it tells whether one did.
  void ProbeSetlistRefreshes(int setlist = 63) {
    probe_ = setlist;
    m().TtlSet[static_cast<std::size_t>(setlist)] = "Probe";
  }
  bool SetlistRefreshSeen() { return GlobalSetlistRow(probe_) == "Probe"; }

 private:
  Ctn_Ss* page_;
  Ctn_Glb* global_;
  int probe_ = 63;
};

}  // namespace zv::test
