// The dimmer's shade, taken off the whole view.
//
// | sprite     | size    | origin   | sub-images                        | collision box |
// |------------|---------|----------|-----------------------------------|---------------|
// | spr_Darken | 32 x 32 | (16, 16) | 0 warm light to take off the view | whole image   |
//
// Drawn subtracted at 50 times its size from the view's centre, its middle 16 x 10 px cover the 800 x 480
// view. Taking off warm light leaves what stays a little cooler, as shade should be; the view's edges lose a
// little more than its middle.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 32;
constexpr float kMiddle = 16;
constexpr float kViewHalfWidth = 8, kViewHalfHeight = 4.8f;  // the view's half, in the sprite's pixels

void paintDarken(rt::Image& image, int) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - kMiddle) / kViewHalfWidth;
      const float v = (static_cast<float>(y) + 0.5f - kMiddle) / kViewHalfHeight;
      const float edge = std::clamp(std::hypot(u, v) / std::sqrt(2.0f), 0.0f, 1.0f);
      image.at(x, y) = rt::withAlpha(pal::kHighlight, 0.8f + 0.2f * edge * edge);
    }
}

const struct RegisterDarken {
  RegisterDarken() { rt::Sprites::add(rt::wholeSprite("spr_Darken", kSize, kSize, kMiddle, kMiddle, 1, paintDarken)); }
} registerDarken;

}  // namespace
