#pragma once
// Rules of the preset list: its row texts and colours, the context menu by connection state, the
// reset of a record to its factory contents, and the move of a record by drag and drop.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Module1.h"

namespace zv::preset {

inline constexpr int kListRows = 901;  // presets 0..899, then the global preset

// Column 0 of list row `record`: " P.001" .. " P.900", " P.GLB" for record 900; empty for any
// other record.
std::string PresetNumberText(std::int64_t record);

struct ListRow {
  std::string number;  // column 0
  std::string title;   // column 1: the title table entry
  bool operator==(const ListRow&) const = default;
};
// The 901 rows of the preset list.
std::vector<ListRow> PresetListRows(const Module1& m);

// Cell colours (0xRRGGBB): green when selected, grey while a drag is over the list, else black;
// text black on a selected row, white otherwise.
std::uint32_t RowBackground(bool selected, bool dragging);
std::uint32_t RowTextColour(bool selected);

// "Set to Default": record `row` (0..900) takes its factory contents ("Global.Pst" for the global
// preset) and its title table entry follows. Nothing for another row.
void MakeDefault(Module1& m, std::int64_t row);

// Drag state of the preset list.
struct PresetDrag {
  bool running = false;  // a row drag that started in the list has not ended: the page is busy
  bool over = false;     // DragPstIng: a drag is over the list (unselected rows are grey)
  int dragRow = 0;       // DragPstRow
  int dropRow = 0;       // DropPstRow
};

// Drag start on `row`: false (and nothing starts) for a row outside 0..900. The drop row starts
// at the drag row, so a drop without a reorder notice moves nothing.
bool DragRow(PresetDrag& drag, std::int64_t row);
void DragEnter(PresetDrag& drag);
// Reorder notice: the drop row := the new position, clamped to 0..900; returns the row that the
// list selects (with the page busy, so the selection neither refills nor recalls).
int DragReorderRows(PresetDrag& drag, std::int64_t newPosition);
// The drag left the list: the rows are no longer grey, but the page stays busy until the drag
// ends, so a drag that leaves and returns recalls and selects nothing.
void DragExit(PresetDrag& drag);
// The drag ended in any other way (dropped elsewhere, cancelled): every flag is cleared.
void DragEnded(PresetDrag& drag);

struct DropOutcome {
  bool moved = false;  // records moved: the page shows `row` (DisplayInitial) and tells the
                       // songs page of the titles of records first..last
  int row = 0;         // DropPstRow: where the dragged record now stands
  int first = 0;       // rows whose record changed
  int last = -1;
};
// Drop: moves record dragRow to dropRow (the model's list move over all 901 rows, the global preset
// row included) and rebuilds TtlPst; nothing when both are equal or when
// no drag started in the list. Every flag is cleared.
DropOutcome DropObjectOnRow(Module1& m, PresetDrag& drag);

}  // namespace zv::preset
