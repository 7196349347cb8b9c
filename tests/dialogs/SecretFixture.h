#pragma once
// The editor's window as main() starts it, with the service window opened as a user reaches it
// (login, then DATA), and helpers that drive the service window through its choosers and buttons.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>

#include "app/Main.h"
#include "dialogs/WindowSecret.h"
#include "model/ImageAreas.h"
#include "support_ui/ServiceLogin.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {

// The first byte in which two images differ, as "area a record r byte i: x -> y"; empty if none.
inline std::string FirstDifference(const DeviceImage& before, const DeviceImage& after) {
  for (int area = 0; area < kAreaCount; ++area) {
    for (int record = 0; record < kAreas[area].records; ++record) {
      const auto a = Record(before, area, record);
      const auto b = Record(after, area, record);
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
          std::ostringstream text;
          text << "device area " << area << " record " << record << " byte " << i << ": " << int(a[i]) << " -> "
               << int(b[i]);
          return text.str();
        }
      }
    }
  }
  return {};
}

inline QStringList Rows(const QComboBox* popup) {
  QStringList rows;
  for (int i = 0; i < popup->count(); ++i) rows << popup->itemText(i);
  return rows;
}

class SecretFixture : public WindowFixture {
 protected:
  void SetUp() override {
    OpenServiceWindow(*main, settings_.path());
    ASSERT_NE(w(), nullptr) << "the login and DATA open the service window";
  }

  WindowSecret* w() { return main->ServiceWindow(); }
  std::unique_ptr<DeviceImage> Snapshot() { return std::make_unique<DeviceImage>(m().image()); }

  // Chooses a service area and a record through the two popups.
  void Choose(int area, int record = 0) {
    w()->Dcb_SdArea->selectRow(area);
    w()->Dcb_SdAddress->selectRow(record);
  }
  void ChooseByte(int offset, int value) {
    w()->Dcb_SdData1->selectRow(offset);
    w()->Dcb_SdData2->selectRow(value);
  }
  void Edit(int area, int record, int offset, int value) {
    Choose(area, record);
    ChooseByte(offset, value);
    w()->Btn_SdEdit->click();
  }

  int ViewRows() { return w()->Lbx_ShowData->rowCount(); }
  QString ViewCell(int row, int column) { return w()->Lbx_ShowData->cell(row, column); }

 private:
  QTemporaryDir settings_;  // where the login reads the service code
};

}  // namespace zv::test
