// Button states by connection state, the start state, the settle pause and the dump choosers.
#include "TransferFixture.h"

namespace zv::test {
namespace {

class States : public TransferFixture {
 protected:
  std::vector<ui::BevelButton*> Buttons() {
    Ctn_Trn& p = page();
    return {p.Btn_TransOpenF, p.Btn_TransUpdate, p.Btn_TransNew, p.Btn_TransOpen,
            p.Btn_TransLoad,  p.Btn_TransSave,   p.Btn_TransDump};
  }
  // Lit buttons as a string over OPEN-firmware, UPDATE, NEW, OPEN, LOAD, SAVE, DUMP: "0011010".
  std::string LitPattern() {
    std::string pattern;
    for (ui::BevelButton* b : Buttons()) {
      EXPECT_TRUE(Lit(b) || Dark(b)) << b->objectName().toStdString();
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
      pattern += Lit(b) ? '1' : '0';
    }
    return pattern;
  }
  std::string DumpPopupsEnabled() {
    std::string pattern;
    for (ui::PopupMenu* p : {page().Dcb_Dump1, page().Dcb_Dump2, page().Dcb_Dump3}) {
      pattern += p->isEnabled() ? '1' : '0';
    }
    return pattern;
  }
  void ChooseArea(int row) { page().Dcb_Dump1->selectRow(row); }
};

TEST_F(States, StartState) {
  EXPECT_EQ(LitPattern(), "0011010");
  EXPECT_EQ(DumpPopupsEnabled(), "000");
  EXPECT_EQ(page().Dcb_Dump1->count(), 6);
  EXPECT_EQ(page().Dcb_Dump1->currentText(), "All Data");
  EXPECT_EQ(page().Dcb_Dump2->count(), 0);
  EXPECT_EQ(page().Dcb_Dump3->count(), 0);
  EXPECT_FALSE(page().state().HaveFirmware);
  EXPECT_EQ(m().ConnectDevice, 0);
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  // The page's button list pairs index i with flag i.
  EXPECT_EQ(page().SelBtn_Tr(), Buttons());
}

TEST_F(States, UpdateModeKeepsUpdateLitOnceAFirmwareFileIsOpen) {
  OpenFirmware(FirmwareFile(10, true));
  ASSERT_TRUE(page().state().HaveFirmware);
  Connect(1);
  EXPECT_EQ(LitPattern(), "1100000");
}

TEST_F(States, EachConnectionStateColoursTheButtons) {
  struct Case {
    int state;
    const char* lit;
    const char* dumpPopups;  // with "All Data" chosen
  };
  const Case cases[] = {{2, "0011111", "100"}, {1, "1000000", "000"}, {0, "0011010", "000"}, {2, "0011111", "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Connect(c.state);
    EXPECT_EQ(m().ConnectDevice, c.state);
    EXPECT_EQ(LitPattern(), c.lit);
    EXPECT_EQ(DumpPopupsEnabled(), c.dumpPopups);
  }
}

TEST_F(States, RangeChoosersFollowTheAreaOverTicks) {
  Connect(2);
  struct Case {
    int row;
    const char* enabled;
  };
  for (const Case c :
       {Case{1, "111"}, Case{4, "100"}, Case{2, "111"}, Case{5, "100"}, Case{3, "111"}, Case{0, "100"}}) {
    SCOPED_TRACE(c.row);
    ChooseArea(c.row);
    EXPECT_EQ(DumpPopupsEnabled(), c.enabled);
    Connect(2);
    Connect(2);
    EXPECT_EQ(DumpPopupsEnabled(), c.enabled);
  }
  // The unit goes away: all three disabled, rows and choices kept; it returns: enabled again.
  ChooseArea(2);
  page().Dcb_Dump2->selectRow(10);
  page().Dcb_Dump3->selectRow(20);
  Connect(0);
  EXPECT_EQ(DumpPopupsEnabled(), "000");
  Connect(2);
  EXPECT_EQ(DumpPopupsEnabled(), "111");
  EXPECT_EQ(page().Dcb_Dump1->selectedRow(), 2);
  EXPECT_EQ(page().Dcb_Dump2->selectedRow(), 10);
  EXPECT_EQ(page().Dcb_Dump3->selectedRow(), 20);
  EXPECT_EQ(page().Dcb_Dump3->count(), 900);
}

TEST_F(States, AreaChoiceFillsBothRangeChoosersFromTheFirstRecord) {
  Connect(2);
  ChooseArea(1);
  page().Dcb_Dump2->selectRow(30);
  page().Dcb_Dump3->selectRow(40);
  ChooseArea(2);
  ChooseArea(1);
  for (ui::PopupMenu* p : {page().Dcb_Dump2, page().Dcb_Dump3}) {
    EXPECT_EQ(p->count(), 901);
    EXPECT_EQ(p->selectedRow(), 0);
    EXPECT_EQ(p->itemText(900), "Global Pst");
  }
  ChooseArea(4);
  EXPECT_EQ(page().Dcb_Dump2->count(), 0);
  EXPECT_EQ(page().Dcb_Dump3->count(), 0);
}

TEST_F(States, FromNeverAfterTo) {
  Connect(2);
  ChooseArea(1);
  struct Case {
    int from, to;     // rows before
    bool chooseFrom;  // choose in From (else in To)
    int row;          // the row chosen
    int wantFrom, wantTo;
  };
  const Case cases[] = {
      {9, 9, false, 2, 2, 2},       // To before From drags From along
      {0, 9, true, 19, 19, 19},     // From after To drags To along
      {0, 9, true, 4, 4, 9},        // From inside the range changes nothing else
      {4, 9, false, 20, 4, 20},     // To later than From changes nothing else
      {0, 0, true, 900, 900, 900},  // up to "Global Pst"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    page().Dcb_Dump3->selectRow(900);
    page().Dcb_Dump2->selectRow(c.from);
    page().Dcb_Dump3->selectRow(c.to);
    ASSERT_EQ(page().Dcb_Dump2->selectedRow(), c.from);
    ASSERT_EQ(page().Dcb_Dump3->selectedRow(), c.to);
    (c.chooseFrom ? page().Dcb_Dump2 : page().Dcb_Dump3)->selectRow(c.row);
    EXPECT_EQ(page().Dcb_Dump2->selectedRow(), c.wantFrom);
    EXPECT_EQ(page().Dcb_Dump3->selectedRow(), c.wantTo);
  }
}

// LOAD without a unit makes the settle pause and ends there.
TEST_F(States, SettlePauseGoesThroughTheTimeService) {
  Connect(0);
  page().Btn_TransLoad->click();  // an earlier pause leaves its end behind
  ASSERT_EQ(page().state().TimeOut, 1);
  int timeOutDuringPause = -1;
  time.onPause = [&](int) { timeOutDuringPause = static_cast<int>(page().state().TimeOut); };
  page().Btn_TransLoad->click();
  EXPECT_EQ(timeOutDuringPause, 0);
  EXPECT_EQ(page().state().TimeOut, 1);
  EXPECT_EQ(time.pauses(), std::vector<int>({300, 300}));
  EXPECT_EQ(page().Tmr_Wait->interval(), 300);
  EXPECT_FALSE(page().Tmr_Wait->isActive());
}

TEST_F(States, DarkButtonStillTakesItsPress) {
  Connect(0);
  ASSERT_TRUE(Dark(page().Btn_TransLoad));
  page().Btn_TransLoad->click();
  EXPECT_EQ(time.pauses(), std::vector<int>({300}));  // the handler ran and found no unit
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(TimerRunning());
}

}  // namespace
}  // namespace zv::test
