#pragma once
// The FILE/TRANSFER page: data files, bulk load and dump, firmware update and the login.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "shell/IShell.h"
#include "widgets/Widgets.h"

namespace zv {

class Ctn_Trn : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Trn(IShell& shell, QWidget* parent = nullptr);

  // The page's start state; run once when the main window opens.
  void DisplayInitial();
  // Paints the seven transfer buttons from their flags and enables the dump choosers.
  void ControlBtn();
  // Reveals the login box (heading and box).
  void ShowLoginBox();

  // Controls reached from outside the page
  ui::BevelButton* Btn_TransOpenF() const { return btnOpenF_; }
  ui::BevelButton* Btn_TransUpdate() const { return btnUpdate_; }
  ui::BevelButton* Btn_TransNew() const { return btnNew_; }
  ui::BevelButton* Btn_TransOpen() const { return btnOpen_; }
  ui::BevelButton* Btn_TransLoad() const { return btnLoad_; }
  ui::BevelButton* Btn_TransSave() const { return btnSave_; }
  ui::BevelButton* Btn_TransDump() const { return btnDump_; }
  ui::RoundBox* Rr_Trans1() const { return rrTrans1_; }
  ui::RoundBox* Rr_Trans2() const { return rrTrans2_; }
  ui::RoundBox* Rr_Trans3() const { return rrTrans3_; }
  ui::RoundBox* Rr_Trans5() const { return rrTrans5_; }
  QLabel* Llb_TransBg5() const { return llbTransBg5_; }

  // Button flags, set by the connection poll and the firmware commands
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

  QString ErrorString;

 private:
  void CreateControls();

  IShell& shell_;
  ui::BevelButton* btnOpenF_ = nullptr;
  ui::BevelButton* btnUpdate_ = nullptr;
  ui::BevelButton* btnNew_ = nullptr;
  ui::BevelButton* btnOpen_ = nullptr;
  ui::BevelButton* btnLoad_ = nullptr;
  ui::BevelButton* btnSave_ = nullptr;
  ui::BevelButton* btnDump_ = nullptr;
  ui::RoundBox* rrTrans1_ = nullptr;
  ui::RoundBox* rrTrans2_ = nullptr;
  ui::RoundBox* rrTrans3_ = nullptr;
  ui::RoundBox* rrTrans5_ = nullptr;
  QLabel* llbTransBg5_ = nullptr;
};

}  // namespace zv
