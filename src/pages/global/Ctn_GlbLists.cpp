// The device list (titles and entries of the 16 external devices) and the SysEx list (64 slots of
// 16 bytes, edited in place).
#include <QSignalBlocker>

#include "pages/global/Ctn_Glb.h"
#include "pages/global/Ctn_GlbParts.h"
#include "pages/global/DeviceRules.h"
#include "pages/global/SysExRules.h"
#include "widgets/DisplayingScope.h"
#include "widgets/Look.h"

namespace zv {

using glbpage::Q;

// ---- Devices ----

void Ctn_Glb::WriteDevCells() {
  // Besides the cell texts, this copies each device's PC offset byte from the image into
  // m().DevOffSet, so DevOffSet matches the table after every fill.
  for (int d = 0; d < global::kDevRows; ++d) {
    for (int column = global::kDevTitleColumn; column <= global::kDevMaxScrollColumn; ++column) {
      Lbx_GlbDev->setCell(d, column, Q(global::DevCellText(m(), d, column)));
    }
    m().DevOffSet[static_cast<std::size_t>(d)] = layout::dev::Entry(image().DataDevInfo, d)[layout::dev::kPcOffset];
  }
}

void Ctn_Glb::FillDevLbx() {
  WriteDevCells();
  Lbx_GlbDev->selectRow(0);
}

// A device out of range changes nothing. The signal blocker keeps setText from reaching
// DevTitleTyped, which would otherwise store the shown title back.
void Ctn_Glb::FillDevDcb(std::int64_t device) {
  if (!layout::InRange(device, global::kDevRows)) return;
  {
    const QSignalBlocker quiet(Txf_GlbDevTtl);
    Txf_GlbDevTtl->setText(Q(global::DevTitleFieldText(image(), device)));
  }
  for (ui::PopupBinding* binding : devBind_) binding->refresh();
}

// A click enables the title field, the four popups and their five captions. Nothing in this file
// disables them again.
bool Ctn_Glb::Lbx_GlbDev_CellClick(int, int) {
  Txf_GlbDevTtl->setEnabled(true);
  for (ui::PopupMenu* popup : {Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4}) popup->setEnabled(true);
  for (QLabel* label : {Lbl_GlbDev0, Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4}) {
    glbpage::SetTextColor(label, ui::kWhite);
  }
  return false;
}

void Ctn_Glb::Lbx_GlbDev_Change() {
  const int row = Lbx_GlbDev->selectedRow();
  // The guard is the same as for the General Setting list: there must be a valid selection and the
  // page must not be filling itself.
  if (row < 0 || row >= Lbx_GlbDev->rowCount() || state_.GlbDisplaying != 0) return;
  state_.RowDev = row;
  const ui::DisplayingScope displaying(state_.GlbDisplaying);
  FillDevDcb(row);
}

bool Ctn_Glb::DevChosen(int column, int choiceRow) {
  const std::int64_t d = state_.RowDev;
  const global::DevStore stored = global::StoreDevice(m(), d, column, choiceRow);
  if (!stored.written) return false;
  Lbx_GlbDev->setCell(static_cast<int>(d), column, Q(global::DevCellText(m(), d, column)));
  // Only a changed PC offset needs more than the one cell.
  if (!stored.offsetChanged) return true;
  // The offset renumbers the max. scroll PC# rows and what the preset and switch pages show.
  devBind_[global::kDevMaxScrollColumn - global::kDevPortColumn]->refresh();
  Lbx_GlbDev->setCell(static_cast<int>(d), global::kDevMaxScrollColumn,
                      Q(global::DevCellText(m(), d, global::kDevMaxScrollColumn)));
  shell_.ChangeDev(d);
  return true;
}

void Ctn_Glb::DevTitleTyped() {
  const std::int64_t d = state_.RowDev;
  // Nothing is redrawn when StoreDevTitle stores nothing, for example when the device is out of
  // range.
  if (!global::StoreDevTitle(m(), d, ui::ToCodePoints(Txf_GlbDevTtl->text()))) return;
  Lbx_GlbDev->setCell(static_cast<int>(d), global::kDevTitleColumn,
                      Q(global::DevCellText(m(), d, global::kDevTitleColumn)));
  // General Setting cells that show this device's title are updated too.
  ShowDevTitlesInMidi(d, d);
  shell_.ChangeDev(d);
}

// ---- SysEx ----

void Ctn_Glb::FillSysLbx() {
  // Column 0 is not written; only the byte columns 1 to kSysExColumns-1.
  for (int slot = 0; slot < global::kSysExRows; ++slot) {
    for (int column = 1; column < global::kSysExColumns; ++column) {
      Lbx_GlbSys->setCell(slot, column, Q(global::SysExCellText(image(), slot, column)));
    }
  }
}

// Remembers the row and the byte index (column 1 is byte 0) and opens the editor. Cells outside
// the byte columns open nothing and return false.
bool Ctn_Glb::Lbx_GlbSys_CellClick(int row, int column) {
  if (column < 1 || column >= global::kSysExColumns || row < 0 || row >= Lbx_GlbSys->rowCount()) return false;
  state_.RowSys = row;
  state_.ClmSys = column - 1;
  Lbx_GlbSys->editCell(row, column);
  return true;
}

void Ctn_Glb::Lbx_GlbSys_CellAction(int row, int column, const QString& text) {
  if (column < 1 || column >= global::kSysExColumns || row < 0 || row >= Lbx_GlbSys->rowCount()) return;
  // During a fill, the edit is undone by rewriting the cell from the image.
  if (state_.GlbDisplaying != 0) {
    Lbx_GlbSys->setCell(row, column, Q(global::SysExCellText(image(), row, column)));
    return;
  }
  // The byte of the cell that was edited, however the edit started (click, F2, Tab).
  state_.RowSys = row;
  state_.ClmSys = column - 1;
  const global::SysExStore stored = global::StoreSysExCell(image(), row, column, text.toStdString());
  if (!stored.written) return;
  // The cell shows the byte as it was stored, not the text that was typed. Any error from the
  // store follows as a caution.
  Lbx_GlbSys->setCell(row, column, Q(global::SysExByteText(stored.value)));
  if (!stored.error.empty()) shell_.prompter().caution(Q(stored.error));
}

}  // namespace zv
