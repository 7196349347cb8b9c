/*
 * Maps the ten service areas onto the device image tables and builds the chooser and byte-view
 * texts of the service window. A constant table indexed by service area gives each area's name,
 * backing table, record count and record size. The public functions check the area with
 * IsServiceArea before reading that table. BytesOf turns an area and record into a span of the
 * image, and WriteByte and ViewRows use only that span, so an out-of-range choice ends as an empty
 * span and not a stray access.
 */
#include "dialogs/ServiceAreas.h"

#include <array>
#include <cstdio>

#include "model/Helpers.h"
#include "model/ImageAreas.h"

namespace zv::service {

namespace {

// records is what the record chooser offers; bytes is what the offset chooser and the byte view
// cover.
struct AreaDef {
  const char* name;
  int deviceArea;  // the image table behind it
  int records;     // choosable records; 1 for a single block
  int bytes;       // bytes per record
};

constexpr int kSysExSlotBytes = 16;
constexpr int kSysExSlotsPerRow = 16;

// Entries are indexed by service area, so they must stay in the order of the Area enum; deviceArea
// names the image table actually read.
constexpr std::array<AreaDef, kServiceAreas> kDefs{{
    {"Preset", AreaPst, 901, 192},
    {"Song", AreaSng, 900, 64},
    {"Setlist", AreaSet, 64, 256},
    {"Switch", AreaSw, 96, 128},
    {"Global", AreaGlb, 1, 64},
    {"PageTitle", AreaPgTtl, 1, 256},
    {"Device Title", AreaDevTtl, 1, 256},
    {"Device Info", AreaDevInfo, 1, 256},
    {"SysEx", AreaSys, 64, kSysExSlotBytes},
    {"Secret", AreaSec, 1, 64},
}};

constexpr int kSwitchesPerPage = 12;
constexpr int kGlobalPreset = 900;

// Has no range check of its own: each caller tests IsServiceArea before calling it.
const AreaDef& Def(std::int64_t area) { return kDefs[static_cast<std::size_t>(area)]; }

// Shared by both RecordBytesOf overloads, so the mutable and const spans follow one addressing
// rule.
template <class Image, class Span>
Span BytesOf(Image& image, std::int64_t area, std::int64_t record) {
  if (!IsServiceArea(area)) return {};
  const AreaDef& def = Def(area);
  // A single-block area ignores record and always yields record 0 of its table.
  if (!HasRecords(area)) return Record(image, def.deviceArea, 0);
  if (record < 0 || record >= def.records) return {};
  // SysEx slots are 16 bytes, packed 16 to an image row: slot 37 is row 2, bytes 80..95.
  if (area == SdSysEx) {
    // Slot n lies in row n / 16 at bytes (n mod 16) * 16 .. + 15.
    const Span row = Record(image, AreaSys, record / kSysExSlotsPerRow);
    const auto first = static_cast<std::size_t>((record % kSysExSlotsPerRow) * kSysExSlotBytes);
    // A row shorter than the slot's end yields no bytes, not a partial slot.
    if (first + kSysExSlotBytes > row.size()) return {};
    return row.subspan(first, kSysExSlotBytes);
  }
  return Record(image, def.deviceArea, record);
}

}  // namespace

std::string AreaName(std::int64_t area) { return IsServiceArea(area) ? Def(area).name : ""; }

std::vector<std::string> AreaNames() {
  std::vector<std::string> names;
  for (const AreaDef& def : kDefs) names.emplace_back(def.name);
  return names;
}

int RecordCount(std::int64_t area) { return IsServiceArea(area) ? Def(area).records : 0; }

// Areas 0..3 and 8 have records; the rest are single blocks.
bool HasRecords(std::int64_t area) { return (area >= SdPreset && area <= SdSwitch) || area == SdSysEx; }

std::vector<std::string> RecordRows(std::int64_t area) {
  std::vector<std::string> rows;
  switch (area) {
    case SdPreset:
      // 900 numbered rows plus GLB give the 901 records that RecordCount reports; GLB is record
      // 900.
      for (int r = 0; r < kGlobalPreset; ++r) rows.push_back("Preset." + ZeroPadded(r + 1, 3));
      rows.emplace_back("Preset.GLB");
      break;
    case SdSong:
      for (int r = 0; r < RecordCount(area); ++r) rows.push_back("Song." + ZeroPadded(r + 1, 3));
      break;
    case SdSetlist:
      for (int r = 0; r < RecordCount(area); ++r) rows.push_back("Setlist." + ZeroPadded(r + 1, 2));
      break;
    case SdSwitch:
      for (int r = 0; r < RecordCount(area); ++r) {
        // With twelve switches a page, record 13 reads "Pg.2  Sw.02".
        rows.push_back("Pg." + std::to_string(r / kSwitchesPerPage + 1) + "  Sw." +
                       ZeroPadded(r % kSwitchesPerPage + 1, 2));
      }
      break;
    case SdSysEx:
      for (int r = 0; r < RecordCount(area); ++r) rows.push_back("SysEx." + ZeroPadded(r + 1, 2));
      break;
    default:
      // A single-block area shows kNullRows placeholder rows; an area outside 0..9 gets none.
      if (IsServiceArea(area)) rows.assign(kNullRows, "Null");
      break;
  }
  return rows;
}

int RecordBytes(std::int64_t area) { return IsServiceArea(area) ? Def(area).bytes : 0; }

std::vector<std::string> OffsetRows(std::int64_t area) {
  std::vector<std::string> rows;
  // RecordBytes is 0 for an unknown area, so the list is then empty.
  for (int i = 0; i < RecordBytes(area); ++i) rows.push_back(ZeroPadded(i, 3));
  return rows;
}

std::vector<std::string> ValueRows() {
  std::vector<std::string> rows;
  for (int v = 0; v < kValueCount; ++v) rows.push_back(ZeroPadded(v, 3));
  return rows;
}

std::span<Byte> RecordBytesOf(DeviceImage& image, std::int64_t area, std::int64_t record) {
  return BytesOf<DeviceImage, std::span<Byte>>(image, area, record);
}

std::span<const Byte> RecordBytesOf(const DeviceImage& image, std::int64_t area, std::int64_t record) {
  return BytesOf<const DeviceImage, std::span<const Byte>>(image, area, record);
}

bool WriteByte(DeviceImage& image, std::int64_t area, std::int64_t record, std::int64_t offset, std::int64_t value) {
  const std::span<Byte> bytes = RecordBytesOf(image, area, record);
  // An invalid area or record leaves bytes empty, so every offset fails this test.
  if (offset < 0 || offset >= static_cast<std::int64_t>(bytes.size())) return false;
  if (value < 0 || value >= kValueCount) return false;
  bytes[static_cast<std::size_t>(offset)] = static_cast<Byte>(value);
  return true;
}

std::string CellText(int offset, int value) { return ZeroPadded(offset, 3) + " : " + ZeroPadded(value, 3); }

std::vector<std::vector<std::string>> ViewRows(const DeviceImage& image, std::int64_t area, std::int64_t record) {
  const std::span<const Byte> bytes = RecordBytesOf(image, area, record);
  // Integer division keeps whole rows only: a 192-byte preset gives 12 rows of 16 cells.
  std::vector<std::vector<std::string>> rows(bytes.size() / kViewColumns);
  for (std::size_t i = 0; i < rows.size() * kViewColumns; ++i) {
    // The running index i is the byte's offset in the record, so cell texts read 000, 001, ...
    // across the rows.
    rows[i / kViewColumns].push_back(CellText(static_cast<int>(i), bytes[i]));
  }
  return rows;
}

}  // namespace zv::service
