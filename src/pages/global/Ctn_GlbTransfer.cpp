// The context menus of the five lists and the transfers they start: a section of the global
// record, the device list (areas 6 and 7) and the SysEx list (area 5).
#include <span>

#include "pages/global/Ctn_Glb.h"
#include "pages/global/Ctn_GlbParts.h"

namespace zv {

using glbpage::Q;
using global::GlbList;
using global::MenuAction;

namespace {

// The unit's global record as the last complete read left it in the shared buffer.
std::span<const Byte> UnitRecord(const Module1& m) {
  return std::span<const Byte>(m.BufferData).first(layout::glb::kBytes);
}

}  // namespace

QStringList Ctn_Glb::MenuItems(GlbList list) const {
  QStringList items;
  for (const std::string& item : global::MenuItems(list, shell_.module().ConnectDevice)) items << Q(item);
  return items;
}

void Ctn_Glb::ShowContextMenu(GlbList list, QPoint globalPos) {
  const QStringList items = MenuItems(list);
  if (items.isEmpty()) return;  // no unit in normal mode: no menu
  const QString chosen = shell_.prompter().chooseMenuItem(items, globalPos);
  if (!chosen.isEmpty()) ContextualMenuAction(list, chosen);
}

void Ctn_Glb::ContextualMenuAction(GlbList list, const QString& item) {
  const MenuAction action = global::ActionOf(list, item.toStdString());
  if (action == MenuAction::kNone) return;
  const bool read = action == MenuAction::kRead;
  switch (list) {
    case GlbList::kDevices: read ? ActReadDevices() : ActWriteDevices(); break;
    case GlbList::kSysEx: read ? ActReadSysEx() : ActWriteSysEx(); break;
    default: read ? ActReadGlb(global::SectionOf(list)) : ActWriteGlb(global::SectionOf(list)); break;
  }
}

void Ctn_Glb::ActReadGlb(std::int64_t section) {
  if (global::SectionBytes(section).size() <= 0) return;
  state_.GlbDisplaying = 1;
  // Only a complete record reaches the image; a failed read leaves the section as it was.
  if (shell_.DeviceRead(AreaGlb, 0) && global::ApplySectionRead(image(), section, UnitRecord(m()))) {
    switch (section) {
      case global::kGeneralSection:
        FillMidiLbx();
        state_.RowMidi = 0;
        FillMidiDcb(0);
        break;
      case global::kAudioSection:
        FillAudLbx();
        state_.RowAud = 0;
        FillAudDcb(0);
        shell_.ChangePstOdr();
        break;
      default:
        FillOthLbx();
        state_.RowOth = 0;
        FillOthDcb(0);
        shell_.ChangeSngPis(0);
        break;
    }
  }
  state_.GlbDisplaying = 0;
}

void Ctn_Glb::ActWriteGlb(std::int64_t section) {
  if (global::SectionBytes(section).size() <= 0) return;
  // Read-modify-write: without the unit's complete record nothing is merged and nothing is sent.
  if (!shell_.DeviceRead(AreaGlb, 1)) {
    shell_.SetStatus("Writing failed: the global record could not be read from Zandorvik. Nothing was sent.");
    return;
  }
  global::GlbRecord before{};
  std::copy_n(image().DataGlb.begin(), before.size(), before.begin());
  global::MergeSectionWrite(image(), section, UnitRecord(m()));
  global::GlbRecord after{};
  std::copy_n(image().DataGlb.begin(), after.size(), after.begin());

  shell_.DeviceWrite(AreaGlb, 0);  // the link reports how it went

  // The other sections now hold the unit's bytes: show them, keeping each list's row.
  const global::SectionRefresh refresh = global::RefreshAfter(before, after);
  state_.GlbDisplaying = 1;
  if (refresh.sections[global::kGeneralSection]) {
    WriteMidiCells();
    FillMidiDcb(state_.RowMidi);
  }
  if (refresh.sections[global::kAudioSection]) {
    WriteAudCells();
    FillAudDcb(state_.RowAud);
  }
  if (refresh.sections[global::kOthersSection]) {
    WriteOthCells();
    FillOthDcb(state_.RowOth);
  }
  state_.GlbDisplaying = 0;
  if (refresh.changePstOdr) shell_.ChangePstOdr();
  if (refresh.changeSngPis) shell_.ChangeSngPis(0);
}

void Ctn_Glb::ActReadDevices() {
  // Titles and entries arrive together or not at all.
  const auto titles = image().DataDevTtl;
  if (!shell_.DeviceRead(AreaDevTtl, 0)) return;
  if (!shell_.DeviceRead(AreaDevInfo, 0)) {
    image().DataDevTtl = titles;
    return;
  }
  shell_.ReadTtl();
  state_.GlbDisplaying = 1;
  state_.RowDev = 0;
  FillDevLbx();
  FillDevDcb(0);
  RefreshDevicePopupsOfMidi();
  state_.GlbDisplaying = 0;
  shell_.ChangeDev(0);
}

void Ctn_Glb::ActWriteDevices() {
  // A failed title write has released the unit itself; the table is not sent.
  if (!shell_.DeviceWrite(AreaDevTtl, 0)) return;
  shell_.DeviceWrite(AreaDevInfo, 0);
}

void Ctn_Glb::ActReadSysEx() {
  if (!shell_.DeviceRead(AreaSys, 0)) return;
  state_.GlbDisplaying = 1;
  FillSysLbx();
  state_.GlbDisplaying = 0;
}

void Ctn_Glb::ActWriteSysEx() { shell_.DeviceWrite(AreaSys, 0); }

}  // namespace zv
