/*
 * Emulates the unit behind device::Transport. Handles pass each write and read to the emulator
 * with a decoy flag. A write to the unit is classified by take, in normal or update mode, which
 * moves the hold, read-cursor and write-cursor state. It is then logged and shaped by fault and
 * drop-off rules, and its answer is queued in pending_ with a due time no earlier than the answer
 * before it. A read pops the front answer if it is due within the time-out, advancing FakeTime;
 * otherwise it advances by the time-out and lets late answers through on the next read.
 */
#include "support/UnitEmulator.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/ImageAreas.h"

namespace zv::test {

namespace {

constexpr std::uint8_t kF0 = 0xF0;
constexpr std::uint8_t kF7 = 0xF7;
constexpr int kAnswerBytes = 64;  // the unit's input reports carry no report id

// Message bytes m[0..] start after the report id.
bool Is(const device::Report& r, std::initializer_list<std::uint8_t> message) {
  // Index 0 is the report id, so message byte k sits at r[k+1]. Only as many bytes as the list
  // gives are compared, so this is a prefix test.
  std::size_t i = 1;
  for (std::uint8_t b : message) {
    if (r[i++] != b) return false;
  }
  return true;
}

}  // namespace

namespace match {

RequestMatch Any() {
  return [](const Request&) { return true; };
}

RequestMatch Kind(RequestKind kind) {
  return [kind](const Request& r) { return r.kind == kind; };
}

// takeNormal fills area, record and chunk for both kinds, so chunk 0 matches the record read and
// later chunks match next-chunk requests.
RequestMatch ReadChunk(int area, std::int64_t record, int chunk) {
  return [=](const Request& r) {
    return (r.kind == RequestKind::RecordRead || r.kind == RequestKind::NextChunk) && r.area == area &&
           r.record == record && r.chunk == chunk;
  };
}

RequestMatch WriteHeader(int area, std::int64_t record) {
  return [=](const Request& r) { return r.kind == RequestKind::WriteHeader && r.area == area && r.record == record; };
}

RequestMatch WriteChunk(int area, std::int64_t record, int chunk) {
  return [=](const Request& r) {
    return r.kind == RequestKind::WriteChunk && r.area == area && r.record == record && r.chunk == chunk;
  };
}

RequestMatch FirmwareLine(std::int64_t line) {
  return [=](const Request& r) { return r.kind == RequestKind::FirmwareLine && r.line == line; };
}

RequestMatch FirmwareProgress(int percent) {
  return [=](const Request& r) { return r.kind == RequestKind::FirmwareProgress && r.percent == percent; };
}

}  // namespace match

// ---- Handles ---------------------------------------------------------------------------------

class UnitEmulator::Handle final : public device::HidDevice {
 public:
  Handle(UnitEmulator& unit, bool decoy) : unit_(unit), decoy_(decoy) {}
  // Closing the last open unit handle drops the timed answers that have already arrived.
  ~Handle() override { unit_.closed(decoy_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  int write(const std::uint8_t* data, std::size_t length) override { return unit_.write(decoy_, data, length); }
  int read(std::uint8_t* data, std::size_t length, int timeoutMs) override {
    return unit_.read(decoy_, data, length, timeoutMs);
  }

 private:
  UnitEmulator& unit_;
  bool decoy_;
};

// ---- Settings ----------------------------------------------------------------------------------

UnitEmulator::UnitEmulator(FakeTime* time) : time_(time), memory_(std::make_unique<DeviceImage>()) {}

UnitEmulator::~UnitEmulator() = default;

void UnitEmulator::setPresent(bool present) { present_ = present; }
void UnitEmulator::setOpenFails(bool fails) { openFails_ = fails; }

// Entering or leaving update mode restarts firmware line numbering at 0.
void UnitEmulator::setUpdateMode(bool update) {
  updateMode_ = update;
  firmwareLines_ = 0;
}

void UnitEmulator::setFirmware(int major, int minor) {
  fwMajor_ = major;
  fwMinor_ = minor;
}

void UnitEmulator::setSerial(char letter, int group1, int group2, int group3) {
  serialLetter_ = letter;
  serial_[0] = group1;
  serial_[1] = group2;
  serial_[2] = group3;
}

void UnitEmulator::setIdentifyAnswer(std::vector<std::uint8_t> bytes) { identifyOverride_ = std::move(bytes); }

void UnitEmulator::addDecoy(std::string product) {
  hasDecoy_ = true;
  decoyProduct_ = std::move(product);
}

// With 0 the unit goes now. Otherwise the limit is absolute: with taken_ at 10 and reports at 3,
// write unplugs on the 13th report, after logging it but before queuing its answer.
void UnitEmulator::unplugAfter(std::size_t reports) {
  if (reports == 0) {
    unplug();
    return;
  }
  unplugAt_ = taken_ + reports;
}

// Clearing pending_ loses every answer still in flight.
void UnitEmulator::unplug() {
  unplugged_ = true;
  pending_.clear();
}

// refusal_ is kept; goOffBus sets it anew each time.
void UnitEmulator::plugIn() {
  unplugged_ = false;
  unplugAt_ = 0;
  backAfter_ = 0;
}

void UnitEmulator::dropOffAfterAnswer(RequestMatch match, std::size_t refused, int occurrence, Refusal refusal) {
  dropOffs_.push_back(DropOff{std::move(match), refused, occurrence, refusal});
}

// Zeroing writeChunks_ ends a record write in progress. The chunks already copied stay in memory,
// and later data reports are classified as ordinary requests.
void UnitEmulator::goOffBus(std::size_t refused, Refusal refusal) {
  unplug();
  writeChunks_ = 0;
  backAfter_ = refused;
  refusal_ = refusal;
}

void UnitEmulator::addFault(RequestMatch match, Fault fault, int occurrence) {
  faults_.push_back(FaultRule{std::move(match), fault, occurrence});
}

// Negative delays are clamped to 0. A positive delayMs makes write add the delay and skip the
// fault switch.
void UnitEmulator::delayAnswers(RequestMatch match, int ms, int occurrence) {
  FaultRule rule{std::move(match), Fault::Late, occurrence};
  rule.delayMs = std::max(ms, 0);
  faults_.push_back(std::move(rule));
}

void UnitEmulator::clearFaults() {
  faults_.clear();
  dropOffs_.clear();
}

// The clamp to 0..63 keeps a short answer below the full 64 bytes.
void UnitEmulator::setShortAnswerBytes(int bytes) { shortAnswerBytes_ = std::clamp(bytes, 0, kAnswerBytes - 1); }

std::size_t UnitEmulator::count(RequestKind kind) const {
  return static_cast<std::size_t>(
      std::count_if(requests_.begin(), requests_.end(), [kind](const Request& r) { return r.kind == kind; }));
}

// The gaps are measured on the FakeTime clock. Without a clock every atMs is 0, so the result is
// 0.
std::int64_t UnitEmulator::longestGapMs() const {
  std::int64_t longest = 0;
  for (std::size_t i = 1; i < requests_.size(); ++i) {
    longest = std::max(longest, requests_[i].atMs - requests_[i - 1].atMs);
  }
  return longest;
}

void UnitEmulator::clearLog() {
  received_.clear();
  requests_.clear();
  decoyReceived_.clear();
  lost_.clear();
}

// ---- Transport -------------------------------------------------------------------------------

std::vector<device::HidDeviceInfo> UnitEmulator::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
  std::vector<device::HidDeviceInfo> list;
  // Only the unit's own vendor and product ids list anything, and the decoy comes first.
  if (vendorId != device::kVendorId || productId != device::kProductId) return list;
  if (hasDecoy_) list.push_back({kDecoyPath, decoyProduct_});
  if (present_ && !unplugged_) list.push_back({kUnitPath, device::kProductString});
  return list;
}

std::unique_ptr<device::HidDevice> UnitEmulator::open(const std::string& path) {
  if (path == kUnitPath) {
    if (!present_ || unplugged_ || openFails_) return nullptr;
    ++opens_;
    // The first unit handle to open discards the timed answers that arrived while none was open.
    if (unitHandles_++ == 0) dropArrived();
    return std::make_unique<Handle>(*this, false);
  }
  if (path == kDecoyPath && hasDecoy_) {
    ++opens_;
    ++decoyOpens_;
    return std::make_unique<Handle>(*this, true);
  }
  return nullptr;
}

void UnitEmulator::closed(bool decoy) {
  ++closes_;
  // Decoy handles do not count toward unitHandles_.
  if (!decoy && --unitHandles_ == 0) dropArrived();
}

void UnitEmulator::dropArrived() {
  const std::int64_t t = now();
  // Only answers delayed past their take time and already due are erased.
  std::erase_if(pending_, [t](const Pending& p) { return p.timed && p.dueMs <= t; });
}

int UnitEmulator::write(bool decoy, const std::uint8_t* data, std::size_t length) {
  device::Report report{};
  // A longer write is cut to the report size, and a shorter one is zero-padded.
  std::memcpy(report.data(), data, std::min(length, report.size()));
  // Decoy writes are logged only and never answered.
  if (decoy) {
    decoyReceived_.push_back(report);
    return static_cast<int>(length);
  }
  if (unplugged_) {
    lost_.push_back(report);
    // Refusal::Short reports all but one byte written, and Error reports -1. With backAfter_ at 2,
    // the second refused write brings the unit back; at 0 it stays away until plugIn.
    const int written = refusal_ == Refusal::Short ? static_cast<int>(length) - 1 : -1;
    if (backAfter_ > 0 && --backAfter_ == 0) unplugged_ = false;
    return written;
  }

  Request request;
  request.bytes = report;
  request.index = received_.size();
  request.atMs = now();
  // held_ is read before take, so the hold request itself logs duringHold false and the release
  // logs true.
  request.duringHold = held_;
  Pending answer;
  // take classifies the request before it is logged, so requests() holds the kind, area and
  // record.
  bool answered = take(request, &answer);
  received_.push_back(report);
  requests_.push_back(request);
  ++taken_;

  std::int64_t delayMs = 0;
  for (FaultRule& rule : faults_) {
    if (!rule.match(request)) continue;
    ++rule.seen;
    // A rule counts every match. With occurrence 0 it fires each time; otherwise it fires only on
    // that numbered match.
    if (rule.occurrence != 0 && rule.seen != rule.occurrence) continue;
    if (rule.delayMs > 0) {
      delayMs += rule.delayMs;
      continue;
    }
    switch (rule.fault) {
      case Fault::Silent: answered = false; break;
      case Fault::Late: answer.late = true; break;
      // For an acknowledgement F0 xx F7, byte 2 turns from F7 into 00.
      case Fault::WrongAnswer: answer.bytes[2] ^= kF7; break;
      case Fault::Short:
        answer.length = std::min(answer.length, shortAnswerBytes_);
        // The tail past the short length is zeroed, so no old bytes show through.
        std::fill(answer.bytes.begin() + answer.length, answer.bytes.end(), 0);
        break;
    }
  }

  for (DropOff& rule : dropOffs_) {
    // The short-circuit increments seen only on a match, so occurrence 1 means the first matching
    // request.
    if (!rule.match(request) || ++rule.seen != rule.occurrence) continue;
    // With no answer to wait for, the unit leaves at once, yet the write still reports its full
    // length.
    if (!answered) {  // nothing to read: it drops off at once
      goOffBus(rule.refused, rule.refusal);
      return static_cast<int>(length);
    }
    // read takes the unit off the bus only after it has handed this answer over.
    answer.dropOff = true;
    answer.dropRefused = rule.refused;
    answer.dropRefusal = rule.refusal;
  }
  // The report that reaches the limit is logged and counted, but its answer is never queued.
  if (unplugAt_ != 0 && taken_ >= unplugAt_) {
    unplug();
    return static_cast<int>(length);
  }
  // Without a clock now() is always 0, so a delay could never come due.
  if (time_ == nullptr) delayMs = 0;  // delays are measured on the FakeTime clock
  if (answered) {
    // One answer after another: a delayed answer holds back those behind it.
    const std::int64_t taken = now();
    // Answers keep their order. Taken at 100 ms with no delay while the previous answer is due at
    // 250, this one is due at 250 and marked timed.
    answer.dueMs = std::max(taken + delayMs, lastDueMs_);
    answer.timed = answer.dueMs > taken;
    lastDueMs_ = answer.dueMs;
    pending_.push_back(answer);
  }
  return static_cast<int>(length);
}

int UnitEmulator::read(bool decoy, std::uint8_t* data, std::size_t length, int timeoutMs) {
  // Unit reads fail while it is unplugged; decoy reads never get an answer and return 0.
  if (!decoy && unplugged_) return -1;
  // A late answer at the front also holds back every answer queued behind it.
  if (!decoy && !pending_.empty() && !pending_.front().late) {
    const std::int64_t t = now();
    const std::int64_t due = pending_.front().dueMs;
    // The answer is due within the wait: taken at t=100 with due=150 and a 100 ms time-out, the
    // clock moves 50 ms. Without a clock due and t are both 0, so the advance never runs.
    if (due <= t || (timeoutMs > 0 && due <= t + timeoutMs)) {
      if (due > t) time_->advance(due - t);
      Pending answer = pending_.front();
      pending_.pop_front();
      // The caller gets at most its buffer length of the answer.
      std::size_t n = std::min(length, static_cast<std::size_t>(answer.length));
      std::memcpy(data, answer.bytes.data(), n);
      if (answer.dropOff) goOffBus(answer.dropRefused, answer.dropRefusal);
      return static_cast<int>(n);
    }
  }
  // Nothing came within the wait; whatever was late arrives after it.
  if (timeoutMs > 0 && time_ != nullptr) time_->advance(timeoutMs);
  // Only a read that waited releases late answers, so each late answer misses exactly one read.
  if (!decoy && timeoutMs > 0) {
    for (Pending& p : pending_) p.late = false;
  }
  return 0;
}

// ---- The unit's side of the protocol ---------------------------------------------------------

bool UnitEmulator::take(Request& request, Pending* answer) {
  return updateMode_ ? takeUpdate(request, answer) : takeNormal(request, answer);
}

// An override is copied up to the answer size, and its length is the override's length.
UnitEmulator::Pending UnitEmulator::identifyAnswer() const {
  Pending p;
  p.length = kAnswerBytes;
  if (!identifyOverride_.empty()) {
    std::size_t n = std::min(identifyOverride_.size(), p.bytes.size());
    std::copy_n(identifyOverride_.begin(), n, p.bytes.begin());
    p.length = static_cast<int>(n);
    return p;
  }
  auto& b = p.bytes;
  b[0] = kF0;
  b[1] = 0x09;
  // Byte 2 marks the mode: 00 in update mode, 01 in normal mode. The update form ends after the
  // serial with no firmware version.
  b[2] = updateMode_ ? 0x00 : 0x01;
  b[3] = static_cast<std::uint8_t>(serialLetter_);
  b[4] = static_cast<std::uint8_t>(serial_[0]);
  b[5] = static_cast<std::uint8_t>(serial_[1]);
  b[6] = static_cast<std::uint8_t>(serial_[2]);
  if (updateMode_) {
    b[7] = kF7;
  } else {
    b[7] = static_cast<std::uint8_t>(fwMajor_);
    b[8] = static_cast<std::uint8_t>(fwMinor_);
    b[9] = 0x11;  // fields the editor does not read
    b[10] = 0x22;
    b[11] = 0x33;
    b[12] = kF7;
  }
  return p;
}

bool UnitEmulator::chunkAnswer(int area, std::int64_t record, int chunk, Pending* answer) const {
  std::span<const Byte> bytes = Record(*memory_, area, record);
  // A record absent from the image, or a chunk outside 0..LastChunk(area), gets no answer.
  if (bytes.empty() || chunk < 0 || chunk > LastChunk(area)) return false;
  answer->length = kAnswerBytes;
  std::copy_n(bytes.begin() + chunk * kChunkBytes, kChunkBytes, answer->bytes.begin());
  return true;
}

namespace {

// The short report the unit gives where the editor only waits for "an answer".
void Acknowledge(std::uint8_t what, device::Answer& bytes, int& length) {
  bytes[0] = kF0;
  bytes[1] = what;
  bytes[2] = kF7;
  // The answer length is the full 64 bytes, although only three of them are set.
  length = kAnswerBytes;
}

// Big-endian pair: r[4]=0x01 and r[5]=0x2B give 256 + 43 = 299.
std::int64_t Index(const device::Report& r, int at) { return r[at] * 256 + r[at + 1]; }

}  // namespace

bool UnitEmulator::takeNormal(Request& request, Pending* answer) {
  const device::Report& r = request.bytes;

  // While a write is expected, every report counts as a chunk even if it looks like a command. The
  // bytes after the report id go to the chunk offset of the record. A record outside the image is
  // still acknowledged, but nothing is stored.
  if (writeChunks_ > 0) {  // data reports after a record write header, whatever they hold
    request.kind = RequestKind::WriteChunk;
    request.area = writeArea_;
    request.record = writeRecord_;
    request.chunk = writeChunk_;
    std::span<Byte> target = Record(*memory_, writeArea_, writeRecord_);
    if (!target.empty()) std::copy_n(r.begin() + 1, kChunkBytes, target.begin() + writeChunk_ * kChunkBytes);
    ++writeChunk_;
    --writeChunks_;
    Acknowledge(0x0C, answer->bytes, answer->length);
    return true;
  }

  if (Is(r, {0xF1, 0x00, kF7})) {
    request.kind = RequestKind::Identify;
    *answer = identifyAnswer();
    return true;
  }
  if (Is(r, {0xF1, 0x0A, kF7})) {
    request.kind = RequestKind::Hold;
    held_ = true;
    Acknowledge(0x0A, answer->bytes, answer->length);
    return true;
  }
  if (Is(r, {0xF1, 0x0B, kF7})) {
    request.kind = RequestKind::Release;
    held_ = false;
    Acknowledge(0x0B, answer->bytes, answer->length);
    return true;
  }
  if (Is(r, {0xF1, 0x7F, kF7})) {
    // Clearing the read cursor leaves later next-chunk requests unanswered. The reset itself gets
    // no answer.
    request.kind = RequestKind::Reset;  // the hold period ends only with a release
    readArea_ = -1;
    return false;
  }
  // Area validity is not checked here; chunkAnswer's empty span makes an unknown record go
  // unanswered.
  if (Is(r, {0xF2, 0x09}) && r[6] == kF7) {
    request.kind = RequestKind::RecordRead;
    request.area = r[3];
    request.record = Index(r, 4);
    request.chunk = 0;
    readArea_ = request.area;
    readRecord_ = request.record;
    readChunk_ = 0;
    return chunkAnswer(readArea_, readRecord_, readChunk_, answer);
  }
  if (Is(r, {0xF2, 0x06, kF7})) {
    request.kind = RequestKind::NextChunk;
    // A next-chunk request before any read, or after a reset, gets no answer. Past the last chunk
    // the cursor still advances, but chunkAnswer refuses.
    if (readArea_ < 0) return false;
    ++readChunk_;
    request.area = readArea_;
    request.record = readRecord_;
    request.chunk = readChunk_;
    return chunkAnswer(readArea_, readRecord_, readChunk_, answer);
  }
  if (Is(r, {0xF3, 0x09}) && r[6] == kF7) {
    request.kind = RequestKind::WriteHeader;
    request.area = r[3];
    request.record = Index(r, 4);
    // An invalid area gets no acknowledgement and no write cursor. A valid one expects
    // kAreas[area].chunks data reports next.
    if (!IsArea(request.area)) return false;
    writeArea_ = request.area;
    writeRecord_ = request.record;
    writeChunk_ = 0;
    writeChunks_ = kAreas[writeArea_].chunks;
    Acknowledge(0x09, answer->bytes, answer->length);
    return true;
  }
  // The third message byte must be 00; only the record index is logged.
  if (Is(r, {0xF4, 0x09, 0x00}) && r[6] == kF7) {
    request.kind = RequestKind::Recall;
    request.record = Index(r, 4);
    Acknowledge(0x04, answer->bytes, answer->length);
    return true;
  }
  // Unrecognized reports go unanswered.
  request.kind = RequestKind::Unknown;
  return false;
}

bool UnitEmulator::takeUpdate(Request& request, Pending* answer) {
  const device::Report& r = request.bytes;
  if (Is(r, {0xF1, 0x00, kF7})) {
    request.kind = RequestKind::Identify;
    *answer = identifyAnswer();
    return true;
  }
  // In update mode every report except identify and progress is a firmware line, numbered from 0
  // since setUpdateMode. All of them get the F0 06 F7 acknowledgement.
  if (Is(r, {0xF1, 0x0F}) && r[4] == kF7) {
    request.kind = RequestKind::FirmwareProgress;
    request.percent = r[3];
  } else {
    request.kind = RequestKind::FirmwareLine;
    request.line = firmwareLines_++;
  }
  Acknowledge(0x06, answer->bytes, answer->length);
  return true;
}

}  // namespace zv::test
