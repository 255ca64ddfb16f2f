// A gel mine bursting: a pale flash, then a ring of green jelly flung out and thinning as it flies. Six
// pictures played once. The origin is at the foot of the mine it came from, the burst a little above.
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 64, kHeight = 56, kPictures = 6;
constexpr float kCx = 32, kFloor = 44, kBurstY = 34;

void paintBurst(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(0xA1);
  const float t = static_cast<float>(picture) / (kPictures - 1);
  const rt::Point c{kCx, kBurstY};
  // The jelly flung out in a ring, the drops smaller and clearer the farther they fly.
  constexpr int kDrops = 12;
  for (int n = 0; n < kDrops; ++n) {
    const float a = n * 6.2832f / kDrops + dice.range(-0.2f, 0.2f);
    const float reach = (9 + 19 * t) * dice.range(0.8f, 1.1f);
    const rt::Point p{c.x + std::cos(a) * reach, c.y - std::sin(a) * reach * 0.75f + 6 * t * t};
    const float r = dice.range(2, 3.4f) * (1.15f - 0.6f * t);
    jelly::body(canvas, rt::Path::circle(p.x, p.y, r), jelly::kGreen, p.y - r, p.y + r, 1 - 0.55f * t,
                {p.x - r * 0.4f, p.y - r * 0.4f}, r * 0.6f);
  }
  // A splat left on the floor beneath.
  if (t > 0.3f)
    jelly::body(canvas, rt::Path::ellipse(kCx, kFloor - 1, 6 + 8 * t, 2 + 2 * t), jelly::kGreen, kFloor - 4, kFloor + 3,
                0.8f * (1.2f - t), {kCx - 4, kFloor - 2}, 2);
  canvas.outline(1, rt::withAlpha(pal::kOutline, 0.8f * (1 - 0.5f * t)));
  // The flash over it all, without an outline, gone after the first pictures.
  if (t < 0.5f) {
    const float r = 13 + 16 * t;
    canvas.fill(rt::Path::circle(c.x, c.y, r), rt::Paint::radial(c, r, rt::withAlpha(pal::kFlameYellow, 1 - 1.8f * t),
                                                                 rt::withAlpha(pal::kTorchOrange, 0)));
    canvas.fill(rt::Path::circle(c.x, c.y, r * 0.45f), rt::withAlpha(pal::kFlameWhite, 1 - 1.8f * t));
  }
}

const struct RegisterBurst {
  RegisterBurst() {
    rt::Sprite s = rt::wholeSprite("spr_JelmineExplosion", kWidth, kHeight, kCx, kFloor, kPictures, paintBurst);
    s.boxLeft = kCx - 12, s.boxTop = kBurstY - 12, s.boxRight = kCx + 12, s.boxBottom = kFloor;
    rt::Sprites::add(std::move(s));
  }
} registerBurst;

}  // namespace
