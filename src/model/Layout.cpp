/*
 * Looks up title fields and builds volume row text for the layout. TitleFieldOf serves both
 * TitleField overloads and yields a mutable or const span to match the image.
 */
#include "Layout.h"

#include <cstdlib>

namespace zv::layout {

namespace {

template <typename Image>
auto TitleFieldOf(Image& image, std::int64_t area, std::int64_t index) {
  auto at = [&](auto& rec, int offset) { return Slice(rec, offset, kTitleLength); };
  // none takes the span type the lambda yields for this image. Every branch therefore returns the
  // same type, and the caller's const-ness carries through.
  const decltype(at(image.DataGlb, 0)) none{};
  switch (area) {
    case AreaPst: return InRange(index, kAreas[AreaPst].records) ? at(image.DataPst[index], title::kPst) : none;
    case AreaSng: return InRange(index, kAreas[AreaSng].records) ? at(image.DataSng[index], title::kSng) : none;
    case AreaSet: return InRange(index, kAreas[AreaSet].records) ? at(image.DataSet[index], title::kSet) : none;
    case AreaSw: return InRange(index, kAreas[AreaSw].records) ? at(image.DataSw[index], title::kSw) : none;
    case AreaPgTtl:
      return InRange(index, title::kBlockTitles) ? at(image.DataPgTtl, title::InBlock(static_cast<int>(index))) : none;
    case AreaDevTtl:
      return InRange(index, title::kBlockTitles) ? at(image.DataDevTtl, title::InBlock(static_cast<int>(index))) : none;
    // The SysEx, device table, global and service areas have no title field, and unknown codes
    // also land here.
    default: return none;
  }
}

}  // namespace

std::span<Byte> TitleField(DeviceImage& image, std::int64_t area, std::int64_t index) {
  return TitleFieldOf(image, area, index);
}

std::span<const Byte> TitleField(const DeviceImage& image, std::int64_t area, std::int64_t index) {
  return TitleFieldOf(image, area, index);
}

std::string vol::RowText(std::int64_t row) {
  if (!InRange(row, kRows)) return {};
  // Row 0 gives -97 half decibels, so "-48.5 dB". Row 97 gives " 0.0 dB" and row 127 gives "+15.0
  // dB".
  const int half = HalfDb(row);
  const char sign = half < 0 ? '-' : half > 0 ? '+' : ' ';
  const int magnitude = std::abs(half);
  return sign + std::to_string(magnitude / 2) + (magnitude % 2 ? ".5" : ".0") + " dB";
}

}  // namespace zv::layout
