#pragma once
// The switch page. This container holds the page's working values and the methods the shell
// calls; its controls arrive with the switch page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

class Ctn_Sw : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Sw(IShell& shell, QWidget* parent = nullptr);

  QTimer* Tmr_CopySw() const { return tmrCopySw_; }

  void DisplayInitial();
  void FillMidiLbx();
  void FillMidiDcb();

  std::int64_t AddSw = 0, NorHld = 0, NrPgOnSw = 0, PressSw = 0;
  std::int64_t RowAud = 0, RowMidi = 0, SwDisplaying = 0, TypeSw = 0;

 private:
  IShell& shell_;
  QTimer* tmrCopySw_;
};

}  // namespace zv
