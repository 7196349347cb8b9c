// The switch page as built and as it shows itself at start: controls, control tables, start state.
#include "SwitchPageFixture.h"
#include "support_ui/WidestTitles.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

// Every text the page can show is whole: the widest titles, every action on the press and the hold
// block with its popups and captions, each kind of MIDI message.
TEST_F(SwitchPage, EveryTextThePageCanShowIsWhole) {
  // Switch and page titles get the widest texts first, so a clipped title would be caught.
  WidestTitles(m());
  // Actions 0 to 17 go one per record into records 0–17, which are page 1's twelve switches and
  // page 2's first six.
  constexpr int kActions = 18;
  for (int action = 0; action < kActions; ++action) {
    for (int base : {layout::sw::kPressBlock, layout::sw::kHoldBlock}) {
      // Both blocks get the action and the fixed byte, and the byte at MidiOffset for message i
      // gets the value i.
      rec(action)[base + layout::sw::kAction] = static_cast<Byte>(action);
      rec(action)[base + layout::sw::kFixed] = layout::sw::kFixedValue;
      for (int i = 0; i < layout::sw::kMidiCount; ++i)
        rec(action)[layout::sw::MidiOffset(base, i)] = static_cast<Byte>(i);
    }
  }
  // DisplayLoad makes the page take the rewritten image before anything is shown.
  main->DisplayLoad();
  for (int action = 0; action < kActions; ++action) {
    // Record a sits on page a/12, switch a%12.
    Select(action / 12, action % 12);
    for (int block : {0, 1}) {
      page().Dcb_SwProp1->selectRow(block);
      for (int row = 0; row < layout::sw::kMidiCount; ++row) {
        page().Lbx_SwMidi->selectRow(row);
        // CheckLayout runs after each block and MIDI row choice, and each problem it returns
        // becomes a failure naming the action, block and row.
        for (const QString& problem : ui::CheckLayout(&page())) {
          ADD_FAILURE() << "action " << action << " block " << block << " MIDI " << row << ": "
                        << problem.toStdString();
        }
      }
    }
  }
}

TEST_F(SwitchPage, LayoutHasNoOverlapsOrCutCaptions) {
  EXPECT_EQ(ui::CheckLayout(&page()), std::vector<QString>{});
  // Switch 7 stands above switch 3, 10 above 6, 12 above 11.
  const auto x = [&](int n) { return page().SelOvl_SwSw[n]->mapTo(&page(), QPoint()).x(); };
  const auto y = [&](int n) { return page().SelOvl_SwSw[n]->mapTo(&page(), QPoint()).y(); };
  // SelOvl_SwSw is zero-based, so the pairs are switches 7 and 3, 10 and 6, and 12 and 11: same x,
  // with the upper one placed higher.
  for (auto [upper, lower] : {std::pair{6, 2}, {9, 5}, {11, 10}}) {
    EXPECT_EQ(x(upper), x(lower));
    EXPECT_LT(y(upper), y(lower));
  }
  // Switch 11's oval sits at (1043, 192) within the page.
  EXPECT_EQ(page().SelOvl_SwSw[10]->mapTo(&page(), QPoint()), QPoint(1043, 192));
  // No title field or page title field is reached by Tab.
  for (QLineEdit* f : page().SelTxf_SwSw) EXPECT_EQ(f->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(page().TxF_SwPgTtl->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(page().TxF_SwPgTtl->maxLength(), 16);
  EXPECT_EQ(page().Lbl_SwMidi4->toolTip(), "Value");
  EXPECT_EQ(page().Lbl_SwMidi5->toolTip(), "Value");
  EXPECT_EQ(page().Lbl_SwMidi3->toolTip(), "");
  EXPECT_EQ(page().Lbl_SwBg2->text(), "MAIN  ATTRIBUTION");
  int width = 0;
  // The six MIDI list columns add up to 1090 pixels.
  for (int c = 0; c < 6; ++c) width += page().Lbx_SwMidi->columnWidth(c);
  EXPECT_EQ(width, 1090);
}

// Table entry k must be the child named with number k+1. The twelve switch ovals and fields use
// two zero-padded digits (01–12); the property, audio and MIDI controls use one digit.
TEST_F(SwitchPage, ControlTablesListTheNumberedControlsInOrder) {
  Ctn_Sw& p = page();
  const auto named = [&](const QString& name) { return p.findChild<QWidget*>(name); };
  for (int k = 0; k < 12; ++k) {
    const QString nn = QString("%1").arg(k + 1, 2, 10, QChar('0'));
    EXPECT_EQ(p.SelOvl_SwSw[k], named("Ovl_SwSw" + nn));
    EXPECT_EQ(p.SelTxf_SwSw[k], named("Txf_SwSw" + nn));
  }
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(p.SelDcb_SwProp[k], named(QString("Dcb_SwProp%1").arg(k + 1)));
    EXPECT_EQ(p.SelLbl_SwProp[k], named(QString("Lbl_SwProp%1").arg(k + 1)));
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(p.SelDcb_SwAud[k], named(QString("Dcb_SwAud%1").arg(k + 1)));
    EXPECT_EQ(p.SelLbl_SwAud[k], named(QString("Lbl_SwAud%1").arg(k + 1)));
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(p.SelDcb_SwMidi[k], named(QString("Dcb_SwMidi%1").arg(k + 1)));
    EXPECT_EQ(p.SelLbl_SwMidi[k], named(QString("Lbl_SwMidi%1").arg(k + 1)));
  }
  EXPECT_EQ(p.SelLbl_SwProp[1], p.Lbl_SwProp2);  // second row of the left column
}

TEST_F(SwitchPage, AFreshPageShowsNullEverywhere) {
  // A second page is built straight from the constructor, with nothing displayed on it yet.
  Ctn_Sw fresh(*main);
  for (QComboBox* popup : fresh.SelDcb_SwProp) EXPECT_EQ(Rows(popup), QStringList{"Null"});
  for (QComboBox* popup : fresh.SelDcb_SwMidi) EXPECT_EQ(Rows(popup), QStringList{"Null"});
  for (QComboBox* popup : fresh.SelDcb_SwAud) EXPECT_EQ(Rows(popup), QStringList{"Null"});
  for (QLabel* label : fresh.SelLbl_SwProp) EXPECT_EQ(label->text(), "Null");
  for (QLabel* label : fresh.SelLbl_SwMidi) EXPECT_EQ(label->text(), "Null");
  EXPECT_EQ(fresh.Lbl_SwAud1->text(), "Assign");
  // Both lists start with no rows, and the copy timer is not running.
  EXPECT_EQ(fresh.Lbx_SwAud->rowCount(), 0);
  EXPECT_EQ(fresh.Lbx_SwMidi->rowCount(), 0);
  EXPECT_FALSE(fresh.Tmr_CopySw->isActive());
}

TEST_F(SwitchPage, StartShowsPageOneSwitchOneAndItsPressBlock) {
  Ctn_Sw& p = page();
  EXPECT_EQ(p.Lbl_SwPgTtl->text(), "PAGE 1");
  EXPECT_EQ(p.TxF_SwPgTtl->text(), QString::fromStdString(m().TtlPg[0]));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(p.SelTxf_SwSw[k]->text(), QString::fromStdString(m().TtlSw[0][k]));
  // The shown switch's oval is filled 0x0080FF and the other eleven black.
  EXPECT_EQ(p.Ovl_SwSw01->fillColor(), QColor(0x0080FF));
  for (int k = 1; k < 12; ++k) EXPECT_EQ(p.SelOvl_SwSw[k]->fillColor(), QColor(Qt::black)) << k;
  EXPECT_EQ(Rows(p.Dcb_SwProp1), (QStringList{"Normal", "Hold"}));
  EXPECT_EQ(p.Dcb_SwProp1->currentText(), "Normal");
  EXPECT_EQ(p.Lbl_SwProp1->text(), "Press");
  EXPECT_EQ(p.Lbl_SwProp2->text(), "Type");
  // Switch 1 of page 1 is "Preset1": Preset, parameter 0, LED Blue.
  EXPECT_EQ(p.Dcb_SwProp2->currentText(), "Preset");
  EXPECT_EQ(p.Dcb_SwProp3->currentText(), "Blue");
  EXPECT_EQ(p.Lbl_SwProp4->text(), "Preset#");
  EXPECT_EQ(p.Dcb_SwProp4->currentText(), "1");
  EXPECT_FALSE(p.Dcb_SwProp5->isEnabled());
  EXPECT_EQ(TextColour(p.Lbl_SwProp5), ui::kNullText);
  EXPECT_EQ(TextColour(p.Lbl_SwProp4), ui::kWhite);
  // Both lists hold eight rows, each caption led by two spaces.
  EXPECT_EQ(p.Lbx_SwAud->rowCount(), 8);
  EXPECT_EQ(p.Lbx_SwAud->cell(7, 0), "  Audio.8");
  EXPECT_EQ(p.Lbx_SwMidi->cell(0, 0), "  MIDI.1");
  // TypeSw 1 is Preset, so the audio list is off with no selection, while the MIDI list is on with
  // row 0 selected.
  EXPECT_FALSE(p.Lbx_SwAud->isEnabled()) << "a Preset switch has no audio entries";
  EXPECT_EQ(p.Lbx_SwAud->selectedRow(), -1);
  EXPECT_TRUE(p.Lbx_SwMidi->isEnabled());
  EXPECT_EQ(p.Lbx_SwMidi->selectedRow(), 0);
  EXPECT_EQ(p.Lbx_SwMidi->cell(0, 1), "Msg (None)");
  EXPECT_EQ(st().TypeSw, 1);
  EXPECT_EQ(st().SwDisplaying, 0);
}

// DisplayInitial resets page, switch, block and address to 0 and takes TypeSw from byte 0 of
// record 0. It is called twice to check that the MIDI list (8 rows) and the block popup (2 rows)
// are rebuilt, not appended to.
TEST_F(SwitchPage, RedisplayReturnsToTheStartWithoutTouchingTheImage) {
  Select(2, 4);
  page().Dcb_SwProp1->selectRow(1);
  ASSERT_EQ(st().NorHld, 1);
  const DeviceImage before = m().image();
  page().DisplayInitial();
  page().DisplayInitial();
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(st().NrPgOnSw, 0);
  EXPECT_EQ(st().PressSw, 0);
  EXPECT_EQ(st().NorHld, 0);
  EXPECT_EQ(st().AddSw, 0);
  EXPECT_EQ(st().TypeSw, m().DataSw[0][0]);
  EXPECT_EQ(page().Lbx_SwMidi->rowCount(), 8) << "rows are made anew, not added";
  EXPECT_EQ(page().Dcb_SwProp1->count(), 2);
  EXPECT_EQ(page().Lbl_SwPgTtl->text(), "PAGE 1");
}

}  // namespace
}  // namespace zv::test
