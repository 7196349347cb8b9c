// The connection poll: states, lamp, texts, button flags, the firmware warning.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "pages/preset/Ctn_Pst.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

constexpr const char* kWarning = "Zandorvik firmware is not compatible with the current editor.";
constexpr const char* kNormalText = "Connected  SN:P070934  FW: 3.71";
constexpr const char* kUpdateText = "Connected   SN:P070934  Update Mode";

struct Flags {
  bool openF, update, nw, open, load, save, dump;
};

Flags FlagsOf(const Ctn_Trn& page) {
  return {page.state().EnBtnOpenF, page.state().EnBtnUpdate, page.state().EnBtnNew, page.state().EnBtnOpen,
          page.state().EnBtnLoad,  page.state().EnBtnSave,   page.state().EnBtnDump};
}

void ExpectFlags(const Ctn_Trn& page, Flags want) {
  const Flags got = FlagsOf(page);
  EXPECT_EQ(got.openF, want.openF);
  EXPECT_EQ(got.update, want.update);
  EXPECT_EQ(got.nw, want.nw);
  EXPECT_EQ(got.open, want.open);
  EXPECT_EQ(got.load, want.load);
  EXPECT_EQ(got.save, want.save);
  EXPECT_EQ(got.dump, want.dump);
}

class Poll : public WindowFixture {
 protected:
  // One tick of the poll's timer, as it fires.
  void Tick() { WindowFixture::Poll(); }
  QColor Lamp() { return main->Rr_Connect->fillColor(); }
  Ctn_Trn& Page() { return PageOf<Ctn_Trn>(); }

  // The user's copy of the selected preset onto preset `row`: the list's "Copy to", the dialog,
  // then the tick of the list's copy timer that carries it out.
  void CopyPresetTo(int row) {
    Ctn_Pst& pst = PageOf<Ctn_Pst>();
    QTest::mouseClick(main->Btn_MainPst, Qt::LeftButton);
    prompter.menuAnswers.push_back("Copy to");
    prompter.modalActions.push_back(ScriptedPrompter::CopyTo(row));
    RightClickRow(pst.Lbx_PstPst, pst.Lbx_PstPst->selectedRow());
    test::Tick(pst.Tmr_CopyPst);
  }
  // SAVE on the transfer page, into the test's folder.
  void SaveDataFile() {
    QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
    prompter.fileAnswers.push_back(dir.filePath("saved.zvd"));
    QTest::mouseClick(Page().Btn_TransSave, Qt::LeftButton);
  }
  // The firmware file's OPEN on the transfer page (the unit in update mode).
  void OpenFirmwareFile() {
    QFile f(dir.filePath("fw.zvf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20; ++i) f.write(QByteArray(10, static_cast<char>(0x11 + i)) + '\xF7');
    f.close();
    QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
    prompter.fileAnswers.push_back(f.fileName());
    QTest::mouseClick(Page().Btn_TransOpenF, Qt::LeftButton);
  }

  QTemporaryDir dir;
};

// Whatever another command left on the status line, each tick without the unit says so again.
TEST_F(Poll, NoUnitGivesStateZeroEveryTick) {
  unit.setPresent(false);
  SaveDataFile();
  ASSERT_EQ(main->Status(), "Data file saved successfully.");
  Tick();
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_EQ(main->Status(), "Not Connected");
  EXPECT_EQ(Lamp(), ui::Color(ui::kBlack));
  ExpectFlags(Page(), {false, false, true, true, false, true, false});
  CopyPresetTo(5);
  ASSERT_EQ(main->Status(), "Copy completed");
  Tick();
  EXPECT_EQ(main->Status(), "Not Connected");
  EXPECT_EQ(m().ConnectDeviceOld, 0);
}

// The connection text is written when the state changes; a copy asks the next tick to write it
// again over its own text.
TEST_F(Poll, NormalModeShowsSerialAndFirmwareOnAChangeOnly) {
  Tick();
  EXPECT_EQ(m().ConnectDevice, 2);
  EXPECT_EQ(main->Status(), kNormalText);
  EXPECT_EQ(Lamp(), ui::Color(ui::kLit));
  ExpectFlags(Page(), {false, false, true, true, true, true, true});
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);
  EXPECT_EQ(unit.openHandles(), 0);

  CopyPresetTo(5);
  ASSERT_EQ(main->Status(), "Copy completed");
  EXPECT_EQ(m().ConnectDeviceOld, 3);
  Tick();
  EXPECT_EQ(main->Status(), kNormalText);
}

// In update mode a text another command leaves stays through the ticks while the mode does; a
// change of mode writes the connection text again.
TEST_F(Poll, UpdateModeLightsOnlyFirmwareOpen) {
  unit.setUpdateMode(true);
  Tick();
  EXPECT_EQ(m().ConnectDevice, 1);
  EXPECT_EQ(main->Status(), kUpdateText);
  EXPECT_EQ(Lamp(), ui::Color(ui::kLampUpdate));
  ExpectFlags(Page(), {true, false, false, false, false, false, false});

  OpenFirmwareFile();
  ASSERT_EQ(main->Status(), "Firmware File : fw.zvf");
  Tick();
  Tick();
  EXPECT_EQ(main->Status(), "Firmware File : fw.zvf");
  unit.setUpdateMode(false);
  Tick();
  EXPECT_EQ(main->Status(), kNormalText);
}

TEST_F(Poll, IncompatibleFirmwareIsStateZeroAndWarnedOncePerRun) {
  unit.setFirmware(3, 80);
  Tick();
  Tick();
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_EQ(main->Status(), "Not Connected");
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Caution), QStringList{kWarning});
  EXPECT_EQ(m().OutOfFw, 1);

  unit.unplug();
  Tick();
  unit.plugIn();
  Tick();
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Caution).size(), 1);

  unit.setFirmware(3, 79);
  Tick();
  EXPECT_EQ(m().ConnectDevice, 2);
  EXPECT_EQ(m().OutOfFw, 0);
  unit.setFirmware(4, 70);
  Tick();
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Caution).size(), 2);
}

TEST_F(Poll, ATickWhileTheWarningIsOpenReturnsAtOnce) {
  unit.setFirmware(2, 75);
  int inner = 0;
  prompter.whileOpen = [&](const ScriptedPrompter::Shown&) {
    ++inner;
    Tick();
  };
  Tick();
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Caution).size(), 1);
}

TEST_F(Poll, ADecoyWithTheUnitsIdsIsNeverTalkedTo) {
  unit.setPresent(false);
  unit.addDecoy();
  Tick();
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_TRUE(unit.decoyReceived().empty());
  EXPECT_EQ(unit.decoyOpens(), 0);
}

// A tick that comes while a transfer runs (the timer is stopped, but one may be on its way) asks
// the unit nothing. The transfer is the user's write of a preset from the list's menu.
TEST_F(Poll, SkipsItsTurnWhileATransferRuns) {
  Connect(2);
  Ctn_Pst& pst = PageOf<Ctn_Pst>();
  bool ticked = false;
  time.onPause = [&](int) {
    ticked = true;
    PollArriving();
  };
  prompter.menuAnswers.push_back("Write to Zandorvik");
  RightClickRow(pst.Lbx_PstPst, pst.Lbx_PstPst->selectedRow());
  time.onPause = nullptr;
  ASSERT_TRUE(ticked);
  EXPECT_EQ(main->Status(), "Writing completed.");
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 1u);
  EXPECT_EQ(unit.count(RequestKind::Identify), 0u);
  Tick();
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);
}

}  // namespace
}  // namespace zv::test
