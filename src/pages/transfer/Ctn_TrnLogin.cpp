// The login, its service values and the DATA button.
#include <QSettings>

#include "pages/transfer/AccessCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"

namespace zv {

namespace {

// Caution shown for a code at LoginLevel::None; the field is then emptied for a new try.
constexpr const char* kWrongPassword = "The password is not correct.";
// Together with the application name, this selects the per-user INI settings from which
// AccessCodes::FromSettings reads the codes.
constexpr const char* kSettingsOrganization = "Zandorvik";
constexpr const char* kSettingsApplication = "Zandorvik Editor";

}  // namespace

// The steps are: hold the session, refresh the service popups, check the code, and on acceptance
// reshape the dump choosers and set Admin. A refused code returns before any module value or
// chooser is changed.
void Ctn_Trn::Btn_TransLogin_Action() {
  // A refused code's message box would hold the transfer's waits under it (a firmware update
  // stalled between two lines), and an accepted one changes the dump choosers and reveals the
  // service values that a running dump sends.
  const UnitSession session(shell_, TransferKind::Local, status::Refused("LOGIN"), UnitSession::End::UnblockThenPoll,
                            UnitSession::Poll::Run);
  // When the session is not held, the code is not even checked.
  if (!session.held()) return;
  // Refreshing first makes the service popups show the current DataSec bytes before a service
  // login can reveal them.
  for (ui::PopupBinding* popup : servicePopups_) popup->refresh();

  // The settings are read anew at each login, so a changed code applies from the next attempt.
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization, kSettingsApplication);
  const transfer::LoginLevel level = transfer::AccessCodes::FromSettings(settings).Check(Tf_TransPassword->text());
  if (level == transfer::LoginLevel::None) {
    shell_.prompter().caution(kWrongPassword);
    Tf_TransPassword->clear();
    Tf_TransPassword->setFocus();
    return;
  }
  // Only a Service-level code reveals the service rows. Any other accepted level still gets the
  // Admin dump row and Admin set to 1.
  if (level == transfer::LoginLevel::Service) {
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_TransData, Llb_TransSerial, Dcb_TransSerial1,
                                                      Dcb_TransSerial2, Dcb_TransSerial3, Dcb_TransSerial4,
                                                      Llb_TransPower, Dcb_TransPower1, Dcb_TransPower2, Llb_TransData,
                                                      Dcb_TransData1, Llb_TransPower1, Dcb_TransPower3}) {
      w->show();
    }
  }

  Module1& m = shell_.module();
  // Dump1 is set back to row 0, "All Data", which takes no range, so From and To are emptied and
  // disabled to match it.
  Dcb_Dump2->removeAllRows();
  Dcb_Dump3->removeAllRows();
  Dcb_Dump2->setEnabled(false);
  Dcb_Dump3->setEnabled(false);
  // AddDumpArea guards the append, so "Admin" joins Dump1's six rows, as row 6, only once however
  // often a login succeeds.
  if (m.AddDumpArea == 0) {
    m.AddDumpArea = 1;
    QStringList rows = transfer::DumpAreaRows();
    rows << transfer::kAdminDumpRow;
    Dcb_Dump1->refill(rows, Dcb_Dump1->selectedRow());
  }
  Dcb_Dump1->selectRow(0);
  // Sets the module's admin flag after every accepted code, at whatever level.
  m.Admin = 1;
}

// The DATA button opens the shell's service window.
void Ctn_Trn::Btn_TransData_Action() { shell_.ShowServiceWindow(); }

// Each binding reads its byte through shell_.module() at every call, so it follows the module
// current at that moment. For example, Power1 maps to byte 5 and reads and writes DataSec[5].
void Ctn_Trn::BindServicePopups() {
  const std::pair<ui::PopupMenu*, transfer::ServicePopup> popups[] = {
      {Dcb_TransSerial1, transfer::ServicePopup::Serial1}, {Dcb_TransSerial2, transfer::ServicePopup::Serial2},
      {Dcb_TransSerial3, transfer::ServicePopup::Serial3}, {Dcb_TransSerial4, transfer::ServicePopup::Serial4},
      {Dcb_TransPower1, transfer::ServicePopup::Power1},   {Dcb_TransPower2, transfer::ServicePopup::Power2},
      {Dcb_TransPower3, transfer::ServicePopup::Power3},   {Dcb_TransData1, transfer::ServicePopup::Data1}};
  for (const auto& [popup, which] : popups) {
    // The byte index is computed once per popup and captured by value, while the popup kind is
    // captured for its row list.
    const int byte = transfer::ServiceByte(which);
    servicePopups_.push_back(new ui::PopupBinding(
        popup, [this, byte] { return &shell_.module().DataSec[static_cast<std::size_t>(byte)]; },
        [which] { return transfer::ServiceChoices(which); }, {}, ui::PopupBinding::Shows::Nothing));
  }
}

}  // namespace zv
