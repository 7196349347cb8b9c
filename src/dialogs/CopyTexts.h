#pragma once
// The copy dialog's texts by the kind of record copied (CopyWhat): its title and its target rows.
// Row r of a kind's list is the target index r of the copy request.

#include <cstdint>
#include <string>
#include <vector>

namespace zv::copytexts {

// The title before the dialog has named a kind, kept for a kind it does not know.
inline constexpr const char* kDesignTitle = "Copy";

// "Copy to Preset", "Copy to Song", "Copy to Setlist", "Copy to Switch"; kDesignTitle otherwise.
std::string Title(std::int64_t what);

// The target rows: presets "  Preset.001".."  Preset.900", "  Preset.GLB", "  All Preset";
// songs "  Song.001".."  Song.900"; setlists "  Setlist.01".."  Setlist.64"; switches
// "  PG.1 - SW.1".."  PG.8 - SW.12", page by page. None for another kind.
std::vector<std::string> TargetRows(std::int64_t what);

// The part group (All, Audio, MIDI, Title) is offered for presets only.
bool OffersParts(std::int64_t what);

}  // namespace zv::copytexts
