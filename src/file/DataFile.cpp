/*
 * Converts the module's image to and from its file form, a run of fixed-size frames that each
 * carry one chunk of one record. FileMake writes every area's frames into BufferOut and stamps the
 * program version into the Secret area before writing that area. FileArrange reads BufferIn into a
 * staging image, checking every frame header and cleaning each record once its chunks are in. It
 * replaces the module's image only when all frames are sound, and ChkBitError reports the outcome.
 * FrameOffset gives the single placement rule that both directions share.
 */
#include "file/DataFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/ImageAreas.h"

namespace zv::file {

namespace {

constexpr Byte kStartByte = 0xF5;
constexpr Byte kFixedByte = 0x09;
constexpr Byte kEndByte = 0xF7;
// Frame layout: 6 header bytes, kChunkBytes of payload, then one end byte at kEndPos.
constexpr std::size_t kHeaderBytes = 6;  // start, fixed, area, idxHi, idxLo, chunk
constexpr std::size_t kEndPos = kFrameSize - 1;

static_assert(kHeaderBytes + kChunkBytes + 1 == kFrameSize);

// First byte of each area's run of frames, areas in file order.
constexpr std::array<std::size_t, kAreaCount + 1> kAreaStart = [] {
  // A running sum: area a starts after every earlier area's records × chunks frames, and the last
  // entry is the total file length.
  std::array<std::size_t, kAreaCount + 1> start{};
  for (int a = 0; a < kAreaCount; ++a) {
    start[a + 1] = start[a] + kFrameSize * static_cast<std::size_t>(kAreas[a].records) *
                                  static_cast<std::size_t>(kAreas[a].chunks);
  }
  return start;
}();

// The area table and the frame size must add up to the whole file, byte for byte.
static_assert(kAreaStart[kAreaCount] == kFileSize);
// Every record must be a whole number of chunks, since both directions copy exactly chunks ×
// kChunkBytes per record.
static_assert([] {
  for (const AreaInfo& info : kAreas) {
    if (info.recordBytes != info.chunks * kChunkBytes) return false;
  }
  return true;
}());

// The file bytes one record takes: the frames of all its chunks together.
constexpr std::size_t RecordSpan(int area) { return kFrameSize * static_cast<std::size_t>(kAreas[area].chunks); }

// Cleaning of a record once its last chunk is in.
enum class Clean { None, Title, SysEx };

struct Cleaning {
  Clean rule;
  int first;  // byte range of the record, inclusive
  int last;
};

// Indexed by device area in file order; the ranges are inclusive byte offsets within a record.
constexpr std::array<Cleaning, kAreaCount> kCleaning{{
    {Clean::Title, 176, 191},  // preset title
    {Clean::Title, 48, 63},    // song title
    {Clean::Title, 240, 255},  // setlist title
    {Clean::Title, 112, 127},  // switch title
    {Clean::Title, 0, 255},    // all 16 page titles
    {Clean::SysEx, 0, 255},    // a row of the SysEx table
    {Clean::Title, 0, 255},    // all 16 device titles
    {Clean::None, 0, -1},
    {Clean::None, 0, -1},
    {Clean::None, 0, -1},
}};

// Each cleaned range must lie inside its record.
static_assert([] {
  for (int a = 0; a < kAreaCount; ++a) {
    if (kCleaning[a].rule != Clean::None && (kCleaning[a].first < 0 || kCleaning[a].last >= kAreas[a].recordBytes))
      return false;
  }
  return true;
}());

constexpr Byte kBlank = 32;
constexpr Byte kTitleLast = 122;
constexpr Byte kSysExEmpty = 128;

constexpr int kSwPressLed = 3;
constexpr int kSwHoldLed = 59;
constexpr int kStampMajor = 16;
constexpr int kStampMinor = 17;
constexpr int kFirstFuncSwitchMode = 19;
constexpr int kLastFuncSwitchMode = 22;

void CleanRecord(std::span<Byte> record, int area) {
  const Cleaning& c = kCleaning[area];
  switch (c.rule) {
    case Clean::None: return;
    case Clean::Title:
      for (int i = c.first; i <= c.last; ++i) {
        // Title bytes outside 32..122 become blanks.
        if (record[i] < kBlank || record[i] > kTitleLast) record[i] = kBlank;
      }
      return;
    case Clean::SysEx:
      for (int i = c.first; i <= c.last; ++i) {
        // SysEx bytes above 128 are clamped to 128.
        if (record[i] > kSysExEmpty) record[i] = kSysExEmpty;
      }
      return;
  }
}

void StampVersion(Module1& m) {
  // Only the low byte of each version part is stored in the stamp.
  m.DataSec[kStampMajor] = static_cast<Byte>(m.Version[0] & 0xFF);
  m.DataSec[kStampMinor] = static_cast<Byte>(m.Version[1] & 0xFF);
}

void WriteFrames(const Module1& m, int area, Byte* out) {
  for (int r = 0; r <= LastRecord(area); ++r) {
    std::span<const Byte> record = Record(m.image(), area, r);
    // The first frame of the record sits where FrameOffset places it; the pointer then steps one
    // frame per chunk.
    Byte* frame = out + kAreaStart[area] + RecordSpan(area) * static_cast<std::size_t>(r);
    for (int c = 0; c <= LastChunk(area); ++c, frame += kFrameSize) {
      frame[0] = kStartByte;
      frame[1] = kFixedByte;
      frame[2] = static_cast<Byte>(area);
      // The record index takes two bytes, high then low: record 900 is written as 3 and 132.
      frame[3] = static_cast<Byte>(r >> 8);
      frame[4] = static_cast<Byte>(r & 0xFF);
      frame[5] = static_cast<Byte>(c);
      std::memcpy(frame + kHeaderBytes, record.data() + c * kChunkBytes, kChunkBytes);
      frame[kEndPos] = kEndByte;
    }
  }
}

std::string BadFrameText(int area, int record, int chunk) {
  std::string text = "Invalid Header !!!  ";
  text += std::to_string(area);
  text += ' ';
  text += std::to_string(record);
  text += ' ';
  text += std::to_string(chunk);
  return text;
}

}  // namespace

std::size_t FrameOffset(int area, std::int64_t record, int chunk) {
  // kFileSize marks an out-of-range request; it can never pass the bounds check in FileArrange.
  if (!IsArea(area) || record < 0 || record > LastRecord(area) || chunk < 0 || chunk > LastChunk(area))
    return kFileSize;
  return kAreaStart[area] + RecordSpan(area) * static_cast<std::size_t>(record) +
         kFrameSize * static_cast<std::size_t>(chunk);
}

void FileMake(Module1& m) {
  // Resizes only when the buffer is too short for a whole file.
  if (m.BufferOut.size() < kFileSize) m.BufferOut.resize(kTransferBufferSize);
  Byte* out = m.BufferOut.data();
  // The Secret area is left until the version is stamped, so its frames carry the current version.
  for (int area = 0; area < AreaSec; ++area) WriteFrames(m, area, out);
  StampVersion(m);
  WriteFrames(m, AreaSec, out);
}

void FileArrange(Module1& m, std::string& errorText) {
  m.ChkBitError = 0;
  // A staging image, so the module's image is replaced only after every frame has passed.
  auto staging = std::make_unique<DeviceImage>();
  // With a short BufferIn, every frame past its end fails the check below.
  const std::size_t available = std::min(m.BufferIn.size(), kFileSize);
  const Byte* in = m.BufferIn.data();

  for (int area = 0; area < kAreaCount; ++area) {
    for (int r = 0; r <= LastRecord(area); ++r) {
      std::span<Byte> record = Record(*staging, area, r);
      for (int c = 0; c <= LastChunk(area); ++c) {
        const std::size_t at = FrameOffset(area, r, c);
        const Byte* frame = at + kFrameSize <= available ? in + at : nullptr;
        // Every header byte must match the frame's place: the frame for area 2, record 5, chunk 1
        // must start F5 09 02 00 05 01 and end in F7.
        const bool sound = frame != nullptr && frame[0] == kStartByte && frame[1] == kFixedByte && frame[2] == area &&
                           frame[3] == (r >> 8) && frame[4] == (r & 0xFF) && frame[5] == c &&
                           frame[kEndPos] == kEndByte;
        if (!sound) {
          m.ChkBitError = 1;
          // Stops at the first bad frame, with text such as "Invalid Header !!!  2 5 1"; the
          // module's image stays untouched.
          errorText = BadFrameText(area, r, c);
          return;
        }
        std::memcpy(record.data() + c * kChunkBytes, frame + kHeaderBytes, kChunkBytes);
      }
      // Each record is cleaned once all its chunks have been copied in.
      CleanRecord(record, area);
    }
  }

  for (auto& sw : staging->DataSw) {
    // When both LED bytes 3 and 59 are set, byte 59 is cleared, so byte 3 wins.
    if (sw[kSwPressLed] != 0 && sw[kSwHoldLed] != 0) sw[kSwHoldLed] = 0;
  }
  m.image() = *staging;

  // Read after the copy: a file stamped with a major version below the program's gives ChkBitError
  // 2.
  if (m.DataSec[kStampMajor] < m.Version[0]) m.ChkBitError = 2;
}

bool ConvertOldFile(Module1& m) {
  bool changed = false;
  for (int i = kFirstFuncSwitchMode; i <= kLastFuncSwitchMode; ++i) {
    // Global bytes 19..22 that hold 2 become 3.
    if (m.DataGlb[i] == 2) {
      m.DataGlb[i] = 3;
      changed = true;
    }
  }
  // The version is stamped even when nothing changed; the return value only reports whether a
  // conversion happened.
  StampVersion(m);
  return changed;
}

}  // namespace zv::file
