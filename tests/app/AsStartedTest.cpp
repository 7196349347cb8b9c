// The editor as main() starts it: the staged start-up on a shown window, with the event loop
// running, then driven only through the window, as a user's pointer and keys reach it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <string>
#include <tuple>
#include <vector>

#include "app/Ctn_Open.h"
#include "app/Main.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/AccessCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"

namespace zv::test {
namespace {

// What the start page leaves of the header, and the whole header once the wheel has stopped.
const char* const kHeaderOnStartPage[] = {"Lbl_percent", "Lbl_Help", "Unit_Logo", "Cvs_sec"};
const char* const kHeader[] = {"Rr_Btn",       "Btn_MainPst", "Btn_MainSs", "Btn_MainSw",  "Btn_MainGlb",
                               "Btn_MainTrn",  "Rr_Connect",  "Lbl_Status", "Lbl_percent", "Rr_Progress",
                               "ProgressBar1", "Unit_Logo",   "Cvs_sec",    "Lbl_Help"};

class AsStarted : public ::testing::Test {
 protected:
  AsStarted() : unit(&time), window(unit, time, &prompter, Main::Startup::Staged) {
    window.show();
    for (int i = 0; i < 1000 && !window.PagesBuilt(); ++i) QCoreApplication::processEvents();
  }

  // The start page's wheel turns its thirty ticks through its own timer, without the 100 ms waits.
  void FinishStartPage() {
    window.Tmr_Open->setInterval(0);
    for (int i = 0; i < 1000 && window.Tmr_Open->isActive(); ++i) QCoreApplication::processEvents();
  }

  QWidget* Control(const char* name) { return window.findChild<QWidget*>(name); }
  QPoint Centre(const QWidget* control) { return control->mapTo(&window, control->rect().center()); }

  // Some point of the control's place finds the control, or a part of it, as the window's topmost
  // widget there: the pointer can reach it.
  bool Reachable(const QWidget* control) {
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QRect area = place.intersected(window.rect());
    for (int y = area.top(); y <= area.bottom(); y += 2) {
      for (int x = area.left(); x <= area.right(); x += 2) {
        const QWidget* found = window.childAt(x, y);
        if (found == control || control->isAncestorOf(found)) return true;
      }
    }
    return false;
  }

  void ExpectShownAndReachable(const QWidget* control) {
    ASSERT_NE(control, nullptr);
    const std::string name = control->objectName().toStdString();
    EXPECT_TRUE(control->isVisible()) << name;
    EXPECT_TRUE(Reachable(control)) << name;
  }

  // Every named control that its page shows, on the page shown.
  void ExpectPageShownAndReachable(QWidget* page) {
    EXPECT_TRUE(page->isVisible()) << page->objectName().toStdString();
    int checked = 0;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith("qt_") || !control->isVisibleTo(page) || control->rect().isEmpty())
        continue;
      ExpectShownAndReachable(control);
      ++checked;
    }
    EXPECT_GT(checked, 0) << page->objectName().toStdString();
  }

  // The pointer, moved to a point of the window; the window system tells the controls it enters
  // and leaves.
  void MovePointer(QPoint to) {
    QTest::mouseMove(window.windowHandle(), to);
    QCoreApplication::processEvents();
  }
  void Click(const QWidget* control) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, Centre(control)); }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  Main window;
};

TEST_F(AsStarted, TheStartPageShowsWithWhatItLeavesOfTheHeader) {
  ASSERT_TRUE(window.PagesBuilt());
  EXPECT_EQ(window.Pnl_Main->selectedIndex(), 5);
  ExpectShownAndReachable(window.Ctn_Open1->Trevalo_Logo());
  for (const char* name : kHeaderOnStartPage) ExpectShownAndReachable(Control(name));
  for (const char* name : {"Rr_Btn", "Rr_Connect", "Rr_Progress", "ProgressBar1", "Lbl_Status"})
    EXPECT_FALSE(Control(name)->isVisible()) << name;
  EXPECT_EQ(window.Lbl_percent->text(), "");
  EXPECT_EQ(window.Lbl_Help->text(), "");
}

TEST_F(AsStarted, AfterTheWheelTheWholeHeaderAndEveryPageShowAndCanBeReached) {
  FinishStartPage();
  ASSERT_FALSE(window.Tmr_Open->isActive());
  EXPECT_EQ(window.Pnl_Main->selectedIndex(), 1);
  for (const char* name : kHeader) ExpectShownAndReachable(Control(name));
  EXPECT_FALSE(window.Unit_Logo->picture().isNull());
  ExpectPageShownAndReachable(window.Ctn_Pst1);

  const std::pair<QWidget*, QWidget*> pages[] = {{window.Btn_MainSs, window.Ctn_Ss1},
                                                 {window.Btn_MainSw, window.Ctn_Sw1},
                                                 {window.Btn_MainGlb, window.Ctn_Glb1},
                                                 {window.Btn_MainTrn, window.Ctn_Trn1},
                                                 {window.Btn_MainPst, window.Ctn_Pst1}};
  for (const auto& [button, page] : pages) {
    Click(button);
    ExpectPageShownAndReachable(page);
    for (const char* name : kHeader) EXPECT_TRUE(Control(name)->isVisible()) << name;
  }
}

// The login box opens on the double-click on the area beside the unit logo, and the service code
// leads on to the service window, all through the window's controls.
TEST_F(AsStarted, TheServiceWindowIsReachedThroughTheLogin) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Zandorvik", "Zandorvik Editor");
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    settings.setValue(transfer::AccessCodes::kServiceKey, transfer::AccessDigest::Make("2468", salt, 500).ToString());
  }
  FinishStartPage();
  Ctn_Trn& page = *window.Ctn_Trn1;
  Click(window.Btn_MainTrn);
  ASSERT_EQ(window.Pnl_Main->selectedIndex(), 0);
  EXPECT_FALSE(page.Rr_Trans5->isVisible());

  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, Centre(window.Cvs_sec));
  QCoreApplication::processEvents();
  ExpectShownAndReachable(page.Rr_Trans5);
  ExpectShownAndReachable(page.Llb_TransBg5);
  ExpectShownAndReachable(page.Tf_TransPassword);
  ExpectShownAndReachable(page.Btn_TransLogin);
  EXPECT_FALSE(page.Btn_TransData->isVisible());

  Click(page.Tf_TransPassword);
  QTest::keyClicks(QApplication::focusWidget(), "2468");
  EXPECT_EQ(page.Tf_TransPassword->text(), "2468");
  Click(page.Btn_TransLogin);
  EXPECT_TRUE(prompter.shown.empty());
  ExpectShownAndReachable(page.Btn_TransData);
  EXPECT_EQ(window.ServiceWindow(), nullptr);
  Click(page.Btn_TransData);
  ASSERT_NE(window.ServiceWindow(), nullptr);
  EXPECT_TRUE(window.ServiceWindow()->isVisible());
}

// Every control whose row has a hint shows its sentence on the help line while the pointer is
// over it; the pointer leaving for a place without a hint clears the line.
TEST_F(AsStarted, HoveringAControlShowsItsHintAndLeavingClearsIt) {
  struct Hint {
    int page;
    const char* control;
    const char* sentence;
  };
  const char* const kIaSwitch = "Click to turn this IA switch on/off. IA Switch Only.";
  const char* const kSwitch = "Click to selelct a switch.";
  const char* const kSwitchTitle = "Enter the title of this switch. Up to 16 characters.";
  std::vector<Hint> hints = {
      {1, "Btn_PstPgDw", "Click to decrease page number."},
      {1, "Btn_PstPgUp", "Click to increase page number."},
      {1, "Txf_PstPstTtl", "Enter the title of the selected preset. Up to 16 characters."},
      {1, "Lbx_PstMidi", "Click to set MIDI of the selected preset."},
      {1, "Lbx_PstPst", "Click to select a preset. Right-click for copy. Drag and Drop to change the order."},
      {2, "Lbx_SsSng", "Click to select a song. Right-click for copy. Drag and Drop to change the order."},
      {2, "Lbx_SsPstInSng", "Click to select a preset in song. Drag and Drop to change the order."},
      {2, "Lbx_SsAvPst", "Double-click to select a preset."},
      {2, "Txf_SsSngTtl", "Enter the title of the selected song. Up to 16 characters."},
      {2, "Lbx_SsSet", "Click to select a setlist. Right-click for copy. Drag and Drop to change the order."},
      {2, "Lbx_SsSngInSet", "Click to select a song in setlist. Drag and Drop to change the order."},
      {2, "Lbx_SsAvSng", "Double-click to select a song."},
      {2, "Txf_SsSetTtl", "Enter the title of the selected setlist. Up to 16 characters."},
      {3, "Btn_SwPgDw", "Click to decrease page number."},
      {3, "Btn_SwPgUp", "Click to increase page number."},
      {3, "TxF_SwPgTtl", "Enter the title of the current page. Up to 16 characters."},
      {3, "Lbx_SwMidi", "Click to set MIDI for this switch."},
  };
  std::vector<std::string> names;  // keeps the repeated controls' names alive
  names.reserve(36);
  for (int k = 1; k <= 12; ++k) {
    const std::string nr = (k < 10 ? "0" : "") + std::to_string(k);
    for (const auto& [page, prefix, sentence] :
         {std::tuple{1, "Ovl_PstSw", kIaSwitch}, std::tuple{3, "Ovl_SwSw", kSwitch},
          std::tuple{3, "Txf_SwSw", kSwitchTitle}}) {
      names.push_back(prefix + nr);
      hints.push_back({page, names.back().c_str(), sentence});
    }
  }
  ASSERT_EQ(hints.size(), 53u);

  FinishStartPage();
  const QPoint noHint(5, 400);  // the page panel's margin beside the page
  ASSERT_EQ(window.childAt(noHint), window.Pnl_Main);
  for (const Hint& h : hints) {
    SCOPED_TRACE(h.control);
    Click(window.tables().SelBtn_Mn[static_cast<std::size_t>(h.page)]);
    MovePointer(noHint);
    QWidget* control = Control(h.control);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    MovePointer(Centre(control));
    EXPECT_EQ(window.Lbl_Help->text(), h.sentence);
    MovePointer(noHint);
    EXPECT_EQ(window.Lbl_Help->text(), "");
  }

  // Going on from a control with a hint to one without clears the line too.
  Click(window.Btn_MainPst);
  MovePointer(Centre(window.Ctn_Pst1->Txf_PstPstTtl));
  MovePointer(Centre(window.Ctn_Pst1->Dcb_PstBpm));
  EXPECT_EQ(window.Lbl_Help->text(), "");
}

}  // namespace
}  // namespace zv::test
