// What lives and lies about the rooms without being a prop: the shadow critter and the shallow water.
//
// | sprite               | size    | origin   | sub-images                 | collision box      |
// |----------------------|---------|----------|----------------------------|--------------------|
// | spr_FleeShadowling   | 40 x 28 | (20, 14) | 0 - 3 its scurry           | (8, 6) - (32, 22)  |
// | spr_WaterZoneFloorFX | 32 x 32 | (0, 0)   | 0 - 3 ripples drifting by  | the tile           |
//
// The shadowling is a flat blot of living shade with a fringe of little legs and two pale eyes, heading right
// (the game turns it the way it runs). The water is a clear, shallow sheet over the floor, tinted by the sky
// and rippled; every frame of it repeats without a seam, so a pool is laid from as many tiles as it needs.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// ---- The shadowling ----

constexpr int kShadowW = 40, kShadowH = 28, kScurry = 4;
constexpr float kCx = 20, kCy = 14;

void paintShadowling(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float phase = 2 * kPi * static_cast<float>(frame) / kScurry;
  const rt::Argb shade = rt::mix(pal::kShadow, pal::kOutline, 0.35f);
  // Legs along both flanks, swinging in turn.
  for (int i = 0; i < 4; ++i)
    for (const float side : {-1.0f, 1.0f}) {
      const float x = kCx - 8 + static_cast<float>(i) * 5.5f;
      const float swing = 2.2f * std::sin(phase + static_cast<float>(i) * kPi / 2 + (side > 0 ? kPi : 0));
      canvas.fill(rt::Path::line({x, kCy + side * 4}, {x + swing - 1.5f, kCy + side * 9}, 1.1f),
                  rt::withAlpha(shade, 0.6f));
    }
  // The body breathes a little as it runs; a tail of shade trails behind.
  const float swell = 0.6f * std::sin(phase * 2);
  const rt::Path body =
      rt::Path::ellipse(kCx + 1, kCy, 11 + swell, 6 - swell * 0.5f)
          .add(rt::Path::polygon({{kCx - 8, kCy - 3}, {kCx - 17, kCy + std::sin(phase) * 2}, {kCx - 8, kCy + 3}}));
  canvas.softShadow(body, 1.5f, rt::withAlpha(shade, 0.55f));
  const rt::Coverage m = canvas.mask(body);
  canvas.fill(m, rt::Paint::radial({kCx + 2, kCy}, 13, rt::withAlpha(shade, 0.9f), rt::withAlpha(pal::kShadow, 0.5f)));
  canvas.shade(m, {pal::kDuskLow, pal::kOutline, 0.25f, 2, 0.3f});
  for (const float dy : {-2.3f, 2.3f}) {
    canvas.softShadow(rt::Path::circle(kCx + 8, kCy + dy, 1.8f), 1, rt::withAlpha(pal::kStoneGlint, 0.5f));
    canvas.fill(rt::Path::circle(kCx + 8, kCy + dy, 1.1f), pal::kStoneGlint);
  }
}

// ---- The shallow water ----

constexpr int kTile = 32, kRipples = 4;
constexpr std::uint32_t kWaterSeed = 0xA7E2;

void paintWater(rt::Image& image, int frame) {
  const float drift = static_cast<float>(frame) * kTile / kRipples;  // a tile's drift over the whole loop
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float body = rt::fractalNoise(fx, fy, 16, 2, kWaterSeed, kTile);
      // The light the ripples gather on the bottom: a faint net where two drifting fields of noise meet.
      const float a = rt::noise(fx + drift, fy, 16, kWaterSeed + 1, kTile);
      const float b = rt::noise(fx, fy + drift, 16, kWaterSeed + 2, kTile);
      const float net = 1 - rt::smoothstep(0, 0.1f, std::fabs(a - b));
      const rt::Argb deep = rt::mix(pal::kSlimeDark, pal::kClothBlue, 0.5f);
      const rt::Argb water = rt::mix(deep, pal::kSlime, 0.25f + 0.3f * body);
      image.at(x, y) = rt::over(rt::withAlpha(pal::kHighlight, 0.14f * net), rt::withAlpha(water, 0.45f + 0.1f * body));
    }
  // Two glints of the sky on the surface, wandering from frame to frame.
  rt::Canvas canvas(image);
  canvas.setWrap(true);
  rt::Dice dice(rt::hash(kWaterSeed, static_cast<std::uint32_t>(frame)));
  for (int i = 0; i < 2; ++i) {
    const float gx = dice.range(4, 28), gy = dice.range(4, 28);
    canvas.softShadow(rt::Path::ellipse(gx, gy, 3, 1), 0.8f, rt::withAlpha(pal::kHighlight, 0.45f));
  }
}

const struct RegisterAmbient {
  RegisterAmbient() {
    rt::Sprite shadow = rt::wholeSprite("spr_FleeShadowling", kShadowW, kShadowH, kCx, kCy, kScurry, paintShadowling);
    shadow.boxLeft = 8, shadow.boxTop = 6, shadow.boxRight = 32, shadow.boxBottom = 22;
    rt::Sprites::add(std::move(shadow));
    rt::Sprites::add(rt::wholeSprite("spr_WaterZoneFloorFX", kTile, kTile, 0, 0, kRipples, paintWater));
  }
} registerAmbient;

}  // namespace
