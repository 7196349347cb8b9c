/*
 * Moves the device image to and from the unit over a held session. BulkLoad reads every record of
 * every area, chunk by chunk, into a scratch image. PlanDump picks the records a dump sends, and
 * BulkDump writes them from a snapshot, each as a header followed by its chunks. Both hold the
 * session first and release it whatever the outcome, and the dump then also sends a reset. A
 * force-quit callback is checked before each record and a record-done callback runs after each
 * one, while outcomes record where a transfer stopped.
 */
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "device/Link.h"
#include "model/ImageAreas.h"

namespace zv::device {

// ---- Progress ------------------------------------------------------------------------------

std::optional<int> BulkProgress::advance() {
  // Percent is done*100/total, capped at 100, and is 100 at once when total is 0; it is returned
  // only when it changes, e.g. with total 300 the 3rd advance gives 1 and the 4th and 5th return
  // nothing.
  ++done_;
  const std::int64_t percent = total_ > 0 ? std::min<std::int64_t>(done_ * 100 / total_, 100) : 100;
  if (percent == shown_) return std::nullopt;
  shown_ = percent;
  return static_cast<int>(percent);
}

namespace {

BulkOutcome StoppedAt(int area, std::int64_t record, int chunk) {
  BulkOutcome outcome;
  outcome.area = area;
  outcome.record = record;
  outcome.chunk = chunk;
  return outcome;
}

// Stopped at a missing answer, or at a request the session could not send.
BulkOutcome StoppedIn(const Session& session, int area, std::int64_t record, int chunk) {
  // unreachable comes from the session, so a stop with the link still standing reads as a missing
  // answer.
  BulkOutcome outcome = StoppedAt(area, record, chunk);
  outcome.unreachable = session.linkLost();
  return outcome;
}

BulkOutcome ForceQuitAt(int area, std::int64_t record) {
  // Chunk -1 marks a stop between records, before any request for this one.
  BulkOutcome outcome = StoppedAt(area, record, -1);
  outcome.forceQuit = true;
  return outcome;
}

void Notify(const RecordDoneFn& recordDone) {
  if (recordDone) recordDone();
}

bool Quitting(const ForceQuitFn& forceQuit) { return forceQuit && forceQuit(); }

}  // namespace

// ---- Load ----------------------------------------------------------------------------------

namespace {

BulkOutcome LoadAll(Session& session, DeviceImage& scratch, const ForceQuitFn& forceQuit,
                    const RecordDoneFn& recordDone) {
  // A failed hold stops before any area, with every position set to -1.
  if (!session.hold()) return StoppedIn(session, -1, -1, -1);
  Answer answer{};
  for (int area = 0; area < kAreaCount; ++area) {
    for (std::int64_t record = 0; record <= LastRecord(area); ++record) {
      if (Quitting(forceQuit)) return ForceQuitAt(area, record);
      std::span<Byte> target = Record(scratch, area, record);
      for (int chunk = 0; chunk <= LastChunk(area); ++chunk) {
        session.time().yield();
        // The first chunk is asked for by area and record and the rest by next-chunk requests;
        // each answer fills kChunkBytes of the record's slice at chunk * kChunkBytes.
        const Report request = chunk == 0 ? RecordReadRequest(area, record) : NextChunkRequest();
        if (!session.exchangeChunk(request, answer)) return StoppedIn(session, area, record, chunk);
        std::copy_n(answer.begin(), kChunkBytes, target.begin() + chunk * kChunkBytes);
      }
      Notify(recordDone);
    }
  }
  // Scratch holds a whole image only when complete is set; a stopped load leaves it partly
  // overwritten.
  BulkOutcome outcome;
  outcome.complete = true;
  return outcome;
}

}  // namespace

BulkOutcome BulkLoad(Session& session, DeviceImage& scratch, const ForceQuitFn& forceQuit,
                     const RecordDoneFn& recordDone) {
  const BulkOutcome outcome = LoadAll(session, scratch, forceQuit, recordDone);
  // The release runs on every path, even after a failed hold.
  session.release();
  return outcome;
}

// ---- Dump ----------------------------------------------------------------------------------

DumpPlan PlanDump(int areaRow, std::int64_t from, std::int64_t to) {
  // Rows: 0 sends every area from AreaPst to AreaGlb, 1 to 3 send a clamped range of area row-1
  // (e.g. row 2 with from -5 and to 10 sends records 0 to 10 of area 1 when it has that many,
  // total 11), 4 sends switches and page titles, 5 sends AreaSys to AreaGlb, and 6 sends AreaSec.
  // Any other row, or an empty range, gives an empty plan.
  DumpPlan plan;
  auto whole = [&plan](int area) {
    plan.send[area] = true;
    plan.first[area] = 0;
    plan.last[area] = LastRecord(area);
    plan.total += LastRecord(area) + 1;
  };
  switch (areaRow) {
    case 0:
      for (int area = AreaPst; area <= AreaGlb; ++area) whole(area);
      break;
    case 1:
    case 2:
    case 3: {
      const int area = areaRow - 1;
      const std::int64_t first = std::max<std::int64_t>(from, 0);
      const std::int64_t last = std::min<std::int64_t>(to, LastRecord(area));
      if (first <= last) {
        plan.send[area] = true;
        plan.first[area] = first;
        plan.last[area] = last;
        plan.total = last - first + 1;
      }
      break;
    }
    case 4:
      whole(AreaSw);
      whole(AreaPgTtl);
      break;
    case 5:
      for (int area = AreaSys; area <= AreaGlb; ++area) whole(area);
      break;
    case 6: whole(AreaSec); break;
    default: break;
  }
  return plan;
}

namespace {

// The planned record after (area, record), or (-1, -1) when there is none.
std::pair<int, std::int64_t> NextPlanned(const DumpPlan& plan, int area, std::int64_t record) {
  // The search starts at the stopped area, or at area 0 after a stop at -1. It skips areas that
  // are not sent or have no records left, so a stop at an area's last record yields the first
  // planned record of the next sent area.
  for (int a = std::max(area, 0); a < kAreaCount; ++a) {
    if (!plan.send[a]) continue;
    const std::int64_t first = std::max<std::int64_t>(plan.first[a], 0);
    const std::int64_t last = std::min<std::int64_t>(plan.last[a], LastRecord(a));
    const std::int64_t next = a == area ? std::max(record + 1, first) : first;
    if (next <= last) return {a, next};
  }
  return {-1, -1};
}

BulkOutcome DumpAll(Session& session, const DeviceImage& image, const DumpPlan& plan, const ForceQuitFn& forceQuit,
                    const RecordDoneFn& recordDone) {
  std::int64_t sent = 0;
  // Every stop reports the records fully sent and, through NextPlanned, the planned record after
  // the stopped one.
  auto stop = [&](int area, std::int64_t record, int chunk) {
    BulkOutcome outcome = StoppedIn(session, area, record, chunk);
    outcome.recordsSent = sent;
    std::tie(outcome.nextArea, outcome.nextRecord) = NextPlanned(plan, area, record);
    return outcome;
  };
  // A failed hold stops at (-1, -1), so the next position is the plan's first record.
  if (!session.hold()) return stop(-1, -1, -1);
  for (int area = 0; area < kAreaCount; ++area) {
    if (!plan.send[area]) continue;
    const std::int64_t first = std::max<std::int64_t>(plan.first[area], 0);
    const std::int64_t last = std::min<std::int64_t>(plan.last[area], LastRecord(area));
    for (std::int64_t record = first; record <= last; ++record) {
      // A force quit returns without recordsSent or a next position.
      if (Quitting(forceQuit)) return ForceQuitAt(area, record);
      session.time().yield();
      // The unit takes the reports after a header as the record's data, answered or not: once the
      // header is out, the record goes out whole, and a missing answer stops only after it. A
      // report that cannot be sent stops the dump there: the unit is out of reach.
      constexpr int kAnswered = -2;
      // missing stays kAnswered while every answer comes, becomes -1 for an unanswered header, and
      // otherwise takes the first unanswered chunk. E.g. if chunk 2 goes unanswered, chunks 3 on
      // are still sent and the stop reports chunk 2.
      int missing = session.exchange(RecordWriteHeader(area, record), kShortWaitMs) ? kAnswered : -1;
      if (session.linkLost()) return stop(area, record, -1);
      std::span<const Byte> source = Record(image, area, record);
      for (int chunk = 0; chunk <= LastChunk(area); ++chunk) {
        const bool answered = session.exchange(ChunkReport(source.data() + chunk * kChunkBytes), kShortWaitMs);
        if (session.linkLost()) return stop(area, record, chunk);
        if (!answered && missing == kAnswered) missing = chunk;
      }
      // A record with any missing answer is not counted in recordsSent.
      if (missing != kAnswered) return stop(area, record, missing);
      ++sent;
      Notify(recordDone);
    }
  }
  BulkOutcome outcome;
  outcome.complete = true;
  outcome.recordsSent = sent;
  return outcome;
}

}  // namespace

BulkOutcome BulkDump(Session& session, const DeviceImage& image, const DumpPlan& plan, const ForceQuitFn& forceQuit,
                     const RecordDoneFn& recordDone) {
  // Pages may edit the image while the dump yields; the unit gets the image as it was at the start.
  const auto snapshot = std::make_unique<const DeviceImage>(image);
  const BulkOutcome outcome = DumpAll(session, *snapshot, plan, forceQuit, recordDone);
  session.release();
  // The reset follows the release after every dump, complete or not, and its result is not
  // checked.
  session.send(ResetRequest());
  return outcome;
}

}  // namespace zv::device
