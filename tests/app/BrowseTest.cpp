// A data file opened and only browsed, as a user browses it: every page through the main window,
// with the pointer and the keys, then saved again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <random>

#include "file/DataFile.h"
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

template <std::size_t N>
void Randomize(std::array<Byte, N>& bytes, std::mt19937& random) {
  for (Byte& b : bytes) b = static_cast<Byte>(random() & 0xFF);
}

template <std::size_t N, std::size_t M>
void Randomize(std::array<std::array<Byte, N>, M>& table, std::mt19937& random) {
  for (auto& record : table) Randomize(record, random);
}

// Every byte of every table at a value of the random sequence started from `seed`.
std::unique_ptr<DeviceImage> RandomImage(std::uint32_t seed) {
  std::mt19937 random(seed);
  auto image = std::make_unique<DeviceImage>();
  Randomize(image->DataPst, random);
  Randomize(image->DataSng, random);
  Randomize(image->DataSet, random);
  Randomize(image->DataSw, random);
  Randomize(image->DataPgTtl, random);
  Randomize(image->DataSys, random);
  Randomize(image->DataDevTtl, random);
  Randomize(image->DataDevInfo, random);
  Randomize(image->DataGlb, random);
  Randomize(image->DataSec, random);
  return image;
}

class Browse : public WindowFixture {
 protected:
  QPoint Centre(const QWidget* control) { return control->mapTo(main.get(), control->rect().center()); }
  void Click(const QWidget* control) { QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, Centre(control)); }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
  }
  void Open(const QString& path) {
    Click(main->Btn_MainTrn);
    prompter.fileAnswers.push_back(path);
    Click(main->Ctn_Trn1->Btn_TransOpen);
  }
  QByteArray Save(const QString& name) {
    const QString path = dir.filePath(name);
    Click(main->Btn_MainTrn);
    prompter.fileAnswers.push_back(path);
    Click(main->Ctn_Trn1->Btn_TransSave);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray FileOf(const DeviceImage& image) {
    auto source = std::make_unique<Module1>();
    source->image() = image;
    source->Version = main->module().Version;
    file::FileMake(*source);
    return QByteArray(reinterpret_cast<const char*>(source->BufferOut.data()), static_cast<qsizetype>(file::kFileSize));
  }

  void BrowsePresets();
  void BrowseSongs();
  void BrowseSwitches();
  void BrowseGlobal();

  QTemporaryDir dir;
};

// Every preset by the list's keys; on the way the IA pages, the hold sets, the MIDI messages and
// the keys in the title field.
void Browse::BrowsePresets() {
  Ctn_Pst& pst = *main->Ctn_Pst1;
  Click(main->Btn_MainPst);
  ClickRow(pst.Lbx_PstPst, 0);
  for (int step = 0; pst.Lbx_PstPst->selectedRow() < 900 && step < 1000; ++step) {
    if (step % 7 == 0) {
      Click(pst.Btn_PstPgUp);
      Click(pst.Cbx_PstHldSw);
      QTest::keyClick(pst.Lbx_PstMidi, Qt::Key_Down);
      Click(pst.Txf_PstPstTtl);
      for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Shift, Qt::Key_Return})
        QTest::keyClick(pst.Txf_PstPstTtl, key);
      Click(pst.Cbx_PstHldSw);
    }
    QTest::keyClick(pst.Lbx_PstPst, step % 2 == 0 ? Qt::Key_PageDown : Qt::Key_Down);
  }
  EXPECT_EQ(pst.Lbx_PstPst->selectedRow(), 900);
  QTest::keyClick(pst.Lbx_PstPst, Qt::Key_Home);
}

// Songs and setlists page by page of their lists, with their entries, positions and title keys.
void Browse::BrowseSongs() {
  Ctn_Ss& ss = *main->Ctn_Ss1;
  Click(main->Btn_MainSs);
  const auto through = [&](ui::ListBox* list, ui::ListBox* items, ui::TitleField* title) {
    ClickRow(list, 0);
    for (int step = 0; list->selectedRow() < list->rowCount() - 1 && step < 1000; ++step) {
      QTest::keyClick(items, Qt::Key_Down);
      QTest::keyClick(items, Qt::Key_End);
      Click(title);
      for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Shift}) QTest::keyClick(title, key);
      QTest::keyClick(list, Qt::Key_PageDown);
    }
    EXPECT_EQ(list->selectedRow(), list->rowCount() - 1);
  };
  through(ss.Lbx_SsSng, ss.Lbx_SsPstInSng, ss.Txf_SsSngTtl);
  through(ss.Lbx_SsSet, ss.Lbx_SsSngInSet, ss.Txf_SsSetTtl);
  ClickRow(ss.Lbx_SsAvPst, 3);
  ClickRow(ss.Lbx_SsAvSng, 3);
}

// Every switch of every page: its title field takes keys, its block is chosen Normal and Hold by
// keyboard (the Return's release landing in the title field, as after a popup closes) and its audio
// entries and MIDI messages are stepped through.
void Browse::BrowseSwitches() {
  Ctn_Sw& sw = *main->Ctn_Sw1;
  Click(main->Btn_MainSw);
  for (int page = 0; page < 8; ++page) {
    Click(sw.TxF_SwPgTtl);
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Return}) QTest::keyClick(sw.TxF_SwPgTtl, key);
    for (int n = 0; n < 12; ++n) {
      Click(sw.SelOvl_SwSw[static_cast<std::size_t>(n)]);
      ui::TitleField* field = sw.SelTxf_SwSw[static_cast<std::size_t>(n)];
      for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Shift}) QTest::keyClick(field, key);
      for (Qt::Key block : {Qt::Key_Down, Qt::Key_Up}) {  // Hold, then Normal again
        QTest::keyClick(sw.Dcb_SwProp1, block);
        QTest::keyRelease(field, Qt::Key_Return);
        for (ui::ListBox* list : {sw.Lbx_SwAud, sw.Lbx_SwMidi}) {
          if (!list->isEnabled()) continue;
          for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Down);
        }
      }
    }
    Click(sw.Btn_SwPgUp);
  }
}

// The global page's lists row by row.
void Browse::BrowseGlobal() {
  Ctn_Glb& glb = *main->Ctn_Glb1;
  Click(main->Btn_MainGlb);
  for (ui::ListBox* list : glb.findChildren<ui::ListBox*>()) {
    if (!list->isVisible() || !list->isEnabled()) continue;
    for (int row = 0; row < list->rowCount(); row += 3) ClickRow(list, row);
  }
}

// A random data file, opened and browsed on all five pages, is saved as it was opened. The file
// is one that opening keeps as it is: the random image opened once (which cleans its titles and
// SysEx bytes and applies the image's own rules) and saved.
TEST_F(Browse, AnOpenedFileBrowsedOnEveryPageIsSavedAsItWasOpened) {
  for (const std::uint32_t seed : {20240611u, 7u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Open(Write("random.zvd", FileOf(*RandomImage(seed))));
    const QByteArray opened = Save("opened.zvd");
    ASSERT_EQ(opened.size(), static_cast<qsizetype>(file::kFileSize));

    Open(dir.filePath("opened.zvd"));
    ASSERT_TRUE(prompter.texts(ScriptedPrompter::Kind::Caution).isEmpty());
    ASSERT_TRUE(Save("again.zvd") == opened) << "opening the saved file changes nothing";

    BrowsePresets();
    BrowseSongs();
    BrowseSwitches();
    BrowseGlobal();
    Click(main->Btn_MainTrn);

    const QByteArray browsed = Save("browsed.zvd");
    ASSERT_EQ(browsed.size(), opened.size());
    qsizetype first = -1;
    for (qsizetype i = 0; i < browsed.size() && first < 0; ++i) first = browsed[i] != opened[i] ? i : -1;
    EXPECT_EQ(first, -1) << "first changed byte at offset " << first << ", frame " << first / 71;
  }
}

}  // namespace
}  // namespace zv::test
