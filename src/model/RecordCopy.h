#pragma once
// The copy of records within the image that the copy request asks for: a preset (whole, or its
// audio, MIDI or title part) to one preset, the global preset or every preset record; a song, a
// setlist or a switch to another of its kind. Only the image and the title tables change.

#include <cstdint>
#include <vector>

#include "Module1.h"

namespace zv {

// CopyAdd of a preset copy to every preset record 0..900 (any larger value means the same).
inline constexpr std::int64_t kCopyAllPresets = 901;

// A "Copy to" item before it shows the copy dialog: CopyWhat := kind, CopyDone := 0,
// CopyArea := 0; CopyAdd keeps the last confirmed target.
void StartCopyRequest(Module1& m, CopyKind kind);

// What a copy timer's tick found in CopyDone.
enum class CopyAnswer { Pending, Cancelled, Confirmed };

// One copy timer tick: Cancelled and Confirmed consume the answer (CopyDone := 0; the caller stops
// its timer and, for Confirmed, calls CopyRecords); any other value is left as it is (Pending).
CopyAnswer TakeCopyAnswer(Module1& m);

// What a copy changed.
struct CopyOutcome {
  CopyKind kind = KindPst;
  int first = 0;  // target records first..last were written, in ascending order
  int last = -1;  // last < first: nothing was written (a request outside its kind's ranges)
  // The title field was among the copied bytes: the title table entries of the targets
  // (TtlPst, TtlSng, TtlSet or TtlSw) now hold the source's title. Always true for songs,
  // setlists and switches; for presets with the parts All and Title only.
  bool titles = false;

  bool copied() const { return last >= first; }
  int count() const { return copied() ? last - first + 1 : 0; }
};

// Carries out the request in m.CopyWhat, m.CopyArea (presets only) and m.CopyAdd from record
// `source` of that kind. Presets: the bytes of the part (CopyArea 0..3) go to record CopyAdd
// (0..900) or, for CopyAdd >= 901, to records 0..900 in turn, the source included (a copy onto
// itself writes the same bytes). Songs (0..899), setlists (0..63) and switches (0..95) are copied
// whole to record CopyAdd. A kind, part, source or target outside its range writes nothing.
CopyOutcome CopyRecords(Module1& m, std::int64_t source);

// The records whose new title the shell's refresh is told of after a copy, in ascending order:
// ChangePstTtl for preset targets 0..899 when the title was copied (never the global preset),
// ChangeSetTtl for a setlist, ChangeSwTtl for a switch. Song titles show on their own page only.
std::vector<int> ShellTitleRefreshes(const CopyOutcome& out);

}  // namespace zv
