// Reading and writing one record of an area.

#include <gtest/gtest.h>

#include <functional>

#include "DeviceTestSupport.h"

namespace zv::device::testing {
namespace {

using test::Fault;
using test::RequestKind;
namespace match = test::match;

// Each entry of indices is one record index sent on the wire, and chunks is the number of 64-byte
// chunks moved for each one.
struct RecordCase {
  int area;
  std::int64_t record;
  std::vector<std::int64_t> indices;  // record indices that travel, in order
  int chunks;                         // per record
};

// Where each area's read lands and its write comes from, for the (area, record) of a case.
std::span<const Byte> Target(const DeviceImage& image, const std::array<Byte, 257>& buffer, int area,
                             std::int64_t row) {
  // Page titles land in the first 256 bytes of the caller's buffer and the global record in its
  // first 64. Every other area lands in the image, indexed by row only for areas up to AreaSw and
  // for AreaSys, otherwise at row 0.
  if (area == AreaPgTtl) return std::span<const Byte>(buffer).first(256);
  if (area == AreaGlb) return std::span<const Byte>(buffer).first(64);
  return Record(image, area, area <= AreaSw || area == AreaSys ? row : 0);
}

const std::vector<RecordCase>& ReadCases() {
  // Area 5 with record 17 still reads rows 0 to 3 in turn. Area 8 with record 1 sends two
  // requests, both for index 0.
  static const std::vector<RecordCase> cases = {
      {0, 4, {4}, 3},   {0, 900, {900}, 3}, {1, 299, {299}, 1},       {2, 63, {63}, 4},
      {3, 95, {95}, 2}, {4, 0, {0}, 4},     {5, 17, {0, 1, 2, 3}, 4}, {6, 0, {0}, 4},
      {7, 0, {0}, 4},   {8, 0, {0}, 1},     {8, 1, {0, 0}, 1},        {9, 0, {0}, 1},
  };
  return cases;
}

TEST(ReadRecord, SendsTheAreasRequestsAndStoresTheAnswers) {
  for (const RecordCase& c : ReadCases()) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " record " + std::to_string(c.record));
    Rig rig;
    FillPattern(rig.unit.memory(), 1);
    auto image = std::make_unique<DeviceImage>();
    FillPattern(*image, 2);
    // A copy from before the read is the base from which the expected image is built.
    const auto before = std::make_unique<DeviceImage>(*image);
    std::array<Byte, 257> buffer{};

    const RecordOutcome outcome = ReadRecord(rig.link(), *image, buffer, c.area, c.record);
    EXPECT_TRUE(outcome.complete);

    // The expected sequence is the hold, then for each index one read request and chunks - 1
    // next-chunk requests, then the release. For preset 5 that is hold, read, next, next, release.
    std::vector<std::string> expected{Hex(HoldRequest())};
    for (std::int64_t index : c.indices) {
      expected.push_back(Hex(RecordReadRequest(c.area, index)));
      for (int n = 1; n < c.chunks; ++n) expected.push_back(Hex(NextChunkRequest()));
    }
    expected.push_back(Hex(ReleaseRequest()));
    EXPECT_EQ(Hex(rig.unit.received()), expected);
    // One yield per chunk request: 1 index × 3 chunks gives 3 yields for a preset, and 4 × 4 gives
    // 16 for area 5.
    EXPECT_EQ(rig.time.yields(), static_cast<int>(c.indices.size()) * c.chunks);

    // The unit's bytes land where the area's reads go; nothing else changes.
    auto expectedImage = std::make_unique<DeviceImage>(*before);
    for (std::int64_t index : c.indices) {
      std::span<const Byte> from = Record(rig.unit.memory(), c.area, index);
      std::span<const Byte> to = Target(*image, buffer, c.area, index);
      EXPECT_TRUE(std::equal(from.begin(), from.end(), to.begin(), to.end()));
      // Page titles and the global record go to the buffer only, so for them the image must match
      // its copy from before the read exactly.
      if (c.area != AreaPgTtl && c.area != AreaGlb) {
        std::span<Byte> e = Record(*expectedImage, c.area, c.area <= AreaSw || c.area == AreaSys ? index : 0);
        std::copy(from.begin(), from.end(), e.begin());
      }
    }
    EXPECT_TRUE(*image == *expectedImage) << "bytes outside the record changed";
  }
}

TEST(ReadRecord, ServiceBlockIsStoredAsTheUnitSentIt) {
  Rig rig;
  // 9 and 99 are markers that must come through unchanged.
  rig.unit.memory().DataSec[16] = 9;
  rig.unit.memory().DataSec[17] = 99;
  DeviceImage image;
  std::array<Byte, 257> buffer{};
  ReadRecord(rig.link(), image, buffer, AreaSec, 0);
  EXPECT_EQ(image.DataSec[16], 9);  // the caller stamps the version
  EXPECT_EQ(image.DataSec[17], 99);
}

// A chunk answer that is missing, late or shorter than the chunk leaves the whole image and the
// record buffer as they were; the read still asks for every chunk and closes the hold.
TEST(ReadRecord, AMissingOrShortChunkMergesNothing) {
  struct Case {
    const char* name;
    Fault fault;
    int shortBytes;
    int area;
    std::int64_t record;
    test::RequestMatch at;
    std::int64_t failedRecord;
    int failedChunk;
  };
  // For the SysEx case, failedRecord is the row (2) and failedChunk the chunk within it (3);
  // shortBytes sets the size of the answer under Fault::Short.
  const Case cases[] = {
      {"silent chunk 1 of preset 5", Fault::Silent, 63, AreaPst, 4, match::ReadChunk(0, 4, 1), 4, 1},
      {"late chunk 1 of preset 5", Fault::Late, 63, AreaPst, 4, match::ReadChunk(0, 4, 1), 4, 1},
      {"chunk 1 of preset 5 one byte short", Fault::Short, 63, AreaPst, 4, match::ReadChunk(0, 4, 1), 4, 1},
      {"chunk 0 of song 300 with 8 bytes", Fault::Short, 8, AreaSng, 299, match::ReadChunk(1, 299, 0), 299, 0},
      {"SysEx row 3 short", Fault::Short, 32, AreaSys, 0, match::ReadChunk(5, 2, 3), 2, 3},
      {"page titles short", Fault::Short, 1, AreaPgTtl, 0, match::ReadChunk(4, 0, 2), 0, 2},
      {"global record short", Fault::Short, 63, AreaGlb, 0, match::ReadChunk(8, 0, 0), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    FillPattern(rig.unit.memory(), 1);
    auto image = std::make_unique<DeviceImage>();
    FillPattern(*image, 2);
    const auto before = std::make_unique<DeviceImage>(*image);
    std::array<Byte, 257> buffer{};
    // A non-zero fill makes a merge of even all-zero bytes into the buffer visible.
    buffer.fill(0x5C);
    const auto bufferBefore = buffer;
    rig.unit.setShortAnswerBytes(c.shortBytes);
    rig.unit.addFault(c.at, c.fault);

    const RecordOutcome outcome = ReadRecord(rig.link(), *image, buffer, c.area, c.record);

    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.record, c.failedRecord);
    EXPECT_EQ(outcome.chunk, c.failedChunk);
    EXPECT_TRUE(*image == *before);
    EXPECT_EQ(buffer, bufferBefore);
    // The read keeps asking after the failure: every chunk of the area is requested, times 4 rows
    // for SysEx.
    const std::size_t chunks = static_cast<std::size_t>(kAreas[c.area].chunks) * (c.area == AreaSys ? 4 : 1);
    EXPECT_EQ(rig.unit.count(RequestKind::RecordRead) + rig.unit.count(RequestKind::NextChunk), chunks);
    // The hold is closed even though the record failed.
    EXPECT_EQ(rig.unit.requests().back().kind, RequestKind::Release);
  }
}

// Without the unit's answer to the hold no record is asked for: the read releases at once and
// changes nothing, whether the answer never comes or comes after the wait.
TEST(ReadRecord, AnUnansweredHoldEndsTheReadAtOnce) {
  for (const bool silent : {true, false}) {
    // Both a hold that never answers and one answered 250 ms late must end the read the same way.
    SCOPED_TRACE(silent ? "silent hold" : "hold answered 250 ms late");
    Rig rig;
    FillPattern(rig.unit.memory(), 1);
    auto image = std::make_unique<DeviceImage>();
    FillPattern(*image, 2);
    const auto before = std::make_unique<DeviceImage>(*image);
    std::array<Byte, 257> buffer{};
    if (silent) {
      rig.unit.addFault(match::Kind(RequestKind::Hold), Fault::Silent);
    } else {
      rig.unit.delayAnswers(match::Kind(RequestKind::Hold), 250);
    }

    const RecordOutcome outcome = ReadRecord(rig.link(), *image, buffer, AreaSng, 3);

    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.record, 3);
    // A chunk of -1 marks a failure before any chunk was asked for.
    EXPECT_EQ(outcome.chunk, -1);
    EXPECT_EQ(Hex(rig.unit.received()), (std::vector<std::string>{Hex(HoldRequest()), Hex(ReleaseRequest())}));
    EXPECT_TRUE(*image == *before);
    // The buffer must remain all zero as it was created.
    EXPECT_EQ(buffer, (std::array<Byte, 257>{}));
    EXPECT_FALSE(rig.unit.held());
  }
}

TEST(ReadRecord, YieldsBeforeEveryChunkRequest) {
  Rig rig;
  DeviceImage image;
  std::array<Byte, 257> buffer{};
  // At each turn, note which report the unit takes next.
  std::vector<std::size_t> receivedAtYield;
  // Each yield records how many reports the unit had taken, which is the position of the next
  // report to be sent.
  rig.time.onYield = [&](int) { receivedAtYield.push_back(rig.unit.received().size()); };
  ReadRecord(rig.link(), image, buffer, AreaSys, 0);

  // 16 yields: 4 SysEx rows × 4 chunks each.
  ASSERT_EQ(receivedAtYield.size(), 16u);
  for (std::size_t at : receivedAtYield) {
    // A report must follow every yield, so no yield happens after the last chunk request.
    ASSERT_LT(at, rig.unit.requests().size());
    const RequestKind kind = rig.unit.requests()[at].kind;
    EXPECT_TRUE(kind == RequestKind::RecordRead || kind == RequestKind::NextChunk);
  }
}

const std::vector<RecordCase>& WriteCases() {
  static const std::vector<RecordCase> cases = {
      {0, 4, {4}, 3},          {0, 900, {900}, 3}, {1, 299, {299}, 1}, {2, 0, {0}, 4}, {3, 95, {95}, 2}, {4, 0, {0}, 4},
      {5, 2, {0, 1, 2, 3}, 4}, {6, 0, {0}, 4},     {7, 0, {0}, 4},     {8, 0, {0}, 1}, {9, 0, {0}, 1},
  };
  return cases;
}

TEST(WriteRecord, SendsHeaderAndChunksAndEndsAsTheAreaDoes) {
  for (const RecordCase& c : WriteCases()) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " record " + std::to_string(c.record));
    Rig rig;
    auto image = std::make_unique<DeviceImage>();
    FillPattern(*image, 3);

    const RecordOutcome outcome = WriteRecord(rig.link(), *image, c.area, c.record);
    EXPECT_TRUE(outcome.complete);

    // The expected sequence is the hold, then for each index a header followed by every chunk
    // taken at 64-byte offsets from the image's record.
    std::vector<std::string> expected{Hex(HoldRequest())};
    for (std::int64_t index : c.indices) {
      expected.push_back(Hex(RecordWriteHeader(c.area, index)));
      std::span<const Byte> source = Record(*image, c.area, c.area <= AreaSw || c.area == AreaSys ? index : 0);
      for (int n = 0; n < c.chunks; ++n) expected.push_back(Hex(ChunkReport(source.data() + 64 * n)));
    }
    // Switch and device-title writes leave the hold open with no release or reset; every other
    // area closes it with a release followed by a reset.
    const bool holdStaysOpen = c.area == AreaSw || c.area == AreaDevTtl;
    if (!holdStaysOpen) {
      expected.push_back(Hex(ReleaseRequest()));
      expected.push_back(Hex(ResetRequest()));
    }
    EXPECT_EQ(Hex(rig.unit.received()), expected);
    EXPECT_EQ(rig.unit.held(), holdStaysOpen);
    // Writes yield once per index, not once per chunk as reads do.
    EXPECT_EQ(rig.time.yields(), static_cast<int>(c.indices.size()));
    for (std::int64_t index : c.indices) {
      const int row = c.area <= AreaSw || c.area == AreaSys ? static_cast<int>(index) : 0;
      std::span<const Byte> sent = Record(*image, c.area, row);
      std::span<const Byte> got = Record(rig.unit.memory(), c.area, row);
      EXPECT_TRUE(std::equal(sent.begin(), sent.end(), got.begin(), got.end()));
    }
  }
}

TEST(WriteRecord, DeviceTitlesThenDeviceTableCloseOneHoldAtTheEnd) {
  Rig rig;
  DeviceImage image;
  // The device-title write leaves the hold open; the device-info write that follows sends its own
  // hold and then closes with release and reset.
  WriteRecord(rig.link(), image, AreaDevTtl, 0);
  WriteRecord(rig.link(), image, AreaDevInfo, 0);
  std::vector<RequestKind> kinds;
  for (const auto& r : rig.unit.requests()) {
    // Chunks are filtered out so that only the framing reports are compared.
    if (r.kind != RequestKind::WriteChunk) kinds.push_back(r.kind);
  }
  EXPECT_EQ(kinds, (std::vector<RequestKind>{RequestKind::Hold, RequestKind::WriteHeader, RequestKind::Hold,
                                             RequestKind::WriteHeader, RequestKind::Release, RequestKind::Reset}));
}

TEST(WriteRecord, SendsTheRecordAsItStoodWhenTheWriteBegan) {
  Rig rig;
  auto image = std::make_unique<DeviceImage>();
  FillPattern(*image, 4);
  const auto original = image->DataSys;
  // The page edits the table while the write gives the event loop its turns.
  rig.time.onYield = [&](int) {
    // Each turn overwrites every SysEx row with 0xEE. The unit still receives the original bytes,
    // so the write takes its copy before its first yield.
    for (auto& row : image->DataSys) row.fill(0xEE);
  };
  WriteRecord(rig.link(), *image, AreaSys, 0);
  EXPECT_EQ(rig.unit.memory().DataSys, original);
}

TEST(WriteRecord, YieldsBeforeEveryHeaderAndReportsTheFirstMissingAnswer) {
  struct Case {
    const char* name;
    test::RequestMatch silent;
    std::int64_t record;
    int chunk;
  };
  // A silent header reports chunk -1 for its row. A silent chunk reports its row and chunk, here
  // the first failure, even though later reports still go out.
  const Case cases[] = {
      {"header of row 2", match::WriteHeader(5, 2), 2, -1},
      {"chunk 3 of row 1", match::WriteChunk(5, 1, 3), 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.unit.addFault(c.silent, Fault::Silent);
    std::vector<std::size_t> receivedAtYield;
    rig.time.onYield = [&](int) { receivedAtYield.push_back(rig.unit.received().size()); };
    DeviceImage image;

    const RecordOutcome outcome = WriteRecord(rig.link(), image, AreaSys, 0);

    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.record, c.record);
    EXPECT_EQ(outcome.chunk, c.chunk);
    // The write still sends everything and closes the hold.
    EXPECT_EQ(rig.unit.count(RequestKind::WriteChunk), 16u);
    EXPECT_EQ(rig.unit.count(RequestKind::Reset), 1u);
    ASSERT_EQ(receivedAtYield.size(), 4u);
    // Each of the 4 yields falls directly before a header.
    for (std::size_t at : receivedAtYield) EXPECT_EQ(rig.unit.requests()[at].kind, RequestKind::WriteHeader);
  }
}

TEST(WriteRecord, ALateOrMissingAnswerStillSendsTheWholeRecord) {
  for (Fault fault : {Fault::Late, Fault::Silent}) {
    for (int chunk : {-1, 0, 2}) {
      SCOPED_TRACE(std::string(fault == Fault::Late ? "late" : "silent") + " chunk " + std::to_string(chunk));
      Rig rig;
      FillPattern(rig.unit.memory(), 1);
      auto image = std::make_unique<DeviceImage>();
      FillPattern(*image, 2);
      // Chunk -1 makes the header the failing report; otherwise chunk 0 or 2 of preset 5 fails.
      rig.unit.addFault(chunk < 0 ? match::WriteHeader(AreaPst, 5) : match::WriteChunk(AreaPst, 5, chunk), fault);

      const RecordOutcome outcome = WriteRecord(rig.link(), *image, AreaPst, 5);

      EXPECT_FALSE(outcome.complete);
      EXPECT_EQ(outcome.record, 5);
      EXPECT_EQ(outcome.chunk, chunk);
      // However the answer failed, the unit received the whole record, so its memory equals the
      // image.
      EXPECT_EQ(rig.unit.memory().DataPst[5], image->DataPst[5]);
      EXPECT_FALSE(rig.unit.held());
      EXPECT_EQ(Hex(rig.unit.received().back()), Hex(ResetRequest()));
    }
  }
}

// A switch or device-title write that failed may have no write after it to close the hold, so it
// releases and resets the unit itself, whatever the failure.
TEST(WriteRecord, AFailedWriteThatWouldLeaveTheHoldOpenClosesIt) {
  struct Case {
    const char* name;
    std::function<void(test::UnitEmulator&, int area, std::int64_t record)> fail;
  };
  const Case cases[] = {
      {"silent header",
       [](test::UnitEmulator& u, int a, std::int64_t r) { u.addFault(match::WriteHeader(a, r), Fault::Silent); }},
      {"silent last chunk", [](test::UnitEmulator& u, int a,
                               std::int64_t r) { u.addFault(match::WriteChunk(a, r, LastChunk(a)), Fault::Silent); }},
      {"chunk 0 answered late",
       [](test::UnitEmulator& u, int a, std::int64_t r) { u.addFault(match::WriteChunk(a, r, 0), Fault::Late); }},
      {"every answer 250 ms late", [](test::UnitEmulator& u, int, std::int64_t) { u.delayAnswers(match::Any(), 250); }},
      {"silent hold and header",
       [](test::UnitEmulator& u, int a, std::int64_t r) {
         u.addFault(match::Kind(RequestKind::Hold), Fault::Silent);
         u.addFault(match::WriteHeader(a, r), Fault::Silent);
       }},
  };
  // std::int64_t{40} gives both pairs the same type, which the braced list needs in order to
  // deduce one element type.
  for (const auto& [area, record] : {std::pair{AreaSw, std::int64_t{40}}, std::pair{AreaDevTtl, std::int64_t{0}}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", area " + std::to_string(area));
      Rig rig;
      DeviceImage image;
      c.fail(rig.unit, area, record);

      EXPECT_FALSE(WriteRecord(rig.link(), image, area, record).complete);

      // Every chunk of the record still goes out whatever failed.
      EXPECT_EQ(rig.unit.count(RequestKind::WriteChunk), static_cast<std::size_t>(kAreas[area].chunks));
      ASSERT_GE(rig.unit.requests().size(), 2u);
      // end()[-2] is the next-to-last request; the release must come just before the reset.
      EXPECT_EQ(rig.unit.requests().end()[-2].kind, RequestKind::Release);
      EXPECT_EQ(rig.unit.requests().back().kind, RequestKind::Reset);
      EXPECT_FALSE(rig.unit.held());
    }
  }
}

TEST(RecordTransfer, ArgumentsOutsideTheAreaSendNothing) {
  // 901, 64 and 96 lie one past the last index the read cases accept for areas 0, 2 and 3 (900,
  // 63, 95). Areas -1, 10 and 255 are outside the table, and negative records are rejected too.
  const std::pair<int, std::int64_t> cases[] = {{-1, 0}, {10, 0}, {255, 0}, {0, 901}, {1, 900},
                                                {2, 64}, {3, 96}, {0, -1},  {4, -1},  {8, 65536}};
  for (auto [area, record] : cases) {
    SCOPED_TRACE("area " + std::to_string(area) + " record " + std::to_string(record));
    Rig rig;
    DeviceImage image;
    std::array<Byte, 257> buffer{};
    EXPECT_FALSE(ReadRecord(rig.link(), image, buffer, area, record).complete);
    EXPECT_FALSE(WriteRecord(rig.link(), image, area, record).complete);
    // The range check fires before the hold, so not even a hold reaches the unit.
    EXPECT_TRUE(rig.unit.received().empty());
  }
}

TEST(RecordTransfer, UnplugMidReadReportsTheFirstLostChunkAndAsksNoMore) {
  Rig rig;
  FillPattern(rig.unit.memory(), 1);
  DeviceImage image;
  std::array<Byte, 257> buffer{};
  rig.unit.unplugAfter(3);  // hold, chunk 0, chunk 1 (lost with its answer)
  const RecordOutcome outcome = ReadRecord(rig.link(), image, buffer, AreaPst, 0);
  EXPECT_FALSE(outcome.complete);
  EXPECT_TRUE(outcome.unreachable);
  // Chunk 1, whose answer was lost, is reported rather than the chunk 2 that was never sent.
  EXPECT_EQ(outcome.chunk, 1);
  // The request for chunk 2 could not be sent; the release is still tried.
  EXPECT_EQ(Hex(rig.unit.lostWrites()), (std::vector<std::string>{Hex(NextChunkRequest()), Hex(ReleaseRequest())}));
  // The image was default-built and nothing merges into it, so every byte of the record stays
  // zero.
  EXPECT_TRUE(std::all_of(image.DataPst[0].begin(), image.DataPst[0].end(), [](Byte b) { return b == 0; }));
}

// A report the transport refuses, or takes short, never reached the unit: the transfer stops there,
// tells what went out before it, and still tries the release (and after a write the reset), which
// reach a unit back on the bus by then.
TEST(RecordTransfer, AReportNotSentStopsTheTransferThere) {
  struct Case {
    const char* what;
    bool write;
    int area;
    std::int64_t record;
    test::RequestMatch goneAfter;  // the unit drops off the bus once it has answered this
    std::int64_t stopRecord;
    int stopChunk;
    bool dataSent;
    // dataSent says whether any record data reached the unit before the stop.
    std::size_t chunksTaken;  // data reports the unit took
  };
  const Case cases[] = {
      {"write, gone after the hold", true, AreaPst, 5, match::Kind(RequestKind::Hold), 5, -1, false, 0},
      {"write, gone after the header", true, AreaPst, 5, match::WriteHeader(AreaPst, 5), 5, 0, false, 0},
      {"write, gone after chunk 0", true, AreaPst, 5, match::WriteChunk(AreaPst, 5, 0), 5, 1, true, 1},
      {"SysEx write, gone before row 3's header", true, AreaSys, 0, match::WriteChunk(AreaSys, 1, 3), 2, -1, true, 8},
      {"read, gone after the hold", false, AreaPst, 5, match::Kind(RequestKind::Hold), 5, 0, false, 0},
      {"read, gone after chunk 0", false, AreaPst, 5, match::ReadChunk(AreaPst, 5, 0), 5, 1, false, 0},
  };
  for (const Case& c : cases) {
    for (const auto refusal : {test::UnitEmulator::Refusal::Error, test::UnitEmulator::Refusal::Short}) {
      for (const bool back : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (refusal == test::UnitEmulator::Refusal::Short ? ", taken short" : "") +
                     (back ? ", back for the release" : ", gone for good"));
        Rig rig;
        FillPattern(rig.unit.memory(), 1);
        // A copy of the unit's memory from before the transfer is kept for comparison at the end.
        const auto unitBefore = std::make_unique<DeviceImage>(rig.unit.memory());
        auto image = std::make_unique<DeviceImage>();
        FillPattern(*image, 2);
        const auto imageBefore = std::make_unique<DeviceImage>(*image);
        std::array<Byte, 257> buffer{};
        // With back set, the unit returns in time to take the release (and, after a write, the
        // reset); otherwise those are lost as well.
        rig.unit.dropOffAfterAnswer(c.goneAfter, back ? 1 : 0, 1, refusal);

        Session& link = rig.link();
        const RecordOutcome outcome =
            c.write ? WriteRecord(link, *image, c.area, c.record) : ReadRecord(link, *image, buffer, c.area, c.record);

        EXPECT_FALSE(outcome.complete);
        EXPECT_TRUE(outcome.unreachable);
        EXPECT_TRUE(link.linkLost());
        EXPECT_EQ(outcome.record, c.stopRecord);
        EXPECT_EQ(outcome.chunk, c.stopChunk);
        EXPECT_EQ(outcome.dataSent, c.dataSent);
        EXPECT_EQ(rig.unit.count(RequestKind::WriteChunk), c.chunksTaken);
        EXPECT_TRUE(*image == *imageBefore) << "a transfer that stopped changed the image";
        // One report refused, then only the release (and reset) tried.
        std::vector<std::string> tried = Hex(rig.unit.lostWrites());
        if (back) tried.push_back(Hex(rig.unit.received().end()[c.write ? -2 : -1]));
        if (back && c.write) tried.push_back(Hex(rig.unit.received().back()));
        ASSERT_EQ(tried.size(), c.write ? 3u : 2u);
        EXPECT_EQ(tried[1], Hex(ReleaseRequest()));
        if (c.write) {
          EXPECT_EQ(tried[2], Hex(ResetRequest()));
        }
        EXPECT_EQ(rig.unit.held(), !back) << "the release reaches the unit once it is back";
        // leftHeld on the Session mirrors whether the release got through to the unit.
        EXPECT_EQ(link.leftHeld(), !back);
        if (c.area == AreaPst) {
          EXPECT_EQ(rig.unit.memory().DataPst[5][100], unitBefore->DataPst[5][100]) << "the record's last chunk";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zv::device::testing
