// Record commands of the song list and the setlist list: read from and write to the unit, reset
// to the factory content and copy to another record; the copy timers that carry out the copy.
#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/RecordCopy.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SetlistRules.h"
#include "pages/songs/SongRules.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr int kCopyPeriodMs = 50;

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QStringList Ctn_Ss::ContextualMenuItems() const {
  QStringList items;
  for (const songs::MenuItem& item : songs::RecordMenu(shell_.module().ConnectDevice)) {
    items << QString::fromStdString(item.text);
  }
  return items;
}

void Ctn_Ss::ContextMenu(ui::ListBox* list, QPoint globalPos) {
  const QString chosen = shell_.prompter().chooseMenuItem(ContextualMenuItems(), globalPos);
  if (chosen.isEmpty()) return;
  if (list == Lbx_SsSng) {
    Lbx_SsSng_ContextualMenuAction(chosen);
  } else {
    Lbx_SsSet_ContextualMenuAction(chosen);
  }
}

void Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const QString& item) {
  switch (songs::CommandOf(item.toStdString())) {
    case songs::RecordCommand::CopyTo: StartCopy(KindSng, Tmr_CopySng); break;
    case songs::RecordCommand::SetToDefault:
      state_.SsDisplaying = 1;
      MakeDefaultSng(state_.RowSng);
      state_.SsDisplaying = 0;
      break;
    case songs::RecordCommand::ReadFromUnit: ReadSong(); break;
    case songs::RecordCommand::WriteToUnit: shell_.DeviceWrite(AreaSng, state_.RowSng); break;
    case songs::RecordCommand::None: break;
  }
}

void Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const QString& item) {
  switch (songs::CommandOf(item.toStdString())) {
    case songs::RecordCommand::CopyTo: StartCopy(KindSet, Tmr_CopySet); break;
    case songs::RecordCommand::SetToDefault:
      state_.SsDisplaying = 1;
      MakeDefaultSet(state_.RowSet);
      state_.SsDisplaying = 0;
      break;
    case songs::RecordCommand::ReadFromUnit: ReadSetlist(); break;
    case songs::RecordCommand::WriteToUnit: shell_.DeviceWrite(AreaSet, state_.RowSet); break;
    case songs::RecordCommand::None: break;
  }
}

void Ctn_Ss::ReadSong() {
  // The record asked for; the user may select another song while the link waits.
  const std::int64_t song = state_.RowSng;
  if (!shell_.DeviceRead(AreaSng, song)) {
    return;  // the link says so; the record is as it was
  }
  shell_.ReadTtl();
  state_.SsDisplaying = 1;
  if (state_.RowSng == song) {
    FillEntries(song);
    Lbx_SsPstInSng->selectRow(0);
    state_.RowPstInSng = 0;
    SelectEntryPreset(0);
    bpm_->refresh();
    ShowSongTitleField();
  }
  ShowSongTitle(song);
  state_.SsDisplaying = 0;
}

void Ctn_Ss::ReadSetlist() {
  const std::int64_t setlist = state_.RowSet;
  if (!shell_.DeviceRead(AreaSet, setlist)) {
    return;  // the link says so; the record is as it was
  }
  shell_.ReadTtl();
  state_.SsDisplaying = 1;
  if (state_.RowSet == setlist) {
    FillPositions(setlist);
    Lbx_SsSngInSet->selectRow(0);
    state_.RowSngInSet = 0;
    SelectPositionSong(0);
    ShowSetlistTitleField();
  }
  Lbx_SsSet->setCell(static_cast<int>(setlist), 1,
                     ui::TitleToDisplay(shell_.module().TtlSet[static_cast<std::size_t>(setlist)]));
  shell_.ChangeSetTtl(setlist);
  state_.SsDisplaying = 0;
}

void Ctn_Ss::StartCopy(CopyKind kind, QTimer* timer) {
  StartCopyRequest(shell_.module(), kind);
  shell_.ShowCopyWindow();
  timer->start(kCopyPeriodMs);
}

void Ctn_Ss::Tmr_CopySng_Action() {
  Module1& m = shell_.module();
  const CopyAnswer answer = TakeCopyAnswer(m);
  if (answer == CopyAnswer::Pending) return;
  Tmr_CopySng->stop();
  if (answer != CopyAnswer::Confirmed) return;
  const int source = Lbx_SsSng->selectedRow() >= 0 ? Lbx_SsSng->selectedRow() : static_cast<int>(state_.RowSng);
  const CopyOutcome out = CopyRecords(m, source);
  if (!out.copied()) {
    shell_.SetStatus("Copy failed: no such song.");
    return;
  }
  for (int song = out.first; song <= out.last; ++song) ShowSongTitle(song);
  shell_.SetStatus(FromView(songs::kCopyCompleted));
  shell_.ResetConnect();
}

void Ctn_Ss::Tmr_CopySet_Action() {
  Module1& m = shell_.module();
  const CopyAnswer answer = TakeCopyAnswer(m);
  if (answer == CopyAnswer::Pending) return;
  Tmr_CopySet->stop();
  if (answer != CopyAnswer::Confirmed) return;
  const int source = Lbx_SsSet->selectedRow() >= 0 ? Lbx_SsSet->selectedRow() : static_cast<int>(state_.RowSet);
  const CopyOutcome out = CopyRecords(m, source);
  if (!out.copied()) {
    shell_.SetStatus("Copy failed: no such setlist.");
    return;
  }
  for (int setlist = out.first; setlist <= out.last; ++setlist) {
    Lbx_SsSet->setCell(setlist, 1, ui::TitleToDisplay(m.TtlSet[static_cast<std::size_t>(setlist)]));
  }
  for (int setlist : ShellTitleRefreshes(out)) shell_.ChangeSetTtl(setlist);
  shell_.SetStatus(FromView(songs::kCopyCompleted));
  shell_.ResetConnect();
}

void Ctn_Ss::MakeDefaultSng(std::int64_t song) {
  shell_.StopConnectTimer();
  songs::MakeDefaultSng(shell_.module(), song);
  shell_.ReadTtl();
  DisplaySng(state_.RowSng);
  ShowSongTitle(song);
  shell_.SetStatus(FromView(songs::kDefaultCompleted));
  shell_.module().ConnectDeviceOld = 0;
  shell_.StartConnectTimer();
}

void Ctn_Ss::MakeDefaultSet(std::int64_t setlist) {
  shell_.StopConnectTimer();
  songs::MakeDefaultSet(shell_.module(), setlist);
  shell_.ReadTtl();
  DisplaySet(state_.RowSet);
  shell_.ChangeSetTtl(state_.RowSet);
  shell_.SetStatus(FromView(songs::kDefaultCompleted));
  shell_.module().ConnectDeviceOld = 0;
  shell_.StartConnectTimer();
}

}  // namespace zv
