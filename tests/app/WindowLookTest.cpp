// What the window shows is true: controls that take no input look it, the help line follows the
// pointer, context menus stand out from what they cover, lists never scroll sideways. Driven
// through the window as main() starts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "model/ImageAreas.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "shell/Prompter.h"
#include "support_ui/Contrast.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

using Kind = ScriptedPrompter::Kind;

constexpr const char* kPresetListHint =
    "Click to select a preset. Right-click for copy. Drag and Drop to change the order.";
constexpr const char* kPresetTitleHint = "Enter the title of the selected preset. Up to 16 characters.";

// The dark look as main() applies it before it makes the window; the toolkit's own look again after.
class DarkLookFirst {
 protected:
  DarkLookFirst() : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
    ui::ApplyDarkLook(*qApp);
  }
  ~DarkLookFirst() {
    QApplication::setPalette(palette_);
    QApplication::setStyle(style_.isEmpty() ? QStringLiteral("Fusion") : style_);
  }

 private:
  QString style_;
  QPalette palette_;
};

class WindowLook : private DarkLookFirst, public WindowFixture {
 protected:
  // A window that an earlier test of this process closed has ended the application's loop, which
  // keeps the nested loop of a real menu from running; one turn of the application's own loop
  // clears that.
  WindowLook() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  ~WindowLook() override {
    time.onPause = nullptr;
    time.onYield = nullptr;
    prompter.whileOpen = nullptr;
    main.reset();
    QCursor::setPos(cursorBefore_);
  }

  static QImage Shot(QWidget* w) { return w->grab().toImage(); }

  // The pointer moved to `global`, as the window system reports it.
  static void PointTo(QPoint global) {
    QCursor::setPos(global);
    QApplication::processEvents();
  }

  // Opens the real context menu, as the editor's own prompter does, whenever the page asks for
  // one; `act` runs while it is open, with the menu shown, and must close it.
  void RealMenus(std::function<void(QMenu&)> act, std::function<QPoint()> at = {}) {
    prompter.whileOpen = [this, act = std::move(act), at = std::move(at)](const ScriptedPrompter::Shown& shown) {
      if (shown.kind != Kind::Menu) return;
      QTimer::singleShot(0, main.get(), [act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        act(*menu);
        if (menu->isVisible()) menu->close();
      });
      QtPrompter real(main.get());
      real.chooseMenuItem(shown.text.split('|'), at ? at() : QCursor::pos());
    };
  }

 private:
  QPoint cursorBefore_ = QCursor::pos();
};

// ---- Controls that take no input look it ----------------------------------------------------

// While LOAD runs the page-button bar and the transfer page's boxes take no input: the five page
// buttons and the five transfer buttons show it, and look as before once the load has ended.
TEST_F(WindowLook, PageAndTransferButtonsLookDisabledWhileLoadRuns) {
  Connect(2);
  main->Btn_MainTrn->click();
  auto& trn = PageOf<Ctn_Trn>();
  const std::vector<QWidget*> controls = {main->Btn_MainPst, main->Btn_MainSs, main->Btn_MainSw,  main->Btn_MainGlb,
                                          main->Btn_MainTrn, trn.Btn_TransNew, trn.Btn_TransOpen, trn.Btn_TransLoad,
                                          trn.Btn_TransSave, trn.Btn_TransDump};
  std::vector<QImage> taking;
  for (QWidget* c : controls) {
    ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    taking.push_back(Shot(c));
  }

  std::vector<QImage> during;
  std::vector<bool> refusing;
  time.onYield = [&](int) {
    if (!during.empty()) return;
    for (QWidget* c : controls) {
      during.push_back(Shot(c));
      refusing.push_back(!c->isEnabled());
    }
  };
  prompter.confirmAnswers.push_back(true);  // "Load all data from Zandorvik."
  trn.Btn_TransLoad->click();
  time.onYield = nullptr;

  ASSERT_EQ(prompter.texts(Kind::Inform), QStringList({"Data Load completed."}));
  ASSERT_EQ(during.size(), controls.size()) << "the load yielded while it ran";
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string name = controls[i]->objectName().toStdString();
    EXPECT_TRUE(refusing[i]) << name << " takes no input during the load";
    EXPECT_NE(during[i], taking[i]) << name << " looks it";
    EXPECT_EQ(Shot(controls[i]), taking[i]) << name << " looks as before once the load has ended";
  }
}

// A switch write waits on a unit that answers late; meanwhile the switch page takes no input, and
// its page buttons and ovals, lit or not, show it.
TEST_F(WindowLook, SwitchPageLooksDisabledDuringASlowWrite) {
  Connect(2);
  main->Btn_MainSw->click();
  auto& sw = PageOf<Ctn_Sw>();
  ui::Oval* chosen = sw.SelOvl_SwSw[4];
  QTest::mouseClick(chosen, Qt::LeftButton, {}, chosen->rect().center());
  const std::vector<QWidget*> controls = {sw.Btn_SwPgDw, sw.Btn_SwPgUp, chosen, sw.SelOvl_SwSw[0]};
  std::vector<QImage> taking;
  for (QWidget* c : controls) taking.push_back(Shot(c));
  ASSERT_NE(taking[2], taking[3]) << "the chosen switch's oval is lit, another is not";

  unit.delayAnswers(match::Kind(RequestKind::WriteHeader), 200);
  std::vector<QImage> during;
  const auto look = [&] {
    if (sw.isEnabled() || unit.count(RequestKind::WriteHeader) == 0) return;
    during.clear();
    for (QWidget* c : controls) during.push_back(Shot(c));
  };
  time.onPause = [&](int) { look(); };
  time.onYield = [&](int) { look(); };
  prompter.menuAnswers.push_back("Write to Zandorvik");
  RightButtonClick(chosen, chosen->rect().center());
  time.onPause = nullptr;
  time.onYield = nullptr;

  ASSERT_GE(unit.count(RequestKind::WriteHeader), 1u);
  ASSERT_EQ(during.size(), controls.size()) << "the write waited on the unit";
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_NE(during[i], taking[i]) << controls[i]->objectName().toStdString();
  }
  EXPECT_TRUE(sw.isEnabled());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(Shot(controls[i]), taking[i]) << controls[i]->objectName().toStdString() << " after the write";
  }
}

// ---- The help line follows the pointer --------------------------------------------------------

// A context menu opened on the preset list and closed with the pointer elsewhere: the help line
// shows the hint of what is under the pointer then, or nothing, whatever way the menu closed, and
// even when the closing sends the list an Enter (as some window systems do).
TEST_F(WindowLook, AContextMenuClosedOffItsControlLeavesTheHelpLineToWhatIsUnderThePointer) {
  Connect(2);
  main->Btn_MainPst->click();
  auto& pst = PageOf<Ctn_Pst>();
  ui::ListBox* list = pst.Lbx_PstPst;
  QWidget* viewport = list->viewport();
  const QRect listOnScreen(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
  const QPoint overRow = viewport->mapToGlobal(list->visualRect(list->model()->index(2, 0)).center());
  const QPoint nowhere = main->mapToGlobal(QPoint(700, 5));  // the header, beside the status line
  const QPoint onHelpLine = main->Lbl_Help->mapToGlobal(QPoint(500, 10));
  const QPoint overTitle = pst.Txf_PstPstTtl->mapToGlobal(pst.Txf_PstPstTtl->rect().center());
  ASSERT_EQ(QApplication::widgetAt(nowhere), main.get());
  ASSERT_EQ(QApplication::widgetAt(onHelpLine), main->Lbl_Help);

  enum class Close { Escape, ClickElsewhere, ItemOutside };
  struct Case {
    const char* name;
    Close close;
    QPoint endsAt;
    QString help;
  };
  const Case cases[] = {
      {"Escape, pointer on the header", Close::Escape, nowhere, ""},
      {"a click elsewhere", Close::ClickElsewhere, nowhere, ""},
      {"an item over the help line", Close::ItemOutside, onHelpLine, ""},
      {"Escape, pointer on the title field", Close::Escape, overTitle, kPresetTitleHint},
      {"an item over the title field", Close::ItemOutside, overTitle, kPresetTitleHint},
      {"Escape, pointer back on the list", Close::Escape, overRow, kPresetListHint},
  };
  for (const Case& c : cases) {
    PointTo(overRow);
    ASSERT_EQ(Help(), kPresetListHint) << c.name << ": the pointer over the list shows its hint";
    RealMenus([&](QMenu& menu) {
      switch (c.close) {
        case Close::Escape:
          PointTo(c.endsAt);
          QTest::keyClick(&menu, Qt::Key_Escape);
          break;
        case Close::ClickElsewhere:
          PointTo(c.endsAt);
          QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, main->mapFromGlobal(c.endsAt));
          break;
        case Close::ItemOutside: {
          // The menu lies where its last item is over `endsAt`, outside the list.
          const QPoint item = menu.actionGeometry(menu.actions().constLast()).center();
          menu.move(c.endsAt - item);
          ASSERT_FALSE(listOnScreen.contains(menu.mapToGlobal(item)));
          PointTo(c.endsAt);
          QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, item);
          break;
        }
      }
    });
    QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, main->mapFromGlobal(overRow));
    QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, main->mapFromGlobal(QCursor::pos()));
    prompter.whileOpen = nullptr;
    QApplication::processEvents();
    ASSERT_EQ(prompter.texts(Kind::Menu).size(), 1u) << c.name;
    prompter.shown.clear();
    EXPECT_EQ(Help(), c.help) << c.name;

    // The Enter a closing popup may send to the control it was opened from, with the pointer where
    // it now is.
    const QPoint pointer = QCursor::pos();
    QEnterEvent enter(list->mapFromGlobal(QPointF(pointer)), main->mapFromGlobal(QPointF(pointer)), QPointF(pointer));
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(Help(), c.help) << c.name << ", after an Enter sent to the list";
    PointTo(nowhere);
  }
}

// ---- Context menus stand out --------------------------------------------------------------------

// A context menu opened over the black preset list: all round, its outline stands out from the
// list's black, and so does its body.
TEST_F(WindowLook, AContextMenusOutlineStandsOutFromTheListUnderIt) {
  Connect(2);
  main->Btn_MainPst->click();
  auto& pst = PageOf<Ctn_Pst>();
  ui::ListBox* list = pst.Lbx_PstPst;
  QWidget* viewport = list->viewport();
  const QPoint at = viewport->mapToGlobal(QPoint(20, 30));
  QImage menuShot;
  QImage listShot;
  QRect menuOnList;  // the menu's place in the viewport's pixels
  RealMenus(
      [&](QMenu& menu) {
        menuShot = Shot(&menu);
        menuOnList = QRect(viewport->mapFromGlobal(menu.geometry().topLeft()), menu.size());
        listShot = Shot(viewport);
        QTest::keyClick(&menu, Qt::Key_Escape);
      },
      [at] { return at; });
  PointTo(at);
  QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, main->mapFromGlobal(at));
  QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, main->mapFromGlobal(at));
  prompter.whileOpen = nullptr;

  ASSERT_FALSE(menuShot.isNull()) << "a menu opened";
  ASSERT_TRUE(QRect(QPoint(0, 0), viewport->size()).contains(menuOnList.adjusted(-1, -1, 1, 1)))
      << "the menu lies on the list";
  const auto commonest = [](const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  };
  const QColor listGround = commonest(listShot, menuOnList);
  ASSERT_EQ(listGround, QColor(Qt::black)) << "the list under the menu is black";
  // Every pixel of the outline against the list's ground.
  const QRect edge = menuShot.rect();
  for (int x = 0; x < edge.width(); ++x) {
    for (int y : {0, edge.height() - 1}) {
      EXPECT_GE(Contrast(menuShot.pixelColor(x, y), listGround), 3.0) << x << "," << y;
    }
  }
  for (int y = 0; y < edge.height(); ++y) {
    for (int x : {0, edge.width() - 1}) {
      EXPECT_GE(Contrast(menuShot.pixelColor(x, y), listGround), 3.0) << x << "," << y;
    }
  }
  EXPECT_NE(commonest(menuShot, edge.adjusted(2, 2, -2, -2)), listGround) << "the body is not the list's black";
}

// ---- Lists never scroll sideways ------------------------------------------------------------------

// A press in the global page's AUDIO list dragged to the right and out of it: the rows stay where
// they were, the first column's text included.
TEST_F(WindowLook, APressDraggedToTheRightLeavesTheAudioListsRowsInPlace) {
  main->Btn_MainGlb->click();
  auto& glb = PageOf<Ctn_Glb>();
  ui::ListBox* list = glb.Lbx_GlbAud;
  QWidget* viewport = list->viewport();
  ASSERT_TRUE(list->verticalScrollBar()->isVisible()) << "the list has more rows than it shows";
  const QModelIndex cell = list->model()->index(1, 0);
  const QRect first = list->visualRect(cell);
  const QString text = list->cell(1, 0);
  ASSERT_FALSE(text.trimmed().isEmpty());
  // Where the first column's text begins: its leftmost pixel unlike the row's ground.
  const auto textLeft = [&] {
    const QImage shot = Shot(viewport);
    const QRect row = list->visualRect(cell);
    const QColor ground = shot.pixelColor(row.left() + 1, row.top() + 1);
    for (int x = row.left(); x <= row.right(); ++x) {
      for (int y = row.top(); y <= row.bottom(); ++y) {
        if (shot.pixelColor(x, y) != ground) return x;
      }
    }
    return -1;
  };
  const int leftBefore = textLeft();
  ASSERT_GE(leftBefore, 0);

  QTest::mousePress(viewport, Qt::LeftButton, {}, first.center());
  for (int x = first.center().x(); x <= viewport->width() + 40; x += 8) {
    QTest::mouseMove(viewport, QPoint(x, first.center().y()));
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() + 40, first.center().y()));

  EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(list->visualRect(cell).left(), first.left());
  EXPECT_EQ(textLeft(), leftBefore) << "the first column's text is where it was";
}

}  // namespace
}  // namespace zv::test
