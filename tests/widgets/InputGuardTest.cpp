// What the user's input may reach: keys only the controls of the page shown (other windows and
// popups take theirs as the toolkit hands them on), the keys back where they were when the window is
// active again, and nothing that starts an event loop of its own (a context menu, a drag) while the
// guard is shut.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "support_ui/Activation.h"
#include "widgets/InputGuard.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv::ui {
namespace {

// A window with a panel of two pages, each with a field.
struct TwoPages {
  TwoPages() {
    window.resize(400, 200);
    panel = new PagePanel(&window);
    panel->setGeometry(0, 0, 400, 200);
    for (int i = 0; i < 2; ++i) {
      pages[i] = new QWidget;
      pages[i]->resize(400, 200);
      fields[i] = new QLineEdit(pages[i]);
      fields[i]->setGeometry(10, 10, 200, 24);
      panel->addPage(pages[i], 0, 0);
    }
    panel->setSelectedIndex(0);
    window.show();
  }
  // Keys as the window system delivers them: to the window, which hands them to its focus.
  void Type(const QString& text) {
    for (QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
  }

  QWidget window;
  PagePanel* panel = nullptr;
  QWidget* pages[2] = {};
  QLineEdit* fields[2] = {};
};

void Activate(QWidget& window) { ASSERT_TRUE(zv::test::ActivateWindow(window)); }

TEST(InputGuard, KeysReachOnlyTheControlsOfThePageShown) {
  struct Case {
    const char* what;
    std::function<void(TwoPages&)> leave;  // the field of page 0 had the focus; then this
  };
  const Case cases[] = {
      {"its page hidden by the panel", [](TwoPages& w) { w.panel->setSelectedIndex(1); }},
      {"its page disabled", [](TwoPages& w) { w.pages[0]->setEnabled(false); }},
      {"the focus given by code while its page is hidden",
       [](TwoPages& w) {
         w.panel->setSelectedIndex(1);
         w.fields[0]->setFocus();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoPages w;
    const InputGuard guard(w.panel, {}, {});
    QTest::mouseClick(w.fields[0], Qt::LeftButton);
    ASSERT_EQ(w.window.focusWidget(), w.fields[0]);
    c.leave(w);
    w.Type("Zz");
    EXPECT_EQ(w.fields[0]->text(), "");
    EXPECT_NE(w.window.focusWidget(), w.fields[0]);
  }

  // The field of the page shown takes them.
  TwoPages w;
  const InputGuard guard(w.panel, {}, {});
  w.panel->setSelectedIndex(1);
  QTest::mouseClick(w.fields[1], Qt::LeftButton);
  w.Type("Zz");
  EXPECT_EQ(w.fields[1]->text(), "Zz");
}

// A file dialog's name field with its completer, over the window: while the user types, the
// completer's list shows and hides, and on a slow event loop keys the window system addressed to the
// list arrive after it has hidden. They belong to the field, which the list hands them to.
TEST(InputGuard, KeysForAnotherWindowOrItsPopupAreLeftAlone) {
  TwoPages w;
  const InputGuard guard(w.panel, {}, {});
  Activate(w.window);
  QDialog dialog(&w.window);
  auto* name = new QLineEdit(&dialog);
  (new QVBoxLayout(&dialog))->addWidget(name);
  auto* completer = new QCompleter(QStringList{"image-1.zvd", "image-14.zvd", "image-140.zvd"}, name);
  name->setCompleter(completer);
  dialog.show();
  Activate(dialog);
  QTest::mouseClick(name, Qt::LeftButton);

  for (char c : std::string("image-1")) QTest::keyClick(dialog.windowHandle(), c);
  QAbstractItemView* list = completer->popup();
  ASSERT_TRUE(list->isVisible()) << "the completer offers the three names";
  // "5" matches nothing and the list hides; ".zvd" were already on their way to it.
  for (char c : std::string("5.zvd")) {
    const QString text(QChar::fromLatin1(c));
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text));
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, text));
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(name->text(), "image-15.zvd");
  EXPECT_EQ(QApplication::focusWidget(), name);
  QTest::keyClick(dialog.windowHandle(), 'x');
  EXPECT_EQ(name->text(), "image-15.zvdx");
}

// When the window is active again (a dialog over it has closed), the keys go back to the control
// that had them, or to none: the toolkit would hand them to the first control that takes Tab.
TEST(InputGuard, TheWindowActiveAgainGivesTheKeysBackOrToNone) {
  for (const bool hadFocus : {false, true}) {
    SCOPED_TRACE(hadFocus ? "a field had the keys" : "no control had the keys");
    TwoPages w;
    const InputGuard guard(w.panel, {}, {});
    Activate(w.window);
    if (hadFocus) QTest::mouseClick(w.fields[0], Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget() == w.fields[0], hadFocus);
    {
      QDialog dialog(&w.window);
      dialog.show();
      Activate(dialog);
    }
    Activate(w.window);
    w.Type("Zz");
    EXPECT_EQ(w.fields[0]->text(), hadFocus ? "Zz" : "");
    EXPECT_EQ(QApplication::focusWidget() == w.fields[0], hadFocus);
  }
}

// Showing another page takes the focus off the page hidden, leaving none: the toolkit would pass
// it on along the tab chain, maybe to a control of another hidden page.
TEST(InputGuard, ThePanelTakesTheFocusOffAPageItHides) {
  TwoPages w;
  QTest::mouseClick(w.fields[0], Qt::LeftButton);
  w.panel->setSelectedIndex(1);
  EXPECT_EQ(w.window.focusWidget(), nullptr);
  w.panel->setSelectedIndex(1);  // the page shown again keeps what it has
  QTest::mouseClick(w.fields[1], Qt::LeftButton);
  w.panel->setSelectedIndex(1);
  EXPECT_EQ(w.window.focusWidget(), w.fields[1]);
}

// While shut, a context menu request is dropped (no popup opens) and a list's drag does not start;
// each refusal is said. Open, the menu opens as ever.
TEST(InputGuard, WhileShutNoMenuOpensAndNoDragStarts) {
  bool shut = true;
  QStringList refused;
  QWidget pages;
  const InputGuard guard(
      &pages, [&shut] { return shut; }, [&refused](const QString& what) { refused << what; });

  QLineEdit field;
  field.show();
  const auto rightClick = [&field] {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&field, &event);
  };
  rightClick();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  ListBox list(1);
  list.resize(200, 120);
  for (int r = 0; r < 4; ++r) list.addRow({QStringLiteral("Row %1").arg(r)});
  list.setDragReorder(true);
  list.setInputGuard(&guard);
  list.show();
  QSignalSpy started(&list, &ListBox::rowDragStarted);
  // Should a drag start all the same, the key that cancels it ends its loop.
  QTimer::singleShot(0, &list, [&list] { QTest::keyClick(&list, Qt::Key_Escape); });
  const QPoint from = list.visualRect(list.model()->index(1, 0)).center();
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
  for (int dy = 5; dy <= 60; dy += 5) QTest::mouseMove(list.viewport(), from + QPoint(0, dy));
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, from + QPoint(0, 60));
  EXPECT_EQ(started.count(), 0);
  EXPECT_EQ(refused, QStringList({"Menu", "Drag"}));

  shut = false;
  rightClick();
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_NE(popup, nullptr);
  if (popup) popup->close();
  EXPECT_EQ(refused.size(), 2);
}

}  // namespace
}  // namespace zv::ui
