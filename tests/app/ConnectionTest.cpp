// The connection poll: states, lamp, texts, button flags, the firmware warning.
#include <QTimerEvent>

#include "MainFixture.h"
#include "model/ImageAreas.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

constexpr const char* kWarning = "Zandorvik firmware is not compatible with the current editor.";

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

class Poll : public MainFixture {
 protected:
  // One tick of the poll's timer, as it fires.
  void Tick() { test::Tick(main->Tmr_Connect); }
  QColor Lamp() { return main->Rr_Connect->fillColor(); }
  Ctn_Trn& Page() { return *main->Ctn_Trn1; }
};

TEST_F(Poll, NoUnitGivesStateZeroEveryTick) {
  unit.setPresent(false);
  main->SetStatus("Data file saved successfully.");
  Tick();
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_EQ(main->Status(), "Not Connected");
  EXPECT_EQ(Lamp(), ui::Color(ui::kBlack));
  ExpectFlags(Page(), {false, false, true, true, false, true, false});
  main->SetStatus("Copy completed");
  Tick();
  EXPECT_EQ(main->Status(), "Not Connected");
  EXPECT_EQ(m().ConnectDeviceOld, 0);
}

TEST_F(Poll, NormalModeShowsSerialAndFirmwareOnAChangeOnly) {
  Tick();
  EXPECT_EQ(m().ConnectDevice, 2);
  EXPECT_EQ(main->Status(), "Connected  SN:P070934  FW: 3.71");
  EXPECT_EQ(Lamp(), ui::Color(ui::kLit));
  ExpectFlags(Page(), {false, false, true, true, true, true, true});
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);
  EXPECT_EQ(unit.openHandles(), 0);

  main->SetStatus("Copy completed");
  Tick();
  EXPECT_EQ(main->Status(), "Copy completed");
  main->ResetConnect();
  EXPECT_EQ(m().ConnectDeviceOld, 3);
  Tick();
  EXPECT_EQ(main->Status(), "Connected  SN:P070934  FW: 3.71");
}

TEST_F(Poll, UpdateModeLightsOnlyFirmwareOpen) {
  unit.setUpdateMode(true);
  Tick();
  EXPECT_EQ(m().ConnectDevice, 1);
  EXPECT_EQ(main->Status(), "Connected   SN:P070934  Update Mode");
  EXPECT_EQ(Lamp(), ui::Color(ui::kLampUpdate));
  ExpectFlags(Page(), {true, false, false, false, false, false, false});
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
// the unit nothing.
TEST_F(Poll, SkipsItsTurnWhileATransferRuns) {
  Tick();
  unit.clearLog();
  time.onPause = [this](int) {
    QTimerEvent event(main->Tmr_Connect->timerId());
    QApplication::sendEvent(main->Tmr_Connect, &event);
  };
  EXPECT_TRUE(main->DeviceWrite(AreaPst, 0).complete());
  time.onPause = nullptr;
  EXPECT_EQ(unit.count(RequestKind::Identify), 0u);
  Tick();
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);
}

}  // namespace
}  // namespace zv::test
