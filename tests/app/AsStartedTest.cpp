// The editor as main() starts it: the dark look, the staged start-up on a shown window, then driven
// only through the window, as a user's pointer and keys reach it.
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
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/AccessCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

// What the start page leaves of the header, and the whole header once the wheel has stopped.
const char* const kHeaderOnStartPage[] = {"Lbl_percent", "Lbl_Help", "Unit_Logo", "Cvs_sec"};
const char* const kHeader[] = {"Rr_Btn",       "Btn_MainPst", "Btn_MainSs", "Btn_MainSw",  "Btn_MainGlb",
                               "Btn_MainTrn",  "Rr_Connect",  "Lbl_Status", "Lbl_percent", "Rr_Progress",
                               "ProgressBar1", "Unit_Logo",   "Cvs_sec",    "Lbl_Help"};

// The window stops on its start page: the first test is about that page; the others run it to
// its end themselves.
class AsStarted : public WindowFixture {
 protected:
  AsStarted() : WindowFixture(AtStartPage{}) {}

  QWidget* Control(const char* name) { return main->findChild<QWidget*>(name); }
  QPoint Centre(const QWidget* control) { return control->mapTo(main.get(), control->rect().center()); }

  // Some point of the control's place finds the control, or a part of it, as the window's topmost
  // widget there: the pointer can reach it.
  bool Reachable(const QWidget* control) {
    const QRect place(control->mapTo(main.get(), QPoint(0, 0)), control->size());
    const QRect area = place.intersected(main->rect());
    for (int y = area.top(); y <= area.bottom(); y += 2) {
      for (int x = area.left(); x <= area.right(); x += 2) {
        const QWidget* found = main->childAt(x, y);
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
    QTest::mouseMove(main->windowHandle(), to);
    QCoreApplication::processEvents();
  }
  void Click(const QWidget* control) { QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, Centre(control)); }
};

TEST_F(AsStarted, TheStartPageShowsWithWhatItLeavesOfTheHeader) {
  ASSERT_TRUE(main->PagesBuilt());
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 5);
  ExpectShownAndReachable(main->Ctn_Open1->Trevalo_Logo());
  for (const char* name : kHeaderOnStartPage) ExpectShownAndReachable(Control(name));
  for (const char* name : {"Rr_Btn", "Rr_Connect", "Rr_Progress", "ProgressBar1", "Lbl_Status"})
    EXPECT_FALSE(Control(name)->isVisible()) << name;
  EXPECT_EQ(main->Lbl_percent->text(), "");
  EXPECT_EQ(main->Lbl_Help->text(), "");
}

TEST_F(AsStarted, AfterTheWheelTheWholeHeaderAndEveryPageShowAndCanBeReached) {
  FinishStartPage();
  ASSERT_FALSE(main->Tmr_Open->isActive());
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 1);
  for (const char* name : kHeader) ExpectShownAndReachable(Control(name));
  EXPECT_FALSE(main->Unit_Logo->picture().isNull());
  ExpectPageShownAndReachable(main->Ctn_Pst1);

  const std::pair<QWidget*, QWidget*> pages[] = {{main->Btn_MainSs, main->Ctn_Ss1},
                                                 {main->Btn_MainSw, main->Ctn_Sw1},
                                                 {main->Btn_MainGlb, main->Ctn_Glb1},
                                                 {main->Btn_MainTrn, main->Ctn_Trn1},
                                                 {main->Btn_MainPst, main->Ctn_Pst1}};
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
  Ctn_Trn& page = *main->Ctn_Trn1;
  Click(main->Btn_MainTrn);
  ASSERT_EQ(main->Pnl_Main->selectedIndex(), 0);
  EXPECT_FALSE(page.Rr_Trans5->isVisible());

  QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, Centre(main->Cvs_sec));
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
  EXPECT_EQ(main->ServiceWindow(), nullptr);
  Click(page.Btn_TransData);
  ASSERT_NE(main->ServiceWindow(), nullptr);
  EXPECT_TRUE(main->ServiceWindow()->isVisible());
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
  ASSERT_EQ(main->childAt(noHint), main->Pnl_Main);
  for (const Hint& h : hints) {
    SCOPED_TRACE(h.control);
    Click(main->tables().SelBtn_Mn[static_cast<std::size_t>(h.page)]);
    MovePointer(noHint);
    QWidget* control = Control(h.control);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    MovePointer(Centre(control));
    EXPECT_EQ(main->Lbl_Help->text(), h.sentence);
    MovePointer(noHint);
    EXPECT_EQ(main->Lbl_Help->text(), "");
  }

  // Going on from a control with a hint to one without clears the line too.
  Click(main->Btn_MainPst);
  MovePointer(Centre(main->Ctn_Pst1->Txf_PstPstTtl));
  MovePointer(Centre(main->Ctn_Pst1->Dcb_PstBpm));
  EXPECT_EQ(main->Lbl_Help->text(), "");
}

}  // namespace
}  // namespace zv::test
