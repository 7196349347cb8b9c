#include <algorithm>
#include <cstring>

#include "device/Link.h"
#include "model/Helpers.h"
#include "model/ImageAreas.h"

namespace zv::device {

namespace {

Report Message(std::initializer_list<std::uint8_t> bytes) {
  Report r{};
  std::copy(bytes.begin(), bytes.end(), r.begin() + 1);
  return r;
}

std::uint8_t High(std::int64_t index) { return static_cast<std::uint8_t>((index >> 8) & 0xFF); }
std::uint8_t Low(std::int64_t index) { return static_cast<std::uint8_t>(index & 0xFF); }

// The identify poll neither pauses nor yields.
class NoTime final : public TimeService {
 public:
  void pause(int) override {}
  void yield() override {}
  std::int64_t nowMs() override { return 0; }
};

// The character whose code is `code`, as UTF-8.
std::string Latin1(std::uint8_t code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

}  // namespace

// ---- Requests ------------------------------------------------------------------------------

Report IdentifyRequest() { return Message({0xF1, 0x00, 0xF7}); }
Report HoldRequest() { return Message({0xF1, 0x0A, 0xF7}); }
Report ReleaseRequest() { return Message({0xF1, 0x0B, 0xF7}); }
Report ResetRequest() { return Message({0xF1, 0x7F, 0xF7}); }
Report NextChunkRequest() { return Message({0xF2, 0x06, 0xF7}); }

Report RecordReadRequest(int area, std::int64_t record) {
  return Message({0xF2, 0x09, static_cast<std::uint8_t>(area), High(record), Low(record), 0xF7});
}

Report RecordWriteHeader(int area, std::int64_t record) {
  return Message({0xF3, 0x09, static_cast<std::uint8_t>(area), High(record), Low(record), 0xF7});
}

Report ChunkReport(const std::uint8_t* chunk64) {
  Report r{};
  std::memcpy(r.data() + 1, chunk64, kReportSize - 1);
  return r;
}

Report RecallRequest(std::int64_t preset) { return Message({0xF4, 0x09, 0x00, High(preset), Low(preset), 0xF7}); }

Report FirmwareLineReport(const std::vector<std::uint8_t>& line) {
  Report r{};
  std::copy_n(line.begin(), std::min(line.size(), kReportSize - 1), r.begin() + 1);
  return r;
}

Report FirmwareProgressReport(int percent) {
  return Message({0xF1, 0x0F, static_cast<std::uint8_t>(std::clamp(percent, 0, 100)), 0xF7});
}

// ---- Session -------------------------------------------------------------------------------

namespace {

void Drain(HidDevice& device) {
  Answer stale{};
  for (int i = 0; i < kMaxDrainReads; ++i) {
    if (device.read(stale.data(), stale.size(), 0) <= 0) break;
  }
}

}  // namespace

int Session::exchangeRead(const Report& request, int waitMs, Answer& answer) {
  Drain(device_);
  device_.write(request.data(), request.size());
  answer.fill(0);
  const int n = device_.read(answer.data(), answer.size(), waitMs);
  if (n <= 0) {
    answer.fill(0);
    return 0;
  }
  return n;
}

bool Session::exchange(const Report& request, int waitMs, Answer* answer) {
  Answer local{};
  return exchangeRead(request, waitMs, answer != nullptr ? *answer : local) > 0;
}

bool Session::exchangeChunk(const Report& request, Answer& answer) {
  return exchangeRead(request, kShortWaitMs, answer) >= kChunkBytes;
}

void Session::send(const Report& request) {
  Drain(device_);
  device_.write(request.data(), request.size());
}

// ---- Connection monitor ----------------------------------------------------------------------

IdentifyResult ClassifyIdentify(const Answer& answer, int length) {
  Answer a{};
  std::copy_n(answer.begin(), std::clamp(length, 0, static_cast<int>(a.size())), a.begin());

  IdentifyResult result;
  result.connectionText = "Not Connected";
  if (length <= 0) return result;

  std::string serial = Latin1(a[3]);
  for (int i = 4; i <= 6; ++i) serial.append(ZeroPadded(a[i], 2));
  if (a[0] == 0xF0 && a[1] == 0x09 && a[2] == 0x00 && a[7] == 0xF7) {
    result.state = 1;
    result.connectionText = "Connected   SN:";
    result.connectionText.append(serial).append("  Update Mode");
  } else if (a[0] == 0xF0 && a[1] == 0x09 && a[2] == 0x01 && a[12] == 0xF7) {
    if (a[7] == 3 && a[8] >= 70 && a[8] <= 79) {
      result.state = 2;
      result.connectionText = "Connected  SN:";
      result.connectionText.append(serial)
          .append("  FW: ")
          .append(ZeroPadded(a[7], 1))
          .append(".")
          .append(ZeroPadded(a[8], 2));
    } else {
      result.incompatibleFirmware = true;
    }
  }
  return result;
}

IdentifyResult Identify(Transport& transport) {
  std::unique_ptr<HidDevice> device = OpenUnit(transport);
  if (!device) return ClassifyIdentify(Answer{}, 0);
  NoTime time;
  Session session(*device, time);
  Answer answer{};
  const int length = session.exchangeRead(IdentifyRequest(), kShortWaitMs, answer);
  return ClassifyIdentify(answer, length);
}

// ---- Recall and single requests ---------------------------------------------------------------

std::optional<bool> SendAlone(Transport& transport, const Report& request, int waitMs) {
  std::unique_ptr<HidDevice> device = OpenUnit(transport);
  if (!device) return std::nullopt;
  NoTime time;
  Session session(*device, time);
  if (waitMs <= 0) {
    session.send(request);
    return true;
  }
  return session.exchange(request, waitMs);
}

}  // namespace zv::device
