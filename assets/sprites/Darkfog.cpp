// The dark fog's tile.
//
// | sprite      | size    | origin | sub-images             | collision box |
// |-------------|---------|--------|------------------------|---------------|
// | spr_Darkfog | 48 x 48 | (8, 8) | 0 a square of darkness | whole image   |
//
// Drawn at 1.5 from its tile's corner: its solid middle, 32 px from (8, 8), covers the tile's 48 px cell exactly,
// and its feathered rim reaches 12 px into the cells around. Where all are dark the rims fall on darkness and
// nothing shows; beside a clear tile the rim softens the edge, so the pool of light round Zudoz has no steps.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 48;
constexpr float kRim = 8;  // px of feather on every side of the 32 px middle

void paintDarkfog(rt::Image& image, int) {
  const rt::Argb dark = rt::mix(pal::kOutline, pal::kShadow, 0.25f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float fromEdge = std::min(std::min(fx, kSize - fx), std::min(fy, kSize - fy));
      // A faint drift of murk, so the dark is not flat; periodic over the middle's 32 px.
      const float murk = rt::fractalNoise(fx - kRim, fy - kRim, 16, 2, 0xF06, 32);
      const rt::Argb tone = rt::mix(dark, pal::kShadow, 0.35f * murk);
      image.at(x, y) = rt::withAlpha(tone, rt::smoothstep(0, kRim, fromEdge));
    }
}

const struct RegisterDarkfog {
  RegisterDarkfog() { rt::Sprites::add(rt::wholeSprite("spr_Darkfog", kSize, kSize, kRim, kRim, 1, paintDarkfog)); }
} registerDarkfog;

}  // namespace
