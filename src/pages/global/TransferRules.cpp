/*
 * Supports the global page's transfers with the unit. It supplies each list's menu texts and row
 * titles and each section's byte range. It copies a section from a record read from the unit into
 * the image, and merges the image's section into the unit's record before a write. RefreshAfter
 * compares two records to tell which sections and dependent pages must be redrawn. Only the
 * General, Audio and Others lists have a section; the Devices and SysEx lists give -1.
 */
#include "pages/global/TransferRules.h"

#include <algorithm>

#include "pages/global/AudioRules.h"
#include "pages/global/DeviceRules.h"
#include "pages/global/GeneralRules.h"
#include "pages/global/OthersRules.h"
#include "pages/global/SysExRules.h"

namespace zv::global {

namespace {

namespace glb = layout::glb;
using layout::InRange;

}  // namespace

MenuTexts MenuOf(GlbList list) {
  switch (list) {
    case GlbList::kGeneral: return {"Read General Setting from Zandorvik", "Write General Setting to Zandorvik"};
    case GlbList::kDevices: return {"Read Device List from Zandorvik", "Write Device List to Zandorvik"};
    case GlbList::kSysEx: return {"Read MIDI SysEx from Zandorvik", "Write MIDI SysEx to Zandorvik"};
    case GlbList::kAudio: return {"Read AUDIO from Zandorvik", "Write AUDIO to Zandorvik"};
    case GlbList::kOthers: return {"Read OTHERS from Zandorvik", "Write OTHERS to Zandorvik"};
  }
  return {};
}

namespace {

bool Changed(const GlbRecord& before, const GlbRecord& after, layout::ByteRange r) {
  // The range is inclusive, so the end iterator is last + 1.
  return !std::equal(before.begin() + r.first, before.begin() + r.last + 1, after.begin() + r.first);
}

}  // namespace

int SectionOf(GlbList list) {
  switch (list) {
    case GlbList::kGeneral: return kGeneralSection;
    case GlbList::kAudio: return kAudioSection;
    case GlbList::kOthers: return kOthersSection;
    default: return -1;
  }
}

layout::ByteRange SectionBytes(std::int64_t section) {
  // Any other section gets {0, -1}, where last lies before first.
  return InRange(section, glb::kSections) ? glb::kSectionRange[static_cast<std::size_t>(section)]
                                          : layout::ByteRange{0, -1};
}

std::vector<std::string> RowTitles(GlbList list) {
  std::vector<std::string> titles;
  switch (list) {
    case GlbList::kGeneral:
      for (auto t : MidiRowTitles()) titles.emplace_back(t);
      break;
    case GlbList::kDevices:
      for (int d = 0; d < kDevRows; ++d) titles.push_back(DevRowTitle(d));
      break;
    case GlbList::kSysEx:
      for (int n = 0; n < kSysExRows; ++n) titles.push_back(SysExRowTitle(n));
      break;
    case GlbList::kAudio:
      for (int r = 0; r < kAudioRows; ++r) titles.push_back(AudioRowTitle(r));
      break;
    case GlbList::kOthers:
      for (int r = 0; r < kOthersRows; ++r) titles.push_back(OthersRowTitle(r));
      break;
  }
  return titles;
}

bool ApplySectionRead(DeviceImage& image, std::int64_t section, std::span<const Byte> unitRecord) {
  const layout::ByteRange r = SectionBytes(section);
  // The unit's record must be at least as long as the image's record. Only the section's bytes are
  // copied; the rest of the image keeps its values.
  if (r.size() <= 0 || unitRecord.size() < image.DataGlb.size()) return false;
  std::copy(unitRecord.begin() + r.first, unitRecord.begin() + r.last + 1, image.DataGlb.begin() + r.first);
  return true;
}

bool MergeSectionWrite(DeviceImage& image, std::int64_t section, std::span<const Byte> unitRecord) {
  const layout::ByteRange r = SectionBytes(section);
  if (r.size() <= 0 || unitRecord.size() < image.DataGlb.size()) return false;
  // The merge starts from the unit's record and overlays only the section. Assigning the result
  // back makes every byte of the image outside the section take the unit's value.
  GlbRecord merged{};
  std::copy_n(unitRecord.begin(), merged.size(), merged.begin());
  std::copy(image.DataGlb.begin() + r.first, image.DataGlb.begin() + r.last + 1, merged.begin() + r.first);
  image.DataGlb = merged;
  return true;
}

SectionRefresh RefreshAfter(const GlbRecord& before, const GlbRecord& after) {
  SectionRefresh refresh;
  for (int s = 0; s < glb::kSections; ++s) {
    refresh.sections[s] = Changed(before, after, glb::kSectionRange[s]);
  }
  // The Loop12 return byte and the song entry count each flag a dependent page. The entry count
  // flag matches the changeSngPis that StoreOthers reports.
  refresh.changePstOdr = before[glb::kLoop12Rtn] != after[glb::kLoop12Rtn];
  refresh.changeSngPis = before[glb::kSongEntries] != after[glb::kSongEntries];
  return refresh;
}

}  // namespace zv::global
