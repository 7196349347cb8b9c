#pragma once
// The copy dialog: the user picks the target of a copy and, for presets, the part to copy. It
// answers only through the copy request of the module (CopyArea, CopyAdd, CopyDone) and never
// touches a record. Each request builds a new dialog; closing it ends the request.

#include <QDialog>
#include <QLabel>
#include <QRadioButton>

#include "model/Module1.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

class WindowCopy : public QDialog {
  Q_OBJECT
 public:
  // Opens for the kind in m.CopyWhat (Event_Open).
  explicit WindowCopy(Module1& m, QWidget* parent = nullptr);

  // Handlers
  void Event_Open();
  void Rb_All_Action() { ChoosePart(PartAll); }
  void Rb_Aud_Action() { ChoosePart(PartAud); }
  void Rb_Midi_Action() { ChoosePart(PartMidi); }
  void Rb_Ttl_Action() { ChoosePart(PartTtl); }
  void Label1_MouseDown() { MarkPart(PartAll); }
  void Label2_MouseDown() { MarkPart(PartAud); }
  void Label3_MouseDown() { MarkPart(PartMidi); }
  void Label4_MouseDown() { MarkPart(PartTtl); }
  void Btn_Copy_Action();
  void Btn_Cancel_Action();

  // Every way of ending the dialog but COPY (CANCEL, Escape, the close box, the shell closing it)
  // leaves the request cancelled; after COPY it stays confirmed.
  void reject() override;
  void done(int result) override;

  // Controls: members named like their objectName, made by the layout table
  ui::RoundBox* Rectangle1 = nullptr;
  ui::RoundBox* Rr_PstOnly = nullptr;
  QRadioButton* Rb_All = nullptr;
  QRadioButton* Rb_Aud = nullptr;
  QRadioButton* Rb_Midi = nullptr;
  QRadioButton* Rb_Ttl = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  ui::BevelButton* Btn_Cancel = nullptr;
  ui::BevelButton* Btn_Copy = nullptr;
  ui::ListBox* Lbx_Copy = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void WireControls();
  void Lbx_Copy_Open();
  void ChoosePart(CopyPart part);
  void MarkPart(CopyPart part);
  // Event_CancelClose and Event_Close: CopyDone := cancelled unless it is confirmed.
  void EndUnlessConfirmed();

  Module1& m_;
};

}  // namespace zv
