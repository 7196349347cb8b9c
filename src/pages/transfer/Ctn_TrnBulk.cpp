// LOAD and DUMP: the page side of the bulk transfers.
#include <memory>

#include "device/Link.h"
#include "model/ImageAreas.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"

namespace zv {

namespace {

constexpr const char* kLoadQuestion = "Load all data from Zandorvik.";
constexpr const char* kLoading = "Loading...";
constexpr const char* kLoadCompleted = "Data Load completed.";
constexpr const char* kLoadStopped = "Data Load stopped.";
constexpr const char* kDumpQuestion = "Dump data to Zandorvik.";
constexpr const char* kDumping = "Dumping...";
constexpr const char* kDumpCompleted = "Data Dump completed.";
constexpr const char* kDumpStopped = "Data Dump stopped.";

// Bytes of DataSec into which a completed load writes the low byte of Version[0] and Version[1].
constexpr int kStampMajor = 16;
constexpr int kStampMinor = 17;

}  // namespace

// Reads the unit's whole memory into a scratch copy of the image and replaces the image only when
// every record arrived. Nothing happens when the session is not held, no unit opens, the unit is
// not in normal mode (2) or the user declines.
void Ctn_Trn::Btn_TransLoad_Action() {
  UnitSession session(shell_, TransferKind::BulkLoad, status::Refused("LOAD"));
  if (!session.held()) return;
  Module1& m = shell_.module();
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(shell_.transport());
  // The pause runs before the checks, whether or not a unit was opened.
  SettlePause(device::kSettlePauseMs);
  if (!unit || m.ConnectDevice != 2 || !shell_.prompter().confirm(kLoadQuestion)) return;

  // The three round boxes stay blocked until the session ends.
  session.Block({Rr_Trans1, Rr_Trans2, Rr_Trans3});
  shell_.SetStatus(kLoading);
  shell_.SetPercent(transfer::PercentText(0));
  shell_.SetProgress(0);
  // Counters reset so AdvanceBulk starts again from 0 % out of kTotalRecords.
  state_.TxCnt = 0;
  state_.PercentOld = 0;
  shell_.SetHidError(0);
  state_.TxTotalCnt = kTotalRecords;

  // The unit's memory lands in a scratch copy; the editor's image changes only when all of it came.
  auto scratch = std::make_unique<DeviceImage>(m.image());
  device::BulkProgress progress(state_.TxTotalCnt);
  device::Session link(*unit, shell_.time());
  const device::BulkOutcome outcome = device::BulkLoad(
      link, *scratch, [&m] { return m.ForceQuit == 1; }, [&] { AdvanceBulk(progress); });
  shell_.LinkEnded(link, false);
  // Returning here skips the status, percent and ConnectDeviceOld resets below.
  if (outcome.forceQuit) {
    session.Abandon();  // the program is closing
    return;
  }

  if (outcome.complete) {
    shell_.SetStatus(kLoadCompleted);
    shell_.prompter().inform(kLoadCompleted);
    // The stamp goes into the scratch copy, so it reaches the image only with a complete load.
    scratch->DataSec[kStampMajor] = static_cast<Byte>(m.Version[0] & 0xFF);
    scratch->DataSec[kStampMinor] = static_cast<Byte>(m.Version[1] & 0xFF);
    m.image() = *scratch;
    shell_.DisplayLoad();
  } else {
    // An incomplete load flags the HID error and leaves the editor's image as it was.
    shell_.SetHidError(1);
    shell_.SetStatus(kLoadStopped);
    shell_.prompter().caution(transfer::LoadStoppedText(outcome));
  }
  shell_.SetPercent(QString());
  shell_.SetProgress(0);
  // Zeroing the old state makes the next poll report the connection afresh.
  m.ConnectDeviceOld = 0;
}

// Sends the image areas chosen in the three dump popups; PlanDump turns their rows into the record
// plan, and a plan of no records sends nothing.
void Ctn_Trn::Btn_TransDump_Action() {
  UnitSession session(shell_, TransferKind::Dump, status::Refused("DUMP"));
  if (!session.held()) return;
  Module1& m = shell_.module();
  std::unique_ptr<device::HidDevice> unit = device::OpenUnit(shell_.transport());
  SettlePause(device::kSettlePauseMs);
  const device::DumpPlan plan =
      device::PlanDump(Dcb_Dump1->selectedRow(), Dcb_Dump2->selectedRow(), Dcb_Dump3->selectedRow());
  // Set before the checks, so TxTotalCnt holds the plan's total even when the dump does not start.
  state_.TxTotalCnt = plan.total;
  if (!unit || m.ConnectDevice != 2 || plan.total <= 0 || !shell_.prompter().confirm(kDumpQuestion)) return;

  session.Block({Rr_Trans1, Rr_Trans2, Rr_Trans3});
  shell_.SetStatus(kDumping);
  shell_.SetPercent(transfer::PercentText(0));
  shell_.SetProgress(0);
  state_.TxCnt = 0;
  state_.PercentOld = 0;
  shell_.SetHidError(0);

  device::BulkProgress progress(state_.TxTotalCnt);
  device::Session link(*unit, shell_.time());
  const device::BulkOutcome outcome = device::BulkDump(
      link, m.image(), plan, [&m] { return m.ForceQuit == 1; }, [&] { AdvanceBulk(progress); });
  shell_.LinkEnded(link, true);
  if (outcome.forceQuit) {
    session.Abandon();  // the program is closing
    return;
  }

  if (outcome.complete) {
    shell_.SetStatus(kDumpCompleted);
    shell_.prompter().inform(kDumpCompleted);
  } else {
    shell_.SetStatus(kDumpStopped);
    shell_.prompter().caution(transfer::DumpStoppedText(outcome));
  }
  // Unlike LOAD, the pages are redisplayed after a stopped dump as well as a completed one.
  shell_.DisplayLoad();
  shell_.SetPercent(QString());
  shell_.SetProgress(0);
  m.ConnectDeviceOld = 0;
}

}  // namespace zv
