// The dark fog's tile and the soft rim round a tile darker than its neighbours.
//
// | sprite          | size    | origin   | sub-images                                        | collision box |
// |-----------------|---------|----------|---------------------------------------------------|---------------|
// | spr_Darkfog     | 32 x 32 | (0, 0)   | 0 a square of darkness                            | whole image   |
// | spr_DarkfogRim  | 64 x 64 | (16, 16) | 0 darkness fading out round an empty 32 px middle | whole image   |
//
// Both are drawn at 1.5 from the tile's corner: the tile covers its 48 px cell exactly, without a seam beside the
// next, and is opaque and even, so a dark tile is a plain copy and the dark shows no grid. The rim's empty middle falls
// on the tile, its darkness reaching 24 px into the cells round it and fading out there, rounded at the corners: drawn
// where a tile is darker than a neighbour, it softens the step, so the pool of light round Zudoz has no hard edges.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kTile = 32, kRimSize = 64;
constexpr float kRim = 16;

// The dark is even: any texture in it would repeat every tile and show the grid.
const rt::Argb kDark = rt::mix(pal::kOutline, pal::kShadow, 0.25f);

void paintDarkfog(rt::Image& image, int) { std::fill(image.pixels.begin(), image.pixels.end(), kDark); }

void paintDarkfogRim(rt::Image& image, int) {
  for (int y = 0; y < kRimSize; ++y)
    for (int x = 0; x < kRimSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float dx = std::max({kRim - fx, 0.0f, fx - (kRim + kTile)});
      const float dy = std::max({kRim - fy, 0.0f, fy - (kRim + kTile)});
      const float out = std::hypot(dx, dy);
      if (out <= 0) continue;  // the tile's own cell: the tile darkens it
      image.at(x, y) = rt::withAlpha(kDark, 1 - rt::smoothstep(0, kRim, out));
    }
}

const struct RegisterDarkfog {
  RegisterDarkfog() {
    rt::Sprites::add(rt::wholeSprite("spr_Darkfog", kTile, kTile, 0, 0, 1, paintDarkfog));
    rt::Sprites::add(rt::wholeSprite("spr_DarkfogRim", kRimSize, kRimSize, kRim, kRim, 1, paintDarkfogRim));
  }
} registerDarkfog;

}  // namespace
