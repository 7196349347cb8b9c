// The service-area table: record lists, offsets, addressing and the texts of the byte view.
#include "dialogs/ServiceAreas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv::service {
namespace {

// Checks the service-area table against fixed numbers for each of the ten areas: names and their
// order, the record rows each area lists, the bytes and offset texts of one record, and the value
// texts. It then checks that WriteByte and RecordBytesOf reach exactly one element of a
// DeviceImage for an area, record and offset. It checks that anything outside a record is refused
// and leaves the image as it was. Finally it checks how CellText and ViewRows cut a record into
// rows of sixteen "offset : value" cells.
struct RecordListCase {
  int area;
  const char* name;
  // Rows RecordRows must list; Preset has 901 because Preset.GLB follows Preset.900.
  std::size_t rows;
  // Expected HasRecords answer; false for the single-block areas, which still list eight "Null"
  // rows.
  bool enabled;
  std::vector<std::pair<std::size_t, std::string>> texts;  // row -> text
  int bytes;
  // Text of the last offset, zero-padded to three digits: 192 bytes end at "191".
  const char* lastOffset;
};

TEST(ServiceAreas, RecordListsAndOffsetsOfEveryArea) {
  const std::vector<RecordListCase> cases = {
      {SdPreset, "Preset", 901, true, {{0, "Preset.001"}, {899, "Preset.900"}, {900, "Preset.GLB"}}, 192, "191"},
      {SdSong, "Song", 900, true, {{0, "Song.001"}, {99, "Song.100"}, {899, "Song.900"}}, 64, "063"},
      {SdSetlist, "Setlist", 64, true, {{0, "Setlist.01"}, {63, "Setlist.64"}}, 256, "255"},
      {SdSwitch,
       "Switch",
       96,
       true,
       {{0, "Pg.1  Sw.01"}, {11, "Pg.1  Sw.12"}, {12, "Pg.2  Sw.01"}, {95, "Pg.8  Sw.12"}},
       128,
       "127"},
      {SdGlobal, "Global", 8, false, {{0, "Null"}, {7, "Null"}}, 64, "063"},
      {SdPageTitle, "PageTitle", 8, false, {{0, "Null"}, {7, "Null"}}, 256, "255"},
      {SdDeviceTitle, "Device Title", 8, false, {{0, "Null"}, {7, "Null"}}, 256, "255"},
      {SdDeviceInfo, "Device Info", 8, false, {{0, "Null"}, {7, "Null"}}, 256, "255"},
      {SdSysEx, "SysEx", 64, true, {{0, "SysEx.01"}, {16, "SysEx.17"}, {63, "SysEx.64"}}, 16, "015"},
      {SdSecret, "Secret", 8, false, {{0, "Null"}, {7, "Null"}}, 64, "063"},
  };
  ASSERT_EQ(AreaNames().size(), cases.size());
  for (const RecordListCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AreaName(c.area), c.name);
    // The area constant is also its index into AreaNames, so the list order is fixed by these
    // cases.
    EXPECT_EQ(AreaNames()[static_cast<std::size_t>(c.area)], c.name);
    EXPECT_EQ(HasRecords(c.area), c.enabled);
    const auto rows = RecordRows(c.area);
    ASSERT_EQ(rows.size(), c.rows);
    // For Switch, twelve switches fill a page: row 12 gives page 12/12+1 = 2 and switch 12%12+1 =
    // 1, and row 95 gives page 8, switch 12.
    for (const auto& [row, text] : c.texts) EXPECT_EQ(rows[row], text) << "row " << row;
    EXPECT_EQ(RecordBytes(c.area), c.bytes);
    const auto offsets = OffsetRows(c.area);
    ASSERT_EQ(offsets.size(), static_cast<std::size_t>(c.bytes));
    EXPECT_EQ(offsets.front(), "000");
    EXPECT_EQ(offsets.back(), c.lastOffset);
  }
  // Value texts don't depend on the area: one row per byte value, padded like the offsets.
  const auto values = ValueRows();
  ASSERT_EQ(values.size(), 256u);
  EXPECT_EQ(values[0], "000");
  EXPECT_EQ(values[7], "007");
  EXPECT_EQ(values[255], "255");
}

TEST(ServiceAreas, NoRowsOrBytesOutsideTheTenAreas) {
  // -1 lies below the first area, 10 is just past Secret and 255 far past it; each must give an
  // empty name and no rows, offsets or records.
  for (std::int64_t area : {std::int64_t{-1}, std::int64_t{10}, std::int64_t{255}}) {
    EXPECT_EQ(AreaName(area), "");
    EXPECT_TRUE(RecordRows(area).empty());
    EXPECT_TRUE(OffsetRows(area).empty());
    EXPECT_EQ(RecordCount(area), 0);
    EXPECT_FALSE(HasRecords(area));
  }
}

// Where a write through the service addressing must land.
struct AddressCase {
  int area;
  std::int64_t record;
  std::int64_t offset;
  // Returns the element where the write must land, so the expected image can be built through the
  // same path.
  std::function<Byte&(DeviceImage&)> element;
  const char* why;
};

TEST(ServiceAreas, WriteLandsOnTheOneElementTheAreaAddresses) {
  // SysEx slots are 16 bytes, sixteen to a row of DataSys: record 17, offset 5 gives row 17/16 = 1
  // and element (17%16)*16+5 = 21, and record 63, offset 15 gives row 3 and element 15*16+15 =
  // 255. Global ignores the record: record 7, offset 1 still lands on DataGlb[1].
  const std::vector<AddressCase> cases = {
      {SdPreset, 0, 0, [](DeviceImage& i) -> Byte& { return i.DataPst[0][0]; }, "first preset byte"},
      {SdPreset, 900, 191, [](DeviceImage& i) -> Byte& { return i.DataPst[900][191]; }, "global preset, last byte"},
      {SdSong, 899, 63, [](DeviceImage& i) -> Byte& { return i.DataSng[899][63]; }, "last song, last byte"},
      {SdSetlist, 63, 255, [](DeviceImage& i) -> Byte& { return i.DataSet[63][255]; }, "last setlist"},
      {SdSwitch, 95, 127, [](DeviceImage& i) -> Byte& { return i.DataSw[95][127]; }, "Pg.8 Sw.12"},
      {SdSwitch, 12, 0, [](DeviceImage& i) -> Byte& { return i.DataSw[12][0]; }, "Pg.2 Sw.01"},
      {SdGlobal, 0, 63, [](DeviceImage& i) -> Byte& { return i.DataGlb[63]; }, "global record is area 4 here"},
      {SdPageTitle, 0, 255, [](DeviceImage& i) -> Byte& { return i.DataPgTtl[255]; }, "page titles are area 5 here"},
      {SdDeviceTitle, 0, 0, [](DeviceImage& i) -> Byte& { return i.DataDevTtl[0]; }, "device titles"},
      {SdDeviceInfo, 0, 255, [](DeviceImage& i) -> Byte& { return i.DataDevInfo[255]; }, "device table"},
      {SdSysEx, 0, 0, [](DeviceImage& i) -> Byte& { return i.DataSys[0][0]; }, "first SysEx slot"},
      {SdSysEx, 16, 0, [](DeviceImage& i) -> Byte& { return i.DataSys[1][0]; }, "SysEx.17 starts row 1"},
      {SdSysEx, 17, 5, [](DeviceImage& i) -> Byte& { return i.DataSys[1][21]; }, "SysEx.18 byte 5"},
      {SdSysEx, 63, 15, [](DeviceImage& i) -> Byte& { return i.DataSys[3][255]; }, "SysEx.64 last byte"},
      {SdSecret, 0, 63, [](DeviceImage& i) -> Byte& { return i.DataSec[63]; }, "service block is area 9"},
      {SdGlobal, 7, 1, [](DeviceImage& i) -> Byte& { return i.DataGlb[1]; }, "a single block ignores the record"},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Both images are fresh for each case, so a write from one case can't leak into the next.
    auto image = std::make_unique<DeviceImage>();
    auto expected = std::make_unique<DeviceImage>();
    c.element(*expected) = 0xA5;
    EXPECT_TRUE(WriteByte(*image, c.area, c.record, c.offset, 0xA5));
    // Comparing whole images, not just the element, shows that no other byte was touched.
    EXPECT_TRUE(*image == *expected);
    // Reading back goes by record-relative offset: SysEx.18 offset 5 sits at DataSys[1][21] but is
    // bytes[5] here.
    const auto bytes = RecordBytesOf(std::as_const(*image), c.area, c.record);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(RecordBytes(c.area)));
    EXPECT_EQ(bytes[static_cast<std::size_t>(c.offset)], 0xA5);
  }
}

TEST(ServiceAreas, NothingIsReadOrWrittenOutsideARecord) {
  struct Outside {
    std::int64_t area, record, offset, value;
    const char* why;
  };
  const std::vector<Outside> cases = {
      {-1, 0, 0, 1, "no area chosen"},
      {10, 0, 0, 1, "area past Secret"},
      {SdPreset, -1, 0, 1, "no record chosen"},
      {SdPreset, 901, 0, 1, "record past the global preset"},
      {SdSong, 900, 0, 1, "song 901 does not exist"},
      {SdSetlist, 64, 0, 1, "setlist 65"},
      {SdSwitch, 96, 0, 1, "switch record 96"},
      {SdSysEx, 64, 0, 1, "SysEx slot 65"},
      {SdSysEx, 0, 16, 1, "offset 16 of a SysEx slot is the next slot"},
      {SdGlobal, 0, 64, 1, "spare element 64 of the global record"},
      {SdPreset, 0, -1, 1, "no offset chosen"},
      {SdPreset, 0, 0, -1, "no value chosen"},
      {SdPreset, 0, 0, 256, "value beyond a byte"},
  };
  // One image serves every case; each write must be refused, so it must still equal the untouched
  // image after every case.
  auto image = std::make_unique<DeviceImage>();
  const auto before = std::make_unique<DeviceImage>();
  for (const Outside& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(WriteByte(*image, c.area, c.record, c.offset, c.value));
    EXPECT_TRUE(*image == *before);
  }
  // Reads are bounded the same way: a record or area that isn't there yields no bytes and no view
  // rows.
  EXPECT_TRUE(RecordBytesOf(*image, SdPreset, 901).empty());
  EXPECT_TRUE(ViewRows(*image, SdSysEx, 64).empty());
  EXPECT_TRUE(ViewRows(*image, -1, 0).empty());
}

TEST(ServiceAreas, ByteViewHasSixteenCellsARowOfOffsetAndValue) {
  // Both numbers are zero-padded to three digits around " : ", which makes nine characters.
  EXPECT_EQ(CellText(5, 128), "005 : 128");
  EXPECT_EQ(CellText(191, 7), "191 : 007");
  EXPECT_EQ(CellText(0, 0).size(), 9u);

  auto image = std::make_unique<DeviceImage>();
  image->DataPst[900][191] = 7;
  image->DataPst[900][17] = 200;
  // A preset's 192 bytes make 192/16 = 12 rows; offset 17 falls on row 1, column 1 and offset 191
  // on row 11, column 15.
  const auto preset = ViewRows(*image, SdPreset, 900);
  ASSERT_EQ(preset.size(), 12u);
  for (const auto& row : preset) EXPECT_EQ(row.size(), 16u);
  EXPECT_EQ(preset[0][0], "000 : 000");
  EXPECT_EQ(preset[1][1], "017 : 200");
  EXPECT_EQ(preset[11][15], "191 : 007");

  // A SysEx slot counts its offsets from the start of the slot.
  for (int j = 0; j < 16; ++j) image->DataSys[1][16 + j] = static_cast<Byte>(100 + j);
  const auto slot = ViewRows(*image, SdSysEx, 17);
  // SysEx.18 is 16 bytes, so there is one row, and its texts show 000-015 though the bytes sit at
  // DataSys[1][16..31].
  ASSERT_EQ(slot.size(), 1u);
  EXPECT_EQ(slot[0][0], "000 : 100");
  EXPECT_EQ(slot[0][15], "015 : 115");

  image->DataGlb[63] = 9;
  const auto global = ViewRows(*image, SdGlobal, 0);
  // 64 global bytes give 4 rows, with offset 63 at row 3, column 15; a setlist's 256 bytes give
  // 16.
  ASSERT_EQ(global.size(), 4u);
  EXPECT_EQ(global[3][15], "063 : 009");
  EXPECT_EQ(ViewRows(*image, SdSetlist, 0).size(), 16u);
}

}  // namespace
}  // namespace zv::service
