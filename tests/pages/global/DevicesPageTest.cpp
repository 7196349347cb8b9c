// The device list: cells, the editors of the selected device, title typing and the PC# offset.
#include <QTest>

#include "GlobalFixture.h"
#include "model/Layout.h"

namespace zv::test {
namespace {

// Page-level tests of the device list, driven through the widgets of the global page on top of
// GlobalFixture's image.
class DevicesPage : public GlobalFixture {
 protected:
  // The user has message 5 of the preset page selected: a device refresh shows message 1.
  void SetUp() override { MoveDeviceCursor(); }
  // A click on column 1 selects the device the way a user does, which also refills the editors.
  void SelectDevice(int d) { ClickCell(page().Lbx_GlbDev, d, 1); }
  // A view into the fixture image's own bytes, so tests can plant codes directly.
  std::span<Byte> Entry(int d) { return layout::dev::Entry(img().DataDevInfo, d); }
  std::string TitleBytes(int d) {
    const auto t = layout::TitleField(img(), AreaDevTtl, d);
    return std::string(t.begin(), t.end());
  }
  // The field is cleared before typing, so after each call it holds exactly the given text.
  void Type(const QString& text) {
    page().Txf_GlbDevTtl->clear();
    QTest::keyClicks(page().Txf_GlbDevTtl, text);
  }
};

// Device 1 is the only factory device with a channel; every device shows offset 1 and max scroll
// 128.
TEST_F(DevicesPage, FactoryDevicesAndTheEditorsOfTheSelectedOne) {
  const char* first[] = {"  Dev.01", "Device.01", "MIDI OUT", "01", "1", "128"};
  const char* other[] = {"  Dev.16", "Device.16", "MIDI OUT", "None", "1", "128"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(Cell(page().Lbx_GlbDev, 0, c), first[c]);
    EXPECT_EQ(Cell(page().Lbx_GlbDev, 15, c), other[c]);
  }
  EXPECT_EQ(page().Txf_GlbDevTtl->text(), "Device.01");
  SelectDevice(15);
  EXPECT_EQ(state().RowDev, 15);
  EXPECT_EQ(page().Txf_GlbDevTtl->text(), "Device.16");
  EXPECT_EQ(Rows(page().Dcb_GlbDev1), (std::vector<std::string>{"MIDI OUT", "USB"}));
  EXPECT_EQ(page().Dcb_GlbDev2->count(), 17);
  EXPECT_EQ(Shown(page().Dcb_GlbDev2), "None");
  EXPECT_EQ(Rows(page().Dcb_GlbDev3), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(page().Dcb_GlbDev4->count(), 127);
  EXPECT_EQ(page().Dcb_GlbDev4->itemText(0), "2") << "max. scroll rows count with the offset";
  EXPECT_EQ(Shown(page().Dcb_GlbDev4), "128");
  // Selecting a device and filling its editors must not refresh the other pages.
  EXPECT_FALSE(DevicesRefreshed());
}

TEST_F(DevicesPage, PopupChoicesStoreIntoTheSelectedDevicesEntry) {
  SelectDevice(4);
  // Row 1 of the port popup is USB, row 16 of the channel popup is None, and max-scroll row 49
  // stores value 50, shown as "051" with offset 1.
  page().Dcb_GlbDev1->selectRow(1);
  page().Dcb_GlbDev2->selectRow(16);
  page().Dcb_GlbDev4->selectRow(49);  // "51" with offset 1
  EXPECT_EQ(Entry(4)[0], 1);
  EXPECT_EQ(Entry(4)[1], 16);
  EXPECT_EQ(Entry(4)[3], 50);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 4, 2), "USB");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 4, 3), "None");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 4, 5), "051");
  EXPECT_EQ(Entry(3)[0], 0) << "the neighbour's entry stays";
  EXPECT_FALSE(DevicesRefreshed()) << "port, channel and max. scroll are the global page's own";
}

TEST_F(DevicesPage, PcOffsetRenumbersMaxScrollAndRefreshesTheOtherPages) {
  ShowProgramChange(0, 3, 9);
  // With device 3's offset at 1, the preset cell reads "PC# (010)"; after the offset drops to 0 it
  // reads "PC# (009)".
  ASSERT_EQ(PresetMidiCell(0, 3), "PC# (010)");
  // Re-arms the refresh check that SetUp prepared, since the preset call above moved the preset
  // page's cursor.
  MoveDeviceCursor();
  SelectDevice(3);
  Entry(3)[3] = 127;
  // Offset row 0 stores offset 0 in entry byte 2 and in DevOffSet.
  page().Dcb_GlbDev3->selectRow(0);
  EXPECT_EQ(Entry(3)[2], 0);
  EXPECT_EQ(m().DevOffSet[3], 0);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 3, 4), "0");
  EXPECT_EQ(page().Dcb_GlbDev4->itemText(0), "1");
  // The list now runs 1 to 127, so the kept byte 127 is the last row, 126.
  EXPECT_EQ(page().Dcb_GlbDev4->selectedRow(), 126);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 3, 5), "127");
  EXPECT_EQ(Entry(3)[3], 127) << "the max. scroll PC# itself stays";
  EXPECT_TRUE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 3), "PC# (009)") << "the preset page numbers the device's programs from 0";
  MoveDeviceCursor();

  // Offset 1 again: byte 50 shows "051" in the cell and "51" in the popup, and the byte is not
  // rewritten.
  Entry(3)[3] = 50;
  page().Dcb_GlbDev3->selectRow(1);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 3, 5), "051");
  EXPECT_EQ(Shown(page().Dcb_GlbDev4), "51");
  EXPECT_EQ(Entry(3)[3], 50);
  EXPECT_TRUE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 3), "PC# (010)");
}

TEST_F(DevicesPage, TypedTitleIsStoredPaddedAndShownWhereverTheDeviceIsNamed) {
  img().DataGlb[6] = 0;   // XPDL on
  img().DataGlb[7] = 2;   // XPDL device
  img().DataGlb[12] = 2;  // Tempo CC device
  // The preset page names device 2, and row 3 (Tempo CC) is selected, so the first popup lists the
  // devices.
  ShowProgramChange(0, 2, 0);
  page().Lbx_GlbMidi->selectRow(3);
  SelectDevice(2);
  MoveDeviceCursor();
  // "Bass Amp" is stored padded to 16 bytes, and every place naming device 2 follows: both general
  // cells, the device popup row and the preset page.
  Type("Bass Amp");
  EXPECT_EQ(TitleBytes(2), "Bass Amp        ");
  EXPECT_EQ(m().TtlDev[2], "Bass Amp");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 2, 1), "Bass Amp");
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 2, 2), "Device (Bass Amp)");
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 3, 1), "Device (Bass Amp)");
  EXPECT_EQ(page().Dcb_GlbMidi1->itemText(2), "Bass Amp");
  EXPECT_EQ(page().Dcb_GlbMidi1->selectedRow(), 2);
  EXPECT_EQ(img().DataGlb[12], 2) << "the popup's new row stores nothing else";
  EXPECT_TRUE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 2), "Device (Bass Amp)") << "the preset page names the device anew";

  // The leading blank is stored, '{' and '}' become '*', and the list cell drops the leading
  // blank.
  Type(" {x}");
  EXPECT_EQ(TitleBytes(2), " *x*            ");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 2, 1), "*x*");
  EXPECT_EQ(page().Txf_GlbDevTtl->text(), " {x}") << "the field keeps what was typed";

  // Typing nothing sends no key, so a Backspace on the empty field is what triggers the store of
  // sixteen blanks.
  Type("");
  QTest::keyClick(page().Txf_GlbDevTtl, Qt::Key_Backspace);
  EXPECT_EQ(TitleBytes(2), std::string(16, ' '));
  EXPECT_EQ(Cell(page().Lbx_GlbMidi, 3, 1), "Device ()");
}

// A key release that leaves the field's text as it was filled stores nothing, so a title with
// leading blanks or a character outside 32..122 keeps its bytes; a real edit stores by the title rule.
TEST_F(DevicesPage, AKeyReleaseWithoutAnEditStoresNothing) {
  ShowProgramChange(0, 5, 0);
  // The stored title starts with two blanks and holds char 126, which typing could not produce;
  // TtlDev is set to the shown form.
  const std::string title = std::string("  Lead") + char(126) + std::string(9, ' ');
  std::copy(title.begin(), title.end(), layout::TitleField(img(), AreaDevTtl, 5).begin());
  m().TtlDev[5] = "Lead~";
  // Refilling makes the field show the shown form, "Lead~", not the stored bytes.
  page().DisplayInitial();
  SelectDevice(5);
  ASSERT_EQ(page().Txf_GlbDevTtl->text(), "Lead~");
  MoveDeviceCursor();
  // None of these keys changes the field's text, so the stored bytes must survive them.
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift, Qt::Key_Return}) {
    QTest::keyClick(page().Txf_GlbDevTtl, key);
  }
  EXPECT_EQ(TitleBytes(5), title);
  EXPECT_FALSE(DevicesRefreshed());

  // Appending 'X' is a real edit, so the field's "Lead~X" is stored by the title rule: the '~'
  // becomes '*' and the leading blanks are gone.
  QTest::keyClick(page().Txf_GlbDevTtl, 'X');
  EXPECT_EQ(TitleBytes(5), "Lead*X          ");
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 5, 1), "Lead*X");
  EXPECT_TRUE(DevicesRefreshed());
  EXPECT_EQ(PresetMidiCell(0, 2), "Device (Lead*X)");
}

TEST_F(DevicesPage, ByteValuesWithoutATextNeitherFailNorAreRewritten) {
  // Every entry gets codes with no text: port 200, channels 17 to 32, offsets 2 to 152, and max
  // scroll 0 for device 0 and 255 for the others.
  for (int d = 0; d < 16; ++d) {
    Entry(d)[0] = 200;
    Entry(d)[1] = 17 + d;
    Entry(d)[2] = static_cast<Byte>(2 + d * 10);
    Entry(d)[3] = d == 0 ? 0 : 255;
  }
  // A full copy of the image, so the comparison catches any byte written by the refill or by the
  // selections.
  const auto before = std::make_unique<DeviceImage>(img());
  page().DisplayInitial();
  for (int d = 0; d < 16; ++d) SelectDevice(d);
  EXPECT_TRUE(img() == *before);
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 0, 2), "---");
  // Device 0's max scroll 0 with offset byte 2 shows "001", the value plus one.
  EXPECT_EQ(Cell(page().Lbx_GlbDev, 0, 5), "001");
  SelectDevice(0);
  // Values without a popup row leave the popups with no selection (-1).
  EXPECT_EQ(page().Dcb_GlbDev4->selectedRow(), -1);
  EXPECT_EQ(page().Dcb_GlbDev1->selectedRow(), -1);
}

}  // namespace
}  // namespace zv::test
