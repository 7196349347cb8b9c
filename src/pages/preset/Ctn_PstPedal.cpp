// The expression pedal: Select chooses the global or the preset's own setting; the other five
// popups are offered only for the preset's own setting.
#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PedalRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

Byte* Ctn_Pst::PopupByte(int offset) {
  // A popup's choice while the page is busy (a refill, a row drag) writes nothing; its refresh
  // still reads the byte.
  if (state_.PstDisplaying != 0 && !refreshing_) return nullptr;
  return ui::ByteAt(m().DataPst, state_.RowPst, offset);
}

void Ctn_Pst::BindPedal() {
  const auto byteOf = [this](int offset) { return [this, offset] { return PopupByte(offset); }; };
  // Select writes its byte, then the rule resets the other five and the box is refilled.
  pedalBindings_.push_back(new ui::PopupBinding(
      Dcb_PstXpdl1, byteOf(layout::pst::kPedalSelect), [this] { return preset::PedalChoices(m(), 0); },
      [this] {
        const Byte* select = ui::ByteAt(m().DataPst, state_.RowPst, layout::pst::kPedalSelect);
        if (select) preset::StorePedal(m(), state_.RowPst, 0, *select);
        const ui::DisplayingScope displaying(state_.PstDisplaying);
        FillXpdl();
      }));
  for (int k = 1; k < preset::kPedalPopups; ++k) {
    // Popups 2..6 have rows only while the preset has its own pedal setting.
    pedalBindings_.push_back(new ui::PopupBinding(
        SelDcb_PstXpdl[static_cast<std::size_t>(k)], byteOf(layout::pst::kPedalSelect + k), [this, k] {
          const Byte* select = ui::ByteAt(m().DataPst, state_.RowPst, layout::pst::kPedalSelect);
          return select && *select != 0 ? preset::PedalChoices(m(), k) : Choices{};
        }));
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
  refreshing_ = true;
  for (ui::PopupBinding* binding : pedalBindings_) binding->refresh();
  refreshing_ = false;
}

}  // namespace zv
