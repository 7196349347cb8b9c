#pragma once
// The songs and setlists page. This container holds the page's working values and the operations
// the shell calls; its controls arrive with the songs page itself.

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Ss : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Ss(IShell& shell, QWidget* parent = nullptr);

  QTimer* Tmr_CopySng = nullptr;
  QTimer* Tmr_CopySet = nullptr;

  void DisplayInitial();
  // Back to the first song, setlist, entry and position, as after a new image.
  void ResetCursors();
  // Rebuilds the entry list of the selected song and selects entry e.
  void DisplayPis(std::int64_t e);
  // A preset's title changed: its row in the available presets and the entries that use it.
  void ShowPresetTitle(std::int64_t preset);

  struct State {
    std::int64_t DragPisIng = 0, DragPisRow = 0, DragSetIng = 0, DragSetRow = 0;
    std::int64_t DragSisIng = 0, DragSisRow = 0, DragSngIng = 0, DragSngRow = 0;
    std::int64_t DropPisRow = 0, DropSetRow = 0, DropSisRow = 0, DropSngRow = 0;
    std::int64_t RowAvPst = 0, RowAvSng = 0, RowPstInSng = 0, RowSet = 0, RowSng = 0, RowSngInSet = 0;
    std::int64_t SsDisplaying = 0;
    std::array<std::int64_t, 10> NrPstInSng{};
  };
  const State& state() const { return state_; }

 private:
  friend struct test::PageProbe;

  IShell& shell_;
  State state_;
};

}  // namespace zv
