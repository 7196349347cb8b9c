#pragma once
// The main window wired to the unit emulator, a clock that never waits and scripted dialogs, with
// helpers to reach the preset page and to act on it as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <cstdint>
#include <memory>

#include "app/Main.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/Drive.h"
#include "support_ui/PageProbe.h"
#include "support_ui/ScriptedPrompter.h"
#include "support_ui/Typing.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

class PresetPageFixture : public ::testing::Test {
 public:
  PresetPageFixture() : unit(&time), main(std::make_unique<Main>(unit, time, &prompter)) {}

  Ctn_Pst& page() { return *main->Ctn_Pst1; }
  Ctn_Pst::State& state() { return PageProbe::Of(page()); }
  Module1& m() { return main->module(); }
  QString Status() { return main->Lbl_Status->text(); }
  QString Help() { return main->Lbl_Help->text(); }

  // One tick of the connection poll with the unit absent (0), in update mode (1) or normal (2).
  void Connect(int connection) {
    unit.setPresent(connection != 0);
    unit.setUpdateMode(connection == 1);
    main->Tmr_Connect_Action();
    unit.clearLog();
  }

  // A click on row `row` of the preset list, as the user selects it.
  void Select(int row) { page().Lbx_PstPst->selectRow(row); }

  // The user right-clicks the selected preset and picks `item` in its context menu.
  void Menu(const QString& item) {
    prompter.menuAnswers.push_back(item);
    RightClickRow(page().Lbx_PstPst, page().Lbx_PstPst->selectedRow());
  }

  // Types `text` over the whole title field, key by key, as the user does; each key release that
  // changes the text stores it.
  void TypeTitle(const QString& text) {
    ui::TitleField* field = page().Txf_PstPstTtl;
    field->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      TypeText(field, text);
    }
  }

  // A whole row drag from `from` dropped on `to`, as the list reports it.
  void Drag(int from, int to) {
    page().Lbx_PstPst_DragRow(from);
    page().Lbx_PstPst_DragEnter();
    page().Lbx_PstPst_DropObjectOnRow(from, to);
    page().Lbx_PstPst_DragEnded();
  }

  // The user picks row `row` of a popup.
  static void Choose(ui::PopupMenu* popup, int row) { popup->selectRow(row); }

  static QRgb Fill(const ui::Oval* oval) { return oval->fillColor().rgb() & 0xFFFFFF; }
  static QRgb Border(const ui::Oval* oval) { return oval->borderColor().rgb() & 0xFFFFFF; }
  static QRgb TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

  // A switch record of board page `p`, switch `s` whose press (or hold) block is an IA action
  // with the given parameter.
  void MakeIaSwitch(int p, int s, int param, bool hold = false) {
    auto& rec = m().DataSw[static_cast<std::size_t>(p * 12 + s)];
    const int base = hold ? 56 : 0;
    rec[base] = 2;
    rec[base + 1] = static_cast<Byte>(param);
  }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
};

}  // namespace zv::test
