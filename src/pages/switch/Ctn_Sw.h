#pragma once
// The switch page. This container holds the page's working values and the operations the shell
// calls; its controls arrive with the switch page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Sw : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Sw(IShell& shell, QWidget* parent = nullptr);

  QTimer* Tmr_CopySw = nullptr;

  void DisplayInitial();
  // Back to the first page, audio row and message, as after a new image.
  void ResetCursors();
  // A device title or offset changed: the MIDI list and popups of the block shown.
  void RefreshDevices();

  struct State {
    std::int64_t AddSw = 0, NorHld = 0, NrPgOnSw = 0, PressSw = 0;
    std::int64_t RowAud = 0, RowMidi = 0, SwDisplaying = 0, TypeSw = 0;
  };
  const State& state() const { return state_; }

 private:
  friend struct test::PageProbe;

  void FillMidiLbx();
  void FillMidiDcb();

  IShell& shell_;
  State state_;
};

}  // namespace zv
