/*
 * Builds the unit's request reports, matches answers to requests within a Session, and runs the
 * one-shot identify poll and single requests. Every report carries report id 0 in byte 0 and the
 * message from byte 1, zero-filled behind. A Session counts the answers still owed. Before each
 * request, drain drops whatever is pending. exchangeRead accepts an answer only when nothing is
 * owed and the answer is of the expected kind. Every dropped answer is counted and, when a log is
 * set through SetLinkLog, written there.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "device/Link.h"
#include "model/Helpers.h"
#include "model/ImageAreas.h"

namespace zv::device {

namespace {

// Byte 0 stays 0 as the report id, and the bytes after the message stay zero. The message must fit
// in the report minus that first byte.
Report Message(std::initializer_list<std::uint8_t> bytes) {
  Report r{};
  std::copy(bytes.begin(), bytes.end(), r.begin() + 1);
  return r;
}

// The index travels as two bytes, high byte first; record 300 gives 0x01, 0x2C. Bits above 16 are
// dropped.
std::uint8_t High(std::int64_t index) { return static_cast<std::uint8_t>((index >> 8) & 0xFF); }
std::uint8_t Low(std::int64_t index) { return static_cast<std::uint8_t>(index & 0xFF); }

// The identify poll neither pauses nor yields.
class NoTime final : public TimeService {
 public:
  void pause(int) override {}
  void yield() override {}
  std::int64_t nowMs() override { return 0; }
};

// The character whose code is `code`, as UTF-8.
std::string Latin1(std::uint8_t code) {
  // Codes below 0x80 are a single byte; the others take two, so 0xA9 gives 0xC2, 0xA9.
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

}  // namespace

// ---- Requests ------------------------------------------------------------------------------

Report IdentifyRequest() { return Message({0xF1, 0x00, 0xF7}); }
Report HoldRequest() { return Message({0xF1, 0x0A, 0xF7}); }
Report ReleaseRequest() { return Message({0xF1, 0x0B, 0xF7}); }
Report ResetRequest() { return Message({0xF1, 0x7F, 0xF7}); }
Report NextChunkRequest() { return Message({0xF2, 0x06, 0xF7}); }

Report RecordReadRequest(int area, std::int64_t record) {
  return Message({0xF2, 0x09, static_cast<std::uint8_t>(area), High(record), Low(record), 0xF7});
}

Report RecordWriteHeader(int area, std::int64_t record) {
  return Message({0xF3, 0x09, static_cast<std::uint8_t>(area), High(record), Low(record), 0xF7});
}

Report ChunkReport(const std::uint8_t* chunk64) {
  Report r{};
  // Reads kReportSize - 1 bytes from chunk64, so the caller must supply that many.
  std::memcpy(r.data() + 1, chunk64, kReportSize - 1);
  return r;
}

Report RecallRequest(std::int64_t preset) { return Message({0xF4, 0x09, 0x00, High(preset), Low(preset), 0xF7}); }

Report FirmwareLineReport(const std::vector<std::uint8_t>& line) {
  Report r{};
  // A longer line is cut to the report's payload, and a shorter one leaves zeros behind it.
  std::copy_n(line.begin(), std::min(line.size(), kReportSize - 1), r.begin() + 1);
  return r;
}

Report FirmwareProgressReport(int percent) {
  // The percentage is clamped, so 130 is sent as 100 and -5 as 0.
  return Message({0xF1, 0x0F, static_cast<std::uint8_t>(std::clamp(percent, 0, 100)), 0xF7});
}

// ---- Session -------------------------------------------------------------------------------

namespace {

LinkLogFn& LinkLog() {
  // There is one log for the whole process, shared by every session. It is empty until SetLinkLog
  // installs one.
  static LinkLogFn log;
  return log;
}

// The first bytes of a report or an answer as hex, "F2 09 01 00 03 F7".
std::string HexBytes(const std::uint8_t* bytes, int count) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ' ';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0xF];
  }
  return text;
}

// The request as the log names it: the message and its bytes.
std::string RequestText(const Report& r, AnswerKind kind) {
  const std::uint8_t* m = r.data() + 1;
  const auto is = [m](std::uint8_t a, std::uint8_t b) { return m[0] == a && m[1] == b; };
  // The kind tells how to read the report. Under FirmwareAck, F1 0F with F7 in the fourth message
  // byte is a progress message, and anything else is a firmware line.
  if (kind == AnswerKind::FirmwareAck) {
    return is(0xF1, 0x0F) && m[3] == 0xF7 ? "firmware progress message " + HexBytes(m, 4)
                                          : "firmware line " + HexBytes(m, 6) + " ...";
  }
  if (kind == AnswerKind::Chunk) {
    return is(0xF2, 0x06) ? "next-chunk request F2 06 F7" : "record read request " + HexBytes(m, 6);
  }
  if (is(0xF1, 0x00) && m[2] == 0xF7) return "identify request F1 00 F7";
  if (is(0xF1, 0x0A) && m[2] == 0xF7) return "hold request F1 0A F7";
  if (is(0xF1, 0x0B) && m[2] == 0xF7) return "release request F1 0B F7";
  if (is(0xF1, 0x7F) && m[2] == 0xF7) return "reset request F1 7F F7";
  if (is(0xF3, 0x09) && m[5] == 0xF7) return "record write header " + HexBytes(m, 6);
  if (is(0xF4, 0x09) && m[5] == 0xF7) return "recall request " + HexBytes(m, 6);
  // Any report that matches none of the patterns above is named a chunk report.
  return "chunk report " + HexBytes(m, 6) + " ...";
}

bool OfKind(const Answer& answer, int length, AnswerKind kind) {
  switch (kind) {
    // An identify answer needs at least two bytes, starting F0 09. Other kinds accept any answer
    // here.
    case AnswerKind::Identify: return length >= 2 && answer[0] == 0xF0 && answer[1] == 0x09;
    case AnswerKind::FirmwareAck: return IsFirmwareAck(answer, length);
    default: return true;  // a chunk's length is the caller's test
  }
}

}  // namespace

LinkLogFn SetLinkLog(LinkLogFn log) {
  // The old log is moved out before the new one is installed, so the caller can restore it later.
  LinkLogFn previous = std::move(LinkLog());
  LinkLog() = std::move(log);
  return previous;
}

void Session::dropStale(const Answer& answer, int length, const Report& request, AnswerKind kind, const char* when) {
  ++stale_;
  const LinkLogFn& log = LinkLog();
  if (!log) return;
  // At most 8 bytes are shown; a longer answer is marked with "...".
  constexpr int kShown = 8;
  log("stale answer dropped: " + std::to_string(length) + " bytes " +
      HexBytes(answer.data(), std::min(length, kShown)) + (length > kShown ? " ..." : "") + " " + when + " " +
      RequestText(request, kind));
}

void Session::drain(const Report& next, AnswerKind kind) {
  Answer stale{};
  // Reads with a zero timeout, at most kMaxDrainReads times, and stops at the first empty or
  // failed read. Each dropped answer pays off one owed answer, so owed_ falls back to 0 once the
  // unit has caught up.
  for (int i = 0; i < kMaxDrainReads; ++i) {
    const int n = device_.read(stale.data(), stale.size(), 0);
    if (n <= 0) break;
    dropStale(stale, n, next, kind, "before");
    if (owed_ > 0) --owed_;
  }
}

bool Session::put(const Report& request) {
  const int written = device_.write(request.data(), request.size());
  // A short write counts as not sent. lost_ is never cleared, so the session stays lost from then
  // on.
  sent_ = written >= static_cast<int>(request.size());
  if (!sent_) lost_ = true;
  return sent_;
}

bool Session::hold() {
  const bool answered = exchange(HoldRequest(), kLongWaitMs);
  // holding_ follows whether the hold went out, not whether it was answered.
  if (sent_) holding_ = true;
  return answered;
}

void Session::release() {
  exchange(ReleaseRequest(), kLongWaitMs);
  if (sent_) holding_ = false;
}

int Session::exchangeRead(const Report& request, int waitMs, Answer& answer, AnswerKind kind) {
  drain(request, kind);
  // The buffer is zeroed first so that bytes not received read 0. A request that was never sent
  // returns 0 without touching owed_.
  answer.fill(0);
  if (!put(request)) return 0;  // the unit never got it: no answer is owed or awaited
  const int n = device_.read(answer.data(), answer.size(), waitMs);
  if (n <= 0) {
    answer.fill(0);
    // A timed-out answer may still come later. Counting it as owed makes the next drain or read
    // drop it instead of taking it as the next request's answer.
    ++owed_;
    return 0;
  }
  // Suppose owed_ is 1 and an answer arrives. It belongs to the earlier request, so it is dropped
  // and owed_ goes 1 to 0 to 1, now owed by this request.
  if (owed_ > 0 || !OfKind(answer, n, kind)) {
    dropStale(answer, n, request, kind, "while awaiting the answer to");
    // The dropped answer settles the oldest debt, if any; this request's own answer is now owed.
    if (owed_ > 0) --owed_;
    ++owed_;
    answer.fill(0);
    return 0;
  }
  return n;
}

bool Session::exchange(const Report& request, int waitMs, Answer* answer) {
  Answer local{};
  return exchangeRead(request, waitMs, answer != nullptr ? *answer : local) > 0;
}

bool Session::exchangeChunk(const Report& request, Answer& answer) {
  // A chunk counts only when at least kChunkBytes bytes came.
  return exchangeRead(request, kShortWaitMs, answer, AnswerKind::Chunk) >= kChunkBytes;
}

bool Session::send(const Report& request) {
  // No answer is awaited or owed. Whatever the unit replies is dropped by the next drain.
  drain(request, AnswerKind::Any);
  return put(request);
}

// ---- Connection monitor ----------------------------------------------------------------------

IdentifyResult ClassifyIdentify(const Answer& answer, int length) {
  Answer a{};
  // Copies at most one report's worth. A negative length copies nothing, and the missing bytes
  // stay 0.
  std::copy_n(answer.begin(), std::clamp(length, 0, static_cast<int>(a.size())), a.begin());

  IdentifyResult result;
  result.connectionText = "Not Connected";
  if (length <= 0) return result;

  // The serial is the character of byte 3 followed by bytes 4 to 6, each passed through ZeroPadded
  // with width 2.
  std::string serial = Latin1(a[3]);
  for (int i = 4; i <= 6; ++i) serial.append(ZeroPadded(a[i], 2));
  // Update mode is F0 09 00 with F7 at byte 7.
  if (a[0] == 0xF0 && a[1] == 0x09 && a[2] == 0x00 && a[7] == 0xF7) {
    result.state = 1;
    result.connectionText = "Connected   SN:";
    result.connectionText.append(serial).append("  Update Mode");
  } else if (a[0] == 0xF0 && a[1] == 0x09 && a[2] == 0x01 && a[12] == 0xF7) {
    if (a[7] == 3 && a[8] >= 70 && a[8] <= 79) {
      result.state = 2;
      result.connectionText = "Connected  SN:";
      result.connectionText.append(serial)
          .append("  FW: ")
          .append(ZeroPadded(a[7], 1))
          .append(".")
          .append(ZeroPadded(a[8], 2));
    } else {
      result.incompatibleFirmware = true;
    }
  }
  return result;
}

IdentifyResult Identify(Transport& transport) {
  std::unique_ptr<HidDevice> device = OpenUnit(transport);
  // Finding no unit reads the same as getting no answer: state 0, "Not Connected".
  if (!device) return ClassifyIdentify(Answer{}, 0);
  NoTime time;
  Session session(*device, time);
  Answer answer{};
  const int length = session.exchangeRead(IdentifyRequest(), kShortWaitMs, answer, AnswerKind::Identify);
  return ClassifyIdentify(answer, length);
}

// ---- Recall and single requests ---------------------------------------------------------------

std::optional<bool> SendAlone(Transport& transport, const Report& request, int waitMs) {
  std::unique_ptr<HidDevice> device = OpenUnit(transport);
  if (!device) return std::nullopt;
  NoTime time;
  Session session(*device, time);
  // A wait of 0 or less only sends; true means the report went out.
  if (waitMs <= 0) {
    if (!session.send(request)) return std::nullopt;
    return true;
  }
  const bool answered = session.exchange(request, waitMs);
  // linkLost separates a request that was never sent (nullopt) from one that went unanswered
  // (false).
  if (session.linkLost()) return std::nullopt;
  return answered;
}

}  // namespace zv::device
