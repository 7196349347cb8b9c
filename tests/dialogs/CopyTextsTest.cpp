// The copy dialog's title and target rows per kind.
#include "dialogs/CopyTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Module1.h"

namespace zv::copytexts {
namespace {

// Only the four known kinds get their own title; every other value, whether 4, negative or 255,
// gets the plain "Copy".
TEST(CopyTexts, TitleNamesTheKindAndKeepsTheDesignTitleOtherwise) {
  const struct {
    // A 64-bit kind, so the cases can pass negative and out-of-range values.
    std::int64_t what;
    const char* title;
  } cases[] = {
      {KindPst, "Copy to Preset"},
      {KindSng, "Copy to Song"},
      {KindSet, "Copy to Setlist"},
      {KindSw, "Copy to Switch"},
      {4, "Copy"},
      {-1, "Copy"},
      {255, "Copy"},
  };
  for (const auto& c : cases) EXPECT_EQ(Title(c.what), c.title) << c.what;
}

// For example, the preset rows run from "  Preset.001" at row 0 to "  Preset.900" at row 899, then
// "  Preset.GLB" and "  All Preset", which gives 902 rows.
TEST(CopyTexts, RowsPerKindAreTheTargetIndexes) {
  struct Case {
    std::int64_t what;
    // The exact number of rows that TargetRows must return for the kind; it is checked with ASSERT
    // before any row is indexed.
    std::size_t count;
    std::vector<std::pair<std::size_t, std::string>> rows;  // row index -> text
  };
  const Case cases[] = {
      {KindPst,
       902,
       {{0, "  Preset.001"},
        {8, "  Preset.009"},
        {98, "  Preset.099"},
        {99, "  Preset.100"},
        {899, "  Preset.900"},
        {900, "  Preset.GLB"},
        {901, "  All Preset"}}},
      {KindSng, 900, {{0, "  Song.001"}, {9, "  Song.010"}, {899, "  Song.900"}}},
      {KindSet, 64, {{0, "  Setlist.01"}, {9, "  Setlist.10"}, {63, "  Setlist.64"}}},
      {KindSw,
       96,
       {{0, "  PG.1 - SW.1"},
        {11, "  PG.1 - SW.12"},
        {12, "  PG.2 - SW.1"},
        {50, "  PG.5 - SW.3"},
        {95, "  PG.8 - SW.12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> rows = TargetRows(c.what);
    ASSERT_EQ(rows.size(), c.count);
    for (const auto& [index, text] : c.rows) EXPECT_EQ(rows[index], text) << "row " << index;
    // rfind with position 0 is a starts-with test, so every row must begin with two spaces.
    for (const std::string& row : rows) EXPECT_EQ(row.rfind("  ", 0), 0u) << row;
    // Every target is named once.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_NE(rows[i], rows[i - 1]);
  }
}

TEST(CopyTexts, AnUnknownKindOffersNoTargetAndNoParts) {
  // 1 << 40 lies beyond 32 bits, so a kind that is narrowed on the way in would be caught if it
  // became a known one.
  for (std::int64_t what : {std::int64_t{4}, std::int64_t{-1}, std::int64_t{1} << 40}) {
    EXPECT_TRUE(TargetRows(what).empty()) << what;
    EXPECT_FALSE(OffersParts(what)) << what;
  }
  // Presets are the only kind that offer parts.
  EXPECT_TRUE(OffersParts(KindPst));
  for (std::int64_t what : {KindSng, KindSet, KindSw}) EXPECT_FALSE(OffersParts(what)) << what;
}

}  // namespace
}  // namespace zv::copytexts
