/*
 * Builds the copy dialog's texts for one kind of record. Title picks a fixed caption, TargetRows
 * numbers the targets from the layout and area tables, and OffersParts decides whether the part
 * group is shown. Each function takes the kind as a raw number and has no state. An unknown kind
 * gets the design title and no rows.
 */
#include "dialogs/CopyTexts.h"

#include "model/Helpers.h"
#include "model/ImageAreas.h"
#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::copytexts {

namespace {

// Builds rows prefix + 1..count, zero-padded to width digits. It reserves two extra slots for the
// preset list's GLB and All rows.
std::vector<std::string> Numbered(const char* prefix, int count, int width) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(count) + 2);
  for (int n = 1; n <= count; ++n) rows.push_back(prefix + ZeroPadded(n, width));
  return rows;
}

}  // namespace

std::string Title(std::int64_t what) {
  switch (what) {
    case KindPst: return "Copy to Preset";
    case KindSng: return "Copy to Song";
    case KindSet: return "Copy to Setlist";
    case KindSw: return "Copy to Switch";
    default: return kDesignTitle;
  }
}

std::vector<std::string> TargetRows(std::int64_t what) {
  switch (what) {
    case KindPst: {
      std::vector<std::string> rows = Numbered("  Preset.", layout::pst::kPresets, 3);
      rows.emplace_back("  Preset.GLB");
      rows.emplace_back("  All Preset");
      return rows;
    }
    case KindSng: return Numbered("  Song.", kAreas[AreaSng].records, 3);
    case KindSet: return Numbered("  Setlist.", kAreas[AreaSet].records, 2);
    case KindSw: {
      std::vector<std::string> rows;
      rows.reserve(static_cast<std::size_t>(layout::sw::kRecords));
      // Rows run page by page, so row r is page r / kSwitches + 1 and switch r % kSwitches + 1.
      for (int page = 1; page <= layout::sw::kPages; ++page) {
        for (int sw = 1; sw <= layout::sw::kSwitches; ++sw) {
          rows.push_back("  PG." + std::to_string(page) + " - SW." + std::to_string(sw));
        }
      }
      return rows;
    }
    default: return {};
  }
}

bool OffersParts(std::int64_t what) { return what == KindPst; }

}  // namespace zv::copytexts
