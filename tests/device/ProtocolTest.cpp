// Message bytes, the exchange, the identify answer and opening the unit.

#include <gtest/gtest.h>

#include <functional>

#include "DeviceTestSupport.h"
#include "device/HidapiTransport.h"

namespace zv::device::testing {
namespace {

using test::Fault;
using test::RequestKind;
using test::UnitEmulator;
namespace match = test::match;

// Each case pins the exact bytes a builder produces, with byte 0 left zero ahead of the message.
// Test names count from one while the index counts from zero, so preset 5 is index 4. The index
// travels big-endian over two bytes: 900 = 0x0384 gives "03 84" and 299 = 0x012B gives "01 2B".
// Recall 255 and 256 check the carry into the high byte, giving "00 FF" and "01 00".
TEST(RequestBytes, EveryMessageHasItsBytesAfterTheReportId) {
  struct Case {
    const char* name;
    Report report;
    const char* hex;
  };
  const Case cases[] = {
      {"identify", IdentifyRequest(), "00 F1 00 F7"},
      {"hold", HoldRequest(), "00 F1 0A F7"},
      {"release", ReleaseRequest(), "00 F1 0B F7"},
      {"reset", ResetRequest(), "00 F1 7F F7"},
      {"next chunk", NextChunkRequest(), "00 F2 06 F7"},
      {"read preset 1", RecordReadRequest(0, 0), "00 F2 09 00 00 00 F7"},
      {"read global preset", RecordReadRequest(0, 900), "00 F2 09 00 03 84 F7"},
      {"read SysEx row 3", RecordReadRequest(5, 3), "00 F2 09 05 00 03 F7"},
      {"write preset 5", RecordWriteHeader(0, 4), "00 F3 09 00 00 04 F7"},
      {"write song 300", RecordWriteHeader(1, 299), "00 F3 09 01 01 2B F7"},
      {"write service block", RecordWriteHeader(9, 0), "00 F3 09 09 00 00 F7"},
      {"recall global preset", RecallRequest(900), "00 F4 09 00 03 84 F7"},
      {"recall 255", RecallRequest(255), "00 F4 09 00 00 FF F7"},
      {"recall 256", RecallRequest(256), "00 F4 09 00 01 00 F7"},
      {"firmware progress 100", FirmwareProgressReport(100), "00 F1 0F 64 F7"},
      {"firmware progress 0", FirmwareProgressReport(0), "00 F1 0F 00 F7"},
  };
  // The case name is streamed into the failure message so a mismatch shows which builder broke.
  for (const Case& c : cases) EXPECT_EQ(Hex(c.report), c.hex) << c.name;
}

TEST(RequestBytes, ChunkReportCarriesSixtyFourDataBytesFromByteOne) {
  std::array<std::uint8_t, 64> chunk{};
  // Descending values 0xFF - i make every position distinct, so a copy shifted by one byte or cut
  // short fails the comparison below.
  for (int i = 0; i < 64; ++i) chunk[i] = static_cast<std::uint8_t>(0xFF - i);
  const Report r = ChunkReport(chunk.data());
  // The data starts at byte 1 because byte 0 stays zero, as in every request report above.
  EXPECT_EQ(r[0], 0);
  EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), r.begin() + 1));
}

// ---- Exchange ------------------------------------------------------------------------------------

TEST(Exchange, WaitsOnlyWhenNoAnswerComesAndThenForTheWholeWait) {
  Rig rig;
  // Only the release is silenced. The hold is answered at once, so the fake clock must not move;
  // the silent release then costs exactly kLongWaitMs and no more.
  rig.unit.addFault(match::Kind(RequestKind::Release), Fault::Silent);
  EXPECT_TRUE(rig.link().exchange(HoldRequest(), kLongWaitMs));
  EXPECT_EQ(rig.time.nowMs(), 0);
  EXPECT_FALSE(rig.link().exchange(ReleaseRequest(), kLongWaitMs));
  EXPECT_EQ(rig.time.nowMs(), kLongWaitMs);
}

TEST(Exchange, LateAnswerIsDroppedBeforeTheNextRequest) {
  Rig rig;
  // A recognisable fill lets the test tell the record's chunk apart from the hold's answer.
  rig.unit.memory().DataSng[7].fill(0x77);
  rig.unit.addFault(match::Kind(RequestKind::Hold), Fault::Late);
  Answer answer{};
  // The late hold answer arrives after the wait, so exchangeRead reports 0 bytes. That answer is
  // still pending when the next request goes out and must not be read as the chunk.
  EXPECT_EQ(rig.link().exchangeRead(HoldRequest(), kLongWaitMs, answer), 0);
  ASSERT_GT(rig.link().exchangeRead(RecordReadRequest(1, 7), kShortWaitMs, answer), 0);
  EXPECT_EQ(answer[0], 0x77) << "the late hold answer was taken for the chunk";
}

// An answer that lands during a later request's wait is that earlier request's: it is dropped,
// counted and logged, and the later request counts as unanswered. Once every answer owed has been
// dropped, answers are taken again.
TEST(Exchange, AnAnswerLandingInALaterWaitIsStaleAndLeavesThatRequestUnanswered) {
  Rig rig;
  LinkLogCapture log;
  rig.unit.memory().DataSng[7].fill(0x77);
  // The hold's answer is held back 250 ms. Because the hold's exchange returns false, that delay
  // outlasts its wait, and the answer only lands during the chunk's wait.
  rig.unit.delayAnswers(match::Kind(RequestKind::Hold), 250, 1);
  Answer answer{};

  EXPECT_FALSE(rig.link().exchange(HoldRequest(), kLongWaitMs));
  // The chunk exchange fails and leaves the answer buffer all zero, not filled from the hold's
  // answer.
  EXPECT_FALSE(rig.link().exchangeChunk(RecordReadRequest(1, 7), answer)) << "the hold's answer taken for the chunk";
  EXPECT_EQ(answer, Answer{});
  EXPECT_EQ(rig.time.nowMs(), 250) << "a stale answer ends the wait";
  EXPECT_EQ(rig.link().staleAnswers(), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  // The log shows the answer's length, its first eight bytes followed by "...", and the awaited
  // request without its leading zero byte.
  EXPECT_EQ(log.lines[0],
            "stale answer dropped: 64 bytes F0 0A F7 00 00 00 00 00 ... while awaiting the answer to record read "
            "request F2 09 01 00 07 F7");

  // The chunk's own answer, now owed, is dropped before the next request, which is answered.
  EXPECT_TRUE(rig.link().exchangeChunk(RecordReadRequest(1, 7), answer));
  // The 0x77 first byte shows that the fresh answer was taken, not the drained one.
  EXPECT_EQ(answer[0], 0x77);
  // staleAnswers accumulates over every exchange on the same Session.
  EXPECT_EQ(rig.link().staleAnswers(), 2);
  ASSERT_EQ(log.lines.size(), 2u);
  // "before" marks an answer drained ahead of sending, while "while awaiting" marks one that
  // landed during a wait.
  EXPECT_EQ(log.lines[1],
            "stale answer dropped: 64 bytes 77 77 77 77 77 77 77 77 ... before record read request "
            "F2 09 01 00 07 F7");
}

// Where the answer's form names its request, an answer of another form is stale too.
TEST(Exchange, AnAnswerOfAnotherKindIsStale) {
  // updateMode is applied before setup runs; kind tells exchangeRead which answer form to accept
  // for the request.
  struct Case {
    const char* name;
    bool updateMode;
    std::function<void(UnitEmulator&)> setup;
    Report request;
    AnswerKind kind;
  };
  const Case cases[] = {
      {"identify answered by an acknowledgement", false,
       [](UnitEmulator& u) {
         // A three-byte answer of the other form is given to the identify request.
         u.setIdentifyAnswer({0xF0, 0x0A, 0xF7});
       },
       IdentifyRequest(), AnswerKind::Identify},
      {"firmware line answered by F0 06 00", true,
       [](UnitEmulator& u) { u.addFault(match::Kind(RequestKind::FirmwareLine), Fault::WrongAnswer); },
       FirmwareLineReport({0x3A, 0xF7}), AnswerKind::FirmwareAck},
      {"an acknowledgement awaited, an identify answer given", true,
       [](UnitEmulator& u) {
         // The update-mode identify form has 0x00 at byte 2 and 0xF7 at byte 7. Here it answers a
         // request for which FirmwareAck was asked.
         u.setIdentifyAnswer({0xF0, 0x09, 0x00, 'P', 1, 2, 3, 0xF7});
       },
       IdentifyRequest(), AnswerKind::FirmwareAck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.unit.setUpdateMode(c.updateMode);
    c.setup(rig.unit);
    Answer answer{};
    // A mismatched form counts as no answer (0 bytes) and as one stale answer on each fresh Rig.
    EXPECT_EQ(rig.link().exchangeRead(c.request, kShortWaitMs, answer, c.kind), 0);
    EXPECT_EQ(rig.link().staleAnswers(), 1);
  }
}

TEST(Exchange, MissingBytesOfAShortAnswerReadZero) {
  Rig rig;
  rig.unit.setIdentifyAnswer({0xF0, 0x09});
  Answer answer;
  // The buffer is pre-filled with 0xAA so that bytes left over from earlier use would show.
  answer.fill(0xAA);
  // Only 2 bytes come back; everything past them must read zero, not the old 0xAA.
  EXPECT_EQ(rig.link().exchangeRead(IdentifyRequest(), kShortWaitMs, answer), 2);
  EXPECT_EQ(answer[1], 0x09);
  EXPECT_EQ(answer[2], 0x00);
}

// A device that always has another report waiting.
class FloodingDevice final : public HidDevice {
 public:
  int write(const std::uint8_t*, std::size_t length) override {
    ++writes;
    // Every write reports the full length as taken.
    return static_cast<int>(length);
  }
  // The timeout is ignored and a full report of 0x55 is always returned, so a drain that reads
  // until nothing is pending would never stop.
  int read(std::uint8_t* data, std::size_t length, int) override {
    ++reads;
    std::fill_n(data, length, 0x55);
    return static_cast<int>(length);
  }
  int writes = 0;
  int reads = 0;
};

TEST(Exchange, DrainingStaleAnswersIsBounded) {
  FloodingDevice device;
  test::FakeTime time;
  Session session(device, time);
  EXPECT_TRUE(session.exchange(HoldRequest(), kLongWaitMs));
  EXPECT_EQ(device.writes, 1);
  // The drain stops after kMaxDrainReads reads, the request is still written once, and one more
  // read takes the answer, so the exchange succeeds.
  EXPECT_EQ(device.reads, kMaxDrainReads + 1);
}

// ---- Identify answer -------------------------------------------------------------------------------

std::vector<std::uint8_t> NormalAnswer(int major, int minor) {
  // Normal-mode form: 0x01 at byte 2, serial bytes 'P', 7, 9, 34 at bytes 3 to 6, firmware major
  // and minor at bytes 7 and 8, and 0xF7 at byte 12, for 13 bytes.
  return {0xF0, 0x09, 0x01, 'P', 7, 9, 34, static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor),
          0,    0,    0,    0xF7};
}

// The bytes are copied into a zeroed Answer. length defaults to the vector size, but a smaller
// length can cut the answer short while its bytes stay in the buffer.
IdentifyResult Classify(const std::vector<std::uint8_t>& bytes, int length = -1) {
  Answer a{};
  std::copy(bytes.begin(), bytes.end(), a.begin());
  return ClassifyIdentify(a, length < 0 ? static_cast<int>(bytes.size()) : length);
}

TEST(IdentifyAnswer, StateAndFirmwareRange) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int length;
    int state;
    bool incompatible;
  };
  std::vector<std::uint8_t> noEnd = NormalAnswer(3, 71);
  // Overwriting byte 12 removes the end marker the normal form needs.
  noEnd[12] = 0x00;
  // The states are 2 for normal mode, 1 for update mode and 0 for not connected. Firmware 3.70 to
  // 3.79 is accepted. Outside that range the state is 0 with incompatibleFirmware set; any other
  // malformation gives 0 with the flag clear.
  const Case cases[] = {
      {"3.70", NormalAnswer(3, 70), -1, 2, false},
      {"3.79", NormalAnswer(3, 79), -1, 2, false},
      {"3.69", NormalAnswer(3, 69), -1, 0, true},
      {"3.80", NormalAnswer(3, 80), -1, 0, true},
      {"2.75", NormalAnswer(2, 75), -1, 0, true},
      {"4.70", NormalAnswer(4, 70), -1, 0, true},
      {"byte 12 not F7", noEnd, -1, 0, false},
      {"normal form cut before byte 12", NormalAnswer(3, 71), 12, 0, false},
      {"update form", {0xF0, 0x09, 0x00, 'P', 7, 9, 34, 0xF7}, -1, 1, false},
      {"update form, anything after byte 7",
       {0xF0, 0x09, 0x00, 'P', 7, 9, 34, 0xF7, 3, 71, 0xFF, 0x12, 0x00},
       -1,
       1,
       false},
      {"update form without F7 at byte 7", {0xF0, 0x09, 0x00, 'P', 7, 9, 34, 0x00, 0xF7}, -1, 0, false},
      {"unknown mode byte", {0xF0, 0x09, 0x02, 'P', 7, 9, 34, 0xF7, 0, 0, 0, 0, 0xF7}, -1, 0, false},
      {"wrong frame", {0xF1, 0x09, 0x01, 'P', 7, 9, 34, 3, 71, 0, 0, 0, 0xF7}, -1, 0, false},
      {"no answer", NormalAnswer(3, 71), 0, 0, false},
  };
  for (const Case& c : cases) {
    const IdentifyResult r = Classify(c.bytes, c.length);
    EXPECT_EQ(r.state, c.state) << c.name;
    EXPECT_EQ(r.incompatibleFirmware, c.incompatible) << c.name;
    // Every not-connected result carries the same text, whatever made it fail.
    if (r.state == 0) {
      EXPECT_EQ(r.connectionText, "Not Connected") << c.name;
    }
  }
}

TEST(IdentifyAnswer, ConnectionTexts) {
  // The serial is 'P' followed by bytes 4 to 6 in decimal, each padded to two digits: 7, 9, 34
  // give "070934" and 5, 123, 9 give "0512309". 0x03, 0x47 read as "3.71". The update-mode text
  // has three spaces before "SN:", the normal one two.
  EXPECT_EQ(Classify({0xF0, 0x09, 0x01, 0x50, 0x07, 0x09, 0x22, 0x03, 0x47, 0, 0, 0, 0xF7}).connectionText,
            "Connected  SN:P070934  FW: 3.71");
  EXPECT_EQ(Classify({0xF0, 0x09, 0x00, 0x50, 0x07, 0x09, 0x22, 0xF7}).connectionText,
            "Connected   SN:P070934  Update Mode");
  EXPECT_EQ(Classify({0xF0, 0x09, 0x01, 'P', 5, 123, 9, 3, 70, 0, 0, 0, 0xF7}).connectionText,
            "Connected  SN:P0512309  FW: 3.70");
}

// ---- Identify through the transport --------------------------------------------------------

TEST(Identify, StateFromTheUnitAndHandleAlwaysClosed) {
  struct Case {
    const char* name;
    std::function<void(UnitEmulator&)> setup;
    int state;
    bool incompatible;
    std::size_t reportsSent;
  };
  const Case cases[] = {
      {"normal mode", [](UnitEmulator&) {}, 2, false, 1},
      {"update mode", [](UnitEmulator& u) { u.setUpdateMode(true); }, 1, false, 1},
      {"old firmware", [](UnitEmulator& u) { u.setFirmware(3, 69); }, 0, true, 1},
      {"garbled answer",
       [](UnitEmulator& u) {
         u.setIdentifyAnswer({0xF0, 0x19, 0x01});
       },
       0, false, 1},
      {"no answer", [](UnitEmulator& u) { u.addFault(match::Any(), Fault::Silent); }, 0, false, 1},
      {"late answer", [](UnitEmulator& u) { u.addFault(match::Any(), Fault::Late); }, 0, false, 1},
      {"absent", [](UnitEmulator& u) { u.setPresent(false); }, 0, false, 0},
      {"cannot be opened", [](UnitEmulator& u) { u.setOpenFails(true); }, 0, false, 0},
      {"unplugged while asked", [](UnitEmulator& u) { u.unplugAfter(1); }, 0, false, 1},
  };
  // Each case gets its own clock and emulator, and the emulator stands in as the transport passed
  // to Identify.
  for (const Case& c : cases) {
    test::FakeTime time;
    UnitEmulator unit(&time);
    c.setup(unit);
    const IdentifyResult r = Identify(unit);
    EXPECT_EQ(r.state, c.state) << c.name;
    EXPECT_EQ(r.incompatibleFirmware, c.incompatible) << c.name;
    // An absent unit, or one that cannot be opened, is sent nothing; every other case is sent
    // exactly the one identify report.
    ASSERT_EQ(unit.received().size(), c.reportsSent) << c.name;
    if (c.reportsSent == 1) {
      EXPECT_EQ(Hex(unit.received()[0]), "00 F1 00 F7") << c.name;
    }
    // Every handle Identify opened is closed again, on success and on every failure.
    EXPECT_EQ(unit.openHandles(), 0) << c.name;
    // Even a silent or late unit keeps the whole call within one short wait.
    EXPECT_LE(time.nowMs(), kShortWaitMs) << c.name;
  }
}

TEST(Identify, DeviceWithTheSameIdsButAnotherProductIsNeverTouched) {
  UnitEmulator unit;
  // The decoy shares the unit's ids, so Identify must pick its device by more than the ids.
  unit.addDecoy();  // enumerated first
  EXPECT_EQ(Identify(unit).state, 2);
  EXPECT_EQ(unit.count(RequestKind::Identify), 1u);

  unit.setPresent(false);
  // With only the decoy left, Identify reports not connected rather than falling back to it.
  EXPECT_EQ(Identify(unit).state, 0);
  EXPECT_FALSE(UnitPresent(unit));

  EXPECT_EQ(unit.decoyOpens(), 0);
  EXPECT_TRUE(unit.decoyReceived().empty());
  EXPECT_EQ(unit.openHandles(), 0);
}

TEST(OpenUnit, OpensTheEntryWithTheProductString) {
  UnitEmulator unit;
  unit.addDecoy();
  EXPECT_TRUE(UnitPresent(unit));
  auto handle = OpenUnit(unit);
  // OpenUnit returns an owning handle; resetting it closes the device, which brings openHandles
  // back to 0.
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(unit.decoyOpens(), 0);
  EXPECT_EQ(unit.openHandles(), 1);
  handle.reset();
  EXPECT_EQ(unit.openHandles(), 0);

  unit.addDecoy("zandorvik controller");  // the product string is compared exactly
  unit.setPresent(false);
  EXPECT_FALSE(UnitPresent(unit));
  // A decoy whose product string differs is not opened, even though it is the only entry left.
  EXPECT_EQ(OpenUnit(unit), nullptr);
  EXPECT_EQ(unit.decoyOpens(), 0);
}

// ---- Recall and single requests ------------------------------------------------------------

TEST(SendAlone, AnswerAbsenceAndNoUnit) {
  test::FakeTime time;
  UnitEmulator unit(&time);

  // An answered request returns true with no time spent on the clock.
  EXPECT_EQ(SendAlone(unit, RecallRequest(900), kLongWaitMs), std::optional<bool>(true));
  EXPECT_EQ(time.nowMs(), 0);

  unit.addFault(match::Kind(RequestKind::Recall), Fault::Silent);
  // A silent unit gives false after the full wait.
  EXPECT_EQ(SendAlone(unit, RecallRequest(5), kLongWaitMs), std::optional<bool>(false));
  EXPECT_EQ(time.nowMs(), kLongWaitMs);

  // The reset awaits nothing: no time passes although the unit never answers it.
  EXPECT_EQ(SendAlone(unit, ResetRequest(), 0), std::optional<bool>(true));
  EXPECT_EQ(time.nowMs(), kLongWaitMs);

  // The unit received all three reports, including the reset that awaited no answer.
  EXPECT_EQ(Hex(unit.received()),
            (std::vector<std::string>{"00 F4 09 00 03 84 F7", "00 F4 09 00 00 05 F7", "00 F1 7F F7"}));

  unit.setPresent(false);
  // With no unit present the result is nullopt, not false, so callers can tell a missing unit from
  // a silent one.
  EXPECT_EQ(SendAlone(unit, HoldRequest(), kLongWaitMs), std::nullopt);
  EXPECT_EQ(unit.received().size(), 3u);
  // Each call that found the unit opened and closed its own handle: three opens for three sends,
  // and none for the absent case.
  EXPECT_EQ(unit.opens(), 3);
  EXPECT_EQ(unit.openHandles(), 0);
}

// ---- hidapi transport ----------------------------------------------------------------------

TEST(WideToUtf8, EncodesEveryPlaneAndReplacesNonScalars) {
  EXPECT_EQ(WideToUtf8(L"Zandorvik Controller"), "Zandorvik Controller");
  // Characters of two, three and four UTF-8 bytes are checked together.
  EXPECT_EQ(WideToUtf8(L"\u00e9\u20ac\U0001F3B8"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8");
  // 0xD800 is a lone surrogate and comes out as U+FFFD, the bytes EF BF BD.
  const wchar_t surrogate[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
  EXPECT_EQ(WideToUtf8(surrogate),
            "a\xEF\xBF\xBD"
            "b");
  // A null pointer yields an empty string.
  EXPECT_EQ(WideToUtf8(nullptr), "");
}

TEST(HidapiTransport, OpeningAPathThatIsNoDeviceGivesNoHandle) {
  HidapiTransport transport;
  // The real hidapi transport is used here; a path that opens nothing gives nullptr without
  // needing a device.
  EXPECT_EQ(transport.open("/nonexistent/hidraw"), nullptr);
}

}  // namespace
}  // namespace zv::device::testing
