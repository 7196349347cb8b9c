#pragma once
// The FILE/TRANSFER page: data files, bulk load and dump, firmware update and the login.
//
// The page is a thin adapter: the data file, the firmware file and the unit's protocol live in
// src/file and src/device; the page asks the user, shows progress and outcomes, and keeps the
// button flags that the connection poll sets.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "device/Link.h"
#include "pages/transfer/ServiceValues.h"
#include "shell/IShell.h"
#include "widgets/Widgets.h"

namespace zv {

class Ctn_Trn : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Trn(IShell& shell, QWidget* parent = nullptr);

  // ---- States ----
  // The page's start state; run once when the main window opens.
  void DisplayInitial();
  // Paints the seven transfer buttons from their flags and enables the dump choosers.
  void ControlBtn();
  // Reveals the login box (heading and box).
  void ShowLoginBox();
  // The settle pause: waits `ms` through the shell's time service.
  void SettlePause(int ms);
  void Tmr_Wait_Action();

  // ---- Handlers ----
  void Btn_TransNew_Action();
  void Btn_TransOpen_Action();
  void Btn_TransSave_Action();
  void Btn_TransLoad_Action();
  void Btn_TransDump_Action();
  void Dcb_Dump1_SelectionChanged();
  void Dcb_Dump2_SelectionChanged();
  void Dcb_Dump3_SelectionChanged();
  void Btn_TransOpenF_Action();
  void Btn_TransUpdate_Action();
  void Btn_TransLogin_Action();
  void Btn_TransData_Action();
  void Dcb_TransSerial1_SelectionChanged();
  void Dcb_TransSerial2_SelectionChanged();
  void Dcb_TransSerial3_SelectionChanged();
  void Dcb_TransSerial4_SelectionChanged();
  void Dcb_TransPower1_SelectionChanged();
  void Dcb_TransPower2_SelectionChanged();
  void Dcb_TransPower3_SelectionChanged();
  void Dcb_TransData1_SelectionChanged();

  // ---- Controls, named after themselves ----
  QLabel* Llb_TransBg1() const { return llbTransBg1_; }
  QLabel* Llb_TransBg2() const { return llbTransBg2_; }
  QLabel* Llb_TransBg3() const { return llbTransBg3_; }
  QLabel* Llb_TransBg5() const { return llbTransBg5_; }
  ui::RoundBox* Rr_Trans1() const { return rrTrans1_; }
  ui::RoundBox* Rr_Trans2() const { return rrTrans2_; }
  ui::RoundBox* Rr_Trans3() const { return rrTrans3_; }
  ui::RoundBox* Rr_Trans5() const { return rrTrans5_; }
  ui::BevelButton* Btn_TransNew() const { return btnNew_; }
  QLabel* Llb_TransMd4() const { return llbTransMd4_; }
  ui::BevelButton* Btn_TransOpen() const { return btnOpen_; }
  QLabel* Llb_TransMd5() const { return llbTransMd5_; }
  ui::BevelButton* Btn_TransLoad() const { return btnLoad_; }
  QLabel* Llb_TransMd6() const { return llbTransMd6_; }
  ui::BevelButton* Btn_TransSave() const { return btnSave_; }
  QLabel* Llb_TransMd7() const { return llbTransMd7_; }
  QLabel* Llb_TransMd8() const { return llbTransMd8_; }
  QLabel* Llb_TransSm1() const { return llbTransSm1_; }
  QLabel* Llb_TransSm2() const { return llbTransSm2_; }
  QLabel* Llb_TransSm3() const { return llbTransSm3_; }
  ui::PopupMenu* Dcb_Dump1() const { return dcbDump1_; }
  ui::PopupMenu* Dcb_Dump2() const { return dcbDump2_; }
  ui::PopupMenu* Dcb_Dump3() const { return dcbDump3_; }
  ui::BevelButton* Btn_TransDump() const { return btnDump_; }
  ui::BevelButton* Btn_TransOpenF() const { return btnOpenF_; }
  QLabel* Llb_TransMd2() const { return llbTransMd2_; }
  ui::BevelButton* Btn_TransUpdate() const { return btnUpdate_; }
  QLabel* Llb_TransMd3() const { return llbTransMd3_; }
  QLabel* Llb_TransPass() const { return llbTransPass_; }
  QLineEdit* Tf_TransPassword() const { return tfTransPassword_; }
  ui::BevelButton* Btn_TransLogin() const { return btnLogin_; }
  QLabel* Llb_TransSerial() const { return llbTransSerial_; }
  ui::PopupMenu* Dcb_TransSerial1() const { return dcbSerial1_; }
  ui::PopupMenu* Dcb_TransSerial2() const { return dcbSerial2_; }
  ui::PopupMenu* Dcb_TransSerial3() const { return dcbSerial3_; }
  ui::PopupMenu* Dcb_TransSerial4() const { return dcbSerial4_; }
  QLabel* Llb_TransPower() const { return llbTransPower_; }
  ui::PopupMenu* Dcb_TransPower1() const { return dcbPower1_; }
  ui::PopupMenu* Dcb_TransPower2() const { return dcbPower2_; }
  ui::BevelButton* Btn_TransData() const { return btnData_; }
  QLabel* Llb_TransData() const { return llbTransData_; }
  ui::PopupMenu* Dcb_TransData1() const { return dcbData1_; }
  QLabel* Llb_TransPower1() const { return llbTransPower1_; }
  ui::PopupMenu* Dcb_TransPower3() const { return dcbPower3_; }
  QTimer* Tmr_Wait() const { return tmrWait_; }

  // The firmware file read last: its complete lines, each ending in 0xF7.
  const std::vector<std::vector<std::uint8_t>>& FirmwareBuffer() const { return firmware_; }
  // Column of the 0xF7 that ends line r; -1 outside the lines read.
  std::int64_t FirmwareRow(std::int64_t r) const;

  // ---- Properties ----
  std::int64_t TimeOut = 0;
  bool EnBtnOpenF = false;
  bool EnBtnUpdate = false;
  bool EnBtnConnect = false;
  bool EnBtnOpen = false;
  bool EnBtnNew = false;
  bool EnBtnSave = false;
  bool EnBtnDump = false;
  bool EnBtnLoad = false;
  bool HaveData = false;
  bool HaveFirmware = false;
  std::int64_t FirmwareCnt = 0;
  std::int64_t FirmwareLine = 0;  // index of the last firmware line read
  std::int64_t TxCnt = 0;
  std::int64_t PercentOld = 0;
  std::int64_t TxTotalCnt = 0;
  QString ErrorString;

 private:
  void CreateControls();
  void CreateLoginBox();
  void CreateFirmwareBox();
  void CreateDataInBox();
  void CreateDataOutBox();
  // Disables the three transfer boxes and the page buttons while a transfer sends, and back.
  void BlockPage();
  void UnblockPage();
  // Counts one record of a bulk transfer and shows the percentage when it changes.
  void AdvanceBulk(device::BulkProgress& progress);
  // The firmware update's ending when it has no unit in update mode or the unit stopped answering.
  void ShowFirmwareNotConnected();
  void ServicePopupChosen(ui::PopupMenu* popup, transfer::ServicePopup which);

  IShell& shell_;
  std::vector<std::vector<std::uint8_t>> firmware_;

  QLabel* llbTransBg1_ = nullptr;
  QLabel* llbTransBg2_ = nullptr;
  QLabel* llbTransBg3_ = nullptr;
  QLabel* llbTransBg5_ = nullptr;
  ui::RoundBox* rrTrans1_ = nullptr;
  ui::RoundBox* rrTrans2_ = nullptr;
  ui::RoundBox* rrTrans3_ = nullptr;
  ui::RoundBox* rrTrans5_ = nullptr;
  ui::BevelButton* btnNew_ = nullptr;
  QLabel* llbTransMd4_ = nullptr;
  ui::BevelButton* btnOpen_ = nullptr;
  QLabel* llbTransMd5_ = nullptr;
  ui::BevelButton* btnLoad_ = nullptr;
  QLabel* llbTransMd6_ = nullptr;
  ui::BevelButton* btnSave_ = nullptr;
  QLabel* llbTransMd7_ = nullptr;
  QLabel* llbTransMd8_ = nullptr;
  QLabel* llbTransSm1_ = nullptr;
  QLabel* llbTransSm2_ = nullptr;
  QLabel* llbTransSm3_ = nullptr;
  ui::PopupMenu* dcbDump1_ = nullptr;
  ui::PopupMenu* dcbDump2_ = nullptr;
  ui::PopupMenu* dcbDump3_ = nullptr;
  ui::BevelButton* btnDump_ = nullptr;
  ui::BevelButton* btnOpenF_ = nullptr;
  QLabel* llbTransMd2_ = nullptr;
  ui::BevelButton* btnUpdate_ = nullptr;
  QLabel* llbTransMd3_ = nullptr;
  QLabel* llbTransPass_ = nullptr;
  QLineEdit* tfTransPassword_ = nullptr;
  ui::BevelButton* btnLogin_ = nullptr;
  QLabel* llbTransSerial_ = nullptr;
  ui::PopupMenu* dcbSerial1_ = nullptr;
  ui::PopupMenu* dcbSerial2_ = nullptr;
  ui::PopupMenu* dcbSerial3_ = nullptr;
  ui::PopupMenu* dcbSerial4_ = nullptr;
  QLabel* llbTransPower_ = nullptr;
  ui::PopupMenu* dcbPower1_ = nullptr;
  ui::PopupMenu* dcbPower2_ = nullptr;
  ui::BevelButton* btnData_ = nullptr;
  QLabel* llbTransData_ = nullptr;
  ui::PopupMenu* dcbData1_ = nullptr;
  QLabel* llbTransPower1_ = nullptr;
  ui::PopupMenu* dcbPower3_ = nullptr;
  QTimer* tmrWait_ = nullptr;
};

}  // namespace zv
