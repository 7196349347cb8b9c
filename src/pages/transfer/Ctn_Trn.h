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
#include "widgets/Bindings.h"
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

  // ---- Controls: members named like their objectName, made by the layout table ----
  QLabel* Llb_TransBg1 = nullptr;
  QLabel* Llb_TransBg2 = nullptr;
  QLabel* Llb_TransBg3 = nullptr;
  QLabel* Llb_TransBg5 = nullptr;
  ui::RoundBox* Rr_Trans1 = nullptr;
  ui::RoundBox* Rr_Trans2 = nullptr;
  ui::RoundBox* Rr_Trans3 = nullptr;
  ui::RoundBox* Rr_Trans5 = nullptr;
  ui::BevelButton* Btn_TransNew = nullptr;
  QLabel* Llb_TransMd4 = nullptr;
  ui::BevelButton* Btn_TransOpen = nullptr;
  QLabel* Llb_TransMd5 = nullptr;
  ui::BevelButton* Btn_TransLoad = nullptr;
  QLabel* Llb_TransMd6 = nullptr;
  ui::BevelButton* Btn_TransSave = nullptr;
  QLabel* Llb_TransMd7 = nullptr;
  QLabel* Llb_TransMd8 = nullptr;
  QLabel* Llb_TransSm1 = nullptr;
  QLabel* Llb_TransSm2 = nullptr;
  QLabel* Llb_TransSm3 = nullptr;
  ui::PopupMenu* Dcb_Dump1 = nullptr;
  ui::PopupMenu* Dcb_Dump2 = nullptr;
  ui::PopupMenu* Dcb_Dump3 = nullptr;
  ui::BevelButton* Btn_TransDump = nullptr;
  ui::BevelButton* Btn_TransOpenF = nullptr;
  QLabel* Llb_TransMd2 = nullptr;
  ui::BevelButton* Btn_TransUpdate = nullptr;
  QLabel* Llb_TransMd3 = nullptr;
  QLabel* Llb_TransPass = nullptr;
  QLineEdit* Tf_TransPassword = nullptr;
  ui::BevelButton* Btn_TransLogin = nullptr;
  QLabel* Llb_TransSerial = nullptr;
  ui::PopupMenu* Dcb_TransSerial1 = nullptr;
  ui::PopupMenu* Dcb_TransSerial2 = nullptr;
  ui::PopupMenu* Dcb_TransSerial3 = nullptr;
  ui::PopupMenu* Dcb_TransSerial4 = nullptr;
  QLabel* Llb_TransPower = nullptr;
  ui::PopupMenu* Dcb_TransPower1 = nullptr;
  ui::PopupMenu* Dcb_TransPower2 = nullptr;
  ui::BevelButton* Btn_TransData = nullptr;
  QLabel* Llb_TransData = nullptr;
  ui::PopupMenu* Dcb_TransData1 = nullptr;
  QLabel* Llb_TransPower1 = nullptr;
  ui::PopupMenu* Dcb_TransPower3 = nullptr;
  QTimer* Tmr_Wait = nullptr;

  // The firmware file read last: its complete lines, each ending in 0xF7.
  const std::vector<std::vector<std::uint8_t>>& FirmwareBuffer() const { return firmware_; }
  // Column of the 0xF7 that ends line r; -1 outside the lines read.
  std::int64_t FirmwareRow(std::int64_t r) const;

  // ---- The page's working values: read by the main window and the tests, set by the page ----
  struct State {
    std::int64_t TimeOut = 0;
    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnOpen = false;
    bool EnBtnNew = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
    bool EnBtnLoad = false;
    bool HaveData = false;
    bool HaveFirmware = false;
    std::int64_t FirmwareLine = 0;  // index of the last firmware line read
    std::int64_t TxCnt = 0;
    std::int64_t PercentOld = 0;
    std::int64_t TxTotalCnt = 0;
    QString ErrorString;
  };
  const State& state() const { return state_; }

  // The connection poll's verdict: lights the buttons that connection state allows
  // (0 none, 1 update mode, 2 normal) and repaints them.
  void SetConnectionState(std::int64_t connectDevice);

  // The seven transfer buttons in the order ControlBtn paints them.
  std::vector<ui::BevelButton*> SelBtn_Tr() const;

 private:
  void CreateControls();
  void WireControls();

  // ---- Handlers of the controls (wired to their signals) ----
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
  void Tmr_Wait_Action();
  // The settle pause: waits `ms` through the shell's time service.
  void SettlePause(int ms);
  // Counts one record of a bulk transfer and shows the percentage when it changes.
  void AdvanceBulk(device::BulkProgress& progress);
  // The firmware update's ending when it has no unit in update mode or the unit stopped answering.
  void ShowFirmwareNotConnected();
  // The eight service popups write their service-block byte; they show no row until chosen.
  void BindServicePopups();

  IShell& shell_;
  State state_;
  std::vector<std::vector<std::uint8_t>> firmware_;
  std::vector<ui::PopupBinding*> servicePopups_;
};

}  // namespace zv
