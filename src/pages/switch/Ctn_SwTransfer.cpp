// Reading and writing the selected switch record together with the shown page's title.
//
// Both act on the switch and page captured when the user asks; the page is disabled while they
// wait on the unit. Page titles come only from a complete read of the unit's title block, and a
// write sends the merged block from a copy, so the image keeps its own titles of the other pages.
#include <QSignalBlocker>
#include <memory>
#include <span>

#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchBoard.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

namespace {

std::span<const Byte> TitleBlock(const Module1& m) {
  return std::span<const Byte>(m.BufferData.data(), sw::kTitleBlockBytes);
}

}  // namespace

void Ctn_Sw::SetUpRecordCommands() {
  RecordCommands::Setup setup;
  setup.page = this;
  setup.record = [this] { return sw::SwitchRecord(state_.NrPgOnSw, state_.PressSw); };
  setup.read.run = [this](RecordOperation& op) { ActRead(op); };
  setup.read.show = [this](const RecordOperation& op) { ShowRead(op); };
  setup.write.run = [this](RecordOperation& op) { ActWrite(op); };
  // Nothing of the image has changed; the switch is drawn again as the image holds it.
  setup.write.show = [this](const RecordOperation&) {
    LoadShownBlock();
    ShowBoardTexts();
    RedrawSelected();
  };
  setup.setDefault = [this] {
    const ui::DisplayingScope displaying(state_.SwDisplaying);
    MakeDefault(state_.PressSw);
  };
  setup.copyKind = KindSw;
  setup.copyTimerName = "Tmr_CopySw";
  setup.copy = [this] { return CopySwitch(); };
  records_ = new RecordCommands(shell_, std::move(setup), this);
  Tmr_CopySw = records_->copyTimer();
}

void Ctn_Sw::ActRead(RecordOperation& op) {
  const std::int64_t row = op.record();
  if (!layout::InRange(row, layout::sw::kRecords)) return;
  Module1& m = shell_.module();
  if (!op.Read(AreaSw, row)) {
    op.Skip(AreaPgTtl, 0);
    op.Note("The switch in the editor has not been changed.");
    return;
  }
  if (op.Read(AreaPgTtl, 0)) {
    sw::TakePageTitle(m, TitleBlock(m), row / sw::kSwitches);
  } else {
    op.Note("The switch has been taken; its page title has not been changed.");
  }
  shell_.ReadTtl();
}

void Ctn_Sw::ShowRead(const RecordOperation& op) {
  if (!op.Completed(AreaSw)) return;  // nothing of the image has changed
  Module1& m = shell_.module();
  const std::int64_t row = op.record();
  const std::int64_t page = row / sw::kSwitches;
  const std::int64_t swi = row % sw::kSwitches;
  const ui::DisplayingScope displaying(state_.SwDisplaying);
  // A whole redisplay while the read waited would have left another switch shown.
  if (state_.NrPgOnSw == page && state_.PressSw == swi) {
    TakeSelection(sw::SelectSwitch(Selected(), swi));
    DisplaySw(state_.PressSw);
    DisplayProp();
    DisplayAud();
    DisplayMidi();
    ui::TitleField* field = SelTxf_SwSw[state_.PressSw];
    {
      const QSignalBlocker quietField(field);
      const QSignalBlocker quietPage(TxF_SwPgTtl);
      field->setText(ui::TitleToDisplay(m.TtlSw[page][state_.PressSw]));
      TxF_SwPgTtl->setText(ui::TitleToDisplay(m.TtlPg[page]));
    }
    if (isVisible()) field->setFocus(Qt::OtherFocusReason);
  }
  shell_.ChangeSwTtl(row);
}

void Ctn_Sw::ActWrite(RecordOperation& op) {
  const std::int64_t row = op.record();
  if (!layout::InRange(row, layout::sw::kRecords)) return;
  Module1& m = shell_.module();
  if (!op.Read(AreaPgTtl, 0)) {
    op.Skip(AreaSw, row);
    op.Skip(AreaPgTtl, 0);
    op.Note("The switch goes to Zandorvik only with the page titles Zandorvik holds.");
    return;
  }
  // The unit's titles with the shown page's title as the user left it, in a copy sent in place
  // of the image's block.
  auto source = std::make_unique<DeviceImage>(op.asked());
  if (const auto block = sw::PageTitleBlockToSend(op.asked(), TitleBlock(m), row / sw::kSwitches)) {
    source->DataPgTtl = *block;
  }
  op.WriteFrom(AreaSw, row, *source);
  op.WriteFrom(AreaPgTtl, 0, *source);
}

}  // namespace zv
