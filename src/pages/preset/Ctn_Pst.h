#pragma once
// The preset page. This container holds the page's working values and the operations the shell
// calls; its controls arrive with the preset page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "shell/IShell.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Pst : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Pst(IShell& shell, QWidget* parent = nullptr);

  QTimer* Tmr_CopyPst = nullptr;

  // Routing area controls (Ctn_PstRouting.cpp)
  // end of the routing area controls

  // MIDI area controls (Ctn_PstMidi.cpp)
  // end of the MIDI area controls

  // Shows preset record n from the image.
  void DisplayInitial(std::int64_t n);
  // Back to the first preset, page and message, as after a new image.
  void ResetCursors();

  // The shell's refreshes after an edit on another page.
  void RefreshSwitchTitle(std::int64_t row);  // a switch title of the IA page shown changed
  void RefreshDevices();                      // a device title or offset changed
  void RefreshRouting();                      // the loop-12 return mode changed

  struct State {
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
  };
  const State& state() const { return state_; }

 private:
  friend struct test::PageProbe;

  void FillComb();
  void UncheckHoldSet();

  // Routing area (Ctn_PstRouting.cpp)
  void CreateRoutingControls();  // after the page's own controls; Rr_Rout exists
  void LoadPresetOrder();
  void DisplayLoopOrder();
  void CheckMoveBtn();
  // end of the routing area

  // MIDI area (Ctn_PstMidi.cpp)
  void CreateMidiControls();  // after the page's own controls; Rr_PstMidi exists
  void FillMidiLbx();
  void FillMidiDcb();
  // end of the MIDI area

  IShell& shell_;
  State state_;
};

}  // namespace zv
