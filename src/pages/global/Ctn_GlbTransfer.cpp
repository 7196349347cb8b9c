// The five lists' record commands and the transfers they make: a section of the global record,
// the device list (areas 6 and 7) and the SysEx list (area 5).
#include <memory>
#include <span>

#include "pages/global/Ctn_Glb.h"
#include "pages/global/Ctn_GlbParts.h"
#include "pages/global/DeviceRules.h"
#include "widgets/DisplayingScope.h"

namespace zv {

using glbpage::Q;
using global::GlbList;

namespace {

constexpr const char* kUnchanged = "The editor's data has not been changed.";

// The unit's global record as the last complete read left it in the shared buffer.
std::span<const Byte> UnitRecord(const Module1& m) {
  return std::span<const Byte>(m.BufferData).first(layout::glb::kBytes);
}

}  // namespace

void Ctn_Glb::SetUpRecordCommands() {
  for (GlbList list : {GlbList::kGeneral, GlbList::kDevices, GlbList::kSysEx, GlbList::kAudio, GlbList::kOthers}) {
    const global::MenuTexts texts = global::MenuOf(list);
    RecordCommands::Setup setup;
    setup.page = this;
    setup.menu = RecordMenu{Q(texts.read), Q(texts.write), false};
    switch (list) {
      case GlbList::kDevices:
        setup.read.run = [this](RecordOperation& op) { ActReadDevices(op); };
        setup.read.show = [this](const RecordOperation& op) {
          if (!op.failed()) ShowReadDevices();
        };
        setup.write.run = [this](RecordOperation& op) { ActWriteDevices(op); };
        break;
      case GlbList::kSysEx:
        // The SysEx list moves as the one record 0 of its area.
        setup.read = RecordCommands::ReadOne(AreaSys, kUnchanged, [this](std::int64_t) {
          const ui::DisplayingScope displaying(state_.GlbDisplaying);
          FillSysLbx();
        });
        setup.write = RecordCommands::WriteOne(AreaSys);
        break;
      default: {
        const int section = global::SectionOf(list);
        setup.read.run = [this, section](RecordOperation& op) { ActReadGlb(section, op); };
        setup.read.show = [this, section](const RecordOperation& op) {
          if (!op.failed()) ShowReadGlb(section);
        };
        setup.write.run = [this, section](RecordOperation& op) { ActWriteGlb(section, op); };
        break;
      }
    }
    records_[static_cast<std::size_t>(list)] = new RecordCommands(shell_, std::move(setup), this);
  }
}

void Ctn_Glb::ActReadGlb(std::int64_t section, RecordOperation& op) {
  if (global::SectionBytes(section).size() <= 0) return;
  // Only a complete record reaches the image; a failed read leaves the section as it was.
  if (!op.Read(AreaGlb, 0)) {
    op.Note(kUnchanged);
    return;
  }
  global::ApplySectionRead(image(), section, UnitRecord(m()));
}

void Ctn_Glb::ShowReadGlb(std::int64_t section) {
  const ui::DisplayingScope displaying(state_.GlbDisplaying);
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

void Ctn_Glb::ActWriteGlb(std::int64_t section, RecordOperation& op) {
  if (global::SectionBytes(section).size() <= 0) return;
  // Read-modify-write: without the unit's complete record nothing is merged and nothing is sent.
  if (!op.Read(AreaGlb, 1)) {
    op.Skip(AreaGlb, 0);
    op.Note(kUnchanged);
    return;
  }
  // The unit's record with the section as the user left it when asking: nothing else is sent.
  auto source = std::make_unique<DeviceImage>(op.asked());
  global::MergeSectionWrite(*source, section, UnitRecord(m()));
  const TransferOutcome sent = op.WriteFrom(AreaGlb, 0, *source);
  if (sent.failure == TransferOutcome::Failure::Busy || sent.failure == TransferOutcome::Failure::Unreachable) {
    op.Note(kUnchanged);
    return;
  }

  // The image holds what was sent; the other sections now hold the unit's bytes: show them,
  // keeping each list's row.
  global::GlbRecord before{};
  std::copy_n(image().DataGlb.begin(), before.size(), before.begin());
  image().DataGlb = source->DataGlb;
  global::GlbRecord after{};
  std::copy_n(image().DataGlb.begin(), after.size(), after.begin());
  const global::SectionRefresh refresh = global::RefreshAfter(before, after);
  {
    const ui::DisplayingScope displaying(state_.GlbDisplaying);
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
  }
  if (refresh.changePstOdr) shell_.ChangePstOdr();
  if (refresh.changeSngPis) shell_.ChangeSngPis(0);
}

void Ctn_Glb::ActReadDevices(RecordOperation& op) {
  // Titles and entries land together or not at all.
  auto scratch = std::make_unique<DeviceImage>();
  if (!op.ReadTo(AreaDevTtl, 0, *scratch)) {
    op.Skip(AreaDevInfo, 0);
    op.Note(kUnchanged);
    return;
  }
  if (!op.ReadTo(AreaDevInfo, 0, *scratch)) {
    op.Note(kUnchanged);
    return;
  }
  image().DataDevTtl = scratch->DataDevTtl;
  image().DataDevInfo = scratch->DataDevInfo;
}

void Ctn_Glb::ShowReadDevices() {
  shell_.ReadTtl();
  {
    const ui::DisplayingScope displaying(state_.GlbDisplaying);
    state_.RowDev = 0;
    FillDevLbx();
    FillDevDcb(0);
    ShowDevTitlesInMidi(0, global::kDevRows - 1);
  }
  shell_.ChangeDev(0);
}

void Ctn_Glb::ActWriteDevices(RecordOperation& op) {
  // A failed title write has released the unit itself; the table is not sent.
  if (!op.Write(AreaDevTtl, 0)) {
    op.Skip(AreaDevInfo, 0);
    return;
  }
  op.Write(AreaDevInfo, 0);
}

}  // namespace zv
