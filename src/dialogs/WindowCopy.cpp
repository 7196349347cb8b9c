/*
 * Runs the modal copy dialog, which reports the user's choice only through the module's copy
 * request. The constructor builds the controls from a layout table, connects them, then fills the
 * target list and part group for m.CopyWhat. COPY stores the selected row in CopyAdd and marks
 * CopyDone confirmed before accepting. Every other way out (CANCEL, reject, done or a close event)
 * goes through EndUnlessConfirmed, which turns a request that is still pending into a cancelled
 * one. The part radio buttons and their caption labels both set CopyArea; the labels do it through
 * an event filter.
 */
#include "dialogs/WindowCopy.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPalette>

#include "dialogs/CopyTexts.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 240;

using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<WindowCopy>;

}  // namespace

WindowCopy::WindowCopy(Module1& m, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_(m) {
  setObjectName("WindowCopy");
  setModal(true);
  setWindowTitle(copytexts::kDesignTitle);
  setFixedSize(kWidth, kHeight);
  ui::SetBlackGround(*this);
  // The order matters: WireControls needs the controls built, and Event_Open fills the list they
  // create.
  CreateControls();
  WireControls();
  Event_Open();
}

void WindowCopy::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control               parent        place in the window     text      font       look
    {ZV_CONTROL(Rectangle1), nullptr,      {0, 0, 350, 240},       "",       {},        Look::Box},
    {ZV_CONTROL(Rr_PstOnly), "Rectangle1", {237, 20, 100, 99},     "",       {},        Look::Box},
    {ZV_CONTROL(Rb_All),     "Rr_PstOnly", {258, 24, 20, 20},      "",       {},        Look::Plain},
    {ZV_CONTROL(Rb_Aud),     "Rr_PstOnly", {258, 46, 20, 20},      "",       {},        Look::Plain},
    {ZV_CONTROL(Rb_Midi),    "Rr_PstOnly", {258, 68, 20, 20},      "",       {},        Look::Plain},
    {ZV_CONTROL(Rb_Ttl),     "Rr_PstOnly", {258, 90, 20, 20},      "",       {},        Look::Plain},
    {ZV_CONTROL(Label1),     "Rr_PstOnly", {284, 23, 40, 20},      "All",    Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Label2),     "Rr_PstOnly", {284, 45, 40, 20},      "Audio",  Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Label3),     "Rr_PstOnly", {284, 67, 40, 20},      "MIDI",   Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Label4),     "Rr_PstOnly", {284, 89, 40, 20},      "Title",  Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Btn_Cancel), "Rectangle1", {254, 181, 75, 25},     "CANCEL", Bold(13),  Look::LitButton},
    {ZV_CONTROL(Btn_Copy),   "Rectangle1", {254, 130, 75, 25},     "COPY",   Bold(13),  Look::LitButton},
    {ZV_CONTROL(Lbx_Copy),   "Rectangle1", {25, 26, 200, 189},     "",       Data(14),  Look::Plain},
  };
  // clang-format on
  ui::BuildPage(*this, kRows);

  // The window's frame: square corners, a one-pixel white border. The part group has no visible frame.
  Rectangle1->setCornerSize(0, 0);
  Rectangle1->setBorder(ui::Color(ui::kWhite), 1);
  Rr_PstOnly->setBorder(ui::Color(ui::kBlack), 1);
  // Sends presses on a caption to eventFilter, so clicking the text picks the part just like its
  // radio button.
  for (QLabel* label : {Label1, Label2, Label3, Label4}) label->installEventFilter(this);
  // Neither button is the default one: no key stands for COPY (Escape cancels, as any close does).
  for (ui::BevelButton* button : {Btn_Copy, Btn_Cancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  Lbx_Copy_Open();
}

void WindowCopy::WireControls() {
  connect(Rb_All, &QRadioButton::clicked, this, &WindowCopy::Rb_All_Action);
  connect(Rb_Aud, &QRadioButton::clicked, this, &WindowCopy::Rb_Aud_Action);
  connect(Rb_Midi, &QRadioButton::clicked, this, &WindowCopy::Rb_Midi_Action);
  connect(Rb_Ttl, &QRadioButton::clicked, this, &WindowCopy::Rb_Ttl_Action);
  connect(Btn_Copy, &QPushButton::clicked, this, &WindowCopy::Btn_Copy_Action);
  connect(Btn_Cancel, &QPushButton::clicked, this, &WindowCopy::Btn_Cancel_Action);
}

void WindowCopy::Lbx_Copy_Open() {
  Lbx_Copy->setColumnCount(1);
  Lbx_Copy->setFrameShape(QFrame::Box);
  Lbx_Copy->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Lbx_Copy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Lbx_Copy->fitWholeRows();
  Lbx_Copy->setShowGrid(false);
  Lbx_Copy->setDragReorder(false);
  Lbx_Copy->setAttribute(Qt::WA_MacShowFocusRect, false);
  // Once a row is selected the user cannot clear the selection.
  Lbx_Copy->setRowMustStaySelected(true);
  Lbx_Copy->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kRowGreen), ui::Color(ui::kBlack)));
}

void WindowCopy::Event_Open() {
  // Set first, so any close from here on finds the request pending and turns it into cancelled.
  m_.CopyDone = CopyPending;
  setWindowTitle(QString::fromStdString(copytexts::Title(m_.CopyWhat)));
  Lbx_Copy->removeAllRows();
  const std::vector<std::string> rows = copytexts::TargetRows(m_.CopyWhat);
  Lbx_Copy->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    Lbx_Copy->setCell(static_cast<int>(r), 0, QString::fromStdString(rows[r]));
  }
  // With an empty list (an unknown kind) no row gets selected; Btn_Copy_Action turns that case
  // into a cancel.
  Lbx_Copy->selectRow(0);
  if (copytexts::OffersParts(m_.CopyWhat)) {
    Rr_PstOnly->show();
    // Each opening resets the part to All for presets; for other kinds CopyArea is left as it was.
    m_.CopyArea = PartAll;
    Rb_All->setChecked(true);
  } else {
    Rr_PstOnly->hide();
  }
}

void WindowCopy::ChoosePart(CopyPart part) { m_.CopyArea = part; }

void WindowCopy::MarkPart(CopyPart part) {
  ChoosePart(part);
  // part is used as an index here, so the CopyPart values must run 0..3 in the order All, Audio,
  // MIDI, Title.
  QRadioButton* const buttons[] = {Rb_All, Rb_Aud, Rb_Midi, Rb_Ttl};
  buttons[part]->setChecked(true);
}

void WindowCopy::Btn_Copy_Action() {
  const int row = Lbx_Copy->selectedRow();
  // Only a list without rows (a kind the dialog does not know) has no selected row: nothing to
  // copy to, so the request ends as cancelled rather than confirmed with no target.
  if (row < 0) {
    Btn_Cancel_Action();
    return;
  }
  m_.CopyDone = CopyConfirmed;
  // The row is the target index: for presets, rows 0..899 are Preset.001..900, row 900 is
  // Preset.GLB and row 901 is All Preset.
  m_.CopyAdd = row;
  // accept() ends in the done override, where EndUnlessConfirmed leaves the confirmed state in
  // place.
  accept();
}

void WindowCopy::Btn_Cancel_Action() {
  m_.CopyDone = CopyCancelled;
  // Calls the base reject directly; it still reaches the done override, where the cancelled state
  // stays.
  QDialog::reject();
}

void WindowCopy::EndUnlessConfirmed() {
  if (m_.CopyDone != CopyConfirmed) m_.CopyDone = CopyCancelled;
}

void WindowCopy::reject() {
  EndUnlessConfirmed();
  QDialog::reject();
}

void WindowCopy::done(int result) {
  // The base runs first; CopyDone is then settled whatever result code was passed.
  QDialog::done(result);
  EndUnlessConfirmed();
}

void WindowCopy::closeEvent(QCloseEvent* event) {
  EndUnlessConfirmed();
  QDialog::closeEvent(event);
  event->accept();  // the close is never refused
}

bool WindowCopy::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == Label1) Label1_MouseDown();
    if (watched == Label2) Label2_MouseDown();
    if (watched == Label3) Label3_MouseDown();
    if (watched == Label4) Label4_MouseDown();
  }
  // Returns the base filter's answer, so the press is not consumed and still reaches the label.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zv
