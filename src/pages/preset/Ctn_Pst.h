#pragma once
// The preset page. This container holds the page's working values and the operations the shell
// calls; its controls arrive with the preset page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "pages/preset/PstMidiControls.h"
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
  ui::RoundBox* Rr_PstMidi = nullptr;
  ui::ListBox* Lbx_PstMidi = nullptr;
  ui::PopupMenu* Dcb_PstMidi1 = nullptr;
  ui::PopupMenu* Dcb_PstMidi2 = nullptr;
  ui::PopupMenu* Dcb_PstMidi3 = nullptr;
  ui::PopupMenu* Dcb_PstMidi4 = nullptr;
  QLabel* Lbl_PstMidi1 = nullptr;
  QLabel* Lbl_PstMidi2 = nullptr;
  QLabel* Lbl_PstMidi3 = nullptr;
  QLabel* Lbl_PstMidi4 = nullptr;
  // Popup n and its caption edit byte n of the selected message.
  std::array<ui::PopupMenu*, midi::kPstPopups> SelDcb_PstMidi{};
  std::array<QLabel*, midi::kPstPopups> SelLbl_PstMidi{};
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
  void PartMidiLbx(std::int64_t row);
  // Bytes of message k of the shown preset; empty when the preset or k lies outside the image.
  std::span<Byte> PstMidiMessage(std::int64_t k);
  void Lbx_PstMidi_Change(int row);
  void Lbx_PstMidi_MouseEnter();
  void Lbx_PstMidi_MouseExit();
  void Dcb_PstMidi1_SelectionChanged(int row);
  void Dcb_PstMidi2_SelectionChanged(int row);
  void Dcb_PstMidi3_SelectionChanged(int row);
  void Dcb_PstMidi4_SelectionChanged(int row);
  void StorePstMidiChoice(int popup, int row);
  std::array<Choices, midi::kPstPopups> pstMidiRows_;  // the rows each MIDI popup holds now
  // end of the MIDI area

  IShell& shell_;
  State state_;
};

}  // namespace zv
