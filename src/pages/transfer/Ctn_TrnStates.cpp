// Button states, the start state, the settle pause and the dump choosers.
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Trn::DisplayInitial() {
  EnBtnOpenF = false;
  EnBtnUpdate = false;
  EnBtnNew = true;
  EnBtnOpen = true;
  EnBtnLoad = false;
  EnBtnSave = true;
  EnBtnDump = false;
  ControlBtn();
  dcbDump1_->refill(transfer::DumpAreaRows());
  dcbDump1_->selectRow(0);
  dcbDump2_->removeAllRows();
  dcbDump3_->removeAllRows();
  HaveFirmware = false;
  HaveData = false;
  shell_.module().ConnectDevice = 0;
  shell_.module().ConnectDeviceOld = 0;
}

void Ctn_Trn::ControlBtn() {
  const bool flags[] = {EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen, EnBtnLoad, EnBtnSave, EnBtnDump};
  const std::vector<ui::BevelButton*>& buttons = shell_.tables().SelBtn_Tr;
  for (std::size_t i = 0; i < std::size(flags) && i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    if (flags[i]) {
      buttons[i]->setColors(ui::Color(ui::kLit), ui::Color(ui::kWhite));
    } else {
      buttons[i]->setColors(ui::Color(ui::kBlack), ui::Color(ui::kDarkText));
    }
  }
  if (EnBtnDump) {
    dcbDump1_->setEnabled(true);
    const bool range = transfer::DumpAreaHasRange(dcbDump1_->selectedRow());
    dcbDump2_->setEnabled(range);
    dcbDump3_->setEnabled(range);
  } else {
    dcbDump1_->setEnabled(false);
    dcbDump2_->setEnabled(false);
    dcbDump3_->setEnabled(false);
  }
}

void Ctn_Trn::SettlePause(int ms) {
  // Tmr_Wait keeps the period of the pause in progress; the wait itself is the time service's.
  TimeOut = 0;
  tmrWait_->setInterval(ms);
  shell_.time().pause(ms);
  Tmr_Wait_Action();
}

void Ctn_Trn::Tmr_Wait_Action() { TimeOut = 1; }

void Ctn_Trn::Dcb_Dump1_SelectionChanged() {
  const int row = dcbDump1_->selectedRow();
  if (row < 0 || row > dcbDump1_->lastRow()) return;
  dcbDump2_->removeAllRows();
  dcbDump3_->removeAllRows();
  if (!transfer::DumpAreaHasRange(row)) {
    dcbDump2_->setEnabled(false);
    dcbDump3_->setEnabled(false);
    return;
  }
  const QStringList rows = transfer::DumpRangeRows(row);
  dcbDump2_->refill(rows, 0);
  dcbDump3_->refill(rows, 0);
  dcbDump2_->setEnabled(true);
  dcbDump3_->setEnabled(true);
}

void Ctn_Trn::Dcb_Dump2_SelectionChanged() {
  const int from = dcbDump2_->selectedRow();
  if (from < 0 || from > dcbDump2_->lastRow()) return;
  if (dcbDump3_->selectedRow() < from) dcbDump3_->selectRow(from);
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged() {
  const int to = dcbDump3_->selectedRow();
  if (to < 0 || to > dcbDump3_->lastRow()) return;
  if (to < dcbDump2_->selectedRow()) dcbDump2_->selectRow(to);
}

void Ctn_Trn::BlockPage() {
  rrTrans1_->setEnabled(false);
  rrTrans2_->setEnabled(false);
  rrTrans3_->setEnabled(false);
  shell_.EnBtnRr(0);
}

void Ctn_Trn::UnblockPage() {
  rrTrans1_->setEnabled(true);
  rrTrans2_->setEnabled(true);
  rrTrans3_->setEnabled(true);
  shell_.EnBtnRr(1);
}

void Ctn_Trn::AdvanceBulk(device::BulkProgress& progress) {
  const std::optional<int> percent = progress.advance();
  TxCnt = progress.done();
  if (!percent) return;
  PercentOld = *percent;
  shell_.SetPercent(transfer::PercentText(*percent));
  shell_.SetProgress(*percent);
}

std::int64_t Ctn_Trn::FirmwareRow(std::int64_t r) const {
  if (r < 0 || r >= static_cast<std::int64_t>(firmware_.size())) return -1;
  return static_cast<std::int64_t>(firmware_[static_cast<std::size_t>(r)].size()) - 1;
}

}  // namespace zv
