// The firmware update's messages: lines, progress messages and their acknowledgements.

#include <gtest/gtest.h>

#include "DeviceTestSupport.h"

namespace zv::device::testing {
namespace {

using test::Fault;
using test::RequestKind;
namespace match = test::match;

using Lines = std::vector<std::vector<std::uint8_t>>;

// lastLine + 1 short lines, each distinct in its first two bytes.
Lines MakeLines(std::int64_t lastLine) {
  Lines lines;
  lines.reserve(static_cast<std::size_t>(lastLine + 1));
  for (std::int64_t i = 0; i <= lastLine; ++i) {
    lines.push_back({static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i & 0xFF), 0xF7});
  }
  return lines;
}

// Puts the emulated unit in update mode; a unit in normal mode never acknowledges a firmware
// message, as the test further down shows.
struct UpdateRig : Rig {
  UpdateRig() { unit.setUpdateMode(true); }
  FirmwareOutcome send(const Lines& lines, const ForceQuitFn& quit = {}) {
    // Records each percentage handed to the progress callback, in order, so it can be checked
    // against the messages the unit received.
    return SendFirmware(link(), lines, quit, [this](int p) { shown.push_back(p); });
  }
  // (line the progress message followed, percentage) for every progress message received.
  std::vector<std::pair<std::int64_t, int>> progressMessages() const {
    std::vector<std::pair<std::int64_t, int>> out;
    // Starts at -1 so that a progress message arriving before any line would show up as line -1;
    // the schedule check rejects that.
    std::int64_t line = -1;
    for (const auto& r : unit.requests()) {
      if (r.kind == RequestKind::FirmwareLine) line = r.line;
      if (r.kind == RequestKind::FirmwareProgress) out.emplace_back(line, r.percent);
    }
    return out;
  }
  std::vector<int> shown;
};

TEST(SendFirmware, ProgressScheduleFollowsTheNumberOfLines) {
  struct Case {
    std::int64_t lastLine;
    std::size_t messages;
    std::pair<std::int64_t, int> first;
    std::pair<std::int64_t, int> last;
  };
  const Case cases[] = {
      {1, 1, {1, 0}, {1, 0}},  // step 0: after every line from 1, always 0 %
      {99, 99, {1, 0}, {99, 0}},
      {100, 100, {1, 1}, {100, 100}},  // step 1
      {150, 100, {1, 1}, {100, 100}},  // lines 101..150 go without one
      {17998, 100, {179, 1}, {17900, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("last line " + std::to_string(c.lastLine));
    UpdateRig rig;
    const FirmwareOutcome outcome = rig.send(MakeLines(c.lastLine));
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(rig.unit.count(RequestKind::FirmwareLine), static_cast<std::size_t>(c.lastLine + 1));
    EXPECT_EQ(rig.time.yields(), c.lastLine + 1);

    const auto messages = rig.progressMessages();
    ASSERT_EQ(messages.size(), c.messages);
    EXPECT_EQ(messages.front(), c.first);
    EXPECT_EQ(messages.back(), c.last);
    const std::int64_t step = c.lastLine / 100;
    for (std::size_t k = 0; k < messages.size(); ++k) {
      // One message after each qualifying line, in order, never after line 0.
      const std::int64_t line =
          step == 0 ? static_cast<std::int64_t>(k) + 1 : (static_cast<std::int64_t>(k) + 1) * step;
      ASSERT_EQ(messages[k].first, line);
    }
    ASSERT_EQ(rig.shown.size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) ASSERT_EQ(rig.shown[k], messages[k].second);
    // The last request is a line only when lines remain after the 100 % message, as with 150 and
    // 17998.
    EXPECT_EQ(rig.unit.requests().back().kind,
              c.lastLine == 150 || c.lastLine == 17998 ? RequestKind::FirmwareLine : RequestKind::FirmwareProgress);
  }
}

TEST(SendFirmware, TwoLinesSendLineZeroLineOneAndProgressZero) {
  UpdateRig rig;
  EXPECT_TRUE(rig.send(MakeLines(1)).completed);
  EXPECT_EQ(Hex(rig.unit.received()), (std::vector<std::string>{"00 00 00 F7", "00 00 01 F7", "00 F1 0F 00 F7"}));
}

TEST(SendFirmware, LineOfFiftyOneBytesFillsTheReportAfterTheId) {
  std::vector<std::uint8_t> line(51);
  for (int i = 0; i < 50; ++i) line[i] = static_cast<std::uint8_t>(0x30 + i % 10);
  line[50] = 0xF7;
  // The report is 65 bytes: id 0 at byte 0, the 51 line bytes at 1..51, then 13 zero bytes at
  // 52..64.
  const Report r = FirmwareLineReport(line);
  EXPECT_EQ(r[0], 0);
  EXPECT_TRUE(std::equal(line.begin(), line.end(), r.begin() + 1));
  EXPECT_TRUE(std::all_of(r.begin() + 52, r.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(r.size() - 52, 13u);

  UpdateRig rig;
  rig.send({line, line});
  EXPECT_EQ(rig.unit.received()[0], r);
}

TEST(SendFirmware, FirstMissingAcknowledgementEndsTheUpdate) {
  struct Case {
    const char* name;
    test::RequestMatch at;
    Fault fault;
    std::int64_t failedLine;
    bool onProgress;
    std::size_t linesSent;
    std::int64_t waitedMs;
  };
  // With step 2, failedLine is the failing line itself, or for a progress failure the line that
  // message followed. linesSent is always failedLine + 1, so nothing follows the failure.
  const Case cases[] = {
      {"wrong acknowledgement of line 0", match::FirmwareLine(0), Fault::WrongAnswer, 0, false, 1, 0},
      {"no acknowledgement of line 37", match::FirmwareLine(37), Fault::Silent, 37, false, 38, kShortWaitMs},
      {"late acknowledgement of line 150", match::FirmwareLine(150), Fault::Late, 150, false, 151, kShortWaitMs},
      {"wrong acknowledgement of progress 2", match::FirmwareProgress(2), Fault::WrongAnswer, 4, true, 5, 0},
      {"no acknowledgement of progress 100", match::FirmwareProgress(100), Fault::Silent, 200, true, 201, kShortWaitMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateRig rig;
    rig.unit.addFault(c.at, c.fault);

    const FirmwareOutcome outcome = rig.send(MakeLines(299));  // step 2

    EXPECT_FALSE(outcome.completed);
    EXPECT_FALSE(outcome.forceQuit);
    EXPECT_EQ(outcome.failedLine, c.failedLine);
    EXPECT_EQ(outcome.failedOnProgress, c.onProgress);
    EXPECT_EQ(rig.unit.count(RequestKind::FirmwareLine), c.linesSent);
    // A wrong answer ends the update at once, costing no time; a silent or late unit costs exactly
    // one short wait.
    EXPECT_EQ(rig.time.nowMs(), c.waitedMs);
  }
}

TEST(SendFirmware, UnitInNormalModeNeverAcknowledges) {
  Rig rig;
  const FirmwareOutcome outcome = SendFirmware(rig.link(), MakeLines(5), {}, {});
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.failedLine, 0);
  EXPECT_EQ(rig.unit.received().size(), 1u);
}

TEST(SendFirmware, NoLinesIsNeverACompletedUpdate) {
  UpdateRig rig;
  const FirmwareOutcome outcome = rig.send({});
  EXPECT_FALSE(outcome.completed);
  // failedLine is -1 when the empty update fails, since no line was ever sent.
  EXPECT_EQ(outcome.failedLine, -1);
  EXPECT_TRUE(rig.unit.received().empty());
}

TEST(SendFirmware, ForceQuitEndsBeforeTheNextLine) {
  UpdateRig rig;
  bool quit = false;
  // quit is set on the fourth yield and stays true. Four lines being sent shows that no further
  // line follows once the callback reports quit.
  rig.time.onYield = [&](int turn) { quit = quit || turn == 4; };  // the turn before line 3
  const FirmwareOutcome outcome = rig.send(MakeLines(10), [&] { return quit; });
  EXPECT_TRUE(outcome.forceQuit);
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(rig.unit.count(RequestKind::FirmwareLine), 4u);
}

TEST(FirmwareAck, OnlyF0_06_F7InTheFirstThreeBytes) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    int length;
    bool ack;
  };
  // Only the exact bytes F0 06 F7 with a length of at least 3 count as an acknowledgement; bytes
  // past the third are ignored, and a length of 2 or 0 rejects even correct bytes.
  const Case cases[] = {
      {{0xF0, 0x06, 0xF7}, 3, true},   {{0xF0, 0x06, 0xF7, 0x12, 0x34}, 64, true},
      {{0xF0, 0x06, 0x00}, 64, false}, {{0xF0, 0x06, 0xF7}, 2, false},
      {{0xF0, 0x06, 0xF7}, 0, false},  {{0xF0, 0x07, 0xF7}, 3, false},
      {{0xF1, 0x06, 0xF7}, 3, false},
  };
  for (const Case& c : cases) {
    // Zero-initialised, so bytes past the copied ones are 0 in every case.
    Answer a{};
    std::copy(c.bytes.begin(), c.bytes.end(), a.begin());
    EXPECT_EQ(IsFirmwareAck(a, c.length), c.ack) << Hex(Report(a)) << " length " << c.length;
  }
}

}  // namespace
}  // namespace zv::device::testing
