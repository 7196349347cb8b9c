// Title, BPM and volumes of the shown preset.
#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetTitleRules.h"
#include "widgets/Look.h"

namespace zv {

Byte* Ctn_Pst::PopupByte(int offset) {
  // A popup's choice while the page is busy (a refill, a row drag) writes nothing; its refresh
  // still reads the byte.
  if (state_.PstDisplaying != 0 && !refreshing_) return nullptr;
  return ui::ByteAt(m().DataPst, state_.RowPst, offset);
}

void Ctn_Pst::BindTitleBpmVol() {
  // Each binding finds its byte in the shown preset when asked; a refresh never writes.
  const auto byteOf = [this](int offset) { return [this, offset] { return PopupByte(offset); }; };
  titleBinding_ = new ui::TitleBinding(
      Txf_PstPstTtl, [this] { return layout::TitleField(m(), AreaPst, state_.RowPst); },
      [this] {
        preset::StorePresetTitle(m(), state_.RowPst, ui::ToCodePoints(Txf_PstPstTtl->text()));
        ShowTitleInList(state_.RowPst);
        shell_.ChangePstTtl(state_.RowPst);
      });

  bpmVolBindings_ = {
      new ui::PopupBinding(Dcb_PstBpm, byteOf(layout::pst::kTempo), [] { return preset::BpmChoices(); }),
      new ui::PopupBinding(Dcb_PstVol1, byteOf(layout::pst::kVolA), [] { return preset::VolumeChoices(); }),
      new ui::PopupBinding(Dcb_PstVol2, byteOf(layout::pst::kVolB), [] { return preset::VolumeChoices(); }),
  };
}

void Ctn_Pst::FillBpmVol() {
  refreshing_ = true;
  for (ui::PopupBinding* binding : bpmVolBindings_) binding->refresh();
  refreshing_ = false;
}

}  // namespace zv
