// The shared record commands: the menu by connection state, the failure box's lines, and the
// status texts, each of which shows whole in the status line.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "pages/preset/Ctn_Pst.h"
#include "shell/RecordCommands.h"
#include "shell/StatusTexts.h"
#include "support_ui/Drive.h"
#include "support_ui/ServiceLogin.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

using Failure = TransferOutcome::Failure;

// Only connection state 2 adds the transfer items. States -1, 0, 1 and 3 leave the records menu
// with just its two local items. The global menu, built with false as its third argument, then has
// no items at all.
TEST(RecordMenu, ItemsByConnectionStateAndCommandsByText) {
  const RecordMenu records;
  const RecordMenu global{"Read AUDIO from Zandorvik", "Write AUDIO to Zandorvik", false};
  for (std::int64_t state : {-1, 0, 1, 3}) {
    EXPECT_EQ(records.Items(state), (QStringList{"Set to Default", "Copy to"})) << state;
    EXPECT_TRUE(global.Items(state).isEmpty()) << state;
  }
  EXPECT_EQ(records.Items(2), (QStringList{"Read from Zandorvik", "Write to Zandorvik", "Set to Default", "Copy to"}));
  EXPECT_EQ(global.Items(2), (QStringList{"Read AUDIO from Zandorvik", "Write AUDIO to Zandorvik"}));

  EXPECT_EQ(records.CommandOf("Copy to"), RecordCommand::CopyTo);
  EXPECT_EQ(records.CommandOf("Set to Default"), RecordCommand::SetToDefault);
  EXPECT_EQ(records.CommandOf("Read from Zandorvik"), RecordCommand::Read);
  EXPECT_EQ(records.CommandOf("Write to Zandorvik"), RecordCommand::Write);
  EXPECT_EQ(global.CommandOf("Write AUDIO to Zandorvik"), RecordCommand::Write);
  // CommandOf needs the exact, whole text of an item: an empty string, a prefix, another case, a
  // trailing space or a trailing newline each give None.
  for (const char* other : {"", "Copy", "copy to", "Copy to ", "Read from Zandorvik\n"}) {
    EXPECT_EQ(records.CommandOf(other), RecordCommand::None) << '"' << other << '"';
  }
  // A text maps to a command only if it is one of this menu's own items, so a record item or
  // another area's read text gives None on the global menu.
  EXPECT_EQ(global.CommandOf("Set to Default"), RecordCommand::None) << "a list without the item";
  EXPECT_EQ(global.CommandOf("Read OTHERS from Zandorvik"), RecordCommand::None);
}

// TransferLine builds the line from the direction, area, record and outcome. For example, area
// AreaSys with NoAnswer at outcome record 2 names "SysEx row 3", so rows are counted from 1 in the
// text. Written preset record 4 reads "Preset 005" and read preset record 900 reads "Global Pst".
// A write with NoAnswer says "Sent, but", and no outcome at all gives the bare "Not sent" line
// with no reason.
TEST(RecordOperationText, EachTransferSaysWhatWasAndWasNotReadOrSent) {
  struct Case {
    bool write;
    int area;
    std::int64_t record;
    std::optional<TransferOutcome> outcome;
    const char* line;
  };
  const Case cases[] = {
      {false, AreaPst, 10, TransferOutcome{}, "Read: Preset 011."},
      {true, AreaSng, 0, TransferOutcome{}, "Sent: Song 001."},
      {false, AreaPst, 900, TransferOutcome{Failure::NoAnswer, 900},
       "Not read: Global Pst (Zandorvik gave no complete answer)."},
      {false, AreaSys, 0, TransferOutcome{Failure::NoAnswer, 2},
       "Not read: MIDI SysEx (Zandorvik gave no complete answer at SysEx row 3)."},
      {true, AreaSet, 4, TransferOutcome{Failure::NoAnswer, 4},
       "Sent, but Zandorvik did not answer: Setlist 05. Zandorvik may hold it incomplete."},
      {true, AreaDevTtl, 0, TransferOutcome{Failure::Unreachable},
       "Not sent: Device Titles (Zandorvik could not be reached)."},
      {true, AreaPst, 4, TransferOutcome{Failure::PartlySent, 4},
       "Not sent whole: Preset 005 (Zandorvik could not be reached). Zandorvik may hold it incomplete."},
      {true, AreaSys, 0, TransferOutcome{Failure::PartlySent, 2},
       "Not sent whole: MIDI SysEx (Zandorvik could not be reached at SysEx row 3). Zandorvik may hold it "
       "incomplete."},
      {false, AreaGlb, 1, TransferOutcome{Failure::Busy},
       "Not read: Global Record (another transfer with Zandorvik was running)."},
      {true, AreaPgTtl, 0, std::nullopt, "Not sent: Page Titles."},
  };
  // The area and record are passed separately from the outcome, so the record that was asked for
  // and the row where it failed can differ, as in the SysEx cases.
  for (const Case& c : cases) EXPECT_EQ(TransferLine(c.write, c.area, c.record, c.outcome), c.line);
}

class RecordStatus : public WindowFixture {};

// Every text the record commands and the record transfers put on the status line shows whole, in
// the installed font, without reaching the login area.
TEST_F(RecordStatus, EveryStatusTextShowsWhole) {
  // "Not Connected" is checked with the record texts because all of them are written to the same
  // status label.
  QStringList texts{"Not Connected"};
  for (const char* text : status::kRecordTexts) texts << text;
  for (const QString& text : texts) {
    main->SetStatus(text);
    const QLabel* line = main->Lbl_Status;
    // The label must be at least as wide as the text in its own font, or part of the text would be
    // cut off.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    // The label's right edge may be at most 963; the failure message counts anything past that as
    // reaching the login area.
    EXPECT_LE(line->geometry().right(), 963) << text.toStdString() << " runs into the login area";
    EXPECT_EQ(line->text(), text);
  }
}

// A record transfer disables the service window, whose byte edits could land in the record on its
// way; it is usable again at the end.
TEST_F(RecordStatus, TheServiceWindowWaitsForARecordTransfer) {
  QTemporaryDir settings;
  OpenServiceWindow(*main, settings.path());
  ASSERT_NE(main->ServiceWindow(), nullptr);
  // Connect(2) is the state in which the records menu offers Read from Zandorvik.
  Connect(2);
  bool disabled = false;
  // The hook runs while the read yields, so it records the service window's state during the
  // transfer rather than after it.
  time.onYield = [&](int) { disabled = !main->ServiceWindow()->isEnabled(); };
  Ctn_Pst& pst = PageOf<Ctn_Pst>();
  QTest::mouseClick(main->Btn_MainPst, Qt::LeftButton);
  // The answer is queued before the right-click, so the menu that opens picks the read.
  prompter.menuAnswers.push_back("Read from Zandorvik");
  RightClickRow(pst.Lbx_PstPst, 3);
  // The hook is cleared so that later yields no longer write to this test's local variable.
  time.onYield = nullptr;
  EXPECT_EQ(main->Status(), "Reading completed.");
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(main->ServiceWindow()->isEnabled());
}

}  // namespace
}  // namespace zv::test
