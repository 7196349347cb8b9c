/*
 * Finds the unit among the HID devices with the expected vendor and product ids: the first one
 * whose product string matches exactly. OpenUnit opens its path, while UnitPresent only
 * enumerates.
 */
#include "device/Transport.h"

namespace zv::device {

namespace {

const HidDeviceInfo* FindUnit(const std::vector<HidDeviceInfo>& devices) {
  for (const HidDeviceInfo& info : devices) {
    if (info.product == kProductString) return &info;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<HidDevice> OpenUnit(Transport& transport) {
  const std::vector<HidDeviceInfo> devices = transport.enumerate(kVendorId, kProductId);
  const HidDeviceInfo* unit = FindUnit(devices);
  // Finding no matching device gives nullptr without opening anything.
  if (unit == nullptr) return nullptr;
  return transport.open(unit->path);
}

bool UnitPresent(Transport& transport) { return FindUnit(transport.enumerate(kVendorId, kProductId)) != nullptr; }

}  // namespace zv::device
