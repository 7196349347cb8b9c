// The SysEx list: the shown form of each byte and entries typed into the cells, stored into the
// byte of the cell edited however the edit started (mouse, F2, Tab).
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "GlobalFixture.h"
#include "model/Layout.h"

namespace zv::test {
namespace {

class SysExPage : public GlobalFixture {
 protected:
  ui::ListBox* list() { return page().Lbx_GlbSys; }
  Byte Stored(int slot, int byte) { return layout::sysex::Get(img(), slot, byte); }

  QLineEdit* Editor() { return CellEditor(list()); }
  // Replaces the open editor's text and ends the edit with `key`.
  void Enter(const QString& text, Qt::Key key = Qt::Key_Return) {
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr) << "no cell editor open";
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (text.isEmpty()) editor->clear();
    QTest::keyClick(editor, key);
    // The item delegate ends an edit by Return through a posted call; deliver it (no waiting).
    QCoreApplication::processEvents();
  }
};

TEST_F(SysExPage, BytesShowAsTwoHexDigitsAndEmptyOnesAsDashes) {
  const int values[] = {0, 10, 127, 128, 255};
  for (int j = 0; j < 5; ++j) layout::sysex::Set(img(), 16, j, static_cast<Byte>(values[j]));
  img().DataSys[3][255] = 0x41;
  page().DisplayInitial();
  const char* shown[] = {"00", "0A", "7F", "--", "--"};
  for (int j = 0; j < 5; ++j) EXPECT_EQ(Cell(list(), 16, j + 1), shown[j]);
  EXPECT_EQ(img().DataSys[1][0], 0) << "slot 17's first byte is row 1, column 0";
  EXPECT_EQ(Cell(list(), 63, 16), "41") << "slot 64's last byte is row 3, column 255";
  EXPECT_EQ(Cell(list(), 0, 1), "--") << "factory bytes are empty";
}

TEST_F(SysExPage, OnlyTheShownFormAndDashesAreTaken) {
  struct Case {
    const char* typed;
    int value;
    const char* cell;
    bool warned;
  };
  const Case cases[] = {{"7F", 127, "7F", false}, {"0A", 10, "0A", false}, {"--", 128, "--", false},
                        {"0a", 128, "--", true},  {"F0", 128, "--", true}, {"F7", 128, "--", true},
                        {"80", 128, "--", true},  {"7", 128, "--", true},  {"", 128, "--", true},
                        {" 7F", 128, "--", true}, {"123", 128, "--", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    layout::sysex::Set(img(), 2, 4, 0x33);
    prompter.shown.clear();
    list()->editCell(2, 5);
    Enter(c.typed);
    EXPECT_EQ(Stored(2, 4), c.value);
    EXPECT_EQ(Cell(list(), 2, 5), c.cell);
    EXPECT_EQ(prompter.texts(Kind::Caution), c.warned ? QStringList{"Invalid number."} : QStringList{});
  }
  EXPECT_EQ(Stored(2, 3), 128) << "the neighbouring byte stays";
}

TEST_F(SysExPage, EntryGoesToTheEditedCellWhetherTheEditStartedByMouseF2OrTab) {
  // Mouse: a click on a byte cell opens its editor.
  ClickCell(list(), 5, 3);
  Enter("12");
  EXPECT_EQ(Stored(5, 2), 0x12);
  EXPECT_EQ(state().RowSys, 5);
  EXPECT_EQ(state().ClmSys, 2);

  // F2 on the current cell of another row: no click named the cell.
  list()->setFocus();
  list()->setCurrentIndex(list()->model()->index(9, 7));
  QTest::keyClick(list(), Qt::Key_F2);
  Enter("34");
  EXPECT_EQ(Stored(9, 6), 0x34);
  EXPECT_EQ(Stored(5, 6), 128) << "not the byte of the last click";
  EXPECT_EQ(state().RowSys, 9);
  EXPECT_EQ(state().ClmSys, 6);

  // Tab: each entry lands in its own cell, the editor moving on to the next byte.
  ClickCell(list(), 20, 4);
  Enter("01", Qt::Key_Tab);
  Enter("02", Qt::Key_Tab);
  Enter("03");
  EXPECT_EQ(Stored(20, 3), 1);
  EXPECT_EQ(Stored(20, 4), 2);
  EXPECT_EQ(Stored(20, 5), 3);
  EXPECT_EQ(Cell(list(), 20, 6), "03");
  EXPECT_EQ(state().ClmSys, 5);

  // A click on a title cell opens nothing and names no byte.
  ClickCell(list(), 30, 0);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(state().RowSys, 20);
}

}  // namespace
}  // namespace zv::test
