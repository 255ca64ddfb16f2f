// Sand dunes lying on the desert floor: long crescent mounds, their windward backs to the top-left in the
// sun and their steep slip faces in shade, fading at their foot into the sand around them. Three shapes.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 256, kHeight = 128;
constexpr float kCx = kWidth / 2.0f, kCy = kHeight / 2.0f;
constexpr std::uint32_t kSeed = 0xD0E5;

// What a dune differs in: its half-lengths, how far its horns bend back, and how its crest leans.
struct Shape {
  float rx, ry;
  float bend;  // the horns trail down-wind by this share of the half-height
  float lean;  // the crest's tilt, as a share of the half-height per half-length
};
constexpr Shape kShapes[] = {{120, 44, 0.55f, 0.0f}, {104, 50, 0.35f, 0.25f}, {122, 36, 0.7f, -0.2f}};

// The sand's height over the ground, 0 at its foot, 1 at the crest: a gentle windward back rising to the
// crest, a steep slip face beyond it.
float height(const Shape& s, float x, float y) {
  const float u = (x - kCx) / s.rx;
  const float v = (y - kCy) / s.ry - s.bend * u * u - s.lean * u;
  const float crest = 0.25f;  // where the back ends, down-wind of the middle
  const float across = v < crest ? (v - crest) / (1 + crest) : (v - crest) / (0.55f - crest * 0.5f);
  const float r = u * u + across * across;
  return r >= 1 ? 0 : (1 - r) * (1 - r);
}

void paintDune(rt::Image& image, int frame) {
  const Shape& s = kShapes[frame];
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float h = height(s, fx, fy);
      if (h <= 0) continue;
      // Lit where the sand rises toward the bottom-right, that is where it faces the light.
      const float gx = height(s, fx + 1, fy) - height(s, fx - 1, fy);
      const float gy = height(s, fx, fy + 1) - height(s, fx, fy - 1);
      const float lit = std::clamp((gx + gy) * 9.0f, -0.45f, 0.3f);
      const float tone = rt::fractalNoise(fx, fy, 24, 3, kSeed + static_cast<std::uint32_t>(frame));
      const float ripple = 0.05f * std::sin((fx * 0.45f + fy * 0.9f) + tone * 6) * (1 - h);
      const std::uint32_t grain = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), kSeed);
      const float v = 0.6f + lit + 0.08f * h + (tone - 0.5f) * 0.15f + ripple +
                      0.04f * (static_cast<float>(grain & 0xFF) / 255.0f - 0.5f);
      const rt::Argb sand = rt::ramp({pal::kSandShadow, pal::kSandDark, pal::kSandMid, pal::kSandLight}, v);
      image.at(x, y) = rt::withAlpha(sand, rt::smoothstep(0, 0.2f, h));
    }
}

const struct RegisterDunes {
  RegisterDunes() {
    rt::Sprites::add(
        rt::wholeSprite("spr_Dune", kWidth, kHeight, kCx, kCy, static_cast<int>(std::size(kShapes)), paintDune));
  }
} registerDunes;

}  // namespace
