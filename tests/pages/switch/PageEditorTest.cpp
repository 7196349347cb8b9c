// The function editor: block and action popups, parameter bits, the one-LED rule, the audio
// entries with their exclusivity rule, the switch MIDI messages and the refill after a device change.
#include <random>

#include "SwitchPageFixture.h"
#include "pages/switch/SwitchAudio.h"

namespace zv::test {
namespace {

constexpr int kIa = 2;
constexpr int kClrPst = 2;  // IA parameter with "Pst Change" Clr/Pst

// Choosing the hold block and an action rewrites only bytes 56 to 111. The press block (0–55) and
// the title (112–127) are compared byte by byte against the record from before.
TEST_F(SwitchPage, ANewActionClearsItsBlockOnly) {
  Select(0, 0);  // "Preset1"
  const auto before = rec(0);
  page().Dcb_SwProp1->selectRow(1);
  page().Dcb_SwProp2->selectRow(kIa);
  for (int i = 0; i < 56; ++i) ASSERT_EQ(rec(0)[i], before[i]) << "press byte " << i;
  for (int i = 112; i < 128; ++i) ASSERT_EQ(rec(0)[i], before[i]) << "title byte " << i;
  // A new hold block holds the action at 56 and 128 at 58, which is offset 2 of the block; the
  // loop below checks that every other hold byte is 0.
  EXPECT_EQ(rec(0)[56], kIa);
  EXPECT_EQ(rec(0)[58], 128);
  for (int i = 56; i < 112; ++i) {
    if (i != 56 && i != 58) {
      ASSERT_EQ(rec(0)[i], 0) << i;
    }
  }
  EXPECT_EQ(st().TypeSw, kIa);
  // An IA action turns all six property popups on and fills them with their first rows.
  for (ui::PopupMenu* popup : page().SelDcb_SwProp) EXPECT_TRUE(popup->isEnabled());
  EXPECT_EQ(page().Dcb_SwProp4->currentText(), "Latched");
  EXPECT_EQ(page().Dcb_SwProp5->currentText(), "Link/Pst");
  EXPECT_EQ(page().Dcb_SwProp6->currentText(), "None");
  EXPECT_TRUE(page().Lbx_SwAud->isEnabled());
  EXPECT_EQ(page().Lbx_SwAud->cell(0, 1), "None");
  EXPECT_EQ(page().Lbx_SwAud->cell(0, 2), "Normal");

  // Action None: only block and action in use.
  page().Dcb_SwProp2->selectRow(0);
  // With action None, Dcb_SwProp3 has no rows, and popups 3 to 6 (indices 2 to 5) are off and
  // captioned Null in the null colour. The MIDI list also loses its selection (-1) besides being
  // disabled.
  EXPECT_EQ(Rows(page().Dcb_SwProp3), QStringList{});
  for (int k = 2; k < 6; ++k) {
    EXPECT_FALSE(page().SelDcb_SwProp[k]->isEnabled()) << k;
    EXPECT_EQ(page().SelLbl_SwProp[k]->text(), "Null") << k;
    EXPECT_EQ(TextColour(page().SelLbl_SwProp[k]), ui::kNullText) << k;
  }
  EXPECT_FALSE(page().Lbx_SwMidi->isEnabled());
  EXPECT_EQ(page().Lbx_SwMidi->selectedRow(), -1);
  for (ui::PopupMenu* popup : page().SelDcb_SwMidi) EXPECT_FALSE(popup->isEnabled());
}

// Each popup changes only its own bits of the parameter byte at offset 1. Starting from 3 (bit 0
// Momentary, bit 1 Clr/Pst), Group.2 adds 64 to give 67, Latched clears bit 0 to give 66, and
// Link/Pst clears bit 1 to give 64.
TEST_F(SwitchPage, ParameterPopupsRewriteOnlyTheirBits) {
  SetPress(5, kIa, 3);  // Momentary, Clr/Pst
  Select(0, 5);
  page().Dcb_SwProp6->selectRow(2);  // Group.2
  EXPECT_EQ(rec(5)[1], 67);
  page().Dcb_SwProp4->selectRow(0);  // Latched
  EXPECT_EQ(rec(5)[1], 66);
  page().Dcb_SwProp5->selectRow(0);  // Link/Pst
  EXPECT_EQ(rec(5)[1], 64);

  // 6 sets bits 1 and 2. Picking row 1 keeps bit 1 and clears bit 2, so the byte becomes 2.
  SetPress(5, kIa, 6);  // both Pst Change bits: shown as NC/Pst
  Select(0, 5);
  EXPECT_EQ(page().Dcb_SwProp5->currentText(), "NC/Pst");
  page().Dcb_SwProp5->selectRow(1);
  EXPECT_EQ(rec(5)[1], 2);

  // For Preset the whole parameter byte is the row picked from nine rows, so row 4 stores 4. Goto
  // Page recaptions the popup Page# and offers eight rows.
  SetPress(5, 1);  // Preset
  Select(0, 5);
  EXPECT_EQ(Rows(page().Dcb_SwProp4).size(), 9);
  page().Dcb_SwProp4->selectRow(4);
  EXPECT_EQ(rec(5)[1], 4);
  SetPress(5, 5);  // Goto Page
  Select(0, 5);
  EXPECT_EQ(page().Lbl_SwProp4->text(), "Page#");
  EXPECT_EQ(Rows(page().Dcb_SwProp4).size(), 8);
}

// Byte 3 is the press LED and byte 59 the hold LED. Changing the press LED leaves 59 alone, but
// showing the hold block narrows its LED popup to None and clears 59 to 0. Switch 8 has no press
// LED, so its hold block keeps all four choices.
TEST_F(SwitchPage, TheHoldBlockOfASwitchWithAPressLedOffersNoLed) {
  SetPress(7, 1, 0, 1);  // press LED Blue
  rec(7)[56] = 9;
  rec(7)[59] = 2;  // hold LED Red
  Select(0, 7);
  page().Dcb_SwProp3->selectRow(2);  // press LED to Red: the hold LED waits
  EXPECT_EQ(rec(7)[59], 2);
  page().Dcb_SwProp1->selectRow(1);
  EXPECT_EQ(Rows(page().Dcb_SwProp3), QStringList{"None"});
  EXPECT_EQ(page().Dcb_SwProp3->currentText(), "None");
  EXPECT_EQ(rec(7)[59], 0);
  page().Dcb_SwProp1->selectRow(0);
  EXPECT_EQ(Rows(page().Dcb_SwProp3), (QStringList{"None", "Blue", "Red", "Purple"}));
  EXPECT_EQ(page().Dcb_SwProp3->currentText(), "Red");

  SetPress(8, 1, 0, 0);
  rec(8)[56] = 9;
  Select(0, 8);
  page().Dcb_SwProp1->selectRow(1);
  EXPECT_EQ(Rows(page().Dcb_SwProp3).size(), 4);
}

// One IA block holds Loop.3 (or Vol.A); another picks the same code in an entry.
struct AudioCase {
  const char* name;
  // Record index of the other block, page times 12 plus switch, so 95 is page 8 switch 12.
  int otherRow;
  // True puts the other block in the hold half at offset 56; false puts it in the press half at
  // offset 0.
  bool otherHold;
  int otherAction;
  int otherParam;
  int otherEntry;  // the entry byte the other block holds
  // Record index of the edited switch; its entry 5 is the one changed.
  int editRow;
  bool editHold;
  // Parameter byte of the edited block; kClrPst takes the block out of the check.
  int editParam;
  // Code picked in Dcb_SwAud1, whose row equals the code; 0 is None.
  int code;
  // A refusal leaves the entry at 128 and shows exactly one plain prompt.
  bool refused;
};

// The check spans every page and both halves of every switch, but entries of the edited block
// itself never clash. It ignores the reverse bit, so 3+128 clashes with 3. It counts only IA
// blocks whose parameter is Link/Pst, and it never refuses None.
TEST_F(SwitchPage, AudioExclusivityScansAllLinkPstIaBlocks) {
  const AudioCase cases[] = {
      {"same block, other entry", 0, false, kIa, 0, 3, 0, false, 0, 3, false},
      {"own hold block", 0, false, kIa, 0, 3, 0, true, 0, 3, true},
      {"page 8 against page 1", 95, false, kIa, 0, 13, 1, false, 0, 13, true},
      {"other hold block", 30, true, kIa, 0, 3, 1, false, 0, 3, true},
      {"polarity plays no part", 30, false, kIa, 0, 3 + 128, 1, false, 0, 3, true},
      {"edited block Clr/Pst", 30, false, kIa, 0, 3, 1, false, kClrPst, 3, false},
      {"other block Clr/Pst", 30, false, kIa, kClrPst, 3, 1, false, 0, 3, false},
      {"other block not IA", 30, false, 1, 0, 3, 1, false, 0, 3, false},
      {"None always free", 30, false, kIa, 0, 0, 1, false, 0, 0, false},
  };
  for (const AudioCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int r = 0; r < 96; ++r) rec(r).fill(0);  // no other IA block anywhere
    const int ob = c.otherHold ? 56 : 0;
    rec(c.otherRow)[ob] = static_cast<Byte>(c.otherAction);
    rec(c.otherRow)[ob + 1] = static_cast<Byte>(c.otherParam);
    // ob + 8 is entry 1 of the other block.
    rec(c.otherRow)[ob + 8] = static_cast<Byte>(c.otherEntry);
    const int eb = c.editHold ? 56 : 0;
    rec(c.editRow)[eb] = kIa;
    rec(c.editRow)[eb + 1] = static_cast<Byte>(c.editParam);
    rec(c.editRow)[eb + 8 + 4] = 128;  // entry 5 Reverse, code None
    prompter.shown.clear();
    Select(c.editRow / 12, c.editRow % 12);
    // For hold cases, the hold block must be shown before the entry row is picked, or the press
    // entries would be edited.
    if (c.editHold) page().Dcb_SwProp1->selectRow(1);
    page().Lbx_SwAud->selectRow(4);
    ASSERT_EQ(st().RowAud, 4);
    page().Dcb_SwAud1->selectRow(c.code);
    // The reverse bit survives either way: accepting code 3 stores 131, and a refusal leaves 128.
    const int stored = c.refused ? 128 : c.code + 128;
    EXPECT_EQ(rec(c.editRow)[eb + 12], stored);
    EXPECT_EQ(page().Dcb_SwAud1->currentText(), c.refused ? "None" : QString::fromUtf8(sw::AudioName(c.code).data()));
    EXPECT_EQ(page().Lbx_SwAud->cell(4, 1), page().Dcb_SwAud1->currentText());
    EXPECT_EQ(prompter.texts(Kind::Plain),
              c.refused ? QStringList{"Check the Audio action of the other IA switch!"} : QStringList{});
    EXPECT_EQ(rec(c.otherRow)[ob + 8], c.otherEntry) << "the other block is left as it is";
  }
}

// The check runs only when a list row is picked. Showing switch 3 displays row 0 as Loop.3 as
// stored, although record 20 also holds Loop.3. Picking row 2 (Loop.3 reversed) is refused: the
// code is cleared and the reverse bit kept, so 131 becomes 128.
TEST_F(SwitchPage, SelectingAConflictingAudioRowClearsItShowingDoesNot) {
  for (int r = 0; r < 96; ++r) rec(r).fill(0);
  rec(20)[0] = kIa;
  rec(20)[8] = 3;
  rec(2)[0] = kIa;
  rec(2)[8] = 3;  // row 0 of the edited block shares Loop.3: showing it changes nothing
  rec(2)[10] = 3 + 128;
  Select(0, 2);
  EXPECT_EQ(rec(2)[8], 3);
  EXPECT_EQ(page().Dcb_SwAud1->currentText(), "Loop.3");
  EXPECT_TRUE(prompter.texts(Kind::Plain).isEmpty());

  page().Lbx_SwAud->selectRow(1);  // code None: nothing to check
  page().Lbx_SwAud->selectRow(2);  // Loop.3 again, reverse: refused and cleared
  EXPECT_EQ(rec(2)[10], 128);
  EXPECT_EQ(page().Lbx_SwAud->cell(2, 1), "None");
  EXPECT_EQ(page().Lbx_SwAud->cell(2, 2), "Reverse");
  EXPECT_EQ(prompter.texts(Kind::Plain).size(), 1);
}

// Byte 66 is entry 3 of the hold block (56+8+2) of record 13, page 2 switch 2. The polarity popup
// sets or clears 128 and keeps the code: Reverse turns 12 into 140, Normal turns it back to 12.
TEST_F(SwitchPage, PolarityRewritesTheEntryWithItsCode) {
  for (int r = 0; r < 96; ++r) rec(r).fill(0);
  rec(13)[56] = kIa;
  rec(13)[56 + 8 + 2] = 12;
  Select(1, 1);
  page().Dcb_SwProp1->selectRow(1);
  page().Lbx_SwAud->selectRow(2);
  page().Dcb_SwAud2->selectRow(1);
  EXPECT_EQ(rec(13)[66], 140);
  EXPECT_EQ(page().Lbx_SwAud->cell(2, 2), "Reverse");
  page().Dcb_SwAud2->selectRow(0);
  EXPECT_EQ(rec(13)[66], 12);
}

// Message 7 of the hold block lies at 107–111 (56 + 16 + 7×5). The type is at 107, the Dcb_SwMidi2
// byte at 108, and Dcb_SwMidi3 to 5 at 109–111. Only those bytes may change, and an off value of
// 128 reads None in the list.
TEST_F(SwitchPage, MidiPopupsEditTheSelectedMessageOfTheShownBlock) {
  rec(4)[56] = kIa;
  Select(0, 4);
  page().Dcb_SwProp1->selectRow(1);
  page().Lbx_SwMidi->selectRow(7);
  ASSERT_EQ(st().RowMidi, 7);
  const auto before = rec(4);
  page().Dcb_SwMidi1->selectRow(2);  // CC
  page().Dcb_SwMidi3->selectRow(64);
  page().Dcb_SwMidi4->selectRow(127);
  page().Dcb_SwMidi5->selectRow(128);
  for (int i = 0; i < 128; ++i) {
    if (i < 107 || i > 111) {
      ASSERT_EQ(rec(4)[i], before[i]) << i;
    }
  }
  EXPECT_EQ(rec(4)[107], 2);
  EXPECT_EQ(rec(4)[109], 64);
  EXPECT_EQ(rec(4)[110], 127);
  EXPECT_EQ(rec(4)[111], 128);
  EXPECT_EQ(page().Lbx_SwMidi->cell(7, 1), "Msg (CC)");
  EXPECT_EQ(page().Lbx_SwMidi->cell(7, 3), "CC# (064)");
  EXPECT_EQ(page().Lbx_SwMidi->cell(7, 4), "On.Value (127)");
  EXPECT_EQ(page().Lbx_SwMidi->cell(7, 5), "Off.Value (None)");
  EXPECT_EQ(page().Lbx_SwMidi->cell(6, 1), "Msg (None)");
  EXPECT_EQ(page().Lbl_SwMidi3->text(), "CC#");

  // A new type clears the message: Delay shows 00ms.
  page().Dcb_SwMidi1->selectRow(7);
  // Type 7 zeroes bytes 108 and 110, so Dcb_SwMidi4 reads 00ms and Dcb_SwMidi2 is off.
  EXPECT_EQ(rec(4)[108], 0);
  EXPECT_EQ(rec(4)[110], 0);
  EXPECT_EQ(page().Dcb_SwMidi4->currentText(), "00ms");
  EXPECT_FALSE(page().Dcb_SwMidi2->isEnabled());

  // A Preset switch offers no off value; the byte keeps what it holds.
  SetPress(6, 1);
  // Message 0 of the press block sits at 16–20: type CC (2) at 16 and off value 99 at 20.
  rec(6)[16] = 2;
  rec(6)[20] = 99;
  Select(0, 6);
  EXPECT_FALSE(page().Dcb_SwMidi5->isEnabled());
  EXPECT_EQ(page().Lbl_SwMidi5->text(), "Null");
  EXPECT_EQ(page().Lbx_SwMidi->cell(0, 5), "");
  EXPECT_EQ(rec(6)[20], 99);
}

// Program numbers are shown with the device offset added, so the stored 0 reads 000 with offset 0
// and 001 with offset 1. ChangeDev redraws the list and popups in the new numbering, moves the
// selection back to row 0, and leaves DataSw as it was.
TEST_F(SwitchPage, ADeviceChangeRefillsTheMidiPanelInTheNewNumbering) {
  SetPress(3, kIa);
  rec(3)[16 + 5] = 1;  // message 2: PC on device 1, program 0
  m().DevOffSet[0] = 0;
  Select(0, 3);
  page().Lbx_SwMidi->selectRow(1);
  EXPECT_EQ(page().Lbx_SwMidi->cell(1, 4), "On.PC# (000)");
  EXPECT_EQ(page().Dcb_SwMidi4->currentText(), "000");
  const DeviceImage before = m().image();

  m().DevOffSet[0] = 1;
  // The first 16 device title bytes become Synth padded with spaces.
  std::fill_n(m().DataDevTtl.begin(), 16, Byte{' '});
  std::copy_n("Synth", 5, m().DataDevTtl.begin());
  main->ChangeDev(0);
  EXPECT_EQ(st().RowMidi, 0);
  EXPECT_EQ(page().Lbx_SwMidi->selectedRow(), 0);
  EXPECT_EQ(page().Lbx_SwMidi->cell(1, 2), "Device (Synth)");
  EXPECT_EQ(page().Lbx_SwMidi->cell(1, 4), "On.PC# (001)");
  page().Lbx_SwMidi->selectRow(1);
  EXPECT_EQ(page().Dcb_SwMidi4->currentText(), "001");
  EXPECT_EQ(page().Dcb_SwMidi2->currentText(), "Synth");
  EXPECT_EQ(m().DataSw, before.DataSw);

  // A block with action None keeps its MIDI list as it is.
  SetPress(4, 0);
  Select(0, 4);
  PageProbe::Of(page()).RowMidi = 3;
  main->ChangeDev(0);
  EXPECT_EQ(st().RowMidi, 3);
  EXPECT_FALSE(page().Lbx_SwMidi->isEnabled());
}

// Selected rows black on green; the others white while the action uses the list, else dark grey.
TEST_F(SwitchPage, ListRowsArePaintedByTheShownAction) {
  // Gives the foreground and background of column 0 as RGB; the mask drops the alpha byte.
  const auto colours = [](const ui::ListBox* list, int row) {
    const QModelIndex i = list->model()->index(row, 0);
    return std::pair{list->model()->data(i, Qt::ForegroundRole).value<QBrush>().color().rgb() & 0xFFFFFF,
                     list->model()->data(i, Qt::BackgroundRole).value<QBrush>().color().rgb() & 0xFFFFFF};
  };
  SetPress(0, kIa);
  Select(0, 0);
  // An IA block uses both lists, and each list starts with row 0 selected.
  for (const ui::ListBox* list : {page().Lbx_SwAud, page().Lbx_SwMidi}) {
    EXPECT_EQ(colours(list, 0), (std::pair{ui::kBlack, ui::kRowGreen}));
    EXPECT_EQ(colours(list, 1), (std::pair{ui::kWhite, ui::kBlack}));
  }
  page().Lbx_SwMidi->selectRow(3);
  EXPECT_EQ(colours(page().Lbx_SwMidi, 3), (std::pair{ui::kBlack, ui::kRowGreen}));
  EXPECT_EQ(colours(page().Lbx_SwMidi, 0), (std::pair{ui::kWhite, ui::kBlack}));

  page().Dcb_SwProp2->selectRow(1);  // Preset: no audio entries
  EXPECT_EQ(colours(page().Lbx_SwAud, 0), (std::pair{ui::kNullText, ui::kBlack}));
  EXPECT_EQ(colours(page().Lbx_SwMidi, 1), (std::pair{ui::kWhite, ui::kBlack}));
  page().Dcb_SwProp2->selectRow(0);  // None: neither list
  EXPECT_EQ(colours(page().Lbx_SwMidi, 0), (std::pair{ui::kNullText, ui::kBlack}));
}

// Browsing every switch, block and message of an image holding any bytes changes none of them.
TEST_F(SwitchPage, BrowsingAnyImageChangesNoByte) {
  // Seed 7 makes the random pattern the same on every run; patterns 0 and 255 fill every byte
  // alike.
  std::mt19937 random(7);
  for (int pattern : {0, 255, -1}) {
    SCOPED_TRACE(pattern);
    for (auto& r : m().DataSw) {
      for (Byte& b : r) b = static_cast<Byte>(pattern >= 0 ? pattern : random() % 256);
      // Without this, showing the hold block would clear byte 59 under the one-LED rule and the
      // image would differ from the snapshot.
      if (r[3] != 0) r[59] = 0;  // as every opened file holds it
    }
    for (Byte& b : m().DataDevTtl) b = static_cast<Byte>(pattern >= 0 ? pattern : random() % 256);
    // DisplayLoad redraws the page from the filled image before the snapshot is taken.
    main->DisplayLoad();
    const DeviceImage before = m().image();
    for (int p = 0; p < 8; ++p) {
      for (int n = 0; n < 12; ++n) {
        Select(p, n);
        for (int block : {0, 1}) {
          page().Dcb_SwProp1->selectRow(block);
          for (int i = 0; i < 8; ++i) page().Lbx_SwMidi->selectRow(i);
        }
      }
    }
    ASSERT_TRUE(m().image() == before);
    EXPECT_EQ(st().SwDisplaying, 0);
  }
}

}  // namespace
}  // namespace zv::test
