/*
 * Translates between a preset record's title, tempo and volume bytes and the rows of the title
 * field and the popups. Each reader returns -1 for a record or byte that no row shows. Each writer
 * checks the record, volume and row first and returns false without writing. The BPM mapping
 * between code and row is left to layout::bpm::Row and layout::bpm::Code.
 */
#include "pages/preset/PresetTitleRules.h"

#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "pages/preset/PresetListRules.h"

namespace zv::preset {

namespace {

using layout::InRange;

constexpr bool IsRecord(std::int64_t record) { return InRange(record, kAreas[AreaPst].records); }

// Maps the public volume number to its byte offset; any value other than kVolA maps to B, so
// callers check IsVolume first.
int VolumeByte(int volume) { return volume == kVolA ? layout::pst::kVolA : layout::pst::kVolB; }
bool IsVolume(int volume) { return volume == kVolA || volume == kVolB; }

}  // namespace

std::string StorePresetTitle(Module1& m, std::int64_t record, std::u32string_view typed) {
  if (!IsRecord(record)) return {};
  const auto field = layout::TitleField(m, AreaPst, record);
  StoreTitle(field, typed);
  // TtlPst is rebuilt from the stored field, so the list shows what was stored rather than what
  // was typed.
  m.TtlPst[record] = TitleText(field);
  return m.TtlPst[record];
}

Choices BpmChoices() {
  Choices c;
  c.reserve(layout::bpm::kRows);
  c.push_back({"Global", layout::bpm::kGlobal});
  // Row 0 is Global, the numeric rows follow from bpm::kFirst upward, then Same and None; each
  // row's value is its code.
  for (int n = layout::bpm::kFirst; n <= layout::bpm::kLast; ++n) c.push_back({ZeroPadded(n, 3), n});
  c.push_back({"Same", layout::bpm::kSame});
  c.push_back({"None", layout::bpm::kNone});
  return c;
}

int BpmRow(const DeviceImage& image, std::int64_t record) {
  if (!IsRecord(record)) return -1;
  return layout::bpm::Row(image.DataPst[record][layout::pst::kTempo]);
}

bool StoreBpm(DeviceImage& image, std::int64_t record, std::int64_t row) {
  // The code is looked up first; a negative code marks a row without one, and nothing is written
  // unless both checks pass.
  const int code = layout::bpm::Code(row);
  if (!IsRecord(record) || code < 0) return false;
  image.DataPst[record][layout::pst::kTempo] = static_cast<Byte>(code);
  return true;
}

Choices VolumeChoices() {
  Choices c;
  c.reserve(layout::vol::kRows);
  for (int r = 0; r < layout::vol::kRows; ++r) c.push_back({layout::vol::RowText(r), r});
  return c;
}

int VolumeRow(const DeviceImage& image, std::int64_t record, int volume) {
  if (!IsRecord(record) || !IsVolume(volume)) return -1;
  const int index = image.DataPst[record][VolumeByte(volume)];
  // The stored index is the row itself; an index outside vol::kRows, such as 200, gives -1.
  return InRange(index, layout::vol::kRows) ? index : -1;
}

bool StoreVolume(DeviceImage& image, std::int64_t record, int volume, std::int64_t row) {
  if (!IsRecord(record) || !IsVolume(volume) || !InRange(row, layout::vol::kRows)) return false;
  image.DataPst[record][VolumeByte(volume)] = static_cast<Byte>(row);
  return true;
}

}  // namespace zv::preset
