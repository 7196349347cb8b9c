// The main window as the hub: an edit or a copy on one page shows at once on every other page that
// shows what changed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>

#include "model/Layout.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Drive.h"
#include "support_ui/WindowFixture.h"
#include "widgets/ListBox.h"

namespace zv::test {
namespace {

// The controls of a page that show `text`: popup rows, list cells, labels and fields.
QStringList WhereShown(QWidget* page, const QString& text) {
  QStringList where;
  for (auto* popup : page->findChildren<QComboBox*>()) {
    for (int i = 0; i < popup->count(); ++i)
      if (popup->itemText(i).contains(text)) where << popup->objectName();
  }
  for (auto* list : page->findChildren<ui::ListBox*>()) {
    for (int r = 0; r < list->rowCount(); ++r)
      for (int c = 0; c < list->columnCount(); ++c)
        if (list->cell(r, c).contains(text)) where << list->objectName();
  }
  for (auto* label : page->findChildren<QLabel*>())
    if (label->text().contains(text)) where << label->objectName();
  for (auto* field : page->findChildren<QLineEdit*>())
    if (field->text().contains(text)) where << field->objectName();
  where.removeDuplicates();
  return where;
}

class Refresh : public WindowFixture {
 protected:
  void SetUp() override {
    // The unit holds the factory image, with every place that can show a device or setlist title
    // showing one: preset 0 has its own pedal settings, switch 1 of page 1 sends a program change,
    // and setlist record 2 is the Operation Mode. LOAD takes it into the editor.
    unit.memory() = m().image();
    unit.memory().DataPst[0][104] = 1;
    Byte* block = &unit.memory().DataSw[0][layout::sw::kPressBlock];
    block[layout::sw::kAction] = layout::sw::ActIa;
    block[layout::sw::kFixed] = layout::sw::kFixedValue;
    block[layout::sw::MidiOffset(0, 0)] = 1;
    block[layout::sw::MidiOffset(0, 0) + 1] = 0;
    unit.memory().DataGlb[layout::glb::kOperationMode] = 3;
    Load();
  }
  // LOAD on the transfer page, the unit in normal mode, its question answered OK.
  void Load() {
    Connect(2);
    Show(main->Ctn_Trn1);
    QTest::mouseClick(main->Ctn_Trn1->Btn_TransLoad, Qt::LeftButton);
    ASSERT_EQ(main->Status(), "Data Load completed.");
  }
  // The page that holds `control`, brought up by its page button.
  void Show(const QWidget* control) {
    const QWidget* pages[] = {main->Ctn_Trn1, main->Ctn_Pst1, main->Ctn_Ss1, main->Ctn_Sw1, main->Ctn_Glb1};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
      if (pages[i] == control || pages[i]->isAncestorOf(control))
        QTest::mouseClick(main->tables().SelBtn_Mn[i], Qt::LeftButton);
    }
  }
  // Typing as the user does, on the field's page: a click in the field, all of its text selected,
  // then the new text key by key.
  void Type(QLineEdit* field, const QString& text) {
    Show(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    ASSERT_EQ(field->text(), text);
  }
  // A click on row `row` of a list, on the list's page.
  void Select(ui::ListBox* list, int row) {
    Show(list);
    ClickRow(list, row, 1);
  }
  // The user's copy through the list's "Copy to" item and the dialog, then the timer's tick; the
  // next tick of the connection poll writes the connection text over "Copy completed" again.
  void Copy(const std::function<void()>& open, const std::function<void()>& tick, int row, int part = -1) {
    Poll();
    ASSERT_TRUE(main->Status().startsWith("Connected")) << main->Status().toStdString();
    prompter.modalActions.push_back(ScriptedPrompter::CopyTo(row, part));
    open();
    tick();
    EXPECT_EQ(main->Status(), "Copy completed");
    Poll();
    EXPECT_TRUE(main->Status().startsWith("Connected")) << "the next connection poll restores the connection text";
  }
};

TEST_F(Refresh, AnEditShowsAtOnceOnEveryPageThatShowsIt) {
  Ctn_Pst& pst = *main->Ctn_Pst1;
  Ctn_Ss& ss = *main->Ctn_Ss1;
  Ctn_Sw& sw = *main->Ctn_Sw1;
  Ctn_Glb& glb = *main->Ctn_Glb1;
  struct Case {
    const char* edit;
    std::function<void()> act;
    QString text;
    QWidget* page;
    QStringList shownIn;
  };
  const Case cases[] = {
      {"preset title typed",
       [&] { Type(pst.Txf_PstPstTtl, "Crunchy"); },
       "Crunchy",
       &ss,
       {"Lbx_SsAvPst", "Lbx_SsPstInSng"}},
      {"device title typed",
       [&] {
         Select(glb.Lbx_GlbDev, 0);
         Type(glb.Txf_GlbDevTtl, "BassAmp");
       },
       "BassAmp",
       &pst,
       {"Lbx_PstMidi", "Dcb_PstMidi2", "Dcb_PstXpdl2"}},
      {"device title typed", [] {}, "BassAmp", &sw, {"Lbx_SwMidi", "Dcb_SwMidi2"}},
      {"switch title typed", [&] { Type(sw.SelTxf_SwSw[0], "Boost"); }, "Boost", &pst, {"Lbl_PstSw01"}},
      {"page title typed", [&] { Type(sw.TxF_SwPgTtl, "Verse"); }, "Verse", &pst, {"Lbl_PstPgTtl"}},
      {"Operation Mode setlist title typed",
       [&] {
         Select(ss.Lbx_SsSet, 2);
         Type(ss.Txf_SsSetTtl, "Friday");
       },
       "Friday",
       &glb,
       {"Lbx_GlbOth"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    c.act();
    const QStringList where = WhereShown(c.page, c.text);
    for (const QString& control : c.shownIn) EXPECT_TRUE(where.contains(control)) << control.toStdString();
  }
}

// Title bytes from the unit read as the character of their code wherever they show: 0xE9 is "é" in
// every list, cell, popup, caption and field, and no control shows U+FFFD.
TEST_F(Refresh, TitleBytesReadAsTheCharacterOfTheirCodeEverywhere) {
  const auto put = [](std::span<Byte> field, const char* text) {
    std::fill(field.begin(), field.end(), Byte{' '});
    for (std::size_t i = 0; text[i] != 0 && i < field.size(); ++i) field[i] = static_cast<Byte>(text[i]);
  };
  DeviceImage& held = unit.memory();
  put(layout::TitleField(held, AreaDevTtl, 0), "Caf\xE9 Amp");
  put(layout::TitleField(held, AreaPst, 0), "Pr\xE9set");
  put(layout::TitleField(held, AreaSng, 0), "Chanson \xE9t\xE9");
  put(layout::TitleField(held, AreaSet, 2), "F\xEAte");
  put(layout::TitleField(held, AreaSw, 0), "D\xE9lai");
  put(layout::TitleField(held, AreaPgTtl, 0), "Page \xE9");
  Load();

  struct Case {
    QWidget* page;
    QString text;
    QStringList shownIn;
  };
  const Case cases[] = {
      {main->Ctn_Glb1, QString::fromUtf8("Café Amp"), {"Lbx_GlbDev", "Txf_GlbDevTtl", "Lbx_GlbMidi"}},
      {main->Ctn_Glb1, QString::fromUtf8("Fête"), {"Lbx_GlbOth", "Dcb_GlbOth"}},
      {main->Ctn_Pst1, QString::fromUtf8("Café Amp"), {"Lbx_PstMidi", "Dcb_PstMidi2", "Dcb_PstXpdl2"}},
      {main->Ctn_Pst1, QString::fromUtf8("Préset"), {"Lbx_PstPst", "Txf_PstPstTtl"}},
      {main->Ctn_Pst1, QString::fromUtf8("Délai"), {"Lbl_PstSw01"}},
      {main->Ctn_Pst1, QString::fromUtf8("Page é"), {"Lbl_PstPgTtl"}},
      {main->Ctn_Sw1, QString::fromUtf8("Café Amp"), {"Lbx_SwMidi", "Dcb_SwMidi2"}},
      {main->Ctn_Sw1, QString::fromUtf8("Délai"), {"Txf_SwSw01"}},
      {main->Ctn_Sw1, QString::fromUtf8("Page é"), {"TxF_SwPgTtl"}},
      {main->Ctn_Ss1, QString::fromUtf8("Chanson été"), {"Lbx_SsSng", "Txf_SsSngTtl", "Lbx_SsAvSng"}},
      {main->Ctn_Ss1, QString::fromUtf8("Préset"), {"Lbx_SsAvPst", "Lbx_SsPstInSng"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QStringList where = WhereShown(c.page, c.text);
    for (const QString& control : c.shownIn) EXPECT_TRUE(where.contains(control)) << control.toStdString();
  }
  for (QWidget* page : {static_cast<QWidget*>(main->Ctn_Glb1), static_cast<QWidget*>(main->Ctn_Pst1),
                        static_cast<QWidget*>(main->Ctn_Sw1), static_cast<QWidget*>(main->Ctn_Ss1)}) {
    EXPECT_EQ(WhereShown(page, QString(QChar(0xFFFD))), QStringList()) << page->objectName().toStdString();
  }
}

TEST_F(Refresh, GlobalSettingsReachTheRoutingAndTheSongEntries) {
  Ctn_Glb& glb = *main->Ctn_Glb1;
  Ctn_Pst& pst = *main->Ctn_Pst1;
  Show(&pst);
  QTest::mouseClick(pst.Cv_Lp013, Qt::LeftButton, {}, QPoint(16, 25));  // the routing cursor on loop 12
  ASSERT_FALSE(pst.state().LoopRow == 0 && pst.state().LoopClm == 1);
  Select(glb.Lbx_GlbAud, 1);  // Loop12 Rtn
  glb.Dcb_GlbAud->selectRow(glb.Dcb_GlbAud->selectedRow() == 0 ? 1 : 0);
  EXPECT_EQ(pst.state().LoopRow, 0);
  EXPECT_EQ(pst.state().LoopClm, 1);

  Select(glb.Lbx_GlbOth, 2);  // Preset/BankSong: entries 3..9
  for (int choice : {1, 6, 0}) {
    glb.Dcb_GlbOth->selectRow(choice);
    EXPECT_EQ(m().DataGlb[layout::glb::kSongEntries], choice + 3);
    EXPECT_EQ(main->Ctn_Ss1->Lbx_SsPstInSng->rowCount(), choice + 3);
  }
}

TEST_F(Refresh, ACopyShowsTheTargetsNewTitleEverywhere) {
  Ctn_Pst& pst = *main->Ctn_Pst1;
  Ctn_Ss& ss = *main->Ctn_Ss1;
  Ctn_Sw& sw = *main->Ctn_Sw1;
  Ctn_Glb& glb = *main->Ctn_Glb1;

  // A preset's title to all presets: every preset list row, every available preset and entry.
  Type(pst.Txf_PstPstTtl, "Lead");
  Copy(
      [&] {
        prompter.menuAnswers.push_back("Copy to");
        RightClickRow(pst.Lbx_PstPst, pst.Lbx_PstPst->selectedRow());
      },
      [&] { Tick(pst.Tmr_CopyPst); }, 901, PartTtl);
  for (int r : {0, 4, 899, 900}) EXPECT_EQ(pst.Lbx_PstPst->cell(r, 1), "Lead") << r;
  for (int r : {4, 899}) EXPECT_EQ(ss.Lbx_SsAvPst->cell(r, 1), "Lead") << r;
  for (int e = 0; e < ss.Lbx_SsPstInSng->rowCount(); ++e)
    EXPECT_TRUE(ss.Lbx_SsPstInSng->cell(e, 1).endsWith("Lead")) << e;

  // A setlist onto the Operation Mode setlist: the OTHERS list names it.
  Select(ss.Lbx_SsSet, 0);
  Type(ss.Txf_SsSetTtl, "Monday");
  Copy(
      [&] {
        prompter.menuAnswers.push_back("Copy to");
        RightClickRow(ss.Lbx_SsSet, ss.Lbx_SsSet->selectedRow());
      },
      [&] { Tick(ss.Tmr_CopySet); }, 2);
  EXPECT_EQ(ss.Lbx_SsSet->cell(2, 1), "Monday");
  EXPECT_EQ(glb.Lbx_GlbOth->cell(0, 1), "Monday");

  // A switch onto another switch of the board page the preset page shows.
  Type(sw.SelTxf_SwSw[0], "Boost");
  Copy(
      [&] {
        prompter.menuAnswers.push_back("Copy to");
        RightClick(sw.SelOvl_SwSw[0]);
      },
      [&] { Tick(sw.Tmr_CopySw); }, 3);
  EXPECT_EQ(sw.SelTxf_SwSw[3]->text(), "Boost");
  EXPECT_EQ(pst.Lbl_PstSw04->text(), "Boost");

  // A song onto another song: its rows on the songs page.
  Type(ss.Txf_SsSngTtl, "Opener");
  Copy(
      [&] {
        prompter.menuAnswers.push_back("Copy to");
        RightClickRow(ss.Lbx_SsSng, ss.Lbx_SsSng->selectedRow());
      },
      [&] { Tick(ss.Tmr_CopySng); }, 7);
  EXPECT_EQ(ss.Lbx_SsSng->cell(7, 1), "Opener");
  EXPECT_EQ(ss.Lbx_SsAvSng->cell(7, 1), "Opener");
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Modal),
            (QStringList{"Copy to Preset", "Copy to Setlist", "Copy to Switch", "Copy to Song"}));
}

}  // namespace
}  // namespace zv::test
