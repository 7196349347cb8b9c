/*
 * Tests ReadTtl, which rebuilds the title tables for presets, songs, setlists, switches, pages and
 * devices, and the DevOffSet values, from the image bytes. Each entry must come from its own field
 * with only the ends trimmed, and the image itself must stay unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Titles.h"

namespace zv {
namespace {

using layout::TitleField;

TEST(ReadTtl, FactoryTitles) {
  auto m = test::DefaultModule();
  ReadTtl(*m);
  EXPECT_EQ(m->TtlPst[0], "Preset.001");
  EXPECT_EQ(m->TtlPst[99], "Preset.100");
  EXPECT_EQ(m->TtlPst[899], "Preset.900");
  EXPECT_EQ(m->TtlPst[900], "Global.Pst");
  EXPECT_EQ(m->TtlSng[0], "Song.001");
  EXPECT_EQ(m->TtlSng[899], "Song.900");
  EXPECT_EQ(m->TtlSet[0], "Setlist.01");
  EXPECT_EQ(m->TtlSet[63], "Setlist.64");
  EXPECT_EQ(m->TtlSw[0][0], "Preset1");
  EXPECT_EQ(m->TtlSw[0][6], "PG+/Store");
  EXPECT_EQ(m->TtlSw[3][9], "Pst.BPM+");
  EXPECT_EQ(m->TtlSw[4][0], "Buf.Out");
  EXPECT_EQ(m->TtlSw[7][11], "None");
  EXPECT_EQ(m->TtlPg[0], "Page.1");
  EXPECT_EQ(m->TtlPg[8], "Page.9");
  // Page titles past 9 continue in character order, so page 10 shows ':' and page 16 shows '@'.
  EXPECT_EQ(m->TtlPg[9], "Page.:");
  EXPECT_EQ(m->TtlPg[15], "Page.@");
  EXPECT_EQ(m->TtlDev[0], "Device.01");
  EXPECT_EQ(m->TtlDev[9], "Device.10");
  EXPECT_EQ(m->TtlDev[15], "Device.16");
  // Each factory DevOffSet is 1.
  for (auto offset : m->DevOffSet) EXPECT_EQ(offset, 1);
}

// Every table entry is rebuilt from its own field: a distinct title per field shows any mix-up of
// records, (page, switch) order or block positions.
TEST(ReadTtl, EachEntryComesFromItsOwnField) {
  auto m = test::DefaultModule();
  auto name = [](char kind, int i) { return std::string(1, kind) + std::to_string(i); };
  for (int i = 0; i < 901; ++i) StoreTitle(TitleField(*m, AreaPst, i), name('p', i));
  for (int i = 0; i < 900; ++i) StoreTitle(TitleField(*m, AreaSng, i), name('s', i));
  for (int i = 0; i < 64; ++i) StoreTitle(TitleField(*m, AreaSet, i), name('l', i));
  for (int i = 0; i < 96; ++i) StoreTitle(TitleField(*m, AreaSw, i), name('w', i));
  for (int i = 0; i < 16; ++i) StoreTitle(TitleField(*m, AreaPgTtl, i), name('g', i));
  for (int i = 0; i < 16; ++i) StoreTitle(TitleField(*m, AreaDevTtl, i), name('d', i));
  // Byte 2 of each 16-byte device-info entry is read into DevOffSet. Device 15 gets 15 * 17 = 255,
  // testing the full byte range.
  for (int d = 0; d < 16; ++d) m->DataDevInfo[16 * d + 2] = static_cast<Byte>(d * 17);

  ReadTtl(*m);

  for (int i = 0; i < 901; ++i) EXPECT_EQ(m->TtlPst[i], name('p', i));
  for (int i = 0; i < 900; ++i) EXPECT_EQ(m->TtlSng[i], name('s', i));
  for (int i = 0; i < 64; ++i) EXPECT_EQ(m->TtlSet[i], name('l', i));
  for (int p = 0; p < 8; ++p)
    for (int s = 0; s < 12; ++s) EXPECT_EQ(m->TtlSw[p][s], name('w', 12 * p + s));
  // Spot checks of the page-major order: record 12 is page 1 switch 0, and record 95 is page 7
  // switch 11.
  EXPECT_EQ(m->TtlSw[1][0], "w12");
  EXPECT_EQ(m->TtlSw[7][11], "w95");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m->TtlPg[i], name('g', i));  // 8..15 too
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m->TtlDev[i], name('d', i));
  for (int d = 0; d < 16; ++d) EXPECT_EQ(m->DevOffSet[d], d * 17);  // not limited to 0 and 1
}

TEST(ReadTtl, KeepsRawBytesAndTrimsOnlyTheEnds) {
  auto m = test::DefaultModule();
  auto field = TitleField(*m, AreaSng, 5);
  // The leading space and the trailing run of 0x00, 0x1F and spaces are dropped. The inner 0x01,
  // 0xFF and double space are kept as raw bytes.
  const Byte raw[16] = {' ', 'A', 0x01, 0xFF, ' ', ' ', 'b', 0x00, 0x1F, ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::copy(std::begin(raw), std::end(raw), field.begin());
  // The stale entry must be replaced, because the whole preset table is rebuilt from the image.
  m->TtlPst[3] = "stale";

  ReadTtl(*m);

  EXPECT_EQ(m->TtlSng[5], std::string("A\x01\xff  b"));
  EXPECT_EQ(m->TtlPst[3], "Preset.004");
}

TEST(ReadTtl, WritesNothingIntoTheImage) {
  auto m = test::DefaultModule();
  // Unusual values are planted so any write-back, such as normalizing the offset or clearing a
  // title byte, would change the image.
  m->DataDevInfo[2] = 200;
  m->DataSw[95][127] = 0xFF;
  const auto before = std::make_unique<DeviceImage>(m->image());
  ReadTtl(*m);
  EXPECT_TRUE(m->image() == *before);
}

}  // namespace
}  // namespace zv
