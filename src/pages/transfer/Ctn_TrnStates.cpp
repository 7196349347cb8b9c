// Button states, the start state, the settle pause and the dump choosers.
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "widgets/Look.h"

namespace zv {

// This is the start state: only NEW, OPEN and SAVE are lit, and no firmware or data is held.
// ControlBtn runs while EnBtnDump is false, so all three dump choosers end up disabled. Dump1 is
// refilled with the six rows without "Admin".
void Ctn_Trn::DisplayInitial() {
  state_.EnBtnOpenF = false;
  state_.EnBtnUpdate = false;
  state_.EnBtnNew = true;
  state_.EnBtnOpen = true;
  state_.EnBtnLoad = false;
  state_.EnBtnSave = true;
  state_.EnBtnDump = false;
  ControlBtn();
  Dcb_Dump1->refill(transfer::DumpAreaRows());
  Dcb_Dump1->selectRow(0);
  Dcb_Dump2->removeAllRows();
  Dcb_Dump3->removeAllRows();
  state_.HaveFirmware = false;
  state_.HaveData = false;
  // Both are reset to 0. SetConnectionState's default case gives the same flags as set above, so
  // the two agree.
  shell_.module().ConnectDevice = 0;
  shell_.module().ConnectDeviceOld = 0;
}

// Only colours change here; no button is disabled. Entry i of flags pairs with entry i of
// SelBtn_Tr, so the two lists must keep the same order.
void Ctn_Trn::ControlBtn() {
  const bool flags[] = {state_.EnBtnOpenF, state_.EnBtnUpdate, state_.EnBtnNew, state_.EnBtnOpen,
                        state_.EnBtnLoad,  state_.EnBtnSave,   state_.EnBtnDump};
  const std::vector<ui::BevelButton*> buttons = SelBtn_Tr();
  for (std::size_t i = 0; i < std::size(flags); ++i) {
    if (flags[i]) {
      buttons[i]->setColors(ui::Color(ui::kLit), ui::Color(ui::kWhite));
    } else {
      buttons[i]->setColors(ui::Color(ui::kBlack), ui::Color(ui::kDarkText));
    }
  }
  // The choosers follow the DUMP flag. From and To also need an area that takes a range: row 2,
  // "Songs", enables them, while row 0, "All Data", leaves them off.
  if (state_.EnBtnDump) {
    Dcb_Dump1->setEnabled(true);
    const bool range = transfer::DumpAreaHasRange(Dcb_Dump1->selectedRow());
    Dcb_Dump2->setEnabled(range);
    Dcb_Dump3->setEnabled(range);
  } else {
    Dcb_Dump1->setEnabled(false);
    Dcb_Dump2->setEnabled(false);
    Dcb_Dump3->setEnabled(false);
  }
}

// The order must match the flags array in ControlBtn.
std::vector<ui::BevelButton*> Ctn_Trn::SelBtn_Tr() const {
  return {Btn_TransOpenF, Btn_TransUpdate, Btn_TransNew, Btn_TransOpen, Btn_TransLoad, Btn_TransSave, Btn_TransDump};
}

// 2 lights the whole data side and darkens the firmware side. Any other value, 0 included, gives
// the start state of DisplayInitial.
void Ctn_Trn::SetConnectionState(std::int64_t connectDevice) {
  switch (connectDevice) {
    case 1:  // update mode: only the firmware side; UPDATE keeps what the firmware file gave it
      state_.EnBtnOpenF = true;
      state_.EnBtnNew = state_.EnBtnOpen = state_.EnBtnLoad = state_.EnBtnSave = state_.EnBtnDump = false;
      break;
    case 2:
      state_.EnBtnOpenF = state_.EnBtnUpdate = false;
      state_.EnBtnNew = state_.EnBtnOpen = state_.EnBtnLoad = state_.EnBtnSave = state_.EnBtnDump = true;
      break;
    default:
      state_.EnBtnOpenF = state_.EnBtnUpdate = state_.EnBtnLoad = state_.EnBtnDump = false;
      state_.EnBtnNew = state_.EnBtnOpen = state_.EnBtnSave = true;
      break;
  }
  ControlBtn();
}

// TimeOut is 0 for the duration of the pause. Tmr_Wait is not started; Tmr_Wait_Action is called
// directly, so TimeOut reads 1 on return.
void Ctn_Trn::SettlePause(int ms) {
  // Tmr_Wait keeps the period of the pause in progress; the wait itself is the time service's.
  state_.TimeOut = 0;
  Tmr_Wait->setInterval(ms);
  shell_.time().pause(ms);
  Tmr_Wait_Action();
}

void Ctn_Trn::Tmr_Wait_Action() { state_.TimeOut = 1; }

// Returns early when nothing is selected (-1) or the row is past the end. For a range area, From
// and To get the same list and both select row 0. For example, Songs gives "Song 001" to "Song
// 900", with both choosers at "Song 001".
void Ctn_Trn::Dcb_Dump1_SelectionChanged() {
  const int row = Dcb_Dump1->selectedRow();
  if (row < 0 || row > Dcb_Dump1->lastRow()) return;
  Dcb_Dump2->removeAllRows();
  Dcb_Dump3->removeAllRows();
  if (!transfer::DumpAreaHasRange(row)) {
    Dcb_Dump2->setEnabled(false);
    Dcb_Dump3->setEnabled(false);
    return;
  }
  const QStringList rows = transfer::DumpRangeRows(row);
  Dcb_Dump2->refill(rows, 0);
  Dcb_Dump3->refill(rows, 0);
  Dcb_Dump2->setEnabled(true);
  Dcb_Dump3->setEnabled(true);
}

// Keeps From no later than To: picking From row 10 while To is at row 5 moves To to row 10.
void Ctn_Trn::Dcb_Dump2_SelectionChanged() {
  const int from = Dcb_Dump2->selectedRow();
  if (from < 0 || from > Dcb_Dump2->lastRow()) return;
  if (Dcb_Dump3->selectedRow() < from) Dcb_Dump3->selectRow(from);
}

// The mirror rule: picking To below From pulls From down to To.
void Ctn_Trn::Dcb_Dump3_SelectionChanged() {
  const int to = Dcb_Dump3->selectedRow();
  if (to < 0 || to > Dcb_Dump3->lastRow()) return;
  if (to < Dcb_Dump2->selectedRow()) Dcb_Dump2->selectRow(to);
}

// TxCnt follows every step. The shell's percent text and progress bar change only when advance
// returns a value, and PercentOld keeps the last value shown.
void Ctn_Trn::AdvanceBulk(device::BulkProgress& progress) {
  const std::optional<int> percent = progress.advance();
  state_.TxCnt = progress.done();
  if (!percent) return;
  state_.PercentOld = *percent;
  shell_.SetPercent(transfer::PercentText(*percent));
  shell_.SetProgress(*percent);
}

// Gives the index of the last element of firmware row r, for example 11 for a 12-element row. It
// gives -1 both for r out of range and for an empty row.
std::int64_t Ctn_Trn::FirmwareRow(std::int64_t r) const {
  if (r < 0 || r >= static_cast<std::int64_t>(firmware_.size())) return -1;
  return static_cast<std::int64_t>(firmware_[static_cast<std::size_t>(r)].size()) - 1;
}

}  // namespace zv
