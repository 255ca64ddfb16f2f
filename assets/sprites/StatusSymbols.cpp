// The character's signs: the nine values of the bag's character sheet, and the two badges the Soulfire writes
// the heart bank's balance and the next level's cost on.
//
// | sprite            | size    | origin   | sub-images (see below)                     | collision box |
// |-------------------|---------|----------|--------------------------------------------|---------------|
// | spr_StatusSymbols | 44 x 44 | (22, 24) | 0-3 values, 4-5 the fire's badges, 6-10 elements | whole image |
//
// Sub-images: 0 attack (a sword), 1 protection (a shield), 2 cleverness (an eye), 3 stamina (a running paw),
// 4 the banked hearts (a dark heart in a gold rim), 5 the cost of the next level (a violet star badge),
// 6 life, 7 fire, 8 water, 9 earth, 10 air (the elements' emblems, Emblems.h).
//
// Where their numbers stand decides where each sign sits in the image. The bag writes a value 10 px below its
// sign's point, so the value signs lie above the origin, clear of the digits. The Soulfire writes its two
// numbers from 10 px above the badge's point, so the badges lie round that line of digits, dark enough in the
// middle for white digits to read on them.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Emblems.h"
#include "assets/sprites/Hearts.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWidth = 44, kHeight = 44;
constexpr float kX = 22, kOriginY = 24;
// A value sign's middle: 9 px above the point, so its foot clears the digits written from 10 px below; the
// signs are drawn a quarter larger than the HUD's, to read beside their numbers.
constexpr float kSignY = kOriginY - 9, kSignScale = 1.25f;
// The middle of the Soulfire's digits: written from 10 px above the point, 14 px tall.
constexpr float kDigitsY = kOriginY - 3;

using emblems::Emblem;

// The banked hearts: a deep red heart in a rim of gold.
void paintBank(rt::Canvas& canvas) {
  const rt::Coverage rim = canvas.mask(hearts::shape(kX, kDigitsY + 1, 17));
  canvas.fill(rim, rt::Paint::linear({6, 4}, pal::kFlameYellow, {38, 36}, pal::kRust));
  canvas.shade(rim, {pal::kHighlight, pal::kShadow, 0.4f, 2, 0.3f});
  const rt::Coverage heart = canvas.mask(hearts::shape(kX, kDigitsY + 0.5f, 14.5f));
  canvas.fill(heart, rt::Paint::linear({0, 4}, rt::mix(pal::kBlood, pal::kShadow, 0.2f), {0, 34},
                                       rt::mix(pal::kBlood, pal::kOutline, 0.6f)));
  canvas.highlight(heart, {kX - 8, kDigitsY - 7}, 4, 0.4f);
}

// The next level's cost: an eight-pointed star of dusk violet, its points tipped with gold.
void paintLevelCost(rt::Canvas& canvas) {
  std::vector<rt::Point> star;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * kPi / 8 - kPi / 2;
    const float r = i % 2 == 0 ? 17.5f : 11.5f;
    star.push_back({kX + std::cos(a) * r, kDigitsY + std::sin(a) * r * 0.95f});
  }
  const rt::Coverage points = canvas.mask(rt::Path::polygon(star));
  canvas.fill(points, rt::Paint::linear({6, 0}, pal::kFlameYellow, {38, 38}, pal::kRust));
  canvas.shade(points, {pal::kHighlight, pal::kShadow, 0.4f, 2, 0.3f});
  const rt::Coverage disc = canvas.mask(rt::Path::ellipse(kX, kDigitsY, 12.5f, 11.5f));
  canvas.fill(disc, rt::Paint::linear({0, 4}, rt::mix(pal::kDuskHigh, pal::kDuskLow, 0.3f), {0, 32},
                                      rt::mix(pal::kDuskHigh, pal::kOutline, 0.5f)));
  canvas.highlight(disc, {kX - 7, kDigitsY - 6}, 4, 0.35f);
}

void paintStatusSymbol(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  // The sub-images as the game numbers them; the values and elements as their emblems.
  constexpr Emblem kValues[] = {Emblem::Attack, Emblem::Protection, Emblem::Cleverness, Emblem::Stamina};
  constexpr Emblem kElements[] = {Emblem::Life, Emblem::Fire, Emblem::Water, Emblem::SaltEarth, Emblem::BoltAir};
  if (frame < 4)
    emblems::paint(canvas, kValues[frame], {kX, kSignY}, kSignScale);
  else if (frame == 4)
    paintBank(canvas);
  else if (frame == 5)
    paintLevelCost(canvas);
  else
    emblems::paint(canvas, kElements[frame - 6], {kX, kSignY}, kSignScale);
  canvas.outline(1, pal::kOutline);
}

const struct RegisterStatusSymbols {
  RegisterStatusSymbols() {
    rt::Sprites::add(rt::wholeSprite("spr_StatusSymbols", kWidth, kHeight, kX, kOriginY, 11, paintStatusSymbol));
  }
} registerStatusSymbols;

}  // namespace
