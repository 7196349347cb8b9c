#pragma once
// The preset page. This container holds the page's working values and the methods the shell
// calls; its controls arrive with the preset page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

class Ctn_Pst : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Pst(IShell& shell, QWidget* parent = nullptr);

  QTimer* Tmr_CopyPst() const { return tmrCopyPst_; }

  // Shows preset record n from the image.
  void DisplayInitial(std::int64_t n);

  // Called by the shell's refresh methods.
  void FillComb();
  void FillMidiLbx();
  void FillMidiDcb();
  void LoadPresetOrder();
  void DisplayLoopOrder();
  void CheckMoveBtn();
  void UncheckHoldSet();

  std::int64_t DragPstIng = 0;
  std::int64_t DragPstRow = 0;
  std::int64_t DropPstRow = 0;
  std::int64_t LoopClm = 0;
  std::int64_t LoopRow = 0;
  std::int64_t NrPgOnPst = 0;
  std::int64_t OrderEnd = 0;
  std::int64_t PstDisplaying = 0;
  std::int64_t RealL12Rtn = 0;
  std::int64_t RowMidi = 0;
  std::int64_t RowPst = 0;
  std::int64_t SearchClm = 0;
  std::int64_t SearchRow = 0;

 private:
  IShell& shell_;
  QTimer* tmrCopyPst_;
};

}  // namespace zv
