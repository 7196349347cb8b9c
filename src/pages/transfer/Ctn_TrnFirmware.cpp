// The firmware file OPEN and the firmware UPDATE.
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "device/Link.h"
#include "file/FirmwareFile.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr const char* kFirmwareFileStatus = "Firmware File : ";
constexpr const char* kNoFirmwareFile = "No firmware file selected.";
constexpr const char* kFileNotTaken = " The file was not taken: no firmware file is selected.";
constexpr const char* kUpdateQuestion = "Start Updating.";
constexpr const char* kUpdating = "Updating...";
constexpr const char* kUpdateCompleted = "Firmware Update completed.";
constexpr const char* kNotConnected = "Not Connected";

// More bytes than this cannot fit the firmware buffer; reading one byte past it is enough to tell.
constexpr qint64 kFirmwareReadLimit = static_cast<qint64>(file::kFirmwareMaxLines) * file::kFirmwareMaxLineBytes + 1;

}  // namespace

void Ctn_Trn::Btn_TransOpenF_Action() {
  const UnitSession session(shell_, TransferKind::Local, status::Refused("OPEN"));
  if (!session.held()) return;
  if (state_.EnBtnOpenF) {
    QString unusable;  // the file read now, when it holds too few or too many lines for an update
    const QString path = shell_.prompter().openFile(file::kFirmwareFileFilter);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
      const QString name = QFileInfo(path).fileName();
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) {
        shell_.prompter().caution(transfer::FirmwareFileUnreadableText(name, f.errorString()));
      } else {
        shell_.SetProgress(0);
        const QByteArray bytes = f.read(kFirmwareReadLimit);
        const auto* firstByte = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        file::FirmwareRead read = file::ReadFirmware(
            std::span<const std::uint8_t>(firstByte, static_cast<std::size_t>(bytes.size())), [this](int percent) {
              shell_.SetProgress(percent);
              shell_.SetPercent(transfer::PercentText(percent));
            });
        if (f.error() != QFileDevice::NoError) {
          shell_.prompter().caution(transfer::FirmwareFileUnreadableText(name, f.errorString()));
        } else if (!read.fits) {
          // A file that does not fit the buffer is refused whole, and the firmware read before is
          // dropped: UPDATE never sends a file other than the one chosen last.
          firmware_.clear();
          state_.FirmwareLine = -1;
          shell_.SetStatus(kNoFirmwareFile);
          shell_.prompter().caution(QString::fromStdString(read.problem) + kFileNotTaken);
        } else {
          firmware_ = std::move(read.lines);
          state_.FirmwareLine = read.firmwareLine;
          shell_.SetStatus(kFirmwareFileStatus + name);
          if (!read.usable()) unusable = name;
        }
      }
    }
    state_.HaveFirmware = state_.FirmwareLine >= file::kFirmwareMinUsableLine &&
                          state_.FirmwareLine <= file::kFirmwareMaxUsableLine &&
                          state_.FirmwareLine < static_cast<std::int64_t>(firmware_.size());
    state_.EnBtnUpdate = state_.HaveFirmware;
    ControlBtn();
    if (!unusable.isEmpty()) {
      shell_.prompter().caution(transfer::FirmwareFileUnusableText(unusable, state_.FirmwareLine));
    }
    SettlePause(device::kFirmwareEndPauseMs);
  }
  shell_.SetProgress(0);
  shell_.SetPercent(QString());
}

void Ctn_Trn::ShowFirmwareNotConnected() {
  shell_.SetLamp(ui::kBlack);
  shell_.SetStatus(kNotConnected);
  shell_.SetPercent(QString());
  shell_.SetProgress(0);
  state_.EnBtnOpenF = false;
  state_.EnBtnUpdate = false;
  shell_.module().ConnectDevice = 0;
  // The line now says "Not Connected": the next poll that finds the unit, in whatever mode, says so.
  shell_.module().ConnectDeviceOld = 0;
  ControlBtn();
}

void Ctn_Trn::Btn_TransUpdate_Action() {
  if (!state_.HaveFirmware || state_.FirmwareLine < 0 ||
      state_.FirmwareLine >= static_cast<std::int64_t>(firmware_.size()))
    return;
  // The lines sent are those of the file read when UPDATE was pressed, whatever happens to the
  // buffer meanwhile (firmware OPEN is refused while the update runs).
  const std::int64_t lastLine = state_.FirmwareLine;
  const std::vector<std::vector<std::uint8_t>> lines(firmware_.begin(),
                                                     firmware_.begin() + static_cast<std::ptrdiff_t>(lastLine + 1));
  // Closing the main window asks first until the last line has had its answer.
  UnitSession session(shell_, TransferKind::Firmware, status::Refused("UPDATE"), UnitSession::End::PollThenUnblock);
  if (!session.held()) return;
  Module1& m = shell_.module();
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(shell_.transport());
  SettlePause(device::kFirmwarePauseMs);

  if (!unit || m.ConnectDevice != 1) {
    ShowFirmwareNotConnected();
  } else {
    if (!shell_.prompter().confirm(kUpdateQuestion)) return;
    session.Block({Rr_Trans1, Rr_Trans2, Rr_Trans3});
    shell_.SetStatus(kUpdating);
    shell_.SetPercent(transfer::PercentText(0));

    device::Session link(*unit, shell_.time());
    const device::FirmwareOutcome outcome = device::SendFirmware(
        link, lines, [&m] { return m.ForceQuit == 1; },
        [this](int percent) {
          shell_.SetProgress(percent);
          shell_.SetProgressStatus(kUpdating);
          shell_.SetPercent(transfer::PercentText(percent));
        });
    if (outcome.forceQuit) {
      session.Abandon();  // the program is closing
      return;
    }
    session.EndTalk();

    SettlePause(device::kFirmwareEndPauseMs);
    if (outcome.completed) {
      shell_.SetStatus(kUpdateCompleted);
      shell_.prompter().inform(kUpdateCompleted);
      shell_.SetPercent(QString());
      shell_.SetProgress(0);
      m.ConnectDevice = 0;
      unit.reset();
    } else {
      ShowFirmwareNotConnected();
      shell_.prompter().caution(transfer::FirmwareFailedText(outcome, lastLine));
    }
  }
}

}  // namespace zv
