/*
 * Holds the two routing lines as an 18-column working grid, read and written through
 * bounds-checked accessors, and converts it to and from the 32 stored bytes. OrderSearch and
 * OrderEndOf find codes. OL's column bounds OrderArrange and the loop-12 check. PushLeft,
 * PushRight and OrderArrange reshape the grid column by column. ReadRouting and StoreRouting move
 * the bytes between a preset record at pst::kLineA and RouteBytes, and both ignore a record
 * outside DataPst.
 */
#include "pages/preset/RoutingGrid.h"

#include <algorithm>

namespace zv::preset {

namespace {

using namespace layout;

constexpr int kEmpty = route::kEmpty;
constexpr int kWire = route::kWire;

// At and Set both go through this test, so a read outside gives kEmpty and a write outside is
// dropped.
bool InGrid(int line, int pos) { return InRange(line, kRouteLines) && InRange(pos, kRouteWork); }

// Stable shift of the items of columns s..u over the wires to their left, line A then line B.
// An empty cell inside the range is never moved and no item passes it.
void Pack(OrderGrid& grid, int s, int u) {
  // Each cell k is bubbled left while its left neighbour is a wire. With s=2 and cells 2..4 =
  // wire, wire, X, X moves to 3 and then to 2, giving X, wire, wire.
  for (int line = 0; line < kRouteLines; ++line) {
    for (int k = s + 1; k <= u; ++k) {
      for (int j = k; j >= s + 1; --j) {
        const int code = grid.At(line, j);
        // Only items (codes below kWire) move; a wire or an empty cell stays where it is.
        if (code < kWire && grid.At(line, j - 1) == kWire) {
          grid.Set(line, j - 1, code);
          grid.Set(line, j, kWire);
        }
      }
    }
  }
}

}  // namespace

OrderGrid::OrderGrid() {
  for (auto& line : cells_) line.fill(kEmpty);
}

int OrderGrid::At(int line, int pos) const {
  return InGrid(line, pos) ? cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(pos)] : kEmpty;
}

void OrderGrid::Set(int line, int pos, int code) {
  if (InGrid(line, pos)) cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(pos)] = code;
}

OrderGrid LoadPresetOrder(const RouteBytes& bytes) {
  OrderGrid grid;
  for (int line = 0; line < kRouteLines; ++line) {
    // Positions 16 and 17 are never set here, so they keep the empty code from the constructor.
    for (int p = 0; p < kRouteStored; ++p) grid.Set(line, p, bytes[static_cast<std::size_t>(line * kRouteStored + p)]);
  }
  return grid;
}

RouteBytes StoredBytes(const OrderGrid& grid) {
  RouteBytes bytes{};
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = 0; p < kRouteStored; ++p) {
      bytes[static_cast<std::size_t>(line * kRouteStored + p)] = static_cast<Byte>(grid.At(line, p));
    }
  }
  return bytes;
}

RoutePos OrderSearch(const OrderGrid& grid, int code) {
  for (int line = 0; line < kRouteLines; ++line) {
    // Searches positions 0..16 only, so a code at position 17 is never found; callers read (0, 0)
    // as not found.
    for (int p = 0; p <= kRouteWork - 2; ++p) {
      if (grid.At(line, p) == code) return {line, p};
    }
  }
  return {0, 0};
}

int OrderEndOf(const OrderGrid& grid) { return OrderSearch(grid, route::kOutL).clm; }

bool L12RtnCheck(const OrderGrid& grid, bool loop12Stereo) {
  RoutePos at = OrderSearch(grid, route::kLoop12);
  // Looks for the plain loop-12 code first, then its carry-over form.
  if (at == RoutePos{}) at = OrderSearch(grid, route::kLoop12 + route::kCarryOver);
  if (!loop12Stereo) return false;
  if (at.row == 1 || at == RoutePos{}) return false;
  const int c = at.clm;
  // True only when B(c) is above kWire, B(c+1) is below kEmpty and B(c-1) is above kWire. Example:
  // loop 12 at A5 with B4 and B5 empty and B6 a wire.
  return !(grid.B(c) <= kWire || grid.B(c + 1) >= kEmpty || grid.B(c - 1) <= kWire);
}

void PushLeft(OrderGrid& grid, int k) {
  if (!InRange(k, kRouteWork)) return;
  for (int line = 0; line < kRouteLines; ++line) {
    for (int p = k; p <= kRouteWork - 2; ++p) grid.Set(line, p, grid.At(line, p + 1));
    grid.Set(line, kRouteWork - 1, kEmpty);
  }
}

void PushRight(OrderGrid& grid, int k) {
  if (!InRange(k, kRouteWork)) return;
  for (int line = 0; line < kRouteLines; ++line) {
    // Copies from the high end down, so each cell is read before it is overwritten.
    for (int p = kRouteWork - 2; p >= k; --p) grid.Set(line, p + 1, grid.At(line, p));
    grid.Set(line, k, kEmpty);
  }
}

void OrderArrange(OrderGrid& grid) {
  int end = OrderEndOf(grid);
  bool started = false;
  bool ended = false;
  int s = 0;
  int t = 0;
  // First pass: a line-B run starts where an empty cell is followed by a used one (s) and ends
  // before the next empty one (t). Example: end=10, B2 empty, B3..B6 used, B7 empty gives Pack(3,
  // 6) on both lines. A run still open at end-1 is packed up to end-1.
  for (int i = 1; i <= end - 1; ++i) {
    if (grid.B(i - 1) == kEmpty && grid.B(i) <= kWire) {
      started = true;
      s = i;
    }
    if (grid.B(i - 1) < kEmpty && grid.B(i) == kEmpty) {
      ended = true;
      t = i - 1;
    }
    if (started && !ended && i == end - 1) {
      Pack(grid, s, end - 1);
    } else if (started && ended) {
      if (t > s) Pack(grid, s, t);
      started = ended = false;
      s = t = 0;
    }
  }
  // j is not advanced after a delete, so the column shifted in is tested too. end is recomputed
  // because OL has moved one column left.
  for (int j = 0; j <= end;) {
    if (grid.A(j) == kWire && grid.B(j) == kWire) {
      PushLeft(grid, j);
      end = OrderEndOf(grid);
    } else {
      ++j;
    }
  }
}

bool SearchMix(const OrderGrid& grid, int c, int end) {
  for (int k = c; k <= end - 1; ++k) {
    if (grid.B(k - 1) <= kWire && grid.B(k) == kEmpty) return true;
  }
  return false;
}

RouteBytes ReadRouting(const DeviceImage& image, std::int64_t record) {
  // The factory routing stands in for a record outside DataPst.
  if (!InRange(record, static_cast<std::int64_t>(image.DataPst.size()))) return kDefaultRouting;
  RouteBytes bytes{};
  const auto& rec = image.DataPst[static_cast<std::size_t>(record)];
  std::copy_n(rec.begin() + pst::kLineA, kRouteBytes, bytes.begin());
  return bytes;
}

void StoreRouting(DeviceImage& image, std::int64_t record, const RouteBytes& bytes) {
  if (!InRange(record, static_cast<std::int64_t>(image.DataPst.size()))) return;
  auto& rec = image.DataPst[static_cast<std::size_t>(record)];
  std::copy(bytes.begin(), bytes.end(), rec.begin() + pst::kLineA);
}

void StoreDefaultRouting(DeviceImage& image, std::int64_t record) { StoreRouting(image, record, kDefaultRouting); }

// Only the exact value 1 counts as Stereo.
bool Loop12Stereo(const DeviceImage& image) { return image.DataGlb[glb::kLoop12Rtn] == 1; }

}  // namespace zv::preset
