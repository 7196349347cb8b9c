#pragma once
// The service window's own numbering of the ten image tables ("service areas"), their record
// lists, their addressing and the texts of the byte view. Plain C++, no widgets.
//
// Every function takes indices as they come (a popup row, a stored choice) and checks them: an
// area, record, offset or value outside its range yields no bytes, no rows or no write.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Module1.h"

namespace zv::service {

// Service areas. They differ from the device area codes at 4, 5 and 8.
enum Area : int {
  SdPreset = 0,
  SdSong = 1,
  SdSetlist = 2,
  SdSwitch = 3,
  SdGlobal = 4,
  SdPageTitle = 5,
  SdDeviceTitle = 6,
  SdDeviceInfo = 7,
  SdSysEx = 8,
  SdSecret = 9,
};

inline constexpr int kServiceAreas = 10;
inline constexpr int kValueCount = 256;  // rows of the value chooser, row = value
inline constexpr int kViewColumns = 16;  // bytes per row of the byte view
inline constexpr int kNullRows = 8;      // record rows of a single-block area

constexpr bool IsServiceArea(std::int64_t area) { return area >= 0 && area < kServiceAreas; }

// Row text of the area chooser ("Preset" .. "Secret"); empty outside 0..9.
std::string AreaName(std::int64_t area);
std::vector<std::string> AreaNames();

// Records that can be chosen: 901 presets (the last the global preset), 900 songs, 64 setlists,
// 96 switches, 64 SysEx slots; 1 for the single-block areas; 0 outside 0..9.
int RecordCount(std::int64_t area);
// True for the areas whose record chooser is enabled (preset, song, setlist, switch, SysEx).
bool HasRecords(std::int64_t area);
// Rows of the record chooser: one per record, or eight "Null" rows for a single-block area.
std::vector<std::string> RecordRows(std::int64_t area);

// Bytes in one record (= rows of the offset chooser); 0 outside 0..9.
int RecordBytes(std::int64_t area);
// Rows of the offset chooser: "000" .. bytes - 1.
std::vector<std::string> OffsetRows(std::int64_t area);
// Rows of the value chooser: "000" .. "255".
std::vector<std::string> ValueRows();

// The bytes of record `record` of `area` inside the image; empty when either lies outside.
// A single-block area has one record, and any record index stands for it.
std::span<Byte> RecordBytesOf(DeviceImage& image, std::int64_t area, std::int64_t record);
std::span<const Byte> RecordBytesOf(const DeviceImage& image, std::int64_t area, std::int64_t record);

// Writes `value` into byte `offset` of the record. Returns false, writing nothing, when the
// record, the offset or the value (0..255) lies outside its range.
bool WriteByte(DeviceImage& image, std::int64_t area, std::int64_t record, std::int64_t offset, std::int64_t value);

// Cell text of the byte view: offset and value, three digits each, "005 : 128".
std::string CellText(int offset, int value);
// The byte view of a record: bytes / 16 rows of 16 cell texts; no rows when the record is outside.
std::vector<std::vector<std::string>> ViewRows(const DeviceImage& image, std::int64_t area, std::int64_t record);

}  // namespace zv::service
