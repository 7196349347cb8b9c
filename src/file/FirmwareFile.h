#pragma once
// Firmware files: lines that end in 0xF7, cut from the file's bytes.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zv::file {

inline constexpr const char* kFirmwareFileFilter = "Zvf File (*.zvf)";
inline constexpr const char* kFirmwareFileExtension = "zvf";

inline constexpr int kFirmwareMaxLineBytes = 51;  // the 0xF7 included
inline constexpr int kFirmwareMaxLines = 20001;
inline constexpr std::int64_t kFirmwareMinUsableLine = 1;  // FirmwareLine bounds of a usable file
inline constexpr std::int64_t kFirmwareMaxUsableLine = 17998;

struct FirmwareRead {
  std::vector<std::vector<std::uint8_t>> lines;  // complete lines, each ending in 0xF7
  std::int64_t firmwareLine = -1;                // index of the last line read (lines.size() - 1)
  bool fits = true;                              // false when a line or the line count exceeds the buffer
  std::string problem;                           // why the file does not fit, for the user
  bool usable() const {
    return fits && firmwareLine >= kFirmwareMinUsableLine && firmwareLine <= kFirmwareMaxUsableLine;
  }
};

// Cuts `bytes` into lines up to and including the end line (the first line of at least 11 bytes
// with "01" at positions 8 and 9); bytes after the last 0xF7 form no line. `progress` receives
// each even percentage (complete lines / 140, at most 100) as it is reached, not for the end line.
// A byte that would fall outside the buffer (column 51 of a line, or a line after line 20,000)
// stops the reading with fits false and `problem` set; the lines read until then are kept.
FirmwareRead ReadFirmware(std::span<const std::uint8_t> bytes, const std::function<void(int percent)>& progress = {});

}  // namespace zv::file
