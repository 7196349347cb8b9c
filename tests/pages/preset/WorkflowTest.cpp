// A user's session on the preset page with the unit connected, ending in SAVE: the data file holds
// exactly the edits made; opening a data file and only browsing saves the same file again.
#include <QFile>
#include <QTemporaryDir>

#include "PresetPageFixture.h"
#include "file/DataFile.h"
#include "model/Defaults.h"
#include "model/ListMove.h"
#include "pages/preset/PresetListRules.h"
#include "pages/transfer/Ctn_Trn.h"

namespace zv::test {
namespace {

class PresetWorkflow : public PresetPageFixture {
 protected:
  QByteArray Save(const QString& name) {
    const QString path = dir.filePath(name);
    prompter.fileAnswers.push_back(path);
    transfer().Btn_TransSave->click();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QByteArray FileOf(const DeviceImage& image, const std::array<std::int64_t, 3>& version) {
    auto source = std::make_unique<Module1>();
    source->image() = image;
    source->Version = version;
    file::FileMake(*source);
    return QByteArray(reinterpret_cast<const char*>(source->BufferOut.data()), static_cast<qsizetype>(file::kFileSize));
  }
  static void SetTitle(std::array<Byte, 192>& rec, const char* title) {
    for (int i = 0; i < 16; ++i) rec[176 + i] = static_cast<Byte>(title[i]);
  }

  QTemporaryDir dir;
};

TEST_F(PresetWorkflow, EditsReachTheUnitAndTheSavedFileHoldsExactlyThem) {
  Connect(2);
  auto expected = std::make_unique<DeviceImage>(m().image());
  DeviceImage& e = *expected;

  Select(10);
  TypeTitle("Crunch");
  SetTitle(e.DataPst[10], "Crunch          ");
  Choose(page().Dcb_PstBpm, 120 - 39);
  e.DataPst[10][111] = 120;
  Choose(page().Dcb_PstVol1, 90);
  e.DataPst[10][32] = 90;
  Choose(page().Dcb_PstVol2, 100);
  e.DataPst[10][33] = 100;

  // Switch 1 of page 1 becomes a latched IA switch on the switch page; the preset turns it on.
  MakeIaSwitch(0, 0, 0);
  e.DataSw[0][0] = 2;
  e.DataSw[0][1] = 0;
  main->ChangeSwTtl(0);
  emit page().Ovl_PstSw01->pressed();
  e.DataPst[10][0] ^= 1;

  Choose(page().Dcb_PstXpdl1, 1);
  Choose(page().Dcb_PstXpdl3, 64);
  const Byte pedal[] = {1, 0, 64, 127, 0, 128};
  for (int j = 0; j < 6; ++j) e.DataPst[10][104 + j] = pedal[j];

  Drag(10, 12);
  MoveItem(std::span(e.DataPst), 1, 10, 12);
  ASSERT_EQ(state().RowPst, 12);

  Menu("Copy to");
  m().CopyAdd = 20;
  m().CopyArea = PartTtl;
  m().CopyDone = CopyConfirmed;
  Tick(page().Tmr_CopyPst);
  SetTitle(e.DataPst[20], "Crunch          ");

  Select(30);
  m().DataPst[30][40] = 9;  // a stray edit that the default removes again
  Menu("Set to Default");

  Select(12);
  Menu("Write to Zandorvik");
  EXPECT_TRUE(unit.memory().DataPst[12] == e.DataPst[12]);
  unit.memory().DataPst[12][33] = 5;  // changed on the unit itself
  Menu("Read from Zandorvik");
  e.DataPst[12][33] = 5;
  EXPECT_EQ(page().Dcb_PstVol2->currentIndex(), 5);
  EXPECT_EQ(page().Lbx_PstPst->cell(12, 1), "Crunch");
  EXPECT_EQ(page().Lbx_PstPst->cell(20, 1), "Crunch");

  const QByteArray saved = Save("session.zvd");
  ASSERT_EQ(saved.size(), static_cast<qsizetype>(file::kFileSize));
  EXPECT_TRUE(saved == FileOf(e, m().Version));
}

TEST_F(PresetWorkflow, OpeningAFileAndBrowsingEveryPresetSavesTheSameFile) {
  // Every preset byte takes values the popups have rows for and values they have none for.
  auto image = std::make_unique<DeviceImage>(m().image());
  for (int r = 0; r < 901; ++r) {
    for (int b = 0; b < 176; ++b) image->DataPst[r][b] = static_cast<Byte>((r * 37 + b * 11 + (r >> 3)) & 0xFF);
  }
  for (int s = 0; s < 96; s += 5) image->DataSw[s][0] = 2;  // some switches selectable in the IA area
  const QByteArray file = FileOf(*image, m().Version);
  const QString path = dir.filePath("browse.zvd");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(file), file.size());
  }
  prompter.fileAnswers.push_back(path);
  transfer().Btn_TransOpen->click();
  ASSERT_TRUE(m().image() == *image);

  main->Btn_MainPst->click();
  for (int r = 900; r >= 0; --r) {
    Select(r);
    if (r % 97 == 0) {
      page().Cbx_PstHldSw->setChecked(true);
      page().Btn_PstPgUp->click();
      page().Cbx_PstKeep->setChecked(r % 2 == 0);
    }
  }
  Drag(4, 4);  // a drag dropped on its own row moves nothing
  EXPECT_TRUE(Save("again.zvd") == file);
}

}  // namespace
}  // namespace zv::test
