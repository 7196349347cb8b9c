// Reading and writing the selected switch record together with the shown page's title.
//
// Both run on the row and page captured when they start; the page ignores presses, title keys and
// page steps while they yield to the event loop. Page titles come only from a complete read of
// the unit's title block, and a write sends the merged block from a copy, so the image keeps its
// own titles of the other pages.
#include <QSignalBlocker>
#include <memory>
#include <span>

#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchBoard.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr const char* kTitlesNotRead =
    "Reading failed: no complete answer for the page titles. The switch was read; its page title has not been "
    "changed.";
constexpr const char* kTitlesNotReadForWrite =
    "Writing failed: the page titles could not be read from Zandorvik, so nothing was written.";

std::span<const Byte> TitleBlock(const Module1& m) {
  return std::span<const Byte>(m.BufferData.data(), sw::kTitleBlockBytes);
}

}  // namespace

void Ctn_Sw::ActRead(std::int64_t row) {
  if (state_.Transferring || !layout::InRange(row, layout::sw::kRecords)) return;
  Module1& m = shell_.module();
  const std::int64_t page = state_.NrPgOnSw;
  const std::int64_t swi = state_.PressSw;
  state_.Transferring = true;
  state_.SwDisplaying = 1;
  const bool recordRead = shell_.DeviceRead(AreaSw, row);
  if (recordRead) {
    if (shell_.DeviceRead(AreaPgTtl, 0)) {
      sw::TakePageTitle(m, TitleBlock(m), page);
    } else {
      shell_.SetStatus(kTitlesNotRead);
    }
    shell_.ReadTtl();
  }
  state_.Transferring = false;
  // A whole redisplay while the read yielded (a file opened) has left another switch shown.
  const bool stillShown = state_.NrPgOnSw == page && state_.PressSw == swi;
  if (recordRead && stillShown) {
    state_.NorHld = 0;
    state_.RowAud = 0;
    state_.RowMidi = 0;
    state_.AddSw = sw::SwitchRecord(page, state_.PressSw);
    LoadShownBlock();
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
    field->setFocus(Qt::OtherFocusReason);
  }
  if (recordRead) shell_.ChangeSwTtl(sw::SwitchRecord(page, swi));
  state_.SwDisplaying = 0;
}

void Ctn_Sw::ActWrite(std::int64_t row) {
  if (state_.Transferring || !layout::InRange(row, layout::sw::kRecords)) return;
  Module1& m = shell_.module();
  const std::int64_t page = state_.NrPgOnSw;
  state_.Transferring = true;
  if (!shell_.DeviceRead(AreaPgTtl, 0)) {
    shell_.SetStatus(kTitlesNotReadForWrite);
    state_.Transferring = false;
    return;
  }
  // The unit's titles with the image's title of the shown page, in a copy sent in place of the
  // image's block.
  auto source = std::make_unique<DeviceImage>(m.image());
  if (const auto block = sw::PageTitleBlockToSend(m, TitleBlock(m), page)) source->DataPgTtl = *block;
  const bool recordWritten = shell_.DeviceWrite(AreaSw, row);
  const QString recordStatus = shell_.Status();
  shell_.DeviceWriteFrom(AreaPgTtl, 0, *source);
  if (!recordWritten) shell_.SetStatus(recordStatus);  // the switch's failure stays on the status line
  state_.Transferring = false;
}

}  // namespace zv
