// The connection poll, record transfers, the preset recall and the single requests.
#include "app/Main.h"
#include "device/Link.h"
#include "model/ImageAreas.h"
#include "pages/transfer/Ctn_Trn.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr const char* kIncompatibleFirmware = "Zandorvik firmware is not compatible with the current editor.";

}  // namespace

void Main::Tmr_Connect_Action() {
  // A transfer owns the unit; a tick arriving while the firmware warning is open returns at once.
  if (pollBusy_ || transfer_ || !PagesBuilt()) return;
  pollBusy_ = true;
  Module1& m = *module_;
  const device::IdentifyResult answer = device::Identify(transport_);
  m.ConnectDevice = answer.state;
  if (answer.state != 0) m.OutOfFw = 0;
  if (answer.incompatibleFirmware && m.OutOfFw == 0) {
    m.OutOfFw = 1;
    prompter().caution(kIncompatibleFirmware);
  }

  if (m.ConnectDevice == 2) SendOwedRelease();

  switch (m.ConnectDevice) {
    case 1:
      SetLamp(ui::kLampUpdate);
      if (m.ConnectDeviceOld != m.ConnectDevice) SetStatus(QString::fromStdString(answer.connectionText));
      break;
    case 2:
      SetLamp(ui::kLit);
      if (m.ConnectDeviceOld != m.ConnectDevice) SetStatus(QString::fromStdString(answer.connectionText));
      break;
    default:
      SetLamp(ui::kBlack);
      SetStatus("Not Connected");
      break;
  }
  Ctn_Trn1->SetConnectionState(m.ConnectDevice);
  m.ConnectDeviceOld = m.ConnectDevice;
  pollBusy_ = false;
}

TransferOutcome Main::DeviceRead(std::int64_t area, std::int64_t record) {
  return DeviceReadTo(area, record, *module_);
}

TransferOutcome Main::DeviceReadTo(std::int64_t area, std::int64_t record, DeviceImage& target) {
  using Failure = TransferOutcome::Failure;
  if (!IsArea(area)) return {Failure::NoAnswer, record};
  const UnitSession session(*this, TransferKind::Record, status::kReadingRefused);
  if (!session.held()) return {Failure::Busy};
  Module1& m = *module_;
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(transport_);
  time().pause(device::kSettlePauseMs);
  if (!unit) {
    SetStatus(status::kReadingFailed);
    return {Failure::Unreachable};
  }
  device::Session link(*unit, time());
  const device::RecordOutcome outcome = device::ReadRecord(link, target, m.BufferData, static_cast<int>(area), record);
  LinkEnded(link, false);
  // A failed read has changed nothing, so the caller must not take anything from it.
  if (!outcome.complete) {
    SetStatus(status::kReadingFailed);
  } else if (area != AreaPgTtl && !(area == AreaGlb && record != 0)) {
    SetStatus(status::kReadingCompleted);
  }
  if (outcome.complete && area == AreaSec) {
    target.DataSec[16] = static_cast<Byte>(m.Version[0]);
    target.DataSec[17] = static_cast<Byte>(m.Version[1]);
  }
  m.ConnectDeviceOld = 0;  // the next poll writes the connection text again
  if (outcome.unreachable) return {Failure::Unreachable};
  if (!outcome.complete) return {Failure::NoAnswer, outcome.record};
  return {};
}

TransferOutcome Main::DeviceWrite(std::int64_t area, std::int64_t record) {
  // The record as it stands now: what changes during the settle pause is not sent.
  const auto asked = std::make_unique<DeviceImage>(module_->image());
  return DeviceWriteFrom(area, record, *asked);
}

TransferOutcome Main::DeviceWriteFrom(std::int64_t area, std::int64_t record, const DeviceImage& source) {
  using Failure = TransferOutcome::Failure;
  if (!IsArea(area)) return {Failure::Unreachable};
  const UnitSession session(*this, TransferKind::Record, status::kWritingRefused);
  if (!session.held()) return {Failure::Busy};
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(transport_);
  time().pause(device::kSettlePauseMs);
  if (!unit) {
    SetStatus(status::kWritingFailed);
    return {Failure::Unreachable};
  }
  device::Session link(*unit, time());
  const device::RecordOutcome outcome = device::WriteRecord(link, source, static_cast<int>(area), record);
  LinkEnded(link, true);
  SetStatus(outcome.complete ? status::kWritingCompleted : status::kWritingFailed);
  module_->ConnectDeviceOld = 0;  // the next poll writes the connection text again
  // With the link standing the record went out whole, only whether the unit took all of it is
  // unknown; a unit out of reach got none or part of it.
  if (outcome.unreachable) {
    return outcome.dataSent ? TransferOutcome{Failure::PartlySent, outcome.record}
                            : TransferOutcome{Failure::Unreachable};
  }
  if (!outcome.complete) return {Failure::NoAnswer, outcome.record};
  return {};
}

void Main::LinkEnded(const device::Session& link, bool reset) {
  if (link.linkLost() && link.leftHeld()) {
    releaseOwed_ = releaseOwed_.value_or(false) || reset;
  } else if (!link.linkLost() && !link.leftHeld()) {
    releaseOwed_.reset();  // this transfer's release reached the unit
  }
}

void Main::SendOwedRelease() {
  if (!releaseOwed_ || transfer_) return;
  if (!device::SendAlone(transport_, device::ReleaseRequest(), device::kLongWaitMs)) return;  // not reached
  if (*releaseOwed_) device::SendAlone(transport_, device::ResetRequest(), 0);
  releaseOwed_.reset();
}

void Main::RecallPst(std::int64_t preset) {
  if (module_->ConnectDevice != 2 || preset < 0 || preset > 900) return;
  if (transfer_) {  // never inside a transfer's hold: sent once it has ended
    recallAfterTransfer_ = preset;
    return;
  }
  recallAfterTransfer_.reset();  // this selection is the one the unit follows
  const std::optional<bool> answered =
      device::SendAlone(transport_, device::RecallRequest(preset), device::kLongWaitMs);
  if (answered && !*answered) hidError_ = 1;
}

// The hold and release requests alone: quiet while HidError is set, which a missing answer sets.
void Main::SendHoldOrRelease(const device::Report& request) {
  if (transfer_ || hidError_ == 1 || module_->ConnectDevice != 2) return;
  time().yield();
  const std::optional<bool> answered = device::SendAlone(transport_, request, device::kLongWaitMs);
  if (answered && !*answered) hidError_ = 1;
}

void Main::SendHld() { SendHoldOrRelease(device::HoldRequest()); }

void Main::SendRls() { SendHoldOrRelease(device::ReleaseRequest()); }

void Main::SendRst() {
  if (transfer_ || module_->ConnectDevice != 2) return;
  time().yield();
  device::SendAlone(transport_, device::ResetRequest(), 0);
}

}  // namespace zv
