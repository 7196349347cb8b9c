#include <algorithm>
#include <vector>

#include "device/Link.h"
#include "model/ImageAreas.h"

namespace zv::device {

namespace {

constexpr std::int64_t kMaxRecordIndex = 0xFFFF;  // the index travels as two bytes

// One record moved within a record transfer: the index that travels and the image row it uses.
struct Row {
  std::int64_t index;
  std::int64_t row;
};

bool HasRows(int area) { return area <= AreaSw || area == AreaSys; }

// The rows of a record transfer, or none when the arguments name no record.
std::vector<Row> RowsOf(int area, std::int64_t record, bool read) {
  std::vector<Row> rows;
  if (!IsArea(area)) return rows;
  if (area == AreaSys) {  // the whole SysEx table, whatever record says
    for (std::int64_t r = 0; r <= LastRecord(area); ++r) rows.push_back({r, r});
    return rows;
  }
  if (record < 0 || record > kMaxRecordIndex) return rows;
  if (HasRows(area)) {
    if (record <= LastRecord(area)) rows.push_back({record, record});
    return rows;
  }
  if (read && area == AreaGlb) {  // record + 1 reads of record 0
    for (std::int64_t n = 0; n <= record; ++n) rows.push_back({0, 0});
    return rows;
  }
  rows.push_back({record, 0});  // single-record areas: the index travels, the one table is used
  return rows;
}

void Miss(RecordOutcome& outcome, std::int64_t record, int chunk) {
  if (!outcome.complete) return;
  outcome.complete = false;
  outcome.record = record;
  outcome.chunk = chunk;
}

// The request for `chunk` of `record` could not be sent: the transfer stops there.
RecordOutcome Cut(std::int64_t record, int chunk, bool dataSent) {
  RecordOutcome outcome{false, record, chunk};
  outcome.unreachable = true;
  outcome.dataSent = dataSent;
  return outcome;
}

// The hold and the rows' headers and chunk reports. Once a header has gone out, all of its record's
// chunk reports follow whatever the answers; a request that cannot be sent ends the write there.
RecordOutcome Write(Session& session, int area, const std::vector<Row>& rows, const std::vector<Byte>& snapshot) {
  const int recordBytes = kAreas[area].recordBytes;
  RecordOutcome outcome;
  session.hold();
  if (session.linkLost()) return Cut(rows.front().index, -1, false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    session.time().yield();
    if (!session.exchange(RecordWriteHeader(area, rows[i].index), kShortWaitMs)) {
      if (session.linkLost()) return Cut(rows[i].index, -1, i > 0);
      Miss(outcome, rows[i].index, -1);
    }
    for (int chunk = 0; chunk <= LastChunk(area); ++chunk) {
      const Byte* bytes = snapshot.data() + i * recordBytes + chunk * kChunkBytes;
      if (session.exchange(ChunkReport(bytes), kShortWaitMs)) continue;
      if (session.linkLost()) return Cut(rows[i].index, chunk, i > 0 || chunk > 0);
      Miss(outcome, rows[i].index, chunk);
    }
  }
  return outcome;
}

}  // namespace

RecordOutcome ReadRecord(Session& session, DeviceImage& image, std::array<Byte, 257>& bufferData, int area,
                         std::int64_t record) {
  const std::vector<Row> rows = RowsOf(area, record, true);
  if (rows.empty()) return RecordOutcome{false, record, -1};
  const bool toBuffer = area == AreaPgTtl || area == AreaGlb;
  const int recordBytes = kAreas[area].recordBytes;

  // Without the unit's answer to the hold, nothing is asked for; the release ends what it took.
  if (!session.hold()) {
    session.release();
    return session.linkLost() ? Cut(rows.front().index, -1, false) : RecordOutcome{false, rows.front().index, -1};
  }
  // The chunks are gathered here and land only when every one of them came whole.
  std::vector<Byte> received(rows.size() * recordBytes);
  RecordOutcome outcome;
  Answer answer{};
  for (std::size_t i = 0; i < rows.size() && !outcome.unreachable; ++i) {
    for (int chunk = 0; chunk <= LastChunk(area); ++chunk) {
      session.time().yield();
      const Report request = chunk == 0 ? RecordReadRequest(area, rows[i].index) : NextChunkRequest();
      if (session.exchangeChunk(request, answer)) {
        std::copy_n(answer.begin(), kChunkBytes, received.begin() + i * recordBytes + chunk * kChunkBytes);
      } else if (session.linkLost()) {  // asking for more is pointless; the first miss stays named
        if (outcome.complete) outcome = Cut(rows[i].index, chunk, false);
        outcome.unreachable = true;
        break;
      } else {
        Miss(outcome, rows[i].index, chunk);
      }
    }
  }
  session.release();
  if (!outcome.complete) return outcome;

  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::span<Byte> target =
        toBuffer ? std::span<Byte>(bufferData).first(recordBytes) : Record(image, area, rows[i].row);
    std::copy_n(received.begin() + i * recordBytes, recordBytes, target.begin());
  }
  return outcome;
}

RecordOutcome WriteRecord(Session& session, const DeviceImage& image, int area, std::int64_t record) {
  const std::vector<Row> rows = RowsOf(area, record, false);
  if (rows.empty()) return RecordOutcome{false, record, -1};

  // The record as it stands now; the page may change the image while the write yields.
  const int recordBytes = kAreas[area].recordBytes;
  std::vector<Byte> snapshot;
  snapshot.reserve(rows.size() * recordBytes);
  for (const Row& row : rows) {
    std::span<const Byte> source = Record(image, area, row.row);
    snapshot.insert(snapshot.end(), source.begin(), source.end());
  }

  RecordOutcome outcome = Write(session, area, rows, snapshot);
  // A switch or device-title write leaves the hold open for the page-title or device-table write
  // that follows it; a failed one may have no follower, so it closes the hold itself.
  if ((area != AreaSw && area != AreaDevTtl) || !outcome.complete) {
    session.release();
    session.send(ResetRequest());
  }
  return outcome;
}

}  // namespace zv::device
