#pragma once
// The GLOBAL page: the General Setting, AUDIO and OTHERS sections of the global record, the
// sixteen external devices and the 64 SysEx messages, each list read from and written to the unit
// through its context menu.
//
// The page wires its lists and popups to the rules beside it (GeneralRules, AudioRules,
// OthersRules, DeviceRules, SysExRules, TransferRules): each popup is bound through the binding kit
// to its rules' rows, shown row and store, so a refill never writes a byte and a choice is stored by
// the rule; the device title field stores by the title rule.

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "pages/global/TransferRules.h"
#include "shell/IShell.h"
#include "shell/RecordCommands.h"
#include "widgets/Bindings.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

namespace test {
struct PageProbe;
}

class Ctn_Glb : public QWidget {
  Q_OBJECT
 public:
  explicit Ctn_Glb(IShell& shell, QWidget* parent = nullptr);

  // ---- Display ----
  // The full redisplay: rows rebuilt, the Max.BankSong limit applied, every list and popup filled
  // for row 0 with the cursors RowMidi, RowDev, RowAud and RowOth at 0.
  void DisplayInitial();
  // Back to the first row of every list, as after a new image.
  void ResetCursors();
  // A setlist's title changed: the Operation Mode cell and, while that row is shown, its popup.
  // Never writes a byte.
  void ShowSetlistTitle(std::int64_t setlist);

  // List fills write the value cells (all but the SysEx list then select row 0); popup fills show
  // one row. Callers hold GlbDisplaying at 1 and set the list's cursor to the row shown.
  void FillMidiLbx();
  void FillDevLbx();
  void FillAudLbx();
  void FillSysLbx();
  void FillOthLbx();
  void FillMidiDcb(std::int64_t row);  // expects RowMidi == row
  void FillDevDcb(std::int64_t device);
  void FillAudDcb(std::int64_t row);
  void FillOthDcb(std::int64_t row);

  // ---- Transfers (the lists' context menus) ----
  RecordCommands& records(global::GlbList list) { return *records_[static_cast<std::size_t>(list)]; }

  // ---- Controls: members named like their objectName, made by the layout table ----
  ui::RoundBox* Rr_Pst3 = nullptr;
  ui::ListBox* Lbx_GlbAud = nullptr;
  ui::PopupMenu* Dcb_GlbAud = nullptr;
  QLabel* Lbl_GlbAud = nullptr;
  QLabel* Lbl_PstBg4 = nullptr;
  ui::RoundBox* Rr_Pst4 = nullptr;
  ui::ListBox* Lbx_GlbOth = nullptr;
  ui::PopupMenu* Dcb_GlbOth = nullptr;
  QLabel* Lbl_GlbOth = nullptr;
  QLabel* Lbl_PstBg5 = nullptr;
  QLabel* Lbl_PstBg6 = nullptr;
  ui::RoundBox* Rr_Pst5 = nullptr;
  ui::ListBox* Lbx_GlbMidi = nullptr;
  ui::PopupMenu* Dcb_GlbMidi2 = nullptr;
  ui::PopupMenu* Dcb_GlbMidi3 = nullptr;
  ui::PopupMenu* Dcb_GlbMidi4 = nullptr;
  ui::PopupMenu* Dcb_GlbMidi5 = nullptr;
  QLabel* Lbl_GlbMidi5 = nullptr;
  ui::PopupMenu* Dcb_GlbMidi6 = nullptr;
  QLabel* Lbl_GlbMidi6 = nullptr;
  ui::ListBox* Lbx_GlbDev = nullptr;
  ui::PopupMenu* Dcb_GlbDev1 = nullptr;
  ui::PopupMenu* Dcb_GlbDev2 = nullptr;
  ui::PopupMenu* Dcb_GlbDev3 = nullptr;
  ui::PopupMenu* Dcb_GlbDev4 = nullptr;
  QLabel* Lbl_GlbMidi1 = nullptr;
  QLabel* Lbl_GlbMidi2 = nullptr;
  QLabel* Lbl_GlbMidi3 = nullptr;
  QLabel* Lbl_GlbMidi4 = nullptr;
  QLabel* Lbl_GlbDev1 = nullptr;
  QLabel* Lbl_GlbDev2 = nullptr;
  QLabel* Lbl_GlbDev3 = nullptr;
  QLabel* Lbl_GlbDev4 = nullptr;
  ui::TitleField* Txf_GlbDevTtl = nullptr;
  QLabel* Lbl_GlbDev0 = nullptr;
  QLabel* Lbl_PstBg7 = nullptr;
  QLabel* Lbl_PstBg8 = nullptr;
  QLabel* Lbl_PstBg9 = nullptr;
  QLabel* Label1 = nullptr;
  ui::PopupMenu* Dcb_GlbMidi1 = nullptr;
  ui::ListBox* Lbx_GlbSys = nullptr;

  // Control-reference tables: entry k of a popup table and of the label table of the same group
  // belong together (the label over that popup).
  std::array<ui::PopupMenu*, 12> SelDcb_GlbAll{};  // Midi1..6, Dev1..4, Aud, Oth
  std::array<QLabel*, 12> SelLbl_GlbAll{};
  std::array<ui::PopupMenu*, 6> SelDcb_GlbMidi{};  // Midi1..6
  std::array<QLabel*, 6> SelLbl_GlbMidi{};

  // ---- The page's working values ----
  struct State {
    std::int64_t RowSys = 0;  // SysEx slot of the byte cell last edited
    std::int64_t ClmSys = 1;  // its byte, 0..15
    std::int64_t RowOth = 0;
    std::int64_t RowAud = 0;
    std::int64_t RowDev = 0;
    std::int64_t RowMidi = 0;
    std::int64_t GlbDisplaying = 0;
  };
  const State& state() const { return state_; }

 private:
  friend struct test::PageProbe;

  void CreateControls();
  void SetUpLists();
  void WireControls();
  void BindPopups();

  // ---- Handlers of the lists (wired to their signals) ----
  bool Lbx_GlbMidi_CellClick(int row, int column);
  void Lbx_GlbMidi_Change();
  bool Lbx_GlbDev_CellClick(int row, int column);
  void Lbx_GlbDev_Change();
  bool Lbx_GlbSys_CellClick(int row, int column);
  // An in-place edit of a byte cell ended: the byte of that cell takes the entry.
  void Lbx_GlbSys_CellAction(int row, int column, const QString& text);
  bool Lbx_GlbAud_CellClick(int row, int column);
  void Lbx_GlbAud_Change();
  bool Lbx_GlbOth_CellClick(int row, int column);
  void Lbx_GlbOth_Change();

  DeviceImage& image();
  Module1& m();

  // A popup choice (`choiceRow` of the popup's rows) stored by its rule for the row shown, then the
  // cells, popups and other pages that show what it changed. False when the rule stored nothing.
  // General Setting
  void WriteMidiCells();
  bool MidiChosen(int column, int choiceRow);              // popup `column` 1..6
  void ShowMidiPopups(std::int64_t row, QRgb unusedGrey);  // enabled states and labels
  // The General Setting cells that show a title of these devices, and the popups of the row shown,
  // whose device popups list every title.
  void ShowDevTitlesInMidi(std::int64_t firstDevice, std::int64_t lastDevice);
  // AUDIO, OTHERS
  void WriteAudCells();
  void WriteOthCells();
  bool AudChosen(int choiceRow);
  bool OthChosen(int choiceRow);
  // Devices
  void WriteDevCells();
  bool DevChosen(int column, int choiceRow);  // popup of list column 2..5
  void DevTitleTyped();                       // an edit of the title field
  // Transfers (Ctn_GlbTransfer.cpp). Section 0 General Setting, 1 AUDIO, 2 OTHERS. Each acts only
  // on a complete read of the unit's record; otherwise the image stays and nothing is sent.
  void SetUpRecordCommands();
  void ActReadGlb(std::int64_t section, RecordOperation& op);
  void ShowReadGlb(std::int64_t section);
  void ActWriteGlb(std::int64_t section, RecordOperation& op);
  void ActReadDevices(RecordOperation& op);
  void ShowReadDevices();
  void ActWriteDevices(RecordOperation& op);

  IShell& shell_;
  State state_;
  std::array<ui::PopupBinding*, 6> midiBind_{};
  std::array<ui::PopupBinding*, 4> devBind_{};  // list columns 2..5
  ui::PopupBinding* audBind_ = nullptr;
  ui::PopupBinding* othBind_ = nullptr;
  std::array<RecordCommands*, 5> records_{};  // by GlbList
};

}  // namespace zv
