/*
 * Builds shapes as lists of points and paints a medal with them. A line passes through stroke,
 * which drops repeated points, cuts it at sharp corners and hands each run to strokeRun, which
 * walks once round the run to form a single polygon. The outlined function closes each contour and
 * sends it through stroke, and medal draws its rim that way. strokeRun divides by segment lengths
 * and by the cosine of half a turn, and stroke's filtering is what keeps both away from zero.
 */
#include "assets/sprites/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/Palette.h"

namespace shapes {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

std::vector<rt::Point> arc(rt::Point c, float rx, float ry, float fromDegrees, float toDegrees, int steps) {
  // A quarter turn gives 90 / 12 = 7.5, cut to 7 pieces and so 8 points, as both ends are
  // included.
  if (steps <= 0) steps = std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) / 12));
  std::vector<rt::Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * kPi / 180;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return pts;
}

namespace {

// One run without sharp corners: its left side, the round end, its right side back, the round start.
rt::Path strokeRun(const std::vector<rt::Point>& run, float h) {
  // A run of one point has no direction to take a normal from; it arises when the whole line
  // shrinks to one point, and becomes a dot.
  if (run.size() == 1) return rt::Path::circle(run[0].x, run[0].y, h);
  const size_t n = run.size();
  std::vector<rt::Point> dirs(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    const float dx = run[i + 1].x - run[i].x, dy = run[i + 1].y - run[i].y, len = std::hypot(dx, dy);
    dirs[i] = {dx / len, dy / len};
  }
  // At each point the offset of the two sides: the segment's normal at the ends, the mitre between them inside.
  std::vector<rt::Point> offsets(n);
  for (size_t i = 0; i < n; ++i) {
    const rt::Point a = dirs[i == 0 ? 0 : i - 1], b = dirs[i + 1 == n ? n - 2 : i];
    rt::Point m{-(a.y + b.y), a.x + b.x};
    // Dividing by this cosine lengthens the mitre so that both sides stay h away from the line. As
    // stroke keeps the cosine of a turn at 0.6 or more, this is at least sqrt(0.8), about 0.894,
    // and a mitre is at most about 1.12 h long.
    const float len = std::hypot(m.x, m.y), along = (m.x * -a.y + m.y * a.x) / len;  // cos of half the turn
    offsets[i] = {m.x / len * h / along, m.y / len * h / along};
  }
  constexpr int kCap = 8;
  std::vector<rt::Point> outline;
  for (size_t i = 0; i < n; ++i) outline.push_back({run[i].x + offsets[i].x, run[i].y + offsets[i].y});
  const auto cap = [&](rt::Point at, rt::Point d, float side) {  // from the left side round the end to the right
    const rt::Point nrm{-d.y * side, d.x * side}, ahead{d.x * side, d.y * side};
    // Steps 0 and kCap are left out, since those two points are the side points already in the
    // outline.
    for (int k = 1; k < kCap; ++k) {
      const float t = kPi * static_cast<float>(k) / kCap;
      outline.push_back({at.x + h * (nrm.x * std::cos(t) + ahead.x * std::sin(t)),
                         at.y + h * (nrm.y * std::cos(t) + ahead.y * std::sin(t))});
    }
  };
  cap(run[n - 1], dirs[n - 2], 1);
  // The test comes before the decrement, so the unsigned index runs from n - 1 to 0 without
  // wrapping.
  for (size_t i = n; i-- > 0;) outline.push_back({run[i].x - offsets[i].x, run[i].y - offsets[i].y});
  cap(run[0], dirs[0], -1);
  return rt::Path::polygon(std::move(outline));
}

}  // namespace

rt::Path stroke(const std::vector<rt::Point>& points, float width) {
  // Points that repeat add nothing; corners sharper than this split the line into runs.
  constexpr float kSharp = 0.6f;  // the cosine of the largest turn a run takes in one step (about 53 degrees)
  std::vector<rt::Point> pts;
  for (const rt::Point& p : points)
    if (pts.empty() || std::hypot(p.x - pts.back().x, p.y - pts.back().y) > 1e-3f) pts.push_back(p);
  rt::Path out;
  if (pts.empty()) return out;
  std::vector<rt::Point> run{pts[0]};
  for (size_t i = 1; i < pts.size(); ++i) {
    run.push_back(pts[i]);
    if (i + 1 == pts.size()) break;
    const rt::Point a = pts[i - 1], b = pts[i], c = pts[i + 1];
    const float ax = b.x - a.x, ay = b.y - a.y, bx = c.x - b.x, by = c.y - b.y;
    // A right angle has cosine 0 and splits here; a 45 degree turn, at 0.71, stays in the run.
    if ((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by)) < kSharp) {
      out.add(strokeRun(run, width / 2));
      // The corner point ends one run and starts the next, so their two round ends meet on it and
      // round the corner.
      run = {pts[i]};
    }
  }
  out.add(strokeRun(run, width / 2));
  return out;
}

rt::Path outlined(const rt::Path& shape, float width) {
  rt::Path out;
  for (const std::vector<rt::Point>& contour : shape.contours) {
    std::vector<rt::Point> closed = contour;
    // Repeating the first point draws the closing edge; if the contour already ends there, stroke
    // drops the repeat.
    if (!closed.empty()) closed.push_back(closed.front());
    out.add(stroke(closed, width));
  }
  return out;
}

rt::Path flame(rt::Point base, float height, float width, float lean) {
  constexpr int kSteps = 32;
  std::vector<rt::Point> pts;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSteps;
    const float up = (1 + std::cos(t)) / 2;  // 1 at the tip, 0 at the base
    // Here t / 2 stays below half a turn, so its sine is never negative and the fractional power
    // is defined. Squaring `up` bends mostly the tip: halfway up, the shift is a quarter of
    // `lean`.
    pts.push_back(
        {base.x + width * std::sin(t) * std::pow(std::sin(t / 2), 1.5f) + lean * up * up, base.y - height * up});
  }
  return rt::Path::polygon(std::move(pts));
}

rt::Path scaled(const rt::Path& p, float factor, rt::Point about) {
  rt::Path out = p;
  for (auto& contour : out.contours)
    for (rt::Point& q : contour) q = {about.x + (q.x - about.x) * factor, about.y + (q.y - about.y) * factor};
  return out;
}

rt::Path mirrored(rt::Path p, float width) {
  for (auto& contour : p.contours)
    for (rt::Point& q : contour) q.x = width - q.x;
  return p;
}

rt::Coverage without(const rt::Coverage& m, const rt::Coverage& hole) {
  rt::Coverage out = m;
  // The masks may start at different corners, so `hole` is read at canvas positions. Soft edges
  // multiply: where the hole covers 0.25, 0.75 of the cover remains.
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.cover[static_cast<size_t>(y) * m.w + x] *= 1 - hole.at(m.x + x, m.y + y);
  return out;
}

rt::Coverage medal(rt::Canvas& canvas, rt::Point c, float r) {
  const rt::Point lit{c.x - r * 0.7f, c.y - r * 0.7f}, unlit{c.x + r * 0.7f, c.y + r * 0.7f};
  const rt::Coverage disc = canvas.mask(rt::Path::circle(c.x, c.y, r));
  canvas.fill(disc, rt::Paint::linear(lit, pal::kStone, unlit, pal::kStoneDeep));
  canvas.shade(disc, {pal::kStoneGlint, pal::kShadow, 0.45f, 2, 0.4f});
  // The floor of 1.6 holds up to a radius of about 21. With r = 40 the rim is 3 wide, centred at
  // 38.35, and so ends at 39.85, just inside the disc.
  const float rim = std::max(1.6f, r * 0.075f);
  canvas.fill(shapes::outlined(rt::Path::circle(c.x, c.y, r - rim * 0.55f), rim),
              rt::Paint::linear(lit, pal::kSandstoneLight, unlit, pal::kSandstoneDeep));
  return disc;
}

}  // namespace shapes
