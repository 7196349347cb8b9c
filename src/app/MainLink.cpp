// The connection poll, record transfers, the preset recall and the single requests.
#include "app/Main.h"
#include "device/Link.h"
#include "model/ImageAreas.h"
#include "pages/transfer/Ctn_Trn.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr const char* kIncompatibleFirmware = "Zandorvik firmware is not compatible with the current editor.";

QString Number(std::int64_t n, int digits) { return QString("%1").arg(n, digits, 10, QChar('0')); }

}  // namespace

void Main::Tmr_Connect_Action() {
  // A transfer owns the unit; a tick arriving while the firmware warning is open returns at once.
  if (pollBusy_ || transfer_) return;
  pollBusy_ = true;
  Module1& m = *module_;
  const device::IdentifyResult answer = device::Identify(transport_);
  m.ConnectDevice = answer.state;
  if (answer.state != 0) m.OutOfFw = 0;
  if (answer.incompatibleFirmware && m.OutOfFw == 0) {
    m.OutOfFw = 1;
    prompter_->caution(kIncompatibleFirmware);
  }

  Ctn_Trn& page = *ctnTrn_;
  switch (m.ConnectDevice) {
    case 1:
      SetLamp(ui::kLampUpdate);
      if (m.ConnectDeviceOld != m.ConnectDevice) SetStatus(QString::fromStdString(answer.connectionText));
      page.EnBtnOpenF = true;
      page.EnBtnNew = page.EnBtnOpen = page.EnBtnLoad = page.EnBtnSave = page.EnBtnDump = false;
      break;
    case 2:
      SetLamp(ui::kLit);
      if (m.ConnectDeviceOld != m.ConnectDevice) SetStatus(QString::fromStdString(answer.connectionText));
      page.EnBtnOpenF = page.EnBtnUpdate = false;
      page.EnBtnNew = page.EnBtnOpen = page.EnBtnLoad = page.EnBtnSave = page.EnBtnDump = true;
      break;
    default:
      SetLamp(ui::kBlack);
      SetStatus("Not Connected");
      page.EnBtnOpenF = page.EnBtnUpdate = page.EnBtnLoad = page.EnBtnDump = false;
      page.EnBtnNew = page.EnBtnOpen = page.EnBtnSave = true;
      break;
  }
  page.ControlBtn();
  m.ConnectDeviceOld = m.ConnectDevice;
  pollBusy_ = false;
}

QString Main::RecordName(std::int64_t area, std::int64_t record) const {
  switch (area) {
    case AreaPst: return record == 900 ? QString("Global Pst") : "Preset " + Number(record + 1, 3);
    case AreaSng: return "Song " + Number(record + 1, 3);
    case AreaSet: return "Setlist " + Number(record + 1, 2);
    case AreaSw: return QString("Switch Pg.%1 Sw.%2").arg(record / 12 + 1).arg(Number(record % 12 + 1, 2));
    case AreaPgTtl: return "Page Titles";
    case AreaSys: return "MIDI SysEx";
    case AreaDevTtl: return "Device Titles";
    case AreaDevInfo: return "Device List";
    case AreaGlb: return "Global";
    case AreaSec: return "Service Block";
    default: return QString();
  }
}

bool Main::DeviceRead(std::int64_t area, std::int64_t record) {
  if (!IsArea(area)) return false;
  TransferScope scope(*this, TransferKind::Record);
  if (!scope.held()) return false;
  Module1& m = *module_;
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(transport_);
  StopConnectTimer();
  time_.pause(device::kSettlePauseMs);
  if (!unit) {
    StartConnectTimer();
    return false;
  }
  device::Session session(*unit, time_);
  const device::RecordOutcome outcome =
      device::ReadRecord(session, m, m.BufferData, static_cast<int>(area), record);
  if (!outcome.complete) {
    SetStatus("Reading failed: no answer for " + RecordName(area, outcome.record) + ".");
  } else if (area != AreaPgTtl && !(area == AreaGlb && record != 0)) {
    SetStatus("Reading completed.");
  }
  if (area == AreaSec) {
    m.DataSec[16] = static_cast<Byte>(m.Version[0]);
    m.DataSec[17] = static_cast<Byte>(m.Version[1]);
  }
  m.ConnectDeviceOld = 0;
  StartConnectTimer();
  return outcome.complete;
}

bool Main::DeviceWrite(std::int64_t area, std::int64_t record) {
  if (!IsArea(area)) return false;
  TransferScope scope(*this, TransferKind::Record);
  if (!scope.held()) return false;
  Module1& m = *module_;
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(transport_);
  StopConnectTimer();
  time_.pause(device::kSettlePauseMs);
  if (!unit) {
    StartConnectTimer();
    return false;
  }
  device::Session session(*unit, time_);
  const device::RecordOutcome outcome = device::WriteRecord(session, m, static_cast<int>(area), record);
  SetStatus(outcome.complete ? QString("Writing completed.")
                             : "Writing failed: no answer for " + RecordName(area, outcome.record) + ".");
  m.ConnectDeviceOld = 0;
  StartConnectTimer();
  return outcome.complete;
}

void Main::RecallPst(std::int64_t preset) {
  if (transfer_ || module_->ConnectDevice != 2 || preset < 0 || preset > 900) return;
  const std::optional<bool> answered =
      device::SendAlone(transport_, device::RecallRequest(preset), device::kLongWaitMs);
  if (answered && !*answered) hidError_ = 1;
}

void Main::SendHld() {
  if (transfer_ || hidError_ == 1 || module_->ConnectDevice != 2) return;
  time_.yield();
  const std::optional<bool> answered = device::SendAlone(transport_, device::HoldRequest(), device::kLongWaitMs);
  if (answered && !*answered) hidError_ = 1;
}

void Main::SendRls() {
  if (transfer_ || hidError_ == 1 || module_->ConnectDevice != 2) return;
  time_.yield();
  const std::optional<bool> answered =
      device::SendAlone(transport_, device::ReleaseRequest(), device::kLongWaitMs);
  if (answered && !*answered) hidError_ = 1;
}

void Main::SendRst() {
  if (transfer_ || module_->ConnectDevice != 2) return;
  time_.yield();
  device::SendAlone(transport_, device::ResetRequest(), 0);
}

}  // namespace zv
