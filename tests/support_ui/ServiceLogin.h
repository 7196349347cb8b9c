#pragma once
// The service window opened as a user reaches it: the login box revealed by the double-click beside
// the unit logo, the service code typed and LOGIN, then DATA. The service code's digest is put in a
// settings file in `folder`, where the login reads the user's configuration.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTest>

#include "app/Main.h"
#include "pages/transfer/AccessCodes.h"
#include "pages/transfer/Ctn_Trn.h"

namespace zv::test {

inline void OpenServiceWindow(Main& main, const QString& folder) {
  constexpr const char* kCode = "2468";
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Zandorvik", "Zandorvik Editor");
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    settings.setValue(transfer::AccessCodes::kServiceKey, transfer::AccessDigest::Make(kCode, salt, 500).ToString());
  }
  Ctn_Trn& page = *main.Ctn_Trn1;
  QTest::mouseClick(main.Btn_MainTrn, Qt::LeftButton);
  QTest::mouseDClick(main.Cvs_sec, Qt::LeftButton);
  QTest::mouseClick(page.Tf_TransPassword, Qt::LeftButton);
  QTest::keyClicks(page.Tf_TransPassword, kCode);
  QTest::mouseClick(page.Btn_TransLogin, Qt::LeftButton);
  QTest::mouseClick(page.Btn_TransData, Qt::LeftButton);
}

}  // namespace zv::test
