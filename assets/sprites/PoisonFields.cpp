// The poison fields: the drifting cloud in its five shapes and the radiation field on the floor. Poison is
// saturated, glowing green, half see-through so the ground shows through it; neither has an outline, as a
// cloud has no edge.
//
// | sprite                | size    | origin   | sub-images                          | collision box       |
// |-----------------------|---------|----------|-------------------------------------|---------------------|
// | spr_PoisonCloud_small | 44 x 36 | (22, 18) | 0 to 4 five cloud shapes             | (9, 8) - (35, 29)   |
// | spr_Radiation         | 64 x 48 | (32, 24) | 0 a glowing pool with rings and motes | (8, 8) - (56, 40)   |
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kCloudW = 44, kCloudH = 36, kShapes = 5;
constexpr int kFieldW = 64, kFieldH = 48;

// A cloud: lobes about its middle, each shape its own set, a dark rim of venom below and round it, the body lit
// toward the top-left, and a few brighter wisps.
void paintCloud(rt::Image& image, int shape) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0xA1, static_cast<std::uint32_t>(shape)));
  const float cx = kCloudW / 2.0f, cy = kCloudH / 2.0f;
  rt::Path body;
  const int lobes = 4 + shape % 3;
  for (int n = 0; n < lobes; ++n) {
    const float a = 2 * std::numbers::pi_v<float> * (n + dice.range(-0.25f, 0.25f)) / lobes;
    const float r = dice.range(5.5f, 8);
    body.add(rt::Path::circle(cx + std::cos(a) * dice.range(6, 10), cy + std::sin(a) * dice.range(3.5f, 6), r));
  }
  body.add(rt::Path::ellipse(cx, cy, 9, 7));
  canvas.softShadow(body.moved(0.8f, 1.8f), 1.8f, rt::withAlpha(rt::mix(pal::kPoisonDark, pal::kShadow, 0.3f), 0.8f));
  canvas.softShadow(body, 1.6f, rt::withAlpha(pal::kPoison, 0.75f));
  canvas.softShadow(rt::Path::ellipse(cx - 3.5f, cy - 3.5f, 6.5f, 4), 2,
                    rt::withAlpha(rt::mix(pal::kPoison, pal::kHighlight, 0.45f), 0.6f));
  for (int n = 0; n < 3; ++n) {
    const rt::Point p{cx + dice.range(-10, 10), cy + dice.range(-5, 5)};
    canvas.softShadow(rt::Path::circle(p.x, p.y, dice.range(1, 1.8f)), 0.8f,
                      rt::withAlpha(rt::mix(pal::kPoison, pal::kFlameWhite, 0.5f), 0.6f));
  }
}

// The field: a pool of green glow on the floor inside a dark rim, rings spreading through it and motes rising
// off it.
void paintRadiation(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Dice dice(0xA7);
  const rt::Point c{kFieldW / 2.0f, kFieldH / 2.0f};
  const rt::Path edge = rt::Path::ellipse(c.x, c.y, 28, 19);
  const rt::Coverage pool = canvas.mask(edge);
  canvas.fill(pool, rt::Paint::radial(c, 28, rt::withAlpha(rt::mix(pal::kPoison, pal::kHighlight, 0.2f), 0.85f),
                                      rt::withAlpha(pal::kPoisonDark, 0.55f)));
  canvas.fill(canvas.mask(edge.outlined(2.2f)).times(pool),
              rt::withAlpha(rt::mix(pal::kPoisonDark, pal::kShadow, 0.3f), 0.75f));
  for (const float k : {0.3f, 0.55f, 0.8f}) {
    const rt::Path ring = rt::Path::ellipse(c.x, c.y, 28 * k, 19 * k).outlined(1.5f);
    canvas.fill(canvas.mask(ring).times(pool),
                rt::withAlpha(rt::mix(pal::kPoison, pal::kFlameWhite, 0.25f), 0.9f - 0.5f * k));
  }
  canvas.softShadow(rt::Path::ellipse(c.x, c.y, 7, 4.5f), 2.5f,
                    rt::withAlpha(rt::mix(pal::kPoison, pal::kFlameWhite, 0.4f), 0.7f));
  for (int n = 0; n < 9; ++n) {
    const rt::Point p{c.x + dice.range(-20, 20), c.y + dice.range(-14, 10)};
    canvas.softShadow(rt::Path::circle(p.x, p.y, dice.range(0.8f, 1.5f)), 0.7f,
                      rt::withAlpha(rt::mix(pal::kPoison, pal::kFlameWhite, 0.55f), 0.85f));
  }
}

const struct RegisterPoisonFields {
  RegisterPoisonFields() {
    rt::Sprite cloud =
        rt::wholeSprite("spr_PoisonCloud_small", kCloudW, kCloudH, kCloudW / 2.0, kCloudH / 2.0, kShapes, paintCloud);
    cloud.boxLeft = 9, cloud.boxTop = 8, cloud.boxRight = 35, cloud.boxBottom = 29;
    rt::Sprites::add(std::move(cloud));
    rt::Sprite field =
        rt::wholeSprite("spr_Radiation", kFieldW, kFieldH, kFieldW / 2.0, kFieldH / 2.0, 1, paintRadiation);
    field.boxLeft = 8, field.boxTop = 8, field.boxRight = 56, field.boxBottom = 40;
    rt::Sprites::add(std::move(field));
  }
} registerPoisonFields;

}  // namespace
