/*
 * Builds the expression pedal box from the six bytes of a preset record that start at
 * pst::kPedalSelect, and writes choices back into them. The Select byte (popup 0) gates everything
 * else. While it is 0, PedalRows hands out empty rows for popups 1..5, PedalRow gives -1 and
 * StorePedal refuses them. PedalViewOf combines PedalRows and PedalRow for each popup with a
 * caption text and colour. A Select choice also rewrites the next five bytes from kPedalResets, so
 * the box must be refilled after it.
 */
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

// Byte 104 of a record in the table is not 0: the preset's own pedal setting ("Preset").
bool OwnSetting(const DeviceImage& image, std::int64_t record) { return image.DataPst[record][pst::kPedalSelect] != 0; }

constexpr std::array<const char*, kPedalPopups> kCaptions{"Select",     "Device",     "CC#",
                                                          "Max. Value", "Min. Value", "Beg. Value"};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDim = 0x222222;
// Value stored for the "None" row; it is one past the last numeric row, so row and value stay
// equal.
constexpr int kNone = 128;
constexpr int kValues = 128;  // "000" .. "127"
constexpr int kDevices = 16;

// Rows of popup k; the same count for every image.
constexpr int RowCount(int popup) {
  // These counts match the lists PedalChoices builds; for example, popup 2 has 129 rows: 128
  // numbers and then None.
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
      // Only popups 2 and 5 have a count above 128, so only they get "None" as row 128.
      if (RowCount(popup) > kValues) c.push_back({"None", kNone});
      break;
    default: break;
  }
  return c;
}

std::vector<std::string> PedalCaptions(int popup) {
  if (popup == 0) return {kCaptions[0]};
  // Popups 1..5 get two captions, the "Null" and name pair that PedalViewOf switches between.
  if (popup > 0 && popup < kPedalPopups) return {"Null", kCaptions[static_cast<std::size_t>(popup)]};
  return {};
}

Choices PedalRows(const Module1& m, std::int64_t record, int popup) {
  // The Select rows do not depend on the record, so even a record outside the table gets Global
  // and Preset here.
  if (popup == 0) return PedalChoices(m, 0);  // for any record
  return IsRecord(record) && OwnSetting(m, record) ? PedalChoices(m, popup) : Choices{};
}

int PedalRow(const Module1& m, std::int64_t record, int popup) {
  // Unlike PedalRows, even Select gives -1 for a record outside the table.
  if (!IsRecord(record) || !InRange(popup, kPedalPopups) || (popup != 0 && !OwnSetting(m, record))) return -1;
  // Row r stands for value r in every pedal popup.
  const int value = m.DataPst[record][pst::kPedalSelect + popup];
  // A byte at or above the row count selects no row. Max. Value 128 gives -1 because RowCount(3)
  // is 128. Select 1 gives row 1 ("Preset"), but Select 5 gives -1 even though it counts as an own
  // setting.
  return value < RowCount(popup) ? value : -1;
}

PedalView PedalViewOf(const Module1& m, std::int64_t record) {
  PedalView v;
  v.own = IsRecord(record) && OwnSetting(m, record);
  for (int k = 0; k < kPedalPopups; ++k) {
    // Select is always shown. The other popups are shown only with an own setting; otherwise they
    // read "Null" in dim grey and are disabled.
    const bool shown = k == 0 || v.own;
    v.captions[k] = shown ? kCaptions[k] : "Null";
    v.captionColours[k] = shown ? kWhite : kDim;
    v.enabled[k] = shown;
    v.rows[k] = PedalRows(m, record, k);
    v.selected[k] = PedalRow(m, record, k);
  }
  return v;
}

bool StorePedal(DeviceImage& image, std::int64_t record, int popup, std::int64_t row) {
  // RowCount returns 0 for a popup outside 0..5, so this range test also refuses any unknown
  // popup.
  if (!IsRecord(record) || !InRange(row, RowCount(popup))) return false;
  if (popup != 0 && !OwnSetting(image, record)) return false;
  auto& rec = image.DataPst[record];
  // Row r stands for value r in every pedal popup.
  rec[pst::kPedalSelect + popup] = static_cast<Byte>(row);
  if (popup == 0) {
    // The five reset bytes are written after every Select store, even when the same row is chosen
    // again.
    std::copy(kPedalResets.begin(), kPedalResets.end(), rec.begin() + pst::kPedalDevice);
  }
  return true;
}

}  // namespace zv::preset
