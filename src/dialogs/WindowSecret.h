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

  // Controls: members named like their objectName, made by the layout table
  ui::RoundBox* RoundRectangle2 = nullptr;
  ui::RoundBox* RoundRectangle3 = nullptr;
  ui::RoundBox* RoundRectangle4 = nullptr;
  QLabel* Lbl_Sd2 = nullptr;
  QLabel* Lbl_Sd3 = nullptr;
  QLabel* Lbl_Sd4 = nullptr;
  QLabel* Lbl_Sd5 = nullptr;
  ui::PopupMenu* Dcb_SdArea = nullptr;
  ui::PopupMenu* Dcb_SdAddress = nullptr;
  ui::PopupMenu* Dcb_SdData1 = nullptr;
  ui::PopupMenu* Dcb_SdData2 = nullptr;
  QPushButton* Btn_SdShow = nullptr;
  QPushButton* Btn_SdEdit = nullptr;
  QPushButton* Btn_SdApply = nullptr;
  ui::ListBox* Lbx_ShowData = nullptr;

 private:
  void CreateControls();
  void WireControls();
  void Lbx_ShowData_Open();
  // The chosen offset and value, or false when either chooser has no row chosen.
  bool ChosenByte(int& offset, int& value) const;
  void FillView();

  IShell& shell_;
  std::int64_t sdArea_ = 0;
  std::int64_t sdAddress_ = 0;
};

}  // namespace zv
