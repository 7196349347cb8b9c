#pragma once
// A main window on the unit emulator with the service window open, and helpers that drive the
// window through its choosers and buttons.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <sstream>
#include <string>

#include "app/Main.h"
#include "dialogs/WindowSecret.h"
#include "model/ImageAreas.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"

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

class SecretFixture : public ::testing::Test {
 protected:
  SecretFixture() : unit(&time), main(std::make_unique<Main>(unit, time, &prompter)) { main->ShowServiceWindow(); }

  Module1& m() { return main->module(); }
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

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
};

}  // namespace zv::test
