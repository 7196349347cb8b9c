#pragma once
// The editor's window as main() starts it, on its SWITCH page, with helpers to reach the page and
// its records.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "model/Defaults.h"
#include "pages/switch/Ctn_Sw.h"
#include "support_ui/Drive.h"
#include "support_ui/PageProbe.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;

class SwitchPage : public WindowFixture {
 public:
  // The page button pressed, as a user gets to the page.
  SwitchPage() : page_(&PageOf<Ctn_Sw>()) { QTest::mouseClick(main->Btn_MainSw, Qt::LeftButton); }

  Ctn_Sw& page() { return *page_; }
  const Ctn_Sw::State& st() { return page().state(); }
  std::array<Byte, 128>& rec(int row) { return m().DataSw[static_cast<std::size_t>(row)]; }

  using WindowFixture::Connect;
  // The unit present and normal after one poll: ConnectDevice 2.
  void Connect() {
    Connect(2);
    ASSERT_EQ(m().ConnectDevice, 2);
  }
  // The page shown with switch n (0..11) of page p (0..7) selected, as a user gets there.
  void Select(int p, int n) {
    while (st().NrPgOnSw < p) page().Btn_SwPgUp->click();
    while (st().NrPgOnSw > p) page().Btn_SwPgDw->click();
    QTest::mouseClick(page().SelOvl_SwSw[n], Qt::LeftButton);
  }
  // A record with the given press block head (action, parameter, LED) and nothing else.
  void SetPress(int row, int action, int param = 0, int led = 0) {
    rec(row).fill(0);
    rec(row)[0] = static_cast<Byte>(action);
    rec(row)[1] = static_cast<Byte>(param);
    rec(row)[2] = 128;
    rec(row)[3] = static_cast<Byte>(led);
  }
  // The right-click menu on oval n answered with `item`.
  void Menu(int n, const QString& item) {
    prompter.menuAnswers.push_back(item);
    RightButtonClick(page().SelOvl_SwSw[n]);
  }
  static QRgb TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }
  static QStringList Rows(const QComboBox* popup) {
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i) rows << popup->itemText(i);
    return rows;
  }

 private:
  Ctn_Sw* page_;
};

}  // namespace zv::test
