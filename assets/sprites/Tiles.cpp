#include "assets/sprites/Tiles.h"

#include <algorithm>
#include <cmath>

#include "assets/Palette.h"

namespace tiles {

namespace {

constexpr float kPi = 3.14159265f;

float smooth(float e0, float e1, float v) {
  const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

int wrapped(float v) {
  const int i = static_cast<int>(std::floor(v));
  return ((i % kSize) + kSize) % kSize;
}

// The block's rounded outline, its edge pushed inward here and there by periodic noise so that the same block
// drawn across a tile edge wanders the same way on both sides.
rt::Shape roughOutline(const Stone& stone, const Block& b) {
  const rt::Shape round = rt::Shape::roundRect(b.x, b.y, b.w, b.h, stone.corner);
  if (stone.rough <= 0) return round;
  const std::vector<rt::Point>& ring = round.contours.front();
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  std::vector<rt::Point> pts;
  for (size_t i = 0; i < ring.size(); ++i) {
    const rt::Point a = ring[i], c = ring[(i + 1) % ring.size()];
    const int steps = std::max(1, static_cast<int>(std::hypot(c.x - a.x, c.y - a.y) / 1.5f));
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      const rt::Point p{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t};
      const float dx = cx - p.x, dy = cy - p.y, len = std::max(1e-3f, std::hypot(dx, dy));
      const float in = stone.rough * rt::fractalNoise(p.x, p.y, 8, 2, b.seed, kSize) * 1.6f;
      pts.push_back({p.x + dx / len * in, p.y + dy / len * in});
    }
  }
  return rt::Shape::polygon(std::move(pts));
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
  auto along = [](float v) { return smooth(1, 10, std::min(v, static_cast<float>(kSize) - v)); };
  return along(x) * along(y);
}

const Stone& sandstone() {
  static const Stone s{{pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
                       pal::kSandstoneDark,
                       pal::kSandstoneDeep,
                       0.10f,
                       0.07f,
                       0.0f,
                       2.5f,
                       {pal::kHighlight, pal::kShadow, 0.30f}};
  return s;
}

const Stone& dungeonStone() {
  static const Stone s{{pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight},
                       pal::kStoneDeep,
                       pal::kOutline,
                       0.0f,
                       0.09f,
                       1.1f,
                       3.0f,
                       {pal::kStoneLight, pal::kOutline, 0.40f}};
  return s;
}

void paintJoints(rt::Image& image, const Stone& stone, std::uint32_t seed) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      image.at(x, y) = rt::mix(stone.jointDeep, stone.joint, rt::fractalNoise(fx, fy, 8, 2, seed, kSize));
    }
}

rt::Mask paintBlock(rt::Canvas& canvas, const Stone& stone, const Block& b, const rt::Mask* shadowClip) {
  const rt::Shape outline = roughOutline(stone, b);
  rt::Mask shadow = canvas.mask(outline.moved(1, 1));
  if (shadowClip) shadow = shadow.times(*shadowClip);
  canvas.fill(shadow, rt::withAlpha(stone.jointDeep, 0.7f));

  rt::Dice dice(b.seed);
  const float tone = dice.range(0.48f, 0.66f);
  const std::uint32_t seed = b.seed;
  const rt::Mask mask = canvas.mask(outline);
  canvas.fill(mask, rt::Paint::pattern([&stone, tone, seed](float x, float y) {
    float v = tone + (rt::fractalNoise(x, y, 16, 3, seed, kSize) - 0.5f) * 0.45f;
    if (stone.strata > 0) {
      const float warp = rt::noise(x, y, 16, seed ^ 0x51u, kSize) - 0.5f;
      v += stone.strata * std::sin((y + warp * 10) * 2 * kPi * 4 / kSize);
    }
    const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(wrapped(x)), static_cast<std::uint32_t>(wrapped(y)), seed);
    v += stone.grain * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
    if (h % 61 == 0) v -= 0.18f;  // a pit
    return rt::ramp(stone.tones, v);
  }));
  canvas.shade(mask, stone.light);
  return mask;
}

void paintCrack(rt::Canvas& canvas, const Stone& stone, rt::Point from, float length, std::uint32_t seed,
                const rt::Mask& within) {
  rt::Dice dice(seed);
  std::vector<rt::Point> path{from};
  float heading = dice.range(0, 2 * kPi);
  for (float gone = 0; gone < length;) {
    const float step = dice.range(2.5f, 4.5f);
    heading += dice.range(-0.8f, 0.8f);
    path.push_back({path.back().x + std::cos(heading) * step, path.back().y + std::sin(heading) * step});
    gone += step;
  }
  // A groove: its lower-right wall catches the light, the crack itself is dark.
  canvas.fill(canvas.mask(rt::Shape::polyline(path, 1.0f).moved(0.7f, 0.7f)).times(within),
              rt::withAlpha(stone.tones.back(), 0.55f));
  canvas.fill(canvas.mask(rt::Shape::polyline(path, 0.9f)).times(within), rt::withAlpha(stone.jointDeep, 0.9f));
}

}  // namespace tiles
