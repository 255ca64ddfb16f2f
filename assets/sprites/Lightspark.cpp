// The spark of light, drawn added onto the floor.
//
// | sprite         | size    | origin   | sub-images                               | collision box       |
// |----------------|---------|----------|------------------------------------------|---------------------|
// | spr_Lightspark | 64 x 64 | (32, 32) | 0 a white-gold spark with four soft rays | (16, 16) - (48, 48) |
//
// It grows to twice its size as it fades. It touches what its bright middle covers, not its halo.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr int kSize = 64;
constexpr float kMiddle = 32;

void paintLightspark(rt::Image& image, int) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f - kMiddle, fy = static_cast<float>(y) + 0.5f - kMiddle;
      const float d = std::hypot(fx, fy);
      const float halo = std::pow(std::clamp(1 - d / kMiddle, 0.0f, 1.0f), 2.5f);
      // Four rays along the axes, thin and fading outward.
      const float across = std::min(std::abs(fx), std::abs(fy));
      const float ray = std::exp(-across * across / 3) * std::clamp(1 - d / (kMiddle - 2), 0.0f, 1.0f);
      const float core = 1 - rt::smoothstep(2, 7, d);
      const float strength = std::clamp(0.55f * halo + 0.7f * ray + core, 0.0f, 1.0f);
      const rt::Argb colour = rt::mix(pal::kFlameYellow, pal::kFlameWhite, std::clamp(core + 0.5f * ray, 0.0f, 1.0f));
      image.at(x, y) = rt::withAlpha(colour, strength);
    }
}

const struct RegisterLightspark {
  RegisterLightspark() {
    sprites::add({"spr_Lightspark", kSize, kSize, kMiddle, kMiddle, 1, 16, 16, 48, 48, paintLightspark});
  }
} registerLightspark;

}  // namespace
