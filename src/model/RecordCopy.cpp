/*
 * Carries out the copy requests of the pages on the image. StartCopyRequest opens a request in the
 * Module1 copy fields, and TakeCopyAnswer polls CopyDone on each timer tick. Once a request is
 * confirmed, CopyRecords dispatches on CopyWhat to either the preset part copy or the whole-record
 * copy. Both write only the data table and its matching title table, and report the written range
 * in a CopyOutcome. ShellTitleRefreshes turns that outcome into the records whose titles the shell
 * must redraw.
 */
#include "RecordCopy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Helpers.h"
#include "ImageAreas.h"
#include "Layout.h"

namespace zv {

namespace {

using layout::InRange;

// Copies record `source` of a table whole onto record `target`, both checked against the area's
// record count, and sets the target's title table entry to the copied title.
template <class Table, class SetTitle>
CopyOutcome CopyWhole(Module1& m, CopyKind kind, DeviceArea area, Table& table, std::int64_t source,
                      std::int64_t target, SetTitle setTitle) {
  // Starts with last = -1, so any early return reports that nothing was copied.
  CopyOutcome out{kind};
  const int records = kAreas[area].records;
  if (!InRange(source, records) || !InRange(target, records)) return out;
  out.first = out.last = static_cast<int>(target);
  out.titles = true;
  const auto saved = table[source];  // saved first: a copy onto itself stays well defined
  table[target] = saved;
  // The title is read after the copy and from the target, so it is the source's title.
  setTitle(out.first, TitleText(layout::TitleField(m, area, target)));
  return out;
}

CopyOutcome CopyPresets(Module1& m, std::int64_t source) {
  CopyOutcome out{KindPst};
  const auto range = layout::pst::PartRange(m.CopyArea);
  const int records = kAreas[AreaPst].records;
  // A part that PartRange maps to an empty byte range, a source outside 0..900 or a negative
  // target writes nothing.
  if (range.size() <= 0 || !InRange(source, records) || m.CopyAdd < 0) return out;

  // CopyAdd 5 writes record 5 only; CopyAdd 901 or more writes records 0 to 900.
  const bool all = m.CopyAdd >= kCopyAllPresets;
  out.first = all ? 0 : static_cast<int>(m.CopyAdd);
  out.last = all ? records - 1 : out.first;
  out.titles = m.CopyArea == PartAll || m.CopyArea == PartTtl;

  // The source is copied out first because, when every record is a target, the loop also
  // overwrites the source.
  const auto saved = m.DataPst[source];
  const auto from = saved.begin() + range.first;
  const auto to = saved.begin() + range.last + 1;
  for (int i = out.first; i <= out.last; ++i) {
    std::copy(from, to, m.DataPst[i].begin() + range.first);
  }

  if (out.titles) {
    const std::string title = TitleText(layout::TitleField(m, AreaPst, source));
    for (int i = out.first; i <= out.last; ++i) m.TtlPst[i] = title;
  }
  return out;
}

}  // namespace

void StartCopyRequest(Module1& m, CopyKind kind) {
  m.CopyWhat = kind;
  m.CopyDone = CopyPending;
  m.CopyArea = PartAll;
}

CopyAnswer TakeCopyAnswer(Module1& m) {
  switch (m.CopyDone) {
    case CopyCancelled: m.CopyDone = CopyPending; return CopyAnswer::Cancelled;
    case CopyConfirmed: m.CopyDone = CopyPending; return CopyAnswer::Confirmed;
    default: return CopyAnswer::Pending;
  }
}

CopyOutcome CopyRecords(Module1& m, std::int64_t source) {
  const std::int64_t target = m.CopyAdd;
  switch (m.CopyWhat) {
    case KindPst: return CopyPresets(m, source);
    case KindSng:
      return CopyWhole(m, KindSng, AreaSng, m.DataSng, source, target,
                       [&](int t, std::string title) { m.TtlSng[t] = std::move(title); });
    case KindSet:
      return CopyWhole(m, KindSet, AreaSet, m.DataSet, source, target,
                       [&](int t, std::string title) { m.TtlSet[t] = std::move(title); });
    case KindSw:
      return CopyWhole(m, KindSw, AreaSw, m.DataSw, source, target, [&](int t, std::string title) {
        m.TtlSw[t / layout::sw::kSwitches][t % layout::sw::kSwitches] = std::move(title);
      });
    default: return CopyOutcome{KindPst};
  }
}

std::vector<int> ShellTitleRefreshes(const CopyOutcome& out) {
  std::vector<int> records;
  if (!out.copied() || !out.titles || out.kind == KindSng) return records;
  // A copy to every preset yields 0..900 here; the clamp cuts off the global preset 900 and leaves
  // 0..899.
  const int last = out.kind == KindPst ? std::min(out.last, layout::pst::kPresets - 1) : out.last;
  for (int r = out.first; r <= last; ++r) records.push_back(r);
  return records;
}

}  // namespace zv
