// Title, BPM and volumes of the shown preset.
#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetTitleRules.h"
#include "widgets/Look.h"

namespace zv {

void Ctn_Pst::BindTitleBpmVol() {
  // Each binding asks the rules about the shown preset when it is refreshed or chosen; a popup's
  // choice while the page is busy is refused.
  titleBinding_ = new ui::TitleBinding(
      Txf_PstPstTtl, [this] { return layout::TitleField(m(), AreaPst, state_.RowPst); },
      [this](std::u32string_view typed) {
        preset::StorePresetTitle(m(), state_.RowPst, typed);
        ShowTitleInList(state_.RowPst);
        shell_.ChangePstTtl(state_.RowPst);
      });

  const auto busy = [this] { return Busy(); };
  bpmVolBindings_.push_back(
      new ui::PopupBinding(Dcb_PstBpm, {.rows = [] { return preset::BpmChoices(); },
                                        .shownRow = [this] { return preset::BpmRow(m(), state_.RowPst); },
                                        .store = [this](int row) { return preset::StoreBpm(m(), state_.RowPst, row); },
                                        .busy = busy}));
  for (const int volume : {preset::kVolA, preset::kVolB}) {
    bpmVolBindings_.push_back(new ui::PopupBinding(
        volume == preset::kVolA ? Dcb_PstVol1 : Dcb_PstVol2,
        {.rows = [] { return preset::VolumeChoices(); },
         .shownRow = [this, volume] { return preset::VolumeRow(m(), state_.RowPst, volume); },
         .store = [this, volume](int row) { return preset::StoreVolume(m(), state_.RowPst, volume, row); },
         .busy = busy}));
  }
}

void Ctn_Pst::FillBpmVol() {
  for (ui::PopupBinding* binding : bpmVolBindings_) binding->refresh();
}

}  // namespace zv
