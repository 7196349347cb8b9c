#pragma once
// The SWITCH page: the board of twelve switches of one of eight pages with the page and switch
// titles, and the editor of the selected switch's press or hold block (action, parameter, LED, IA
// audio entries, switch MIDI messages). The rules are the switch rules beside this page; the page
// wires its controls to them.

#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "pages/switch/SwitchAudio.h"
#include "pages/switch/SwitchBlock.h"
#include "pages/switch/SwitchBoard.h"
#include "shell/IShell.h"
#include "shell/RecordCommands.h"
#include "widgets/Bindings.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Sw : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Sw(IShell& shell, QWidget* parent = nullptr);

  // ---- Operations the shell calls
  void DisplayInitial();
  // Back to the first page, audio row and message, as after a new image.
  void ResetCursors();
  // A device title or offset changed: the MIDI list and popups of the block shown, in the new
  // device numbering (ChangeDev).
  void RefreshDevices();

  // ---- Record commands of the ovals' context menu (read, write, default, copy)
  RecordCommands& records() { return *records_; }

  struct State {
    std::int64_t AddSw = 0, NorHld = 0, NrPgOnSw = 0, PressSw = 0;
    std::int64_t RowAud = 0, RowMidi = 0, SwDisplaying = 0, TypeSw = 0;
    std::array<sw::AudioEntry, 8> DataSwAud{};                     // working copy of the audio entries
    std::array<std::array<Byte, sw::kMidiBytes>, 8> DataSwMidi{};  // and of the switch MIDI messages
  };
  const State& state() const { return state_; }

  // ---- Controls: members named like their objectName
  // Board
  QLabel* Lbl_SwBg1 = nullptr;
  ui::RoundBox* Rr_SwSw1 = nullptr;
  ui::RoundBox* Rr_SwSw2 = nullptr;
  ui::BevelButton* Btn_SwPgDw = nullptr;
  QLabel* Lbl_SwPgTtl = nullptr;
  ui::BevelButton* Btn_SwPgUp = nullptr;
  ui::RoundBox* Rr_SwLcd = nullptr;
  ui::TitleField* TxF_SwPgTtl = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  ui::Oval *Ovl_SwSw01 = nullptr, *Ovl_SwSw02 = nullptr, *Ovl_SwSw03 = nullptr, *Ovl_SwSw04 = nullptr,
           *Ovl_SwSw05 = nullptr, *Ovl_SwSw06 = nullptr, *Ovl_SwSw07 = nullptr, *Ovl_SwSw08 = nullptr,
           *Ovl_SwSw09 = nullptr, *Ovl_SwSw10 = nullptr, *Ovl_SwSw11 = nullptr, *Ovl_SwSw12 = nullptr;
  ui::RoundBox *Rr_Sw01 = nullptr, *Rr_Sw02 = nullptr, *Rr_Sw03 = nullptr, *Rr_Sw04 = nullptr, *Rr_Sw05 = nullptr,
               *Rr_Sw06 = nullptr, *Rr_Sw07 = nullptr, *Rr_Sw08 = nullptr, *Rr_Sw09 = nullptr, *Rr_Sw10 = nullptr,
               *Rr_Sw11 = nullptr, *Rr_Sw12 = nullptr;
  ui::TitleField *Txf_SwSw01 = nullptr, *Txf_SwSw02 = nullptr, *Txf_SwSw03 = nullptr, *Txf_SwSw04 = nullptr,
                 *Txf_SwSw05 = nullptr, *Txf_SwSw06 = nullptr, *Txf_SwSw07 = nullptr, *Txf_SwSw08 = nullptr,
                 *Txf_SwSw09 = nullptr, *Txf_SwSw10 = nullptr, *Txf_SwSw11 = nullptr, *Txf_SwSw12 = nullptr;
  QLabel *Label01 = nullptr, *Label02 = nullptr, *Label03 = nullptr, *Label04 = nullptr, *Label05 = nullptr,
         *Label06 = nullptr, *Label07 = nullptr, *Label08 = nullptr, *Label09 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr, *Label12 = nullptr;
  // Function editor
  QLabel* Lbl_SwBg2 = nullptr;
  ui::RoundBox* Rr_SwMain = nullptr;
  ui::PopupMenu *Dcb_SwProp1 = nullptr, *Dcb_SwProp2 = nullptr, *Dcb_SwProp3 = nullptr, *Dcb_SwProp4 = nullptr,
                *Dcb_SwProp5 = nullptr, *Dcb_SwProp6 = nullptr;
  QLabel *Lbl_SwProp1 = nullptr, *Lbl_SwProp2 = nullptr, *Lbl_SwProp3 = nullptr, *Lbl_SwProp4 = nullptr,
         *Lbl_SwProp5 = nullptr, *Lbl_SwProp6 = nullptr;
  QLabel* Lbl_SwBg3 = nullptr;
  QLabel* Lbl_SwIaOnly = nullptr;
  ui::RoundBox* Rr_SwAud = nullptr;
  ui::ListBox* Lbx_SwAud = nullptr;
  ui::PopupMenu *Dcb_SwAud1 = nullptr, *Dcb_SwAud2 = nullptr;
  QLabel *Lbl_SwAud1 = nullptr, *Lbl_SwAud2 = nullptr;
  QLabel* Lbl_SwBg4 = nullptr;
  ui::RoundBox* Rr_SwMidi = nullptr;
  ui::ListBox* Lbx_SwMidi = nullptr;
  ui::PopupMenu *Dcb_SwMidi1 = nullptr, *Dcb_SwMidi2 = nullptr, *Dcb_SwMidi3 = nullptr, *Dcb_SwMidi4 = nullptr,
                *Dcb_SwMidi5 = nullptr;
  QLabel *Lbl_SwMidi1 = nullptr, *Lbl_SwMidi2 = nullptr, *Lbl_SwMidi3 = nullptr, *Lbl_SwMidi4 = nullptr,
         *Lbl_SwMidi5 = nullptr;
  QTimer* Tmr_CopySw = nullptr;

  // Control-reference tables: entry k is the control numbered k + 1.
  std::array<ui::Oval*, 12> SelOvl_SwSw{};
  std::array<ui::TitleField*, 12> SelTxf_SwSw{};
  std::array<QLabel*, 6> SelLbl_SwProp{};
  std::array<QLabel*, 2> SelLbl_SwAud{};
  std::array<QLabel*, 5> SelLbl_SwMidi{};
  std::array<ui::PopupMenu*, 6> SelDcb_SwProp{};
  std::array<ui::PopupMenu*, 2> SelDcb_SwAud{};
  std::array<ui::PopupMenu*, 5> SelDcb_SwMidi{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct test::PageProbe;

  void CreateControls();
  void FillControlTables();
  void WireControls();

  // ---- Switch selection, titles, pages (Ctn_SwBoard.cpp)
  void DisplaySw(std::int64_t n);
  void ActSw(std::int64_t n);
  void InSwTxf(std::int64_t n);
  void TxF_SwPgTtl_KeyUp();
  void Btn_SwPgDw_Action();
  void Btn_SwPgUp_Action();
  // The selection values as the selection rules take them, and a selection they give made current:
  // its switch, block and rows, with the working copy of its block.
  sw::Selection Selected() const;
  void TakeSelection(const sw::Selection& s);
  // The working copy of the shown block of the selected switch (TypeSw, DataSwAud, DataSwMidi).
  void LoadShownBlock();
  sw::Block WorkingBlock() const;

  // ---- Function editor (Ctn_SwEditor.cpp, Ctn_SwMidi.cpp). Each popup is bound to the switch
  // rules: its rows and shown row come from them, a choice is stored by them and refused while
  // the page is busy.
  void BindEditorPopups();
  void BindMidiPopups();
  sw::PropPanel Prop() const;
  sw::AudioPopups AudioPopups() const;
  midi::Popup MidiPopup(int k) const;
  void DisplayProp();
  void DisplayAud();
  void DisplayMidi();
  void FillAudLbx();
  void FillAudDcb();
  void FillMidiLbx();
  void FillMidiDcb();
  void PartMidiLbx();
  void Lbx_SwAud_Change(int row);
  void Lbx_SwMidi_Change(int row);
  // Stores of the popups whose choice also moves the working copy, the lists or the shown block.
  bool ActionChosen(int row);
  bool AssignChosen(int row);
  bool PolarityChosen(int row);
  bool MidiChosen(int k, int row);
  // Board texts of the shown page: page number, page title, the twelve switch titles.
  void ShowBoardTexts();
  // Step 7 of a page step and of ActSw: board, three panels, focus; under the busy flag.
  void RedrawSelected();
  void StepPage(int step);
  // A read or write of a switch waits on the unit (the page is disabled meanwhile).
  bool Transferring() const { return records_ && records_->running(); }
  bool Busy() const { return state_.SwDisplaying != 0 || Transferring(); }
  // Record commands (Ctn_SwTransfer.cpp)
  void SetUpRecordCommands();
  void ActRead(RecordOperation& op);
  void ShowRead(const RecordOperation& op);
  void ActWrite(RecordOperation& op);
  void MakeDefault(std::int64_t n);
  bool CopySwitch();
  bool Hold() const { return state_.NorHld != 0; }
  static void SetLabelColour(QLabel* label, QRgb rgb);

  IShell& shell_;
  State state_;
  RecordCommands* records_ = nullptr;
  std::array<ui::PopupBinding*, sw::kPropMembers> propBind_{};  // Dcb_SwProp1..6
  std::array<ui::PopupBinding*, 2> audBind_{};                  // Dcb_SwAud1..2
  std::array<ui::PopupBinding*, sw::kMidiBytes> midiBind_{};    // Dcb_SwMidi1..5
};

}  // namespace zv
