#pragma once
// The USB HID transport: enumeration and one open handle per operation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zv::device {

inline constexpr std::uint16_t kVendorId = 0x04D8;
inline constexpr std::uint16_t kProductId = 0x7B1C;
inline constexpr const char* kProductString = "Zandorvik Controller";
inline constexpr std::size_t kReportSize = 65;

struct HidDeviceInfo {
  std::string path;
  std::string product;  // UTF-8
};

// An open device; closed when destroyed.
class HidDevice {
 public:
  virtual ~HidDevice() = default;
  // Writes one output report (report id first). Returns bytes written or -1.
  virtual int write(const std::uint8_t* data, std::size_t length) = 0;
  // Reads one input report in non-blocking mode, waiting at most timeoutMs (0: only what is
  // already there). Returns the number of bytes read, 0 when none came, -1 on error.
  virtual int read(std::uint8_t* data, std::size_t length, int timeoutMs) = 0;
};

class Transport {
 public:
  virtual ~Transport() = default;
  virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
  virtual std::unique_ptr<HidDevice> open(const std::string& path) = 0;
};

// Opens the identified unit: the enumerated device with the unit's ids and product string.
// Another device sharing the ids is never opened. Null when there is none or it cannot be opened.
std::unique_ptr<HidDevice> OpenUnit(Transport& transport);

// True when an enumerated device with the unit's ids carries the unit's product string.
bool UnitPresent(Transport& transport);

}  // namespace zv::device
