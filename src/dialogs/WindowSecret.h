#pragma once
// "Data Show": lists and edits single bytes of any record of the image.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

class WindowSecret : public QWidget {
  Q_OBJECT
 public:
  explicit WindowSecret(IShell& shell, QWidget* parent = nullptr);

  // The chosen service area (0..9) and record within it; both always name a row that exists.
  std::int64_t SdArea() const { return sdArea_; }
  std::int64_t SdAddress() const { return sdAddress_; }

  // Handlers
  void Event_Open();
  void Dcb_SdArea_SelectionChanged(int row);
  void Dcb_SdAddress_SelectionChanged(int row);
  void Btn_SdShow_Action();
  void Btn_SdEdit_Action();
  void Btn_SdApply_Action();

  // Controls
  ui::RoundBox* RoundRectangle2() const { return roundRectangle2_; }
  ui::RoundBox* RoundRectangle3() const { return roundRectangle3_; }
  ui::RoundBox* RoundRectangle4() const { return roundRectangle4_; }
  QLabel* Lbl_Sd2() const { return lblSd2_; }
  QLabel* Lbl_Sd3() const { return lblSd3_; }
  QLabel* Lbl_Sd4() const { return lblSd4_; }
  QLabel* Lbl_Sd5() const { return lblSd5_; }
  ui::PopupMenu* Dcb_SdArea() const { return dcbSdArea_; }
  ui::PopupMenu* Dcb_SdAddress() const { return dcbSdAddress_; }
  ui::PopupMenu* Dcb_SdData1() const { return dcbSdData1_; }
  ui::PopupMenu* Dcb_SdData2() const { return dcbSdData2_; }
  QPushButton* Btn_SdShow() const { return btnSdShow_; }
  QPushButton* Btn_SdEdit() const { return btnSdEdit_; }
  QPushButton* Btn_SdApply() const { return btnSdApply_; }
  ui::ListBox* Lbx_ShowData() const { return lbxShowData_; }

 private:
  void CreateControls();
  void Lbx_ShowData_Open();
  // The chosen offset and value, or false when either chooser has no row chosen.
  bool ChosenByte(int& offset, int& value) const;
  void FillView();

  IShell& shell_;
  std::int64_t sdArea_ = 0;
  std::int64_t sdAddress_ = 0;

  ui::RoundBox* roundRectangle2_ = nullptr;
  ui::RoundBox* roundRectangle3_ = nullptr;
  ui::RoundBox* roundRectangle4_ = nullptr;
  QLabel* lblSd2_ = nullptr;
  QLabel* lblSd3_ = nullptr;
  QLabel* lblSd4_ = nullptr;
  QLabel* lblSd5_ = nullptr;
  ui::PopupMenu* dcbSdArea_ = nullptr;
  ui::PopupMenu* dcbSdAddress_ = nullptr;
  ui::PopupMenu* dcbSdData1_ = nullptr;
  ui::PopupMenu* dcbSdData2_ = nullptr;
  QPushButton* btnSdShow_ = nullptr;
  QPushButton* btnSdEdit_ = nullptr;
  QPushButton* btnSdApply_ = nullptr;
  ui::ListBox* lbxShowData_ = nullptr;
};

}  // namespace zv
