/*
 * Cuts a firmware file's bytes into lines that end in 0xF7, checks the line-count and line-length
 * limits before each byte is stored, and stops after the end line. If a limit is breached, the
 * read ends with fits false and a problem text, and the lines read so far are kept. Progress goes
 * to the optional callback in even percentages.
 */
#include "file/FirmwareFile.h"

#include <algorithm>

namespace zv::file {

namespace {

constexpr std::uint8_t kLineEnd = 0xF7;
constexpr std::size_t kEndMarkPos = 8;  // "01" at positions 8 and 9 marks the end line
constexpr std::uint8_t kEndMark0 = 0x30;
constexpr std::uint8_t kEndMark1 = 0x31;
constexpr std::size_t kEndLineMinBytes = 11;
constexpr std::int64_t kLinesPerPercent = 140;
constexpr int kMaxPercent = 100;

bool IsEndLine(const std::vector<std::uint8_t>& line) {
  return line.size() >= kEndLineMinBytes && line[kEndMarkPos] == kEndMark0 && line[kEndMarkPos + 1] == kEndMark1;
}

std::string LongLineText(std::size_t line) {
  return "The firmware file cannot be used: line " + std::to_string(line + 1) + " (counting from 1) is longer than " +
         std::to_string(kFirmwareMaxLineBytes) + " bytes.";
}

std::string TooManyLinesText() {
  return "The firmware file cannot be used: it has more than " + std::to_string(kFirmwareMaxLines) + " lines.";
}

}  // namespace

FirmwareRead ReadFirmware(std::span<const std::uint8_t> bytes, const std::function<void(int percent)>& progress) {
  FirmwareRead result;
  std::vector<std::uint8_t> line;
  line.reserve(kFirmwareMaxLineBytes);
  int shown = 0;

  for (const std::uint8_t b : bytes) {
    // The limits are checked only when another byte arrives. Input whose last byte completes the
    // last allowed line therefore still fits.
    if (result.lines.size() >= static_cast<std::size_t>(kFirmwareMaxLines)) {
      result.fits = false;
      result.problem = TooManyLinesText();
      break;
    }
    if (line.size() >= static_cast<std::size_t>(kFirmwareMaxLineBytes)) {
      result.fits = false;
      result.problem = LongLineText(result.lines.size());
      break;
    }
    line.push_back(b);
    if (b != kLineEnd) continue;

    // This is tested before the move. The reassignment and reserve below then give the next line
    // an empty buffer again.
    const bool endLine = IsEndLine(line);
    result.lines.push_back(std::move(line));
    line = {};
    line.reserve(kFirmwareMaxLineBytes);
    if (endLine) break;

    // There are 140 lines per percent: 280 lines report 2, and 14,000 or more report 100. An odd
    // value, such as 1 at 140 lines, is never reported.
    const int percent = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(result.lines.size()) / kLinesPerPercent, kMaxPercent));
    if (percent != shown && percent % 2 == 0) {
      shown = percent;
      if (progress) progress(percent);
    }
  }

  // Input with no 0xF7 gives -1, which usable() rejects.
  result.firmwareLine = static_cast<std::int64_t>(result.lines.size()) - 1;
  return result;
}

}  // namespace zv::file
