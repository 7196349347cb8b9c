// The login with codes from a settings file, the service values and the DATA button.
#include <QApplication>
#include <QSettings>
#include <QTest>

#include "TransferFixture.h"
#include "dialogs/WindowSecret.h"
#include "pages/transfer/AccessCodes.h"
#include "support_ui/Drive.h"

namespace zv::test {
namespace {

using transfer::AccessCodes;
using transfer::AccessDigest;

constexpr const char* kAdminCode = "admin code for tests";
constexpr const char* kServiceCode = "1234";

class Login : public TransferFixture {
 public:
  Login() {
    // The page reads the user's configuration; here it lives in the test's own folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Zandorvik", "Zandorvik Editor");
    const QByteArray salt = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    settings.setValue(AccessCodes::kAdminKey, AccessDigest::Make(kAdminCode, salt, 500).ToString());
    settings.setValue(AccessCodes::kServiceKey, AccessDigest::Make(kServiceCode, salt, 500).ToString());
    settings.sync();
    OpenLoginBox();
  }

  void LogIn(const QString& text) {
    page().Tf_TransPassword->setText(text);
    page().Btn_TransLogin->click();
  }

  std::vector<QWidget*> ServiceControls() {
    Ctn_Trn& p = page();
    return {p.Btn_TransData,    p.Llb_TransSerial, p.Dcb_TransSerial1, p.Dcb_TransSerial2, p.Dcb_TransSerial3,
            p.Dcb_TransSerial4, p.Llb_TransPower,  p.Dcb_TransPower1,  p.Dcb_TransPower2,  p.Llb_TransData,
            p.Dcb_TransData1,   p.Llb_TransPower1, p.Dcb_TransPower3};
  }
  std::vector<ui::PopupMenu*> ServicePopups() {
    Ctn_Trn& p = page();
    return {p.Dcb_TransSerial1, p.Dcb_TransSerial2, p.Dcb_TransSerial3, p.Dcb_TransSerial4,
            p.Dcb_TransPower1,  p.Dcb_TransPower2,  p.Dcb_TransPower3,  p.Dcb_TransData1};
  }
  bool ServiceShown() {
    for (QWidget* w : ServiceControls()) {
      if (!w->isVisibleTo(&page())) return false;
    }
    return true;
  }
  bool ServiceHidden() {
    for (QWidget* w : ServiceControls()) {
      if (w->isVisibleTo(&page())) return false;
    }
    return true;
  }
  void ExpectAdminMode() {
    EXPECT_EQ(m().Admin, 1);
    EXPECT_EQ(m().AddDumpArea, 1);
    ui::PopupMenu* area = page().Dcb_Dump1;
    EXPECT_EQ(area->count(), 7);
    EXPECT_EQ(area->itemText(6), "Admin");
    EXPECT_EQ(area->selectedRow(), 0);
    for (ui::PopupMenu* range : {page().Dcb_Dump2, page().Dcb_Dump3}) {
      EXPECT_EQ(range->count(), 0);
      EXPECT_FALSE(range->isEnabled());
    }
    for (ui::PopupMenu* p : ServicePopups()) EXPECT_EQ(p->selectedRow(), -1) << p->objectName().toStdString();
  }
};

TEST_F(Login, AdminCodeGivesAdminModeOnly) {
  Connect(2);
  page().Dcb_Dump1->selectRow(1);
  const std::array<Byte, 64> service = m().DataSec;
  LogIn(kAdminCode);
  ExpectAdminMode();
  EXPECT_TRUE(ServiceHidden());
  EXPECT_EQ(m().DataSec, service);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(Login, ServiceCodeAddsTheServiceControls) {
  LogIn(kServiceCode);
  ExpectAdminMode();
  EXPECT_TRUE(ServiceShown());
  const int rows[] = {7, 100, 1, 100, 256, 256, 2, 10};
  for (std::size_t i = 0; i < ServicePopups().size(); ++i) EXPECT_EQ(ServicePopups()[i]->count(), rows[i]);

  // A later admin login keeps the controls, clears their choices and adds "Admin" no second time.
  page().Dcb_TransPower1->selectRow(3);
  LogIn(kAdminCode);
  ExpectAdminMode();
  EXPECT_TRUE(ServiceShown());
  EXPECT_EQ(page().Tf_TransPassword->text(), kAdminCode);
}

TEST_F(Login, WrongTextKeepsTheProgramRunning) {
  for (const QString& text : {QString(), QString(" ") + kServiceCode, QString(kServiceCode) + " ", QString("12345"),
                              QString(kAdminCode).left(5)}) {
    SCOPED_TRACE(text.toStdString());
    prompter.shown.clear();
    LogIn(text);
    EXPECT_EQ(prompter.texts(Kind::Caution), QStringList({"The password is not correct."}));
    EXPECT_EQ(m().ForceQuit, 0);
    EXPECT_EQ(m().Admin, 0);
    EXPECT_EQ(page().Dcb_Dump1->count(), 6);
    EXPECT_TRUE(ServiceHidden());
  }
}

TEST_F(Login, WrongTextIsClearedAndTheFieldTakesTheFocusBack) {
  page().Btn_TransNew->setFocus();  // anything else holding the focus
  LogIn("wrong");
  EXPECT_TRUE(page().Tf_TransPassword->text().isEmpty());
  EXPECT_EQ(page().window()->focusWidget(), page().Tf_TransPassword);
}

TEST_F(Login, ReturnInTheFieldPressesLogin) {
  page().Tf_TransPassword->setText(kAdminCode);
  QTest::keyClick(page().Tf_TransPassword, Qt::Key_Return);
  ExpectAdminMode();

  prompter.shown.clear();
  page().Tf_TransPassword->setText("wrong");
  QTest::keyClick(page().Tf_TransPassword, Qt::Key_Enter);
  EXPECT_EQ(prompter.texts(Kind::Caution), QStringList({"The password is not correct."}));
}

// A refused code's message box would hold a running transfer's waits under it, and an accepted
// code changes what a running dump was chosen from: LOGIN is refused, and says so.
TEST_F(Login, RefusedWhileATransferRunsAndSaysSo) {
  for (TransferKind kind : {TransferKind::Record, TransferKind::BulkLoad, TransferKind::Dump, TransferKind::Firmware}) {
    SCOPED_TRACE(static_cast<int>(kind));
    prompter.shown.clear();
    DuringTransfer(kind, [&] {
      for (const char* text : {kServiceCode, "wrong"}) {
        page().Tf_TransPassword->setText(text);
        QTest::mouseClick(page().Btn_TransLogin, Qt::LeftButton);
        EXPECT_EQ(Status(), "LOGIN refused during a transfer.");
      }
    });
    EXPECT_EQ(m().Admin, 0);
    EXPECT_TRUE(ServiceHidden());
    EXPECT_TRUE(prompter.texts(Kind::Caution).filter("password").isEmpty());
    EXPECT_EQ(page().Dcb_TransSerial1->count(), 0);
    EXPECT_EQ(page().Dcb_Dump1->count(), 6);
  }
  LogIn(kServiceCode);  // once the transfer has ended
  EXPECT_TRUE(ServiceShown());
}

// The login box stays usable while a load blocks the rest of the page: LOGIN is refused with its
// sentence, and the load goes on to its end.
TEST_F(Login, RefusedDuringALoadWithoutStoppingIt) {
  Connect(2);
  page().Tf_TransPassword->setText(kServiceCode);
  QString said;
  time.onYield = [&](int turn) {
    if (turn != 10) return;
    QTest::mouseClick(page().Btn_TransLogin, Qt::LeftButton);
    said = Status();
  };
  page().Btn_TransLoad->click();
  time.onYield = nullptr;
  EXPECT_EQ(said, "LOGIN refused during a transfer.");
  EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Load completed."}));
  EXPECT_EQ(m().Admin, 0);
  EXPECT_TRUE(ServiceHidden());
}

// The password field's own edit menu opens nowhere while LOAD, DUMP or UPDATE talks to the unit: a
// right-click there is refused and said, and the transfer goes on to its end without a gap.
TEST_F(Login, ThePasswordFieldsMenuIsRefusedDuringATransfer) {
  const std::pair<TransferKind, const char*> kinds[] = {{TransferKind::BulkLoad, "Data Load completed."},
                                                        {TransferKind::Dump, "Data Dump completed."},
                                                        {TransferKind::Firmware, "Firmware Update completed."}};
  for (const auto& [kind, completed] : kinds) {
    SCOPED_TRACE(completed);
    prompter.shown.clear();
    QWidget* popup = nullptr;
    QString said;
    DuringTransfer(kind, [&] {
      RightClick(page().Tf_TransPassword);
      popup = QApplication::activePopupWidget();
      if (popup) popup->close();
      said = Status();
    });
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(said, "Menu refused during a transfer.");
    EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({completed}));
    EXPECT_LE(unit.longestGapMs(), device::kSettlePauseMs + device::kLongWaitMs);
  }
}

TEST_F(Login, ServicePopupsWriteTheServiceBlock) {
  LogIn(kServiceCode);
  struct Case {
    ui::PopupMenu* popup;
    int row;
    int byte;
    int value;
  };
  const Case cases[] = {
      {page().Dcb_TransSerial1, 6, 0, 82},   {page().Dcb_TransSerial1, 0, 0, 76},
      {page().Dcb_TransSerial2, 42, 1, 42},  {page().Dcb_TransSerial3, 0, 2, 9},
      {page().Dcb_TransSerial4, 99, 3, 99},  {page().Dcb_TransData1, 9, 4, 9},
      {page().Dcb_TransPower1, 128, 5, 128}, {page().Dcb_TransPower2, 255, 6, 255},
      {page().Dcb_TransPower3, 1, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup->objectName().toStdString());
    m().DataSec[static_cast<std::size_t>(c.byte)] = 0xEE;
    const std::array<Byte, 64> before = m().DataSec;
    c.popup->selectRow(c.row);
    std::array<Byte, 64> want = before;
    want[static_cast<std::size_t>(c.byte)] = static_cast<Byte>(c.value);
    EXPECT_EQ(m().DataSec, want);
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(Login, AdminDumpSendsTheServiceBlockAlone) {
  LogIn(kAdminCode);
  Connect(2);
  page().Dcb_Dump1->selectRow(6);
  EXPECT_FALSE(page().Dcb_Dump2->isEnabled());
  Connect(2);
  EXPECT_FALSE(page().Dcb_Dump3->isEnabled());
  m().DataSec[1] = 0x42;
  page().Btn_TransDump->click();
  ASSERT_EQ(unit.count(RequestKind::WriteHeader), 1u);
  EXPECT_EQ(unit.count(RequestKind::WriteChunk), 1u);
  for (const Request& r : unit.requests()) {
    if (r.kind == RequestKind::WriteHeader) {
      EXPECT_EQ(r.area, 9);
    }
  }
  EXPECT_EQ(unit.memory().DataSec[1], 0x42);
  EXPECT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Dump completed."}));
}

// The service window takes no input while any transfer runs: a byte edited or applied there could
// land in what a dump sends, be overwritten by what a load reads, or leave the image and the unit
// apart after a dump said it was complete. Once the transfer has ended it acts again.
TEST_F(Login, TheServiceWindowRestsWhileATransferRuns) {
  LogIn(kServiceCode);
  page().Btn_TransData->click();
  WindowSecret* service = main->ServiceWindow();
  ASSERT_NE(service, nullptr);
  service->Dcb_SdAddress->selectRow(900);  // the global preset
  service->Dcb_SdData1->selectRow(2);
  service->Dcb_SdData2->selectRow(0x5A);
  for (TransferKind kind : {TransferKind::Record, TransferKind::BulkLoad, TransferKind::Dump, TransferKind::Firmware}) {
    SCOPED_TRACE(static_cast<int>(kind));
    m().DataPst[900][2] = 0x01;
    unit.memory().DataPst[900][2] = 0x01;
    DuringTransfer(kind, [&] {
      EXPECT_FALSE(service->isEnabled());
      const auto before = std::make_unique<DeviceImage>(m().image());
      QTest::mouseClick(service->Btn_SdEdit, Qt::LeftButton);
      QTest::mouseClick(service->Btn_SdApply, Qt::LeftButton);
      EXPECT_TRUE(m().image() == *before) << "the service window changed the image";
    });
    EXPECT_EQ(m().DataPst[900][2], 0x01);
    EXPECT_EQ(unit.memory().DataPst[900][2], 0x01);
    ASSERT_TRUE(service->isEnabled());
    QTest::mouseClick(service->Btn_SdEdit, Qt::LeftButton);
    EXPECT_EQ(m().DataPst[900][2], 0x5A) << "Edit acts once the transfer has ended";
  }
}

TEST_F(Login, DataButtonOpensTheServiceWindow) {
  LogIn(kServiceCode);
  ASSERT_EQ(main->ServiceWindow(), nullptr);
  page().Btn_TransData->click();
  ASSERT_NE(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(main->ServiceWindow()->isVisible());
}

}  // namespace
}  // namespace zv::test
