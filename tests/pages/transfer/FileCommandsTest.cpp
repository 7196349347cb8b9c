// NEW, OPEN and SAVE through files in a temporary folder.
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>

#include <QDir>
#include <QTest>

#include "TransferFixture.h"
#include "model/Defaults.h"
#include "pages/preset/Ctn_Pst.h"

namespace zv::test {
namespace {

// Fixture for the data-file commands: the constructor plants a marker in the preset data, Open and
// Save queue a dialog answer and press the button, and Snapshot and FileImage give images to
// compare against.
class FileCommands : public TransferFixture {
 public:
  // 0x99 at DataPst[7][20] is a marker: a test that still finds it knows NEW or OPEN left the
  // image in place.
  FileCommands() { m().DataPst[7][20] = 0x99; }

  // The path is queued before the click because the click is what opens the file dialog; an empty
  // QString in the queue stands for a cancelled dialog.
  void Open(const QString& path) {
    prompter.fileAnswers.push_back(path);
    page().Btn_TransOpen->click();
  }
  void Save(const QString& path) {
    prompter.fileAnswers.push_back(path);
    page().Btn_TransSave->click();
  }
  std::unique_ptr<DeviceImage> Snapshot() { return std::make_unique<DeviceImage>(m().image()); }
  // An image with every byte a file keeps as it is: titles and SysEx bytes inside their ranges.
  static std::unique_ptr<DeviceImage> FileImage() {
    auto image = std::make_unique<DeviceImage>();
    for (auto& record : image->DataPst) record.fill(0x41);
    // Besides the 0x41 fill, single bytes in the song, set and global areas are set so a file that
    // lost them would show; DataSec[16] and [17] get 3 and 71, the same values SAVE stamps into
    // the image.
    image->DataSng[899][0] = 7;
    image->DataSet[63][255] = 'Z';
    image->DataGlb[30] = 200;
    image->DataSec[16] = 3;
    image->DataSec[17] = 71;
    return image;
  }
};

// The first NEW is declined by the queued false answer and must keep the marker; the second finds
// no answer queued, and the test expects it to reset the image to defaults.
TEST_F(FileCommands, NewAsksFirst) {
  prompter.confirmAnswers = {false};
  page().Btn_TransNew->click();
  EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList({"Start a new edit with default setting."}));
  EXPECT_EQ(m().DataPst[7][20], 0x99);

  SelectPreset(9);
  page().Btn_TransNew->click();
  // The expected image is a fresh Module1 filled by DataDefault, given the current Version first
  // so both images agree on it and only the defaults are compared.
  auto factory = std::make_unique<Module1>();
  factory->Version = m().Version;
  DataDefault(*factory);
  EXPECT_TRUE(m().image() == factory->image());
  EXPECT_EQ(PageOf<Ctn_Pst>().state().RowPst, 0);
}

// A record transfer waiting on the unit would merge its record into an image that NEW or OPEN put
// in place meanwhile, and a file dialog would hold the transfer under it: NEW, OPEN and SAVE are
// refused while it runs and say so, each in one sentence on the status line.
TEST_F(FileCommands, NewOpenAndSaveAreRefusedDuringARecordTransferAndSaySo) {
  Connect(2);
  QStringList said;
  // Only the first yield (turn 1) acts: the read is then under way, so all three clicks land
  // inside it, and each status is taken right after its own click.
  time.onYield = [&](int turn) {
    if (turn != 1) return;
    for (ui::BevelButton* button : {page().Btn_TransNew, page().Btn_TransOpen, page().Btn_TransSave}) {
      QTest::mouseClick(button, Qt::LeftButton);
      said << Status();
    }
  };
  // An answer is queued on purpose: if OPEN or SAVE showed a dialog it would take it, and SAVE
  // would then write never.zvd, both of which are checked below.
  prompter.fileAnswers.push_back(Path("never.zvd"));
  // Set just before the read of AreaSng 3, which is expected to leave this byte alone; any other
  // value afterwards would mean NEW or OPEN replaced the image.
  m().DataPst[7][20] = 0x42;
  EXPECT_TRUE(main->DeviceRead(AreaSng, 3).complete());
  time.onYield = nullptr;
  EXPECT_EQ(said, QStringList({"NEW refused during a transfer.", "OPEN refused during a transfer.",
                               "SAVE refused during a transfer."}));
  EXPECT_TRUE(prompter.texts(Kind::Confirm).isEmpty()) << "NEW asked nothing";
  EXPECT_EQ(prompter.fileAnswers.size(), 1u) << "OPEN and SAVE showed no dialog";
  EXPECT_FALSE(QFile::exists(Path("never.zvd")));
  EXPECT_EQ(m().DataPst[7][20], 0x42) << "the image was not replaced";

  // Each status text shows whole in the installed font.
  for (const QString& text : said) {
    // Each text goes on the status label, and its pixel width in the label's font must not pass
    // the label's content width, so no refusal is clipped.
    main->SetStatus(text);
    EXPECT_LE(main->Lbl_Status->fontMetrics().horizontalAdvance(text), main->Lbl_Status->contentsRect().width())
        << text.toStdString();
  }
}

TEST_F(FileCommands, SavedFileOpensAsTheSameImage) {
  // Zeroed so the checks after SAVE show that SAVE itself writes 3 and 71 into DataSec[16] and
  // [17].
  m().DataSec[16] = 0;
  m().DataSw[4][3] = 1;   // press LED
  m().DataSw[4][59] = 2;  // hold LED: a file never carries both
  Save(Path("a.zvd"));
  EXPECT_EQ(Status(), "Data file saved successfully.");
  EXPECT_EQ(m().DataSec[16], 3);
  EXPECT_EQ(m().DataSec[17], 71);
  // 289751 bytes is the one length a data file has; OPEN refuses any other.
  EXPECT_EQ(ReadFile(Path("a.zvd")).size(), 289751);
  EXPECT_TRUE(TimerRunning());
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  const auto saved = Snapshot();

  m().DataPst[7][20] = 0x11;
  SelectPreset(9);
  // Set to 2 so the check after OPEN shows OPEN puts ConnectDeviceOld back to 0, as SAVE left it.
  m().ConnectDeviceOld = 2;
  Open(Path("a.zvd"));
  EXPECT_EQ(m().ChkBitError, 0);
  // OPEN clears the hold value (index 59) of any switch whose press value (index 3) is also set;
  // the expected image applies the same rule, which turns DataSw[4][59] from 2 into 0.
  DeviceImage expected = *saved;
  for (auto& sw : expected.DataSw) {
    if (sw[3] != 0 && sw[59] != 0) sw[59] = 0;
  }
  ASSERT_EQ(expected.DataSw[4][59], 0);
  EXPECT_TRUE(m().image() == expected);
  EXPECT_EQ(Status(), "Data file opened successfully.");
  EXPECT_EQ(PageOf<Ctn_Pst>().state().RowPst, 0);
  EXPECT_TRUE(TimerRunning());
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  EXPECT_TRUE(prompter.texts(Kind::Plain).isEmpty());
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
  EXPECT_EQ(prompter.texts(Kind::OpenFile), QStringList({"Zvd File (*.zvd)"}));
}

TEST_F(FileCommands, WrongLengthIsRefusedBeforeAnythingIsRead) {
  const QByteArray good = DataFileBytes(*FileImage());
  // 289750 is one byte short, 289752 one long and 0 an empty file; left() returns the whole array
  // when size passes its length, so the long case is padded with one zero byte.
  for (qsizetype size : {qsizetype{289750}, qsizetype{289752}, qsizetype{0}}) {
    SCOPED_TRACE(size);
    QByteArray bytes = good.left(size);
    if (size > good.size()) bytes.append('\0');
    WriteFile(Path("short.zvd"), bytes);
    const auto before = Snapshot();
    // A marker in the input buffer; finding it unchanged shows OPEN read nothing once the length
    // was wrong.
    m().BufferIn[0] = 0x13;
    prompter.shown.clear();
    main->SetStatus("Not Connected");
    Open(Path("short.zvd"));
    EXPECT_EQ(m().ChkBitError, 1);
    EXPECT_TRUE(m().image() == *before);
    EXPECT_EQ(m().BufferIn[0], 0x13);
    const QStringList cautions = prompter.texts(Kind::Caution);
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_TRUE(cautions[0].contains("289751")) << cautions[0].toStdString();
    EXPECT_TRUE(cautions[0].contains(QString::number(size))) << cautions[0].toStdString();
    EXPECT_EQ(Status(), "Not Connected");
    EXPECT_TRUE(TimerRunning());
  }
}

TEST_F(FileCommands, BadFrameShowsItsOwnTextOnly) {
  QByteArray first = DataFileBytes(*FileImage());
  // Only the first byte of one copy and the last byte, index 289750, of the other are zeroed, so
  // the length is right and each fails on its frame instead.
  first[0] = 0x00;
  QByteArray last = DataFileBytes(*FileImage());
  last[289750] = 0x00;
  WriteFile(Path("first.zvd"), first);
  WriteFile(Path("last.zvd"), last);
  WriteFile(Path("sound.zvd"), DataFileBytes(*FileImage()));
  const auto before = Snapshot();

  Open(Path("first.zvd"));
  EXPECT_EQ(m().ChkBitError, 1);
  EXPECT_TRUE(m().image() == *before);
  Open(Path("last.zvd"));
  EXPECT_TRUE(m().image() == *before);
  EXPECT_EQ(prompter.texts(Kind::Plain), QStringList({"Invalid Header !!!  0 0 0", "Invalid Header !!!  9 0 0"}));
  EXPECT_NE(Status(), "Data file opened successfully.");

  // A wrong length after a bad frame never shows the bad frame's text again.
  WriteFile(Path("short.zvd"), QByteArray(10, '\0'));
  Open(Path("short.zvd"));
  // The wrong-length refusal clears ErrorString, so the last frame's text is not shown again and
  // the plain-box count stays at two.
  EXPECT_TRUE(page().state().ErrorString.isEmpty());
  EXPECT_EQ(prompter.texts(Kind::Plain).size(), 2);

  Open(Path("sound.zvd"));
  EXPECT_EQ(m().ChkBitError, 0);
  EXPECT_TRUE(page().state().ErrorString.isEmpty());
  // 0x41 is FileImage's fill, so the good file replaced the image.
  EXPECT_EQ(m().DataPst[7][20], 0x41);
}

TEST_F(FileCommands, OlderFilesConvertOutsideAdminMode) {
  struct Case {
    const char* what;
    std::int64_t admin;
    std::array<Byte, 4> modes, want;
    Byte stampMajor, stampMinor;  // of the file
    bool message;
    Byte wantMajor, wantMinor;  // in the image afterwards
  };
  const Case cases[] = {
      {"older, modes 2 converted", 0, {2, 0, 2, 1}, {3, 0, 3, 1}, 2, 5, true, 3, 71},
      {"older, nothing to convert", 0, {0, 1, 3, 1}, {0, 1, 3, 1}, 1, 0, false, 3, 71},
      {"older in admin mode", 1, {2, 0, 2, 1}, {2, 0, 2, 1}, 2, 5, false, 2, 5},
      {"newer", 0, {2, 2, 2, 2}, {2, 2, 2, 2}, 4, 0, false, 4, 0},
      {"current with another minor", 0, {2, 0, 0, 0}, {2, 0, 0, 0}, 3, 0, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = FileImage();
    // The four mode bytes sit at DataGlb[19] to [22]. Outside admin mode a file with a major stamp
    // below 3 has each 2 turned into 3 and its stamp raised to 3 and 71, with a plain box only
    // when a mode changed; in admin mode, or with a major of 3 or more, modes and stamp stay as
    // the file had them.
    std::copy(c.modes.begin(), c.modes.end(), image->DataGlb.begin() + 19);
    WriteFile(Path("old.zvd"), DataFileBytes(*image, c.stampMajor, c.stampMinor));
    m().Admin = c.admin;
    prompter.shown.clear();
    Open(Path("old.zvd"));
    // ChkBitError is 2 for every file whose major stamp is below 3, even when nothing is converted
    // or admin mode keeps it as it is.
    EXPECT_EQ(m().ChkBitError, c.stampMajor < 3 ? 2 : 0);
    EXPECT_TRUE(std::equal(c.want.begin(), c.want.end(), m().DataGlb.begin() + 19));
    EXPECT_EQ(prompter.texts(Kind::Plain),
              c.message ? QStringList({"Convert Old format to New format"}) : QStringList());
    EXPECT_EQ(m().DataSec[16], c.wantMajor);
    EXPECT_EQ(m().DataSec[17], c.wantMinor);
    EXPECT_EQ(Status(), "Data file opened successfully.");
  }
}

TEST_F(FileCommands, CancelledOrMissingFileChangesNothing) {
  const auto before = Snapshot();
  main->SetStatus("Connected  SN:P070934");
  // An empty answer for a cancelled dialog, a path with no file, and the folder itself, which
  // exists but is no file; each must bring ChkBitError from 2 back to 0.
  for (const QString& answer : {QString(), Path("missing.zvd"), dir.path()}) {
    SCOPED_TRACE(answer.toStdString());
    m().ChkBitError = 2;
    prompter.fileAnswers.push_back(answer);
    page().Btn_TransOpen->click();
    EXPECT_EQ(m().ChkBitError, 0);
    EXPECT_TRUE(TimerRunning());
  }
  EXPECT_TRUE(m().image() == *before);
  m().DataSec[16] = 0;
  page().Btn_TransSave->click();  // the dialog is cancelled
  EXPECT_EQ(Status(), "Connected  SN:P070934");
  EXPECT_TRUE(prompter.texts(Kind::Plain).isEmpty());
  EXPECT_TRUE(prompter.texts(Kind::Caution).isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(TimerRunning());
  // SAVE stamps the image before its dialog opens, cancelled or not.
  EXPECT_EQ(m().DataSec[16], 3);
  EXPECT_EQ(m().DataSec[17], 71);
}

TEST_F(FileCommands, SaveReplacesAnExistingFileWhole) {
  // The old file is longer than a data file, so any byte left past 289751 would show in the size
  // check.
  WriteFile(Path("b.zvd"), QByteArray(400000, 'x'));
  Save(Path("b.zvd"));
  const QByteArray written = ReadFile(Path("b.zvd"));
  ASSERT_EQ(written.size(), 289751);
  EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(m().BufferOut.data()), 289751));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"b.zvd"}));
}

TEST_F(FileCommands, FailedSaveLeavesTheOldFileAndSaysSo) {
  const QByteArray old("an older data file");
  WriteFile(Path("c.zvd"), old);
  m().DataSec[16] = 0;

  // A file-size limit makes every write past 64 KiB fail, for root as for anyone.
  struct sigaction ignore {};
  struct sigaction previous {};
  // SIGXFSZ is ignored so a write past the limit fails with EFBIG instead of ending the process;
  // the previous action is kept to be put back.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, to 65536 bytes, below the 289751 SAVE writes; the hard limit stays,
  // so the old limit can be set again right after SAVE.
  const rlimit small{65536, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  Save(Path("c.zvd"));
  setrlimit(RLIMIT_FSIZE, &limit);
  sigaction(SIGXFSZ, &previous, nullptr);

  // The old contents survive whole and no second file is left in the folder.
  EXPECT_EQ(ReadFile(Path("c.zvd")), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"c.zvd"}));
  const QStringList cautions = prompter.texts(Kind::Caution);
  ASSERT_EQ(cautions.size(), 1);
  EXPECT_TRUE(cautions[0].contains("c.zvd"));
  // The file system's own reason, as for a full disk, which also takes only part of the bytes.
  EXPECT_TRUE(cautions[0].contains("(" + qt_error_string(EFBIG) + ")")) << cautions[0].toStdString();
  EXPECT_FALSE(cautions[0].contains("Unknown error")) << cautions[0].toStdString();
  EXPECT_TRUE(cautions[0].endsWith("The existing file of that name has not been changed."));
  EXPECT_NE(Status(), "Data file saved successfully.");
  EXPECT_TRUE(TimerRunning());

  // A folder that does not exist: there was no file to keep, and the box does not say there was.
  Save(Path("nowhere/d.zvd"));
  ASSERT_EQ(prompter.texts(Kind::Caution).size(), 2);
  EXPECT_TRUE(prompter.texts(Kind::Caution)[1].endsWith("No file of that name has been written."));
  EXPECT_NE(Status(), "Data file saved successfully.");
}

}  // namespace
}  // namespace zv::test
