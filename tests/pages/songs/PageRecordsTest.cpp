// Record commands: the menu by connection state, reset, copy, and read and write on the unit.
#include "SongsPageFixture.h"
#include "model/Defaults.h"
#include "model/Titles.h"
#include "support_ui/Drive.h"

namespace zv::test {
namespace {

// The helpers queue the prompter's answers before the right-click, because the prompter takes
// queued answers in order as each menu or dialog is shown.
class SongsRecords : public SongsPageFixture {
 protected:
  // A right-click on the list's selected row, and `item` chosen in its menu.
  void SongMenu(const QString& item) {
    prompter.menuAnswers.push_back(item);
    // Right-clicking the row that is already selected keeps the selection, so the command acts on
    // that record.
    RightClickRow(page().Lbx_SsSng, page().Lbx_SsSng->selectedRow());
  }
  void SetlistMenu(const QString& item) {
    prompter.menuAnswers.push_back(item);
    RightClickRow(page().Lbx_SsSet, page().Lbx_SsSet->selectedRow());
  }
  // What the user does in the next copy dialog.
  void AnswerCopy(ScriptedPrompter::ModalAction action) { prompter.modalActions.push_back(std::move(action)); }
  // Titles of the modal dialogs shown so far, used to tell which copy dialog opened.
  QStringList CopyDialogsShown() const { return prompter.texts(ScriptedPrompter::Kind::Modal); }
};

// Connection states 0 and 1 offer only the two local commands, and state 2 adds read and write. A
// right-click on row 7 then selects song 8 before the write acts, so the single header write names
// record 7.
TEST_F(SongsRecords, TheMenuOffersTheUnitOnlyInNormalMode) {
  const QString offline = "Set to Default|Copy to";
  const QString online = "Read from Zandorvik|Write to Zandorvik|Set to Default|Copy to";
  for (int state : {0, 1, 2}) {
    Connect(state);
    prompter.menuAnswers.push_back("");
    RightClick(page().Lbx_SsSng);
    // A menu's items are compared in order, joined by |.
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Menu).back(), state == 2 ? online : offline) << state;
    prompter.menuAnswers.push_back("");
    RightClick(page().Lbx_SsSet);
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Menu).back(), state == 2 ? online : offline) << state;
  }
  prompter.menuAnswers = {"Write to Zandorvik"};
  SelectSong(3);
  RightClickRow(page().Lbx_SsSng, 7);  // selects song 8, then its menu acts on it
  EXPECT_EQ(st().RowSng, 7);
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Menu).back(), online);
  EXPECT_EQ(unit.count(RequestKind::WriteHeader), 1u);
  for (const Request& r : unit.requests()) {
    if (r.kind == RequestKind::WriteHeader) {
      EXPECT_EQ(r.record, 7);
    }
  }
}

// Song 899 gets a changed title byte and a changed data byte, and setlist 0 shows it. Set to
// Default must restore the factory record and the title in every row and field, report completion,
// set ConnectDeviceOld to 0 with the connect timer running, and send nothing to the unit.
TEST_F(SongsRecords, SetToDefaultRestoresTheFactorySongAndEveryRowShowingIt) {
  auto factory = std::make_unique<Module1>();
  DataDefault(*factory);
  SelectSong(899);
  m().DataSng[899][50] = 'X';
  m().DataSng[899][13] = 77;
  m().DataSet[0][0] = 3;  // position 1 names song 899
  m().DataSet[0][1] = 131;
  // ReadTtl rebuilds the title strings from the changed bytes, so the edited title is on the page
  // before the reset.
  ReadTtl(m());
  page().DisplaySet(0);
  SongMenu("Set to Default");
  EXPECT_TRUE(m().DataSng[899] == factory->DataSng[899]);
  EXPECT_EQ(m().TtlSng[899], "Song.900");
  EXPECT_EQ(page().Lbx_SsSng->cell(899, 1), "Song.900");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.900)  Song.900");
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "Song.900");
  EXPECT_EQ(Status(), "Default completed.");
  EXPECT_EQ(m().ConnectDeviceOld, 0);
  EXPECT_TRUE(main->Tmr_Connect->isActive());
  EXPECT_EQ(st().SsDisplaying, 0);
  EXPECT_TRUE(unit.received().empty()) << "nothing goes to the unit";
}

// For the first and the last setlist: rename it through the field, change a position byte and a
// title byte, then Set to Default must restore the factory record and every place showing its
// title, the global page included.
TEST_F(SongsRecords, SetToDefaultRestoresTheFactorySetlistAndTheGlobalPageShowsItsTitle) {
  auto factory = std::make_unique<Module1>();
  DataDefault(*factory);
  for (int t : {0, 63}) {
    SelectSetlist(t);
    TypeSetlistTitle("Renamed");
    ASSERT_EQ(GlobalSetlistRow(t), "Renamed");
    m().DataSet[t][0] = 2;
    m().DataSet[t][245] = '#';
    SetlistMenu("Set to Default");
    EXPECT_TRUE(m().DataSet[t] == factory->DataSet[t]);
    EXPECT_EQ(page().Lbx_SsSet->cell(t, 1), t == 0 ? "Setlist.01" : "Setlist.64");
    EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.001)  Song.001");
    EXPECT_EQ(page().Lbx_SsSngInSet->cell(119, 1), " = (S.120)  Song.120");
    EXPECT_EQ(GlobalSetlistRow(t), t == 0 ? "Setlist.01" : "Setlist.64");
    EXPECT_EQ(Status(), "Default completed.");
  }
}

TEST_F(SongsRecords, ConfirmedSongCopyWritesTheTargetAndEveryRowThatShowsIt) {
  SelectSetlist(0);  // position 6 names song 5
  // Song 2's first title byte becomes Q. The dialog answer picks target 5, but the menu only opens
  // the dialog and starts Tmr_CopySng; the copy itself happens at the tick, which also stops the
  // timer.
  SelectSong(2);
  m().DataSng[2][48] = 'Q';
  ReadTtl(m());
  AnswerCopy(ScriptedPrompter::CopyTo(5));
  SongMenu("Copy to");
  EXPECT_EQ(CopyDialogsShown(), QStringList{"Copy to Song"});
  EXPECT_EQ(m().CopyWhat, KindSng);
  ASSERT_TRUE(page().Tmr_CopySng->isActive());
  Tick(page().Tmr_CopySng);
  EXPECT_FALSE(page().Tmr_CopySng->isActive());
  EXPECT_TRUE(m().DataSng[5] == m().DataSng[2]);
  EXPECT_EQ(m().TtlSng[5], "Qong.003");
  EXPECT_EQ(page().Lbx_SsSng->cell(5, 1), "Qong.003");
  EXPECT_EQ(page().Lbx_SsAvSng->cell(5, 1), "Qong.003");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(5, 1), " = (S.006)  Qong.003");
  EXPECT_EQ(Status(), "Copy completed");
  EXPECT_EQ(m().ConnectDeviceOld, 3) << "the next poll writes the connection text again";
  // CopyDone is back at 0 once the copy has run.
  EXPECT_EQ(m().CopyDone, 0);
}

// The target chosen in the dialog decides where the copy goes: song 2 to 899, then setlist 3 to
// 63. An Escape leaves the image and the status as they were, and the next tick stops the timer.
TEST_F(SongsRecords, TheCopyDialogsAnswerReachesTheCopyTimers) {
  SelectSong(2);
  prompter.modalActions.push_back(ScriptedPrompter::CopyTo(899));
  SongMenu("Copy to");
  EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Modal), QStringList{"Copy to Song"});
  Tick(page().Tmr_CopySng);
  EXPECT_TRUE(m().DataSng[899] == m().DataSng[2]);
  EXPECT_EQ(Status(), "Copy completed");

  SelectSetlist(3);
  prompter.modalActions.push_back(ScriptedPrompter::CopyTo(63));
  SetlistMenu("Copy to");
  Tick(page().Tmr_CopySet);
  EXPECT_TRUE(m().DataSet[63] == m().DataSet[3]);
  EXPECT_EQ(GlobalSetlistRow(63), "Setlist.04");

  const DeviceImage before = m().image();
  main->SetStatus("Connected");
  prompter.modalActions.push_back(ScriptedPrompter::PressEscape());
  SongMenu("Copy to");
  Tick(page().Tmr_CopySng);
  EXPECT_FALSE(page().Tmr_CopySng->isActive());
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(Status(), "Connected");
}

// Setlist 40 is the one the Operation Mode names, so copying setlist 1 onto it changes the
// Operation Mode cell as well.
TEST_F(SongsRecords, ConfirmedSetlistCopyShowsTheTargetsTitleOnTheGlobalPage) {
  ChooseOperationMode(40);
  SelectSetlist(1);
  AnswerCopy(ScriptedPrompter::CopyTo(40));
  SetlistMenu("Copy to");
  EXPECT_EQ(m().CopyWhat, KindSet);
  Tick(page().Tmr_CopySet);
  EXPECT_TRUE(m().DataSet[40] == m().DataSet[1]);
  EXPECT_EQ(page().Lbx_SsSet->cell(40, 1), "Setlist.02");
  EXPECT_EQ(OperationModeCell(), "Setlist.02");
  EXPECT_EQ(GlobalSetlistRow(40), "Setlist.02");
  EXPECT_EQ(Status(), "Copy completed");
}

TEST_F(SongsRecords, APendingCopyWaitsAndACancelledOneChangesNothing) {
  const DeviceImage before = m().image();
  main->SetStatus("Connected");
  // A copy asked for again before the copy timer's first tick: the tick that comes while the new
  // dialog is open finds no answer yet and waits.
  AnswerCopy(ScriptedPrompter::PressCancel());
  SongMenu("Copy to");
  // After the first Cancel the timer is still running, because only a tick reads the answer.
  ASSERT_TRUE(page().Tmr_CopySng->isActive());
  bool waited = false;
  // The second dialog ticks the timer while it is still open; the timer finds no answer and stays
  // active, and then this dialog is cancelled too.
  AnswerCopy([&](QDialog& dialog) {
    Tick(page().Tmr_CopySng);
    waited = page().Tmr_CopySng->isActive();
    ScriptedPrompter::PressCancel()(dialog);
  });
  SongMenu("Copy to");
  EXPECT_TRUE(waited) << "no answer yet";
  // This tick reads the Cancel and stops the timer with nothing written and the status unchanged.
  Tick(page().Tmr_CopySng);
  EXPECT_FALSE(page().Tmr_CopySng->isActive());
  EXPECT_TRUE(m().image() == before);
  EXPECT_EQ(Status(), "Connected");

  // A cancelled setlist copy likewise writes nothing, and its timer stops at the tick.
  AnswerCopy(ScriptedPrompter::PressCancel());
  SetlistMenu("Copy to");
  Tick(page().Tmr_CopySet);
  EXPECT_FALSE(page().Tmr_CopySet->isActive());
  EXPECT_TRUE(m().image() == before);
}

// The lists share one copy request. A setlist copy asked for before the song copy's timer took
// its answer replaces the request; the song timer leaves the setlist's answer to the setlist timer
// rather than copy with it.
TEST_F(SongsRecords, ACopyTimerTakesOnlyTheAnswerToItsOwnListsRequest) {
  // A song copy to 7 is asked for first; before its tick, a setlist copy to 9 replaces the shared
  // request.
  SelectSong(2);
  AnswerCopy(ScriptedPrompter::CopyTo(7));
  SongMenu("Copy to");
  ASSERT_TRUE(page().Tmr_CopySng->isActive());
  SelectSetlist(3);
  AnswerCopy(ScriptedPrompter::CopyTo(9));
  SetlistMenu("Copy to");
  const DeviceImage before = m().image();
  // The song timer finds an answer to the setlist's request and stops without copying.
  Tick(page().Tmr_CopySng);
  EXPECT_FALSE(page().Tmr_CopySng->isActive());
  EXPECT_TRUE(m().image() == before) << "the song timer copied nothing";
  Tick(page().Tmr_CopySet);
  EXPECT_TRUE(m().DataSet[9] == m().DataSet[3]);
  // The expected image differs from the earlier one only in setlist 9.
  DeviceImage expected = before;
  expected.DataSet[9] = before.DataSet[3];
  EXPECT_TRUE(m().image() == expected) << "only the setlist copy";
  EXPECT_EQ(Status(), "Copy completed");
}

TEST_F(SongsRecords, ACopyToARecordThatDoesNotExistWritesNothingAndSaysSo) {
  // COPY pressed, then the request names a target past the records, as no row of the dialog
  // can: a damaged request.
  const auto copyTo = [this](std::int64_t target) {
    // CopyTo(0) presses COPY in the dialog, and CopyAdd, the target the timer reads, is then set
    // to one past the last record: 900 for songs, 64 for setlists.
    return [this, target](QDialog& dialog) {
      ScriptedPrompter::CopyTo(0)(dialog);
      m().CopyAdd = target;
    };
  };
  const DeviceImage before = m().image();
  ProbeSetlistRefreshes();
  AnswerCopy(copyTo(900));
  SongMenu("Copy to");
  Tick(page().Tmr_CopySng);
  EXPECT_TRUE(m().image() == before);
  EXPECT_TRUE(Status().startsWith("Copy failed")) << Status().toStdString();
  AnswerCopy(copyTo(64));
  SetlistMenu("Copy to");
  Tick(page().Tmr_CopySet);
  EXPECT_TRUE(m().image() == before);
  EXPECT_TRUE(Status().startsWith("Copy failed")) << Status().toStdString();
  // Neither failed copy sent a setlist refresh to the other pages.
  EXPECT_FALSE(SetlistRefreshSeen());
}

// On the unit, song 4's entry 0 names preset 99 with BPM 210 and the title is all R. A complete
// read replaces the local record, moves the entry from 3 back to 0, highlights preset 99, shows
// Same and redraws the title everywhere it appears.
TEST_F(SongsRecords, ACompleteSongReadReplacesTheRecordAndRedrawsIt) {
  Connect(2);
  SelectSetlist(0);
  SelectSong(4);
  SelectEntry(3);
  auto& song = unit.memory().DataSng[4];
  song[1] = 99;
  song[2] = 210;
  std::fill(song.begin() + 48, song.end(), Byte{'R'});
  SongMenu("Read from Zandorvik");
  EXPECT_TRUE(m().DataSng[4] == song);
  EXPECT_EQ(Status(), "Reading completed.");
  EXPECT_EQ(st().RowPstInSng, 0);
  EXPECT_EQ(page().Lbx_SsPstInSng->selectedRow(), 0);
  EXPECT_EQ(page().Lbx_SsAvPst->selectedRow(), 99);
  EXPECT_EQ(page().Dcb_SngBpm->currentText(), "Same");
  EXPECT_EQ(page().Lbx_SsSng->cell(4, 1), "RRRRRRRRRRRRRRRR");
  EXPECT_EQ(page().Lbx_SsAvSng->cell(4, 1), "RRRRRRRRRRRRRRRR");
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(4, 1), " = (S.005)  RRRRRRRRRRRRRRRR");
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "RRRRRRRRRRRRRRRR");
}

// A silent fault on a chunk of the song read and a short one on a chunk of the setlist read. Both
// leave the image as it was and report failure, no setlist refresh goes out, and setlist 2 keeps
// its title.
TEST_F(SongsRecords, AnIncompleteReadLeavesTheRecordAndSaysSo) {
  Connect(2);
  SelectSong(4);
  SelectSetlist(2);
  unit.memory().DataSng[4][1] = 99;
  unit.memory().DataSet[2][240] = 'Z';
  const DeviceImage before = m().image();
  ProbeSetlistRefreshes();
  unit.addFault(match::ReadChunk(1, 4, 0), Fault::Silent);
  SongMenu("Read from Zandorvik");
  EXPECT_TRUE(m().image() == before);
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
  unit.addFault(match::ReadChunk(2, 2, 3), Fault::Short);
  SetlistMenu("Read from Zandorvik");
  EXPECT_TRUE(m().image() == before);
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
  EXPECT_FALSE(SetlistRefreshSeen());
  EXPECT_EQ(page().Lbx_SsSet->cell(2, 1), "Setlist.03");
}

// With the unit gone, a read and a write each put their failure in the status.
TEST_F(SongsRecords, AReadForAUnitThatIsGoneSaysItFailed) {
  Connect(2);
  unit.setPresent(false);
  main->SetStatus("Connected");
  SongMenu("Read from Zandorvik");
  EXPECT_TRUE(Status().startsWith("Reading failed")) << Status().toStdString();
  SetlistMenu("Write to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
}

// On the unit, setlist 2's position 0 names song 299 (1,43) and its title is all T. After the
// read, the positions redraw from row 0 (the position was 50), song 299 is highlighted, and the
// new title shows here and on the global page.
TEST_F(SongsRecords, ACompleteSetlistReadRewritesThePositionsAndTheGlobalPageShowsItsTitle) {
  Connect(2);
  SelectSetlist(2);
  SelectPosition(50);
  auto& setlist = unit.memory().DataSet[2];
  setlist[0] = 1;
  setlist[1] = 43;
  std::fill(setlist.begin() + 240, setlist.end(), Byte{'T'});
  SetlistMenu("Read from Zandorvik");
  EXPECT_TRUE(m().DataSet[2] == setlist);
  EXPECT_EQ(page().Lbx_SsSngInSet->cell(0, 1), " = (S.300)  Song.300");
  EXPECT_EQ(page().Lbx_SsSngInSet->selectedRow(), 0);
  EXPECT_EQ(st().RowSngInSet, 0);
  EXPECT_EQ(page().Lbx_SsAvSng->selectedRow(), 299);
  EXPECT_EQ(page().Lbx_SsSet->cell(2, 1), "TTTTTTTTTTTTTTTT");
  EXPECT_EQ(page().Txf_SsSetTtl->text(), "TTTTTTTTTTTTTTTT");
  EXPECT_EQ(GlobalSetlistRow(2), "TTTTTTTTTTTTTTTT");
}

TEST_F(SongsRecords, TheRowRedrawnAfterAReadIsTheOneAskedFor) {
  Connect(2);
  SelectSong(4);
  std::fill(unit.memory().DataSng[4].begin() + 48, unit.memory().DataSng[4].end(), Byte{'R'});
  unit.memory().DataSng[4][1] = 99;
  // The user picks song 6 while the link pauses before the transfer.
  time.onPause = [this](int) {
    time.onPause = nullptr;
    SelectSong(6);
  };
  SongMenu("Read from Zandorvik");
  // The read still lands in song 4 and redraws its row, while song 6 stays the song shown.
  EXPECT_EQ(m().DataSng[4][1], 99);
  EXPECT_EQ(page().Lbx_SsSng->cell(4, 1), "RRRRRRRRRRRRRRRR");
  EXPECT_EQ(st().RowSng, 6);
  EXPECT_EQ(page().Txf_SsSngTtl->text(), "Song.007") << "song 6 stays shown";
  // The entries shown are song 6's: entry 0 names preset 0 from the factory image, not preset 99
  // read for song 4.
  EXPECT_EQ(page().Lbx_SsPstInSng->cell(0, 1), " = (P.001)  " + QString::fromStdString(m().TtlPst[0]));
}

// Writes copy song 8 and then setlist 9 into the unit's memory. A fault on one write chunk makes
// the third write report failure.
TEST_F(SongsRecords, WriteSendsTheSelectedRecordAndReportsAFailure) {
  Connect(2);
  SelectSong(8);
  m().DataSng[8][0] = 2;
  SongMenu("Write to Zandorvik");
  EXPECT_TRUE(unit.memory().DataSng[8] == m().DataSng[8]);
  EXPECT_EQ(Status(), "Writing completed.");
  SelectSetlist(9);
  m().DataSet[9][100] = 1;
  SetlistMenu("Write to Zandorvik");
  EXPECT_TRUE(unit.memory().DataSet[9] == m().DataSet[9]);
  unit.addFault(match::WriteChunk(2, 9, 2), Fault::Silent);
  SetlistMenu("Write to Zandorvik");
  EXPECT_TRUE(Status().startsWith("Writing failed")) << Status().toStdString();
}

}  // namespace
}  // namespace zv::test
