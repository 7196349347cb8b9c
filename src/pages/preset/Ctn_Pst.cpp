// The page's display: the whole refill, the refill after a new selection, and the shell's
// refreshes after edits on other pages.
#include <QSignalBlocker>

#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/IaSetRules.h"
#include "pages/preset/PedalRules.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Pst::DisplayInitial(std::int64_t n) {
  state_.PstDisplaying = 1;
  state_.RowPst = (n >= 0 && n < preset::kListRows) ? n : 0;
  state_.RowMidi = 0;
  // The number column is the same for every image: it is built once, the titles each time.
  if (Lbx_PstPst->rowCount() != preset::kListRows) {
    Lbx_PstPst->removeAllRows();
    for (int r = 0; r < preset::kListRows; ++r) {
      Lbx_PstPst->addRow({QString::fromStdString(preset::PresetNumberText(r)), QString()});
    }
  }
  UncheckHoldSet();
  FillPstLbx(state_.RowPst);
  FillBpmVol();
  FillXpdl();
  FillMidiLbx();
  FillMidiDcb();
  FillComb();
  ReloadRouting();
  state_.PstDisplaying = 0;
}

void Ctn_Pst::ResetCursors() {
  state_.NrPgOnPst = 0;
  state_.RowPst = 0;
  state_.RowMidi = 0;
}

void Ctn_Pst::RefreshSwitchTitle(std::int64_t row) {
  if (row < 0 || row > 95 || row / 12 != state_.NrPgOnPst) return;
  UncheckHoldSet();
  FillComb();
}

void Ctn_Pst::RefreshDevices() {
  state_.PstDisplaying = 1;
  state_.RowMidi = 0;
  FillMidiLbx();
  FillMidiDcb();
  FillXpdl();  // the pedal's device popup shows the device titles too
  state_.PstDisplaying = 0;
}

void Ctn_Pst::RefreshRouting() { ReloadRouting(); }

void Ctn_Pst::ReloadRouting() {
  state_.LoopRow = 0;
  state_.LoopClm = 1;
  LoadPresetOrder();
  DisplayLoopOrder();
  CheckMoveBtn();
}

void Ctn_Pst::ShowSelected(bool resetPage) {
  state_.RowMidi = 0;
  UncheckHoldSet();
  titleBinding_->refresh();
  if (resetPage && !Cbx_PstKeep->isChecked()) state_.NrPgOnPst = 0;
  FillBpmVol();
  FillXpdl();
  FillMidiLbx();
  FillMidiDcb();
  FillComb();
  ReloadRouting();
}

void Ctn_Pst::FillPstLbx(std::int64_t preset) {
  for (int r = 0; r < preset::kListRows; ++r) {
    const QString title = ui::TitleToDisplay(m().TtlPst[static_cast<std::size_t>(r)]);
    if (Lbx_PstPst->cell(r, 1) != title) Lbx_PstPst->setCell(r, 1, title);
  }
  Lbx_PstPst->selectRow(static_cast<int>(preset));
  titleBinding_->refresh();
}

void Ctn_Pst::ShowTitleInList(std::int64_t row) {
  if (row < 0 || row >= preset::kListRows) return;
  Lbx_PstPst->setCell(static_cast<int>(row), 1, ui::TitleToDisplay(m().TtlPst[static_cast<std::size_t>(row)]));
}

void Ctn_Pst::FillBpmVol() {
  for (ui::PopupBinding* binding : bpmVolBindings_) binding->refresh();
}

void Ctn_Pst::FillXpdl() {
  const preset::PedalView view = preset::PedalViewOf(m(), state_.RowPst);
  for (std::size_t k = 1; k < SelLbl_PstXpdl.size(); ++k) {
    QLabel* label = SelLbl_PstXpdl[k];
    label->setText(QString::fromStdString(view.captions[k]));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::Color(view.captionColours[k]));
    label->setPalette(palette);
    SelDcb_PstXpdl[k]->setEnabled(view.enabled[k]);
  }
  for (ui::PopupBinding* binding : pedalBindings_) binding->refresh();
}

bool Ctn_Pst::HoldSet() const { return Cbx_PstHldSw->isChecked(); }

void Ctn_Pst::UncheckHoldSet() {
  // The check box's own handler redraws the area; the callers redraw it anyway.
  const QSignalBlocker quiet(Cbx_PstHldSw);
  Cbx_PstHldSw->setChecked(false);
}

void Ctn_Pst::FillComb() {
  const preset::IaArea area = preset::IaAreaOf(m(), state_.RowPst, state_.NrPgOnPst, HoldSet());
  Lbl_PstPg->setText(QString::fromStdString(area.pageLabel));
  Lbl_PstPgTtl->setText(ui::TitleToDisplay(area.pageTitle));
  for (std::size_t k = 0; k < SelOvl_PstSw.size(); ++k) {
    SelLbl_PstSw[k]->setText(ui::TitleToDisplay(area.names[k]));
    state_.PressCanSw[k] = area.ovals[k] != preset::OvalState::Inert ? 1 : 0;
    const preset::OvalColours colours = preset::ColoursOf(area.ovals[k]);
    SelOvl_PstSw[k]->setBorderColor(ui::Color(colours.border));
    SelOvl_PstSw[k]->setFillColor(ui::Color(colours.fill));
  }
}

void Ctn_Pst::Cbx_PstHldSw_Action() { FillComb(); }

void Ctn_Pst::MouseEnterSw(int swi) {
  if (swi < 0 || swi >= static_cast<int>(SelOvl_PstSw.size())) return;
  SelOvl_PstSw[static_cast<std::size_t>(swi)]->setCursor(state_.PressCanSw[swi] == 1 ? Qt::PointingHandCursor
                                                                                     : Qt::ArrowCursor);
}

void Ctn_Pst::MouseDownSw(int swi) {
  if (swi < 0 || swi >= static_cast<int>(SelOvl_PstSw.size()) || state_.PressCanSw[swi] != 1) return;
  const bool hold = HoldSet();
  if (!preset::MouseDownSw(m(), state_.RowPst, state_.NrPgOnPst, hold, swi)) return;
  const bool on = preset::IaSwitchOn(m(), state_.RowPst, hold, state_.NrPgOnPst, swi);
  SelOvl_PstSw[static_cast<std::size_t>(swi)]->setFillColor(
      ui::Color(preset::ColoursOf(on ? preset::OvalState::On : preset::OvalState::Off).fill));
}

void Ctn_Pst::Btn_PstPgDw_Action() {
  const std::optional<int> page = preset::StepIaPage(state_.NrPgOnPst, -1);
  if (!page) return;
  state_.PstDisplaying = 1;
  state_.NrPgOnPst = *page;
  UncheckHoldSet();
  FillComb();
  state_.PstDisplaying = 0;
}

void Ctn_Pst::Btn_PstPgUp_Action() {
  const std::optional<int> page = preset::StepIaPage(state_.NrPgOnPst, +1);
  if (!page) return;
  state_.PstDisplaying = 1;
  state_.NrPgOnPst = *page;
  UncheckHoldSet();
  FillComb();
  state_.PstDisplaying = 0;
}

}  // namespace zv
