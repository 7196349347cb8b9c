#pragma once
// The global settings page. This container holds the page's working values and the methods the
// shell calls; its controls arrive with the global page itself.

#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

class Ctn_Glb : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Glb(IShell& shell, QWidget* parent = nullptr);

  void DisplayInitial();
  // A setlist's title changed: the Operation Mode row and its popup when they show it.
  void ShowSetlistTitle(std::int64_t setlist);

  std::int64_t ClmSys = 1;
  std::int64_t GlbDisplaying = 0, RowAud = 0, RowDev = 0, RowMidi = 0, RowOth = 0, RowSys = 0;

 private:
  IShell& shell_;
};

}  // namespace zv
