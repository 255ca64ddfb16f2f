/*
 * Paints cut stone for tiles whose edges must meet without a seam. The joints go over the whole
 * image first, blocks are laid on them, and the mask a block returns can bound the cracks cut into
 * it. Noise is asked to repeat every kSize pixels and random choices come from the caller's seeds,
 * so a block crossing an edge can be drawn again one tile away and match itself. Nothing is kept
 * between calls.
 */
#include "assets/sprites/Tiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tiles {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The second modulo handles negatives, for which % keeps the sign: -0.5 floors to -1 and becomes
// 31, the same column as 31.5.
int wrapped(float v) {
  const int i = static_cast<int>(std::floor(v));
  return ((i % kSize) + kSize) % kSize;
}

// The block's rounded outline, its edge pushed inward here and there by periodic noise so that the same block
// drawn across a tile edge wanders the same way on both sides.
rt::Path roughOutline(const Stone& stone, const Block& b) {
  const rt::Path round = rt::Path::roundRect(b.x, b.y, b.w, b.h, stone.corner);
  if (stone.rough <= 0) return round;
  const std::vector<rt::Point>& ring = round.contours.front();
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  std::vector<rt::Point> pts;
  for (size_t i = 0; i < ring.size(); ++i) {
    const rt::Point a = ring[i], c = ring[(i + 1) % ring.size()];
    const int steps = std::max(1, static_cast<int>(std::hypot(c.x - a.x, c.y - a.y) / 1.5f));
    // A segment stops short of its end point, which the next one adds as its own start, so no
    // point is doubled.
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      const rt::Point p{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t};
      const float dx = cx - p.x, dy = cy - p.y, len = std::max(1e-3f, std::hypot(dx, dy));
      // Noise up to 0.15 leaves the edge alone and from 0.65 pushes it in by the full `rough`; 0.4
      // gives half. The outline never moves outward.
      const float in = stone.rough * std::clamp(rt::fractalNoise(p.x, p.y, 8, 3, b.seed, kSize) * 2 - 0.3f, 0.0f, 1.0f);
      pts.push_back({p.x + dx / len * in, p.y + dy / len * in});
    }
  }
  return rt::Path::polygon(std::move(pts));
}

// The colour of a block's face at a pixel: its own tone, blotches, layers if the stone has them, speckle, pits.
rt::Argb stoneAt(const Stone& stone, float tone, std::uint32_t seed, float x, float y) {
  float v = tone + (rt::fractalNoise(x, y, 8, 2, seed, kSize) - 0.5f) * stone.mottle;
  if (stone.strata > 0) {
    const float warp = rt::noise(x, y, 16, seed ^ 0x51u, kSize) - 0.5f;
    // Four whole waves fit in kSize, so bands are 8 px apart and meet across the tile's edge.
    // Another factor here must stay a whole number.
    v += stone.strata * std::sin((y + warp * 10) * 2 * kPi * 4 / kSize);
  }
  // The hash has no period of its own; wrapping the coordinates gives it one.
  const std::uint32_t h =
      rt::hash(static_cast<std::uint32_t>(wrapped(x)), static_cast<std::uint32_t>(wrapped(y)), seed);
  v += stone.grain * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
  if (h % 61 == 0) v -= 0.18f;  // a pit
  return rt::ramp(stone.tones, v);
}

}  // namespace

rt::Sprite tileSprite(const char* name, std::function<void(rt::Image&, int)> paint) {
  rt::Sprite s;
  s.name = name;
  s.width = s.height = kSize;
  s.frames = kVariants;
  s.boxRight = s.boxBottom = kSize;
  s.paint = std::move(paint);
  return s;
}

float inland(float x, float y) {
  // Pixel centres on the ring lie 0.5 from an edge and get exactly 0; 3.5 px in gives 0.5, and 6
  // px or more gives 1. Multiplying both axes lets the nearer edges win in corners.
  auto along = [](float v) { return rt::smoothstep(1, 6, std::min(v, static_cast<float>(kSize) - v)); };
  return along(x) * along(y);
}

void paintJoints(rt::Image& image, const Stone& stone, std::uint32_t seed) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      image.at(x, y) = rt::mix(stone.jointDeep, stone.joint, rt::noise(fx, fy, 8, seed, kSize));
    }
}

// The shadow is painted before the face, which covers all but the sliver showing at the lower
// right.
rt::Coverage paintBlock(rt::Canvas& canvas, const Stone& stone, const Block& b, const rt::Coverage* shadowClip) {
  const rt::Path outline = roughOutline(stone, b);
  rt::Coverage shadow = canvas.mask(outline.moved(1, 1));
  if (shadowClip) shadow = shadow.times(*shadowClip);
  canvas.fill(shadow, rt::withAlpha(stone.jointDeep, 0.7f));

  rt::Dice dice(b.seed);
  const float tone = dice.range(stone.tone - stone.spread, stone.tone + stone.spread);
  const std::uint32_t seed = b.seed;
  const rt::Coverage mask = canvas.mask(outline);
  canvas.fill(mask,
              rt::Paint::pattern([&stone, tone, seed](float x, float y) { return stoneAt(stone, tone, seed, x, y); }));
  canvas.shade(mask, stone.light);
  return mask;
}

void paintCrack(rt::Canvas& canvas, const Stone& stone, rt::Point from, float length, std::uint32_t seed,
                const rt::Coverage& within) {
  rt::Dice dice(seed);
  auto wander = [&dice](rt::Point at, float heading, float reach) {
    std::vector<rt::Point> path{at};
    // The last step may overshoot `reach`. A length of 10 takes 3 to 7 steps, and a length of 0
    // leaves just the starting point.
    for (float gone = 0; gone < reach;) {
      const float step = dice.range(1.5f, 3.5f);
      heading += dice.range(-0.9f, 0.9f);
      path.push_back({path.back().x + std::cos(heading) * step, path.back().y + std::sin(heading) * step});
      gone += step;
    }
    return path;
  };
  const float heading = dice.range(0, 2 * kPi);
  const std::vector<rt::Point> trunk = wander(from, heading, length);
  rt::Path crack = rt::Path::polyline(trunk, 0.8f);
  // The branch leaves the trunk's middle point at half the length, turned from the trunk's first
  // heading, since `wander` changes only its own copy.
  crack.add(rt::Path::polyline(wander(trunk[trunk.size() / 2], heading + dice.range(0.6f, 1.2f), length / 2), 0.6f));
  // A groove: its lower-right wall catches the light, the crack itself is dark.
  canvas.fill(canvas.mask(crack.moved(0.8f, 0.8f)).times(within), rt::withAlpha(stone.tones.back(), 0.3f));
  canvas.fill(canvas.mask(crack).times(within), rt::withAlpha(stone.jointDeep, 0.6f));
}

}  // namespace tiles
