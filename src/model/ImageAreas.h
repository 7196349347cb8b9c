#pragma once
// The one mapping from device area code to table, record count, record size and chunk count.

#include <array>
#include <cstdint>
#include <span>

#include "Module1.h"

namespace zv {

struct AreaInfo {
  int records;      // records in the area
  int recordBytes;  // bytes per record
  int chunks;       // 64-byte chunks per record
};

inline constexpr int kAreaCount = 10;
inline constexpr int kChunkBytes = 64;

inline constexpr std::array<AreaInfo, kAreaCount> kAreas{{
    {901, 192, 3},  // presets
    {900, 64, 1},   // songs
    {64, 256, 4},   // setlists
    {96, 128, 2},   // switches
    {1, 256, 4},    // page titles
    {4, 256, 4},    // SysEx table rows
    {1, 256, 4},    // device titles
    {1, 256, 4},    // device table
    {1, 64, 1},     // global record
    {1, 64, 1},     // service block
}};

inline constexpr int kTotalRecords = 1970;
inline constexpr int kTotalChunks = 4081;

constexpr bool IsArea(std::int64_t area) { return area >= 0 && area < kAreaCount; }
constexpr int LastRecord(int area) { return kAreas[area].records - 1; }
constexpr int LastChunk(int area) { return kAreas[area].chunks - 1; }

// Record `record` of `area`, or an empty span when either lies outside the image.
std::span<Byte> Record(DeviceImage& image, std::int64_t area, std::int64_t record);
std::span<const Byte> Record(const DeviceImage& image, std::int64_t area, std::int64_t record);

}  // namespace zv
