// The preset page's MIDI area: the list of the shown preset's sixteen messages and the four popups
// that edit the selected one. Texts, popup rows and what a choice writes come from the model's
// preset MIDI message rules; the popups are bound to the selected message by those rules.
#include <QPalette>
#include <QStringList>

#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Pst>;

constexpr int kMessages = midi::kPstMessages;
constexpr int kListColumns = 5;

void SetCaption(QLabel* label, const std::string& text, QRgb colour) {
  const QString t = ui::TitleToDisplay(text);
  if (label->text() != t) {
    label->setText(t);
    ui::FitCaption(label);
  }
  if (label->palette().color(QPalette::WindowText) != ui::Color(colour)) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::Color(colour));
    label->setPalette(palette);
  }
}

void SetCell(ui::ListBox* list, int row, int column, const std::string& text) {
  const QString t = ui::TitleToDisplay(text);
  if (list->cell(row, column) != t) list->setCell(row, column, t);
}

}  // namespace

void Ctn_Pst::CreateMidiControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                 parent        place on the page       text         font       look
    {ZV_CONTROL(Rr_PstMidi),   nullptr,      {260, 263, 890, 166},   "",          {},        Look::Box},
    {ZV_CONTROL(Lbx_PstMidi),  "Rr_PstMidi", {280, 276, 850, 90},    "",          Data(14),  Look::Plain, nullptr, false, "Click to set MIDI of the selected preset."},
    {ZV_CONTROL(Dcb_PstMidi1), "Rr_PstMidi", {432, 390, 100, 18},    "",          Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstMidi2), "Rr_PstMidi", {579, 390, 190, 18},    "",          Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstMidi3), "Rr_PstMidi", {831, 390, 100, 18},    "",          Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstMidi4), "Rr_PstMidi", {979, 390, 100, 18},    "",          Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_PstMidi1), "Rr_PstMidi", {432, 369, 60, 20},     "Msg. Type", Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstMidi2), "Rr_PstMidi", {579, 369, 60, 20},     "Null",      Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstMidi3), "Rr_PstMidi", {831, 369, 60, 20},     "Null",      Plain(13), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_PstMidi4), "Rr_PstMidi", {979, 369, 60, 20},     "Null",      Plain(13), Look::CaptionLeft, "Value"},
  };
  // clang-format on
  ui::BuildPage(*this, kRows, HelpLine());
  Rr_PstMidi->setBorder(ui::Color(ui::kWhite), 1.0);

  // Sixteen rows, "MIDI.01" .. "MIDI.16" in column 0; the message texts come with FillMidiLbx.
  Lbx_PstMidi->setColumnCount(kListColumns);
  Lbx_PstMidi->setColumnWidths({150, 150, 250, 150, 150});
  Lbx_PstMidi->setRowCount(kMessages);
  for (int k = 0; k < kMessages; ++k) Lbx_PstMidi->setCell(k, 0, QString::fromStdString(midi::PstRowLabel(k)));
  Lbx_PstMidi->setCellPainter(ui::ListBox::SelectedRowPainter(ui::Color(ui::kRowGreen), ui::Color(ui::kBlack)));
  Lbx_PstMidi->setRowMustStaySelected(true);
  Lbx_PstMidi->fitWholeRows();

  SelDcb_PstMidi = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
  SelDcb_PstAll.insert(SelDcb_PstAll.end(), SelDcb_PstMidi.begin(), SelDcb_PstMidi.end());
  SelLbl_PstMidi = {Lbl_PstMidi1, Lbl_PstMidi2, Lbl_PstMidi3, Lbl_PstMidi4};

  connect(Lbx_PstMidi, &ui::ListBox::rowSelected, this, &Ctn_Pst::Lbx_PstMidi_Change);
  BindMidi();
}

void Ctn_Pst::BindMidi() {
  // Popup n shows and stores byte n of the selected message by the message rules; a choice while
  // the page is busy is refused.
  for (int n = 0; n < midi::kPstPopups; ++n) {
    pstMidiBindings_[static_cast<std::size_t>(n)] = new ui::PopupBinding(
        SelDcb_PstMidi[static_cast<std::size_t>(n)],
        {.rows = [this, n] { return PstMidiPopup(n).rows; },
         .shownRow = [this, n] { return PstMidiPopup(n).row; },
         .store =
             [this, n](int row) {
               return ShowPstMidiStored(midi::StorePstChoice(PstMidiMessage(state_.RowMidi), n, row));
             },
         .busy = [this] { return Busy(); }});
  }
}

midi::Popup Ctn_Pst::PstMidiPopup(int n) {
  const auto popups = midi::PstPopups(PstMidiMessage(state_.RowMidi), midi::ReadDevices(shell_.module()));
  return n >= 0 && n < midi::kPstPopups ? popups[static_cast<std::size_t>(n)] : midi::Popup{};
}

bool Ctn_Pst::ShowPstMidiStored(midi::Redraw redraw) {
  if (redraw == midi::Redraw::kNothing) return false;
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  PartMidiLbx(state_.RowMidi);
  // A new type sets the popups up anew; a new device of a program change renumbers its programs.
  if (redraw == midi::Redraw::kRowAndPopups) FillMidiDcb();
  return true;
}

std::span<Byte> Ctn_Pst::PstMidiMessage(std::int64_t k) {
  auto& presets = shell_.module().DataPst;
  if (state_.RowPst < 0 || state_.RowPst >= static_cast<std::int64_t>(presets.size())) return {};
  return layout::pst::Midi(presets[static_cast<std::size_t>(state_.RowPst)], k);
}

void Ctn_Pst::FillMidiLbx() {
  const midi::Devices devices = midi::ReadDevices(shell_.module());
  if (Lbx_PstMidi->rowCount() != kMessages) Lbx_PstMidi->setRowCount(kMessages);
  for (int k = 0; k < kMessages; ++k) {
    SetCell(Lbx_PstMidi, k, 0, midi::PstRowLabel(k));
    const midi::PstTexts texts = midi::PstRowTexts(PstMidiMessage(k), devices);
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) SetCell(Lbx_PstMidi, k, c + 1, texts[c]);
  }
  // The callers have set RowMidi to 0; the selection made here reaches no handler (busy flag).
  if (state_.RowMidi < 0 || state_.RowMidi >= kMessages) state_.RowMidi = 0;
  Lbx_PstMidi->selectRow(static_cast<int>(state_.RowMidi));
}

void Ctn_Pst::PartMidiLbx(std::int64_t row) {
  if (row < 0 || row >= kMessages) return;
  const midi::PstTexts texts = midi::PstRowTexts(PstMidiMessage(row), midi::ReadDevices(shell_.module()));
  for (int c = 0; c < static_cast<int>(texts.size()); ++c) SetCell(Lbx_PstMidi, static_cast<int>(row), c + 1, texts[c]);
}

void Ctn_Pst::FillMidiDcb() {
  const auto popups = midi::PstPopups(PstMidiMessage(state_.RowMidi), midi::ReadDevices(shell_.module()));
  for (std::size_t n = 0; n < popups.size(); ++n) {
    // The binding replaces the rows only when they changed (a new type, or the program numbering of
    // another device); either way it selects the stored byte without storing it.
    pstMidiBindings_[n]->refresh();
    SelDcb_PstMidi[n]->setEnabled(popups[n].enabled);
    SetCaption(SelLbl_PstMidi[n], popups[n].label, popups[n].labelColor());
  }
}

void Ctn_Pst::Lbx_PstMidi_Change(int row) {
  if (row < 0 || row >= Lbx_PstMidi->rowCount() || state_.PstDisplaying != 0) return;
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  state_.RowMidi = row;
  FillMidiDcb();
}

}  // namespace zv
