/*
 * Wraps hidapi behind the program's transport seam. The transport initializes the library in its
 * constructor and shuts it down in its destructor. It lists devices with the given vendor and
 * product ids as path and product-name pairs, and opens a path into a HidapiDevice that owns the
 * handle and closes it when destroyed. Product names arrive as wide strings and are turned into
 * UTF-8.
 */
#include "device/HidapiTransport.h"

#include <hidapi.h>

#include <string>
#include <type_traits>

namespace zv::device {

namespace {

class HidapiDevice final : public HidDevice {
 public:
  explicit HidapiDevice(hid_device* device) : device_(device) {}
  ~HidapiDevice() override { hid_close(device_); }
  HidapiDevice(const HidapiDevice&) = delete;
  HidapiDevice& operator=(const HidapiDevice&) = delete;

  int write(const std::uint8_t* data, std::size_t length) override { return hid_write(device_, data, length); }

  int read(std::uint8_t* data, std::size_t length, int timeoutMs) override {
    // The handle is switched to nonblocking before every read, so a read that finds nothing
    // pending returns instead of blocking.
    hid_set_nonblocking(device_, 1);
    return hid_read_timeout(device_, data, length, timeoutMs);
  }

 private:
  hid_device* device_;
};

// Encodes one code point in 1 to 4 bytes, chosen by its range; for example, U+00E9 gives 0xC3
// (0xC0 | 0xE9 >> 6) then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string WideToUtf8(const wchar_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (; *text != L'\0'; ++text) {
    // Going through the unsigned wchar_t keeps a signed 16- or 32-bit wchar_t from sign-extending
    // into a huge code point.
    auto c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(*text));
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    AppendUtf8(out, c);
  }
  return out;
}

HidapiTransport::HidapiTransport() { hid_init(); }

HidapiTransport::~HidapiTransport() { hid_exit(); }

std::vector<HidDeviceInfo> HidapiTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
  std::vector<HidDeviceInfo> devices;
  hid_device_info* list = hid_enumerate(vendorId, productId);
  for (hid_device_info* d = list; d != nullptr; d = d->next) {
    // A null path becomes an empty string, and a null product string converts to an empty one.
    devices.push_back({d->path != nullptr ? d->path : "", WideToUtf8(d->product_string)});
  }
  // The list is freed only after every entry has been copied into strings the vector owns.
  hid_free_enumeration(list);
  return devices;
}

std::unique_ptr<HidDevice> HidapiTransport::open(const std::string& path) {
  hid_device* device = hid_open_path(path.c_str());
  if (device == nullptr) return nullptr;
  return std::make_unique<HidapiDevice>(device);
}

}  // namespace zv::device
