// The page kit: a layout table builds typed members in their parents; bindings show bytes without
// writing them and write exactly their byte on a choice.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "model/Module1.h"
#include "support_ui/Hover.h"
#include "support_ui/Typing.h"
#include "widgets/Bindings.h"
#include "widgets/DisplayingScope.h"
#include "widgets/ListBox.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv::ui {
namespace {

struct SmallPage : QWidget {
  RoundBox* Rr_Box = nullptr;
  BevelButton* Btn_Go = nullptr;
  BevelButton* Btn_Off = nullptr;
  QLabel* Llb_Note = nullptr;
  PopupMenu* Dcb_Pick = nullptr;
  TitleField* Txf_Name = nullptr;
  Oval* Ovl_Sw1 = nullptr;
  Oval* Ovl_Sw2 = nullptr;
  ListBox* Lbx_Items = nullptr;
};

TEST(PageLayout, BuildsEachRowAsItsMemberInsideItsParent) {
  SmallPage page;
  page.resize(600, 400);
  // clang-format off
  static const LayoutRow<SmallPage> kRows[] = {
    {ZV_CONTROL(Rr_Box),   nullptr,  {100, 50, 300, 200}, "",        {},        Look::Box},
    {ZV_CONTROL(Btn_Go),   "Rr_Box", {120, 60, 80, 25},   "GO",      Bold(13),  Look::LitButton, "Starts it."},
    {ZV_CONTROL(Btn_Off),  "Rr_Box", {120, 100, 80, 25},  "OFF",     Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Llb_Note), "Rr_Box", {220, 60, 150, 20},  "A note",  Plain(14), Look::CaptionRight, nullptr, true},
    {ZV_CONTROL(Dcb_Pick), nullptr,  {10, 300, 80, 22},   "",        Data(14),  Look::Popup},
    {ZV_CONTROL(Txf_Name), nullptr,  {10, 340, 160, 22},  "",        Data(14),  Look::Field},
  };
  // clang-format on
  BuildPage(page, kRows);

  ASSERT_NE(page.Btn_Go, nullptr);
  EXPECT_EQ(page.Btn_Go->objectName(), "Btn_Go");
  EXPECT_EQ(page.Btn_Go->parentWidget(), page.Rr_Box);
  EXPECT_EQ(page.Btn_Go->geometry(), QRect(20, 10, 80, 25));  // page place moved into the box
  EXPECT_EQ(page.Btn_Go->text(), "GO");
  EXPECT_EQ(page.Btn_Go->toolTip(), "Starts it.");
  EXPECT_EQ(page.Btn_Go->backgroundColor(), Color(kLit));
  EXPECT_EQ(page.Btn_Off->backgroundColor(), Color(kBlack));
  EXPECT_EQ(page.Btn_Off->textColor(), Color(kDarkText));
  EXPECT_TRUE(page.Llb_Note->isHidden());
  EXPECT_EQ(page.Llb_Note->text(), "A note");
  EXPECT_TRUE(page.Llb_Note->alignment() & Qt::AlignRight);
  EXPECT_EQ(page.Dcb_Pick->parentWidget(), &page);
  EXPECT_EQ(page.Dcb_Pick->geometry(), QRect(10, 300, 80, 22));
  EXPECT_EQ(page.Dcb_Pick->font().pixelSize(), 14);
  EXPECT_EQ(page.Txf_Name->palette().color(QPalette::Base), Color(kWhite));
  EXPECT_TRUE(CheckLayout(&page).empty());
}

TEST(PageLayout, CheckFindsDuplicatesChildrenOutsideAndCaptionsThatDoNotFit) {
  SmallPage page;
  page.resize(600, 400);
  static const LayoutRow<SmallPage> kRows[] = {
      {ZV_CONTROL(Rr_Box), nullptr, {100, 50, 100, 100}, "", {}, Look::Box},
      {ZV_CONTROL(Btn_Go), "Rr_Box", {150, 60, 80, 25}, "GO", Bold(13), Look::LitButton},  // past the right edge
      {ZV_CONTROL(Btn_Off), nullptr, {10, 10, 80, 25}, "OFF", Bold(13), Look::DarkButton},
  };
  BuildPage(page, kRows);
  page.Btn_Off->setObjectName("Btn_Go");
  auto* label = new QLabel("A caption far too long for its place", &page);
  label->setObjectName("Llb_Long");
  label->setGeometry(0, 0, 20, 20);

  const std::vector<QString> problems = CheckLayout(&page);
  auto mentions = [&](const QString& what) {
    return std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(what); });
  };
  EXPECT_TRUE(mentions("Btn_Go: name used twice"));
  EXPECT_TRUE(mentions("lies outside Rr_Box"));
  EXPECT_TRUE(mentions("Llb_Long: caption wider"));
}

TEST(PageLayout, CaptionsWidenToTheirTextKeepingTheirAnchor) {
  SmallPage page;
  static const LayoutRow<SmallPage> kRows[] = {
      {ZV_CONTROL(Llb_Note), nullptr, {300, 10, 4, 20}, "Right anchored", Plain(14), Look::CaptionRight},
  };
  BuildPage(page, kRows);
  EXPECT_EQ(page.Llb_Note->geometry().right(), 303);
  EXPECT_GE(page.Llb_Note->width(), page.Llb_Note->fontMetrics().horizontalAdvance("Right anchored"));
}

// Hints come from the rows: entering a control writes its row's sentence into the help line,
// leaving clears it; rows without a hint leave the line alone. Repeated controls each have a row.
TEST(PageLayout, RowsWithAHintWriteItWhileThePointerIsOverTheControl) {
  using test::PointerEnters;
  using test::PointerLeaves;
  SmallPage page;
  page.resize(600, 400);
  constexpr const char* kSwitch = "Click to selelct a switch.";
  // clang-format off
  static const LayoutRow<SmallPage> kRows[] = {
    {ZV_CONTROL(Rr_Box),    nullptr,  {100, 50, 300, 200}, "",   {},       Look::Box},
    {ZV_CONTROL(Btn_Go),    "Rr_Box", {120, 60, 80, 25},   "GO", Bold(13), Look::LitButton, "Starts it.", false, "Click to go."},
    {ZV_CONTROL(Btn_Off),   "Rr_Box", {120, 100, 80, 25},  "OFF", Bold(13), Look::DarkButton},
    {ZV_CONTROL(Ovl_Sw1),   "Rr_Box", {220, 60, 40, 40},   "",   {},       Look::Plain, nullptr, false, kSwitch},
    {ZV_CONTROL(Ovl_Sw2),   "Rr_Box", {280, 60, 40, 40},   "",   {},       Look::Plain, nullptr, false, kSwitch},
    {ZV_CONTROL(Txf_Name),  nullptr,  {10, 340, 160, 22},  "",   Data(14), Look::Field, nullptr, false, "Enter a name."},
    {ZV_CONTROL(Lbx_Items), nullptr,  {200, 300, 200, 90}, "",   Data(14), Look::Plain, nullptr, false, "Pick one."},
  };
  // clang-format on
  QStringList line;
  BuildPage(page, kRows, [&line](const QString& text) { line.push_back(text); });
  EXPECT_TRUE(line.isEmpty()) << "building writes nothing";

  const std::pair<QWidget*, QString> cases[] = {{page.Btn_Go, "Click to go."},
                                                {page.Ovl_Sw1, kSwitch},
                                                {page.Ovl_Sw2, kSwitch},
                                                {page.Txf_Name, "Enter a name."},
                                                {page.Lbx_Items, "Pick one."}};
  for (const auto& [control, hint] : cases) {
    line.clear();
    PointerEnters(control);
    PointerLeaves(control);
    EXPECT_EQ(line, QStringList({hint, QString()})) << control->objectName().toStdString();
  }
  EXPECT_EQ(page.Btn_Go->toolTip(), "Starts it.");

  line.clear();
  PointerEnters(page.Btn_Off);
  PointerLeaves(page.Btn_Off);
  PointerEnters(page.Rr_Box);
  EXPECT_TRUE(line.isEmpty()) << "a row without a hint leaves the help line as it is";

  // The list's rows lie in its viewport: the pointer over them is still over the list.
  line.clear();
  PointerEnters(page.Lbx_Items);
  PointerEnters(page.Lbx_Items->viewport());
  EXPECT_EQ(line, QStringList({"Pick one."}));
}

// The hint shows only while the pointer is over its control: an Enter that finds the pointer
// elsewhere writes nothing, and when a menu or a dialog closes the line shows the hint of the
// control then under the pointer, or nothing.
TEST(PageLayout, HintsFollowThePointerWhenAMenuOrADialogCloses) {
  SmallPage page;
  page.resize(600, 400);
  // clang-format off
  static const LayoutRow<SmallPage> kRows[] = {
    {ZV_CONTROL(Ovl_Sw1),   nullptr, {20, 20, 40, 40},    "", {},       Look::Plain, nullptr, false, "Switch one."},
    {ZV_CONTROL(Lbx_Items), nullptr, {200, 20, 200, 90},  "", Data(14), Look::Plain, nullptr, false, "Pick one."},
    {ZV_CONTROL(Llb_Note),  nullptr, {20, 300, 200, 20},  "Note", Plain(13), Look::CaptionLeft},
  };
  // clang-format on
  QString line = "unset";
  BuildPage(page, kRows, [&line](const QString& text) { line = text; });
  page.show();
  // A press that an earlier test left unreleased would make every pointer move a drag.
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) QTest::mouseRelease(&page, button);
  const QPoint cursorBefore = QCursor::pos();
  const auto pointTo = [](QWidget* w, QPoint at) {
    QCursor::setPos(w->mapToGlobal(at));
    QApplication::processEvents();
  };
  const QPoint onList = page.Lbx_Items->rect().center();
  const QPoint onNote = QPoint(5, 10);

  // An Enter whose pointer lies outside the control writes nothing (the pointer first moved off
  // whatever control of the page it may have rested on as the page showed).
  pointTo(page.Llb_Note, onNote);
  line = "unset";
  const QPointF outside = page.Ovl_Sw1->mapToGlobal(QPointF(60, 60));
  QEnterEvent enter(QPointF(60, 60), page.Ovl_Sw1->mapTo(&page, QPointF(60, 60)), outside);
  QApplication::sendEvent(page.Ovl_Sw1, &enter);
  EXPECT_EQ(line, "unset");

  struct Case {
    const char* name;
    QWidget* endsOver;
    QPoint at;
    QString expected;
  };
  const Case cases[] = {{"off every control", page.Llb_Note, onNote, ""},
                        {"over another control", page.Ovl_Sw1, {20, 20}, "Switch one."},
                        {"over the list again", page.Lbx_Items->viewport(), {30, 30}, "Pick one."}};
  for (bool dialog : {false, true}) {
    for (const Case& c : cases) {
      const std::string what = std::string(dialog ? "dialog, " : "menu, ") + c.name;
      pointTo(page.Lbx_Items, onList);
      ASSERT_EQ(line, "Pick one.") << what;
      QTimer::singleShot(0, &page, [&] {
        pointTo(c.endsOver, c.at);
        QWidget* open = dialog ? QApplication::activeModalWidget() : QApplication::activePopupWidget();
        ASSERT_NE(open, nullptr) << what;
        open->close();
      });
      if (dialog) {
        QDialog box(&page);
        box.exec();
      } else {
        QMenu menu(&page);
        menu.addAction("Copy to");
        menu.exec(page.Lbx_Items->mapToGlobal(onList));
      }
      EXPECT_EQ(line, c.expected) << what;
      // The Enter a closing popup may send to the control it was opened from.
      const QPointF pointer = QPointF(QCursor::pos());
      QEnterEvent back(page.Lbx_Items->mapFromGlobal(pointer), page.mapFromGlobal(pointer), pointer);
      QApplication::sendEvent(page.Lbx_Items, &back);
      EXPECT_EQ(line, c.expected) << what << ", after an Enter sent to the list";
    }
  }
  QCursor::setPos(cursorBefore);
}

// A page disabled or enabled under a resting pointer (a transfer begins or ends): the help line
// shows the hint of the control under the pointer, whatever Enter and Leave events came before.
TEST(PageLayout, HintsFollowThePointerWhenAPageIsDisabledOrEnabled) {
  QWidget window;
  window.resize(600, 400);
  auto* panel = new PagePanel(&window);
  panel->setGeometry(0, 0, 600, 400);
  auto* page = new SmallPage;
  page->resize(600, 400);
  // clang-format off
  static const LayoutRow<SmallPage> kRows[] = {
    {ZV_CONTROL(Ovl_Sw1),   nullptr, {20, 20, 40, 40},    "", {},       Look::Plain, nullptr, false, "Switch one."},
    {ZV_CONTROL(Lbx_Items), nullptr, {200, 20, 200, 90},  "", Data(14), Look::Plain, nullptr, false, "Pick one."},
  };
  // clang-format on
  QString line;
  BuildPage(*page, kRows, [&line](const QString& text) { line = text; });
  panel->addPage(page, 0, 0);
  window.show();
  const QPoint cursorBefore = QCursor::pos();
  for (bool enable : {false, true}) {
    QCursor::setPos(page->Ovl_Sw1->mapToGlobal(QPoint(20, 20)));
    test::PointerEnters(page->Lbx_Items);  // the list's hint stays up as the pointer moves on
    ASSERT_EQ(line, "Pick one.");
    page->setEnabled(enable);
    EXPECT_EQ(line, "Switch one.") << (enable ? "enabled" : "disabled");
  }
  QCursor::setPos(cursorBefore);
}

TEST(PageLayout, CaptionsGrowToTheirFontsHeightKeepingTheirMiddleLine) {
  SmallPage page;
  static const LayoutRow<SmallPage> kRows[] = {
      {ZV_CONTROL(Llb_Note), nullptr, {10, 100, 200, 14}, "Page.1", Data(22), Look::Caption},
  };
  BuildPage(page, kRows);
  const QRect r = page.Llb_Note->geometry();
  EXPECT_GE(r.height(), page.Llb_Note->fontMetrics().height());
  EXPECT_LE(std::abs(r.center().y() - QRect(10, 100, 200, 14).center().y()), 1);
  EXPECT_TRUE(CheckLayout(&page).empty());
}

// Texts a page sets at run time are checked like those it shows now: a popup's rows, a list's
// cells and declared column texts, a field's text, a button's caption, a caption that its font
// makes higher than its place.
TEST(PageLayout, CheckMeasuresEveryTextAControlShowsOrMayShow) {
  SmallPage page;
  page.resize(600, 400);
  static const LayoutRow<SmallPage> kRows[] = {
      {ZV_CONTROL(Llb_Note), nullptr, {10, 10, 200, 20}, "Null", Plain(13), Look::CaptionLeft},
      {ZV_CONTROL(Dcb_Pick), nullptr, {10, 40, 100, 18}, "", Data(14), Look::Popup},
      {ZV_CONTROL(Txf_Name), nullptr, {10, 70, 170, 22}, "", Data(14), Look::Field},
      {ZV_CONTROL(Btn_Go), nullptr, {10, 100, 80, 25}, "GO", Bold(13), Look::LitButton},
  };
  BuildPage(page, kRows);
  auto* list = new ListBox(2, &page);
  list->setObjectName("Lbx_Rows");
  list->setFont(DataFont(14));
  list->setGeometry(220, 10, 300, 80);
  list->setColumnWidths({60, 240});
  list->addRow({"P.001", "Preset.001"});
  page.Dcb_Pick->refill({"PC", "CC"}, 0);
  page.Txf_Name->setText(kWidestTitle);
  ASSERT_TRUE(CheckLayout(&page).empty()) << CheckLayout(&page).front().toStdString();

  const auto problems = [&page] {
    QStringList all;
    for (const QString& p : CheckLayout(&page)) all << p;
    return all.join('\n').toStdString();
  };
  MayShow(page.Llb_Note, {"Max. Value", "A caption far wider than two hundred pixels in any face"});
  EXPECT_GE(page.Llb_Note->width(),
            page.Llb_Note->fontMetrics().horizontalAdvance("A caption far wider than two hundred pixels in any face"))
      << "a caption takes the widest text it may show";
  EXPECT_EQ(page.Llb_Note->x(), 10) << "keeping the edge it is aligned to";
  page.Llb_Note->setFont(SystemFont(24));  // a larger face after the fit
  page.Dcb_Pick->refill({"PC", "A row far too wide for the popup"}, 0);
  MayShowInColumn(list, 0, {"A cell wider than sixty pixels"});
  list->setCell(0, 1, "A cell that is also far wider than its column");
  MayShow(page.Txf_Name, {"A text wider than the field"});
  page.Btn_Go->setText("A caption wider than the button");
  const std::string found = problems();
  for (const char* expected : {"Llb_Note: caption \"A caption far wider", "Dcb_Pick: row \"A row far too wide",
                               "Lbx_Rows: cell \"A cell wider", "Lbx_Rows: cell \"A cell that is also",
                               "Txf_Name: text \"A text wider", "Btn_Go: caption \"A caption wider"}) {
    EXPECT_NE(found.find(expected), std::string::npos) << expected << " in\n" << found;
  }
  EXPECT_EQ(found.find("Max. Value"), std::string::npos) << "a text that fits is no problem";

  page.Llb_Note->setFont(DataFont(30));
  EXPECT_NE(problems().find("Llb_Note: caption higher than its place"), std::string::npos);
}

// The vertical scroll bar of a list whose rows need it covers the right edge of the last column: a
// text there fits only in what the bar leaves.
TEST(PageLayout, CheckMeasuresTheLastColumnUpToTheScrollBar) {
  QWidget page;
  page.resize(400, 200);
  auto* list = new ListBox(2, &page);
  list->setObjectName("Lbx_Rows");
  list->setFont(DataFont(14));
  list->setGeometry(10, 10, 300, 60);
  const int frame = list->frameWidth();
  list->setColumnWidths({100, 200 - 2 * frame});
  const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  // A text as wide as the whole column, less what the bar takes and a few pixels.
  QString text;
  while (list->fontMetrics().horizontalAdvance(text + "W") <= 200 - 2 * frame - 2 * ListBox::kTextMargin - bar / 2) {
    text += "W";
  }
  list->addRow({"One", text});
  ASSERT_TRUE(CheckLayout(&page).empty()) << "one row: no scroll bar";
  for (int r = 0; r < 20; ++r) list->addRow({"More", ""});
  const std::vector<QString> problems = CheckLayout(&page);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(problems[0].startsWith("Lbx_Rows: cell \"W")) << problems[0].toStdString();
}

// A list asked for whole rows fills its view with exactly that many rows and keeps them whole; the
// layout check finds a list that shows a row cut.
TEST(ListBoxRows, VisibleRowsFillTheViewExactly) {
  QWidget page;
  page.resize(400, 300);
  struct Case {
    int height;
    int rows;
  };
  for (const auto [height, rows] : {Case{72, 4}, Case{105, 5}, Case{90, 4}}) {
    ListBox list(2, &page);
    list.setObjectName("Lbx_Few");
    list.setFont(DataFont(14));
    list.setGeometry(10, 10, 300, height);
    for (int r = 0; r < 10; ++r) list.addRow({QString::number(r), "x"});
    list.setVisibleRows(rows);
    EXPECT_EQ(list.height() - 2 * list.frameWidth(), rows * list.rowHeight(0)) << height;
    EXPECT_GE(list.rowHeight(0), list.fontMetrics().height()) << height;
    EXPECT_LE(height - list.height(), rows - 1) << "the list keeps its place but for the pixels left over";
    EXPECT_TRUE(CheckLayout(&page).empty()) << height;
    list.resize(list.width(), list.height() + 5);
    EXPECT_FALSE(CheckLayout(&page).empty()) << height;
  }
}

class Bindings : public ::testing::Test {
 protected:
  DeviceImage image;
  int record = 0;
  int written = 0;
  Byte* Byte3() { return ByteAt(image.DataPst, record, 3); }
};

TEST_F(Bindings, PopupShowsTheStoredRowAndWritesOnlyOnAChoice) {
  PopupMenu popup;
  const Choices rows = {{"Off", 0}, {"Low", 10}, {"High", 20}};
  auto* binding = new PopupBinding(
      &popup, [this] { return Byte3(); }, [&] { return rows; }, [this] { ++written; });

  struct Case {
    std::int64_t record;
    Byte stored;
    int shown;
  };
  const Case cases[] = {{0, 10, 1}, {0, 20, 2}, {0, 7, -1}, {0, 255, -1}, {5, 0, 0}, {901, 0, -1}};
  for (const Case& c : cases) {
    record = static_cast<int>(c.record);
    if (Byte* b = Byte3()) *b = c.stored;
    const DeviceImage before = image;
    binding->refresh();
    EXPECT_EQ(popup.selectedRow(), c.shown) << c.record << " " << int(c.stored);
    EXPECT_EQ(image, before);
    EXPECT_EQ(written, 0);
  }

  record = 2;
  image.DataPst[2][3] = 99;  // no row: shows nothing
  binding->refresh();
  popup.selectRow(2);
  EXPECT_EQ(image.DataPst[2][3], 20);
  EXPECT_EQ(image.DataPst[2][2], 0);
  EXPECT_EQ(image.DataPst[2][4], 0);
  EXPECT_EQ(written, 1);

  record = 901;  // no record: a choice writes nothing
  popup.selectRow(0);
  EXPECT_EQ(written, 1);
}

TEST_F(Bindings, PopupRowsFollowTheirSource) {
  PopupMenu popup;
  int count = 2;
  auto* binding = new PopupBinding(
      &popup, [this] { return Byte3(); }, [&] { return NumberChoices(0, count - 1); });
  binding->refresh();
  EXPECT_EQ(popup.count(), 2);
  count = 5;
  image.DataPst[0][3] = 4;
  binding->refresh();
  EXPECT_EQ(popup.count(), 5);
  EXPECT_EQ(popup.selectedRow(), 4);
  EXPECT_EQ(image.DataPst[0][3], 4);
}

TEST_F(Bindings, PopupOnRulesShowsTheirRowAndStoresThroughThem) {
  PopupMenu popup;
  Choices rows = {{"A", 0}, {"B", 1}, {"C", 2}};
  int shown = 1;
  std::vector<int> stored;
  bool stores = true;
  auto* binding = new PopupBinding(&popup,
                                   PopupBinding::Rules{[&] { return rows; }, [&] { return shown; },
                                                       [&](int row) {
                                                         stored.push_back(row);
                                                         return stores;
                                                       }},
                                   [this] { ++written; });

  for (const int s : {1, 2, -1, 3, 99, 0}) {  // rows outside the popup show none
    shown = s;
    binding->refresh();
    EXPECT_EQ(popup.selectedRow(), s >= 0 && s < 3 ? s : -1) << s;
  }
  EXPECT_TRUE(stored.empty());  // a refresh stores nothing

  popup.selectRow(2);
  EXPECT_EQ(stored, std::vector<int>{2});
  EXPECT_EQ(written, 1);
  shown = 2;
  stores = false;  // the rule refused: nothing follows the choice, and the stored row shows again
  popup.selectRow(1);
  EXPECT_EQ(stored, (std::vector<int>{2, 1}));
  EXPECT_EQ(written, 1);
  EXPECT_EQ(popup.selectedRow(), 2);

  rows = {{"X", 5}};  // new rows: the popup follows them on the next refresh
  shown = 0;
  binding->refresh();
  EXPECT_EQ(popup.count(), 1);
  EXPECT_EQ(popup.selectedRow(), 0);
}

TEST_F(Bindings, PopupTakesNoChoiceWhileThePageIsBusy) {
  PopupMenu popup;
  bool busy = true;
  std::vector<int> stored;
  auto* binding = new PopupBinding(&popup,
                                   {.rows =
                                        [] {
                                          return Choices{{"A", 0}, {"B", 1}, {"C", 2}};
                                        },
                                    .shownRow = [] { return 0; },
                                    .store =
                                        [&](int row) {
                                          stored.push_back(row);
                                          return true;
                                        },
                                    .busy = [&] { return busy; }},
                                   [this] { ++written; });
  binding->refresh();
  popup.selectRow(2);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(written, 0);
  EXPECT_EQ(popup.selectedRow(), 0) << "the refused choice is not left showing";
  busy = false;
  popup.selectRow(2);
  EXPECT_EQ(stored, std::vector<int>{2});
  EXPECT_EQ(written, 1);
}

TEST_F(Bindings, WriteOnlyPopupSelectsNoRow) {
  PopupMenu popup;
  image.DataPst[0][3] = 1;
  auto* binding = new PopupBinding(
      &popup, [this] { return Byte3(); }, [] { return NumberChoices(0, 3); }, {}, PopupBinding::Shows::Nothing);
  binding->refresh();
  EXPECT_EQ(popup.selectedRow(), -1);
  popup.selectRow(3);
  EXPECT_EQ(image.DataPst[0][3], 3);
  binding->refresh();
  EXPECT_EQ(popup.selectedRow(), -1);
}

TEST_F(Bindings, OvalShowsAndTogglesOneBit) {
  Oval oval;
  const QColor on = Color(kLit);
  const QColor off = Color(kBlack);
  auto* binding = new BitOvalBinding(
      &oval, [this] { return Byte3(); }, 2, on, off, [this] { ++written; });
  image.DataPst[0][3] = 0b1111'1011;
  binding->refresh();
  EXPECT_EQ(oval.fillColor(), off);
  EXPECT_EQ(written, 0);
  QTest::mousePress(&oval, Qt::LeftButton);
  EXPECT_EQ(image.DataPst[0][3], 0xFF);
  EXPECT_EQ(oval.fillColor(), on);
  EXPECT_EQ(written, 1);

  record = 901;
  binding->refresh();
  EXPECT_EQ(oval.fillColor(), off);
  QTest::mousePress(&oval, Qt::LeftButton);
  EXPECT_EQ(written, 1);

  auto* outside = new BitOvalBinding(
      &oval, [this] { return ByteAt(image.DataPst, 0, 3); }, 9, on, off);
  outside->refresh();
  EXPECT_EQ(oval.fillColor(), off);
}

TEST_F(Bindings, TitleFieldShowsTheTitleAndStoresTypedTextByTheTitleRule) {
  TitleField field;
  auto title = [this]() -> std::span<Byte> {
    if (record < 0 || record > 900) return {};
    return std::span<Byte>(image.DataPst[static_cast<std::size_t>(record)]).subspan(176, 16);
  };
  auto* binding = new TitleBinding(&field, title, [this] { ++written; });
  const char* stored = "  Lead  Tone    ";
  std::copy(stored, stored + 16, image.DataPst[0].begin() + 176);
  binding->refresh();
  EXPECT_EQ(field.text(), "Lead  Tone");
  EXPECT_EQ(written, 0);

  field.selectAll();
  test::TypeText(&field, QString::fromUtf8("Solo~é"));
  EXPECT_EQ(std::string(image.DataPst[0].begin() + 176, image.DataPst[0].end()), "Solo**          ");
  EXPECT_EQ(written, 6);  // each key that changed the text

  record = 901;
  binding->refresh();
  EXPECT_TRUE(field.text().isEmpty());
  QTest::keyClick(&field, Qt::Key_A);
  EXPECT_EQ(written, 6);
}

// A key release that leaves the title as it was shown stores nothing, so a title with leading
// blanks or characters the title rule would replace survives arrow keys, Shift and the release
// of a key pressed elsewhere; a real edit, undone edits included, stores.
TEST_F(Bindings, TitleKeyReleaseWithoutAnEditStoresNothing) {
  TitleField field;
  auto title = [this] { return std::span<Byte>(image.DataPst[0]).subspan(176, 16); };
  auto* binding = new TitleBinding(&field, title, [this] { ++written; });
  const std::string stored = "  {Lead}\xE9       ";
  std::copy(stored.begin(), stored.end(), image.DataPst[0].begin() + 176);
  binding->refresh();
  const auto bytes = [this] { return std::string(image.DataPst[0].begin() + 176, image.DataPst[0].end()); };

  for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Return}) {
    QTest::keyClick(&field, key);
  }
  QTest::keyRelease(&field, Qt::Key_Return);  // the press went to a popup or a menu
  EXPECT_EQ(written, 0);
  EXPECT_EQ(bytes(), stored);

  QTest::keyClick(&field, Qt::Key_End);
  QTest::keyClick(&field, Qt::Key_X);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(bytes(), "*Lead**x        ");
  QTest::keyClick(&field, Qt::Key_Shift);  // no further change: not stored again
  EXPECT_EQ(written, 1);
  QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);  // undone: the shown text is stored again
  EXPECT_EQ(written, 2);
  EXPECT_EQ(field.text(), TitleToDisplay("{Lead}\xE9"));
  EXPECT_EQ(bytes(), "*Lead**         ");

  binding->refresh();  // shown anew by code: a release stores nothing
  QTest::keyClick(&field, Qt::Key_Shift);
  EXPECT_EQ(written, 2);
}

// A page's own title rule stores each edit in place of the plain one; the binding still shows the
// title, stores nothing without an edit and nothing while no title is bound.
TEST_F(Bindings, TitleFieldMayStoreByThePagesTitleRule) {
  TitleField field;
  std::vector<std::u32string> typed;
  auto title = [this]() -> std::span<Byte> {
    if (record < 0 || record > 900) return {};
    return std::span<Byte>(image.DataPst[static_cast<std::size_t>(record)]).subspan(176, 16);
  };
  auto* binding = new TitleBinding(&field, title, [&](std::u32string_view text) { typed.emplace_back(text); });
  const std::string stored = "Preset.001      ";
  std::copy(stored.begin(), stored.end(), image.DataPst[0].begin() + 176);
  const auto before = image.DataPst[0];
  binding->refresh();
  EXPECT_EQ(field.text(), "Preset.001");
  QTest::keyClick(&field, Qt::Key_Shift);
  EXPECT_TRUE(typed.empty());

  QTest::keyClick(&field, Qt::Key_End);
  QTest::keyClick(&field, Qt::Key_Backspace);
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0], U"Preset.00");
  EXPECT_EQ(image.DataPst[0], before) << "the page's rule alone stores";

  record = 901;
  binding->refresh();
  QTest::keyClick(&field, Qt::Key_A);
  EXPECT_EQ(typed.size(), 1u);
}

// The displaying flag is 1 inside the scope and gets back its previous value on every way out, so
// a refill nested in another leaves the outer one's flag set.
TEST(DisplayingScope, HoldsTheFlagForItsScopeAndRestoresItOnEveryWayOut) {
  std::int64_t flag = 0;
  {
    const DisplayingScope outer(flag);
    EXPECT_EQ(flag, 1);
    {
      const DisplayingScope inner(flag);
      EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(flag, 1) << "the outer refill is still running";
  }
  EXPECT_EQ(flag, 0);

  const auto refill = [&flag](bool early) {
    const DisplayingScope displaying(flag);
    if (early) return;
    throw std::runtime_error("refill failed");
  };
  refill(true);
  EXPECT_EQ(flag, 0);
  EXPECT_THROW(refill(false), std::runtime_error);
  EXPECT_EQ(flag, 0);
}

}  // namespace
}  // namespace zv::ui
