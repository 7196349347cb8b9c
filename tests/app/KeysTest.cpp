// Keys act only on the page shown. Every control that takes keys is selected on its page as a
// user selects it; then another page is shown, by its button or under a dialog that opens and
// closes there, and keys typed to the window (as the window system delivers them, to its focus
// object) must reach nothing: the image stays as it was and nothing goes to the unit. The same
// holds after NEW and OPEN have shown the hidden pages again, and while a record read has its
// page disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Activation.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

class KeysFixture : public WindowFixture {
 public:
  KeysFixture() {
    prompter.realWindows = true;
    EXPECT_TRUE(ActivateWindow(*main));
  }

  QPoint Centre(const QWidget* control) const { return control->mapTo(main.get(), control->rect().center()); }
  void Click(const QWidget* control) { QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, Centre(control)); }
  void DoubleClick(const QWidget* control) {
    QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, Centre(control));
  }
  // A click on a cell of a list, scrolled into view first.
  void ClickCell(ui::ListBox* list, int row, int column = 0) {
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    const QPoint at = list->viewport()->mapTo(main.get(), list->visualRect(index).center());
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, at);
  }

  // Letters, editing keys and the keys that move a list, each pressed and released on the window.
  void TypeEverything() {
    QWindow* window = main->windowHandle();
    for (char c : std::string("Hid")) QTest::keyClick(window, c);
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home,
                        Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return}) {
      QTest::keyClick(window, key);
    }
    for (char c : std::string("Zz")) QTest::keyClick(window, c);
  }

  // The control that takes the window's keys now, as the window hands them on.
  QObject* KeysGoTo() const { return main->windowHandle()->focusObject(); }

  // Neither the application's focus nor the window's keys are on a control that does not show.
  ::testing::AssertionResult KeysReachOnlyShownControls() const {
    for (QObject* to : {static_cast<QObject*>(QApplication::focusWidget()), KeysGoTo()}) {
      const auto* w = qobject_cast<const QWidget*>(to);
      if (w && w != main.get() && !w->isVisible()) {
        return ::testing::AssertionFailure() << "the keys go to hidden " << w->metaObject()->className() << " "
                                             << (w->objectName().isEmpty() ? "in " : "") << Named(w).toStdString();
      }
    }
    return ::testing::AssertionSuccess();
  }
  QWidget* KeysGoToWidget() const { return qobject_cast<QWidget*>(KeysGoTo()); }
  // The object name of `w` or of its nearest named parent.
  static QString Named(const QWidget* w) {
    while (w && w->objectName().isEmpty()) w = w->parentWidget();
    return w ? w->objectName() : QString();
  }

  // Selections that return the control that then takes the keys.
  QWidget* ClickInto(QWidget* control) {
    Click(control);
    return control;
  }
  QWidget* ClickRowOf(ui::ListBox* list, int row) {
    ClickCell(list, row);
    return list;
  }

  Ctn_Pst& pst() { return *main->Ctn_Pst1; }
  Ctn_Ss& ss() { return *main->Ctn_Ss1; }
  Ctn_Sw& sw() { return *main->Ctn_Sw1; }
  Ctn_Glb& glb() { return *main->Ctn_Glb1; }
  Ctn_Trn& trn() { return *main->Ctn_Trn1; }
};

// What a selected control shows that keys would change: a field's text, and the selected row and
// current cell of the list it is or edits in (a cell's editor goes when the edit ends).
class Showing {
 public:
  explicit Showing(QWidget* control) : field_(qobject_cast<QLineEdit*>(control)) {
    if (field_) text_ = field_->text();
    for (QWidget* w = control; w && !list_; w = w->parentWidget()) list_ = qobject_cast<ui::ListBox*>(w);
    if (list_) {
      row_ = list_->selectedRow();
      current_ = list_->currentIndex();
    }
  }
  void ExpectUnchanged() const {
    if (field_) {
      EXPECT_EQ(field_->text().toStdString(), text_.toStdString());
    }
    if (!list_) return;
    EXPECT_EQ(list_->selectedRow(), row_);
    EXPECT_EQ(list_->currentIndex().row(), current_.row());
    EXPECT_EQ(list_->currentIndex().column(), current_.column());
  }

 private:
  QPointer<QLineEdit> field_;
  QString text_;
  QPointer<ui::ListBox> list_;
  int row_ = -1;
  QModelIndex current_;
};

// A control that takes keys: its page's button and how a user gives it the keys; `select` returns
// the control that has them then.
struct Control {
  std::string name;     // names the case
  std::string control;  // the object name of the control selected, or of the list it edits in
  ui::BevelButton* Main::*page;
  std::function<QWidget*(KeysFixture&)> select;
};

// `w` is the control named `name`, or lies inside it.
bool Within(const QWidget* w, const std::string& name) {
  for (; w; w = w->parentWidget())
    if (w->objectName().toStdString() == name) return true;
  return false;
}

std::vector<Control> Controls() {
  using F = KeysFixture;
  std::vector<Control> c = {
      {"PresetTitle", "Txf_PstPstTtl", &Main::Btn_MainPst, [](F& f) { return f.ClickInto(f.pst().Txf_PstPstTtl); }},
      {"PresetList", "Lbx_PstPst", &Main::Btn_MainPst, [](F& f) { return f.ClickRowOf(f.pst().Lbx_PstPst, 5); }},
      {"PresetMidiList", "Lbx_PstMidi", &Main::Btn_MainPst, [](F& f) { return f.ClickRowOf(f.pst().Lbx_PstMidi, 2); }},
      {"SongList", "Lbx_SsSng", &Main::Btn_MainSs, [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsSng, 3); }},
      {"PresetsInSong", "Lbx_SsPstInSng", &Main::Btn_MainSs,
       [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsPstInSng, 1); }},
      {"AvailablePresets", "Lbx_SsAvPst", &Main::Btn_MainSs, [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsAvPst, 4); }},
      {"SongTitle", "Txf_SsSngTtl", &Main::Btn_MainSs,
       [](F& f) {
         f.ClickCell(f.ss().Lbx_SsSng, 0);
         return f.ClickInto(f.ss().Txf_SsSngTtl);
       }},
      {"SetlistList", "Lbx_SsSet", &Main::Btn_MainSs, [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsSet, 2); }},
      {"SongsInSetlist", "Lbx_SsSngInSet", &Main::Btn_MainSs,
       [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsSngInSet, 1); }},
      {"AvailableSongs", "Lbx_SsAvSng", &Main::Btn_MainSs, [](F& f) { return f.ClickRowOf(f.ss().Lbx_SsAvSng, 4); }},
      {"SetlistTitle", "Txf_SsSetTtl", &Main::Btn_MainSs,
       [](F& f) {
         f.ClickCell(f.ss().Lbx_SsSet, 0);
         return f.ClickInto(f.ss().Txf_SsSetTtl);
       }},
      {"SwitchPageTitle", "TxF_SwPgTtl", &Main::Btn_MainSw, [](F& f) { return f.ClickInto(f.sw().TxF_SwPgTtl); }},
      // Choosing a switch hands the keys to its title.
      {"SwitchTitle07ByItsSwitch", "Txf_SwSw07", &Main::Btn_MainSw,
       [](F& f) {
         f.Click(f.sw().SelOvl_SwSw[6]);
         return f.KeysGoToWidget();
       }},
      {"GeneralList", "Lbx_GlbMidi", &Main::Btn_MainGlb, [](F& f) { return f.ClickRowOf(f.glb().Lbx_GlbMidi, 1); }},
      {"DeviceList", "Lbx_GlbDev", &Main::Btn_MainGlb, [](F& f) { return f.ClickRowOf(f.glb().Lbx_GlbDev, 1); }},
      {"DeviceTitle", "Txf_GlbDevTtl", &Main::Btn_MainGlb,
       [](F& f) {
         f.ClickCell(f.glb().Lbx_GlbDev, 2);
         return f.ClickInto(f.glb().Txf_GlbDevTtl);
       }},
      {"SysExList", "Lbx_GlbSys", &Main::Btn_MainGlb, [](F& f) { return f.ClickRowOf(f.glb().Lbx_GlbSys, 1); }},
      // A byte cell opens its editor in place, which takes the keys.
      {"SysExCellEditor", "Lbx_GlbSys", &Main::Btn_MainGlb,
       [](F& f) {
         f.ClickCell(f.glb().Lbx_GlbSys, 1, 2);
         return f.KeysGoToWidget();
       }},
      {"AudioList", "Lbx_GlbAud", &Main::Btn_MainGlb, [](F& f) { return f.ClickRowOf(f.glb().Lbx_GlbAud, 1); }},
      {"OthersList", "Lbx_GlbOth", &Main::Btn_MainGlb, [](F& f) { return f.ClickRowOf(f.glb().Lbx_GlbOth, 1); }},
      // The login is revealed by a double-click beside the unit logo.
      {"Password", "Tf_TransPassword", &Main::Btn_MainTrn,
       [](F& f) {
         f.DoubleClick(f.main->Cvs_sec);
         return f.ClickInto(f.trn().Tf_TransPassword);
       }},
  };
  for (std::size_t n = 0; n < 12; ++n) {
    const std::string nr = (n < 9 ? "0" : "") + std::to_string(n + 1);
    c.push_back({"SwitchTitle" + nr, "Txf_SwSw" + nr, &Main::Btn_MainSw,
                 [n](F& f) { return f.ClickInto(f.sw().SelTxf_SwSw[n]); }});
  }
  return c;
}

// How the user leaves the control's page: by another page's button, or under a dialog that opens
// and closes on another page.
enum class Away { ByPageButton, UnderADialog };

class Keys : public KeysFixture, public ::testing::WithParamInterface<std::tuple<std::size_t, Away>> {
 protected:
  static const std::vector<Control>& Table() {
    static const std::vector<Control> table = Controls();
    return table;
  }
  const Control& Case() const { return Table()[std::get<0>(GetParam())]; }

  // FILE/TRANSFER, with SAVE's file dialog cancelled; for a control of FILE/TRANSFER itself,
  // PRESET, with the routing DEFAULT question cancelled.
  void Leave(Away away) {
    const bool onTransfer = Case().page == &Main::Btn_MainTrn;
    Click(onTransfer ? main->Btn_MainPst : main->Btn_MainTrn);
    if (away == Away::ByPageButton) return;
    const std::size_t shown = prompter.shown.size();
    if (onTransfer) {
      prompter.confirmAnswers.push_back(false);
      Click(pst().Btn_PstRtDefault);
    } else {
      Click(trn().Btn_TransSave);
    }
    ASSERT_EQ(prompter.shown.size(), shown + 1) << "a dialog opened and closed";
  }
};

TEST_P(Keys, TypedOnAnotherPageTheyReachNothing) {
  const Control& c = Case();
  Connect(2);  // a recall would go out
  Click(main.get()->*c.page);
  QWidget* control = c.select(*this);
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(Within(control, c.control)) << control->objectName().toStdString();
  ASSERT_EQ(KeysGoTo(), control) << "selected, the control takes the window's keys";
  const Showing showing(control);
  const auto before = std::make_unique<DeviceImage>(m().image());
  unit.clearLog();

  Leave(std::get<1>(GetParam()));
  ASSERT_EQ(QGuiApplication::focusWindow(), main->windowHandle()) << "the window is active again";
  EXPECT_TRUE(KeysReachOnlyShownControls());
  TypeEverything();

  EXPECT_TRUE(m().image() == *before) << "the keys changed the image";
  EXPECT_TRUE(unit.requests().empty()) << unit.requests().size() << " requests went to the unit";
  showing.ExpectUnchanged();
  EXPECT_TRUE(KeysReachOnlyShownControls());
}

std::vector<std::size_t> AllControls() {
  std::vector<std::size_t> all(Controls().size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, Keys,
                         ::testing::Combine(::testing::ValuesIn(AllControls()),
                                            ::testing::Values(Away::ByPageButton, Away::UnderADialog)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, Away>>& param) {
                           static const std::vector<Control> table = Controls();
                           return table[std::get<0>(param.param)].name +
                                  (std::get<1>(param.param) == Away::ByPageButton ? "_PageButton" : "_Dialog");
                         });

// The table holds every control of the window that can take the keyboard focus; popups, buttons
// and the switch page's lists take none.
TEST_F(KeysFixture, EveryControlThatTakesKeysIsInTheTable) {
  std::set<std::string> inTable;
  for (const Control& c : Controls()) inTable.insert(c.control);
  for (const QWidget* w : main->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || w->isWindow()) continue;
    EXPECT_TRUE(inTable.count(w->objectName().toStdString()))
        << w->metaObject()->className() << " " << Named(w).toStdString() << " takes keys and has no case";
  }
}

// The keys typed to the window do reach the control selected on the page shown, and again once a
// box or dialog opened there has closed: the window's keys are what the cases above check.
TEST_F(KeysFixture, TypedOnThePageShownTheyReachTheSelectedControl) {
  Connect(2);
  Click(main->Btn_MainSs);
  ClickCell(ss().Lbx_SsSng, 0);
  Click(ss().Txf_SsSngTtl);
  QTest::keyClick(main->windowHandle(), Qt::Key_End);
  for (char c : std::string("Hid")) QTest::keyClick(main->windowHandle(), c);
  EXPECT_TRUE(ss().Txf_SsSngTtl->text().endsWith("Hid")) << ss().Txf_SsSngTtl->text().toStdString();
  EXPECT_TRUE(QString::fromStdString(m().TtlSng[0]).endsWith("Hid")) << m().TtlSng[0];

  Click(main->Btn_MainPst);
  ClickCell(pst().Lbx_PstPst, 5);
  unit.clearLog();
  QTest::keyClick(main->windowHandle(), Qt::Key_Down);
  EXPECT_EQ(pst().Lbx_PstPst->selectedRow(), 6);
  EXPECT_EQ(unit.count(RequestKind::Recall), 1u);

  prompter.confirmAnswers.push_back(false);
  Click(pst().Btn_PstRtDefault);
  ASSERT_EQ(prompter.shown.size(), 1u);
  ASSERT_EQ(QGuiApplication::focusWindow(), main->windowHandle());
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstPst);
  QTest::keyClick(main->windowHandle(), Qt::Key_Down);
  EXPECT_EQ(pst().Lbx_PstPst->selectedRow(), 7);
  EXPECT_EQ(unit.count(RequestKind::Recall), 2u);

  // The copy dialog, asked for from the selected row's menu and cancelled.
  prompter.menuAnswers.push_back("Copy to");
  prompter.modalActions.push_back(ScriptedPrompter::PressCancel());
  const QModelIndex selected = pst().Lbx_PstPst->model()->index(7, 0);
  const QPoint at = pst().Lbx_PstPst->viewport()->mapTo(main.get(), pst().Lbx_PstPst->visualRect(selected).center());
  QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, at);
  QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, at);
  ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Modal).size(), 1);
  ASSERT_EQ(QGuiApplication::focusWindow(), main->windowHandle());
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstPst);
  QTest::keyClick(main->windowHandle(), Qt::Key_Down);
  EXPECT_EQ(pst().Lbx_PstPst->selectedRow(), 8);
  EXPECT_EQ(unit.count(RequestKind::Recall), 3u);
}

// A page's popup list closed by a key gives the keys back to the control that had them.
TEST_F(KeysFixture, KeysAfterAPopupListClosedByAKeyReachTheControlThatHasThem) {
  Click(main->Btn_MainPst);
  Click(pst().Txf_PstPstTtl);
  ASSERT_EQ(KeysGoTo(), pst().Txf_PstPstTtl);
  QTest::keyClick(main->windowHandle(), Qt::Key_End);
  for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(closing == Qt::Key_Escape ? "Escape" : "Return");
    Click(pst().Dcb_PstBpm);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr) << "the BPM list opened";
    QTest::keyClick(list->windowHandle(), closing);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    const QString before = pst().Txf_PstPstTtl->text();
    QTest::keyClick(main->windowHandle(), Qt::Key_Backspace);
    QTest::keyClick(main->windowHandle(), 'K');
    EXPECT_EQ(pst().Txf_PstPstTtl->text(), before.chopped(1) + "K");
    EXPECT_EQ(KeysGoTo(), pst().Txf_PstPstTtl);
  }
}

// A box or dialog closed on FILE/TRANSFER leaves the keys where they were: in the password field if
// the user had clicked it, else nowhere, never in the field the user did not click (Return there
// would run LOGIN).
TEST_F(KeysFixture, ABoxClosedOnTheTransferPageLeavesTheKeysWhereTheyWere) {
  QTemporaryDir dir;
  struct Box {
    const char* name;
    std::function<void()> open;
  };
  const Box boxes[] = {
      {"NEW cancelled",
       [&] {
         prompter.confirmAnswers.push_back(false);
         Click(trn().Btn_TransNew);
       }},
      {"SAVE cancelled", [&] { Click(trn().Btn_TransSave); }},
      {"OPEN of a file that is not a data file",
       [&] {
         prompter.fileAnswers.push_back(dir.filePath("none.zvd"));
         QFile(dir.filePath("none.zvd")).open(QIODevice::WriteOnly);
         Click(trn().Btn_TransOpen);
       }},
  };
  Click(main->Btn_MainTrn);
  DoubleClick(main->Cvs_sec);
  ASSERT_TRUE(trn().Tf_TransPassword->isVisible()) << "the login box is revealed";
  for (const bool clicked : {false, true}) {
    if (clicked) Click(trn().Tf_TransPassword);
    for (const Box& box : boxes) {
      SCOPED_TRACE(testing::Message() << box.name << (clicked ? ", the password field clicked" : ""));
      const std::size_t shown = prompter.shown.size();
      box.open();
      ASSERT_GT(prompter.shown.size(), shown) << "a box or dialog opened and closed";
      ASSERT_EQ(QGuiApplication::focusWindow(), main->windowHandle());
      EXPECT_EQ(KeysGoTo() == trn().Tf_TransPassword, clicked);
      EXPECT_TRUE(KeysReachOnlyShownControls());
      if (clicked) continue;
      const std::size_t before = prompter.shown.size();
      QTest::keyClick(main->windowHandle(), 'Z');
      QTest::keyClick(main->windowHandle(), Qt::Key_Return);
      EXPECT_EQ(prompter.shown.size(), before) << "LOGIN ran: " << prompter.shown.back().text.toStdString();
      EXPECT_EQ(trn().Tf_TransPassword->text(), "");
    }
  }
  QTest::keyClick(main->windowHandle(), 'Z');
  EXPECT_EQ(trn().Tf_TransPassword->text(), "Z");
}

// Tab and Shift+Tab move the keys between the preset list and the preset MIDI list, the two
// controls of the preset page in its tab order; the rows stay as they were.
TEST_F(KeysFixture, TabMovesBetweenThePresetPageLists) {
  Click(main->Btn_MainPst);
  ClickCell(pst().Lbx_PstPst, 5);
  ClickCell(pst().Lbx_PstMidi, 2);
  ClickCell(pst().Lbx_PstPst, 5);
  ASSERT_EQ(KeysGoTo(), pst().Lbx_PstPst);
  QWindow* window = main->windowHandle();
  QTest::keyClick(window, Qt::Key_Tab);
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstMidi);
  QTest::keyClick(window, Qt::Key_Tab);
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstPst);
  QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstMidi);
  QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(KeysGoTo(), pst().Lbx_PstPst);
  EXPECT_EQ(pst().Lbx_PstPst->selectedRow(), 5);
  EXPECT_EQ(pst().Lbx_PstMidi->selectedRow(), 2);
}

// NEW and OPEN on FILE/TRANSFER show every page again, the hidden ones too; none of them takes the
// keys for it.
TEST_F(KeysFixture, APageShownAgainWhileHiddenTakesNoKeys) {
  QTemporaryDir dir;
  const QString file = dir.filePath("keys.zvd");
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"NEW",
       [&] {
         prompter.confirmAnswers.push_back(true);
         Click(trn().Btn_TransNew);
       }},
      {"OPEN",
       [&] {
         prompter.fileAnswers.push_back(file);
         Click(trn().Btn_TransSave);
         prompter.fileAnswers.push_back(file);
         Click(trn().Btn_TransOpen);
       }},
  };
  Connect(2);
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    Click(main->Btn_MainSw);
    Click(sw().SelTxf_SwSw[4]);
    ASSERT_EQ(KeysGoTo(), sw().SelTxf_SwSw[4]);
    Click(main->Btn_MainTrn);
    const std::size_t shown = prompter.shown.size();
    command.run();
    ASSERT_GT(prompter.shown.size(), shown) << "its dialog opened and closed";
    ASSERT_EQ(QGuiApplication::focusWindow(), main->windowHandle());
    EXPECT_TRUE(KeysReachOnlyShownControls());
    const auto before = std::make_unique<DeviceImage>(m().image());
    unit.clearLog();

    TypeEverything();
    EXPECT_TRUE(m().image() == *before) << "the keys changed the image";
    EXPECT_TRUE(unit.requests().empty()) << unit.requests().size() << " requests went to the unit";
    for (const QLineEdit* title : sw().SelTxf_SwSw) EXPECT_FALSE(title->text().contains("Hid"));
  }
}

// A record read from a menu disables its page while it waits on the unit: keys typed meanwhile
// reach nothing. Once it ends the keys go back to the control that had them, unless the user has
// shown another page meanwhile: then to nothing.
TEST_F(KeysFixture, DuringARecordReadKeysReachNothing) {
  struct Read {
    const char* name;
    ui::BevelButton* Main::*page;
    std::function<QWidget*()> select;
    std::function<QPoint()> menuAt;  // where the right-click asks for the read, in the window
  };
  const Read reads[] = {
      {"preset list", &Main::Btn_MainPst, [&] { return ClickRowOf(pst().Lbx_PstPst, 3); },
       [&] {
         const QRect row = pst().Lbx_PstPst->visualRect(pst().Lbx_PstPst->model()->index(3, 0));
         return pst().Lbx_PstPst->viewport()->mapTo(main.get(), row.center());
       }},
      {"switch title", &Main::Btn_MainSw, [&] { return ClickInto(sw().SelTxf_SwSw[3]); },
       [&] { return Centre(sw().SelOvl_SwSw[3]); }},
  };
  Connect(2);
  for (const Read& read : reads) {
    for (const bool leave : {false, true}) {
      SCOPED_TRACE(testing::Message() << read.name << (leave ? ", FILE/TRANSFER shown during the read" : ""));
      Click(main.get()->*read.page);
      QWidget* control = read.select();
      ASSERT_EQ(KeysGoTo(), control);
      unit.memory() = m().image();  // the read brings what the image holds
      const auto before = std::make_unique<DeviceImage>(m().image());
      const Showing showing(control);
      const QPoint at = read.menuAt();
      int turns = 0;
      time.onYield = [&](int) {
        if (turns++ != 0) return;
        // The menu took the button's release; the page waits, disabled.
        QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, at);
        EXPECT_FALSE(control->isEnabled()) << "the page is busy";
        TypeEverything();
        if (leave) Click(main->Btn_MainTrn);
      };
      unit.clearLog();
      prompter.menuAnswers.push_back("Read from Zandorvik");
      QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, at);
      time.onYield = nullptr;
      ASSERT_GT(turns, 0) << "the read ran";
      EXPECT_TRUE(prompter.menuAnswers.empty());
      EXPECT_GT(unit.count(RequestKind::RecordRead), 0u);
      EXPECT_EQ(unit.count(RequestKind::Recall), 0u) << "no key recalled a preset";
      EXPECT_TRUE(m().image() == *before) << "the keys changed the image";
      showing.ExpectUnchanged();
      EXPECT_EQ(main->Pnl_Main->selectedIndex() == 0, leave);
      EXPECT_EQ(KeysGoTo() == control, !leave) << "the keys go back to the control while it shows";
      EXPECT_TRUE(KeysReachOnlyShownControls());
      if (!leave) continue;
      unit.clearLog();
      TypeEverything();
      EXPECT_TRUE(m().image() == *before) << "the keys changed the image";
      EXPECT_TRUE(unit.requests().empty()) << unit.requests().size() << " requests went to the unit";
      showing.ExpectUnchanged();
    }
  }
}

}  // namespace
}  // namespace zv::test
