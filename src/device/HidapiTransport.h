#pragma once

#include <string>

#include "device/Transport.h"

namespace zv::device {

// The real transport, over hidapi's hidraw backend.
class HidapiTransport final : public Transport {
 public:
  HidapiTransport();
  ~HidapiTransport() override;
  HidapiTransport(const HidapiTransport&) = delete;
  HidapiTransport& operator=(const HidapiTransport&) = delete;

  std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  std::unique_ptr<HidDevice> open(const std::string& path) override;
};

// hidapi's wide strings as UTF-8; code units that are no Unicode scalar value become U+FFFD.
std::string WideToUtf8(const wchar_t* text);

}  // namespace zv::device
