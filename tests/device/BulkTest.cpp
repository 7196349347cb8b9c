// Bulk load of the whole memory and the bulk dump with its plans.

#include <gtest/gtest.h>

#include <functional>

#include "DeviceTestSupport.h"

namespace zv::device::testing {
namespace {

using test::Fault;
using test::RequestKind;
using test::UnitEmulator;
namespace match = test::match;

// (records done, percentage) at every change of the percentage.
using Steps = std::vector<std::pair<std::int64_t, int>>;

// Logs the progress of a transfer: each call of the callback from fn() counts one record, and a
// (records done, percentage) pair is stored only when the whole percentage moves. The lambda
// captures this, so the log must outlive its callbacks and stay where it is.
struct ProgressLog {
  explicit ProgressLog(std::int64_t total) : progress(total) {}
  // Every callback made here advances the same BulkProgress. Calling fn() again for each record,
  // as the first test does, counts the same as reusing one callback.
  RecordDoneFn fn() {
    return [this] {
      // done() is read after advance(), so each step holds the record count that reached the new
      // percentage.
      if (auto p = progress.advance()) steps.emplace_back(progress.done(), *p);
    };
  }
  BulkProgress progress;
  Steps steps;
};

// Returns the first logged step whose percentage equals `percent`, or nullopt if the log never
// reached it.
std::optional<std::pair<std::int64_t, int>> FirstStepTo(const Steps& steps, int percent) {
  for (const auto& s : steps) {
    if (s.second == percent) return s;
  }
  return std::nullopt;
}

// The numbers fit a percentage of floor(done * 100 / total) with total 1970. For example, 20 * 100
// / 1970 = 1.015 gives 1, while 19 records give 0.96, which is still 0.
TEST(BulkProgress, ChangesOnlyWhenTheWholePercentageDoes) {
  ProgressLog load(kTotalRecords);
  for (int i = 0; i < kTotalRecords; ++i) load.fn()();
  // Exactly 100 steps means every percentage from 1 to 100 is reached once. With more records than
  // percentages, none is skipped.
  ASSERT_EQ(load.steps.size(), 100u);
  EXPECT_EQ(load.steps.front(), std::make_pair(std::int64_t{20}, 1));
  // 887 * 100 / 1970 = 45.03, while 886 records give 44.97. The presets are records 0..900, so 45%
  // comes before they end.
  EXPECT_EQ(FirstStepTo(load.steps, 45)->first, 887);  // reached within the presets (901 records)
  // 906 records give 45.99 and 907 give 46.04. Record 907 lies past the 901 presets, in the songs.
  EXPECT_EQ(FirstStepTo(load.steps, 46)->first, 907);  // not before the songs
  // 1950 records give 98.98 and 1951 give 99.04.
  EXPECT_EQ(FirstStepTo(load.steps, 99)->first, 1951);
  EXPECT_EQ(load.steps.back(), std::make_pair(std::int64_t{1970}, 100));

  // A total of one reaches 100 on its first record.
  BulkProgress one(1);
  EXPECT_EQ(one.advance(), std::optional<int>(100));
  // A total of zero still gives 100 once, with no division by zero, and gives nothing after that.
  BulkProgress none(0);
  EXPECT_EQ(none.advance(), std::optional<int>(100));
  EXPECT_EQ(none.advance(), std::nullopt);
  // With a total of 2, the first two records give 50 and 100. A third record stays silent, so the
  // percentage cannot pass 100.
  BulkProgress overrun(2);
  overrun.advance();
  overrun.advance();
  EXPECT_EQ(overrun.advance(), std::nullopt);  // never above 100
}

// ---- Load ----------------------------------------------------------------------------------

TEST(BulkLoad, ReadsTheWholeMemoryWithinOneHold) {
  // The unit's memory is filled with pattern 5. After the load the scratch image must equal it
  // byte for byte.
  Rig rig;
  FillPattern(rig.unit.memory(), 5);
  auto scratch = std::make_unique<DeviceImage>();
  ProgressLog log(kTotalRecords);

  // No force-quit check and a progress callback. The load reads into `scratch`, not into any live
  // image.
  const BulkOutcome outcome = BulkLoad(rig.link(), *scratch, {}, log.fn());

  EXPECT_TRUE(outcome.complete);
  EXPECT_FALSE(outcome.forceQuit);
  EXPECT_TRUE(*scratch == rig.unit.memory());
  EXPECT_EQ(rig.unit.count(RequestKind::Hold), 1u);
  // One RecordRead per record across all ten areas: 901 presets + 900 songs + 64 setlists + 96
  // switches + 1 + 4 + 1 + 1 + 1 + 1 = 1970.
  EXPECT_EQ(rig.unit.count(RequestKind::RecordRead), 1970u);
  // Each record's first chunk comes with its RecordRead, and each further chunk takes one
  // NextChunk. A preset's three chunks therefore cost 1 + 2 requests, and 1970 + 2111 = 4081
  // chunks are read in all.
  EXPECT_EQ(rig.unit.count(RequestKind::NextChunk), 2111u);
  EXPECT_EQ(rig.unit.count(RequestKind::Release), 1u);
  // A load ends with the release only. It sends no reset, unlike a dump.
  EXPECT_EQ(rig.unit.count(RequestKind::Reset), 0u);
  EXPECT_EQ(rig.unit.requests().front().kind, RequestKind::Hold);
  EXPECT_EQ(rig.unit.requests().back().kind, RequestKind::Release);
  // A load yields once per chunk read; a dump yields once per record.
  EXPECT_EQ(rig.time.yields(), kTotalChunks);
  EXPECT_EQ(log.progress.done(), kTotalRecords);
  EXPECT_EQ(log.steps.front().first, 20);
  EXPECT_EQ(log.steps.back().first, 1970);

  // AreaPgTtl is the first area shown by byte 04. The areas from there on hold one record each,
  // except area 05, which holds four records.
  std::vector<std::string> tail;  // requests of the single-record areas and the SysEx rows
  for (const auto& r : rig.unit.requests()) {
    if (r.kind == RequestKind::RecordRead && r.area >= AreaPgTtl) tail.push_back(Hex(r.bytes));
  }
  EXPECT_EQ(tail, (std::vector<std::string>{"00 F2 09 04 00 00 F7", "00 F2 09 05 00 00 F7", "00 F2 09 05 00 01 F7",
                                            "00 F2 09 05 00 02 F7", "00 F2 09 05 00 03 F7", "00 F2 09 06 00 00 F7",
                                            "00 F2 09 07 00 00 F7", "00 F2 09 08 00 00 F7", "00 F2 09 09 00 00 F7"}));
  // Index 0 is the hold, and presets 0..899 take three reports each. That makes 1 + 900 * 3 = 2701
  // the RecordRead of preset 900. Its record bytes 03 84 are 900 (0x384) split high byte first.
  EXPECT_EQ(Hex(rig.unit.received()[1 + 900 * 3]), "00 F2 09 00 03 84 F7");
}

// One injected fault and where the load must report that it stopped. area, record and chunk are -1
// when the hold itself fails. recordsDone counts the records finished before the fault.
struct LoadFault {
  const char* name;
  std::function<void(Rig&)> setup;
  int area;
  std::int64_t record;
  int chunk;
  std::int64_t recordsDone;
};

TEST(BulkLoad, StopsAtTheFirstMissingAnswerAndStillReleases) {
  // recordsDone counts whole records before the faulted one. Preset index 10 gives 10. Song 5
  // gives 901 + 5 = 906. Setlist 1 gives 901 + 900 + 1 = 1802. The service block, area 9, is the
  // last record, giving 1969.
  const LoadFault cases[] = {
      {"silent chunk 1 of preset 11", [](Rig& r) { r.unit.addFault(match::ReadChunk(0, 10, 1), Fault::Silent); }, 0, 10,
       1, 10},
      {"late chunk 0 of song 6", [](Rig& r) { r.unit.addFault(match::ReadChunk(1, 5, 0), Fault::Late); }, 1, 5, 0, 906},
      {"silent hold", [](Rig& r) { r.unit.addFault(match::Kind(RequestKind::Hold), Fault::Silent); }, -1, -1, -1, 0},
      {"silent service block", [](Rig& r) { r.unit.addFault(match::ReadChunk(9, 0, 0), Fault::Silent); }, 9, 0, 0,
       1969},
      // An answer one byte short of the chunk counts as missing, as does an empty one.
      {"short chunk 1 of preset 11", [](Rig& r) { r.unit.addFault(match::ReadChunk(0, 10, 1), Fault::Short); }, 0, 10,
       1, 10},
      {"empty answer to chunk 3 of setlist 2",
       [](Rig& r) {
         // This makes the Short fault answer with no bytes at all, rather than one byte short.
         r.unit.setShortAnswerBytes(0);
         r.unit.addFault(match::ReadChunk(2, 1, 3), Fault::Short);
       },
       2, 1, 3, 1802},
  };
  for (const LoadFault& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    FillPattern(rig.unit.memory(), 5);
    auto scratch = std::make_unique<DeviceImage>();
    // The scratch gets pattern 6, which is unlike the unit's pattern 5. That way the test can tell
    // which bytes the load wrote and which it left alone.
    FillPattern(*scratch, 6);
    const auto before = std::make_unique<DeviceImage>(*scratch);
    c.setup(rig);
    ProgressLog log(kTotalRecords);

    const BulkOutcome outcome = BulkLoad(rig.link(), *scratch, {}, log.fn());

    EXPECT_FALSE(outcome.complete);
    EXPECT_FALSE(outcome.forceQuit);
    EXPECT_EQ(outcome.area, c.area);
    EXPECT_EQ(outcome.record, c.record);
    EXPECT_EQ(outcome.chunk, c.chunk);
    EXPECT_EQ(log.progress.done(), c.recordsDone);
    // Nothing is requested after the missing answer; the release closes the hold.
    const auto& requests = rig.unit.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().kind, RequestKind::Release);
    EXPECT_EQ(rig.unit.count(RequestKind::Reset), 0u);
    // The request just before the release is the read that went unanswered. Nothing is requested
    // after it.
    if (c.area >= 0) {
      const auto& last = requests[requests.size() - 2];
      EXPECT_EQ(last.area, c.area);
      EXPECT_EQ(last.record, c.record);
      EXPECT_EQ(last.chunk, c.chunk);
      // The failing record keeps its earlier chunks' new bytes and its old bytes from there on.
      std::span<const Byte> got = Record(*scratch, c.area, c.record);
      std::span<const Byte> unit = Record(rig.unit.memory(), c.area, c.record);
      std::span<const Byte> old = Record(*before, c.area, c.record);
      // Chunks before the failed one were already copied into scratch. With chunk 1, the first
      // kChunkBytes bytes are new and the rest stay old. With chunk 0, the whole record stays old.
      const std::size_t cut = static_cast<std::size_t>(c.chunk) * kChunkBytes;
      EXPECT_TRUE(std::equal(got.begin(), got.begin() + cut, unit.begin()));
      EXPECT_TRUE(std::equal(got.begin() + cut, got.end(), old.begin() + cut));
    } else {
      // When the hold fails, the scratch image is left untouched.
      EXPECT_TRUE(*scratch == *before);
    }
  }
}

TEST(BulkLoad, UnplugMidLoadStopsThere) {
  Rig rig;
  // 24 reports reach the unit, the last asking for chunk 1 of preset 7. The load stops there with
  // 7 records done. The release after it is the only write lost.
  rig.unit.unplugAfter(1 + 3 * 7 + 2);  // hold, presets 0..6, two chunks of preset 7
  ProgressLog log(kTotalRecords);
  auto scratch = std::make_unique<DeviceImage>();

  const BulkOutcome outcome = BulkLoad(rig.link(), *scratch, {}, log.fn());

  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.area, 0);
  EXPECT_EQ(outcome.record, 7);
  EXPECT_EQ(outcome.chunk, 1);
  EXPECT_EQ(log.progress.done(), 7);
  ASSERT_EQ(rig.unit.lostWrites().size(), 1u);
  EXPECT_EQ(Hex(rig.unit.lostWrites()[0]), Hex(ReleaseRequest()));
}

TEST(BulkLoad, ForceQuitEndsBeforeTheNextRecordWithRelease) {
  Rig rig;
  bool quit = false;
  // Quit is raised on the yield after preset 1's last chunk. Because the check comes only before
  // each record, preset 1 is still read whole.
  rig.time.onYield = [&](int turn) { quit = quit || turn == 5; };  // during preset 1 (chunks 3..5)
  auto scratch = std::make_unique<DeviceImage>();

  const BulkOutcome outcome = BulkLoad(rig.link(), *scratch, [&] { return quit; }, {});

  EXPECT_TRUE(outcome.forceQuit);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.area, 0);
  // The outcome names the record that was not started, which is preset 2. Two RecordReads plus two
  // NextChunks each cover presets 0 and 1.
  EXPECT_EQ(outcome.record, 2);
  EXPECT_EQ(rig.unit.count(RequestKind::RecordRead), 2u);
  EXPECT_EQ(rig.unit.count(RequestKind::NextChunk), 4u);
  EXPECT_EQ(rig.unit.requests().back().kind, RequestKind::Release);
  EXPECT_EQ(rig.unit.count(RequestKind::Reset), 0u);
}

// ---- Dump plans ------------------------------------------------------------------------------

TEST(PlanDump, AreaRowsAndRanges) {
  // One area that the plan must send, with its first and last record.
  struct Area {
    int area;
    std::int64_t first;
    std::int64_t last;
  };
  struct Case {
    const char* name;
    int row;
    std::int64_t from;
    std::int64_t to;
    std::vector<Area> areas;
    std::int64_t total;
  };
  // Row 0 sends every area but 9 and ignores the range: 901 + 900 + 64 + 96 + 1 + 4 + 1 + 1 + 1 =
  // 1969. Rows 1..3 use from..to as record indices, clamped to the area's last record, so
  // 899..5000 becomes 899..900. Rows 4..6 ignore the range. A -1 range, from > to, or a row
  // outside 0..6 plans nothing, with a total of 0.
  const Case cases[] = {
      {"All Data",
       0,
       -1,
       -1,
       {{0, 0, 900}, {1, 0, 899}, {2, 0, 63}, {3, 0, 95}, {4, 0, 0}, {5, 0, 3}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}},
       1969},
      {"Presets 5..10", 1, 4, 9, {{0, 4, 9}}, 6},
      {"Global Pst", 1, 900, 900, {{0, 900, 900}}, 1},
      {"Song 300", 2, 299, 299, {{1, 299, 299}}, 1},
      {"every setlist", 3, 0, 63, {{2, 0, 63}}, 64},
      {"Switches", 4, 3, 7, {{3, 0, 95}, {4, 0, 0}}, 97},
      {"Global", 5, 0, 0, {{5, 0, 3}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}, 7},
      {"Admin", 6, 0, 0, {{9, 0, 0}}, 1},
      {"range past the last preset", 1, 899, 5000, {{0, 899, 900}}, 2},
      {"no range chosen", 2, -1, -1, {}, 0},
      {"From after To", 3, 10, 5, {}, 0},
      {"unknown row", 7, 0, 0, {}, 0},
      {"no row", -1, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DumpPlan plan = PlanDump(c.row, c.from, c.to);
    std::vector<std::tuple<int, std::int64_t, std::int64_t>> got, want;
    // Only areas marked to send are compared, so first and last of unsent areas may hold anything.
    for (int a = 0; a < kAreaCount; ++a) {
      if (plan.send[a]) got.emplace_back(a, plan.first[a], plan.last[a]);
    }
    for (const Area& a : c.areas) want.emplace_back(a.area, a.first, a.last);
    EXPECT_EQ(got, want);
    EXPECT_EQ(plan.total, c.total);
  }
}

// ---- Dump ----------------------------------------------------------------------------------

TEST(BulkDump, SendsThePlannedRecordsWithinOneHold) {
  struct Case {
    const char* name;
    int row;
    std::int64_t from;
    std::int64_t to;
    std::size_t headers;
    std::size_t chunks;
    const char* firstHeader;
    const char* lastHeader;
    Steps firstAndLastStep;
  };
  // Chunks per record are 3 for presets, 1 for songs, 4 for setlists, 2 for switches, 4 for area
  // 4, 4 for area 5 rows, 4 for areas 6 and 7, and 1 for area 8. The first step is floor(100 /
  // total), so 6 records give 16 and 7 give 14. A single record reaches 100 at once.
  const Case cases[] = {
      {"All Data", 0, 0, 0, 1969, 4080, "00 F3 09 00 00 00 F7", "00 F3 09 08 00 00 F7", {{20, 1}, {1969, 100}}},
      {"Presets 5..10", 1, 4, 9, 6, 18, "00 F3 09 00 00 04 F7", "00 F3 09 00 00 09 F7", {{1, 16}, {6, 100}}},
      {"Global Pst", 1, 900, 900, 1, 3, "00 F3 09 00 03 84 F7", "00 F3 09 00 03 84 F7", {{1, 100}, {1, 100}}},
      {"Song 300", 2, 299, 299, 1, 1, "00 F3 09 01 01 2B F7", "00 F3 09 01 01 2B F7", {{1, 100}, {1, 100}}},
      {"all setlists", 3, 0, 63, 64, 256, "00 F3 09 02 00 00 F7", "00 F3 09 02 00 3F F7", {{1, 1}, {64, 100}}},
      {"Switches", 4, 0, 0, 97, 196, "00 F3 09 03 00 00 F7", "00 F3 09 04 00 00 F7", {{1, 1}, {97, 100}}},
      {"Global", 5, 0, 0, 7, 25, "00 F3 09 05 00 00 F7", "00 F3 09 08 00 00 F7", {{1, 14}, {7, 100}}},
      {"Admin", 6, 0, 0, 1, 1, "00 F3 09 09 00 00 F7", "00 F3 09 09 00 00 F7", {{1, 100}, {1, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    auto image = std::make_unique<DeviceImage>();
    FillPattern(*image, 7);
    const DumpPlan plan = PlanDump(c.row, c.from, c.to);
    ProgressLog log(plan.total);

    const BulkOutcome outcome = BulkDump(rig.link(), *image, plan, {}, log.fn());

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(rig.unit.count(RequestKind::WriteHeader), c.headers);
    EXPECT_EQ(rig.unit.count(RequestKind::WriteChunk), c.chunks);
    // A dump yields once per record, so the yields match the headers.
    EXPECT_EQ(rig.time.yields(), static_cast<int>(c.headers));
    std::vector<std::string> headers;
    for (const auto& r : rig.unit.requests()) {
      if (r.kind == RequestKind::WriteHeader) headers.push_back(Hex(r.bytes));
    }
    EXPECT_EQ(headers.front(), c.firstHeader);
    EXPECT_EQ(headers.back(), c.lastHeader);
    ASSERT_FALSE(log.steps.empty());
    EXPECT_EQ(log.steps.front(), c.firstAndLastStep.front());
    EXPECT_EQ(log.steps.back(), c.firstAndLastStep.back());

    const auto& requests = rig.unit.requests();
    // A dump runs hold, records, release, then reset. The reset is the one thing a load never
    // sends.
    EXPECT_EQ(requests.front().kind, RequestKind::Hold);
    EXPECT_EQ(requests[requests.size() - 2].kind, RequestKind::Release);
    EXPECT_EQ(requests.back().kind, RequestKind::Reset);
    // The unit now holds exactly the planned records of the image.
    for (int a = 0; a < kAreaCount; ++a) {
      for (int r = 0; r <= LastRecord(a); ++r) {
        // Each record must match the image exactly when it was planned. That requires the rig's
        // starting memory and pattern 7 to differ in every record, or an unsent record would look
        // sent.
        const bool sent = plan.send[a] && r >= plan.first[a] && r <= plan.last[a];
        std::span<const Byte> unit = Record(rig.unit.memory(), a, r);
        std::span<const Byte> mine = Record(*image, a, r);
        const bool same = std::equal(unit.begin(), unit.end(), mine.begin());
        ASSERT_EQ(same, sent) << "area " << a << " record " << r;
      }
    }
  }
}

TEST(BulkDump, GlobalSendsSysExRowsDeviceBlocksAndTheGlobalRecordInOrder) {
  Rig rig;
  DeviceImage image;
  BulkDump(rig.link(), image, PlanDump(5, 0, 0), {}, {});
  // Builds one string per header, adding " +" for each chunk that follows it. The result shows
  // both the order of records and each record's chunk count.
  std::vector<std::string> kinds;
  for (const auto& r : rig.unit.requests()) {
    if (r.kind == RequestKind::WriteHeader) {
      kinds.push_back(Hex(r.bytes));
    } else if (r.kind == RequestKind::WriteChunk) {
      kinds.back() += " +";
    }
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"00 F3 09 05 00 00 F7 + + + +", "00 F3 09 05 00 01 F7 + + + +",
                                             "00 F3 09 05 00 02 F7 + + + +", "00 F3 09 05 00 03 F7 + + + +",
                                             "00 F3 09 06 00 00 F7 + + + +", "00 F3 09 07 00 00 F7 + + + +",
                                             "00 F3 09 08 00 00 F7 +"}));
}

TEST(BulkDump, SendsTheImageAsItWasAtTheStart) {
  Rig rig;
  auto image = std::make_unique<DeviceImage>();
  FillPattern(*image, 8);
  const auto original = std::make_unique<DeviceImage>(*image);
  // The image changes mid-dump, before the last switch and the area 4 record go out. The unit must
  // still get the earlier bytes, so the dump cannot read the image as it goes.
  rig.time.onYield = [&](int turn) {
    if (turn == 2) {  // a page edits the image meanwhile
      image->DataSw[95].fill(0xEE);
      image->DataPgTtl.fill(0xEE);
    }
  };
  BulkDump(rig.link(), *image, PlanDump(4, 0, 0), {}, {});
  EXPECT_EQ(rig.unit.memory().DataSw, original->DataSw);
  EXPECT_EQ(rig.unit.memory().DataPgTtl, original->DataPgTtl);
}

TEST(BulkDump, StopsOnlyBetweenRecordsWithReleaseAndReset) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> setup;
    int area;
    std::int64_t record;
    int chunk;
    std::int64_t recordsDone;
    std::int64_t waitedMs;
    // The area and record after the one that failed, or (-1, -1) when the failing record was the
    // plan's last.
    std::pair<int, std::int64_t> next;  // the first record not sent
  };
  // A late or missing answer still lets its record go out whole, and the dump stops before the
  // next one. recordsDone excludes the faulted record. Preset 900 is followed by song 0, and area
  // 8, with 1968 records before it, ends the All Data plan. A silent hold waits the long wait;
  // every other case waits one short wait.
  const Case cases[] = {
      {"silent hold",
       [](Rig& r) { r.unit.addFault(match::Kind(RequestKind::Hold), Fault::Silent); },
       -1,
       -1,
       -1,
       0,
       kLongWaitMs,
       {0, 0}},
      {"silent header of preset 8",
       [](Rig& r) { r.unit.addFault(match::WriteHeader(0, 7), Fault::Silent); },
       0,
       7,
       -1,
       7,
       kShortWaitMs,
       {0, 8}},
      {"late header of preset 6",
       [](Rig& r) { r.unit.addFault(match::WriteHeader(0, 5), Fault::Late); },
       0,
       5,
       -1,
       5,
       kShortWaitMs,
       {0, 6}},
      {"late chunk 0 of preset 8",
       [](Rig& r) { r.unit.addFault(match::WriteChunk(0, 7, 0), Fault::Late); },
       0,
       7,
       0,
       7,
       kShortWaitMs,
       {0, 8}},
      {"late chunk 2 of preset 8",
       [](Rig& r) { r.unit.addFault(match::WriteChunk(0, 7, 2), Fault::Late); },
       0,
       7,
       2,
       7,
       kShortWaitMs,
       {0, 8}},
      {"silent chunk of the global preset",
       [](Rig& r) { r.unit.addFault(match::WriteChunk(0, 900, 1), Fault::Silent); },
       0,
       900,
       1,
       900,
       kShortWaitMs,
       {1, 0}},
      {"silent chunk of the global record",
       [](Rig& r) { r.unit.addFault(match::WriteChunk(8, 0, 0), Fault::Silent); },
       8,
       0,
       0,
       1968,
       kShortWaitMs,
       {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    c.setup(rig);
    DeviceImage image;
    ProgressLog log(1969);

    const BulkOutcome outcome = BulkDump(rig.link(), image, PlanDump(0, 0, 0), {}, log.fn());

    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.area, c.area);
    EXPECT_EQ(outcome.record, c.record);
    EXPECT_EQ(outcome.chunk, c.chunk);
    EXPECT_EQ(outcome.recordsSent, c.recordsDone);
    EXPECT_EQ(std::make_pair(outcome.nextArea, outcome.nextRecord), c.next);
    EXPECT_EQ(log.progress.done(), c.recordsDone);
    // The rig's clock moves only while the dump waits, so the time shows which wait ran.
    EXPECT_EQ(rig.time.nowMs(), c.waitedMs);
    // Compared as bytes: a unit that took the header reads what follows as its chunks.
    const auto& requests = rig.unit.requests();
    const auto& received = rig.unit.received();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(Hex(received[received.size() - 2]), Hex(ReleaseRequest()));
    EXPECT_EQ(Hex(received.back()), Hex(ResetRequest()));
    // held() false means the release really took effect, not just that it was sent.
    EXPECT_FALSE(rig.unit.held());
    if (c.area >= 0) {
      // The record whose answer was missing went out whole; nothing after it.
      const auto& last = requests[requests.size() - 3];
      EXPECT_EQ(last.kind, RequestKind::WriteChunk);
      EXPECT_EQ(last.area, c.area);
      EXPECT_EQ(last.record, c.record);
      EXPECT_EQ(last.chunk, LastChunk(c.area));
      EXPECT_EQ(rig.unit.count(RequestKind::WriteHeader), static_cast<std::size_t>(c.recordsDone + 1));
    } else {
      // A silent hold leaves only hold, release and reset.
      EXPECT_EQ(requests.size(), 3u);
    }
  }
}

// Whatever single answer is late or missing, every record on the unit ends either as it was or as
// the image holds it, and every report the unit takes as chunk data is the image's own chunk.
TEST(BulkDump, ASingleLateOrMissingAnswerNeverTearsARecord) {
  struct Place {
    int area;
    std::int64_t record;
    int chunk;  // -1: the header
  };
  // Places in areas 5..8, the records the Global row sends. Chunk -1 faults the header.
  const Place places[] = {{5, 0, -1}, {5, 0, 0}, {5, 1, 3},  {5, 3, 2}, {6, 0, -1},
                          {6, 0, 1},  {7, 0, 3}, {8, 0, -1}, {8, 0, 0}};
  for (Fault fault : {Fault::Late, Fault::Silent}) {
    for (const Place& p : places) {
      SCOPED_TRACE(std::string(fault == Fault::Late ? "late" : "silent") + " area " + std::to_string(p.area) +
                   " record " + std::to_string(p.record) + " chunk " + std::to_string(p.chunk));
      Rig rig;
      FillPattern(rig.unit.memory(), 1);
      const auto old = std::make_unique<DeviceImage>(rig.unit.memory());
      auto image = std::make_unique<DeviceImage>();
      FillPattern(*image, 2);
      rig.unit.addFault(
          p.chunk < 0 ? match::WriteHeader(p.area, p.record) : match::WriteChunk(p.area, p.record, p.chunk), fault);

      const DumpPlan plan = PlanDump(5, 0, 0);
      const BulkOutcome outcome = BulkDump(rig.link(), *image, plan, {}, {});

      EXPECT_FALSE(outcome.complete);
      EXPECT_EQ(outcome.area, p.area);
      EXPECT_EQ(outcome.record, p.record);
      for (const test::Request& r : rig.unit.requests()) {
        if (r.kind != RequestKind::WriteChunk) continue;
        // Every chunk report the unit recorded must carry the image's bytes at chunk * kChunkBytes
        // of that record. Because the faulted record finishes, no report is ever left out or
        // swapped.
        const Report expected = ChunkReport(Record(*image, r.area, r.record).data() + r.chunk * kChunkBytes);
        ASSERT_EQ(Hex(r.bytes), Hex(expected)) << "report " << r.index;
      }
      for (int a = 0; a < kAreaCount; ++a) {
        for (int r = 0; r <= LastRecord(a); ++r) {
          std::span<const Byte> unit = Record(rig.unit.memory(), a, r);
          std::span<const Byte> was = Record(*old, a, r);
          std::span<const Byte> mine = Record(*image, a, r);
          // Sent means every planned record up to and including the faulted one. Records after it
          // must still hold the unit's old pattern.
          const bool sent = plan.send[a] && (a < p.area || (a == p.area && r <= p.record));
          const bool ok = sent ? std::equal(unit.begin(), unit.end(), mine.begin())
                               : std::equal(unit.begin(), unit.end(), was.begin());
          ASSERT_TRUE(ok) << "area " << a << " record " << r;
        }
      }
      EXPECT_FALSE(rig.unit.held());
    }
  }
}

// The unit goes away after taking the header of preset 1: the dump stops at the first report that
// cannot be sent and tries only the release and reset after it.
TEST(BulkDump, UnplugMidDumpStopsAtTheFirstReportNotSent) {
  Rig rig;
  // Six reports arrive: the hold, preset 0's header and three chunks, and preset 1's header.
  rig.unit.unplugAfter(1 + 4 + 1);  // hold, preset 0, the header of preset 1
  DeviceImage image;
  const BulkOutcome outcome = BulkDump(rig.link(), image, PlanDump(0, 0, 0), {}, {});
  EXPECT_FALSE(outcome.complete);
  EXPECT_TRUE(outcome.unreachable);
  EXPECT_EQ(outcome.record, 1);
  EXPECT_EQ(outcome.chunk, 0);
  EXPECT_EQ(outcome.recordsSent, 1);
  // The record after the one cut short. Preset 1 took only its header, so recordsSent stays 1.
  EXPECT_EQ(outcome.nextRecord, 2);
  const std::vector<std::string> lost = Hex(rig.unit.lostWrites());
  ASSERT_EQ(lost.size(), 3u);  // the record's first chunk report, release, reset
  EXPECT_EQ(lost[0], Hex(ChunkReport(Record(image, AreaPst, 1).data())));
  EXPECT_EQ(lost[1], Hex(ReleaseRequest()));
  EXPECT_EQ(lost[2], Hex(ResetRequest()));
}

// Where the unit drops off the bus decides where the dump stops: at the hold, at a header or at a
// chunk report, the one that could not be sent. A load stops the same way.
TEST(BulkTransfer, AReportNotSentStopsThereWithTheRelease) {
  struct Case {
    const char* what;
    test::RequestMatch goneAfter;
    int area;
    std::int64_t record;
    int chunk;
    std::int64_t recordsSent;
  };
  // chunk -1 means a header could not be sent, and 0 means none of the record's chunks arrived.
  // "After the hold" stops at preset 0's header. Dropping after record 3's chunk 1 stops at chunk
  // 2, with record 3 holding two chunks.
  const Case cases[] = {
      {"after the hold", match::Kind(RequestKind::Hold), AreaPst, 0, -1, 0},
      {"after preset 3's last chunk", match::WriteChunk(AreaPst, 2, 2), AreaPst, 3, -1, 3},
      {"after preset 3's header", match::WriteHeader(AreaPst, 3), AreaPst, 3, 0, 3},
      {"after preset 3's chunk 1", match::WriteChunk(AreaPst, 3, 1), AreaPst, 3, 2, 3},
  };
  for (const Case& c : cases) {
    for (const bool back : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (back ? ", back for the release" : ", gone for good"));
      Rig rig;
      FillPattern(rig.unit.memory(), 1);
      const auto unitBefore = std::make_unique<DeviceImage>(rig.unit.memory());
      auto image = std::make_unique<DeviceImage>();
      FillPattern(*image, 2);
      // With 1, the unit takes writes again after losing one, so only the cut report is lost and
      // the release and reset arrive. With 0 it stays away, and the report, release and reset are
      // all lost.
      rig.unit.dropOffAfterAnswer(c.goneAfter, back ? 1 : 0);

      Session& link = rig.link();
      const BulkOutcome outcome = BulkDump(link, *image, PlanDump(0, 0, 0), {}, {});

      EXPECT_FALSE(outcome.complete);
      EXPECT_TRUE(outcome.unreachable);
      EXPECT_EQ(outcome.area, c.area);
      EXPECT_EQ(outcome.record, c.record);
      EXPECT_EQ(outcome.chunk, c.chunk);
      EXPECT_EQ(outcome.recordsSent, c.recordsSent);
      EXPECT_EQ(rig.unit.lostWrites().size(), back ? 1u : 3u);
      EXPECT_EQ(rig.unit.held(), !back);
      // The records before went out whole, the one cut short has the chunks it took, no later one
      // changed.
      for (int r = 0; r <= 900; ++r) {
        auto expected = r < c.recordsSent ? image->DataPst[r] : unitBefore->DataPst[r];
        // Only a chunk above 0 leaves part of the cut record on the unit. A failed header or a
        // failed first chunk leaves the record as it was.
        if (r == c.record && c.chunk > 0)
          std::copy_n(image->DataPst[r].begin(), c.chunk * kChunkBytes, expected.begin());
        ASSERT_EQ(rig.unit.memory().DataPst[r], expected) << "preset record " << r;
      }
    }
  }
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "load, back for the release" : "load, gone for good");
    Rig rig;
    auto scratch = std::make_unique<DeviceImage>();
    // The load drops off after answering chunk 1 of preset 3, so it stops at chunk 2 of that
    // record.
    rig.unit.dropOffAfterAnswer(match::ReadChunk(AreaPst, 3, 1), back ? 1 : 0);
    const BulkOutcome outcome = BulkLoad(rig.link(), *scratch, {}, {});
    EXPECT_FALSE(outcome.complete);
    EXPECT_TRUE(outcome.unreachable);
    EXPECT_EQ(outcome.record, 3);
    EXPECT_EQ(outcome.chunk, 2);
    EXPECT_EQ(rig.unit.held(), !back);
  }
}

TEST(BulkDump, ForceQuitStillReleasesAndResets) {
  Rig rig;
  bool quit = false;
  // The quit comes mid-dump, with three setlists sent: 3 headers and 12 chunks at four each.
  // Record 3 is the one not started.
  rig.time.onYield = [&](int turn) { quit = quit || turn == 3; };
  DeviceImage image;

  const BulkOutcome outcome = BulkDump(rig.link(), image, PlanDump(3, 0, 63), [&] { return quit; }, {});

  EXPECT_TRUE(outcome.forceQuit);
  EXPECT_EQ(outcome.area, AreaSet);
  EXPECT_EQ(outcome.record, 3);
  EXPECT_EQ(rig.unit.count(RequestKind::WriteHeader), 3u);
  EXPECT_EQ(rig.unit.count(RequestKind::WriteChunk), 12u);
  const auto& requests = rig.unit.requests();
  // A forced quit still ends with the release followed by the reset.
  EXPECT_EQ(requests[requests.size() - 2].kind, RequestKind::Release);
  EXPECT_EQ(requests.back().kind, RequestKind::Reset);
}

}  // namespace
}  // namespace zv::device::testing
