// The lighter's glow, drawn added onto what lies behind it.
//
// | sprite         | size      | origin   | sub-images                                  | collision box |
// |----------------|-----------|----------|---------------------------------------------|---------------|
// | spr_ZippoLight | 128 x 128 | (64, 64) | 0 a warm round glow, strongest at its heart | whole image   |
//
// Added light only brightens, so it is painted strong: it is drawn at a tenth of its strength and smaller than
// half its size (some 50 px across, shrinking to 30), and many of them overlap behind Zudoz.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 128;
constexpr float kMiddle = 64;

void paintZippoLight(rt::Image& image, int) {
  const rt::Argb warm = rt::mix(pal::kFlameYellow, pal::kTorchOrange, 0.4f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - kMiddle, static_cast<float>(y) + 0.5f - kMiddle) / kMiddle;
      const float t = std::clamp(1 - d, 0.0f, 1.0f);
      // Golden at the heart, redder toward its edge, gone at the rim.
      image.at(x, y) = rt::withAlpha(rt::mix(pal::kTorchOrange, warm, t), std::pow(t, 1.5f));
    }
}

const struct RegisterZippoLight {
  RegisterZippoLight() {
    rt::Sprites::add(rt::wholeSprite("spr_ZippoLight", kSize, kSize, kMiddle, kMiddle, 1, paintZippoLight));
  }
} registerZippoLight;

}  // namespace
