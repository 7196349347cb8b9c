#pragma once
// The preset page: the preset list, title, BPM and volumes, the expression pedal, the IA switch
// sets, copy and defaults; the routing grid and the MIDI messages have areas of their own.
//
// The page is a thin adapter: its rules live in PresetListRules, PresetTitleRules, IaSetRules,
// PedalRules and model/RecordCopy; the page shows the image and wires controls to those rules.

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pages/preset/Ctn_PstRouting.h"
#include "pages/preset/PresetListRules.h"
#include "pages/preset/PstMidiControls.h"
#include "shell/IShell.h"
#include "shell/RecordCommands.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/ListBox.h"
#include "widgets/PageLayout.h"
#include "widgets/Widgets.h"

namespace zv {

namespace test {
struct PageProbe;
}

// The preset list: a list box that reports the end of every row drag that started in it, however
// it ended.
class PresetListBox : public ui::ListBox {
  Q_OBJECT
 public:
  explicit PresetListBox(QWidget* parent = nullptr);

 signals:
  void rowDragEnded();

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
};

class Ctn_Pst : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Pst(IShell& shell, QWidget* parent = nullptr);

  // ---- Controls: members named like their objectName, made by the layout table ----
  // IA combination area
  ui::RoundBox* Rr_PstSw1 = nullptr;
  ui::Oval* Ovl_PstSw01 = nullptr;
  ui::Oval* Ovl_PstSw02 = nullptr;
  ui::Oval* Ovl_PstSw03 = nullptr;
  ui::Oval* Ovl_PstSw04 = nullptr;
  ui::Oval* Ovl_PstSw05 = nullptr;
  ui::Oval* Ovl_PstSw06 = nullptr;
  ui::Oval* Ovl_PstSw07 = nullptr;
  ui::Oval* Ovl_PstSw08 = nullptr;
  ui::Oval* Ovl_PstSw09 = nullptr;
  ui::Oval* Ovl_PstSw10 = nullptr;
  ui::RoundBox* Rr_Pst7 = nullptr;
  QLabel* Lbl_PstPgTtl = nullptr;
  QLabel* Lbl_PstPg = nullptr;
  ui::BevelButton* Btn_PstPgDw = nullptr;
  ui::BevelButton* Btn_PstPgUp = nullptr;
  QLabel* Lbl_PstSw01 = nullptr;
  QLabel* Lbl_PstSw02 = nullptr;
  QLabel* Lbl_PstSw03 = nullptr;
  QLabel* Lbl_PstSw04 = nullptr;
  QLabel* Lbl_PstSw05 = nullptr;
  QLabel* Lbl_PstSw06 = nullptr;
  QLabel* Lbl_PstSw07 = nullptr;
  QLabel* Lbl_PstSw08 = nullptr;
  QLabel* Lbl_PstSw09 = nullptr;
  QLabel* Lbl_PstSw10 = nullptr;
  ui::RoundBox* Rr_PstSw2 = nullptr;
  ui::Oval* Ovl_PstSw11 = nullptr;
  ui::Oval* Ovl_PstSw12 = nullptr;
  QLabel* Lbl_PstSw11 = nullptr;
  QLabel* Lbl_PstSw12 = nullptr;
  // Expression pedal
  ui::RoundBox* Rr_PstXpdl = nullptr;
  ui::PopupMenu* Dcb_PstXpdl1 = nullptr;
  ui::PopupMenu* Dcb_PstXpdl2 = nullptr;
  ui::PopupMenu* Dcb_PstXpdl3 = nullptr;
  ui::PopupMenu* Dcb_PstXpdl4 = nullptr;
  ui::PopupMenu* Dcb_PstXpdl5 = nullptr;
  ui::PopupMenu* Dcb_PstXpdl6 = nullptr;
  QLabel* Lbl_PstXpdl1 = nullptr;
  QLabel* Lbl_PstXpdl2 = nullptr;
  QLabel* Lbl_PstXpdl3 = nullptr;
  QLabel* Lbl_PstXpdl4 = nullptr;
  QLabel* Lbl_PstXpdl5 = nullptr;
  QLabel* Lbl_PstXpdl6 = nullptr;
  // Title, BPM and volumes
  ui::RoundBox* Rr_BpmVol = nullptr;
  ui::TitleField* Txf_PstPstTtl = nullptr;
  ui::PopupMenu* Dcb_PstVol1 = nullptr;
  ui::PopupMenu* Dcb_PstVol2 = nullptr;
  QLabel* Lbl_PstBpm = nullptr;
  QLabel* Lbl_PstVolA = nullptr;
  QLabel* Lbl_PstVolB = nullptr;
  ui::PopupMenu* Dcb_PstBpm = nullptr;
  QLabel* Lbl_PstPstTtl = nullptr;
  // Section captions, the preset list, the IA options and the copy timer
  QLabel* Lbl_PstBg1 = nullptr;
  QLabel* Lbl_PstBg2 = nullptr;
  QLabel* Lbl_PstBg3 = nullptr;
  QLabel* Lbl_PstBg5 = nullptr;
  QLabel* Lbl_PresetList4 = nullptr;
  QLabel* Lbl_PstBg6 = nullptr;
  QLabel* Lbl_PstBg4 = nullptr;
  PresetListBox* Lbx_PstPst = nullptr;
  QCheckBox* Cbx_PstKeep = nullptr;
  QLabel* Lbl_SwIaOnly = nullptr;
  QLabel* Lbl_SwIaOnly1 = nullptr;
  QTimer* Tmr_CopyPst = nullptr;
  QCheckBox* Cbx_PstHldSw = nullptr;
  QLabel* Lbl_SwIaOnly2 = nullptr;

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

  // ---- Control-reference tables: the repeated controls in index order ----
  // 0 BPM, 1 volume A, 2 volume B, 3..8 pedal popups; the MIDI area appends its four popups.
  std::vector<ui::PopupMenu*> SelDcb_PstAll;
  std::array<ui::PopupMenu*, 6> SelDcb_PstXpdl{};  // popup of pedal byte 104 + j
  std::array<QLabel*, 6> SelLbl_PstXpdl{};         // its caption
  std::array<QLabel*, 12> SelLbl_PstSw{};          // title of switch k + 1 of the shown board page
  std::array<ui::Oval*, 12> SelOvl_PstSw{};        // oval of switch k + 1

  // Shows preset record n from the image (the whole page refill).
  void DisplayInitial(std::int64_t n);
  // Back to the first preset, page and message, as after a new image.
  void ResetCursors();

  // The shell's refreshes after an edit on another page.
  void RefreshSwitchTitle(std::int64_t row);  // a switch title of the IA page shown changed
  void RefreshDevices();                      // a device title or offset changed
  void RefreshRouting();                      // the loop-12 return mode changed

  // The preset list's record commands (read, write, default, copy).
  RecordCommands& records() { return *records_; }

  struct State {
    std::int64_t PressCanSw[12] = {};  // switch k + 1 of the shown board page can be toggled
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

  // Handlers of the list, the IA page buttons, the hold check box and the IA switch ovals
  void Lbx_PstPst_Change(int row);
  void Lbx_PstPst_DragRow(int row);
  void Lbx_PstPst_DragEnter();
  void Lbx_PstPst_DragExit();
  void Lbx_PstPst_DropObjectOnRow(int fromRow, int toRow);
  void Lbx_PstPst_DragEnded();
  void Btn_PstPgDw_Action();
  void Btn_PstPgUp_Action();
  void Cbx_PstHldSw_Action();
  void MouseEnterSw(int swi);
  void MouseDownSw(int swi);

  // Layout and wiring (Ctn_PstLayout.cpp)
  void CreateControls();
  void StyleControls();
  void WireControls();
  // The main window's help line, where the rows' hints go.
  ui::HelpLine HelpLine();
  void BindControls();
  void BindTitleBpmVol();  // Ctn_PstTitle.cpp
  void BindPedal();        // Ctn_PstPedal.cpp

  // Display (Ctn_Pst.cpp and the area files)
  void FillPstLbx(std::int64_t preset);  // list titles, selection and the title field
  void FillBpmVol();                     // Ctn_PstTitle.cpp
  void FillXpdl();                       // Ctn_PstPedal.cpp
  void FillComb();                       // Ctn_PstIaSets.cpp
  void UncheckHoldSet();
  void ReloadRouting();  // cursor to line A position 1, then load, draw and rate the buttons
  // The refill after a new selection, a read or a default: everything but the list rows.
  void ShowSelected(bool resetPage);
  void RefillAreas();         // BPM and volumes, pedal, MIDI, IA sets and routing of RowPst
  void StepIaPage(int step);  // the IA page buttons: -1 down, +1 up

  // List (Ctn_PstList.cpp)
  void SetUpRecordCommands();
  // "Set to Default" of record `row` (the page's shown preset) and the refill.
  void MakeDefault(std::int64_t row);
  // After a read of preset `row`: its title everywhere, and the page when it still shows it.
  void ShowReadPreset(std::int64_t row);
  bool CopyShownPreset();
  void SyncDragState();
  void ShowTitleInList(std::int64_t row);

  bool HoldSet() const;
  // The page refills its controls or a row drag of the list runs: its popups take no choice.
  bool Busy() const { return state_.PstDisplaying != 0; }
  Module1& m() { return shell_.module(); }
  const Module1& m() const { return shell_.module(); }

  preset::PresetDrag drag_;
  ui::TitleBinding* titleBinding_ = nullptr;
  std::vector<ui::PopupBinding*> bpmVolBindings_;  // BPM, volume A, volume B
  std::vector<ui::PopupBinding*> pedalBindings_;   // Select, then popups 2..6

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
  void BindMidi();
  // Popup n as the message rules set it up for the selected message.
  midi::Popup PstMidiPopup(int n);
  // After a popup's choice: the message's list row, and the popups when `redraw` says so; false
  // when the choice was refused.
  bool ShowPstMidiStored(midi::Redraw redraw);
  std::array<ui::PopupBinding*, midi::kPstPopups> pstMidiBindings_{};
  // end of the MIDI area

  IShell& shell_;
  State state_;
  RecordCommands* records_ = nullptr;
  // Holds PstDisplaying while a row drag of the list runs: from its start to its drop or end,
  // across the events between them.
  std::optional<ui::DisplayingScope> dragging_;
};

}  // namespace zv
