// The preset page's MIDI area: selecting a message, the popups each type sets up, the bytes each
// choice writes and the row text that follows at once.
#include <QApplication>
#include <QBrush>
#include <QEnterEvent>
#include <memory>

#include "MidiPageFixture.h"
#include "pages/global/DeviceRules.h"
#include "support_ui/Placement.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

// Drives the preset page's MIDI area through MidiPageFixture. Put writes four message bytes
// straight into the device image. Show makes a preset current and refills the list and popups.
// Click and Choose act as a user's selections, and RowTexts, Briefs and Bytes read back what the
// page shows and stores. The constructor renames device slots 0 and 2 and gives slot 2 an offset
// of zero, so program numbers print differently on the two devices. Several tests copy the image
// before acting and compare it afterwards, so any step not meant to write must leave it identical.
class MidiArea : public MidiPageFixture {
 protected:
  // Device 1 "Amp" numbers its programs from 1 (factory offset), device 3 "Synth" from 0.
  MidiArea() {
    // Slot indexes are zero-based, so slot 0 is the one printed for device byte 0 and slot 2 the
    // one printed for byte 2, in both the row texts and the Device popup.
    global::StoreDevTitle(m(), 0, "Amp");
    global::StoreDevTitle(m(), 2, "Synth");
    // Only slot 2 is given an offset of zero; the tests below expect slot 0 to keep a numbering
    // that starts from 1, so program byte 0 prints 001 there and 000 on Synth.
    global::StoreDevice(m(), 2, global::kDevOffsetColumn, 0);
  }
};

TEST_F(MidiArea, ControlsAsCreated) {
  Ctn_Pst& p = page();
  // The streamed front() only runs when the expectation fails, and the list of problems is then
  // not empty.
  EXPECT_TRUE(ui::CheckLayout(&p).empty()) << ui::CheckLayout(&p).front().toStdString();
  struct Control {
    const char* name;
    const char* parent;  // "" for the page
    QRect place;
  };
  const Control controls[] = {
      {"Rr_PstMidi", "", {260, 263, 890, 166}},
      {"Lbx_PstMidi", "Rr_PstMidi", {280, 276, 850, 90}},
      {"Dcb_PstMidi1", "Rr_PstMidi", {432, 390, 100, 18}},
      {"Dcb_PstMidi2", "Rr_PstMidi", {579, 390, 190, 18}},
      {"Dcb_PstMidi3", "Rr_PstMidi", {831, 390, 100, 18}},
      {"Dcb_PstMidi4", "Rr_PstMidi", {979, 390, 100, 18}},
      {"Lbl_PstMidi1", "Rr_PstMidi", {432, 369, 60, 20}},
      {"Lbl_PstMidi2", "Rr_PstMidi", {579, 369, 60, 20}},
      {"Lbl_PstMidi3", "Rr_PstMidi", {831, 369, 60, 20}},
      {"Lbl_PstMidi4", "Rr_PstMidi", {979, 369, 60, 20}},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.name);
    auto* w = p.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    // An empty parent string means the control sits directly on the page, so the page's own object
    // name is expected instead.
    EXPECT_EQ(w->parentWidget()->objectName(), *c.parent ? QString(c.parent) : p.objectName());
    EXPECT_TRUE(StandsAt(w, &p, c.place));
  }
  EXPECT_EQ(p.Rr_PstMidi->fillColor(), ui::Color(ui::kBlack));
  EXPECT_EQ(p.Rr_PstMidi->borderColor(), ui::Color(ui::kWhite));

  // Before any preset is shown the popups are empty in the data face; the captions read
  // "Msg. Type" and "Null" in white.
  Ctn_Pst fresh(*main);
  // Only the first caption names a field before any preset is shown; the other three read Null
  // until a message type gives them a meaning.
  const char* captions[] = {"Msg. Type", "Null", "Null", "Null"};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(fresh.SelDcb_PstMidi[n]->objectName(), QString("Dcb_PstMidi%1").arg(n + 1));
    EXPECT_EQ(fresh.SelDcb_PstMidi[n]->count(), 0);
    EXPECT_EQ(fresh.SelDcb_PstMidi[n]->font().pixelSize(), 14);
    EXPECT_EQ(fresh.SelLbl_PstMidi[n]->objectName(), QString("Lbl_PstMidi%1").arg(n + 1));
    EXPECT_EQ(fresh.SelLbl_PstMidi[n]->text(), captions[n]);
    EXPECT_EQ(fresh.SelLbl_PstMidi[n]->font().pixelSize(), 13);
    EXPECT_EQ(fresh.SelLbl_PstMidi[n]->palette().color(QPalette::WindowText), ui::Color(ui::kWhite));
  }
  ASSERT_EQ(fresh.SelDcb_PstAll.size(), 13u);  // BPM, two volumes, six pedal popups, then these four
  // The pointers are compared, so indexes 9 to 12 of the combined list must be these same four
  // popup objects, in order.
  for (int n = 0; n < 4; ++n) EXPECT_EQ(fresh.SelDcb_PstAll[9 + static_cast<std::size_t>(n)], fresh.SelDcb_PstMidi[n]);
  EXPECT_EQ(p.Lbl_PstMidi4->toolTip(), "Value");

  // Sixteen rows of five columns, labelled MIDI.01 .. MIDI.16, no per-row widgets.
  ui::ListBox* list = p.Lbx_PstMidi;
  EXPECT_EQ(list->font().pixelSize(), 14);
  ASSERT_EQ(list->columnCount(), 5);
  // Column 0 holds the MIDI.nn label and columns 1 to 4 hold the texts RowTexts reads; the
  // 250-wide column holds the number field such as CC# (007).
  const int widths[] = {150, 150, 250, 150, 150};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(list->columnWidth(c), widths[c]) << c;
  ASSERT_EQ(list->rowCount(), 16);
  EXPECT_EQ(list->cell(0, 0), "MIDI.01");
  EXPECT_EQ(list->cell(15, 0), "MIDI.16");
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // With no label widgets inside the list, every row text is read through cell() alone.
  EXPECT_TRUE(list->findChildren<QLabel*>().isEmpty());
}

// Stored bytes are type, device or port, number and value, with types 0 to 7 running None, PC, CC,
// Note On, Note Off, SysRT, SysEx, Delay. Put writes the bytes before Show, so the refresh alone
// turns them into text, and the copied image proves that the refresh writes nothing.
TEST_F(MidiArea, ShownPresetFillsTheListAndShowsMessageOne) {
  // A CC on slot 0: its number and value print as the raw bytes in three digits.
  Put(40, 0, {2, 0, 7, 100});
  // Program byte 0 prints 001 on Amp, because Amp numbers from 1; the same byte on Synth in the
  // next row prints 000.
  Put(40, 1, {1, 0, 0, 0});
  Put(40, 2, {1, 2, 0, 0});
  // Type 4 is Note Off, whose last two bytes print as Note# and Velocity.
  Put(40, 3, {4, 2, 60, 0});
  // For SysRT the second byte picks a port instead of a device, with 1 printing as USB, and the
  // third byte picks a realtime message name.
  Put(40, 4, {5, 1, 2, 0});
  // SysEx and Delay leave the Device column blank; SysEx byte 7 prints as SysEx.07 and Delay byte
  // 5 as 05ms.
  Put(40, 5, {6, 0, 7, 0});
  Put(40, 6, {7, 0, 5, 0});
  // Byte 130 lies past the 128 programs, so it prints as the named action Dec- rather than as a
  // number.
  Put(40, 15, {1, 0, 130, 0});
  const auto before = std::make_unique<DeviceImage>(m().image());
  state().RowMidi = 9;  // whatever was selected: a shown preset starts at message 1
  Show(40);

  using Texts = std::array<std::string, 4>;
  EXPECT_EQ(RowTexts(0), (Texts{"Msg (CC)", "Device (Amp)", "CC# (007)", "Value (100)"}));
  EXPECT_EQ(RowTexts(1), (Texts{"Msg (PC)", "Device (Amp)", "PC# (001)", ""}));
  EXPECT_EQ(RowTexts(2), (Texts{"Msg (PC)", "Device (Synth)", "PC# (000)", ""}));
  EXPECT_EQ(RowTexts(3), (Texts{"Msg (Note Off)", "Device (Synth)", "Note# (060)", "Velocity (000)"}));
  EXPECT_EQ(RowTexts(4), (Texts{"Msg (SysRT)", "Port (USB)", "Msg (Continue)", ""}));
  EXPECT_EQ(RowTexts(5), (Texts{"Msg (SysEx)", "", "Msg (SysEx.07)", ""}));
  EXPECT_EQ(RowTexts(6), (Texts{"Msg (Delay)", "", "Time (05ms)", ""}));
  // Rows 7 to 14 were not written, and the default image shows them as None with blank fields.
  for (int k = 7; k < 15; ++k) EXPECT_EQ(RowTexts(k), (Texts{"Msg (None)", "", "", ""})) << k;
  EXPECT_EQ(RowTexts(15), (Texts{"Msg (PC)", "Device (Amp)", "PC# (Dec-)", ""}));

  EXPECT_EQ(state().RowMidi, 0);
  EXPECT_EQ(page().Lbx_PstMidi->selectedRow(), 0);
  // Only the type popup is checked here; its selected row @2 equals message 1's stored type byte,
  // CC.
  EXPECT_EQ(Briefs()[0], "Msg. Type 8 None-Delay @2");
  EXPECT_TRUE(m().image() == *before);

  // A factory preset below 128: a program change on device 1, program = preset (shown + 1).
  Show(5);
  // Record 5 holds program byte 5, which Amp's numbering from 1 prints as 006.
  EXPECT_EQ(RowTexts(0), (Texts{"Msg (PC)", "Device (Amp)", "PC# (006)", ""}));
  EXPECT_EQ(RowTexts(1), (Texts{"Msg (None)", "", "", ""}));
}

// In each case, Briefs gives caption, row count, first and last row texts and the selected row of
// every popup. A byte with no matching row selects -1, while the rows offered still follow the
// type. The image comparison at the end proves that selecting a row never writes, even when the
// bytes fit no row.
TEST_F(MidiArea, SelectingARowShowsItsMessageInThePopups) {
  struct Case {
    Message bytes;
    std::array<std::string, 4> popups;
  };
  // The PC popup's 132 rows are the 128 programs in the device's numbering, followed by None,
  // Inc+, Dec- and Same, so the row index equals the stored byte: 127 is row 127, and 131 is Same.
  // On Synth the first row reads 000. An unnamed type such as 8 or 255 selects no type row, yet
  // the third popup still offers the Delay rows and selects the byte if it is at most 99.
  const Case cases[] = {
      {{0, 0, 0, 0}, {"Msg. Type 8 None-Delay @0", "Null", "Null", "Null"}},
      {{1, 0, 127, 0}, {"Msg. Type 8 None-Delay @1", "Device 16 Amp-Device.16 @0", "PC# 132 001-Same @127", "Null"}},
      {{1, 2, 131, 0}, {"Msg. Type 8 None-Delay @1", "Device 16 Amp-Device.16 @2", "PC# 132 000-Same @131", "Null"}},
      {{2, 2, 7, 100},
       {"Msg. Type 8 None-Delay @2", "Device 16 Amp-Device.16 @2", "CC# 128 000-127 @7", "Value 128 000-127 @100"}},
      {{3, 15, 60, 127},
       {"Msg. Type 8 None-Delay @3", "Device 16 Amp-Device.16 @15", "Note# 128 000-127 @60",
        "Velocity 128 000-127 @127"}},
      {{4, 0, 0, 0},
       {"Msg. Type 8 None-Delay @4", "Device 16 Amp-Device.16 @0", "Note# 128 000-127 @0", "Velocity 128 000-127 @0"}},
      {{5, 1, 3, 0}, {"Msg. Type 8 None-Delay @5", "Port 2 MIDI OUT-USB @1", "SysRT 4 None-Stop @3", "Null"}},
      {{6, 0, 64, 0}, {"Msg. Type 8 None-Delay @6", "Null", "SysEx 65 None-SysEx.64 @64", "Null"}},
      {{7, 0, 99, 0}, {"Msg. Type 8 None-Delay @7", "Null", "Time 100 00ms-99ms @99", "Null"}},
      // Bytes without a row: no row selected, nothing written
      {{8, 3, 5, 9}, {"Msg. Type 8 None-Delay @-1", "Null", "Time 100 00ms-99ms @5", "Null"}},
      {{1, 16, 132, 0}, {"Msg. Type 8 None-Delay @1", "Device 16 Amp-Device.16 @-1", "PC# 132 000-Same @-1", "Null"}},
      {{2, 255, 200, 128},
       {"Msg. Type 8 None-Delay @2", "Device 16 Amp-Device.16 @-1", "CC# 128 000-127 @-1", "Value 128 000-127 @-1"}},
      {{5, 2, 4, 0}, {"Msg. Type 8 None-Delay @5", "Port 2 MIDI OUT-USB @-1", "SysRT 4 None-Stop @-1", "Null"}},
      {{255, 255, 255, 255}, {"Msg. Type 8 None-Delay @-1", "Null", "Time 100 00ms-99ms @-1", "Null"}},
  };
  // Preset 300: message k holds case k; preset 900 (the global preset) the same in reverse.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    // Case k goes to message k of preset 300 and to message 15 - k of preset 900, so each of the
    // fourteen cases has its own message in both presets.
    Put(300, static_cast<int>(k), cases[k].bytes);
    Put(900, static_cast<int>(15 - k), cases[k].bytes);
  }
  const auto before = std::make_unique<DeviceImage>(m().image());
  for (int preset : {300, 900}) {
    Show(preset);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      // Preset 900 holds the cases in reverse, so case i is found at message 15 - i there.
      const int k = preset == 300 ? static_cast<int>(i) : 15 - static_cast<int>(i);
      SCOPED_TRACE(testing::Message() << "preset " << preset << " message " << k + 1);
      // Show reset the selection to message 1, so each case needs its own click to point the
      // popups at its message.
      Click(k);
      EXPECT_EQ(state().RowMidi, k);
      EXPECT_EQ(page().Lbx_PstMidi->selectedRow(), k);
      EXPECT_EQ(Briefs(), cases[i].popups);
    }
  }
  EXPECT_TRUE(m().image() == *before);
}

// For each choice, the expected image is the copy taken after the click with only this message's
// four bytes replaced. Any other write, whether to another message or to another record, fails the
// image comparison.
TEST_F(MidiArea, EachChoiceWritesItsBytesAndTheRowFollows) {
  struct Case {
    const char* what;
    Message before;
    int popup;
    int row;
    Message after;
    std::array<std::string, 4> texts;
  };
  // A type change writes zeros to the other three bytes, which then print as each type's first
  // row: Note# 000, SysRT Msg (None), Delay Time 00ms. PC rows store their index, so row 127
  // prints 128 on Amp but 127 on Synth, and rows 128 to 131 store the action byte itself.
  const Case cases[] = {
      // A new type clears the other three bytes
      {"CC to Note Off",
       {2, 1, 7, 100},
       0,
       4,
       {4, 0, 0, 0},
       {"Msg (Note Off)", "Device (Amp)", "Note# (000)", "Velocity (000)"}},
      {"CC to None", {2, 1, 7, 100}, 0, 0, {0, 0, 0, 0}, {"Msg (None)", "", "", ""}},
      {"None to PC", {0, 0, 0, 0}, 0, 1, {1, 0, 0, 0}, {"Msg (PC)", "Device (Amp)", "PC# (001)", ""}},
      {"Delay to SysRT", {7, 0, 42, 0}, 0, 5, {5, 0, 0, 0}, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (None)", ""}},
      {"unnamed type to Delay", {200, 9, 9, 9}, 0, 7, {7, 0, 0, 0}, {"Msg (Delay)", "", "Time (00ms)", ""}},
      // Programs by the device's numbering: offset 1 on device 1, offset 0 on device 3
      {"PC 001 on Amp", {1, 0, 50, 0}, 2, 0, {1, 0, 0, 0}, {"Msg (PC)", "Device (Amp)", "PC# (001)", ""}},
      {"PC 128 on Amp", {1, 0, 50, 0}, 2, 127, {1, 0, 127, 0}, {"Msg (PC)", "Device (Amp)", "PC# (128)", ""}},
      {"PC 127 on Synth", {1, 2, 50, 0}, 2, 127, {1, 2, 127, 0}, {"Msg (PC)", "Device (Synth)", "PC# (127)", ""}},
      {"PC None", {1, 0, 50, 0}, 2, 128, {1, 0, 128, 0}, {"Msg (PC)", "Device (Amp)", "PC# (None)", ""}},
      {"PC Inc+", {1, 2, 50, 0}, 2, 129, {1, 2, 129, 0}, {"Msg (PC)", "Device (Synth)", "PC# (Inc+)", ""}},
      {"PC Dec-", {1, 0, 50, 0}, 2, 130, {1, 0, 130, 0}, {"Msg (PC)", "Device (Amp)", "PC# (Dec-)", ""}},
      {"PC Same", {1, 0, 50, 0}, 2, 131, {1, 0, 131, 0}, {"Msg (PC)", "Device (Amp)", "PC# (Same)", ""}},
      {"CC device",
       {2, 0, 7, 100},
       1,
       15,
       {2, 15, 7, 100},
       {"Msg (CC)", "Device (Device.16)", "CC# (007)", "Value (100)"}},
      {"CC number", {2, 0, 7, 100}, 2, 127, {2, 0, 127, 100}, {"Msg (CC)", "Device (Amp)", "CC# (127)", "Value (100)"}},
      {"CC value", {2, 0, 7, 100}, 3, 0, {2, 0, 7, 0}, {"Msg (CC)", "Device (Amp)", "CC# (007)", "Value (000)"}},
      {"Note On velocity",
       {3, 2, 60, 0},
       3,
       127,
       {3, 2, 60, 127},
       {"Msg (Note On)", "Device (Synth)", "Note# (060)", "Velocity (127)"}},
      {"SysRT USB", {5, 0, 0, 0}, 1, 1, {5, 1, 0, 0}, {"Msg (SysRT)", "Port (USB)", "Msg (None)", ""}},
      {"SysRT Stop", {5, 0, 0, 0}, 2, 3, {5, 0, 3, 0}, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (Stop)", ""}},
      {"SysEx None", {6, 0, 9, 0}, 2, 0, {6, 0, 0, 0}, {"Msg (SysEx)", "", "Msg (None)", ""}},
      {"SysEx.64", {6, 0, 9, 0}, 2, 64, {6, 0, 64, 0}, {"Msg (SysEx)", "", "Msg (SysEx.64)", ""}},
      {"Delay 99ms", {7, 0, 0, 0}, 2, 99, {7, 0, 99, 0}, {"Msg (Delay)", "", "Time (99ms)", ""}},
      // A stored byte outside the popup's rows is replaced by the row chosen
      {"CC number from 200",
       {2, 0, 200, 0},
       2,
       1,
       {2, 0, 1, 0},
       {"Msg (CC)", "Device (Amp)", "CC# (001)", "Value (000)"}},
  };
  // Message 6 of preset 77 and message 16 of the global preset.
  for (auto [preset, k] : {std::pair{77, 5}, std::pair{900, 15}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "preset " << preset << ": " << c.what);
      // Put runs before Show in every round so the page rereads this case's starting bytes;
      // because Show selects message 1, Click(k) is then needed.
      Put(preset, k, c.before);
      Show(preset);
      Click(k);
      // The copy is taken after the click, so the click's own effect is part of the expected
      // image. Midi gives a writable view of the copy's four bytes, the same view Put uses on the
      // live image.
      DeviceImage expected = m().image();
      auto msg = layout::pst::Midi(expected.DataPst[preset], k);
      for (int b = 0; b < 4; ++b) msg[b] = static_cast<Byte>(c.after[b]);

      // The chosen row must still be selected afterwards, including in the type popup, whose
      // neighbours are rebuilt for the new type.
      Choose(c.popup, c.row);
      EXPECT_EQ(Bytes(preset, k), c.after);
      EXPECT_TRUE(m().image() == expected);  // exactly the 4 bytes of this message
      EXPECT_EQ(RowTexts(k), c.texts);       // the row at once; the selection stays
      EXPECT_EQ(state().RowMidi, k);
      EXPECT_EQ(page().Lbx_PstMidi->selectedRow(), k);
      EXPECT_EQ(page().SelDcb_PstMidi[c.popup]->selectedRow(), c.row);
    }
  }
}

// Each type change rebuilds popups 1 to 3 with the new type's captions and rows and selects row 0
// in each, matching the zeroed bytes. SysEx has no device, so that popup turns Null.
TEST_F(MidiArea, NewTypeSetsThePopupsUp) {
  Put(3, 2, {2, 0, 7, 100});
  Show(3);
  Click(2);
  Choose(0, 4);  // Note Off
  EXPECT_EQ(Briefs(), (std::array<std::string, 4>{"Msg. Type 8 None-Delay @4", "Device 16 Amp-Device.16 @0",
                                                  "Note# 128 000-127 @0", "Velocity 128 000-127 @0"}));
  Choose(0, 6);  // SysEx
  EXPECT_EQ(Briefs(),
            (std::array<std::string, 4>{"Msg. Type 8 None-Delay @6", "Null", "SysEx 65 None-SysEx.64 @0", "Null"}));
  Choose(0, 0);  // None
  EXPECT_EQ(Briefs(), (std::array<std::string, 4>{"Msg. Type 8 None-Delay @0", "Null", "Null", "Null"}));
  // None clears every byte, so three type changes end with the message all zeros.
  EXPECT_EQ(Bytes(3, 2), (Message{0, 0, 0, 0}));
}

// The program byte stays 5 through every device change; only its text follows the new device's
// numbering, 006 on Amp and 005 on Synth.
TEST_F(MidiArea, NewDeviceOfAProgramChangeRenumbersItsProgramsAndKeepsTheByte) {
  Put(8, 1, {1, 0, 5, 0});
  Show(8);
  Click(1);
  EXPECT_EQ(page().Dcb_PstMidi3->currentText(), "006");
  Choose(1, 2);  // Synth numbers from 0
  EXPECT_EQ(Bytes(8, 1), (Message{1, 2, 5, 0}));
  EXPECT_EQ(RowTexts(1)[2], "PC# (005)");
  // The selected row equals the stored byte, not the printed number.
  EXPECT_EQ(page().Dcb_PstMidi3->selectedRow(), 5);
  EXPECT_EQ(page().Dcb_PstMidi3->currentText(), "005");
  // Synth's rows start at 000, which shows that the popup was rebuilt for the new device.
  EXPECT_EQ(page().Dcb_PstMidi3->itemText(0), "000");
  Choose(1, 0);  // back to Amp
  EXPECT_EQ(page().Dcb_PstMidi3->currentText(), "006");
  EXPECT_EQ(Bytes(8, 1), (Message{1, 0, 5, 0}));
}

TEST_F(MidiArea, BusyPageIgnoresTheListAndThePopups) {
  Put(10, 0, {2, 0, 7, 100});
  Put(10, 4, {3, 0, 60, 100});
  Show(10);
  const auto before = std::make_unique<DeviceImage>(m().image());
  // A non-zero PstDisplaying marks the page busy. List clicks and popup choices are then refused,
  // the selection stays on message 1, and each popup goes back to its stored row.
  state().PstDisplaying = 1;
  Click(4);
  EXPECT_EQ(state().RowMidi, 0);
  // Row 2 is CC, the type of message 1; message 5 would have selected row 3.
  EXPECT_EQ(page().Dcb_PstMidi1->selectedRow(), 2);  // the popups still show message 1
  const std::array<std::string, 4> shown = Briefs();
  // Row 1 differs from every stored byte of message 1, so each choice would change the image if it
  // were taken.
  for (int n = 0; n < 4; ++n) Choose(n, 1);
  EXPECT_TRUE(m().image() == *before);
  EXPECT_EQ(Briefs(), shown) << "a refused choice shows the stored row again";
  EXPECT_EQ(RowTexts(0)[0], "Msg (CC)");

  state().PstDisplaying = 0;
  Click(0);
  Click(4);
  EXPECT_EQ(state().RowMidi, 4);
  // Row 3 is Note On, the type of message 5, so the popups followed the now accepted click.
  EXPECT_EQ(page().Dcb_PstMidi1->selectedRow(), 3);
}

// Entering the list puts its help text in the main window's help label, and leaving clears the
// label to empty.
TEST_F(MidiArea, HoveringTheListExplainsIt) {
  Show(0);
  QEvent leave(QEvent::Leave);
  // QEnterEvent takes local, window and screen positions; here all three are 5,5.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(page().Lbx_PstMidi, &enter);
  EXPECT_EQ(main->Lbl_Help->text(), "Click to set MIDI of the selected preset.");
  QApplication::sendEvent(page().Lbx_PstMidi, &leave);
  EXPECT_EQ(main->Lbl_Help->text(), "");
}

// All five cells of the clicked row take the selected colours, and row 0, which Show had selected,
// goes back to the unselected ones.
TEST_F(MidiArea, SelectedRowIsGreenWithBlackText) {
  Show(0);
  Click(3);
  const QAbstractItemModel* model = page().Lbx_PstMidi->model();
  for (int row : {0, 3}) {
    for (int c = 0; c < 5; ++c) {
      const QModelIndex i = model->index(row, c);
      const bool selected = row == 3;
      EXPECT_EQ(i.data(Qt::BackgroundRole).value<QBrush>().color(), ui::Color(selected ? ui::kRowGreen : ui::kBlack));
      EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), ui::Color(selected ? ui::kBlack : ui::kWhite));
    }
  }
}

}  // namespace
}  // namespace zv::test
