#pragma once
// The preset page. This container holds the page's working values and the operations the shell
// calls; its controls arrive with the preset page itself.

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "pages/preset/Ctn_PstRouting.h"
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
  ui::RoundBox* Rr_Rout = nullptr;
  // Tiles of line A (0) and line B (1) by column 1..16, connectors between columns c and c + 1.
  ui::PictureCanvas *Cv_Lp001 = nullptr, *Cv_Lp002 = nullptr, *Cv_Lp003 = nullptr, *Cv_Lp004 = nullptr,
                    *Cv_Lp005 = nullptr, *Cv_Lp006 = nullptr, *Cv_Lp007 = nullptr, *Cv_Lp008 = nullptr,
                    *Cv_Lp009 = nullptr, *Cv_Lp010 = nullptr, *Cv_Lp011 = nullptr, *Cv_Lp012 = nullptr,
                    *Cv_Lp013 = nullptr, *Cv_Lp014 = nullptr, *Cv_Lp015 = nullptr, *Cv_Lp016 = nullptr;
  ui::PictureCanvas *Cv_Lp101 = nullptr, *Cv_Lp102 = nullptr, *Cv_Lp103 = nullptr, *Cv_Lp104 = nullptr,
                    *Cv_Lp105 = nullptr, *Cv_Lp106 = nullptr, *Cv_Lp107 = nullptr, *Cv_Lp108 = nullptr,
                    *Cv_Lp109 = nullptr, *Cv_Lp110 = nullptr, *Cv_Lp111 = nullptr, *Cv_Lp112 = nullptr,
                    *Cv_Lp113 = nullptr, *Cv_Lp114 = nullptr, *Cv_Lp115 = nullptr, *Cv_Lp116 = nullptr;
  ui::PictureCanvas *Cv_Sg001 = nullptr, *Cv_Sg002 = nullptr, *Cv_Sg003 = nullptr, *Cv_Sg004 = nullptr,
                    *Cv_Sg005 = nullptr, *Cv_Sg006 = nullptr, *Cv_Sg007 = nullptr, *Cv_Sg008 = nullptr,
                    *Cv_Sg009 = nullptr, *Cv_Sg010 = nullptr, *Cv_Sg011 = nullptr, *Cv_Sg012 = nullptr,
                    *Cv_Sg013 = nullptr, *Cv_Sg014 = nullptr, *Cv_Sg015 = nullptr;
  ui::PictureCanvas *Cv_Sg101 = nullptr, *Cv_Sg102 = nullptr, *Cv_Sg103 = nullptr, *Cv_Sg104 = nullptr,
                    *Cv_Sg105 = nullptr, *Cv_Sg106 = nullptr, *Cv_Sg107 = nullptr, *Cv_Sg108 = nullptr,
                    *Cv_Sg109 = nullptr, *Cv_Sg110 = nullptr, *Cv_Sg111 = nullptr, *Cv_Sg112 = nullptr,
                    *Cv_Sg113 = nullptr, *Cv_Sg114 = nullptr, *Cv_Sg115 = nullptr;
  ui::BevelButton* Btn_PstRtLeft = nullptr;
  ui::BevelButton* Btn_PstRtUp = nullptr;
  ui::BevelButton* Btn_PstRtDown = nullptr;
  ui::BevelButton* Btn_PstRtRight = nullptr;
  ui::BevelButton* Btn_PstRtSplit = nullptr;
  ui::BevelButton* Btn_PstRtCarry = nullptr;
  ui::BevelButton* Btn_PstRtDefault = nullptr;
  ui::BevelButton* Btn_PstRtMix = nullptr;
  // The canvases by position (tile i stands at position i, connector i between i and i + 1) and
  // the seven operation buttons in the order of their flags (LEFT RIGHT UP DOWN SPRIT CARRY MIX).
  std::array<ui::PictureCanvas*, preset::kRouteStored> SelCv_LpHi{};
  std::array<ui::PictureCanvas*, preset::kRouteStored> SelCv_LpLo{};
  std::array<ui::PictureCanvas*, preset::kConnectors> SelCv_SgHi{};
  std::array<ui::PictureCanvas*, preset::kConnectors> SelCv_SgLo{};
  std::array<ui::BevelButton*, preset::kRouteOps> SelBtn_PstOrder{};

  // A press on the tile of (line, position); an ignored click changes nothing.
  void OrderMouseClick(std::int64_t line, std::int64_t position);
  void Btn_PstRtLeft_Action();
  void Btn_PstRtRight_Action();
  void Btn_PstRtUp_Action();
  void Btn_PstRtDown_Action();
  void Btn_PstRtSplit_Action();
  void Btn_PstRtCarry_Action();
  void Btn_PstRtMix_Action();
  void Btn_PstRtDefault_Action();  // asks first
  // The routing as the page shows it: grid, cursor and lit buttons of the shown preset.
  const preset::RoutingEditor& routing() const { return routing_; }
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
  void WireRoutingControls();
  // A routing button: acts when lit and allowed, redraws and stores the 32 bytes into RowPst.
  void RoutingAction(preset::RouteOp op);
  void ShowRoutingState();  // LoopRow, LoopClm, OrderEnd, RealL12Rtn from the editor
  preset::RoutingEditor routing_;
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
