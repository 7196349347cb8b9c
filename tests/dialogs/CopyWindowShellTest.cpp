// The copy dialog as the main window shows it: modally through the prompter, a new dialog per
// request, closed as a cancel when the application quits; and the dialog's answer carried out by
// the copy request's tick and copy.
#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "app/MainFixture.h"
#include "dialogs/WindowCopy.h"
#include "model/Layout.h"
#include "model/RecordCopy.h"

namespace zv::test {
namespace {

using Kind = ScriptedPrompter::Kind;

class CopyWindowShellTest : public MainFixture {
 protected:
  std::unique_ptr<DeviceImage> Snapshot() { return std::make_unique<DeviceImage>(m().image()); }

  // What a "Copy to" item does before its timer: the request, then the dialog.
  void OpenCopy(CopyKind kind) {
    StartCopyRequest(m(), kind);
    main->ShowCopyWindow();
  }

  int OpenDialogs() const { return static_cast<int>(main->findChildren<WindowCopy*>().size()); }
};

TEST_F(CopyWindowShellTest, ShowsTheDialogModallyAndDiscardsItWhenAnswered) {
  const auto before = Snapshot();
  m().CopyAdd = 12;
  bool checked = false;
  prompter.modalActions.push_back([&](QDialog& dialog) {
    EXPECT_EQ(main->CopyWindow(), &dialog);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), main.get());
    EXPECT_EQ(m().CopyDone, CopyPending);
    checked = true;
    ScriptedPrompter::CopyTo(901, PartTtl)(dialog);
  });
  OpenCopy(KindPst);
  EXPECT_TRUE(checked);
  EXPECT_EQ(prompter.texts(Kind::Modal), QStringList{"Copy to Preset"});
  EXPECT_EQ(m().CopyDone, CopyConfirmed);
  EXPECT_EQ(m().CopyAdd, 901);
  EXPECT_EQ(m().CopyArea, PartTtl);
  EXPECT_EQ(main->CopyWindow(), nullptr);
  EXPECT_EQ(OpenDialogs(), 0);
  EXPECT_EQ(m().image(), *before);
}

TEST_F(CopyWindowShellTest, ScriptedWaysOutOfTheDialog) {
  const struct {
    const char* name;
    ScriptedPrompter::ModalAction action;  // empty: nothing queued
    std::int64_t done;
    std::int64_t add;
  } cases[] = {
      {"COPY", ScriptedPrompter::CopyTo(7), CopyConfirmed, 7},
      {"CANCEL", ScriptedPrompter::PressCancel(), CopyCancelled, 40},
      {"Escape", ScriptedPrompter::PressEscape(), CopyCancelled, 40},
      {"close box", ScriptedPrompter::CloseBox(), CopyCancelled, 40},
      {"left open", [](QDialog&) {}, CopyCancelled, 40},
      {"no script", {}, CopyCancelled, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Snapshot();
    m().CopyAdd = 40;
    if (c.action) prompter.modalActions.push_back(c.action);
    OpenCopy(KindSng);
    EXPECT_EQ(m().CopyDone, c.done);
    EXPECT_EQ(m().CopyAdd, c.add);
    EXPECT_EQ(m().CopyWhat, KindSng);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(m().image(), *before);
  }
  EXPECT_TRUE(prompter.modalActions.empty());
}

TEST_F(CopyWindowShellTest, ARequestAfterACancelledOneStartsAfresh) {
  prompter.modalActions.push_back([](QDialog& dialog) {
    auto& w = static_cast<WindowCopy&>(dialog);
    w.Label3_MouseDown();
    w.Lbx_Copy->selectRow(500);
    w.Btn_Cancel->click();
  });
  OpenCopy(KindPst);
  EXPECT_EQ(m().CopyDone, CopyCancelled);
  EXPECT_EQ(TakeCopyAnswer(m()), CopyAnswer::Cancelled);

  prompter.modalActions.push_back([this](QDialog& dialog) {
    auto& w = static_cast<WindowCopy&>(dialog);
    EXPECT_EQ(w.Lbx_Copy->selectedRow(), 0);
    EXPECT_TRUE(w.Rb_All->isChecked());
    EXPECT_FALSE(w.Rb_Midi->isChecked());
    EXPECT_EQ(m().CopyArea, PartAll);
    w.Btn_Copy->click();
  });
  OpenCopy(KindPst);
  EXPECT_EQ(m().CopyDone, CopyConfirmed);
  EXPECT_EQ(m().CopyAdd, 0);
}

TEST_F(CopyWindowShellTest, QuittingWhileTheDialogIsOpenClosesItAsACancel) {
  FinishStartPage();
  const auto before = Snapshot();
  m().CopyAdd = 3;
  bool closedInside = false;
  prompter.modalActions.push_back([&](QDialog& dialog) {
    auto& w = static_cast<WindowCopy&>(dialog);
    w.Lbx_Copy->selectRow(20);
    w.Rb_Ttl->click();
    main->close();
    closedInside = !dialog.isVisible();
  });
  OpenCopy(KindPst);
  EXPECT_TRUE(closedInside);
  EXPECT_EQ(m().ForceQuit, 1);
  EXPECT_EQ(m().CopyDone, CopyCancelled);
  EXPECT_EQ(m().CopyAdd, 3);
  EXPECT_EQ(OpenDialogs(), 0);
  EXPECT_EQ(m().image(), *before);
  EXPECT_EQ(TakeCopyAnswer(m()), CopyAnswer::Cancelled);  // the page's next tick drops it
}

// The dialog's row is the copy's target: its answer, taken by a tick, copies onto that record.
TEST_F(CopyWindowShellTest, TheChosenRowIsTheRecordTheCopyWrites) {
  const struct {
    CopyKind kind;
    int source;
    int row;
    int part;
    int first;  // records written
    int last;
  } cases[] = {
      {KindPst, 4, 0, PartAll, 0, 0},     {KindPst, 4, 899, PartMidi, 899, 899}, {KindPst, 4, 900, PartAud, 900, 900},
      {KindPst, 4, 901, PartTtl, 0, 900}, {KindSng, 3, 899, -1, 899, 899},       {KindSet, 1, 63, -1, 63, 63},
      {KindSw, 0, 11, -1, 11, 11},        {KindSw, 0, 12, -1, 12, 12},           {KindSw, 0, 95, -1, 95, 95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
    prompter.modalActions.push_back(ScriptedPrompter::CopyTo(c.row, c.part));
    OpenCopy(c.kind);
    ASSERT_EQ(TakeCopyAnswer(m()), CopyAnswer::Confirmed);
    EXPECT_EQ(m().CopyDone, CopyPending);
    const CopyOutcome out = CopyRecords(m(), c.source);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.first, c.first);
    EXPECT_EQ(out.last, c.last);
  }
}

TEST_F(CopyWindowShellTest, ACancelledAnswerCopiesNothing) {
  const auto before = Snapshot();
  for (auto action : {ScriptedPrompter::PressCancel(), ScriptedPrompter::CloseBox(), ScriptedPrompter::PressEscape()}) {
    prompter.modalActions.push_back(action);
    OpenCopy(KindPst);
    EXPECT_EQ(TakeCopyAnswer(m()), CopyAnswer::Cancelled);
    EXPECT_EQ(TakeCopyAnswer(m()), CopyAnswer::Pending);  // consumed once
  }
  EXPECT_EQ(m().image(), *before);
}

}  // namespace
}  // namespace zv::test
