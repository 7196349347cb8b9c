// The page's own controls as created: places, parents, texts, the control-reference tables and the
// copy timer; the layout check of the whole page.
#include <QCheckBox>

#include "PresetPageFixture.h"
#include "support_ui/Placement.h"
#include "support_ui/WidestTitles.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

// One expected control of the page. `parent` holds the object name of the widget that must
// directly contain it, and the empty string means the page itself. `text` is compared only when it
// is neither null nor empty, so both forms mean "caption not checked".
struct Control {
  const char* name;
  const char* parent;  // "" for the page
  QRect place;         // page coordinates
  const char* text;    // caption, for labels and buttons
};

// The expected page, checked entry by entry by the first test. A label with `nullptr` text has its
// caption left unchecked here. Captions are compared only for `QLabel` and `QPushButton` widgets,
// so a caption given to any other kind of control would go unchecked.
const Control kControls[] = {
    {"Rr_PstSw1", "", {290, 465, 724, 195}, ""},
    {"Rr_Pst7", "Rr_PstSw1", {307, 509, 214, 55}, ""},
    {"Rr_PstSw2", "", {1030, 465, 120, 195}, ""},
    {"Rr_PstXpdl", "", {10, 465, 258, 195}, ""},
    {"Rr_BpmVol", "", {10, 263, 228, 166}, ""},
    {"Ovl_PstSw01", "Rr_PstSw1", {332, 605, 40, 40}, ""},
    {"Ovl_PstSw06", "Rr_PstSw1", {932, 605, 40, 40}, ""},
    {"Ovl_PstSw07", "Rr_PstSw1", {572, 515, 40, 40}, ""},
    {"Ovl_PstSw10", "Rr_PstSw1", {932, 515, 40, 40}, ""},
    {"Ovl_PstSw11", "Rr_PstSw2", {1070, 605, 40, 40}, ""},
    {"Ovl_PstSw12", "Rr_PstSw2", {1070, 515, 40, 40}, ""},
    {"Lbl_PstSw01", "Rr_PstSw1", {294, 576, 116, 20}, nullptr},
    {"Lbl_PstSw07", "Rr_PstSw1", {534, 486, 116, 20}, nullptr},
    {"Lbl_PstSw12", "Rr_PstSw2", {1033, 486, 116, 20}, nullptr},
    {"Btn_PstPgDw", "Rr_PstSw1", {337, 476, 30, 25}, "-"},
    {"Btn_PstPgUp", "Rr_PstSw1", {464, 476, 30, 25}, "+"},
    {"Lbl_PstPg", "Rr_PstSw1", {378, 477, 76, 20}, nullptr},
    {"Lbl_PstPgTtl", "Rr_Pst7", {314, 526, 199, 20}, nullptr},
    {"Dcb_PstXpdl1", "Rr_PstXpdl", {100, 475, 155, 18}, ""},
    {"Dcb_PstXpdl6", "Rr_PstXpdl", {100, 625, 155, 18}, ""},
    {"Lbl_PstXpdl1", "Rr_PstXpdl", {22, 475, 65, 20}, "Select"},
    {"Lbl_PstXpdl6", "Rr_PstXpdl", {22, 625, 65, 20}, nullptr},
    {"Txf_PstPstTtl", "Rr_BpmVol", {30, 297, 184, 22}, ""},
    {"Dcb_PstVol1", "Rr_BpmVol", {115, 360, 100, 18}, ""},
    {"Dcb_PstVol2", "Rr_BpmVol", {115, 391, 100, 18}, ""},
    {"Dcb_PstBpm", "Rr_BpmVol", {115, 329, 100, 18}, ""},
    {"Lbl_PstBpm", "Rr_BpmVol", {38, 329, 60, 20}, "BPM"},
    {"Lbl_PstVolA", "Rr_BpmVol", {38, 360, 60, 20}, "Volume.A"},
    {"Lbl_PstVolB", "Rr_BpmVol", {38, 391, 60, 20}, "Volume.B"},
    {"Lbl_PstPstTtl", "Rr_BpmVol", {36, 274, 123, 20}, "Preset Title"},
    {"Lbl_PstBg1", "", {40, 10, 180, 20}, "PRESET LIST"},
    {"Lbl_PstBg2", "", {290, 10, 180, 20}, "ROUTING"},
    {"Lbl_PstBg3", "", {40, 238, 180, 20}, "TITLE / BPM / VOLUME"},
    {"Lbl_PstBg4", "", {290, 238, 180, 20}, "MIDI"},
    {"Lbl_PstBg5", "", {40, 440, 180, 20}, "XPDL"},
    {"Lbl_PstBg6", "", {320, 440, 180, 20}, "IA COMBINATION"},
    {"Lbx_PstPst", "", {10, 35, 228, 190}, ""},
    {"Cbx_PstKeep", "", {490, 445, 20, 15}, ""},
    {"Lbl_SwIaOnly", "", {511, 440, 150, 20}, "Keep the current page."},
    {"Lbl_SwIaOnly1", "", {923, 440, 220, 20}, "IA Switch Only (Latched and Link/Pst)"},
    {"Cbx_PstHldSw", "", {700, 445, 20, 15}, ""},
    {"Lbl_SwIaOnly2", "", {721, 440, 150, 20}, "Keep the current page."},
};

// An empty subclass of the shared preset-page fixture, so these tests run under their own suite
// name.
class PresetLayout : public PresetPageFixture {};

TEST_F(PresetLayout, ControlsStandInTheirBoxesWithTheirCaptions) {
  Ctn_Pst& p = page();
  // The width is pinned exactly, but the height is only a lower bound because the page takes its
  // height from the panel it sits in.
  EXPECT_EQ(p.width(), 1160);
  EXPECT_GE(p.height(), 665);  // the main window gives the page the panel's height
  for (const Control& c : kControls) {
    // `findChild` searches recursively, so controls nested two levels deep, such as `Lbl_PstPgTtl`
    // inside `Rr_Pst7` inside `Rr_PstSw1`, are found by name. `ASSERT` ends the test at the first
    // missing name because the lines below dereference `w`.
    const auto* w = p.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    // A direct child of the page maps to an empty string to match the table's `""`. Any other
    // parent is compared by object name, so `Lbl_PstPgTtl` must sit in `Rr_Pst7` and not in its
    // outer group.
    const QString parent = w->parentWidget() == &p ? QString() : w->parentWidget()->objectName();
    EXPECT_EQ(parent, c.parent) << c.name;
    // The table gives page coordinates even for nested controls, so the place is checked relative
    // to the page rather than to the control's own parent.
    EXPECT_TRUE(StandsAt(w, &p, c.place)) << c.name;
    // Both `nullptr` and `""` skip the caption check.
    if (c.text == nullptr || *c.text == 0) continue;
    // `qobject_cast` yields null for any other widget class, so only labels and push buttons have
    // their caption compared. For example, `Btn_PstPgDw` must read "-".
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      EXPECT_EQ(label->text(), c.text) << c.name;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      EXPECT_EQ(button->text(), c.text) << c.name;
    }
  }
  // The streamed message is built only when the expectation fails, so `front()` is only read from
  // a non-empty problem list.
  EXPECT_TRUE(ui::CheckLayout(&p).empty()) << ui::CheckLayout(&p).front().toStdString();
  // A maximum length of 16 matches the 16 title bytes from offset 176 that the list tests write
  // into a record.
  EXPECT_EQ(p.Txf_PstPstTtl->maxLength(), 16);
  EXPECT_FALSE(p.Cbx_PstKeep->isChecked());
  EXPECT_FALSE(p.Cbx_PstHldSw->isChecked());
}

// Every text the page can show is whole: the widest titles everywhere, the pedal's own captions,
// each kind of MIDI message with its popups and their captions.
TEST_F(PresetLayout, EveryTextThePageCanShowIsWhole) {
  // Loads the model with the titles chosen by the `WidestTitles` helper before the page is
  // redisplayed.
  WidestTitles(m());
  m().DataPst[0][layout::pst::kPedalSelect] = 1;
  // Message `k` of preset 1 gets type `k` for `k` from 0 to 7, so rows 0 to 7 of the MIDI list
  // hold one message of each of these eight types.
  for (int type = 0; type < 8; ++type) m().DataPst[0][layout::pst::MidiOffset(type)] = static_cast<Byte>(type);
  // `DisplayLoad` redisplays the whole model, so the page picks up the titles and bytes set above.
  main->DisplayLoad();
  // Each layout problem becomes its own non-fatal failure, tagged with the situation, so one run
  // lists every clipped text instead of stopping at the first.
  const auto check = [this](const char* what) {
    for (const QString& problem : ui::CheckLayout(&page())) ADD_FAILURE() << what << ": " << problem.toStdString();
  };
  check("widest titles");
  EXPECT_EQ(page().Lbl_PstXpdl4->text(), "Max. Value");
  for (int row = 0; row < 8; ++row) {
    // Selecting a message swaps the popups and captions to those of its type, so the layout is
    // checked again after each row.
    page().Lbx_PstMidi->selectRow(row);
    check("a MIDI message of each kind");
  }
  Select(900);
  check("the global preset");
}

TEST_F(PresetLayout, ControlTablesFollowTheNumbersInTheNames) {
  Ctn_Pst& p = page();
  // The twelve switch tables are indexed from 0 while their names count from 01 with two digits.
  // `arg(k + 1, 2, 10, '0')` turns k=0 into "01" and k=11 into "12".
  for (int k = 0; k < 12; ++k) {
    const QString n = QString("%1").arg(k + 1, 2, 10, QChar('0'));
    EXPECT_EQ(p.SelOvl_PstSw[k]->objectName(), "Ovl_PstSw" + n);
    EXPECT_EQ(p.SelLbl_PstSw[k]->objectName(), "Lbl_PstSw" + n);
  }
  // The six pedal tables use unpadded numbers: j=0 gives "Dcb_PstXpdl1".
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(p.SelDcb_PstXpdl[j]->objectName(), QString("Dcb_PstXpdl%1").arg(j + 1));
    EXPECT_EQ(p.SelLbl_PstXpdl[j]->objectName(), QString("Lbl_PstXpdl%1").arg(j + 1));
  }
  // At least nine entries make indexes 0 to 8 valid. The order is BPM, then the two volumes, then
  // the pedal popups from index 3, so index 8 = 3 + 5 is the sixth pedal popup.
  ASSERT_GE(p.SelDcb_PstAll.size(), 9u);
  EXPECT_EQ(p.SelDcb_PstAll[0], p.Dcb_PstBpm);
  EXPECT_EQ(p.SelDcb_PstAll[1], p.Dcb_PstVol1);
  EXPECT_EQ(p.SelDcb_PstAll[2], p.Dcb_PstVol2);
  EXPECT_EQ(p.SelDcb_PstAll[3], p.Dcb_PstXpdl1);
  EXPECT_EQ(p.SelDcb_PstAll[8], p.Dcb_PstXpdl6);
}

TEST_F(PresetLayout, TheCopyTimerIsOffAfterStartAndTicksEveryFiftyMilliseconds) {
  EXPECT_FALSE(page().Tmr_CopyPst->isActive());
  // The copy timer runs repeatedly every 50 ms once started, and it is started only by "Copy to".
  EXPECT_EQ(page().Tmr_CopyPst->interval(), 50);
  EXPECT_FALSE(page().Tmr_CopyPst->isSingleShot());
}

TEST_F(PresetLayout, TheFirstDisplayShowsPresetOneOnPageOne) {
  // After start-up, preset row 0 and IA page index 0 are selected; the page label reads "PAGE 1"
  // for index 0.
  EXPECT_EQ(state().RowPst, 0);
  EXPECT_EQ(state().NrPgOnPst, 0);
  EXPECT_EQ(state().LoopRow, 0);
  EXPECT_EQ(state().LoopClm, 1);
  EXPECT_EQ(page().Lbl_PstPg->text(), "PAGE 1");
  EXPECT_EQ(page().Txf_PstPstTtl->text(), "Preset.001");
  EXPECT_EQ(page().Dcb_PstVol1->currentText(), " 0.0 dB");
  EXPECT_EQ(page().Dcb_PstBpm->currentText(), "Global");
  EXPECT_EQ(page().Dcb_PstXpdl1->currentText(), "Global");
}

}  // namespace
}  // namespace zv::test
