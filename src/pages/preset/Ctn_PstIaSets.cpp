// The IA switch sets: the area of one board page, a click on an oval, the page buttons and the
// hold-set check box.
#include <QSignalBlocker>

#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/IaSetRules.h"
#include "widgets/Look.h"

namespace zv {

// Read straight from the check box, so whatever state a click or UncheckHoldSet left it in decides
// which set FillComb shows and MouseDownSw toggles.
bool Ctn_Pst::HoldSet() const { return Cbx_PstHldSw->isChecked(); }

void Ctn_Pst::UncheckHoldSet() {
  // Quietly: every caller redraws the area itself afterwards.
  const QSignalBlocker quiet(Cbx_PstHldSw);
  // The page's refills and page steps call this before FillComb, so those redraws ask the rules
  // for the area with hold off.
  Cbx_PstHldSw->setChecked(false);
}

// IaAreaOf gives every label text and oval state for RowPst, NrPgOnPst and the hold box.
// PressCanSw records which of the 12 switches are not Inert. MouseEnterSw and MouseDownSw rely
// only on that record, so it is rebuilt on each redraw.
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
  // When the rules refuse the toggle nothing is redrawn. Otherwise only the fill changes and the
  // border stays as FillComb set it. IaSwitchOn takes hold before the page, unlike MouseDownSw.
  if (!preset::MouseDownSw(m(), state_.RowPst, state_.NrPgOnPst, hold, swi)) return;
  const bool on = preset::IaSwitchOn(m(), state_.RowPst, hold, state_.NrPgOnPst, swi);
  SelOvl_PstSw[static_cast<std::size_t>(swi)]->setFillColor(
      ui::Color(preset::ColoursOf(on ? preset::OvalState::On : preset::OvalState::Off).fill));
}

void Ctn_Pst::Btn_PstPgDw_Action() { StepIaPage(-1); }

void Ctn_Pst::Btn_PstPgUp_Action() { StepIaPage(+1); }

void Ctn_Pst::StepIaPage(int step) {
  const std::optional<int> page = preset::StepIaPage(state_.NrPgOnPst, step);
  if (!page) return;
  // Busy() is true during the page change and redraw, so the page's popups take no choice
  // meanwhile.
  const ui::DisplayingScope displaying(state_.PstDisplaying);
  state_.NrPgOnPst = *page;
  UncheckHoldSet();
  FillComb();
}

}  // namespace zv
