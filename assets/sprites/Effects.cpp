// The still element effects and the status symbols: a block of ice at a frozen player's feet, a crackle of
// lightning, the specks the water, earth and air auras leave, and the six small symbols over the status bars
// under the player.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// Paints small effect pictures with vector shapes and registers them by name when the program
// starts. One table ties each sprite's size, origin and picture count to a paint function, and a
// static object at the end hands its rows to the sprite registry. The paint functions share a few
// helpers for snowflakes and lightning strokes, and the status symbols go through a second table
// that picks one by picture number. Anything irregular is drawn from dice seeded with fixed
// numbers, so the order of the rolls is part of how a picture looks.
constexpr float kPi = std::numbers::pi_v<float>;

// These colours are mixed at start-up. Objects in one source file are initialised from top to
// bottom, so they must stay above the registering object at the end.
const rt::Argb kIce = rt::mix(pal::kSlime, pal::kStoneGlint, 0.55f);
const rt::Argb kIceDeep = rt::mix(pal::kClothBlue, pal::kSlimeDark, 0.4f);
const rt::Argb kIceLine = rt::mix(pal::kOutline, pal::kDungeonBlue, 0.5f);

// Six spokes with side twigs: a snowflake.
void snowflake(rt::Canvas& canvas, rt::Point c, float r, float width, rt::Argb colour) {
  // Spokes stand at 30, 90, 150 degrees and so on, so one points straight up and one straight
  // down. The sine is subtracted because y grows downward in the image.
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3 + kPi / 6;
    const rt::Point tip{c.x + std::cos(a) * r, c.y - std::sin(a) * r};
    canvas.fill(rt::Path::line(c, tip, width), colour);
    const rt::Point mid{c.x + std::cos(a) * r * 0.6f, c.y - std::sin(a) * r * 0.6f};
    // Twigs leave the spoke at six tenths of its length, about 40 degrees (0.7 radians) to either
    // side. With r = 4.8 they start 2.88 px out and are 1.68 px long.
    for (const float side : {-0.7f, 0.7f}) {
      const rt::Point twig{mid.x + std::cos(a + side) * r * 0.35f, mid.y - std::sin(a + side) * r * 0.35f};
      canvas.fill(rt::Path::line(mid, twig, width * 0.8f), colour);
    }
  }
}

// A zigzag from a toward b in `kinks` jags, thrown to alternate sides by half to all of `jag`.
std::vector<rt::Point> zigzag(rt::Point a, rt::Point b, int kinks, float jag, rt::Dice& dice) {
  std::vector<rt::Point> p{a};
  const float dx = b.x - a.x, dy = b.y - a.y;
  // The two ends must differ, because the offsets below divide by this length. The callers here
  // keep them at least 4.5 px apart.
  const float len = std::hypot(dx, dy);
  // Only inner points are made here: 4 kinks give bends at a quarter, half and three quarters of
  // the way, 2 kinks give a single bend in the middle.
  for (int i = 1; i < kinks; ++i) {
    const float t = static_cast<float>(i) / kinks;
    const float off = (i % 2 ? 1.0f : -1.0f) * dice.range(jag * 0.5f, jag);
    // (-dy, dx) / len is the unit vector at right angles to the stroke, so `off` is a sideways
    // distance in pixels whatever the stroke's direction.
    p.push_back({a.x + dx * t - dy / len * off, a.y + dy * t + dx / len * off});
  }
  p.push_back(b);
  return p;
}

// A lightning stroke: a violet glow that reads on bright sand, a yellow body and a white-hot core.
void bolt(rt::Canvas& canvas, const std::vector<rt::Point>& path, float width) {
  // Widest first, since each layer covers the middle of the one before. A width of 2 gives 3.8 px
  // of glow, 2 px of yellow and 0.7 px of white.
  canvas.fill(rt::Path::polyline(path, width + 1.8f), rt::withAlpha(pal::kDuskHigh, 0.7f));
  canvas.fill(rt::Path::polyline(path, width), pal::kFlameYellow);
  canvas.fill(rt::Path::polyline(path, width * 0.35f), pal::kFlameWhite);
}

// ---- IceCrystal: 40 x 26, origin at its base ----
// Made at the feet of the one it freezes, it grows up round his legs, clear enough to show them inside.

void paintIceCrystal(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path block = rt::Path::polygon(
      {{4, 24}, {2, 15}, {7, 6}, {12, 10}, {16, 2}, {21, 8}, {26, 3}, {30, 10}, {35, 7}, {38, 16}, {36, 24}});
  const rt::Coverage m = canvas.mask(block);
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                // The tone deepens downward and a little to the right: the peak at (16, 2) gets
                // 6.8 / 34 = 0.2, while the corner at (36, 24) passes 1 and is clamped.
                const float t = std::clamp((y + x * 0.3f) / 34, 0.0f, 1.0f);
                return rt::withAlpha(rt::ramp({rt::mix(kIce, pal::kHighlight, 0.5f), kIce, kIceDeep}, t), 0.85f);
              }));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.15f});
  const std::vector<std::vector<rt::Point>> facets{{{7, 6}, {11, 16}, {4, 24}},    {{16, 2}, {15, 14}, {11, 16}},
                                                   {{26, 3}, {24, 15}, {15, 14}},  {{35, 7}, {31, 16}, {36, 24}},
                                                   {{24, 15}, {31, 16}, {25, 24}}, {{15, 14}, {17, 24}}};
  for (const auto& facet : facets) canvas.fill(rt::Path::polyline(facet, 0.8f), rt::withAlpha(pal::kHighlight, 0.6f));
  canvas.highlight(m, {11, 8}, 4, 0.8f);
  canvas.outline(1, kIceLine);
}

// ---- BoltFX: 40 x 40, centred; four pictures of one crackle ----

void paintBoltFX(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(static_cast<std::uint32_t>(picture), 0xB0F7));
  const rt::Point c{20, 20};
  // The glow reaches zero alpha exactly at the circle's radius, so no rim shows.
  canvas.fill(rt::Path::circle(c.x, c.y, 14),
              rt::Paint::radial(c, 14, rt::withAlpha(pal::kFlameYellow, 0.35f), rt::withAlpha(pal::kFlameYellow, 0)));
  // Pictures 0 to 3 get 3, 4, 3 and 4 arms.
  const int arms = 3 + picture % 2;
  for (int i = 0; i < arms; ++i) {
    const float a = dice.range(0, 2 * kPi);
    // At most 18 px of reach plus half the 3.8 px glow makes 19.9, just within the 20 px from
    // centre to edge.
    const float r = dice.range(12, 18);
    bolt(canvas, zigzag(c, {c.x + std::cos(a) * r, c.y - std::sin(a) * r}, 4, 3, dice), 2);
  }
  canvas.fill(rt::Path::circle(c.x, c.y, 2.5f), pal::kFlameWhite);
}

// ---- IceFlake: 12 x 12, centred ----

void paintIceFlake(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The tips end 1.2 px from the image's edge, which leaves room for the outline.
  snowflake(canvas, {6, 6}, 4.8f, 1.2f, kIce);
  canvas.fill(rt::Path::circle(6, 6, 1.2f), pal::kHighlight);
  canvas.outline(1, rt::withAlpha(kIceLine, 0.6f));
}

// ---- SaltPowder: 12 x 10, centred; a pinch of white grains ----

void paintSaltPowder(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Dice dice(0x5A17);
  constexpr rt::Point kGrains[] = {{3, 3.5f}, {7.5f, 2.8f}, {5, 6.8f}, {9.5f, 6.5f}, {2.8f, 8}, {7.2f, 8.3f}};
  for (const rt::Point g : kGrains) {
    // Separate declarations keep the rolls in a fixed order; as arguments of one call their order
    // would be unspecified.
    const float x = g.x + dice.range(-0.4f, 0.4f), y = g.y + dice.range(-0.4f, 0.4f), s = dice.range(0.8f, 1.2f);
    const rt::Path grain = rt::Path::rect(x - s, y - s, 2 * s, 2 * s).rotated(dice.range(0, 90), {x, y});
    canvas.fill(grain, rt::Paint::linear({x - s, y - s}, pal::kHighlight, {x + s, y + s}, pal::kBoneShade));
  }
  canvas.outline(1, rt::withAlpha(pal::kSandShadow, 0.7f));
}

// ---- BoltAttack: 14 x 14, centred; a spark with three jagged rays ----

void paintBoltAttack(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(static_cast<std::uint32_t>(picture), 0xBA77));
  const rt::Point c{7, 7};
  const float turn = dice.range(0, 2 * kPi);
  for (int i = 0; i < 3; ++i) {
    // Thirds of a turn with a little jitter keep neighbouring rays at least 1.29 radians (about 74
    // degrees) apart.
    const float a = turn + i * 2 * kPi / 3 + dice.range(-0.4f, 0.4f);
    const float r = dice.range(4.5f, 6);
    bolt(canvas, zigzag(c, {c.x + std::cos(a) * r, c.y - std::sin(a) * r}, 2, 1.4f, dice), 1.4f);
  }
  canvas.fill(rt::Path::circle(c.x, c.y, 1.7f), pal::kFlameWhite);
}

// ---- spr_StatusSymbolsEff: 12 x 12, centred; poison, fire, ice, salt, bolt, death ----

void symbolPoison(rt::Canvas& canvas) {
  // The point's base corners lie just inside the circle, which spans 2.72 to 9.28 at y = 6.6, so
  // the outline has no step where they join.
  const rt::Path drop = rt::Path::circle(6, 7.5f, 3.4f).add(rt::Path::polygon({{6, 1.2f}, {9.1f, 6.6f}, {2.9f, 6.6f}}));
  const rt::Coverage m = canvas.mask(drop);
  canvas.fill(m, rt::Paint::linear({0, 1}, pal::kPoison, {0, 11}, pal::kPoisonDark));
  canvas.highlight(m, {4.8f, 6.5f}, 1.6f, 0.8f);
}

void symbolFire(rt::Canvas& canvas) {
  const rt::Path flame =
      rt::Path::circle(6, 8, 3.4f).add(rt::Path::polygon({{2.8f, 7}, {5, 1}, {6.4f, 4}, {8, 2.2f}, {9.2f, 7}}));
  canvas.fill(flame, rt::Paint::linear({0, 1}, pal::kTorchOrange, {0, 11}, pal::kEmber));
  canvas.fill(rt::Path::circle(6, 8.4f, 1.8f).add(rt::Path::polygon({{4.4f, 8}, {6, 4.6f}, {7.6f, 8}})),
              pal::kFlameYellow);
}

void symbolIce(rt::Canvas& canvas) { snowflake(canvas, {6, 6}, 4.6f, 1.3f, kIce); }

// Three faces of a cube meeting at (6, 6), told apart only by their tones.
void symbolSalt(rt::Canvas& canvas) {
  const rt::Path top = rt::Path::polygon({{6, 1.5f}, {10, 3.8f}, {6, 6}, {2, 3.8f}});
  const rt::Path left = rt::Path::polygon({{2, 3.8f}, {6, 6}, {6, 10.5f}, {2, 8.2f}});
  const rt::Path right = rt::Path::polygon({{6, 6}, {10, 3.8f}, {10, 8.2f}, {6, 10.5f}});
  canvas.fill(top, pal::kHighlight);
  canvas.fill(left, pal::kClothWhite);
  canvas.fill(right, pal::kBoneShade);
}

void symbolBolt(rt::Canvas& canvas) {
  canvas.fill(rt::Path::polygon({{8.5f, 0.5f}, {2, 7}, {5.4f, 7}, {3.5f, 11.5f}, {10, 4.6f}, {6.6f, 4.6f}}),
              rt::Paint::linear({0, 1}, pal::kFlameYellow, {0, 11}, pal::kTorchOrange));
}

void symbolDeath(rt::Canvas& canvas) {
  const rt::Path skull = rt::Path::circle(6, 5.2f, 4).add(rt::Path::roundRect(3.6f, 6.5f, 4.8f, 4, 1));
  const rt::Coverage m = canvas.mask(skull);
  canvas.fill(m, rt::Paint::linear({0, 1}, pal::kBone, {0, 11}, pal::kBoneShade));
  canvas.fill(rt::Path::circle(4.4f, 5.6f, 1.2f), pal::kOutline);
  canvas.fill(rt::Path::circle(7.6f, 5.6f, 1.2f), pal::kOutline);
  // A slit up the middle of the jaw parts the teeth.
  canvas.fill(rt::Path::rect(5.6f, 8.6f, 0.8f, 2), pal::kOutline);
}

void paintStatusSymbol(rt::Image& image, int symbol) {
  rt::Canvas canvas(image);
  using Painter = void (*)(rt::Canvas&);
  // The order here is the sub-image order. `symbol` indexes it unchecked, so the frame count in
  // the sprite table must match the number of entries.
  constexpr Painter kSymbols[] = {symbolPoison, symbolFire, symbolIce, symbolSalt, symbolBolt, symbolDeath};
  kSymbols[symbol](canvas);
  canvas.outline(1, pal::kOutline);
}

struct EffectSprite {
  const char* name;
  int width, height;
  double xOrigin, yOrigin;
  int frames;
  void (*paint)(rt::Image&, int);
};

// Origins are the image's middle except for the ice, whose origin lies 1 px under the block's foot
// at y = 24.
const EffectSprite kEffectSprites[] = {
    {"spr_IceCrystal", 40, 26, 20, 25, 1, paintIceCrystal},
    {"spr_BoltFX", 40, 40, 20, 20, 4, paintBoltFX},
    {"spr_IceFlake", 12, 12, 6, 6, 1, paintIceFlake},
    {"spr_SaltPowder", 12, 10, 6, 5, 1, paintSaltPowder},
    {"spr_BoltAttack", 14, 14, 7, 7, 3, paintBoltAttack},
    {"spr_StatusSymbolsEff", 12, 12, 6, 6, 6, paintStatusSymbol},
};

const struct RegisterEffects {
  RegisterEffects() {
    for (const EffectSprite& e : kEffectSprites) {
      rt::Sprites::add(rt::wholeSprite(e.name, e.width, e.height, e.xOrigin, e.yOrigin, e.frames, e.paint));
    }
  }
} registerEffects;

}  // namespace
