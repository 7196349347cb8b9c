// The copy dialog as the main window shows it: modally through the prompter, a new dialog per
// request, closed as a cancel when the application quits; and the dialog's answer carried out by
// the copy request's tick and copy. Each request is the user's "Copy to" from a list's menu.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <memory>

#include "dialogs/WindowCopy.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "model/RecordCopy.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

using Kind = ScriptedPrompter::Kind;

class CopyWindowShellTest : public WindowFixture {
 protected:
  std::unique_ptr<DeviceImage> Snapshot() { return std::make_unique<DeviceImage>(m().image()); }

  // The user's "Copy to" on record `source` of the list of `kind` (a switch of the board page
  // shown), on that list's page: the request, then the dialog.
  void OpenCopy(CopyKind kind, int source = 0) {
    Ctn_Pst& pst = PageOf<Ctn_Pst>();
    Ctn_Ss& ss = PageOf<Ctn_Ss>();
    Ctn_Sw& sw = PageOf<Ctn_Sw>();
    prompter.menuAnswers.push_back("Copy to");
    switch (kind) {
      case KindPst:
        QTest::mouseClick(main->Btn_MainPst, Qt::LeftButton);
        RightClickRow(pst.Lbx_PstPst, source);
        break;
      case KindSng:
        QTest::mouseClick(main->Btn_MainSs, Qt::LeftButton);
        RightClickRow(ss.Lbx_SsSng, source);
        break;
      case KindSet:
        QTest::mouseClick(main->Btn_MainSs, Qt::LeftButton);
        RightClickRow(ss.Lbx_SsSet, source);
        break;
      case KindSw:
        QTest::mouseClick(main->Btn_MainSw, Qt::LeftButton);
        RightClick(sw.SelOvl_SwSw[static_cast<std::size_t>(source)]);
        break;
    }
    EXPECT_TRUE(prompter.menuAnswers.empty()) << "no menu was shown";
  }

  // The timer of the list of `kind`, whose tick takes the dialog's answer and carries it out.
  QTimer* CopyTimer(CopyKind kind) {
    switch (kind) {
      case KindPst: return PageOf<Ctn_Pst>().Tmr_CopyPst;
      case KindSng: return PageOf<Ctn_Ss>().Tmr_CopySng;
      case KindSet: return PageOf<Ctn_Ss>().Tmr_CopySet;
      case KindSw: return PageOf<Ctn_Sw>().Tmr_CopySw;
    }
    return nullptr;
  }

  int OpenDialogs() const { return static_cast<int>(main->findChildren<WindowCopy*>().size()); }
};

TEST_F(CopyWindowShellTest, ShowsTheDialogModallyAndDiscardsItWhenAnswered) {
  const auto before = Snapshot();
  ASSERT_NE(m().CopyAdd, 901);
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

// COPY takes the row chosen; every other way out leaves the target of the last copy as it was.
TEST_F(CopyWindowShellTest, ScriptedWaysOutOfTheDialog) {
  const struct {
    const char* name;
    ScriptedPrompter::ModalAction action;  // empty: nothing queued
    std::int64_t done;
    std::int64_t add;  // -1: as before the dialog
  } cases[] = {
      {"COPY", ScriptedPrompter::CopyTo(7), CopyConfirmed, 7},
      {"CANCEL", ScriptedPrompter::PressCancel(), CopyCancelled, -1},
      {"Escape", ScriptedPrompter::PressEscape(), CopyCancelled, -1},
      {"close box", ScriptedPrompter::CloseBox(), CopyCancelled, -1},
      {"left open", [](QDialog&) {}, CopyCancelled, -1},
      {"no script", {}, CopyCancelled, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Snapshot();
    const std::int64_t add = m().CopyAdd;
    if (c.action) prompter.modalActions.push_back(c.action);
    OpenCopy(KindSng);
    EXPECT_EQ(m().CopyDone, c.done);
    EXPECT_EQ(m().CopyAdd, c.add >= 0 ? c.add : add);
    EXPECT_EQ(m().CopyWhat, KindSng);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(m().image(), *before);
  }
  EXPECT_TRUE(prompter.modalActions.empty());
}

TEST_F(CopyWindowShellTest, ARequestAfterACancelledOneStartsAfresh) {
  prompter.modalActions.push_back([](QDialog& dialog) {
    auto& w = static_cast<WindowCopy&>(dialog);
    QTest::mouseClick(w.Label3, Qt::LeftButton);
    w.Lbx_Copy->selectRow(500);
    w.Btn_Cancel->click();
  });
  OpenCopy(KindPst);
  EXPECT_EQ(m().CopyDone, CopyCancelled);
  Tick(CopyTimer(KindPst));
  EXPECT_EQ(m().CopyDone, CopyPending);
  EXPECT_FALSE(CopyTimer(KindPst)->isActive());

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
  const auto before = Snapshot();
  const std::int64_t add = m().CopyAdd;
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
  EXPECT_EQ(m().CopyAdd, add);
  EXPECT_EQ(OpenDialogs(), 0);
  // The page's next tick drops the answer.
  Tick(CopyTimer(KindPst));
  EXPECT_FALSE(CopyTimer(KindPst)->isActive());
  EXPECT_EQ(m().CopyDone, CopyPending);
  EXPECT_EQ(m().image(), *before);
}

// The dialog's row is the copy's target: its answer, taken by the tick of the list's timer,
// copies onto that record and no other. The sources hold bytes of their own (the unit's, taken in
// by LOAD), and the cases run so that each target still differs from its source.
TEST_F(CopyWindowShellTest, TheChosenRowIsTheRecordTheCopyWrites) {
  const struct {
    CopyKind kind;
    int area;
    int source;
    int row;
    int part;
    int first;  // records written
    int last;
  } cases[] = {
      {KindPst, AreaPst, 4, 901, PartTtl, 0, 900},
      {KindPst, AreaPst, 4, 0, PartAll, 0, 0},
      {KindPst, AreaPst, 4, 899, PartMidi, 899, 899},
      {KindPst, AreaPst, 4, 900, PartAud, 900, 900},
      {KindSng, AreaSng, 3, 899, -1, 899, 899},
      {KindSet, AreaSet, 1, 63, -1, 63, 63},
      {KindSw, AreaSw, 0, 11, -1, 11, 11},
      {KindSw, AreaSw, 0, 12, -1, 12, 12},
      {KindSw, AreaSw, 0, 95, -1, 95, 95},
  };
  unit.memory() = m().image();
  for (const auto& c : cases) {
    std::span<Byte> bytes = Record(unit.memory(), c.area, c.source);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>(0x21 + (i * 7 + c.area) % 0x59);
  }
  Connect(2);
  QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
  QTest::mouseClick(PageOf<Ctn_Trn>().Btn_TransLoad, Qt::LeftButton);
  ASSERT_EQ(main->Status(), "Data Load completed.");

  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
    const auto before = Snapshot();
    prompter.modalActions.push_back(ScriptedPrompter::CopyTo(c.row, c.part));
    OpenCopy(c.kind, c.source);
    ASSERT_EQ(m().CopyDone, CopyConfirmed);
    Tick(CopyTimer(c.kind));
    EXPECT_EQ(m().CopyDone, CopyPending);
    EXPECT_EQ(main->Status(), "Copy completed");
    for (std::int64_t r = 0; r <= LastRecord(c.area); ++r) {
      const std::span<const Byte> was = Record(static_cast<const DeviceImage&>(*before), c.area, r);
      const std::span<const Byte> is = Record(static_cast<const DeviceImage&>(m().image()), c.area, r);
      const bool written = !std::equal(was.begin(), was.end(), is.begin(), is.end());
      const bool target = r >= c.first && r <= c.last && r != c.source;
      EXPECT_EQ(written, target) << "record " << r;
    }
  }
}

TEST_F(CopyWindowShellTest, ACancelledAnswerCopiesNothing) {
  const auto before = Snapshot();
  for (auto action : {ScriptedPrompter::PressCancel(), ScriptedPrompter::CloseBox(), ScriptedPrompter::PressEscape()}) {
    prompter.modalActions.push_back(action);
    OpenCopy(KindPst);
    EXPECT_EQ(m().CopyDone, CopyCancelled);
    Tick(CopyTimer(KindPst));  // takes the answer once
    EXPECT_EQ(m().CopyDone, CopyPending);
    EXPECT_FALSE(CopyTimer(KindPst)->isActive());
  }
  EXPECT_EQ(m().image(), *before);
}

}  // namespace
}  // namespace zv::test
