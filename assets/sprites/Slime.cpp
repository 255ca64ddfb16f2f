// Slime splashes: the burst of droplets that flies off a struck slime creature, and the splat a dying one
// leaves on the floor. Both are four pictures played once: the burst flies apart and thins, the splat spreads
// flat and settles into a puddle. Slime is wet and bright, lit from the top-left with a glint on every drop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kPictures = 4;
const rt::Light kWet{pal::kHighlight, pal::kShadow, 0.35f, 0, 0.5f};

// One wet drop of slime with its glint.
void drop(rt::Canvas& canvas, rt::Point c, float r, float alpha) {
  const rt::Path d = rt::Path::circle(c.x, c.y, r);
  const rt::Coverage m = canvas.mask(d);
  canvas.fill(m, rt::Paint::linear({c.x, c.y - r}, rt::withAlpha(rt::mix(pal::kSlime, pal::kHighlight, 0.2f), alpha),
                                   {c.x, c.y + r}, rt::withAlpha(pal::kSlimeDark, alpha)));
  if (r >= 1.5f) canvas.highlight(m, {c.x - r * 0.4f, c.y - r * 0.4f}, r * 0.6f, 0.7f * alpha);
}

// ---- spr_Slime_small: 22 x 22, centred ----
// A round burst whose drops fly out from the middle, shrinking as they go.
void paintBurst(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(0x5A1);
  const float t = static_cast<float>(picture) / (kPictures - 1);
  const rt::Point c{11, 11};
  if (picture == 0) drop(canvas, c, 4.5f, 1);
  for (int n = 0; n < 7; ++n) {
    const float angle = dice.range(0, 6.2832f), reach = dice.range(0.6f, 1.0f) * (2 + 7 * t);
    const float r = dice.range(1.2f, 2.4f) * (1.1f - 0.45f * t);
    drop(canvas, {c.x + std::cos(angle) * reach, c.y - std::sin(angle) * reach + 2 * t * t}, r, 1 - 0.3f * t);
  }
  canvas.outline(1, rt::withAlpha(pal::kOutline, 0.8f));
}

// ---- spr_Slime_medium: 40 x 28, centred ----
// A splat spreading flat over the floor, ringed with droplets, settling into a quiet puddle.
void paintSplat(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(0x5A2);
  const float t = static_cast<float>(picture) / (kPictures - 1);
  const rt::Point c{20, 15};
  const float rx = 7 + 8 * t, ry = 4 + 4 * t;
  rt::Path puddle = rt::Path::ellipse(c.x, c.y, rx, ry);
  constexpr int kLobes = 7;
  for (int n = 0; n < kLobes; ++n) {
    const float angle = n * 6.2832f / kLobes + dice.range(-0.25f, 0.25f),
                r = std::min(rx, ry) * dice.range(0.3f, 0.45f);
    puddle.add(rt::Path::circle(c.x + std::cos(angle) * rx * 0.85f, c.y - std::sin(angle) * ry * 0.85f, r));
  }
  const rt::Coverage m = canvas.mask(puddle);
  canvas.fill(m, rt::Paint::radial(c, rx, rt::withAlpha(pal::kSlime, 0.95f), rt::withAlpha(pal::kSlimeDark, 0.9f)));
  canvas.shade(m, kWet);
  canvas.highlight(m, {c.x - rx * 0.35f, c.y - ry * 0.35f}, rx * 0.3f, 0.6f);
  // The droplets flung round it, fewer once it has settled.
  const int flung = 8 - 2 * picture;
  for (int n = 0; n < flung; ++n) {
    const float angle = (n + 0.5f) * 6.2832f / flung + dice.range(-0.3f, 0.3f);
    drop(canvas, {c.x + std::cos(angle) * (rx + 3), c.y - std::sin(angle) * (ry + 2)}, dice.range(1, 1.8f), 1);
  }
  canvas.outline(1, rt::withAlpha(pal::kOutline, 0.7f));
}

const struct RegisterSlime {
  RegisterSlime() {
    rt::Sprite small = rt::wholeSprite("spr_Slime_small", 22, 22, 11, 11, kPictures, paintBurst);
    small.boxLeft = 6, small.boxTop = 6, small.boxRight = 16, small.boxBottom = 16;
    rt::Sprites::add(std::move(small));
    rt::Sprite medium = rt::wholeSprite("spr_Slime_medium", 40, 28, 20, 15, kPictures, paintSplat);
    medium.boxLeft = 8, medium.boxTop = 8, medium.boxRight = 32, medium.boxBottom = 22;
    rt::Sprites::add(std::move(medium));
  }
} registerSlime;

}  // namespace
