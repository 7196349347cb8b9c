#pragma once
// An in-process stand-in for the unit: a device::Transport that answers every message of the link
// from its own memory image, records every report it receives and can be told to misbehave.
// Handles it gives out must not outlive it.
//
//   test::FakeTime time;
//   test::UnitEmulator unit(&time);
//   unit.memory().DataPst[4][0] = 0x42;                       // what the unit holds
//   unit.addFault(test::match::ReadChunk(0, 4, 1), test::Fault::Silent);
//   ... run the operation with `unit` as its Transport ...
//   EXPECT_EQ(unit.count(test::RequestKind::Hold), 1u);
//
// Everything runs on the caller's thread; a read never blocks. A read that finds no answer
// advances the FakeTime clock (when one is given) by its time-out, so a test can tell how long the
// transfer would have taken; a read whose answer is due within its time-out advances it to then.
// The unit answers in the order it took the requests, so an answer delayed holds back those behind
// it. Answers that arrive while no handle is open on the unit are lost, as are those a handle had
// not read when it closed.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/Link.h"
#include "device/Transport.h"
#include "model/Module1.h"
#include "support/FakeTime.h"

namespace zv::test {

enum class RequestKind {
  Identify,
  Hold,
  Release,
  Reset,
  RecordRead,        // F2 09 aa hh ll F7: chunk 0 of a record
  NextChunk,         // F2 06 F7
  WriteHeader,       // F3 09 aa hh ll F7
  WriteChunk,        // a data report following a record write header
  Recall,            // F4 09 00 hh ll F7
  FirmwareLine,      // update mode: any report that is not identify or progress
  FirmwareProgress,  // update mode: F1 0F p F7
  Unknown,
};

// What the unit made of one report it received.
struct Request {
  RequestKind kind = RequestKind::Unknown;
  int area = -1;             // record read, next chunk, write header, write chunk
  std::int64_t record = -1;  // the same; the preset of a recall
  int chunk = -1;            // record read (0), next chunk, write chunk
  std::int64_t line = -1;    // firmware line, counted from 0 since update mode began
  int percent = -1;          // firmware progress
  std::size_t index = 0;     // position in UnitEmulator::received()
  std::int64_t atMs = 0;     // when the unit took it, on the FakeTime clock
  bool duringHold = false;   // taken between a hold and a release request
  device::Report bytes{};
};

using RequestMatch = std::function<bool(const Request&)>;

// Ready-made matchers for addFault.
namespace match {
RequestMatch Any();
RequestMatch Kind(RequestKind kind);
// The request for chunk `chunk` of a record read (the record read request for chunk 0, a
// next-chunk request after it).
RequestMatch ReadChunk(int area, std::int64_t record, int chunk);
RequestMatch WriteHeader(int area, std::int64_t record);
RequestMatch WriteChunk(int area, std::int64_t record, int chunk);
RequestMatch FirmwareLine(std::int64_t line);
RequestMatch FirmwareProgress(int percent);
}  // namespace match

enum class Fault {
  Silent,       // the request is taken but never answered
  Late,         // the answer comes only after the read's wait, so it is pending for the next read
  WrongAnswer,  // byte 2 of the answer is flipped (XOR F7): an acknowledgement F0 06 F7 reads F0 06 00
  Short,        // the answer carries only its first shortAnswerBytes() bytes (a chunk lacks its tail)
};

class UnitEmulator final : public device::Transport {
 public:
  static constexpr const char* kUnitPath = "emu:unit";
  static constexpr const char* kDecoyPath = "emu:decoy";
  static constexpr const char* kDecoyProduct = "Zandorvik Pedal Interface";

  explicit UnitEmulator(FakeTime* time = nullptr);
  ~UnitEmulator() override;
  UnitEmulator(const UnitEmulator&) = delete;
  UnitEmulator& operator=(const UnitEmulator&) = delete;

  void setTime(FakeTime* time) { time_ = time; }

  // The unit's own memory: fill it before a read, inspect it after a write.
  DeviceImage& memory() { return *memory_; }
  const DeviceImage& memory() const { return *memory_; }

  // ---- Identity and presence ----
  void setPresent(bool present);           // false: not enumerated and cannot be opened
  void setOpenFails(bool fails);           // enumerated, but opening it gives no handle
  void setUpdateMode(bool update);         // identify answers in update form; firmware messages acknowledged
  void setFirmware(int major, int minor);  // default 3.71
  void setSerial(char letter, int group1, int group2, int group3);  // default P 07 09 34
  // Answer identify requests with exactly these bytes (garbled answers, a missing F7, a short
  // answer); an empty vector restores the proper answer.
  void setIdentifyAnswer(std::vector<std::uint8_t> bytes);
  // A second device with the unit's ids and another product string, enumerated before the unit.
  void addDecoy(std::string product = kDecoyProduct);

  // ---- Faults ----
  // The unit is unplugged right after it has taken `reports` more reports; the last of them goes
  // unanswered. From then on it is not enumerated, reads fail and writes are lost.
  void unplugAfter(std::size_t reports);
  void unplug();
  void plugIn();
  // The unit drops off the bus right after the editor has read its answer to the occurrence-th
  // request matching `match` (1 = the first): the writes that follow are refused (-1), or with
  // Refusal::Short taken short (all but the last byte written, which the unit never gets), and
  // reads fail. It is back once `refused` writes have been refused (0: only plugIn brings it back).
  // Off the bus it forgets a record it was taking after a write header, keeping what came of it;
  // a hold stays until a release reaches it.
  enum class Refusal { Error, Short };
  void dropOffAfterAnswer(RequestMatch match, std::size_t refused = 0, int occurrence = 1,
                          Refusal refusal = Refusal::Error);
  // The occurrence-th request matching `match` (1 = the first; 0 = every one) gets `fault`.
  // A late answer to a record write header or a chunk report is still pending when the editor's
  // next request goes out, as an answer 150 ms late to a 100 ms wait is.
  void addFault(RequestMatch match, Fault fault, int occurrence = 1);
  // The answer to the occurrence-th request matching `match` (0 = every one) comes `ms` later than
  // it would, measured on the FakeTime clock (needs one): an answer due after the read's time-out
  // lands during a later read. Delays of several rules add up.
  void delayAnswers(RequestMatch match, int ms, int occurrence = 0);
  // Length of a Fault::Short answer, 0..63; default 63 (one byte short of a chunk).
  void setShortAnswerBytes(int bytes);
  int shortAnswerBytes() const { return shortAnswerBytes_; }
  void clearFaults();

  // ---- What happened ----
  const std::vector<device::Report>& received() const { return received_; }  // by the unit
  const std::vector<Request>& requests() const { return requests_; }         // parallel to received()
  std::size_t count(RequestKind kind) const;
  // The longest time between two requests in a row of received() (0 with fewer than two).
  std::int64_t longestGapMs() const;
  const std::vector<device::Report>& decoyReceived() const { return decoyReceived_; }
  const std::vector<device::Report>& lostWrites() const { return lost_; }  // written while unplugged
  int opens() const { return opens_; }
  int closes() const { return closes_; }
  int openHandles() const { return opens_ - closes_; }
  int decoyOpens() const { return decoyOpens_; }
  bool held() const { return held_; }  // between a hold and a release request
  // Forgets the recorded reports; memory, settings, faults and the open/close counts stay.
  void clearLog();

  // ---- device::Transport ----
  std::vector<device::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  std::unique_ptr<device::HidDevice> open(const std::string& path) override;

 private:
  class Handle;
  struct Pending {
    device::Answer bytes{};
    int length = 0;
    bool late = false;
    bool dropOff = false;  // the unit drops off the bus once this answer has been read, thus:
    std::size_t dropRefused = 0;
    Refusal dropRefusal = Refusal::Error;
    std::int64_t dueMs = 0;  // when it arrives, on the FakeTime clock
    bool timed = false;      // due after the moment its request was taken
  };
  struct FaultRule {
    RequestMatch match;
    Fault fault;
    int occurrence;
    int seen = 0;
    int delayMs = 0;  // a delay rule (delayAnswers) when positive; `fault` is then unused
  };

  int write(bool decoy, const std::uint8_t* data, std::size_t length);
  int read(bool decoy, std::uint8_t* data, std::size_t length, int timeoutMs);
  void closed(bool decoy);
  std::int64_t now() const { return time_ != nullptr ? time_->nowMs() : 0; }
  // Forgets the timed answers that have arrived by now (no open handle will read them).
  void dropArrived();
  // Takes one report: classifies it, moves the protocol state on and puts its answer (if any) in
  // *answer. Returns false when the unit does not answer it.
  bool take(Request& request, Pending* answer);
  bool takeNormal(Request& request, Pending* answer);
  bool takeUpdate(Request& request, Pending* answer);
  bool chunkAnswer(int area, std::int64_t record, int chunk, Pending* answer) const;
  Pending identifyAnswer() const;

  FakeTime* time_;
  std::unique_ptr<DeviceImage> memory_;
  bool present_ = true;
  bool openFails_ = false;
  bool updateMode_ = false;
  bool unplugged_ = false;
  int fwMajor_ = 3;
  int fwMinor_ = 71;
  char serialLetter_ = 'P';
  int serial_[3] = {7, 9, 34};
  std::vector<std::uint8_t> identifyOverride_;
  bool hasDecoy_ = false;
  std::string decoyProduct_;
  std::size_t unplugAt_ = 0;  // unplugged once taken_ reaches this; 0: never
  std::size_t taken_ = 0;     // reports the unit has taken over its life
  std::vector<FaultRule> faults_;
  int shortAnswerBytes_ = 63;
  struct DropOff {
    RequestMatch match;
    std::size_t refused;
    int occurrence;
    Refusal refusal;
    int seen = 0;
  };
  std::vector<DropOff> dropOffs_;
  void goOffBus(std::size_t refused, Refusal refusal);
  std::size_t backAfter_ = 0;  // off the bus: writes still to refuse before it is back (0: for good)
  Refusal refusal_ = Refusal::Error;

  // Protocol state
  bool held_ = false;
  int readArea_ = -1;
  std::int64_t readRecord_ = -1;
  int readChunk_ = -1;
  int writeArea_ = -1;
  std::int64_t writeRecord_ = -1;
  int writeChunk_ = 0;
  int writeChunks_ = 0;  // data reports still expected after a write header
  std::int64_t firmwareLines_ = 0;

  std::deque<Pending> pending_;
  std::int64_t lastDueMs_ = 0;
  int unitHandles_ = 0;
  std::vector<device::Report> received_;
  std::vector<Request> requests_;
  std::vector<device::Report> decoyReceived_;
  std::vector<device::Report> lost_;
  int opens_ = 0;
  int closes_ = 0;
  int decoyOpens_ = 0;
};

}  // namespace zv::test
