// What the user opens while a transfer talks to the unit never holds it: a transfer yields to the
// window's event loop, and a menu, question, dialog or drag started there would run an event loop
// of its own, the transfer waiting under it with the unit held. Inside a transfer's yield a
// right-click opens no menu, a question is refused, a list's drag does not start, and a box shows
// without waiting; each says so.
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "device/Link.h"
#include "model/ImageAreas.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support_ui/Drive.h"
#include "support_ui/WindowFixture.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv::test {
namespace {

using Kind = ScriptedPrompter::Kind;

// The longest gap the transfers' own pauses and waits leave between two requests.
constexpr std::int64_t kOwnGapMs = device::kSettlePauseMs + device::kLongWaitMs;
// How long the user here takes over any box, menu or dialog that waits for an answer.
constexpr int kUserMs = 5000;

class DuringATransfer : public WindowFixture {
 protected:
  DuringATransfer() {
    prompter.whileOpen = [this](const ScriptedPrompter::Shown&) { time.advance(kUserMs); };
    Connect(2);
  }

  // The write of switch 1 of page 1 from its oval's menu: the unit's page titles are read, then the
  // switch record and the page titles are written within one hold. `during` runs once, in the
  // pause before the page-title write, while the unit is held.
  void WriteSwitchWhile(const std::function<void()>& during) {
    main->Btn_MainSw->click();
    Ctn_Sw& switches = PageOf<Ctn_Sw>();
    bool done = false;
    time.onPause = [&](int) {
      if (done || !unit.held()) return;
      done = true;
      during();
    };
    prompter.menuAnswers.push_back("Write to Zandorvik");
    RightButtonClick(switches.SelOvl_SwSw[0]);
    time.onPause = nullptr;
    ASSERT_TRUE(done) << "the write never paused with the unit held";
    QCoreApplication::processEvents();  // the event loop's next round, the write's command ended
  }

  // Drags row `row` of `list` onto row `to` with the mouse (MouseDragRow). A drag the list starts
  // holds the user for kUserMs, as its event loop would until the drop (the offscreen platform's
  // drag returns at once). A drag loop that does run is cancelled, so that none outlives the
  // gesture. True when one ran.
  bool DragLoopRan(ui::ListBox* list, int row, int to) {
    int ticks = 0;
    QTimer watchdog;  // ticks only inside an event loop: within the gesture, only a drag runs one
    watchdog.setInterval(0);
    QObject::connect(&watchdog, &QTimer::timeout, [&ticks] {
      ++ticks;
      QDrag::cancel();
    });
    QObject::connect(list, &ui::ListBox::rowDragStarted, &watchdog, [this] { time.advance(kUserMs); });
    watchdog.start();
    MouseDragRow(list, row, to);
    watchdog.stop();
    return ticks > 0;
  }

  // The presets the unit was told to call up, none of them inside a hold.
  std::vector<std::int64_t> Recalls() {
    std::vector<std::int64_t> presets;
    for (const Request& r : unit.requests()) {
      if (r.kind != RequestKind::Recall) continue;
      EXPECT_FALSE(r.duringHold) << "a recall inside the write's hold";
      presets.push_back(r.record);
    }
    return presets;
  }
};

// On the preset page, while a switch write holds the unit: a right-click on the preset list opens
// no menu, the routing DEFAULT question is not asked, and the write goes on without a gap.
TEST_F(DuringATransfer, AMenuOrQuestionOnAnotherPageIsRefusedAndTheWriteGoesOn) {
  unit.memory().DataPgTtl.fill(' ');
  m().DataSw[0][0] = 0x2A;
  Ctn_Pst& presets = PageOf<Ctn_Pst>();
  const auto routing = std::make_unique<DeviceImage>(m().image());
  QStringList said;
  WriteSwitchWhile([&] {
    main->Btn_MainPst->click();
    prompter.menuAnswers.push_back("Read from Zandorvik");
    RightClickRow(presets.Lbx_PstPst, 4);
    said << main->Status();
    presets.Btn_PstRtDefault->click();
    said << main->Status();
  });

  EXPECT_EQ(said, QStringList({"Menu refused during a transfer.", "Not done: a transfer is running."}));
  EXPECT_EQ(prompter.texts(Kind::Menu).size(), 1) << "only the switch's own menu opened";
  EXPECT_TRUE(prompter.texts(Kind::Confirm).isEmpty());
  EXPECT_LE(unit.longestGapMs(), kOwnGapMs) << "the write waited on the user";
  EXPECT_FALSE(unit.held());
  EXPECT_EQ(unit.memory().DataSw[0][0], 0x2A) << "the switch went out";
  EXPECT_EQ(unit.count(RequestKind::RecordRead), 1u) << "the page titles' read only";
  EXPECT_EQ(Recalls(), std::vector<std::int64_t>({4})) << "the row the right-click selected";
  EXPECT_TRUE(m().DataPst == routing->DataPst) << "no preset was read or set to its routing default";
  EXPECT_EQ(main->Status(), "Writing completed.");
}

// A preset selected while another page's write holds the unit (on the preset list, by a song or a
// song's entry, or put into an entry) is not recalled inside the hold: once the write has ended, the
// unit calls up the preset selected last, once, as the selection would have had it do.
TEST_F(DuringATransfer, APresetSelectedMeanwhileIsRecalledOnceTheWriteHasEnded) {
  // Song 6 starts with preset 701 (record 700), then preset 13 (record 12).
  m().DataSng[5][0] = 0x02;
  m().DataSng[5][1] = 0xBC;
  m().DataSng[5][4] = 0x00;
  m().DataSng[5][5] = 0x0C;
  Ctn_Pst& presets = PageOf<Ctn_Pst>();
  Ctn_Ss& songs = PageOf<Ctn_Ss>();
  // Each case shows its page by the page's button, as a user must (the write shows the switch
  // page), then selects.
  struct Case {
    const char* what;
    ui::BevelButton* page;
    std::function<void()> select;
    std::int64_t recalled;
  };
  const Case cases[] = {
      {"two presets clicked in the preset list", main->Btn_MainPst,
       [&] {
         ClickRow(presets.Lbx_PstPst, 3);
         ClickRow(presets.Lbx_PstPst, 8);
       },
       8},
      {"a song clicked", main->Btn_MainSs, [&] { ClickRow(songs.Lbx_SsSng, 5); }, 700},
      {"a song and its second entry clicked", main->Btn_MainSs,
       [&] {
         ClickRow(songs.Lbx_SsSng, 5);
         ClickRow(songs.Lbx_SsPstInSng, 1);
       },
       12},
      {"a preset double-clicked into the song's entry", main->Btn_MainSs,
       [&] { DoubleClickRow(songs.Lbx_SsAvPst, 40); }, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unit.clearLog();
    WriteSwitchWhile([&] {
      c.page->click();
      c.select();
      EXPECT_EQ(unit.count(RequestKind::Recall), 0u) << "nothing goes to the unit inside the write's hold";
    });
    EXPECT_EQ(Recalls(), std::vector<std::int64_t>({c.recalled}));
    EXPECT_EQ(main->Status(), "Writing completed.");
    unit.clearLog();
    QCoreApplication::processEvents();
    EXPECT_EQ(unit.count(RequestKind::Recall), 0u) << "recalled once";
  }

  // A selection once the write has ended is recalled at once, as ever.
  main->Btn_MainPst->click();
  ClickRow(presets.Lbx_PstPst, 2);
  EXPECT_EQ(Recalls(), std::vector<std::int64_t>({2}));
}

// A switch write is three transfers, the unit held from the switch's to the page titles'. With the
// event loop running in every pause, as it does, a preset selected in the first one is recalled
// only after the last, never in the gap between two of them.
TEST_F(DuringATransfer, ARecallWaitsForTheLastTransferOfTheCommand) {
  Ctn_Pst& presets = PageOf<Ctn_Pst>();
  main->Btn_MainSw->click();
  bool selected = false;
  time.onPause = [&](int) {
    if (!selected) {
      selected = true;
      main->Btn_MainPst->click();
      ClickRow(presets.Lbx_PstPst, 6);
    }
    QCoreApplication::processEvents();
  };
  unit.clearLog();
  prompter.menuAnswers.push_back("Write to Zandorvik");
  RightButtonClick(PageOf<Ctn_Sw>().SelOvl_SwSw[0]);
  time.onPause = nullptr;
  QCoreApplication::processEvents();
  ASSERT_TRUE(selected);
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 2u) << "the switch and the page titles";
  EXPECT_EQ(Recalls(), std::vector<std::int64_t>({6}));
  EXPECT_EQ(unit.requests().back().kind, RequestKind::Recall) << "after the write's last request";
}

// A row dragged on a page's list while a switch write holds the unit starts no drag, whose event
// loop would hold the write under it until the drop: the list and the records stay as they were,
// the refusal is said, and the write goes on without a gap. Once the write has ended the same drag
// starts as ever.
TEST_F(DuringATransfer, ADragOnAPageListIsRefusedAndTheWriteGoesOn) {
  Ctn_Pst& presets = PageOf<Ctn_Pst>();
  Ctn_Ss& songs = PageOf<Ctn_Ss>();
  struct Case {
    const char* what;
    ui::BevelButton* page;
    ui::ListBox* list;
  };
  const Case cases[] = {
      {"the preset list", main->Btn_MainPst, presets.Lbx_PstPst},
      {"the song list", main->Btn_MainSs, songs.Lbx_SsSng},
  };
  const auto rows = [](const ui::ListBox* list) {
    QStringList shown;
    for (int r = 0; r < list->rowCount(); ++r) shown << list->cell(r, 0) + '|' + list->cell(r, 1);
    return shown;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList before = rows(c.list);
    const auto image = std::make_unique<DeviceImage>(m().image());
    QSignalSpy started(c.list, &ui::ListBox::rowDragStarted);
    const auto dragged = [&started] {
      QList<int> from;
      for (const QList<QVariant>& args : std::as_const(started)) from << args.first().toInt();
      started.clear();
      return from;
    };
    unit.clearLog();
    bool loop = false;
    QString said;
    WriteSwitchWhile([&] {
      c.page->click();
      loop = DragLoopRan(c.list, 1, 4);
      said = main->Status();
    });
    EXPECT_FALSE(loop) << "a drag's event loop ran inside the write's yield";
    EXPECT_EQ(dragged(), QList<int>());
    EXPECT_EQ(said, "Drag refused during a transfer.");
    EXPECT_EQ(rows(c.list), before);
    EXPECT_TRUE(m().image() == *image) << "no record moved";
    EXPECT_LE(unit.longestGapMs(), kOwnGapMs) << "the write waited on the user";
    EXPECT_FALSE(unit.held());
    EXPECT_EQ(main->Status(), "Writing completed.");

    DragLoopRan(c.list, 1, 4);
    EXPECT_EQ(dragged(), QList<int>({1})) << "the write has ended: the drag starts";
    EXPECT_EQ(main->Status(), "Writing completed.") << "nothing refused";
  }
}

// A box a page shows during the write (a SysEx byte typed wrong on the global page) shows at once
// and waits for no one; the write does not wait on it.
TEST_F(DuringATransfer, ABoxShowsWithoutWaiting) {
  Ctn_Glb& global = PageOf<Ctn_Glb>();
  WriteSwitchWhile([&] {
    main->Btn_MainGlb->click();
    global.Lbx_GlbSys->editCell(2, 5);
    auto* editor = global.Lbx_GlbSys->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "0a");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate ends the edit through a posted call
  });
  ASSERT_EQ(prompter.texts(Kind::Caution), QStringList({"Invalid number."}));
  EXPECT_FALSE(prompter.shown.back().waited);
  EXPECT_LE(unit.longestGapMs(), kOwnGapMs);
  EXPECT_FALSE(unit.held());
}

// The transfer's own questions and boxes, asked between its yields, wait for their answer as ever.
TEST_F(DuringATransfer, TheTransfersOwnBoxesStillWait) {
  main->Btn_MainTrn->click();
  unit.addFault(match::ReadChunk(AreaSng, 3, 0), Fault::Silent);
  QTest::mouseClick(main->findChild<QWidget*>("Btn_TransLoad"), Qt::LeftButton);
  ASSERT_EQ(prompter.texts(Kind::Confirm), QStringList({"Load all data from Zandorvik."}));
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 1);
  for (const ScriptedPrompter::Shown& shown : prompter.shown) EXPECT_TRUE(shown.waited) << shown.text.toStdString();
}

}  // namespace
}  // namespace zv::test
