/*
 * Builds the row texts and colours of the 901-row preset list, resets a record, and carries out
 * drag-and-drop moves. The drag functions only change a PresetDrag. DropObjectOnRow is the only
 * drag step that touches the model: it moves DataPst records through MoveItem and then rebuilds
 * every TtlPst entry. MakeDefault rebuilds just the title of the record it reset.
 */
#include "pages/preset/PresetListRules.h"

#include <algorithm>

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/ListMove.h"

namespace zv::preset {

namespace {

using layout::InRange;
constexpr int kLastRow = kListRows - 1;

// The title table entry is read out of the record's title field bytes, so it must be rebuilt after
// any change to those bytes.
void RebuildTitle(Module1& m, int record) { m.TtlPst[record] = TitleText(layout::TitleField(m, AreaPst, record)); }

}  // namespace

std::string PresetNumberText(std::int64_t record) {
  if (!InRange(record, kListRows)) return {};
  if (record == layout::pst::kGlobalPreset) return " P.GLB";
  // The number is one-based: record 0 shows " P.001" and record 899 shows " P.900".
  return " P." + ZeroPadded(record + 1, 3);
}

std::vector<ListRow> PresetListRows(const Module1& m) {
  std::vector<ListRow> rows;
  rows.reserve(kListRows);
  for (int r = 0; r < kListRows; ++r) rows.push_back({PresetNumberText(r), m.TtlPst[r]});
  return rows;
}

std::uint32_t RowBackground(bool selected, bool dragging) {
  if (selected) return 0x008000;
  // The selection colour wins over the drag grey.
  return dragging ? 0x4F4F4F : 0x000000;
}

std::uint32_t RowTextColour(bool selected) { return selected ? 0x000000 : 0xFFFFFF; }

void MakeDefault(Module1& m, std::int64_t row) {
  if (!InRange(row, kListRows)) return;
  DefaultPreset(m, row);
  RebuildTitle(m, static_cast<int>(row));
}

bool DragRow(PresetDrag& drag, std::int64_t row) {
  if (!InRange(row, kListRows)) return false;
  drag.running = true;
  drag.over = true;
  drag.dragRow = static_cast<int>(row);
  drag.dropRow = drag.dragRow;
  return true;
}

void DragEnter(PresetDrag& drag) { drag.over = true; }

int DragReorderRows(PresetDrag& drag, std::int64_t newPosition) {
  // The position is clamped into the list: 950 becomes 900 and -3 becomes 0.
  drag.dropRow = static_cast<int>(std::clamp<std::int64_t>(newPosition, 0, kLastRow));
  return drag.dropRow;
}

void DragExit(PresetDrag& drag) { drag.over = false; }

void DragEnded(PresetDrag& drag) {
  drag.running = false;
  drag.over = false;
}

DropOutcome DropObjectOnRow(Module1& m, PresetDrag& drag) {
  DropOutcome out;
  out.row = drag.dropRow;
  const bool started = drag.running;
  // The flags are cleared before anything else, so every drop leaves a clean drag state; out.row
  // was taken before that.
  DragEnded(drag);
  if (!started) return out;
  // The span covers all of DataPst, so the global preset record can move as well.
  const ListMove move = MoveItem(std::span(m.DataPst), 1, drag.dragRow, drag.dropRow);
  if (!move.moved) return out;
  out.moved = true;
  out.first = move.first;
  out.last = move.last;
  // Every title is rebuilt, not only those of rows first..last.
  for (int r = 0; r < kListRows; ++r) RebuildTitle(m, r);
  return out;
}

}  // namespace zv::preset
