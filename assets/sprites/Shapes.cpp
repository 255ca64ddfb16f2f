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
  if (steps <= 0) steps = std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) / 12));
  std::vector<rt::Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * kPi / 180;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return pts;
}

rt::Path flame(rt::Point base, float height, float width, float lean) {
  constexpr int kSteps = 32;
  std::vector<rt::Point> pts;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSteps;
    const float up = (1 + std::cos(t)) / 2;  // 1 at the tip, 0 at the base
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

rt::Coverage without(const rt::Coverage& m, const rt::Coverage& hole) {
  rt::Coverage out = m;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.cover[static_cast<size_t>(y) * m.w + x] *= 1 - hole.at(m.x + x, m.y + y);
  return out;
}

rt::Coverage medal(rt::Canvas& canvas, rt::Point c, float r) {
  const rt::Point lit{c.x - r * 0.7f, c.y - r * 0.7f}, unlit{c.x + r * 0.7f, c.y + r * 0.7f};
  const rt::Coverage disc = canvas.mask(rt::Path::circle(c.x, c.y, r));
  canvas.fill(disc, rt::Paint::linear(lit, pal::kStone, unlit, pal::kStoneDeep));
  canvas.shade(disc, {pal::kStoneGlint, pal::kShadow, 0.45f, 2, 0.4f});
  const float rim = std::max(1.6f, r * 0.075f);
  canvas.stroke(rt::Path::circle(c.x, c.y, r - rim * 0.55f), rim,
                rt::Paint::linear(lit, pal::kSandstoneLight, unlit, pal::kSandstoneDeep));
  return disc;
}

}  // namespace shapes
