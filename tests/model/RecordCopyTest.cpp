/*
 * Tests CopyRecords, which reads a request from the module's CopyWhat, CopyArea and CopyAdd
 * fields, copies one source record over one or all targets and reports the kind, target range and
 * whether titles moved. For presets the part picks an inclusive byte range of the 192-byte record.
 * Songs, setlists and switches are always copied whole. After a copy the title tables must match
 * the copied bytes. The last tests cover ShellTitleRefreshes, StartCopyRequest and TakeCopyAnswer,
 * which together drive the confirm-then-copy exchange through CopyDone.
 */
#include "model/RecordCopy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Titles.h"

namespace zv {
namespace {

using layout::TitleField;

// A factory image whose preset records hold distinct bytes: record r, byte j = (r * 7 + j) mod 256,
// with a readable title per record; title tables built from it.
std::unique_ptr<Module1> PatternModule() {
  // Defaults come first so every other area keeps factory content. Only bytes 0..175 get the
  // pattern, and bytes 176..191 are the title field, so record 4 byte 10 holds (28 + 10) mod 256 =
  // 38. ReadTtl then rebuilds the tables so they match the stored titles.
  auto m = test::DefaultModule();
  for (int r = 0; r < 901; ++r) {
    for (int j = 0; j < 176; ++j) m->DataPst[r][j] = static_cast<Byte>((r * 7 + j) % 256);
    StoreTitle(TitleField(*m, AreaPst, r), "  Rec " + std::to_string(r) + " ");
  }
  ReadTtl(*m);
  return m;
}

// The fields are 64-bit so the range tests can pass negative and oversized values.
void Request(Module1& m, std::int64_t what, std::int64_t area, std::int64_t add) {
  m.CopyWhat = what;
  m.CopyArea = area;
  m.CopyAdd = add;
}

struct PartCase {
  CopyPart part;
  int first;
  int last;
  bool titles;
};
// Inclusive byte ranges per part. PartAll and PartTtl include the title field at 176..191, so only
// they expect the title table entry to follow the source.
constexpr PartCase kParts[] = {
    {PartAll, 0, 191, true},
    {PartAud, 0, 103, false},
    {PartMidi, 104, 175, false},
    {PartTtl, 176, 191, true},
};

// Byte j of target record t after copying source s with the part [first, last].
void ExpectPart(const Module1& m, const Module1& before, int s, int t, const PartCase& c) {
  // Bytes inside the part must equal the source's old bytes, and bytes outside it must keep the
  // target's old bytes.
  for (int j = 0; j < 192; ++j) {
    const bool inPart = j >= c.first && j <= c.last;
    ASSERT_EQ(m.DataPst[t][j], inPart ? before.DataPst[s][j] : before.DataPst[t][j]) << "record " << t << " byte " << j;
  }
  EXPECT_EQ(m.TtlPst[t], c.titles ? before.TtlPst[s] : before.TtlPst[t]) << "record " << t;
}

TEST(RecordCopy, PresetPartsToOnePresetStopAtTheirEdges) {
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.part);
    auto m = PatternModule();
    const auto before = PatternModule();
    // CopyAdd 12 names a single target. Records 3, 11 and 13 around it and the source 4 must stay
    // untouched.
    Request(*m, KindPst, c.part, 12);
    const auto out = CopyRecords(*m, 4);
    EXPECT_EQ(out.kind, KindPst);
    EXPECT_EQ(out.first, 12);
    EXPECT_EQ(out.last, 12);
    EXPECT_EQ(out.titles, c.titles);
    ExpectPart(*m, *before, 4, 12, c);
    for (int r : {3, 4, 11, 13}) EXPECT_EQ(m->DataPst[r], before->DataPst[r]) << r;
  }
}

TEST(RecordCopy, AllPresetsIncludesTheGlobalPresetAndTheSource) {
  // Both 901 and 5000 are expected to mean every preset, 0 through 900.
  for (const std::int64_t add : {std::int64_t{901}, std::int64_t{5000}}) {
    for (const auto& c : kParts) {
      SCOPED_TRACE(testing::Message() << "CopyAdd " << add << " part " << c.part);
      auto m = PatternModule();
      const auto before = PatternModule();
      Request(*m, KindPst, c.part, add);
      const auto out = CopyRecords(*m, 450);
      EXPECT_EQ(out.first, 0);
      EXPECT_EQ(out.last, 900);
      EXPECT_EQ(out.count(), 901);
      EXPECT_EQ(out.titles, c.titles);
      for (int t : {0, 1, 449, 450, 451, 899, 900}) ExpectPart(*m, *before, 450, t, c);
      // The source lies inside the target range, and copying it onto itself must leave it intact.
      EXPECT_EQ(m->DataPst[450], before->DataPst[450]);
    }
  }
}

// CopyAdd 900 is the global preset alone, not the all-presets request. Its title reads "Rec 0"
// because the stored "  Rec 0 " is trimmed.
TEST(RecordCopy, GlobalPresetAsTheOneTarget) {
  auto m = PatternModule();
  const auto before = PatternModule();
  Request(*m, KindPst, PartAll, 900);
  const auto out = CopyRecords(*m, 0);
  EXPECT_EQ(out.first, 900);
  EXPECT_EQ(out.last, 900);
  EXPECT_EQ(m->DataPst[900], before->DataPst[0]);
  EXPECT_EQ(m->TtlPst[900], "Rec 0");
  EXPECT_EQ(m->DataPst[899], before->DataPst[899]);
}

TEST(RecordCopy, OntoItselfChangesNothingButIsDone) {
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.part);
    auto m = PatternModule();
    const auto before = PatternModule();
    Request(*m, KindPst, c.part, 7);
    const auto out = CopyRecords(*m, 7);
    EXPECT_TRUE(out.copied());
    EXPECT_EQ(m->image(), before->image());
    EXPECT_EQ(m->TtlPst, before->TtlPst);
  }
  // The image is compared against a module without ReadTtl, since only the image bytes are checked
  // and not the tables.
  auto m = test::DefaultModule();
  ReadTtl(*m);
  const auto before = test::DefaultModule();
  Request(*m, KindSw, PartAll, 30);
  EXPECT_TRUE(CopyRecords(*m, 30).copied());
  EXPECT_EQ(m->image(), before->image());
}

TEST(RecordCopy, TitleTableFollowsTheCopiedBytesNotAStaleEntry) {
  auto m = PatternModule();
  // The stale table entry for the source must not leak. The target's title has to be re-read from
  // the copied bytes.
  m->TtlPst[3] = "stale";
  Request(*m, KindPst, PartTtl, 8);
  CopyRecords(*m, 3);
  EXPECT_EQ(m->TtlPst[8], "Rec 3");
}

TEST(RecordCopy, SongsSetlistsAndSwitchesAreCopiedWholeWhateverThePart) {
  struct Case {
    CopyKind kind;
    int source;
    int target;
  };
  const Case cases[] = {
      {KindSng, 0, 899}, {KindSng, 899, 0}, {KindSet, 0, 63}, {KindSet, 63, 5}, {KindSw, 0, 95}, {KindSw, 95, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.source << " -> " << c.target);
    auto m = test::DefaultModule();
    // Switch titles live in an 8 × 12 table, so target 95 is read at [7][11] and target 12 at
    // [1][0].
    const DeviceArea area = c.kind == KindSng ? AreaSng : c.kind == KindSet ? AreaSet : AreaSw;
    const auto src = Record(*m, area, c.source);
    // j * 3 + 1 gives bytes that differ from the defaults, so a partial copy would show up.
    for (std::size_t j = 0; j < src.size(); ++j) src[j] = static_cast<Byte>(j * 3 + 1);
    StoreTitle(TitleField(*m, area, c.source), "Copied title");
    ReadTtl(*m);
    const auto sourceBytes = test::Bytes(src);
    Request(*m, c.kind, PartAud, c.target);  // the part does not apply to these kinds

    const auto out = CopyRecords(*m, c.source);

    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.first, c.target);
    EXPECT_EQ(out.last, c.target);
    EXPECT_TRUE(out.titles);
    EXPECT_EQ(test::Bytes(Record(*m, area, c.target)), sourceBytes);
    const std::string& title = c.kind == KindSng   ? m->TtlSng[c.target]
                               : c.kind == KindSet ? m->TtlSet[c.target]
                                                   : m->TtlSw[c.target / 12][c.target % 12];
    EXPECT_EQ(title, "Copied title");
  }
}

TEST(RecordCopy, RequestsOutsideTheirRangesWriteNothing) {
  struct Case {
    std::int64_t what;
    std::int64_t area;
    std::int64_t add;
    std::int64_t source;
  };
  // Each case breaks one range: targets or sources below zero, 901 presets, 900 songs, 64 setlists
  // or 96 switches, part 4 or -1, or kind 4 or -1. A bad part is refused even with the all-presets
  // target 901.
  const Case cases[] = {
      {KindPst, PartAll, -1, 0}, {KindPst, PartAll, 5, -1},  {KindPst, PartAll, 5, 901}, {KindPst, 4, 5, 0},
      {KindPst, -1, 901, 0},     {KindSng, PartAll, 900, 0}, {KindSng, PartAll, 5, 900}, {KindSng, PartAll, -1, 0},
      {KindSet, PartAll, 64, 0}, {KindSet, PartAll, 5, 64},  {KindSw, PartAll, 96, 0},   {KindSw, PartAll, 5, -1},
      {4, PartAll, 5, 0},        {-1, PartAll, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.area << " " << c.add << " " << c.source);
    auto m = PatternModule();
    const auto before = PatternModule();
    Request(*m, c.what, c.area, c.add);
    const auto out = CopyRecords(*m, c.source);
    EXPECT_FALSE(out.copied());
    EXPECT_EQ(out.count(), 0);
    EXPECT_FALSE(out.titles);
    EXPECT_EQ(m->image(), before->image());
    EXPECT_EQ(m->TtlPst, before->TtlPst);
  }
}

TEST(RecordCopy, ShellHearsOfCopiedTitlesButNotOfTheGlobalPreset) {
  struct Case {
    CopyKind kind;
    std::int64_t area;
    std::int64_t add;
    int first;  // expected refreshes first..last
    int last;
  };
  // Expected refreshes: only records whose titles were copied, excluding the global preset 900.
  // Audio and MIDI parts and songs yield none, and a rejected switch target 96 yields none. A
  // first of 0 with a last of -1 stands for an empty list.
  const Case cases[] = {
      {KindPst, PartAll, 12, 12, 12},  {KindPst, PartTtl, 899, 899, 899}, {KindPst, PartAll, 900, 0, -1},
      {KindPst, PartTtl, 901, 0, 899}, {KindPst, PartAll, 901, 0, 899},   {KindPst, PartAud, 901, 0, -1},
      {KindPst, PartMidi, 12, 0, -1},  {KindSng, PartAll, 7, 0, -1},      {KindSet, PartAll, 63, 63, 63},
      {KindSw, PartAll, 95, 95, 95},   {KindSw, PartAll, 96, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " part " << c.area << " to " << c.add);
    auto m = test::DefaultModule();
    Request(*m, c.kind, c.area, c.add);
    std::vector<int> expected;
    // The list stays empty when last is below first.
    for (int r = c.first; r <= c.last; ++r) expected.push_back(r);
    EXPECT_EQ(ShellTitleRefreshes(CopyRecords(*m, 0)), expected);
  }
}

TEST(RecordCopy, StartingARequestKeepsTheLastTarget) {
  auto m = test::NewModule();
  Request(*m, KindPst, PartTtl, 901);
  m->CopyDone = CopyConfirmed;
  // A new request resets the part to PartAll and CopyDone to pending but keeps the target of 901.
  StartCopyRequest(*m, KindSw);
  EXPECT_EQ(m->CopyWhat, KindSw);
  EXPECT_EQ(m->CopyArea, PartAll);
  EXPECT_EQ(m->CopyDone, CopyPending);
  EXPECT_EQ(m->CopyAdd, 901);
}

TEST(RecordCopy, TickConsumesAnAnswerOnce) {
  struct Case {
    std::int64_t done;
    CopyAnswer answer;
    std::int64_t after;
  };
  // Each known state is turned into its answer and reset to pending. Unknown values 7 and -1 read
  // as Pending and are left as they are.
  const Case cases[] = {
      {CopyPending, CopyAnswer::Pending, CopyPending},
      {CopyCancelled, CopyAnswer::Cancelled, CopyPending},
      {CopyConfirmed, CopyAnswer::Confirmed, CopyPending},
      {7, CopyAnswer::Pending, 7},
      {-1, CopyAnswer::Pending, -1},
  };
  for (const auto& c : cases) {
    auto m = test::NewModule();
    m->CopyDone = c.done;
    EXPECT_EQ(TakeCopyAnswer(*m), c.answer) << c.done;
    EXPECT_EQ(m->CopyDone, c.after) << c.done;
  }
  auto m = test::NewModule();
  m->CopyDone = CopyConfirmed;
  TakeCopyAnswer(*m);
  // The first call already consumed the confirmation, so a second call sees Pending.
  EXPECT_EQ(TakeCopyAnswer(*m), CopyAnswer::Pending);
}

}  // namespace
}  // namespace zv
