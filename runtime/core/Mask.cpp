/*
 * Turns an instance's sprite box into a rotated rectangle and answers overlap, point, circle and
 * segment tests on it. maskAt and boxMask fill in centre, axes and half extents before
 * finishBounds, whose bounding box gives overlaps a cheap first rejection. The other tests move
 * their input into the rectangle's own frame with toLocal, where the sides lie at plus and minus
 * hw and hh.
 */
#include "runtime/core/Mask.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Instance.h"
#include "runtime/core/Reals.h"

namespace rt {
namespace {
void finishBounds(Mask& m) {
  // With hw 2 and hh 1 turned 90 degrees, u is (0, -1) and v is (1, 0), so ex is 1 and ey is 2.
  const double ex = std::fabs(m.ux) * m.hw + std::fabs(m.vx) * m.hh;
  const double ey = std::fabs(m.uy) * m.hw + std::fabs(m.vy) * m.hh;
  m.left = m.cx - ex;
  m.right = m.cx + ex;
  m.top = m.cy - ey;
  m.bottom = m.cy + ey;
}

// Projection radius of a mask on an axis.
double radiusOn(const Mask& m, double ax, double ay) {
  return std::fabs(m.ux * ax + m.uy * ay) * m.hw + std::fabs(m.vx * ax + m.vy * ay) * m.hh;
}

// Point in the mask's own frame.
void toLocal(const Mask& m, double x, double y, double& lu, double& lv) {
  const double dx = x - m.cx, dy = y - m.cy;
  lu = dx * m.ux + dy * m.uy;
  lv = dx * m.vx + dy * m.vy;
}
}  // namespace

Mask maskAt(const Instance& inst, double x, double y) {
  Mask m;
  const Sprite* s = inst.sprite;
  // The default mask has valid false, so each test below answers false for it.
  if (!s || inst.xScale == 0 || inst.yScale == 0) return m;
  // Box corners relative to the origin, scaled (a negative scale mirrors).
  const double l = (s->boxLeft - s->xOrigin) * inst.xScale, r = (s->boxRight - s->xOrigin) * inst.xScale;
  const double t = (s->boxTop - s->yOrigin) * inst.yScale, b = (s->boxBottom - s->yOrigin) * inst.yScale;
  const double lcx = (l + r) / 2, lcy = (t + b) / 2;
  m.hw = std::fabs(r - l) / 2;
  m.hh = std::fabs(b - t) / 2;
  // Counterclockwise on screen with y downward: (1, 0) turns to (cos a, -sin a).
  if (inst.angle != 0) {
    const double c = dcos(inst.angle), sn = dsin(inst.angle);
    m.ux = c;
    m.uy = -sn;
    m.vx = sn;
    m.vy = c;
  }
  // The box turns about (x, y), not about its own centre, so the centre's offset is turned too:
  // (10, 0) at 90 degrees puts it 10 above y.
  m.cx = x + lcx * m.ux + lcy * m.vx;
  m.cy = y + lcx * m.uy + lcy * m.vy;
  m.valid = m.hw > 0 && m.hh > 0;
  finishBounds(m);
  return m;
}

Mask maskOf(const Instance& inst) { return maskAt(inst, inst.x, inst.y); }

Mask boxMask(double x1, double y1, double x2, double y2) {
  Mask m;
  m.cx = (x1 + x2) / 2;
  m.cy = (y1 + y2) / 2;
  m.hw = std::fabs(x2 - x1) / 2;
  m.hh = std::fabs(y2 - y1) / 2;
  m.valid = true;
  finishBounds(m);
  return m;
}

Mask boundsOf(const Mask& m) {
  if (!m.valid) return m;
  return boxMask(m.left, m.top, m.right, m.bottom);
}

bool overlaps(const Mask& a, const Mask& b) {
  if (!a.valid || !b.valid) return false;
  if (a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) return false;
  // Separating axes: the two axes of each box.
  const double axes[4][2] = {{a.ux, a.uy}, {a.vx, a.vy}, {b.ux, b.uy}, {b.vx, b.vy}};
  const double dx = b.cx - a.cx, dy = b.cy - a.cy;
  for (const auto& ax : axes) {
    const double dist = std::fabs(dx * ax[0] + dy * ax[1]);
    // One axis on which the boxes are apart or just touch settles it. The small margin makes
    // touching boxes count as touching despite rounding.
    if (dist >= radiusOn(a, ax[0], ax[1]) + radiusOn(b, ax[0], ax[1]) - 1e-12) return false;
  }
  return true;
}

bool containsPoint(const Mask& m, double x, double y) {
  if (!m.valid) return false;
  double lu, lv;
  toLocal(m, x, y, lu, lv);
  return std::fabs(lu) < m.hw && std::fabs(lv) < m.hh;
}

bool meetsCircle(const Mask& m, double x, double y, double r) {
  if (!m.valid) return false;
  double lu, lv;
  toLocal(m, x, y, lu, lv);
  // The box's nearest point to the circle's centre; a centre inside the box is its own nearest
  // point, at distance 0.
  const double nu = std::clamp(lu, -m.hw, m.hw), nv = std::clamp(lv, -m.hh, m.hh);
  const double du = lu - nu, dv = lv - nv;
  return du * du + dv * dv <= r * r;
}

bool meetsLine(const Mask& m, double x1, double y1, double x2, double y2) {
  if (!m.valid) return false;
  // Clip the segment against the box in its own frame (slab method).
  double u1, v1, u2, v2;
  toLocal(m, x1, y1, u1, v1);
  toLocal(m, x2, y2, u2, v2);
  double t0 = 0, t1 = 1;
  const double p[2] = {u1, v1}, d[2] = {u2 - u1, v2 - v1}, h[2] = {m.hw, m.hh};
  for (int i = 0; i < 2; ++i) {
    // Parallel to this pair of sides there is no crossing to divide for, so the fixed coordinate
    // alone decides.
    if (d[i] == 0) {
      if (std::fabs(p[i]) >= h[i]) return false;
      continue;
    }
    // From u -4 to 4 against hw 2, the part kept runs from 0.25 to 0.75.
    double ta = (-h[i] - p[i]) / d[i], tb = (h[i] - p[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 >= t1) return false;
  }
  return true;
}

}  // namespace rt
