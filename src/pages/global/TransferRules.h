#pragma once
// The page's five lists as a whole: their row titles, their context menus, the global bytes each
// section list reads from or writes to the unit, and what has to be shown again after the global
// record changed.
//
// A section write is a read-modify-write of the whole 64-byte record: the unit's record with the
// section replaced by the image's bytes becomes the image's record and is sent. Reads and writes
// act only on a complete record from the unit; a partial one changes nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::global {

enum class GlbList { kGeneral, kDevices, kSysEx, kAudio, kOthers };

// Global sections: 0 General Setting (bytes 0..15), 1 AUDIO (17..24), 2 OTHERS (27..36).
inline constexpr int kGeneralSection = 0;
inline constexpr int kAudioSection = 1;
inline constexpr int kOthersSection = 2;

// Section of a list; -1 for the device and SysEx lists.
int SectionOf(GlbList list);
// Bytes of a section; {0, -1} (none) for another section.
layout::ByteRange SectionBytes(std::int64_t section);

// Row titles of a list, row 0 first (4, 16, 64, 7 and 10 rows).
std::vector<std::string> RowTitles(GlbList list);

// Context menu items of a list: read, then write (offered only while ConnectDevice is 2).
struct MenuTexts {
  std::string_view read;
  std::string_view write;
};
MenuTexts MenuOf(GlbList list);

using GlbRecord = std::array<Byte, layout::glb::kBytes>;

// A section read: the section's bytes of the unit's record replace the image's. Returns false and
// changes nothing for another section or a record shorter than 64 bytes.
bool ApplySectionRead(DeviceImage& image, std::int64_t section, std::span<const Byte> unitRecord);

// A section write: the image's record becomes the unit's record with the section's bytes taken from
// the image; the result is what goes to the unit. Returns false and changes nothing for another
// section or a record shorter than 64 bytes.
bool MergeSectionWrite(DeviceImage& image, std::int64_t section, std::span<const Byte> unitRecord);

struct SectionRefresh {
  std::array<bool, layout::glb::kSections> sections{};  // sections whose lists show other bytes
  bool changePstOdr = false;                            // byte 18 (Loop12 Rtn) changed: Main.ChangePstOdr
  bool changeSngPis = false;                            // byte 29 (song entries) changed: Main.ChangeSngPis(0)
  bool operator==(const SectionRefresh&) const = default;
};
// What has to be shown again after the global record went from before to after.
SectionRefresh RefreshAfter(const GlbRecord& before, const GlbRecord& after);

}  // namespace zv::global
