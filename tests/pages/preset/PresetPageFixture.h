#pragma once
// The editor's window as main() starts it, with helpers to reach the preset page inside it and to
// act on the page as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <cstdint>

#include "pages/preset/Ctn_Pst.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/PageProbe.h"
#include "support_ui/Typing.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

class PresetPageFixture : public WindowFixture {
 public:
  Ctn_Pst& page() { return page_; }
  Ctn_Trn& transfer() { return transfer_; }
  Ctn_Pst::State& state() { return PageProbe::Of(page()); }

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

  // The list's report that the row drag started in it has ended, however it ended.
  void DragEnds() { emit page().Lbx_PstPst->rowDragEnded(); }
  // A whole row drag from `from` dropped on `to`, as the list reports it.
  void Drag(int from, int to) {
    DragRow(page().Lbx_PstPst, from, to);
    DragEnds();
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

 private:
  Ctn_Pst& page_ = PageOf<Ctn_Pst>();
  Ctn_Trn& transfer_ = PageOf<Ctn_Trn>();
};

}  // namespace zv::test
