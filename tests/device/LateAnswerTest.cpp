// Every transfer against a unit whose answers come late, past the link's wait: an answer is never
// taken for a later request, a read stores the unit's record or nothing, and no transfer leaves
// the unit in its hold period.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DeviceTestSupport.h"

namespace zv::device::testing {
namespace {

using test::Request;
using test::RequestKind;
namespace match = test::match;

// The unit reached the way the editor reaches it: each transfer opens its own handle, stops for the
// settle pause and runs on a session of its own.
struct Editor {
  Editor() : unit(&time) {
    FillPattern(unit.memory(), 1);
    FillPattern(*image, 2);
    buffer.fill(0x5C);
  }

  template <class Operation>
  auto transfer(Operation operation) {
    std::unique_ptr<HidDevice> handle = OpenUnit(unit);
    time.pause(kSettlePauseMs);
    Session session(*handle, time);
    auto result = operation(session);
    stale += session.staleAnswers();
    return result;
  }

  test::FakeTime time;
  test::UnitEmulator unit;
  std::unique_ptr<DeviceImage> image = std::make_unique<DeviceImage>();
  std::array<Byte, 257> buffer{};
  int stale = 0;   // answers the sessions dropped
  int failed = 0;  // transfers that did not run through whole
};

// A record read: it stores the unit's record where the area's reads land, or it fails and changes
// neither the image nor the record buffer. True when it was complete.
bool Read(Editor& e, int area, std::int64_t record) {
  SCOPED_TRACE("read of area " + std::to_string(area));
  const auto imageBefore = std::make_unique<DeviceImage>(*e.image);
  const auto bufferBefore = e.buffer;
  const RecordOutcome outcome = e.transfer([&](Session& s) { return ReadRecord(s, *e.image, e.buffer, area, record); });
  if (!outcome.complete) {
    ++e.failed;
    EXPECT_TRUE(*e.image == *imageBefore) << "a failed read changed the image";
    EXPECT_EQ(e.buffer, bufferBefore) << "a failed read changed the record buffer";
    return false;
  }
  const int rows = area == AreaSys ? 4 : 1;
  for (int row = 0; row < rows; ++row) {
    const std::int64_t index = area == AreaSys ? row : (area == AreaGlb ? 0 : record);
    std::span<const Byte> sent = Record(e.unit.memory(), area, index);
    std::span<const Byte> stored = area == AreaPgTtl || area == AreaGlb
                                       ? std::span<const Byte>(e.buffer).first(sent.size())
                                       : std::span<const Byte>(Record(*e.image, area, index));
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), stored.begin(), stored.end()))
        << "a complete read stored something other than the unit's record " << index;
  }
  return true;
}

// A record write; when complete, the unit holds the image's record.
bool Write(Editor& e, int area, std::int64_t record) {
  SCOPED_TRACE("write of area " + std::to_string(area));
  const bool complete = e.transfer([&](Session& s) { return WriteRecord(s, *e.image, area, record).complete; });
  if (!complete) {
    ++e.failed;
  } else {
    for (int row = 0; row < (area == AreaSys ? 4 : 1); ++row) {
      const std::int64_t index = area == AreaSys ? row : (area <= AreaSw ? record : 0);
      std::span<const Byte> sent = Record(*e.image, area, index);
      std::span<const Byte> held = Record(e.unit.memory(), area, index);
      EXPECT_TRUE(std::equal(sent.begin(), sent.end(), held.begin(), held.end())) << "record " << index;
    }
  }
  return complete;
}

struct Transfer {
  const char* name;
  std::function<void(Editor&)> run;
  bool opensAHold = true;
};

// Each read and write as the pages make it, the bulk load and dump, and the firmware lines.
const std::vector<Transfer>& Transfers() {
  static const std::vector<Transfer> transfers = {
      {"preset read", [](Editor& e) { Read(e, AreaPst, 4); }},
      {"song read", [](Editor& e) { Read(e, AreaSng, 3); }},
      {"setlist read", [](Editor& e) { Read(e, AreaSet, 5); }},
      {"switch read with its page titles",
       [](Editor& e) {
         if (Read(e, AreaSw, 14)) Read(e, AreaPgTtl, 0);
       }},
      {"page titles read", [](Editor& e) { Read(e, AreaPgTtl, 0); }},
      {"global section read", [](Editor& e) { Read(e, AreaGlb, 0); }},
      {"device titles and entries read",
       [](Editor& e) {
         if (Read(e, AreaDevTtl, 0)) Read(e, AreaDevInfo, 0);
       }},
      {"SysEx read", [](Editor& e) { Read(e, AreaSys, 0); }},
      {"preset write", [](Editor& e) { Write(e, AreaPst, 4); }},
      {"song write", [](Editor& e) { Write(e, AreaSng, 3); }},
      {"setlist write", [](Editor& e) { Write(e, AreaSet, 5); }},
      {"switch write with its page titles",
       [](Editor& e) {
         if (!Read(e, AreaPgTtl, 0)) return;
         Write(e, AreaSw, 14);
         Write(e, AreaPgTtl, 0);
       }},
      {"global section write",
       [](Editor& e) {
         if (Read(e, AreaGlb, 1)) Write(e, AreaGlb, 0);
       }},
      {"device list write",
       [](Editor& e) {
         if (Write(e, AreaDevTtl, 0)) Write(e, AreaDevInfo, 0);
       }},
      {"SysEx write", [](Editor& e) { Write(e, AreaSys, 0); }},
      {"LOAD",
       [](Editor& e) {
         auto scratch = std::make_unique<DeviceImage>(*e.image);
         const BulkOutcome outcome = e.transfer([&](Session& s) { return BulkLoad(s, *scratch, nullptr, nullptr); });
         if (outcome.complete) {
           EXPECT_TRUE(*scratch == e.unit.memory());
         } else {
           ++e.failed;
         }
       }},
      {"DUMP",
       [](Editor& e) {
         const BulkOutcome outcome =
             e.transfer([&](Session& s) { return BulkDump(s, *e.image, PlanDump(5, 0, 0), nullptr, nullptr); });
         if (outcome.complete) {
           EXPECT_EQ(e.unit.memory().DataGlb, e.image->DataGlb);
         } else {
           ++e.failed;
         }
       }},
      {"firmware lines",
       [](Editor& e) {
         e.unit.setUpdateMode(true);
         std::vector<std::vector<std::uint8_t>> lines(20, std::vector<std::uint8_t>{0x3A, 0x10, 0xF7});
         const FirmwareOutcome outcome =
             e.transfer([&](Session& s) { return SendFirmware(s, lines, nullptr, nullptr); });
         // The first missing acknowledgement ends the update: nothing is sent after it.
         const std::size_t sent = outcome.completed ? lines.size() : static_cast<std::size_t>(outcome.failedLine + 1);
         EXPECT_EQ(e.unit.count(RequestKind::FirmwareLine), sent);
         if (!outcome.completed) ++e.failed;
       },
       false},
  };
  return transfers;
}

bool CarriesData(const Request& r) {
  return r.kind == RequestKind::RecordRead || r.kind == RequestKind::NextChunk || r.kind == RequestKind::WriteChunk ||
         r.kind == RequestKind::FirmwareLine;
}

struct Lateness {
  const char* name;
  std::function<void(test::UnitEmulator&)> apply;
};

const Lateness kLateness[] = {
    {"every answer 250 ms late", [](test::UnitEmulator& u) { u.delayAnswers(match::Any(), 250); }},
    {"the hold's answer 250 ms late",
     [](test::UnitEmulator& u) { u.delayAnswers(match::Kind(RequestKind::Hold), 250, 1); }},
    {"the first data answer 150 ms late", [](test::UnitEmulator& u) { u.delayAnswers(CarriesData, 150, 1); }},
};

TEST(LateAnswers, NoTransferTakesALateAnswerOrLeavesTheUnitHeld) {
  for (const Transfer& transfer : Transfers()) {
    for (const Lateness& late : kLateness) {
      SCOPED_TRACE(std::string(transfer.name) + ", " + late.name);
      Editor e;
      late.apply(e.unit);
      transfer.run(e);
      EXPECT_FALSE(e.unit.held()) << "the unit was left in its hold period";
      // The late answer lands in a later wait of the same transfer and is dropped there (a
      // firmware update sends nothing after a missing acknowledgement).
      if (transfer.opensAHold) {
        EXPECT_GT(e.stale, 0);
      }
    }
  }
}

// With the unit's answers on time, the same transfers run through whole and drop nothing.
TEST(LateAnswers, AnswersOnTimeAreAllTaken) {
  for (const Transfer& transfer : Transfers()) {
    SCOPED_TRACE(transfer.name);
    Editor e;
    transfer.run(e);
    EXPECT_EQ(e.failed, 0);
    EXPECT_FALSE(e.unit.held());
    EXPECT_EQ(e.stale, 0);
  }
}

}  // namespace
}  // namespace zv::device::testing
