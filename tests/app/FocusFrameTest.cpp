// The frame around the control that takes the keys, in the window as main() starts it with the
// program's own dialogs: a control clicked shows it; once a file dialog, a question, a box or a
// menu over the window has closed, it is around the control the keys go back to, whether or not
// the window system activates the window again (an X server without a window manager does not,
// nor does the offscreen platform); while a dialog has the keys and on a page hidden it is nowhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "pages/preset/Ctn_Pst.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Activation.h"
#include "support_ui/Contrast.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

// What the user does with each window that opens over the main window: a menu's item is chosen, a
// file dialog takes the name given (or is cancelled), any other box or dialog is closed by Escape.
// Whether the main window showed a frame while each of them had the keys is noted.
class User {
 public:
  User(Main& main, QString menuItem, QString fileName)
      : main_(main), menuItem_(std::move(menuItem)), fileName_(std::move(fileName)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Act(); });
    timer_.start();
  }
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  std::vector<std::string> opened;          // the class of each window the user answered
  std::vector<bool> frameInTheWindowUnder;  // the main window showed a frame meanwhile

 private:
  void Act() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) {
        if (action->text() != menuItem_) continue;
        opened.push_back("QMenu");
        menu->setActiveAction(action);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        return;
      }
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered_ || QGuiApplication::focusWindow() != modal->windowHandle()) return;
    answered_ = modal;
    opened.emplace_back(modal->metaObject()->className());
    frameInTheWindowUnder.push_back(ShowsAFrame(main_));
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (files && !fileName_.isEmpty()) {
      files->findChild<QLineEdit*>("fileNameEdit")->setText(fileName_);
      QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
    } else {
      QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
    }
  }

 public:
  static bool ShowsAFrame(const QWidget& window) {
    for (const QWidget* ring : window.findChildren<QWidget*>(QStringLiteral("qt_zv_focus_ring"))) {
      if (ring->isVisible() && ring->window() == &window) return true;
    }
    return false;
  }

 private:
  Main& main_;
  QString menuItem_;
  QString fileName_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

// Whether the window system activates the main window again once what was over it has closed.
class FocusFrame : public WindowFixture, public ::testing::WithParamInterface<bool> {
 public:
  FocusFrame() : WindowFixture(RealDialogs{}) { EXPECT_TRUE(ActivateWindow(*main)); }

 protected:
  QPoint Centre(const QWidget* control) const { return control->mapTo(main.get(), control->rect().center()); }
  void Click(const QWidget* control) { QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, Centre(control)); }
  void RightClick(const QWidget* control) {
    QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, Centre(control));
    QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, Centre(control));
  }

  // One frame shows in the window, around `control`, in a colour that shows on black.
  ::testing::AssertionResult Framed(const QWidget* control) const {
    QCoreApplication::processEvents();
    std::vector<const QWidget*> shown;
    for (const QWidget* ring : main->findChildren<QWidget*>(QStringLiteral("qt_zv_focus_ring"))) {
      if (ring->isVisible() && ring->window() == main.get()) shown.push_back(ring);
    }
    if (shown.size() != 1) return ::testing::AssertionFailure() << shown.size() << " frames show";
    const QWidget* ring = shown.front();
    const QRect around = control->geometry().adjusted(-1, -1, 1, 1);
    if (ring->parentWidget() != control->parentWidget() || !ring->geometry().contains(around)) {
      return ::testing::AssertionFailure() << "the frame is around another control";
    }
    const QImage pixels = main->grab(QRect(ring->mapTo(main.get(), QPoint(0, 0)), ring->size())).toImage();
    if (Contrast(QColor::fromRgb(pixels.pixel(0, 0)), Qt::black) < 3.0) {
      return ::testing::AssertionFailure() << "the frame does not show on black";
    }
    return ::testing::AssertionSuccess();
  }

  QObject* KeysGoTo() const { return main->windowHandle()->focusObject(); }
};

TEST_P(FocusFrame, ComesBackWithTheKeysAfterWhatWasOverTheWindowHasClosed) {
  const bool activatedAgain = GetParam();
  QTemporaryDir dir;
  const QString notData = dir.filePath("none.zvd");
  QFile(notData).open(QIODevice::WriteOnly);
  Ctn_Trn& trn = *main->Ctn_Trn1;
  Ctn_Sw& sw = *main->Ctn_Sw1;
  struct Case {
    const char* what;
    QLineEdit* control;
    std::function<void()> open;
    QString menuItem;
    QString fileName;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"SAVE's file dialog cancelled",
       trn.Tf_TransPassword,
       [&] { Click(trn.Btn_TransSave); },
       {},
       {},
       {"QFileDialog"}},
      {"NEW's question cancelled", trn.Tf_TransPassword, [&] { Click(trn.Btn_TransNew); }, {}, {}, {"QMessageBox"}},
      {"OPEN of a file that is not a data file, its box closed",
       trn.Tf_TransPassword,
       [&] { Click(trn.Btn_TransOpen); },
       {},
       notData,
       {"QFileDialog", "QMessageBox"}},
      {"the copy dialog from a switch's menu cancelled",
       sw.SelTxf_SwSw[4],
       [&] { RightClick(sw.SelOvl_SwSw[4]); },
       "Copy to",
       {},
       {"QMenu", "zv::WindowCopy"}},
      {"a switch's menu item that opens nothing",
       sw.SelTxf_SwSw[4],
       [&] { RightClick(sw.SelOvl_SwSw[4]); },
       "Set to Default",
       {},
       {"QMenu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool onTransfer = c.control == trn.Tf_TransPassword;
    Click(onTransfer ? main->Btn_MainTrn : main->Btn_MainSw);
    if (onTransfer && !c.control->isVisible())
      QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, Centre(main->Cvs_sec));
    Click(c.control);
    ASSERT_EQ(KeysGoTo(), c.control);
    EXPECT_TRUE(Framed(c.control)) << "clicked";

    User user(*main, c.menuItem, c.fileName);
    c.open();
    EXPECT_EQ(user.opened, c.opened);
    for (bool shown : user.frameInTheWindowUnder) {
      EXPECT_FALSE(shown) << "a frame under a dialog that has the keys";
    }
    if (activatedAgain) {
      ASSERT_TRUE(ActivateWindow(*main));
    }

    ASSERT_EQ(KeysGoTo(), c.control) << "the keys go back to the control";
    EXPECT_TRUE(Framed(c.control)) << "after it closed";
    const QString before = c.control->text();
    QTest::keyClick(main->windowHandle(), Qt::Key_End);
    QTest::keyClick(main->windowHandle(), 'Q');
    EXPECT_EQ(c.control->text(), before + "Q") << "the framed control takes the keys";
  }

  // Another page: the frame leaves with the page, and the next control clicked shows it.
  Click(main->Btn_MainPst);
  EXPECT_FALSE(User::ShowsAFrame(*main)) << "a frame around a control of a hidden page";
  Click(main->Ctn_Pst1->Txf_PstPstTtl);
  EXPECT_TRUE(Framed(main->Ctn_Pst1->Txf_PstPstTtl));
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, FocusFrame, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "ActivatesTheWindowAgain" : "LeavesNoWindowActive";
                         });

}  // namespace
}  // namespace zv::test
