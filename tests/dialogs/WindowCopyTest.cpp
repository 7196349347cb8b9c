// The copy dialog on its own: layout, the list and part choice per kind, and how each way of
// ending it answers through the copy request.
#include "dialogs/WindowCopy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QKeyEvent>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/CopyTexts.h"
#include "model/RecordCopy.h"
#include "model/TestImage.h"
#include "support_ui/Placement.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

// Drives the copy dialog on its own over a factory module. Each test fills in the copy request
// fields (kind, part, answer, target) as an opener would, opens WindowCopy on the module and
// checks what the dialog writes back. Copy with a selected row gives a confirmed answer with that
// row and the chosen part. CANCEL, Escape, the close box and Copy with no rows all give a
// cancelled answer that keeps the earlier target. A second factory module that is never touched is
// the reference showing the dialog changes nothing in the image.
class WindowCopyTest : public ::testing::Test {
 protected:
  WindowCopyTest() : m(FactoryModule()), before(FactoryModule()) {}

  // A dialog opened for `kind` as an opener would open it; CopyAdd holds an earlier target.
  std::unique_ptr<WindowCopy> Open(std::int64_t kind) {
    // PartAll and CopyPending are how a fresh request starts; kEarlierTarget is a leftover target
    // that only a confirmed Copy may replace.
    m->CopyWhat = kind;
    m->CopyArea = PartAll;
    m->CopyDone = CopyPending;
    m->CopyAdd = kEarlierTarget;
    auto dialog = std::make_unique<WindowCopy>(*m);
    // Shown, so the tests can read isVisible and send real mouse and key events.
    dialog->show();
    return dialog;
  }

  QStringList ListRows(const WindowCopy& w) const {
    QStringList rows;
    // Reads column 0 only; the list has a single column.
    for (int r = 0; r < w.Lbx_Copy->rowCount(); ++r) rows << w.Lbx_Copy->cell(r, 0);
    return rows;
  }

  // The order matches the part numbers 0..3 that CopyArea takes (All, Audio, MIDI, Title), so a
  // radio's index is its part.
  static std::array<QRadioButton*, 4> Radios(const WindowCopy& w) { return {w.Rb_All, w.Rb_Aud, w.Rb_Midi, w.Rb_Ttl}; }

  // 37 is neither 0 nor any row a test selects, so finding it afterwards shows the dialog left
  // CopyAdd alone.
  static constexpr std::int64_t kEarlierTarget = 37;
  std::unique_ptr<Module1> m;
  std::unique_ptr<Module1> before;
};

TEST_F(WindowCopyTest, WindowAndControlsStandWhereTheyBelong) {
  auto w = Open(KindPst);
  EXPECT_EQ(w->size(), QSize(350, 240));
  // Equal minimum and maximum sizes keep the dialog at 350 by 240.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->isModal());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  // CheckLayout lists layout faults, and none are allowed for any of the four kinds.
  EXPECT_TRUE(ui::CheckLayout(w.get()).empty());

  for (std::int64_t kind : {KindSng, KindSet, KindSw}) {
    auto other = Open(kind);
    EXPECT_EQ(ui::CheckLayout(other.get()), std::vector<QString>{}) << kind;
  }

  struct Place {
    const char* name;
    const char* parent;
    QRect rect;
  };
  // The rects are in dialog coordinates, not relative to each parent, because StandsAt is given
  // the dialog.
  const Place places[] = {
      {"Rectangle1", "WindowCopy", {0, 0, 350, 240}},   {"Rr_PstOnly", "Rectangle1", {237, 20, 100, 99}},
      {"Rb_All", "Rr_PstOnly", {258, 24, 20, 20}},      {"Rb_Aud", "Rr_PstOnly", {258, 46, 20, 20}},
      {"Rb_Midi", "Rr_PstOnly", {258, 68, 20, 20}},     {"Rb_Ttl", "Rr_PstOnly", {258, 90, 20, 20}},
      {"Label1", "Rr_PstOnly", {284, 23, 40, 20}},      {"Label2", "Rr_PstOnly", {284, 45, 40, 20}},
      {"Label3", "Rr_PstOnly", {284, 67, 40, 20}},      {"Label4", "Rr_PstOnly", {284, 89, 40, 20}},
      {"Btn_Cancel", "Rectangle1", {254, 181, 75, 25}}, {"Btn_Copy", "Rectangle1", {254, 130, 75, 25}},
      {"Lbx_Copy", "Rectangle1", {25, 26, 200, 189}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    auto* control = w->findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), p.parent);
    EXPECT_TRUE(StandsAt(control, w.get(), p.rect));
  }
  EXPECT_EQ(w->Label1->text(), "All");
  EXPECT_EQ(w->Label2->text(), "Audio");
  EXPECT_EQ(w->Label3->text(), "MIDI");
  EXPECT_EQ(w->Label4->text(), "Title");
  EXPECT_EQ(w->Btn_Copy->text(), "COPY");
  EXPECT_EQ(w->Btn_Cancel->text(), "CANCEL");
  EXPECT_EQ(w->Btn_Copy->backgroundColor(), ui::Color(ui::kLit));
  EXPECT_EQ(w->Btn_Copy->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w->Btn_Cancel->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w->Lbx_Copy->columnCount(), 1);
  EXPECT_EQ(w->Lbx_Copy->font().family(), ui::DataFont(14).family());
  // The radio buttons have no text; their captions are the separate labels, which the part test
  // also clicks.
  for (QRadioButton* radio : Radios(*w)) EXPECT_TRUE(radio->text().isEmpty());
}

TEST_F(WindowCopyTest, OpensOnTheFirstTargetOfItsKindWithTheTitleOfTheKind) {
  const struct {
    std::int64_t kind;
    const char* title;
    int rows;
    bool parts;
  } cases[] = {
      {KindPst, "Copy to Preset", 902, true},
      {KindSng, "Copy to Song", 900, false},
      {KindSet, "Copy to Setlist", 64, false},
      {KindSw, "Copy to Switch", 96, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Fields left from a confirmed title copy, to see which ones opening resets.
    m->CopyArea = PartTtl;  // left from an earlier dialog
    m->CopyDone = CopyConfirmed;
    m->CopyWhat = c.kind;
    m->CopyAdd = kEarlierTarget;
    WindowCopy w(*m);
    w.show();
    EXPECT_EQ(w.windowTitle(), c.title);
    EXPECT_EQ(w.Lbx_Copy->rowCount(), c.rows);
    QStringList expected;
    for (const std::string& row : copytexts::TargetRows(c.kind)) expected << QString::fromStdString(row);
    EXPECT_EQ(ListRows(w), expected);
    EXPECT_EQ(w.Lbx_Copy->selectedRow(), 0);  // never the source record or the earlier target
    // Opening turns a leftover confirmed answer back to pending but keeps the earlier target.
    EXPECT_EQ(m->CopyDone, CopyPending);
    EXPECT_EQ(m->CopyAdd, kEarlierTarget);
    EXPECT_EQ(w.Rr_PstOnly->isVisible(), c.parts);
    for (QWidget* part : {static_cast<QWidget*>(w.Rb_All), static_cast<QWidget*>(w.Rb_Ttl),
                          static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label4)}) {
      EXPECT_EQ(part->isVisible(), c.parts);
    }
    if (c.parts) {
      EXPECT_EQ(m->CopyArea, PartAll);  // each preset copy starts from "All"
      EXPECT_TRUE(w.Rb_All->isChecked());
    } else {
      EXPECT_EQ(m->CopyArea, PartTtl);  // not a preset: the part is not the dialog's business
    }
    // Opening alone leaves the image as it was.
    EXPECT_EQ(m->image(), before->image());
  }
}

TEST_F(WindowCopyTest, AnUnknownKindOpensEmptyAndCopyEndsAsCancelled) {
  // Kind 4 is treated as unknown: plain title, no rows, no part box.
  m->CopyWhat = 4;
  m->CopyAdd = kEarlierTarget;
  WindowCopy w(*m);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Copy");
  EXPECT_EQ(w.Lbx_Copy->rowCount(), 0);
  EXPECT_FALSE(w.Rr_PstOnly->isVisible());
  // With no row to select, Copy still closes the dialog.
  w.Btn_Copy->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(m->CopyDone, CopyCancelled);  // no target: never a confirmed copy to nowhere
  EXPECT_EQ(m->CopyAdd, kEarlierTarget);
}

TEST_F(WindowCopyTest, APartIsChosenByItsRadioButtonOrItsCaption) {
  auto w = Open(KindPst);
  const std::array<QLabel*, 4> labels = {w->Label1, w->Label2, w->Label3, w->Label4};
  // Out of order, so each choice has another one to unmark.
  for (int part : {2, 0, 3, 1, 3}) {
    for (bool byCaption : {false, true}) {
      SCOPED_TRACE(testing::Message() << "part " << part << (byCaption ? " by caption" : " by radio button"));
      // Rb_All comes first, so each pick is a change from All; part 0 is simply chosen again.
      w->Rb_All->click();  // start from another choice
      if (byCaption) {
        // A press on the caption is enough; the label reacts without a release.
        QTest::mousePress(labels[static_cast<std::size_t>(part)], Qt::LeftButton);
      } else {
        QTest::mouseClick(Radios(*w)[static_cast<std::size_t>(part)], Qt::LeftButton);
      }
      // CopyArea follows the choice at once, before any Copy.
      EXPECT_EQ(m->CopyArea, part);
      for (int other = 0; other < 4; ++other) {
        // The four act as one exclusive group: only the chosen part stays marked.
        EXPECT_EQ(Radios(*w)[static_cast<std::size_t>(other)]->isChecked(), other == part) << other;
      }
    }
  }
  // Choosing parts doesn't answer the request.
  EXPECT_EQ(m->CopyDone, CopyPending);
  EXPECT_EQ(m->CopyAdd, kEarlierTarget);
}

TEST_F(WindowCopyTest, TheSelectedRowIsGreenWithBlackTextAndCannotBeCleared) {
  auto w = Open(KindSet);
  // A setlist has 64 rows, so row 63 is the last one checked.
  w->Lbx_Copy->selectRow(5);
  const QAbstractItemModel* model = w->Lbx_Copy->model();
  for (int r : {0, 4, 5, 6, 63}) {
    const bool selected = r == 5;
    const QModelIndex index = model->index(r, 0);
    // The selected row has a green ground and black text; the others have a black ground and white
    // text.
    EXPECT_EQ(index.data(Qt::BackgroundRole).value<QBrush>().color(), ui::Color(selected ? ui::kRowGreen : ui::kBlack))
        << r;
    EXPECT_EQ(index.data(Qt::ForegroundRole).value<QBrush>().color(), ui::Color(selected ? ui::kBlack : ui::kWhite))
        << r;
  }
  // A control-click on the selected row would clear it in a plain list.
  const QRect cell = w->Lbx_Copy->visualRect(model->index(5, 0));
  QTest::mouseClick(w->Lbx_Copy->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
  // The row stays selected despite the control-click.
  EXPECT_EQ(w->Lbx_Copy->selectedRow(), 5);
  w->Btn_Copy->click();
  // Copy answers row 5, which confirms the selection held.
  EXPECT_EQ(m->CopyAdd, 5);
}

TEST_F(WindowCopyTest, CopyAnswersTheSelectedRowAndThePart) {
  // The rows cover both ends of each kind's list, the preset rows after Preset.900, and the switch
  // rows on either side of a page boundary (11, 12). part -1 keeps the PartAll that Open set, so
  // Copy must answer PartAll.
  const struct {
    std::int64_t kind;
    int row;
    int part;  // -1: none chosen
    std::int64_t area;
  } cases[] = {
      {KindPst, 0, -1, PartAll}, {KindPst, 899, 1, PartAud},  {KindPst, 900, 2, PartMidi}, {KindPst, 901, 3, PartTtl},
      {KindSng, 0, -1, PartAll}, {KindSng, 899, -1, PartAll}, {KindSet, 63, -1, PartAll},  {KindSw, 11, -1, PartAll},
      {KindSw, 12, -1, PartAll}, {KindSw, 95, -1, PartAll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row << " part " << c.part);
    auto w = Open(c.kind);
    if (c.part >= 0) Radios(*w)[static_cast<std::size_t>(c.part)]->click();
    w->Lbx_Copy->selectRow(c.row);
    w->Btn_Copy->click();
    EXPECT_FALSE(w->isVisible());
    // Copy also accepts the dialog, so a caller reading result() sees Accepted.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(m->CopyDone, CopyConfirmed);
    EXPECT_EQ(m->CopyAdd, c.row);
    EXPECT_EQ(m->CopyArea, c.area);
    EXPECT_EQ(m->CopyWhat, c.kind);
    // The close handlers that follow leave the confirmed answer.
    w->close();
    EXPECT_EQ(m->CopyDone, CopyConfirmed);
    EXPECT_EQ(m->image(), before->image());  // the dialog copies nothing itself
  }
}

TEST_F(WindowCopyTest, EveryOtherWayOutCancelsAndChangesNothingElse) {
  const struct {
    const char* name;
    std::function<void(WindowCopy&)> end;
  } ways[] = {
      {"CANCEL", [](WindowCopy& w) { w.Btn_Cancel->click(); }},
      {"Escape", [](WindowCopy& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"Escape in the list", [](WindowCopy& w) { QTest::keyClick(w.Lbx_Copy, Qt::Key_Escape); }},
      {"close box", [](WindowCopy& w) { w.close(); }},
  };
  for (std::int64_t kind : {KindPst, KindSw}) {
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << way.name << " kind " << kind);
      auto w = Open(kind);
      // A row is selected before leaving, so CopyAdd still being 37 shows that a cancel doesn't
      // answer the selection.
      w->Lbx_Copy->selectRow(3);
      way.end(*w);
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(m->CopyDone, CopyCancelled);
      EXPECT_EQ(m->CopyAdd, kEarlierTarget);
      // The part stays the PartAll that Open set.
      EXPECT_EQ(m->CopyArea, PartAll);
      EXPECT_EQ(m->CopyWhat, kind);
      EXPECT_EQ(m->image(), before->image());
    }
  }
}

TEST_F(WindowCopyTest, NoKeyPressesCopy) {
  auto w = Open(KindPst);
  // Focus goes to the list, so the keys also reach it the way a keyboard user would send them.
  w->Lbx_Copy->setFocus();
  // Return, Enter and Space often trigger a dialog's default or focused button; here none may copy
  // or close the dialog.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    QTest::keyClick(w.get(), key);
    QTest::keyClick(w->Lbx_Copy, key);
  }
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(m->CopyDone, CopyPending);
  EXPECT_EQ(m->CopyAdd, kEarlierTarget);
}

// In the dark look the part buttons show on the dialog's black ground, marked or not.
TEST_F(WindowCopyTest, PartButtonsShowOnBlack) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  // The palette is saved before the dark look goes on, so it can be restored after the check.
  const QPalette palette = QApplication::palette();
  ui::ApplyDarkLook(*app);
  auto w = Open(KindPst);
  const QImage image = w->grab().toImage();
  for (QRadioButton* button : Radios(*w)) {
    // The button's rect in dialog coordinates, to match the grabbed image.
    const QRect area(button->mapTo(w.get(), QPoint(0, 0)), button->size());
    int light = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) light += qGray(image.pixel(x, y)) >= 0x80;
    // At least 12 light pixels in a 20 by 20 button means something of it shows against the black
    // ground.
    EXPECT_GE(light, 12) << button->objectName().toStdString();
  }
  // Restores the saved palette and sets the Fusion style, so the tests that follow don't run in
  // the dark look.
  QApplication::setPalette(palette);
  QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace
}  // namespace zv::test
