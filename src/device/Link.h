#pragma once
// The unit's message set and the operations built from it. Pure protocol: the caller opens the
// unit, stops and restarts the connection poll, makes the settle pause and shows the results.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/TimeService.h"
#include "device/Transport.h"
#include "model/Module1.h"

namespace zv::device {

using Report = std::array<std::uint8_t, kReportSize>;
using Answer = std::array<std::uint8_t, kReportSize>;

inline constexpr int kShortWaitMs = 100;  // identify, record requests, chunks, firmware messages
inline constexpr int kLongWaitMs = 200;   // hold, release, recall
inline constexpr int kSettlePauseMs = 300;
inline constexpr int kFirmwarePauseMs = 500;
inline constexpr int kFirmwareEndPauseMs = 2000;
inline constexpr int kPollPeriodMs = 2000;
inline constexpr int kMaxDrainReads = 32;  // stale answers dropped before one request, at most

// Requests (report id 0 first, message from byte 1, zeros behind).
Report IdentifyRequest();
Report HoldRequest();
Report ReleaseRequest();
Report ResetRequest();
Report RecordReadRequest(int area, std::int64_t record);
Report NextChunkRequest();
Report RecordWriteHeader(int area, std::int64_t record);
Report ChunkReport(const std::uint8_t* chunk64);
Report RecallRequest(std::int64_t preset);
Report FirmwareLineReport(const std::vector<std::uint8_t>& line);  // at most 64 bytes are taken
Report FirmwareProgressReport(int percent);

// What an answer must be to answer its request. The unit's answers carry no area, record, chunk or
// sequence number, so the rest of the match is order: the unit answers its requests one by one.
enum class AnswerKind {
  Any,          // hold, release, record write header, chunk report, recall: any report
  Chunk,        // record read and next-chunk requests: the chunk (a shorter answer counts as missing)
  Identify,     // the identify answer, F0 09 ...
  FirmwareAck,  // firmware lines and progress messages: F0 06 F7
};

// Where the link reports the answers it drops: one line each. Unset, nothing is written. Returns
// the log it replaces.
using LinkLogFn = std::function<void(const std::string& line)>;
LinkLogFn SetLinkLog(LinkLogFn log);

// One operation's traffic on one open handle.
//
// An answer is taken only for the request it answers: it must be of the request's kind, and no
// earlier request of the session may still owe its answer (a request whose wait ended without one
// owes it until an answer has been dropped in its place). Any other answer is stale: it is dropped,
// counted and logged, and the request it came for counts as unanswered (its own answer is then
// owed in turn).
class Session {
 public:
  Session(HidDevice& device, TimeService& time) : device_(device), time_(time) {}

  // Drops answers still pending from earlier requests, sends `request` and waits up to waitMs for
  // its answer. Returns true when it came; it is copied to *answer when given.
  bool exchange(const Report& request, int waitMs, Answer* answer = nullptr);
  // The same, returning the answer's length (0 when none came). Bytes not received read 0.
  int exchangeRead(const Report& request, int waitMs, Answer& answer, AnswerKind kind = AnswerKind::Any);
  // A chunk request: true only when its answer came within the short wait and carries the whole
  // 64-byte chunk; a shorter answer counts as missing.
  bool exchangeChunk(const Report& request, Answer& answer);
  // Drops pending answers, then sends without awaiting an answer. False when it was not sent.
  bool send(const Report& request);

  // A request of the session was not sent: the transport refused it or took it short. The unit is
  // out of reach; the operation stops there, though it still tries to end the hold. Such a request
  // awaits no answer and owes none.
  bool linkLost() const { return lost_; }
  // The hold and release requests, each awaited for the long wait: true when answered. leftHeld()
  // tells whether a hold request went out with no release request after it.
  bool hold();
  void release();
  bool leftHeld() const { return holding_; }

  TimeService& time() { return time_; }
  // Answers dropped as stale so far.
  int staleAnswers() const { return stale_; }

 private:
  bool put(const Report& request);
  void drain(const Report& next, AnswerKind kind);
  void dropStale(const Answer& answer, int length, const Report& request, AnswerKind kind, const char* when);

  HidDevice& device_;
  TimeService& time_;
  int owed_ = 0;  // answers still due to requests whose wait ended without them
  int stale_ = 0;
  bool lost_ = false;
  bool sent_ = false;  // the last request went out
  bool holding_ = false;
};

// ---- Connection monitor ------------------------------------------------------------------

struct IdentifyResult {
  int state = 0;                      // ConnectDevice: 0 none, 1 update mode, 2 normal mode
  bool incompatibleFirmware = false;  // a normal-mode answer with firmware outside 3.70..3.79
  std::string connectionText;         // "Connected   SN:...  Update Mode" / "Connected  SN:...  FW: 3.71"
};

// Classifies an identify answer of `length` bytes (missing bytes count as 0).
IdentifyResult ClassifyIdentify(const Answer& answer, int length);

// One poll: finds the unit, sends the identify request, classifies the answer.
IdentifyResult Identify(Transport& transport);

// ---- Record read and write ----------------------------------------------------------------

struct RecordOutcome {
  bool complete = true;      // every request that carries the record was answered (below)
  std::int64_t record = -1;  // where the first missing answer was, when not complete
  int chunk = -1;
  // A request could not be sent (Session::linkLost): the transfer stopped at record and chunk, the
  // one not sent (chunk -1: the hold or the record's header). dataSent: some of the record's data
  // had gone out before (a chunk report, or for SysEx an earlier message).
  bool unreachable = false;
  bool dataSent = false;
};
// The answers counted are those to the hold request and the chunk requests of a read (a chunk
// answer shorter than the chunk counts as missing; chunk -1: the hold) and to the record write
// headers and chunk reports of a write (chunk -1: the header). The release answer is not counted,
// nor is a write's hold answer, though one that comes late is stale in the header's wait.
// Arguments outside the area's records send nothing and give complete = false.

// The hold period of a record read: hold, the chunk requests, release. Areas 4 and 8 land in
// bufferData; area 5 reads rows 0..3; area 8 is read record + 1 times. An unanswered hold ends the
// read at once with the release. The chunks are gathered apart and land only when every one came
// whole: after a missing chunk the read still asks for the rest and closes the hold, but neither
// the image nor bufferData changes. A request that cannot be sent ends the read there, with the
// release tried. Yields before every chunk request. Area 9: the caller stamps
// the editor version into bytes 16 and 17 afterwards.
RecordOutcome ReadRecord(Session& session, DeviceImage& image, std::array<Byte, 257>& bufferData, int area,
                         std::int64_t record);

// The hold period of a record write, sent from a snapshot taken before the first message; areas 3
// and 6 end without release and reset when complete, leaving the hold to the write that follows
// them; every other write, and a failed one of those two, ends with release and reset. Yields
// before every record write header. Every header is followed by all of its record's chunk reports,
// whatever the answers: the unit takes the reports after a header as that record's data, so a
// write never ends inside a record while the link stands. A request that cannot be sent ends the
// write there (the unit is out of reach), with the release and reset tried.
RecordOutcome WriteRecord(Session& session, const DeviceImage& image, int area, std::int64_t record);

// ---- Recall and single requests -----------------------------------------------------------

// Sends `request` on a fresh handle to the unit; returns whether it was answered within waitMs, or
// nullopt when the unit could not be opened or the request not sent. waitMs 0 awaits no answer.
std::optional<bool> SendAlone(Transport& transport, const Report& request, int waitMs);

// ---- Bulk load and dump -------------------------------------------------------------------

// Integer percentage of a bulk operation, reported only when it changes.
class BulkProgress {
 public:
  explicit BulkProgress(std::int64_t total) : total_(total) {}
  // Counts one record; returns the new percentage when it differs from the one shown last.
  std::optional<int> advance();
  std::int64_t done() const { return done_; }
  std::int64_t total() const { return total_; }

 private:
  std::int64_t total_;
  std::int64_t done_ = 0;
  std::int64_t shown_ = 0;
};

struct BulkOutcome {
  bool complete = false;
  bool forceQuit = false;  // stopped because the program is closing
  int area = -1;           // where the first missing answer was
  std::int64_t record = -1;
  int chunk = -1;  // -1: the record write header or the hold request
  // A request could not be sent (Session::linkLost): area, record and chunk name it, and the
  // transfer stopped there.
  bool unreachable = false;
  // Dump only: the records sent in full and answered before the stop, and the first planned record
  // not sent (-1, -1 when the stop came after the last one).
  std::int64_t recordsSent = 0;
  int nextArea = -1;
  std::int64_t nextRecord = -1;
};

using ForceQuitFn = std::function<bool()>;
using RecordDoneFn = std::function<void()>;

// Reads every record of every area into `scratch` within one hold period. Stops at the first
// missing answer (the hold's included; a chunk answer shorter than the chunk is missing) or at
// ForceQuit or at a request that cannot be sent; the release request is sent on every way
// out, no reset. Yields before every chunk request; forceQuit is asked before every record and
// recordDone called after every record read in full. The caller takes the scratch copy only when
// complete, and stamps the version into its service block.
BulkOutcome BulkLoad(Session& session, DeviceImage& scratch, const ForceQuitFn& forceQuit,
                     const RecordDoneFn& recordDone);

// What a dump sends, from the rows of the area and range choosers.
struct DumpPlan {
  std::array<bool, 10> send{};
  std::array<std::int64_t, 10> first{};
  std::array<std::int64_t, 10> last{};
  std::int64_t total = 0;
};
// areaRow: 0 All Data, 1 Presets, 2 Songs, 3 Setlist, 4 Switches, 5 Global, 6 Admin.
// from/to: the range choosers' rows for rows 1..3 (clamped to the area).
DumpPlan PlanDump(int areaRow, std::int64_t from, std::int64_t to);

// Sends the planned records from a snapshot of `image` within one hold period. Once a record write
// header has gone out, all of that record's chunk reports follow whatever the answers, since the
// unit takes them as the record's data; a missing answer (hold, header or chunk report) stops the
// dump only after its record, between records. A request that cannot be sent stops it there, the
// unit being out of reach. ForceQuit also ends it before a record. Release and reset are sent on
// every way out. Yields once at the start of every record, after asking
// forceQuit; recordDone is called after every record sent in full and answered.
BulkOutcome BulkDump(Session& session, const DeviceImage& image, const DumpPlan& plan, const ForceQuitFn& forceQuit,
                     const RecordDoneFn& recordDone);

// ---- Firmware update ----------------------------------------------------------------------

struct FirmwareOutcome {
  bool completed = false;  // never when no line was given
  bool forceQuit = false;
  std::int64_t failedLine = -1;  // the line whose acknowledgement (or whose progress message's) was missing
  bool failedOnProgress = false;
  bool unreachable = false;  // that line (or progress message) could not be sent at all
};

using FirmwareProgressFn = std::function<void(int percent)>;

// Sends lines 0..n-1, each acknowledged, with progress messages as the schedule gives them; yields
// before every line. `progress` is called with each percentage, just before its message is sent.
// The first missing acknowledgement ends the update; forceQuit is asked before every line. The
// pauses around the update are the caller's.
FirmwareOutcome SendFirmware(Session& session, const std::vector<std::vector<std::uint8_t>>& lines,
                             const ForceQuitFn& forceQuit, const FirmwareProgressFn& progress);

// True when `answer` of `length` bytes is the firmware acknowledgement F0 06 F7.
bool IsFirmwareAck(const Answer& answer, int length);

}  // namespace zv::device
