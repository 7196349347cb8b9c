#include "pages/preset/PedalRules.h"

#include <algorithm>

#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "pages/preset/PresetListRules.h"

namespace zv::preset {

namespace {

using layout::InRange;
namespace pst = layout::pst;

constexpr bool IsRecord(std::int64_t record) { return InRange(record, kAreas[AreaPst].records); }

constexpr std::array<const char*, kPedalPopups> kCaptions{"Select",     "Device",     "CC#",
                                                          "Max. Value", "Min. Value", "Beg. Value"};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDim = 0x222222;
constexpr int kNone = 128;
constexpr int kValues = 128;  // "000" .. "127"
constexpr int kDevices = 16;

// Rows of popup k; the same count for every image.
constexpr int RowCount(int popup) {
  switch (popup) {
    case 0: return 2;
    case 1: return kDevices;
    case 2:
    case 5: return kValues + 1;
    case 3:
    case 4: return kValues;
    default: return 0;
  }
}

}  // namespace

Choices PedalChoices(const Module1& m, int popup) {
  Choices c;
  switch (popup) {
    case 0: c = {{"Global", 0}, {"Preset", 1}}; break;
    case 1:
      for (int d = 0; d < kDevices; ++d) c.push_back({m.TtlDev[d], d});
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      c.reserve(kValues + 1);
      for (int n = 0; n < kValues; ++n) c.push_back({ZeroPadded(n, 3), n});
      if (RowCount(popup) > kValues) c.push_back({"None", kNone});
      break;
    default: break;
  }
  return c;
}

std::vector<std::string> PedalCaptions(int popup) {
  if (popup == 0) return {kCaptions[0]};
  if (popup > 0 && popup < kPedalPopups) return {"Null", kCaptions[static_cast<std::size_t>(popup)]};
  return {};
}

PedalView PedalViewOf(const Module1& m, std::int64_t record) {
  PedalView v;
  v.captions[0] = kCaptions[0];
  v.captionColours[0] = kWhite;
  v.enabled[0] = true;
  v.rows[0] = PedalChoices(m, 0);
  v.selected.fill(-1);
  const Byte* bytes = IsRecord(record) ? &m.DataPst[record][pst::kPedalSelect] : nullptr;
  if (bytes) v.selected[0] = RowOf(v.rows[0], bytes[0]);
  v.own = bytes && bytes[0] != 0;
  for (int k = 1; k < kPedalPopups; ++k) {
    v.captions[k] = v.own ? kCaptions[k] : "Null";
    v.captionColours[k] = v.own ? kWhite : kDim;
    v.enabled[k] = v.own;
    if (!v.own) continue;
    v.rows[k] = PedalChoices(m, k);
    v.selected[k] = RowOf(v.rows[k], bytes[k]);
  }
  return v;
}

bool StorePedal(DeviceImage& image, std::int64_t record, int popup, std::int64_t row) {
  if (!IsRecord(record) || !InRange(row, RowCount(popup))) return false;
  auto& rec = image.DataPst[record];
  // Row r stands for value r in every pedal popup.
  rec[pst::kPedalSelect + popup] = static_cast<Byte>(row);
  if (popup == 0) {
    std::copy(kPedalResets.begin(), kPedalResets.end(), rec.begin() + pst::kPedalDevice);
  }
  return true;
}

}  // namespace zv::preset
