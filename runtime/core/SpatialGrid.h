#pragma once
// The world's spatial grid: every instance listed in the cells its mask's bounding box touches, so the queries
// and the collision phase look only at the instances near the place they ask about. Cells are 64 px squares
// over the whole plane, hashed into buckets, so no position is too far away; a box that is not a number or
// spans many cells is listed apart, as wide, and every visit sees it.
//
// Instances are moved by handlers through their public fields, so the grid is told whom to look at again:
// touch() marks an instance that may have changed (the one a handler runs for, and each one the world hands
// out to it), syncTouched() re-lists the marked ones whose box changed, settle() does that and forgets the
// marks (after a handler), sync() re-lists one, syncAll() every one. An instance is re-listed only when what
// its box is made of (position, sprite, scales, angle) changed, so walls that stand still cost nothing.
#include <cstdint>
#include <vector>

#include "runtime/core/Mask.h"

namespace rt {

class Instance;
struct Sprite;

// A rectangle of the room, by its edges.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class SpatialGrid {
 public:
  static constexpr double kCell = 64;
  static constexpr std::int64_t kMostVisitCells = 256;  // a larger area is answered by looking at every instance

  SpatialGrid();

  std::uint32_t add(Instance& inst);                  // a new entry, listed where its box is now, touched
  void replace(std::uint32_t entry, Instance& inst);  // the entry now stands for `inst` (a type change)
  void remove(std::uint32_t entry);

  void touch(std::uint32_t entry);
  void touchAll();  // every entry: someone was handed every instance
  void syncTouched();
  void settle();
  void sync(std::uint32_t entry);
  void syncAll();
  // The instance's mask as it stands: the one made when it was last listed, unless its box changed since.
  Mask maskNow(std::uint32_t entry) const;

  // Calls fn(Instance&) once for every instance listed in a cell that `area` (widened by a hair, for rounding)
  // touches and for every wide one, dead ones included. Returns false without calling fn when the area is not
  // a number or too large to answer from cells: the caller then looks at every instance itself. fn must not
  // change the grid.
  template <class F>
  bool visit(const Area& area, F&& fn);

 private:
  struct Cells {
    std::int64_t c0 = 0, r0 = 0, c1 = -1, r1 = -1;  // inclusive; empty when c1 < c0
    bool operator==(const Cells&) const = default;
    // How many cells, up to one past `most`.
    std::int64_t count(std::int64_t most = kMostVisitCells) const {
      if (c1 - c0 >= most || r1 - r0 >= most) return most + 1;
      return (c1 - c0 + 1) * (r1 - r0 + 1);
    }
  };
  enum class Listed { Nowhere, InCells, Wide };
  // What a box is made of, compared bit for bit (a position that is not a number equals itself).
  struct BoxInputs {
    double x = 0, y = 0, xScale = 0, yScale = 0, angle = 0;
    const Sprite* sprite = nullptr;
  };
  struct Entry {
    Instance* inst = nullptr;
    BoxInputs box;
    Mask mask;  // made from `box`
    Listed listed = Listed::Nowhere;
    Cells cells;
    Area bounds;  // what its listings carry: the box when listed, with a little slack all round
    bool touched = false;
  };
  // What a visit reads of each entry, packed apart from the rest.
  struct Seen {
    Instance* inst = nullptr;
    std::uint32_t visit = 0;  // the visit that last called for it
  };

  static BoxInputs inputsOf(const Instance& inst);
  static bool same(const BoxInputs& a, const BoxInputs& b);
  static bool cellsOf(const Area& area, Cells& out);  // false when a bound is not a number
  // An entry in a bucket, with its box's bounds, so a visit passes by what lies elsewhere without reading it.
  // The bounds have a little slack, so a box that creeps (a drifting cloud) is not written anew every frame:
  // a visit passes by only what lies elsewhere, and its own exact test tells the rest apart.
  struct Listing {
    std::uint32_t entry;
    Area bounds;
  };
  std::vector<Listing>& bucket(std::int64_t column, std::int64_t row);
  static Listing& listingIn(std::vector<Listing>& bucket, std::uint32_t entry);
  void list(std::uint32_t id);  // by its box now
  void unlist(std::uint32_t id);
  void grow();
  std::uint32_t nextVisit();

  std::vector<Entry> entries_;
  std::vector<Seen> seen_;  // by entry
  std::vector<std::uint32_t> freeEntries_;
  std::vector<std::vector<Listing>> buckets_;  // a power of two of them
  std::vector<std::uint32_t> wide_;
  std::vector<std::uint32_t> touched_;
  bool allTouched_ = false;
  std::uint32_t visit_ = 0;
  std::uint32_t live_ = 0;
};

template <class F>
bool SpatialGrid::visit(const Area& area, F&& fn) {
  // Rounding in the exact tests stays far below this; a bound that is infinite stays as it is.
  auto hair = [](double v) { return v - v == 0 ? 1e-6 + 1e-12 * (v < 0 ? -v : v) : 0.0; };
  const Area wide{area.left - hair(area.left), area.top - hair(area.top), area.right + hair(area.right),
                  area.bottom + hair(area.bottom)};
  Cells cells;
  if (!cellsOf(wide, cells)) return false;
  if (cells.count() > kMostVisitCells) return false;
  const std::uint32_t stamp = nextVisit();
  for (std::int64_t r = cells.r0; r <= cells.r1; ++r)
    for (std::int64_t c = cells.c0; c <= cells.c1; ++c)
      for (const Listing& l : bucket(c, r)) {
        if (l.bounds.right < wide.left || l.bounds.left > wide.right || l.bounds.bottom < wide.top ||
            l.bounds.top > wide.bottom)
          continue;
        Seen& e = seen_[l.entry];
        if (e.visit == stamp) continue;
        e.visit = stamp;
        fn(*e.inst);
      }
  for (std::uint32_t id : wide_) fn(*entries_[id].inst);
  return true;
}

}  // namespace rt
