// The world's collision queries and movement helpers. Each answers as a look at every instance of the type
// in creation order would (the first that meets wins), but looks only at those the spatial grid lists near
// the place asked about.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace rt {
namespace {
// What the instances of a type list that short are quicker to walk than the grid's cells.
constexpr size_t kWalkAtMost = 8;

// An area that sends a query to walk every instance: for parameters that are not finite numbers, where the
// exact tests' arithmetic no longer follows the plane's.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Area kEverywhere{kNaN, kNaN, kNaN, kNaN};

bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

Area boundsOfMask(const Mask& m) { return Area{m.left, m.top, m.right, m.bottom}; }

Mask shaped(const Mask& m, Shape shape) { return shape == Shape::Bounds ? boundsOf(m) : m; }
}  // namespace

void World::syncGrid() const {
  // Within the world's own code the grid knows whom handlers were given; the caller's code may have moved
  // anyone.
  if (running_)
    grid_.syncTouched();
  else
    grid_.syncAll();
}

template <class Meets>
Instance* World::firstMeeting(const TypeInfo* type, const Area& area, const Instance* notMe, Meets&& meets,
                              const TypeInfo* exceptSolid) const {
  // Of the type (descendants included), or any solid instance when there is no type (but of `exceptSolid`).
  auto fits = [&](const Instance& i) {
    return i.alive() && &i != notMe &&
           (type ? i.type_->isA(*type) : i.solid && !(exceptSolid && i.type_->isA(*exceptSolid)));
  };
  const std::vector<Instance*>& all = type ? typeList(*type) : order_;
  Instance* best = nullptr;
  if (all.size() > kWalkAtMost && grid_.visit(area, [&](Instance& i) {
        if ((!best || i.order_ < best->order_) && fits(i) && meets(grid_.maskNow(i.gridEntry_))) best = &i;
      }))
    return handOut(best);
  for (Instance* i : all)
    if (fits(*i) && meets(maskOf(*i))) return handOut(i);
  return nullptr;
}

Instance* World::atPoint(const TypeInfo& type, double x, double y, const Instance* notMe) const {
  syncGrid();
  const Area area = finite({x, y}) ? Area{x, y, x, y} : kEverywhere;
  return firstMeeting(&type, area, notMe, [&](const Mask& m) { return containsPoint(m, x, y); });
}

Instance* World::inCircle(const TypeInfo& type, double x, double y, double r, Shape shape,
                          const Instance* notMe) const {
  syncGrid();
  const double reach = std::fabs(r);
  const Area area = finite({x, y, r}) ? Area{x - reach, y - reach, x + reach, y + reach} : kEverywhere;
  return firstMeeting(&type, area, notMe, [&](const Mask& m) { return meetsCircle(shaped(m, shape), x, y, r); });
}

Instance* World::inRectangle(const TypeInfo& type, double x1, double y1, double x2, double y2, Shape shape,
                             const Instance* notMe) const {
  syncGrid();
  const Mask box = boxMask(x1, y1, x2, y2);
  return firstMeeting(&type, boundsOfMask(box), notMe, [&](const Mask& m) { return overlaps(shaped(m, shape), box); });
}

Instance* World::onLine(const TypeInfo& type, double x1, double y1, double x2, double y2, const Instance* notMe) const {
  syncGrid();
  const Area area = finite({x1, y1, x2, y2})
                        ? Area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}
                        : kEverywhere;
  return firstMeeting(&type, area, notMe, [&](const Mask& m) { return meetsLine(m, x1, y1, x2, y2); });
}

Instance* World::meetingAt(const Instance& self, double x, double y, const TypeInfo& type) const {
  syncGrid();
  const Mask mine = maskAt(self, x, y);
  return firstMeeting(&type, boundsOfMask(mine), &self, [&](const Mask& m) { return overlaps(mine, m); });
}

bool World::placeFree(const Instance& self, double x, double y) const {
  syncGrid();
  return freeAt(self, x, y);
}

bool World::placeFreeBut(const Instance& self, double x, double y, const TypeInfo& except) const {
  syncGrid();
  return freeAt(self, x, y, &except);
}

bool World::freeAt(const Instance& self, double x, double y, const TypeInfo* except) const {
  const Mask mine = maskAt(self, x, y);
  if (!mine.valid) return true;
  return !firstMeeting(
      nullptr, boundsOfMask(mine), &self, [&](const Mask& m) { return overlaps(mine, m); }, except);
}

bool World::stepToward(Instance& self, double tx, double ty, double length) const {
  if (length <= 0) return false;
  syncGrid();
  if (pointDistance(self.x, self.y, tx, ty) <= length && freeAt(self, tx, ty)) {
    self.x = tx;
    self.y = ty;
    return true;
  }
  // Straight at the goal first, then turning further and further away from it: first to the side that found a
  // way last time, then to the other. Keeping to one side takes a mover round an obstacle instead of rocking
  // in front of it.
  const double goal = pointDirection(self.x, self.y, tx, ty);
  for (int side : {self.stepSide_, -self.stepSide_}) {
    for (int turn = side == self.stepSide_ ? 0 : 10; turn <= 180; turn += 10) {
      const double dir = goal + side * turn;
      const double nx = self.x + length * dcos(dir), ny = self.y - length * dsin(dir);
      if (freeAt(self, nx, ny)) {
        self.x = nx;
        self.y = ny;
        if (turn > 0) self.stepSide_ = side;
        return true;
      }
    }
  }
  return false;
}

void World::moveOutsideSolid(Instance& self, double direction, double maxDistance) const {
  syncGrid();
  const double dx = dcos(direction), dy = -dsin(direction);
  for (double moved = 0; moved < maxDistance && !freeAt(self, self.x, self.y); moved += 1) {
    const double nx = self.x + dx, ny = self.y + dy;
    // A step that changes nothing (a position too large for a pixel to count) never will: stop here.
    if (std::bit_cast<std::uint64_t>(nx) == std::bit_cast<std::uint64_t>(self.x) &&
        std::bit_cast<std::uint64_t>(ny) == std::bit_cast<std::uint64_t>(self.y))
      break;
    self.x = nx;
    self.y = ny;
  }
}

void World::bounceOffSolids(Instance& self) const {
  syncGrid();
  double hs = self.speed * dcos(self.direction), vs = -self.speed * dsin(self.direction);
  if (freeAt(self, self.x + hs, self.y + vs)) return;
  bool flipX = !freeAt(self, self.x + hs, self.y);
  bool flipY = !freeAt(self, self.x, self.y + vs);
  if (!flipX && !flipY) flipX = flipY = true;  // met a corner head-on
  if (flipX) hs = -hs;
  if (flipY) vs = -vs;
  self.speed = std::hypot(hs, vs);
  self.direction = pointDirection(0, 0, hs, vs);
}

}  // namespace rt
