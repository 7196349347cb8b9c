// The expression pedal: Select chooses the global or the preset's own setting; the other five
// popups are offered only for the preset's own setting.
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PedalRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Pst::BindPedal() {
  // Each popup shows and stores by the pedal rules for the shown preset; a choice while the page
  // is busy is refused. Select resets the other five bytes, so the box is refilled after it.
  for (int k = 0; k < preset::kPedalPopups; ++k) {
    ui::AfterWrite after;
    if (k == 0) {
      after = [this] {
        const ui::DisplayingScope displaying(state_.PstDisplaying);
        FillXpdl();
      };
    }
    pedalBindings_.push_back(
        new ui::PopupBinding(SelDcb_PstXpdl[static_cast<std::size_t>(k)],
                             {.rows = [this, k] { return preset::PedalRows(m(), state_.RowPst, k); },
                              .shownRow = [this, k] { return preset::PedalRow(m(), state_.RowPst, k); },
                              .store = [this, k](int row) { return preset::StorePedal(m(), state_.RowPst, k, row); },
                              .busy = [this] { return Busy(); }},
                             std::move(after)));
  }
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

}  // namespace zv
