#pragma once
// The global settings page. This container holds the page's working values and the operations the
// shell calls; its controls arrive with the global page itself.

#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Glb : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Glb(IShell& shell, QWidget* parent = nullptr);

  void DisplayInitial();
  // Back to the first row of every list, as after a new image.
  void ResetCursors();
  // A setlist's title changed: the Operation Mode row and its popup when they show it.
  void ShowSetlistTitle(std::int64_t setlist);

  struct State {
    std::int64_t ClmSys = 1;
    std::int64_t GlbDisplaying = 0, RowAud = 0, RowDev = 0, RowMidi = 0, RowOth = 0, RowSys = 0;
  };
  const State& state() const { return state_; }

 private:
  friend struct test::PageProbe;

  IShell& shell_;
  State state_;
};

}  // namespace zv
