// A puff of smoke: one soft cloud, which the smoke effect draws several times over, rising, swelling and fading.
//
// | sprite    | size    | origin   | sub-images                   | collision box |
// |-----------|---------|----------|------------------------------|---------------|
// | spr_Smoke | 20 x 20 | (10, 10) | 0 a soft, round cloud of smoke | whole image   |
//
// The effect tints it (the stamina pickups' smoke is green), so it is painted in light tones with no colour of
// their own, lit from the top-left like everything else, and with no outline: smoke has no edge.
#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 20;

void paintSmoke(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Argb light = rt::mix(pal::kClothWhite, pal::kHighlight, 0.5f);
  const rt::Argb shade = rt::mix(pal::kClothWhite, pal::kStoneGlint, 0.6f);
  // Three lobes blurred into one cloud, brighter where the light meets it.
  const rt::Path cloud =
      rt::Path::circle(8, 11, 4.5f).add(rt::Path::circle(12.5f, 10.5f, 4)).add(rt::Path::circle(10, 7.5f, 4));
  canvas.softShadow(cloud, 2.5f, rt::withAlpha(shade, 0.85f));
  canvas.softShadow(rt::Path::circle(8.5f, 7.5f, 3), 2, rt::withAlpha(light, 0.7f));
}

const struct RegisterSmoke {
  RegisterSmoke() {
    rt::Sprites::add(rt::wholeSprite("spr_Smoke", kSize, kSize, kSize / 2.0, kSize / 2.0, 1, paintSmoke));
  }
} registerSmoke;

}  // namespace
