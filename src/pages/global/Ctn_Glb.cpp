// The full redisplay, the cursors, the shell's setlist-title refresh and the shared helpers.
#include "pages/global/Ctn_Glb.h"

#include <QPalette>

#include "pages/global/AudioRules.h"
#include "pages/global/Ctn_GlbParts.h"
#include "pages/global/DeviceRules.h"
#include "pages/global/GeneralRules.h"
#include "pages/global/OthersRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace glbpage {

void SetTextColor(QLabel* label, QRgb colour) {
  QPalette palette = label->palette();
  if (palette.color(QPalette::WindowText) == ui::Color(colour)) return;
  palette.setColor(QPalette::WindowText, ui::Color(colour));
  label->setPalette(palette);
}

void SetCaption(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  ui::FitCaption(label);
}

}  // namespace glbpage

using glbpage::Q;
using global::GlbList;

DeviceImage& Ctn_Glb::image() { return shell_.module().image(); }
Module1& Ctn_Glb::m() { return shell_.module(); }

void Ctn_Glb::DisplayInitial() {
  // The General Setting popups off until the fill below turns on those in use. The popups are not
  // emptied first: each fill gives its popup exactly the rows of the row shown (refilling only
  // rows that differ) and selects the stored value, firing nothing.
  for (std::size_t i = 0; i < SelDcb_GlbMidi.size(); ++i) {
    SelDcb_GlbMidi[i]->setEnabled(false);
    glbpage::SetTextColor(SelLbl_GlbMidi[i], ui::kNullText);
  }

  const ui::DisplayingScope displaying(state_.GlbDisplaying);
  state_.RowMidi = 0;
  state_.RowDev = 0;
  state_.RowAud = 0;
  state_.RowOth = 0;

  const std::pair<ui::ListBox*, GlbList> lists[] = {{Lbx_GlbMidi, GlbList::kGeneral},
                                                    {Lbx_GlbDev, GlbList::kDevices},
                                                    {Lbx_GlbSys, GlbList::kSysEx},
                                                    {Lbx_GlbAud, GlbList::kAudio},
                                                    {Lbx_GlbOth, GlbList::kOthers}};
  // Each list gets exactly its rows and titles, and no selection; the fills below then write every
  // value cell. Rows already there are reused, which spares the views a reset of their layout.
  for (const auto& [list, which] : lists) {
    const std::vector<std::string> titles = global::RowTitles(which);
    list->selectRow(-1);
    list->setRowCount(static_cast<int>(titles.size()));
    for (std::size_t r = 0; r < titles.size(); ++r) list->setCell(static_cast<int>(r), 0, Q(titles[r]));
  }

  global::ApplyMaxBankSongLimit(image());

  FillMidiLbx();
  FillMidiDcb(0);
  FillDevLbx();
  FillDevDcb(0);
  FillSysLbx();
  FillAudLbx();
  FillAudDcb(0);
  FillOthLbx();
  FillOthDcb(0);
}

void Ctn_Glb::ResetCursors() {
  state_.RowAud = 0;
  state_.RowDev = 0;
  state_.RowMidi = 0;
  state_.RowOth = 0;
  state_.RowSys = 0;
}

void Ctn_Glb::ShowSetlistTitle(std::int64_t setlist) {
  if (Lbx_GlbOth->rowCount() <= global::kOthersModeRow) return;  // not displayed yet
  if (image().DataGlb[layout::glb::kOperationMode] == setlist + 1) {
    Lbx_GlbOth->setCell(global::kOthersModeRow, 1, Q(global::OthersCellText(m(), global::kOthersModeRow)));
  }
  // The popup's rows follow the new title; the stored mode stays selected and nothing is written.
  if (state_.RowOth == global::kOthersModeRow && Dcb_GlbOth->isEnabledTo(this)) othBind_->refresh();
}

// Each popup shows and stores by the rules of the row its list shows (the cursor names it): the
// rules give its rows and the row of the stored code, and store a choice; the page then shows what
// the store changed. A refresh follows every byte the rows depend on.
void Ctn_Glb::BindPopups() {
  for (int i = 0; i < global::kMidiPopups; ++i) {
    const int column = i + 1;
    midiBind_[static_cast<std::size_t>(i)] =
        new ui::PopupBinding(SelDcb_GlbMidi[static_cast<std::size_t>(i)],
                             {[this, column] { return global::MidiChoices(image(), state_.RowMidi, column); },
                              [this, column] { return global::MidiChoiceRow(image(), state_.RowMidi, column); },
                              [this, column](int row) { return MidiChosen(column, row); }});
  }

  const std::array<ui::PopupMenu*, 4> devPopups{Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4};
  for (int i = 0; i < 4; ++i) {
    const int column = global::kDevPortColumn + i;
    devBind_[static_cast<std::size_t>(i)] =
        new ui::PopupBinding(devPopups[static_cast<std::size_t>(i)],
                             {[this, column] { return global::DevChoices(image(), state_.RowDev, column); },
                              [this, column] { return global::DevChoiceRow(image(), state_.RowDev, column); },
                              [this, column](int row) { return DevChosen(column, row); }});
  }

  audBind_ = new ui::PopupBinding(Dcb_GlbAud, {[this] { return global::AudioChoices(state_.RowAud); },
                                               [this] { return global::AudioChoiceRow(image(), state_.RowAud); },
                                               [this](int row) { return AudChosen(row); }});

  othBind_ = new ui::PopupBinding(Dcb_GlbOth, {[this] { return global::OthersChoices(m(), state_.RowOth); },
                                               [this] { return global::OthersChoiceRow(image(), state_.RowOth); },
                                               [this](int row) { return OthChosen(row); }});
}

}  // namespace zv
