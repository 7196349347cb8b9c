#pragma once
// The main window wired to the unit emulator, a clock that never waits and scripted dialogs, with
// the global page shown and helpers to act on it as a user would.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "pages/global/Ctn_Glb.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/Drive.h"
#include "support_ui/ForwardingShell.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

// The main window as a page's shell, noting the refreshes that the page asks of it.
class SpyShell final : public ForwardingShell {
 public:
  using ForwardingShell::ForwardingShell;

  std::vector<std::int64_t> changeDev, changeSngPis, changeSetTtl;
  int changePstOdr = 0;

  void ChangeSetTtl(std::int64_t setlist) override { changeSetTtl.push_back(setlist); }
  void ChangeDev(std::int64_t device) override { changeDev.push_back(device); }
  void ChangeSngPis(std::int64_t entry) override { changeSngPis.push_back(entry); }
  void ChangePstOdr() override { ++changePstOdr; }
  void ShowServiceWindow() override {}
  void ShowCopyWindow() override {}
};

class GlobalFixture : public ::testing::Test {
 public:
  GlobalFixture() : unit(&time), main(std::make_unique<Main>(unit, time, &prompter)) { main->ActMainBtn(4); }

  // The main window's page, or, after UseSpy(), a page of its own whose refreshes the spy notes.
  Ctn_Glb& page() { return own ? *own : *main->Ctn_Glb1; }
  void UseSpy() {
    spy = std::make_unique<SpyShell>(*main);
    own = std::make_unique<Ctn_Glb>(*spy);
    own->DisplayInitial();
  }
  Ctn_Glb::State& state() { return PageProbe::Of(page()); }
  Module1& m() { return main->module(); }
  DeviceImage& img() { return m().image(); }
  QString Status() { return main->Lbl_Status->text(); }

  // One tick of the connection poll with the unit absent (0), in update mode (1) or normal (2).
  void Connect(int connectState) {
    unit.setPresent(connectState != 0);
    unit.setUpdateMode(connectState == 1);
    main->Tmr_Connect_Action();
    unit.clearLog();
  }

  // The centre of a cell of a shown list, scrolled into view.
  static QPoint CellCentre(ui::ListBox* list, int row, int column) {
    if (!list->isVisible()) list->window()->show();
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

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
  std::unique_ptr<SpyShell> spy;
  std::unique_ptr<Ctn_Glb> own;
};

}  // namespace zv::test
