// The MIDI area after a device change on the global page, with any byte in a message, and what a
// saved file holds after an edit.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "MidiPageFixture.h"
#include "file/DataFile.h"
#include "pages/global/DeviceRules.h"
#include "pages/transfer/Ctn_Trn.h"

namespace zv::test {
namespace {

using Texts = std::array<std::string, 4>;

class MidiRefresh : public MidiPageFixture {};

TEST_F(MidiRefresh, RenamedDeviceShowsItsNewNameAndNoByteChanges) {
  Put(20, 0, {1, 3, 9, 0});
  Put(20, 5, {2, 3, 7, 100});
  Put(20, 6, {5, 1, 1, 0});
  Show(20);
  Click(5);
  const auto before = std::make_unique<DeviceImage>(m().image());

  // The global page stores a new title for device 4 and asks the shell to refresh the pages.
  ASSERT_TRUE(global::StoreDevTitle(m(), 3, "  Looper"));
  main->ChangeDev(3);
  EXPECT_EQ(RowTexts(0), (Texts{"Msg (PC)", "Device (Looper)", "PC# (010)", ""}));
  EXPECT_EQ(RowTexts(5), (Texts{"Msg (CC)", "Device (Looper)", "CC# (007)", "Value (100)"}));
  EXPECT_EQ(RowTexts(6), (Texts{"Msg (SysRT)", "Port (USB)", "Msg (Start)", ""}));
  // Back to message 1, whose device popup offers the new name.
  EXPECT_EQ(state().RowMidi, 0);
  EXPECT_EQ(page().Lbx_PstMidi->selectedRow(), 0);
  EXPECT_EQ(page().Dcb_PstMidi2->itemText(3), "Looper");
  EXPECT_EQ(page().Dcb_PstMidi2->selectedRow(), 3);
  EXPECT_EQ(state().PstDisplaying, 0);

  // Its program numbering from 0: the list and the program rows follow, the byte stays.
  ASSERT_TRUE(global::StoreDevice(m(), 3, global::kDevOffsetColumn, 0).offsetChanged);
  main->ChangeDev(3);
  EXPECT_EQ(RowTexts(0)[2], "PC# (009)");
  EXPECT_EQ(page().Dcb_PstMidi3->currentText(), "009");

  // A blank title reads "Device ()".
  ASSERT_TRUE(global::StoreDevTitle(m(), 3, ""));
  main->ChangeDev(3);
  EXPECT_EQ(RowTexts(0)[1], "Device ()");

  DeviceImage expected = *before;
  expected.DataDevTtl = m().DataDevTtl;
  expected.DataDevInfo = m().DataDevInfo;
  EXPECT_TRUE(m().image() == expected);
}

// Every value 0..255 of every message byte, under every type, shows a text and popups without
// writing a byte: message k of the preset is {type k, v, v, v} (types 0..14) and message 16 is
// {v, v, v, v}.
TEST_F(MidiRefresh, AnyByteShowsWithoutWriting) {
  const auto original = std::make_unique<DeviceImage>(m().image());
  for (int v = 0; v < 256; ++v) {
    SCOPED_TRACE(v);
    for (int k = 0; k < 15; ++k) Put(600, k, {k, v, v, v});
    Put(600, 15, {v, v, v, v});
    const auto before = std::make_unique<DeviceImage>(m().image());
    Show(600);
    for (int k = 15; k >= 0; --k) {
      Click(k);
      ASSERT_EQ(state().RowMidi, k);
      ASSERT_FALSE(RowTexts(k)[0].empty());
      ASSERT_TRUE(page().Dcb_PstMidi1->isEnabled());
    }
    ASSERT_TRUE(m().image() == *before);
  }
  // A message whose preset lies outside the image shows nothing and writes nothing.
  m().image() = *original;
  Show(901);
  EXPECT_EQ(RowTexts(0)[0], "Msg (None)");
  Click(3);
  Choose(0, 2);
  EXPECT_TRUE(m().image() == *original);
}

TEST_F(MidiRefresh, SavedFileHoldsTheEditedMessage) {
  Put(12, 4, {2, 5, 7, 100});
  Show(12);
  Click(4);
  Choose(0, 3);    // Note On: 3 0 0 0
  Choose(1, 9);    // device 10
  Choose(2, 64);   // note 064
  Choose(3, 127);  // velocity 127
  ASSERT_EQ(Bytes(12, 4), (Message{3, 9, 64, 127}));
  const auto edited = std::make_unique<DeviceImage>(m().image());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("midi.zvd");
  prompter.fileAnswers.push_back(path);
  transfer().Btn_TransSave->click();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(static_cast<std::size_t>(bytes.size()), file::kFileSize);

  // The file read into a fresh image gives the preset records exactly as edited.
  auto fresh = std::make_unique<Module1>();
  std::copy(bytes.begin(), bytes.end(), fresh->BufferIn.begin());
  std::string error;
  file::FileArrange(*fresh, error);
  ASSERT_NE(fresh->ChkBitError, 1) << error;
  EXPECT_TRUE(fresh->DataPst == edited->DataPst);
  EXPECT_EQ(layout::pst::Midi(fresh->DataPst[12], 4)[0], 3);
  EXPECT_EQ(layout::pst::Midi(fresh->DataPst[12], 4)[3], 127);
}

}  // namespace
}  // namespace zv::test
