/*
 * Builds the FILE/TRANSFER page's buttons and boxes and sets its start state: which transfer
 * buttons are lit, no firmware or data held, and no connection recorded. The administrator box and
 * its heading stay hidden until ShowLoginBox.
 */
#include "pages/transfer/Ctn_Trn.h"

namespace zv {

Ctn_Trn::Ctn_Trn(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Trn");
  CreateControls();
}

void Ctn_Trn::CreateControls() {
  btnOpenF_ = new ui::BevelButton("OPEN", this);
  btnOpenF_->setObjectName("Btn_TransOpenF");
  btnUpdate_ = new ui::BevelButton("UPDATE", this);
  btnUpdate_->setObjectName("Btn_TransUpdate");
  btnNew_ = new ui::BevelButton("NEW", this);
  btnNew_->setObjectName("Btn_TransNew");
  btnOpen_ = new ui::BevelButton("OPEN", this);
  btnOpen_->setObjectName("Btn_TransOpen");
  btnLoad_ = new ui::BevelButton("LOAD", this);
  btnLoad_->setObjectName("Btn_TransLoad");
  btnSave_ = new ui::BevelButton("SAVE", this);
  btnSave_->setObjectName("Btn_TransSave");
  btnDump_ = new ui::BevelButton("DUMP", this);
  btnDump_->setObjectName("Btn_TransDump");
  rrTrans1_ = new ui::RoundBox(this);
  rrTrans2_ = new ui::RoundBox(this);
  rrTrans3_ = new ui::RoundBox(this);
  rrTrans5_ = new ui::RoundBox(this);
  // Hidden at start; ShowLoginBox reveals it together with its heading.
  rrTrans5_->hide();
  llbTransBg5_ = new QLabel("ADMINISTRATOR", this);
  llbTransBg5_->hide();
}

void Ctn_Trn::DisplayInitial() {
  EnBtnOpenF = false;
  EnBtnUpdate = false;
  // At start only NEW, OPEN and SAVE are lit; the unit buttons wait for the connection poll.
  EnBtnNew = true;
  EnBtnOpen = true;
  EnBtnLoad = false;
  EnBtnSave = true;
  EnBtnDump = false;
  ControlBtn();
  HaveFirmware = false;
  HaveData = false;
  // Both connection values start at 0 (none), so the first poll that finds a unit sees a change.
  shell_.module().ConnectDevice = 0;
  shell_.module().ConnectDeviceOld = 0;
}

void Ctn_Trn::ControlBtn() {}

void Ctn_Trn::ShowLoginBox() {
  llbTransBg5_->show();
  rrTrans5_->show();
}

}  // namespace zv
