// libFuzzer target for the data-file reader (FileArrange) and the firmware-file reader
// (ReadFirmware). Besides crashes and undefined behaviour it stops on a broken promise:
//   - a bad data file leaves the image exactly as it was;
//   - an opened data file, saved and opened again, gives the same image;
//   - a firmware read cuts the file into lines that end in 0xF7, fit the buffer and are the
//     file's own bytes in order.
//
// Input: byte 0 chooses the reader and the form of the rest.
//   0  firmware file: the rest is the file.
//   1  data file: the rest is the whole file (any length, so a short buffer is read too).
//   2  data file: a sound file of a base image, then edits. Byte 1 picks the base image (even:
//      factory defaults, odd: every byte from a pattern); each following group of 4 bytes writes
//      one value at one offset (3 bytes, high first, taken modulo the file size).
// Every other first byte counts modulo 3.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "file/DataFile.h"
#include "file/FirmwareFile.h"
#include "model/Defaults.h"
#include "model/ImageAreas.h"
#include "model/Module1.h"

namespace {

using zv::Byte;
using zv::Module1;

void Check(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// ---- Firmware file ---------------------------------------------------------------------------

void FuzzFirmware(std::span<const std::uint8_t> bytes) {
  std::vector<int> shown;
  const zv::file::FirmwareRead read = zv::file::ReadFirmware(bytes, [&shown](int p) { shown.push_back(p); });

  Check(read.firmwareLine == static_cast<std::int64_t>(read.lines.size()) - 1, "firmwareLine counts the lines");
  Check(read.lines.size() <= static_cast<std::size_t>(zv::file::kFirmwareMaxLines), "line count fits the buffer");
  Check(read.fits == read.problem.empty(), "a problem is given exactly when the file does not fit");
  if (read.usable()) Check(read.fits, "a usable file fits");
  std::size_t at = 0;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::vector<std::uint8_t>& line = read.lines[i];
    Check(!line.empty() && line.size() <= static_cast<std::size_t>(zv::file::kFirmwareMaxLineBytes),
          "a line has 1..51 bytes");
    Check(line.back() == 0xF7, "a line ends in F7");
    Check(std::count(line.begin(), line.end(), std::uint8_t{0xF7}) == 1, "a line holds one F7");
    Check(at + line.size() <= bytes.size() && std::equal(line.begin(), line.end(), bytes.begin() + at),
          "the lines are the file's bytes in order");
    at += line.size();
  }
  for (std::size_t i = 1; i < shown.size(); ++i) Check(shown[i] > shown[i - 1], "progress only grows");
  for (int p : shown) Check(p >= 2 && p <= 100 && p % 2 == 0, "progress shows even percentages");
}

// ---- Data file -------------------------------------------------------------------------------

Module1& Editor() {
  static const std::unique_ptr<Module1> m = [] {
    auto made = std::make_unique<Module1>();
    made->Version = {3, 71, 0};
    return made;
  }();
  return *m;
}

const zv::DeviceImage& FactoryImage() {
  static const std::unique_ptr<zv::DeviceImage> image = [] {
    auto m = std::make_unique<Module1>();
    zv::DataDefault(*m);
    return std::make_unique<zv::DeviceImage>(m->image());
  }();
  return *image;
}

void FillPattern(zv::DeviceImage& image, std::uint8_t seed) {
  for (int area = 0; area < zv::kAreaCount; ++area) {
    for (int r = 0; r <= zv::LastRecord(area); ++r) {
      std::span<Byte> record = zv::Record(image, area, r);
      for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = static_cast<Byte>(
            (seed * 131u + static_cast<unsigned>(area) * 53u + static_cast<unsigned>(r) * 29u + i * 7u) ^ (i >> 3));
      }
    }
  }
}

// Opens BufferIn as OPEN does and checks both promises.
void OpenAndCheck(Module1& m) {
  // The image before the file: anything but what a file could give.
  FillPattern(m.image(), 0xA5);
  const auto before = std::make_unique<zv::DeviceImage>(m.image());

  std::string error;
  zv::file::FileArrange(m, error);
  Check(m.ChkBitError >= 0 && m.ChkBitError <= 2, "ChkBitError is 0, 1 or 2");
  if (m.ChkBitError == 1) {
    Check(m.image() == *before, "a bad file leaves the image as it was");
    Check(!error.empty(), "a bad file is named");
    return;
  }
  Check(m.ChkBitError == 2 || m.DataSec[16] >= m.Version[0], "only an older stamp makes an older file");
  if (m.ChkBitError == 2) zv::file::ConvertOldFile(m);

  // Save the opened image and open the saved file again.
  zv::file::FileMake(m);
  const auto saved = std::make_unique<zv::DeviceImage>(m.image());
  m.BufferIn.assign(m.BufferOut.begin(), m.BufferOut.begin() + static_cast<std::ptrdiff_t>(zv::file::kFileSize));
  FillPattern(m.image(), 0x5A);
  zv::file::FileArrange(m, error);
  Check(m.ChkBitError == 0, "a saved file opens as sound and current");
  Check(m.image() == *saved, "re-saving an opened file gives the same image");
}

void FuzzDataFileRaw(std::span<const std::uint8_t> bytes) {
  Module1& m = Editor();
  const std::size_t n = std::min(bytes.size(), zv::kTransferBufferSize);
  m.BufferIn.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
  OpenAndCheck(m);
}

void FuzzDataFileEdits(std::span<const std::uint8_t> bytes) {
  Module1& m = Editor();
  const std::uint8_t base = bytes.empty() ? 0 : bytes[0];
  if (base % 2 == 0) {
    m.image() = FactoryImage();
  } else {
    FillPattern(m.image(), base);
  }
  zv::file::FileMake(m);
  m.BufferIn.assign(zv::kTransferBufferSize, 0);
  std::copy_n(m.BufferOut.begin(), zv::file::kFileSize, m.BufferIn.begin());
  for (std::size_t i = 1; i + 4 <= bytes.size(); i += 4) {
    const std::size_t offset =
        (static_cast<std::size_t>(bytes[i]) << 16 | static_cast<std::size_t>(bytes[i + 1]) << 8 | bytes[i + 2]) %
        zv::file::kFileSize;
    m.BufferIn[offset] = bytes[i + 3];
  }
  OpenAndCheck(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: FuzzFirmware(rest); break;
    case 1: FuzzDataFileRaw(rest); break;
    default: FuzzDataFileEdits(rest); break;
  }
  return 0;
}
