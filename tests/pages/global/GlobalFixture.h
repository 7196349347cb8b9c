#pragma once
// The editor's window with its global page brought up by the page button, helpers to act on that
// page as a user would, and what the other pages show of its edits.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <string>
#include <vector>

#include "model/Layout.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "support_ui/PageProbe.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

class GlobalFixture : public WindowFixture {
 public:
  GlobalFixture() : page_(&PageOf<Ctn_Glb>()), preset_(&PageOf<Ctn_Pst>()), songs_(&PageOf<Ctn_Ss>()) {
    main->Btn_MainGlb->click();
  }

  Ctn_Glb& page() { return *page_; }
  Ctn_Glb::State& state() { return PageProbe::Of(page()); }
  DeviceImage& img() { return m().image(); }

  // The centre of a cell of a list, scrolled into view.
  static QPoint CellCentre(ui::ListBox* list, int row, int column) {
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    return list->visualRect(index).center();
  }
  // A left click on a cell, as the user makes it.
  static void ClickCell(ui::ListBox* list, int row, int column = 1) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, row, column));
  }
  // A right-click on a cell as the platform delivers it: the press, the context menu request that
  // follows it, then the release.
  static void RightClickCell(ui::ListBox* list, int row, int column = 1) {
    const QPoint at = CellCentre(list, row, column);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    RightClick(list->viewport(), at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
  }

  // The cell editor now open on a list; nullptr when none is.
  static QLineEdit* CellEditor(ui::ListBox* list) {
    for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) return e;
    }
    return nullptr;
  }

  static QRgb TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

  static std::vector<std::string> Rows(const ui::PopupMenu* popup) {
    std::vector<std::string> rows;
    for (int i = 0; i < popup->count(); ++i) rows.push_back(popup->itemText(i).toStdString());
    return rows;
  }
  static std::string Shown(const ui::PopupMenu* popup) { return popup->currentText().toStdString(); }
  static std::string Cell(const ui::ListBox* list, int row, int column) {
    return list->cell(row, column).toStdString();
  }

  // ---- What the other pages show of the global record ----
  // Each refresh the global page asks for redraws a part of another page and puts its cursor
  // back on the first row. Moving those cursors away first, as the user's clicks there do, shows
  // which refreshes came since.
  Ctn_Pst& presetPage() { return *preset_; }
  Ctn_Ss& songsPage() { return *songs_; }

  // The preset page's MIDI list, which names the devices (a device refresh selects message 1).
  void MoveDeviceCursor() {
    presetPage().Lbx_PstMidi->selectRow(5);
    ASSERT_FALSE(DevicesRefreshed());
  }
  bool DevicesRefreshed() { return presetPage().Lbx_PstMidi->selectedRow() == 0; }
  // Message `k` of the shown preset as a program change of device `device` (number `pc` stored),
  // shown as after opening a file.
  void ShowProgramChange(int k, int device, int pc) {
    auto message = layout::pst::Midi(m().DataPst[static_cast<std::size_t>(presetPage().state().RowPst)], k);
    message[0] = 1;
    message[1] = static_cast<Byte>(device);
    message[2] = static_cast<Byte>(pc);
    message[3] = 0;
    main->DisplayLoad();
  }
  // Column `column` (1 the message, 2 the device, 3 the program) of message `k` on the preset page.
  std::string PresetMidiCell(int k, int column) { return Cell(presetPage().Lbx_PstMidi, k, column); }

  // The preset page's routing, whose joint after loop 12 shows whether Loop12 Rtn is stereo (a
  // routing refresh puts the routing cursor back on BF).
  void MoveRoutingCursor() {
    main->Btn_MainPst->click();
    QTest::mouseClick(presetPage().Cv_Lp013, Qt::LeftButton, {}, QPoint(16, 25));  // loop 12
    main->Btn_MainGlb->click();
    ASSERT_FALSE(RoutingRefreshed());
  }
  bool RoutingRefreshed() { return Shows(presetPage().Cv_Lp002, "cBF"); }
  bool RoutingShowsStereo() { return Shows(presetPage().Cv_Sg013, "nSg05"); }
  bool RoutingShowsMono() { return Shows(presetPage().Cv_Sg013, "nSg02"); }

  // The songs page's entries, as many as the Preset/BankSong count (a refresh shows entry 1).
  void MoveEntryCursor() {
    songsPage().Lbx_SsPstInSng->selectRow(2);
    ASSERT_FALSE(EntriesRefreshed());
  }
  bool EntriesRefreshed() { return songsPage().Lbx_SsPstInSng->selectedRow() == 0; }
  int EntriesShown() { return songsPage().Lbx_SsPstInSng->rowCount(); }

 private:
  static bool Shows(const ui::PictureCanvas* canvas, const char* picture) {
    return canvas->picture().cacheKey() == ui::Picture(picture).cacheKey();
  }

  Ctn_Glb* page_;
  Ctn_Pst* preset_;
  Ctn_Ss* songs_;
};

}  // namespace zv::test
