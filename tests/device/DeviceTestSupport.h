#pragma once
// Shared fixtures of the device tests: a unit on an open handle, images filled with patterns, and
// reports written as hex.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/Link.h"
#include "model/ImageAreas.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"

namespace zv::device::testing {

// Fills every record byte with a value that differs between neighbouring chunks, records and
// areas, and between seeds.
inline void FillPattern(DeviceImage& image, int seed) {
  for (int area = 0; area < kAreaCount; ++area) {
    for (int record = 0; record <= LastRecord(area); ++record) {
      std::span<Byte> bytes = Record(image, area, record);
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<Byte>(seed * 101 + area * 37 + record * 11 + static_cast<int>(i) * 3 + 1);
      }
    }
  }
}

// The report as hex up to its last non-zero byte ("00 F1 0A F7"); reports are 65 bytes, so this
// loses nothing.
inline std::string Hex(const Report& report) {
  std::size_t end = report.size();
  while (end > 1 && report[end - 1] == 0) --end;
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < end; ++i) {
    if (i != 0) text += ' ';
    text += digits[report[i] >> 4];
    text += digits[report[i] & 0xF];
  }
  return text;
}

inline std::vector<std::string> Hex(const std::vector<Report>& reports) {
  std::vector<std::string> out;
  out.reserve(reports.size());
  for (const Report& r : reports) out.push_back(Hex(r));
  return out;
}

// Collects the link's log lines while it lives.
class LinkLogCapture {
 public:
  LinkLogCapture() : previous_(SetLinkLog([this](const std::string& line) { lines.push_back(line); })) {}
  ~LinkLogCapture() { SetLinkLog(std::move(previous_)); }
  LinkLogCapture(const LinkLogCapture&) = delete;
  LinkLogCapture& operator=(const LinkLogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  LinkLogFn previous_;
};

// An emulated unit with one handle open on it, the way an operation holds it.
struct Rig {
  Rig() : unit(&time) {}
  void open() {
    handle = OpenUnit(unit);
    session = std::make_unique<Session>(*handle, time);
  }
  Session& link() {
    if (!session) open();
    return *session;
  }

  test::FakeTime time;
  test::UnitEmulator unit;
  std::unique_ptr<HidDevice> handle;
  std::unique_ptr<Session> session;
};

}  // namespace zv::device::testing
