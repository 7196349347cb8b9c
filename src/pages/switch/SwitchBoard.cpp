/*
 * Turns the page and switch picked on the board into a Selection, builds the board's texts, and
 * stores switch and page titles into the image. When the argument is out of range, a selection
 * change returns the current selection unchanged. A title store writes through the title field and
 * then reads it back, so the kept string matches what the bytes hold. TakePageTitle and
 * PageTitleBlockToSend move one page's slot between the unit's title block and the image.
 */
#include "pages/switch/SwitchBoard.h"

#include <algorithm>

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Titles.h"

namespace zv::sw {

namespace {

constexpr bool IsShownPage(std::int64_t page) { return layout::InRange(page, kPages); }

std::string NumberedLabel(std::string_view prefix, std::int64_t row) {
  // A row outside the entries gives an empty label; row 0 gives the prefix followed by "1".
  if (!layout::InRange(row, kEntries)) return {};
  return std::string(prefix) + std::to_string(row + 1);
}

}  // namespace

Selection SelectSwitch(const Selection& current, std::int64_t n) {
  if (!layout::InRange(n, kSwitches)) return current;
  // This is a fresh Selection: only page and switch carry over, and every other field takes
  // Selection's defaults.
  Selection s;
  s.page = current.page;
  s.swi = static_cast<int>(n);
  return s;
}

Selection ShowBlock(const Selection& current, std::int64_t row) {
  if (!layout::InRange(row, 2)) return current;
  Selection s = current;
  s.hold = static_cast<int>(row);
  // A block change resets both list rows to the first, because the old rows belonged to the other
  // block's lists.
  s.rowAud = 0;
  s.rowMidi = 0;
  return s;
}

std::optional<Selection> StepPage(const Selection& current, int step) {
  if (step != -1 && step != 1) return std::nullopt;
  const int page = current.page + step;
  // Stepping back from the first page or forward from the last gives nullopt. The new Selection
  // carries only the page.
  if (!IsShownPage(current.page) || !IsShownPage(page)) return std::nullopt;
  Selection s;
  s.page = page;
  return s;
}

std::string PageNumberText(std::int64_t page) {
  if (!IsShownPage(page)) return {};
  return "PAGE " + std::to_string(page + 1);
}

BoardTexts Board(const Module1& m, std::int64_t page) {
  BoardTexts b;
  if (!IsShownPage(page)) return b;
  b.pageNumber = PageNumberText(page);
  b.pageTitle = m.TtlPg[page];
  b.titles = m.TtlSw[page];
  return b;
}

std::string AudioRowLabel(std::int64_t row) { return NumberedLabel("  Audio.", row); }
std::string MidiRowLabel(std::int64_t row) { return NumberedLabel("  MIDI.", row); }

int InSwTxf(Module1& m, std::int64_t page, std::int64_t n, std::u32string_view text) {
  const int record = SwitchRecord(page, n);
  if (record < 0) return -1;
  const auto field = layout::TitleField(m, AreaSw, record);
  StoreTitle(field, text);
  // The title is read back from the field instead of copying the text, so the kept title is the
  // stored form.
  m.TtlSw[page][n] = TitleText(field);
  return record;
}

bool StorePageTitle(Module1& m, std::int64_t page, std::u32string_view text) {
  if (!IsShownPage(page)) return false;
  const auto field = layout::TitleField(m, AreaPgTtl, page);
  StoreTitle(field, text);
  m.TtlPg[page] = TitleText(field);
  return true;
}

bool TakePageTitle(DeviceImage& image, std::span<const Byte> unitBlock, std::int64_t page) {
  if (unitBlock.size() != kTitleBlockBytes || !IsShownPage(page)) return false;
  const auto from =
      unitBlock.subspan(static_cast<std::size_t>(layout::title::InBlock(static_cast<int>(page))), kTitleLength);
  std::ranges::copy(from, layout::TitleField(image, AreaPgTtl, page).begin());
  return true;
}

std::optional<std::array<Byte, kTitleBlockBytes>> PageTitleBlockToSend(const DeviceImage& image,
                                                                       std::span<const Byte> unitBlock,
                                                                       std::int64_t page) {
  if (unitBlock.size() != kTitleBlockBytes || !IsShownPage(page)) return std::nullopt;
  std::array<Byte, kTitleBlockBytes> block{};
  std::ranges::copy(unitBlock, block.begin());
  // Only this page's slot is replaced; every other title in the block is the unit's own.
  std::ranges::copy(layout::TitleField(image, AreaPgTtl, page),
                    block.begin() + layout::title::InBlock(static_cast<int>(page)));
  return block;
}

int MakeDefault(Module1& m, std::int64_t page, std::int64_t n) {
  const int record = SwitchRecord(page, n);
  if (record < 0) return -1;
  DefaultSwitch(m, record);
  // Titles are reread after the reset so that the titles kept in Module1 match the defaulted
  // bytes.
  ReadTtl(m);
  return record;
}

}  // namespace zv::sw
