// The login, its service values and the DATA button.
#include <QSettings>

#include "pages/transfer/AccessCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"

namespace zv {

namespace {

constexpr const char* kWrongPassword = "The password is not correct.";
constexpr const char* kSettingsOrganization = "Zandorvik";
constexpr const char* kSettingsApplication = "Zandorvik Editor";

}  // namespace

void Ctn_Trn::Btn_TransLogin_Action() {
  if (shell_.RunningTransfer()) return;
  const std::pair<ui::PopupMenu*, transfer::ServicePopup> popups[] = {
      {dcbSerial1_, transfer::ServicePopup::Serial1}, {dcbSerial2_, transfer::ServicePopup::Serial2},
      {dcbSerial3_, transfer::ServicePopup::Serial3}, {dcbSerial4_, transfer::ServicePopup::Serial4},
      {dcbPower1_, transfer::ServicePopup::Power1},   {dcbPower2_, transfer::ServicePopup::Power2},
      {dcbPower3_, transfer::ServicePopup::Power3},   {dcbData1_, transfer::ServicePopup::Data1}};
  for (const auto& [popup, which] : popups) popup->removeAllRows();
  for (const auto& [popup, which] : popups) popup->refill(transfer::ServiceRows(which), -1);

  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization,
                           kSettingsApplication);
  const transfer::LoginLevel level =
      transfer::AccessCodes::FromSettings(settings).Check(tfTransPassword_->text());
  if (level == transfer::LoginLevel::None) {
    shell_.prompter().caution(kWrongPassword);
    return;
  }
  if (level == transfer::LoginLevel::Service) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnData_, llbTransSerial_, dcbSerial1_, dcbSerial2_, dcbSerial3_, dcbSerial4_, llbTransPower_,
             dcbPower1_, dcbPower2_, llbTransData_, dcbData1_, llbTransPower1_, dcbPower3_}) {
      w->show();
    }
  }

  Module1& m = shell_.module();
  dcbDump2_->removeAllRows();
  dcbDump3_->removeAllRows();
  dcbDump2_->setEnabled(false);
  dcbDump3_->setEnabled(false);
  if (m.AddDumpArea == 0) {
    m.AddDumpArea = 1;
    QStringList rows = transfer::DumpAreaRows();
    rows << transfer::kAdminDumpRow;
    dcbDump1_->refill(rows, dcbDump1_->selectedRow());
  }
  dcbDump1_->selectRow(0);
  m.Admin = 1;
}

void Ctn_Trn::Btn_TransData_Action() { shell_.ShowServiceWindow(); }

void Ctn_Trn::ServicePopupChosen(ui::PopupMenu* popup, transfer::ServicePopup which) {
  const int row = popup->selectedRow();
  if (row < 0 || row > popup->lastRow()) return;
  const std::optional<Byte> value = transfer::ServiceValue(which, row);
  if (!value) return;
  shell_.module().DataSec[static_cast<std::size_t>(transfer::ServiceByte(which))] = *value;
}

void Ctn_Trn::Dcb_TransSerial1_SelectionChanged() { ServicePopupChosen(dcbSerial1_, transfer::ServicePopup::Serial1); }
void Ctn_Trn::Dcb_TransSerial2_SelectionChanged() { ServicePopupChosen(dcbSerial2_, transfer::ServicePopup::Serial2); }
void Ctn_Trn::Dcb_TransSerial3_SelectionChanged() { ServicePopupChosen(dcbSerial3_, transfer::ServicePopup::Serial3); }
void Ctn_Trn::Dcb_TransSerial4_SelectionChanged() { ServicePopupChosen(dcbSerial4_, transfer::ServicePopup::Serial4); }
void Ctn_Trn::Dcb_TransPower1_SelectionChanged() { ServicePopupChosen(dcbPower1_, transfer::ServicePopup::Power1); }
void Ctn_Trn::Dcb_TransPower2_SelectionChanged() { ServicePopupChosen(dcbPower2_, transfer::ServicePopup::Power2); }
void Ctn_Trn::Dcb_TransPower3_SelectionChanged() { ServicePopupChosen(dcbPower3_, transfer::ServicePopup::Power3); }
void Ctn_Trn::Dcb_TransData1_SelectionChanged() { ServicePopupChosen(dcbData1_, transfer::ServicePopup::Data1); }

}  // namespace zv
