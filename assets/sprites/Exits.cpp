// The room exits and their fades: the faint patches that lead out of a room, the stairs down into the dark,
// and the black of the fades.
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kTrigger = 32;
// Scaled 100 times round its centre, the fade's image covers the screen from any room position it takes as
// screen coordinates on the overlay layer.
constexpr int kDarkness = 256;
constexpr int kStairsWidth = 64, kStairsHeight = 64;

// Where a way leads on the floor darkens a little, as trodden ground does; rooms stretch it over the passage.
void paintTeleporter(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(rt::Path::rect(0, 0, kTrigger, kTrigger), rt::Paint::pattern([](float x, float y) {
                const float dx = x / kTrigger * 2 - 1, dy = y / kTrigger * 2 - 1;
                const float fade = 1 - rt::smoothstep(0.3f, 1, std::max(std::abs(dx), std::abs(dy)));
                return rt::withAlpha(pal::kShadow, fade * (0.12f + 0.08f * rt::noise(x, y, 8, 0xE01)));
              }));
}

// The way back to the menu glows faintly warm.
void paintFleePussyroad(rt::Image& image, int) {
  rt::Canvas canvas(image);
  constexpr float kMid = kTrigger / 2.0f;
  canvas.fill(
      rt::Path::circle(kMid, kMid, kMid),
      rt::Paint::radial({kMid, kMid}, kMid, rt::withAlpha(pal::kDuskGlow, 0.3f), rt::withAlpha(pal::kDuskGlow, 0)));
}

void paintDarkness(rt::Image& image, int) {
  for (auto& p : image.pixels) p = 0xFF000000;  // true black: the screen goes dark
}

// Stone stairs running down into the dark, seen from above: the near steps lit, the far ones lost in shade.
void paintCaveStairsDown(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Coverage frame = canvas.mask(rt::Path::roundRect(4, 6, 56, 56, 4));
  canvas.fill(frame, rt::Paint::linear({4, 6}, pal::kSandstoneLight, {60, 62}, pal::kSandstoneDark));
  canvas.fill(frame, rt::Paint::pattern([](float x, float y) {
                return rt::withAlpha(pal::kSandstoneDeep, 0.35f * rt::fractalNoise(x, y, 6, 2, 0xC51));
              }));
  canvas.shade(frame, {pal::kHighlight, pal::kShadow, 0.4f, 3, 0.4f});
  constexpr int kSteps = 6;
  for (int i = 0; i < kSteps; ++i) {  // from the far, dark top to the near, lit bottom
    const float t = static_cast<float>(i) / (kSteps - 1), top = 14 + 7.5f * static_cast<float>(i);
    const float inset = 14 - 4 * t;
    const rt::Argb tread = rt::mix(pal::kOutline, pal::kStone, 0.25f + 0.75f * t);
    canvas.fill(rt::Path::rect(inset, top, kStairsWidth - 2 * inset, 5), tread);
    canvas.fill(rt::Path::rect(inset, top + 5, kStairsWidth - 2 * inset, 2.5f),
                rt::mix(pal::kOutline, pal::kStoneDark, t));
    canvas.fill(rt::Path::rect(inset, top, kStairsWidth - 2 * inset, 1), rt::withAlpha(pal::kStoneGlint, 0.5f * t));
  }
  canvas.fill(rt::Path::rect(10, 12, 44, 10),
              rt::Paint::linear({0, 12}, pal::kOutline, {0, 22}, rt::withAlpha(pal::kOutline, 0)));
  canvas.outline(1, pal::kOutline);
}

void paintAdjuster(rt::Image& image, int) {  // a marker: never drawn in play
  rt::Canvas canvas(image);
  canvas.stroke(rt::Path::circle(16, 16, 13.5f), 2, rt::withAlpha(pal::kClothBlue, 0.7f));
}

const struct RegisterExits {
  RegisterExits() {
    rt::Sprites::add(rt::wholeSprite("spr_Teleporter", kTrigger, kTrigger, 0, 0, 1, paintTeleporter));
    rt::Sprites::add(rt::wholeSprite("spr_FleePussyroad", kTrigger, kTrigger, 0, 0, 1, paintFleePussyroad));
    rt::Sprites::add(rt::wholeSprite("spr_Adjuster", kTrigger, kTrigger, 0, 0, 1, paintAdjuster));
    rt::Sprites::add(
        rt::wholeSprite("spr_Darkness", kDarkness, kDarkness, kDarkness / 2.0, kDarkness / 2.0, 1, paintDarkness));
    rt::Sprite stairs = rt::wholeSprite("spr_CaveStairsDown", kStairsWidth, kStairsHeight, kStairsWidth / 2.0,
                                        kStairsHeight, 1, paintCaveStairsDown);
    stairs.boxLeft = 10, stairs.boxTop = 14, stairs.boxRight = 54, stairs.boxBottom = 60;  // the steps themselves
    rt::Sprites::add(std::move(stairs));
  }
} registerExits;

}  // namespace
