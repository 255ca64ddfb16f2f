/*
 * Keeps each entry's stored box inputs, mask and cell listings in step with its instance. list()
 * works them out from the instance, and unlist() finds the listings again by the cells stored in
 * the entry, so those cells must not change in between. sync() compares the inputs first and
 * redoes only what the change calls for. An entry's number indexes both entries_ and seen_, and is
 * reused after remove().
 */
#include "runtime/core/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/core/Instance.h"
#include "runtime/core/Mask.h"

namespace rt {
namespace {
// Cell coordinates are kept within this, so any position, however far, has a cell: every box beyond it on an
// axis shares the last cell there, and the exact tests tell them apart.
constexpr double kFarthestCell = 1099511627776.0;  // 2^40
// A box over more cells than this is wide.
constexpr std::int64_t kMostEntryCells = 64;
constexpr size_t kFirstBuckets = 1024;

// The slack of a listing's bounds all round the box, in px.
constexpr double kSlack = 4;

Area slackAround(const Area& a) { return Area{a.left - kSlack, a.top - kSlack, a.right + kSlack, a.bottom + kSlack}; }
bool within(const Area& a, const Area& outer) {
  return a.left >= outer.left && a.top >= outer.top && a.right <= outer.right && a.bottom <= outer.bottom;
}

// Floor, not truncation, keeps -1 out of the cell that holds 1. Clamping before the cast gives
// infinities a cell too; cellsOf() turns NaN away first.
std::int64_t cellOf(double v) {
  return static_cast<std::int64_t>(std::clamp(std::floor(v / SpatialGrid::kCell), -kFarthestCell, kFarthestCell));
}
}  // namespace

SpatialGrid::SpatialGrid() : buckets_(kFirstBuckets) {}

SpatialGrid::BoxInputs SpatialGrid::inputsOf(const Instance& inst) {
  return BoxInputs{inst.x, inst.y, inst.xScale, inst.yScale, inst.angle, inst.sprite};
}

// Bytewise comparison needs a struct without padding. 0.0 and -0.0 count as different, which costs
// only a needless update.
bool SpatialGrid::same(const BoxInputs& a, const BoxInputs& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SpatialGrid::cellsOf(const Area& area, Cells& out) {
  if (std::isnan(area.left) || std::isnan(area.top) || std::isnan(area.right) || std::isnan(area.bottom)) return false;
  out = Cells{cellOf(area.left), cellOf(area.top), cellOf(area.right), cellOf(area.bottom)};
  return true;
}

// The mask picks a bucket only while the bucket count is a power of two, hence the doubling in
// grow().
std::vector<SpatialGrid::Listing>& SpatialGrid::bucket(std::int64_t column, std::int64_t row) {
  std::uint64_t h = static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  return buckets_[h & (buckets_.size() - 1)];
}

void SpatialGrid::list(std::uint32_t id) {
  Entry& e = entries_[id];
  e.box = inputsOf(*e.inst);
  e.mask = maskOf(*e.inst);
  e.listed = Listed::Nowhere;
  const Mask& m = e.mask;
  if (!m.valid) return;
  // A box from (0, 0) to (640, 320) touches 11 columns and 6 rows: 66 cells, so it is wide.
  if (!cellsOf(Area{m.left, m.top, m.right, m.bottom}, e.cells) || e.cells.count() > kMostEntryCells) {
    e.listed = Listed::Wide;
    wide_.push_back(id);
    return;
  }
  e.listed = Listed::InCells;
  e.bounds = slackAround(Area{m.left, m.top, m.right, m.bottom});
  for (std::int64_t r = e.cells.r0; r <= e.cells.r1; ++r)
    for (std::int64_t c = e.cells.c0; c <= e.cells.c1; ++c) bucket(c, r).push_back(Listing{id, e.bounds});
}

// The entry must be listed in this bucket, as the result of the search is dereferenced unchecked.
SpatialGrid::Listing& SpatialGrid::listingIn(std::vector<Listing>& b, std::uint32_t id) {
  return *std::find_if(b.begin(), b.end(), [id](const Listing& l) { return l.entry == id; });
}

void SpatialGrid::unlist(std::uint32_t id) {
  Entry& e = entries_[id];
  if (e.listed == Listed::Wide) std::erase(wide_, id);
  if (e.listed == Listed::InCells)
    for (std::int64_t r = e.cells.r0; r <= e.cells.r1; ++r)
      for (std::int64_t c = e.cells.c0; c <= e.cells.c1; ++c) {
        // One listing per cell: two cells of the box may share a bucket.
        std::vector<Listing>& b = bucket(c, r);
        // The last listing fills the gap, so a bucket keeps no order.
        listingIn(b, id) = b.back();
        b.pop_back();
      }
  e.listed = Listed::Nowhere;
}

// Rehashes from the stored cells and bounds, not the instances, so entries that have moved since
// their last sync still match what unlist() will look for.
void SpatialGrid::grow() {
  std::vector<std::vector<Listing>> more(buckets_.size() * 2);
  buckets_.swap(more);
  for (std::uint32_t id = 0; id < entries_.size(); ++id) {
    const Entry& e = entries_[id];
    if (e.listed != Listed::InCells) continue;
    for (std::int64_t r = e.cells.r0; r <= e.cells.r1; ++r)
      for (std::int64_t c = e.cells.c0; c <= e.cells.c1; ++c) bucket(c, r).push_back(Listing{id, e.bounds});
  }
}

std::uint32_t SpatialGrid::add(Instance& inst) {
  std::uint32_t id;
  if (!freeEntries_.empty()) {
    id = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    id = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
    seen_.emplace_back();
  }
  entries_[id] = Entry{};
  entries_[id].inst = &inst;
  seen_[id] = Seen{&inst, 0};
  list(id);
  touch(id);
  if (++live_ > buckets_.size()) grow();
  return id;
}

void SpatialGrid::replace(std::uint32_t entry, Instance& inst) {
  entries_[entry].inst = &inst;
  seen_[entry].inst = &inst;
  touch(entry);
}

// unlist() needs the stored cells, so it runs before the entry is cleared. The mark goes too, or
// syncTouched() would follow a null instance.
void SpatialGrid::remove(std::uint32_t entry) {
  unlist(entry);
  if (entries_[entry].touched) std::erase(touched_, entry);
  entries_[entry] = Entry{};
  seen_[entry] = Seen{};
  freeEntries_.push_back(entry);
  --live_;
}

void SpatialGrid::touch(std::uint32_t entry) {
  Entry& e = entries_[entry];
  if (e.touched) return;
  e.touched = true;
  touched_.push_back(entry);
}

void SpatialGrid::touchAll() { allTouched_ = true; }

void SpatialGrid::sync(std::uint32_t entry) {
  Entry& e = entries_[entry];
  const BoxInputs now = inputsOf(*e.inst);
  if (same(now, e.box)) return;
  // Most moves stay within the same cells: then only the box is new, and the listings only once it has left
  // their slack.
  const Mask m = maskOf(*e.inst);
  Cells cells;
  const Area bounds{m.left, m.top, m.right, m.bottom};
  if (e.listed == Listed::InCells && m.valid && cellsOf(bounds, cells) && cells == e.cells) {
    e.box = now;
    e.mask = m;
    // A box listed with its left edge at 100 has bounds from 96: moving to 97 leaves the listings
    // alone, moving to 95 rewrites them.
    if (within(bounds, e.bounds)) return;
    e.bounds = slackAround(bounds);
    for (std::int64_t r = e.cells.r0; r <= e.cells.r1; ++r)
      for (std::int64_t c = e.cells.c0; c <= e.cells.c1; ++c) listingIn(bucket(c, r), entry).bounds = e.bounds;
    return;
  }
  unlist(entry);
  list(entry);
}

// Stores nothing when the box has changed, so the entry still matches its listings until the next
// sync.
Mask SpatialGrid::maskNow(std::uint32_t entry) const {
  const Entry& e = entries_[entry];
  return same(inputsOf(*e.inst), e.box) ? e.mask : maskOf(*e.inst);
}

// Marks stay set, so an instance that changes again before settle() is looked at again.
void SpatialGrid::syncTouched() {
  if (allTouched_) {
    syncAll();
    return;
  }
  for (std::uint32_t id : touched_) sync(id);
}

void SpatialGrid::settle() {
  syncTouched();
  for (std::uint32_t id : touched_) entries_[id].touched = false;
  touched_.clear();
  allTouched_ = false;
}

void SpatialGrid::syncAll() {
  for (std::uint32_t id = 0; id < entries_.size(); ++id)
    if (entries_[id].inst) sync(id);
}

std::uint32_t SpatialGrid::nextVisit() {
  // Stamp 0 means never visited. When the counter wraps, old stamps are cleared, or an entry last
  // visited at 1 would be skipped by the new visit 1.
  if (++visit_ == 0) {
    for (Seen& e : seen_) e.visit = 0;
    visit_ = 1;
  }
  return visit_;
}

}  // namespace rt
