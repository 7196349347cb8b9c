// The "Data Show" window: layout, choosers, Show, Edit and Apply.
#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "SecretFixture.h"
#include "app/Main.h"
#include "dialogs/ServiceAreas.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/PageCursors.h"
#include "support_ui/Placement.h"
#include "widgets/Look.h"

namespace zv::test {
namespace {

using namespace zv::service;

// Exercises the "Data Show" service window inside the running main window, through helpers that
// choose an area, record, offset and value, press Edit and read the byte view. Choosing an area
// refills the record, offset and value choosers. Show copies the chosen record into the
// sixteen-column view, and the view stays as it is until the next Show. Edit writes one byte into
// the image and lists the record again. Apply carries the image into tables such as the preset
// titles and device offsets, and resets every page cursor. The service-area functions are the
// reference for names and counts.
class WindowSecretTest : public SecretFixture {};

TEST_F(WindowSecretTest, WindowAndControlsStandWhereTheyBelong) {
  WindowSecret* win = w();
  EXPECT_EQ(win->windowTitle(), "Data Show");
  EXPECT_EQ(win->size(), QSize(1200, 400));
  // Equal minimum and maximum sizes fix the window at 1200 by 400.
  EXPECT_EQ(win->minimumSize(), win->maximumSize());
  EXPECT_FALSE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The window has minimize and close buttons but no maximize, which fits the fixed size.
  EXPECT_TRUE(win->windowFlags() & Qt::WindowCloseButtonHint);

  struct Place {
    const char* name;
    const char* box;  // parent framed box, nullptr for the window
    QRect rect;       // window coordinates
  };
  const std::vector<Place> places = {
      {"RoundRectangle2", nullptr, {50, 33, 570, 50}},           {"Lbl_Sd2", "RoundRectangle2", {64, 47, 40, 20}},
      {"Dcb_SdArea", "RoundRectangle2", {114, 46, 150, 22}},     {"Lbl_Sd3", "RoundRectangle2", {280, 47, 40, 20}},
      {"Dcb_SdAddress", "RoundRectangle2", {330, 46, 150, 22}},  {"Btn_SdShow", "RoundRectangle2", {510, 48, 80, 22}},
      {"RoundRectangle4", nullptr, {650, 33, 500, 50}},          {"Lbl_Sd4", "RoundRectangle4", {664, 47, 33, 20}},
      {"Dcb_SdData1", "RoundRectangle4", {707, 46, 80, 22}},     {"Lbl_Sd5", "RoundRectangle4", {800, 47, 33, 20}},
      {"Dcb_SdData2", "RoundRectangle4", {843, 46, 80, 22}},     {"Btn_SdEdit", "RoundRectangle4", {953, 48, 80, 22}},
      {"Btn_SdApply", "RoundRectangle4", {1052, 48, 80, 22}},    {"RoundRectangle3", nullptr, {50, 110, 1100, 260}},
      {"Lbx_ShowData", "RoundRectangle3", {60, 120, 1080, 240}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    auto* control = win->findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr);
    // Controls with no framed box hang directly on the window.
    EXPECT_EQ(control->parentWidget()->objectName(), p.box ? p.box : "WindowSecret");
    EXPECT_TRUE(StandsAt(control, win, p.rect));
  }

  EXPECT_EQ(win->Lbl_Sd2->text(), "Area 1");
  EXPECT_EQ(win->Lbl_Sd3->text(), "Area 2");
  EXPECT_EQ(win->Lbl_Sd4->text(), "Add");
  EXPECT_EQ(win->Lbl_Sd5->text(), "Data");
  // Captions are right-aligned toward the chooser they name.
  EXPECT_EQ(win->Lbl_Sd2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(win->Lbl_Sd2->font().pixelSize(), ui::SystemFont(13).pixelSize());
  EXPECT_EQ(win->Dcb_SdData2->font().family(), ui::DataFont(14).family());
  EXPECT_EQ(win->Dcb_SdData2->font().pixelSize(), ui::DataFont(14).pixelSize());
  EXPECT_EQ(win->Btn_SdShow->text(), "Show");
  EXPECT_EQ(win->Btn_SdEdit->text(), "Edit");
  EXPECT_EQ(win->Btn_SdApply->text(), "Apply");
  // Sixteen columns hold the sixteen cells of a view row.
  EXPECT_EQ(win->Lbx_ShowData->columnCount(), 16);
}

TEST_F(WindowSecretTest, OpensOnPresetOneWithNoByteChosenAndAnEmptyView) {
  WindowSecret* win = w();
  // The window opens on area 0, Preset, and record 0, Preset.001.
  EXPECT_EQ(win->SdArea(), 0);
  EXPECT_EQ(win->SdAddress(), 0);
  EXPECT_EQ(Rows(win->Dcb_SdArea), QStringList({"Preset", "Song", "Setlist", "Switch", "Global", "PageTitle",
                                                "Device Title", "Device Info", "SysEx", "Secret"}));
  EXPECT_EQ(win->Dcb_SdArea->selectedRow(), 0);
  // 901 records: Preset.001 to Preset.900, then Preset.GLB.
  EXPECT_EQ(win->Dcb_SdAddress->count(), 901);
  EXPECT_EQ(win->Dcb_SdAddress->selectedRow(), 0);
  EXPECT_TRUE(win->Dcb_SdAddress->isEnabled());
  EXPECT_EQ(win->Dcb_SdData1->count(), 192);
  // -1 means no offset is chosen, so Edit has nothing to write yet.
  EXPECT_EQ(win->Dcb_SdData1->selectedRow(), -1);
  EXPECT_EQ(win->Dcb_SdData2->count(), 256);
  EXPECT_EQ(win->Dcb_SdData2->selectedRow(), -1);
  // The view stays empty until Show is pressed.
  EXPECT_EQ(ViewRows(), 0);
}

TEST_F(WindowSecretTest, AreaChoiceFillsTheChoosersOfThatArea) {
  struct Case {
    int area;
    int records;
    const char* firstRecord;
    const char* lastRecord;
    bool enabled;
    int offsets;
  };
  // SysEx comes first, so the very first pick changes the area away from the Preset the window
  // opens on.
  const std::vector<Case> cases = {
      {SdSysEx, 64, "SysEx.01", "SysEx.64", true, 16},
      {SdPreset, 901, "Preset.001", "Preset.GLB", true, 192},
      {SdSong, 900, "Song.001", "Song.900", true, 64},
      {SdSetlist, 64, "Setlist.01", "Setlist.64", true, 256},
      {SdSwitch, 96, "Pg.1  Sw.01", "Pg.8  Sw.12", true, 128},
      {SdGlobal, 8, "Null", "Null", false, 64},
      {SdPageTitle, 8, "Null", "Null", false, 256},
      {SdDeviceTitle, 8, "Null", "Null", false, 256},
      {SdDeviceInfo, 8, "Null", "Null", false, 256},
      {SdSecret, 8, "Null", "Null", false, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AreaName(c.area));
    w()->Dcb_SdArea->selectRow(c.area);
    EXPECT_EQ(w()->SdArea(), c.area);
    EXPECT_EQ(w()->SdAddress(), 0);
    // Single blocks still list eight Null rows but disable the record chooser.
    ASSERT_EQ(w()->Dcb_SdAddress->count(), c.records);
    EXPECT_EQ(w()->Dcb_SdAddress->itemText(0), c.firstRecord);
    EXPECT_EQ(w()->Dcb_SdAddress->itemText(c.records - 1), c.lastRecord);
    EXPECT_EQ(w()->Dcb_SdAddress->selectedRow(), 0);
    EXPECT_EQ(w()->Dcb_SdAddress->isEnabled(), c.enabled);
    ASSERT_EQ(w()->Dcb_SdData1->count(), c.offsets);
    // The last offset text reads as offsets-1, e.g. "015" for the 16 bytes of a SysEx slot.
    EXPECT_EQ(w()->Dcb_SdData1->itemText(c.offsets - 1).toInt(), c.offsets - 1);
    // Offset and value start unchosen again in every area.
    EXPECT_EQ(w()->Dcb_SdData1->selectedRow(), -1);
    EXPECT_EQ(w()->Dcb_SdData2->count(), 256);
    EXPECT_EQ(w()->Dcb_SdData2->selectedRow(), -1);
  }
}

TEST_F(WindowSecretTest, AreaChangeResetsRecordAndByteChoiceAndWritesNothing) {
  // The snapshot keeps a copy of the image, and an empty FirstDifference means the two still
  // match.
  const auto before = Snapshot();
  // Setlist record 10, offset 3, value 7: every chooser is set.
  Choose(SdSetlist, 10);
  ChooseByte(3, 7);
  EXPECT_EQ(w()->SdAddress(), 10);

  // The same byte count follows, and still record, offset and value start over.
  Choose(SdDeviceInfo);
  w()->Dcb_SdArea->selectRow(SdSetlist);
  EXPECT_EQ(w()->SdAddress(), 0);
  EXPECT_EQ(w()->Dcb_SdAddress->selectedRow(), 0);
  EXPECT_EQ(w()->Dcb_SdData1->selectedRow(), -1);
  EXPECT_EQ(w()->Dcb_SdData2->selectedRow(), -1);

  // Record, offset and value choices across every area change nothing in the image.
  for (int area = 0; area < kServiceAreas; ++area) {
    // The last record and last offset of each area with value 255; even these extremes write
    // nothing through choosing alone.
    Choose(area, w()->Dcb_SdAddress->lastRow());
    ChooseByte(w()->Dcb_SdData1->lastRow(), 255);
  }
  EXPECT_EQ(FirstDifference(*before, m().image()), "");
}

TEST_F(WindowSecretTest, ChoosersNeverNameARowThatDoesNotExist) {
  Choose(SdSetlist, 63);
  // What clear() and stray indices deliver must not move the choice.
  for (int row : {-1, 64, 1000}) w()->Dcb_SdAddress_SelectionChanged(row);
  // Area rows -1, 10 and 42 lie outside the ten areas and must neither switch the area nor refill
  // the records.
  for (int row : {-1, 10, 42}) w()->Dcb_SdArea_SelectionChanged(row);
  EXPECT_EQ(w()->SdArea(), SdSetlist);
  EXPECT_EQ(w()->SdAddress(), 63);
  // Still the 64 setlist records, so nothing refilled the record chooser.
  EXPECT_EQ(w()->Dcb_SdAddress->count(), 64);

  // Emptying the popups directly (as Qt's clear() does) leaves Show on the chosen record and
  // Edit without a byte to write.
  const auto before = Snapshot();
  w()->Dcb_SdAddress->clear();
  w()->Dcb_SdData1->clear();
  w()->Dcb_SdData2->clear();
  // The chosen record survives its popup being emptied.
  EXPECT_EQ(w()->SdAddress(), 63);
  w()->Btn_SdEdit->click();
  w()->Btn_SdApply->click();
  EXPECT_EQ(FirstDifference(*before, m().image()), "");
  w()->Btn_SdShow->click();
  // Show still lists setlist 63: 256 bytes in 16 rows.
  EXPECT_EQ(ViewRows(), 16);

  // A single block lists "Null" rows, all of which name its one record.
  Edit(SdGlobal, 7, 63, 42);
  // Global record 7 is reported as record 0, the only record the block has.
  EXPECT_EQ(w()->SdAddress(), 0);
  EXPECT_EQ(m().DataGlb[63], 42);
  Choose(SdSetlist, 0);
  w()->Btn_SdShow->click();
  // Going to another area and back through a different Null row still shows the same block, with
  // 42 at offset 63 = row 3, column 15.
  Choose(SdGlobal, 5);
  w()->Btn_SdShow->click();
  ASSERT_EQ(ViewRows(), 4);
  EXPECT_EQ(ViewCell(3, 15), "063 : 042");
}

TEST_F(WindowSecretTest, ShowListsTheChosenRecordAndKeepsItUntilShownAgain) {
  // The last byte of Preset.GLB; offset 191 is row 11, column 15 of the 12-row view.
  m().DataPst[900][191] = 77;
  Choose(SdPreset, 900);
  EXPECT_EQ(w()->Dcb_SdAddress->currentText(), "Preset.GLB");
  w()->Btn_SdShow->click();
  ASSERT_EQ(ViewRows(), 12);
  EXPECT_EQ(ViewCell(11, 15), "191 : 077");
  // Show leaves no row selected in the view.
  EXPECT_EQ(w()->Lbx_ShowData->selectedRow(), -1);

  // A new choice or a change of the image leaves the view as it was until the next Show.
  for (int j = 0; j < 16; ++j) m().DataSys[1][16 + j] = static_cast<Byte>(j + 1);
  m().DataPst[900][191] = 78;
  Choose(SdSysEx, 17);
  EXPECT_EQ(ViewRows(), 12);
  // The view still shows the old preset record with 77, though the image now holds 78.
  EXPECT_EQ(ViewCell(11, 15), "191 : 077");

  w()->Btn_SdShow->click();
  ASSERT_EQ(ViewRows(), 1);
  // Offsets count from the slot, so element 16 shows as 000 and holds 1.
  EXPECT_EQ(ViewCell(0, 0), "000 : 001");
  EXPECT_EQ(ViewCell(0, 15), "015 : 016");
}

TEST_F(WindowSecretTest, ViewReachesEveryRowOfTheLongestRecord) {
  // A setlist's 256 bytes make the longest view, 16 rows.
  Edit(SdSetlist, 63, 255, 201);
  ASSERT_EQ(ViewRows(), 16);
  ui::ListBox* list = w()->Lbx_ShowData;
  const QModelIndex last = list->model()->index(15, 15);
  QCoreApplication::processEvents();  // the view lays out its rows
  list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  // After scrolling to the bottom, the last cell lies wholly inside the viewport.
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(last)));
  // Rows below the visible ones must stay reachable, so vertical scrolling must not be switched
  // off.
  EXPECT_NE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(ViewCell(15, 15), "255 : 201");
}

TEST_F(WindowSecretTest, ViewPaintsTheSelectedRowBlueAndOthersBlack) {
  // A song has 64 bytes, so 4 rows; row 1 gets selected.
  Choose(SdSong, 0);
  w()->Btn_SdShow->click();
  ui::ListBox* list = w()->Lbx_ShowData;
  list->selectRow(1);
  EXPECT_EQ(list->model()->index(0, 3).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  const QImage image = list->viewport()->grab().toImage();
  // Pixels two in from each cell's top-left corner are sampled.
  const QPoint corner(2, 2);
  const QRect other = list->visualRect(list->model()->index(0, 3));
  const QRect selected = list->visualRect(list->model()->index(1, 3));
  // The mask drops alpha, so only RGB is compared.
  EXPECT_EQ(image.pixelColor(other.topLeft() + corner).rgb() & 0xFFFFFF, ui::kBlack);
  EXPECT_EQ(image.pixelColor(selected.topLeft() + corner).rgb() & 0xFFFFFF, ui::kLit);
  const auto text = [&](int row) {
    return list->model()->index(row, 3).data(Qt::ForegroundRole).value<QBrush>().color().rgb() & 0xFFFFFF;
  };
  // Text is white on the black rows and black on the selected one.
  EXPECT_EQ(text(0), ui::kWhite);
  EXPECT_EQ(text(1), ui::kBlack);
}

TEST_F(WindowSecretTest, EditWritesOneByteAndListsTheRecordAgain) {
  // Each case gives where the write must land and which view cell must show it afterwards; rows
  // are bytes/16. So Switch's 128 bytes give 8 rows, Secret's offset 17 sits at row 1, column 1,
  // and SysEx.64 offset 0 lands on DataSys[3][15*16+0] = [3][240].
  struct Case {
    int area, record, offset, value;
    std::function<Byte&(DeviceImage&)> element;
    int rows;
    int cellRow, cellColumn;
    const char* cell;
  };
  const std::vector<Case> cases = {
      {SdPreset, 900, 191, 255, [](DeviceImage& i) -> Byte& { return i.DataPst[900][191]; }, 12, 11, 15, "191 : 255"},
      {SdPreset, 0, 0, 1, [](DeviceImage& i) -> Byte& { return i.DataPst[0][0]; }, 12, 0, 0, "000 : 001"},
      {SdSysEx, 63, 15, 99, [](DeviceImage& i) -> Byte& { return i.DataSys[3][255]; }, 1, 0, 15, "015 : 099"},
      {SdSysEx, 63, 0, 0, [](DeviceImage& i) -> Byte& { return i.DataSys[3][240]; }, 1, 0, 0, "000 : 000"},
      {SdGlobal, 0, 63, 200, [](DeviceImage& i) -> Byte& { return i.DataGlb[63]; }, 4, 3, 15, "063 : 200"},
      {SdGlobal, 0, 0, 3, [](DeviceImage& i) -> Byte& { return i.DataGlb[0]; }, 4, 0, 0, "000 : 003"},
      {SdSong, 899, 63, 33, [](DeviceImage& i) -> Byte& { return i.DataSng[899][63]; }, 4, 3, 15, "063 : 033"},
      {SdSwitch, 95, 0, 17, [](DeviceImage& i) -> Byte& { return i.DataSw[95][0]; }, 8, 0, 0, "000 : 017"},
      {SdSecret, 0, 17, 72, [](DeviceImage& i) -> Byte& { return i.DataSec[17]; }, 4, 1, 1, "017 : 072"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AreaName(c.area) + " " + std::to_string(c.record) + " offset " + std::to_string(c.offset));
    // A snapshot per case, so the writes of earlier cases are expected to stay and only this one
    // byte differs.
    auto expected = Snapshot();
    c.element(*expected) = static_cast<Byte>(c.value);
    Edit(c.area, c.record, c.offset, c.value);
    EXPECT_EQ(FirstDifference(*expected, m().image()), "");
    ASSERT_EQ(ViewRows(), c.rows);
    EXPECT_EQ(ViewCell(c.cellRow, c.cellColumn), c.cell);
  }
}

TEST_F(WindowSecretTest, EditAndApplyNeedAnOffsetAndAValue) {
  struct Case {
    int offset, value;
    const char* why;
  };
  const std::vector<Case> cases = {{0, -1, "offset only"}, {-1, 5, "value only"}, {-1, -1, "neither"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A song is shown first, so any change of the view can be seen.
    Choose(SdSong, 1);
    w()->Btn_SdShow->click();
    w()->Dcb_SdArea->selectRow(SdPreset);  // clears offset and value
    Choose(SdPreset, 4);
    if (c.offset >= 0) w()->Dcb_SdData1->selectRow(c.offset);
    if (c.value >= 0) w()->Dcb_SdData2->selectRow(c.value);
    // Song row 3 is selected on the songs page; Apply's redisplay would move it, so its staying at
    // 3 shows Apply did not run.
    QTest::mouseClick(main->Btn_MainSs, Qt::LeftButton);
    ClickRow(main->Ctn_Ss1->Lbx_SsSng, 3, 1);
    ASSERT_EQ(main->Ctn_Ss1->state().RowSng, 3) << "song 4 selected";
    const auto before = Snapshot();
    w()->Btn_SdEdit->click();
    w()->Btn_SdApply->click();
    EXPECT_EQ(FirstDifference(*before, m().image()), "");
    EXPECT_EQ(ViewRows(), 4) << "the song view stays";
    EXPECT_EQ(main->Ctn_Ss1->state().RowSng, 3) << "no redisplay ran";
  }
}

TEST_F(WindowSecretTest, ApplyResetsEveryPageCursorAndRedrawsFromTheImage) {
  // Every page's cursor leaves zero first, so Apply's reset to zero can be seen.
  MoveEveryCursor(*main);
  // The switch page is shown, and it must still be the page shown after Apply.
  QTest::mouseClick(main->Btn_MainSw, Qt::LeftButton);

  // A title byte edited here reaches the title tables only with Apply.
  const std::string oldTitle = m().TtlPst[4];
  // Preset byte 176 becomes the first character of that preset's title, as TtlPst[4].front()
  // turning 'Z' after Apply shows.
  Edit(SdPreset, 4, 176, 'Z');
  w()->Btn_SdShow->click();
  EXPECT_EQ(m().TtlPst[4], oldTitle);
  // Device records are 16 bytes: 16*3 + 2 = 50, which the view shows at row 50/16 = 3, column
  // 50%16 = 2.
  Edit(SdDeviceInfo, 0, 16 * 3 + 2, 200);  // device 4's program-number offset
  EXPECT_NE(m().DevOffSet[3], 200);
  // The cell is kept to show that Apply doesn't redraw the byte view.
  const QString view = ViewCell(3, 2);

  w()->Btn_SdApply->click();
  ExpectEveryCursorAtZero(*main);
  ASSERT_FALSE(m().TtlPst[4].empty());
  EXPECT_EQ(m().TtlPst[4].front(), 'Z');
  EXPECT_EQ(m().DevOffSet[3], 200);
  EXPECT_EQ(main->Pnl_Main->selectedIndex(), 3) << "the page shown stays";
  EXPECT_EQ(ViewCell(3, 2), view) << "Apply leaves the byte view alone";
}

TEST_F(WindowSecretTest, OneWindowThatStartsAfreshWhenReopened) {
  WindowSecret* first = w();
  Choose(SdSysEx, 5);
  // The transfer page's data button opens the window.
  ui::BevelButton* data = main->Ctn_Trn1->Btn_TransData;
  QTest::mouseClick(main->Btn_MainTrn, Qt::LeftButton);
  QTest::mouseClick(data, Qt::LeftButton);
  // A second click brings up the same window with its choice kept.
  EXPECT_EQ(w(), first);
  EXPECT_EQ(w()->SdAddress(), 5);

  w()->close();
  // Closing schedules the window's deletion; running the deferred deletes lets the main window see
  // it gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main->ServiceWindow(), nullptr);
  QTest::mouseClick(data, Qt::LeftButton);
  ASSERT_NE(w(), nullptr);
  // The new window starts on Preset.001 with 901 records again.
  EXPECT_EQ(w()->SdArea(), SdPreset);
  EXPECT_EQ(w()->SdAddress(), 0);
  EXPECT_EQ(w()->Dcb_SdAddress->count(), 901);
}

}  // namespace
}  // namespace zv::test
