/*
 * Maps an area code and record index to a span over the matching DeviceImage table. One template
 * serves both the mutable and the const overload, so the two always agree.
 */
#include "ImageAreas.h"

namespace zv {

namespace {

template <typename Image, typename Span>
Span RecordOf(Image& image, std::int64_t area, std::int64_t record) {
  // One-record areas accept only record 0, because kAreas gives them a single record. Their whole
  // table is returned as that record.
  if (!IsArea(area) || record < 0 || record >= kAreas[area].records) return {};
  switch (area) {
    case AreaPst: return Span(image.DataPst[record]);
    case AreaSng: return Span(image.DataSng[record]);
    case AreaSet: return Span(image.DataSet[record]);
    case AreaSw: return Span(image.DataSw[record]);
    case AreaPgTtl: return Span(image.DataPgTtl);
    case AreaSys: return Span(image.DataSys[record]);
    case AreaDevTtl: return Span(image.DataDevTtl);
    case AreaDevInfo: return Span(image.DataDevInfo);
    case AreaGlb: return Span(image.DataGlb);
    case AreaSec: return Span(image.DataSec);
  }
  return {};
}

}  // namespace

std::span<Byte> Record(DeviceImage& image, std::int64_t area, std::int64_t record) {
  return RecordOf<DeviceImage, std::span<Byte>>(image, area, record);
}

std::span<const Byte> Record(const DeviceImage& image, std::int64_t area, std::int64_t record) {
  return RecordOf<const DeviceImage, std::span<const Byte>>(image, area, record);
}

}  // namespace zv
