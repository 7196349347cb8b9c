// A right-click on a list acts on the row under the pointer: that row becomes the page's row as
// after a left click (the popups or the title field show it) before the list's menu opens and its
// item acts. On the SysEx list it selects the row and opens no cell editor.
#include <QTest>
#include <functional>

#include "GlobalFixture.h"
#include "model/Layout.h"

namespace zv::test {
namespace {

class RightClicks : public GlobalFixture {
 protected:
  // A list with its page cursor, two of its rows, the menu's write item and what the page shows of
  // the row.
  struct Case {
    const char* name;
    ui::ListBox* Ctn_Glb::*list;
    std::int64_t Ctn_Glb::State::*cursor;
    int from, to;
    const char* write;
    std::function<QString(const Ctn_Glb&)> shows;
    const char* showsFrom;
    const char* showsTo;
  };
  static std::vector<Case> Cases() {
    return {
        {"General Setting", &Ctn_Glb::Lbx_GlbMidi, &Ctn_Glb::State::RowMidi, 0, 2, "Write General Setting to Zandorvik",
         [](const Ctn_Glb& p) { return p.Lbl_GlbMidi1->text(); }, "In Port", "Source"},
        {"Device List", &Ctn_Glb::Lbx_GlbDev, &Ctn_Glb::State::RowDev, 2, 9, "Write Device List to Zandorvik",
         [](const Ctn_Glb& p) { return p.Txf_GlbDevTtl->text(); }, "Device.03", "Device.10"},
        {"AUDIO", &Ctn_Glb::Lbx_GlbAud, &Ctn_Glb::State::RowAud, 1, 6, "Write AUDIO to Zandorvik",
         [](const Ctn_Glb& p) { return p.Lbl_GlbAud->text(); }, "Loop12 Rtn", "Iso-Out"},
        {"OTHERS", &Ctn_Glb::Lbx_GlbOth, &Ctn_Glb::State::RowOth, 4, 7, "Write OTHERS to Zandorvik",
         [](const Ctn_Glb& p) { return p.Lbl_GlbOth->text(); }, "Max.Page Scroll", "Hold Switch Time"},
    };
  }
};

TEST_F(RightClicks, TheRowUnderThePointerIsThePagesRowBeforeTheMenuItemActs) {
  Connect(2);
  unit.memory().DataGlb = img().DataGlb;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ui::ListBox* list = page().*c.list;
    ClickCell(list, c.from);
    ASSERT_EQ(state().*c.cursor, c.from);
    ASSERT_EQ(c.shows(page()), c.showsFrom);
    unit.clearLog();
    bool duringWrite = false;
    time.onYield = [&](int) {
      if (duringWrite) return;
      duringWrite = true;
      EXPECT_EQ(list->selectedRow(), c.to);
      EXPECT_EQ(state().*c.cursor, c.to);
      EXPECT_EQ(c.shows(page()), c.showsTo);
    };
    prompter.menuAnswers.push_back(c.write);
    RightClickCell(list, c.to);
    time.onYield = nullptr;
    EXPECT_TRUE(duringWrite);
    EXPECT_GE(unit.count(RequestKind::WriteHeader), 1u);
    EXPECT_EQ(Status(), "Writing completed.");
    EXPECT_EQ(state().*c.cursor, c.to) << "the row stays the page's row";
    EXPECT_EQ(c.shows(page()), c.showsTo);
  }
}

// Without a unit in normal mode no menu opens, and the right-click still selects the row.
TEST_F(RightClicks, WithoutAMenuTheRightClickStillSelectsTheRow) {
  Connect(0);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    RightClickCell(page().*c.list, c.to);
    EXPECT_EQ((page().*c.list)->selectedRow(), c.to);
    EXPECT_EQ(state().*c.cursor, c.to);
    EXPECT_EQ(c.shows(page()), c.showsTo);
  }
  EXPECT_TRUE(prompter.texts(Kind::Menu).isEmpty());
}

// The SysEx list's menu acts on the whole table: a right-click on a byte cell selects its row and
// opens the menu, but no editor, and names no byte; an entry under way is ended and stored first,
// so the write sends what the list shows.
TEST_F(RightClicks, OnTheSysExListTheRowIsSelectedAndNoCellEditorOpens) {
  Connect(2);
  ui::ListBox* list = page().Lbx_GlbSys;
  ClickCell(list, 5, 2);
  QLineEdit* editor = CellEditor(list);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "12");

  prompter.menuAnswers.push_back("Write MIDI SysEx to Zandorvik");
  RightClickCell(list, 9, 3);
  EXPECT_EQ(list->selectedRow(), 9);
  EXPECT_EQ(CellEditor(list), nullptr) << "the right press opens no editor";
  EXPECT_EQ(state().RowSys, 5);
  EXPECT_EQ(state().ClmSys, 1) << "a right-click names no byte";
  EXPECT_EQ(prompter.texts(Kind::Menu), QStringList{"Read MIDI SysEx from Zandorvik|Write MIDI SysEx to Zandorvik"});
  EXPECT_EQ(layout::sysex::Get(img(), 5, 1), 0x12);
  EXPECT_EQ(Cell(list, 5, 2), "12");
  EXPECT_EQ(unit.memory().DataSys, img().DataSys);
  EXPECT_EQ(Status(), "Writing completed.");

  // Without a unit: the row is selected, and still no editor opens.
  Connect(0);
  RightClickCell(list, 20, 4);
  EXPECT_EQ(list->selectedRow(), 20);
  EXPECT_EQ(CellEditor(list), nullptr);
}

}  // namespace
}  // namespace zv::test
