// A user's session on the songs page, saved to a data file and opened again.
#include <QTemporaryDir>
#include <QTest>

#include "SongsPageFixture.h"
#include "model/Helpers.h"
#include "pages/transfer/Ctn_Trn.h"

namespace zv::test {
namespace {

using SongsSave = SongsPageFixture;

TEST_F(SongsSave, TheSavedFileHoldsExactlyTheSongAndSetlistEdits) {
  Ctn_Ss& ss = page();
  Ctn_Trn& transfer = PageOf<Ctn_Trn>();
  auto expected = std::make_unique<DeviceImage>(m().image());

  // Song 3: presets 42 and 300 in its first two entries, "Same" for the second, a new title.
  ss.Lbx_SsSng->selectRow(2);
  DoubleClickRow(ss.Lbx_SsAvPst, 41);
  ss.Lbx_SsPstInSng->selectRow(1);
  DoubleClickRow(ss.Lbx_SsAvPst, 299);
  ss.Dcb_SngBpm->selectRow(171);
  ss.Txf_SsSngTtl->clear();
  QTest::keyClicks(ss.Txf_SsSngTtl, "Opener");
  auto& song = expected->DataSng[2];
  song[0] = 0, song[1] = 41, song[4] = 1, song[5] = 43, song[6] = 210;
  StoreTitle(std::span<Byte>(song).subspan(48, 16), std::string_view("Opener"));

  // Setlist 2: song 3 at its first position, a title; then dragged to the top of the setlists.
  ss.Lbx_SsSet->selectRow(1);
  DoubleClickRow(ss.Lbx_SsAvSng, 2);
  ss.Txf_SsSetTtl->clear();
  QTest::keyClicks(ss.Txf_SsSetTtl, "Friday");
  auto setlist = expected->DataSet[1];
  setlist[0] = 0, setlist[1] = 2;
  StoreTitle(std::span<Byte>(setlist).subspan(240, 16), std::string_view("Friday"));
  DragRow(ss.Lbx_SsSet, 1, 0);
  expected->DataSet[1] = expected->DataSet[0];
  expected->DataSet[0] = setlist;

  ASSERT_TRUE(m().image() == *expected);
  QTemporaryDir dir;
  const QString path = dir.filePath("show.zvd");
  prompter.fileAnswers.push_back(path);
  main->Btn_MainTrn->click();
  transfer.Btn_TransSave->click();
  ASSERT_EQ(Status(), "Data file saved successfully.");

  prompter.confirmAnswers.push_back(true);
  transfer.Btn_TransNew->click();
  ASSERT_FALSE(m().image() == *expected);
  prompter.fileAnswers.push_back(path);
  transfer.Btn_TransOpen->click();
  main->Btn_MainSs->click();
  EXPECT_TRUE(m().image() == *expected);
  EXPECT_EQ(ss.Lbx_SsSet->cell(0, 1), "Friday");
  EXPECT_EQ(ss.Lbx_SsSngInSet->cell(0, 1), " = (S.003)  Opener");
}

}  // namespace
}  // namespace zv::test
