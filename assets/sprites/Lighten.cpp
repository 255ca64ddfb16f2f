// The light the follow camera draws around the player, in the room, centred on him.
//
// | sprite      | size       | origin     | sub-images                                             | box   |
// |-------------|------------|------------|--------------------------------------------------------|-------|
// | spr_Lighten | 1600 x 960 | (800, 480) | 0 a soft warm light round him; 1 the dark of the halls | whole |
//
// Sub-image 0 is drawn once in the open and twice in the dark halls. Sub-image 1 is a dark veil with a hole
// round him; it is twice the view's size, so it covers the view wherever the view stands against him (at a
// room's edge the view stops and he walks off its centre). The halls also stretch a 400 x 240 piece of its
// top-left corner over the whole view at a third of its strength: that corner lies wholly in the veil's full
// dark, so the stretched piece dims the view evenly.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 1600, kHeight = 960;
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;

// The light: strongest at him, gone at kLightReach.
constexpr float kLightReach = 190, kLightStrength = 0.13f;
// The veil: clear within kClear, full dark from kDark on. kDark keeps the top-left 400 x 240 corner (whose
// nearest point is 466 px from the centre) in the full dark.
constexpr float kClear = 60, kDark = 330, kVeilStrength = 0.92f;

const rt::Argb kLightColour = rt::mix(pal::kHighlight, pal::kFlameYellow, 0.35f);
const rt::Argb kVeilColour = rt::mix(pal::kOutline, pal::kStoneDeep, 0.4f);

// Fills the image from one quarter's alphas, as both looks are round about the centre: beyond `reach` the
// image takes the alpha the look has there, computed once; only the square within `reach` is computed.
template <class Alpha>  // float(float distance)
void paintRound(rt::Image& image, rt::Argb colour, float reach, const Alpha& alphaAt) {
  const rt::Argb rgb = colour & 0x00FFFFFF;
  const auto shade = [rgb](float alpha) { return rgb | static_cast<rt::Argb>(alpha * 255 + 0.5f) << 24; };
  const rt::Argb beyond = shade(alphaAt(reach));
  if (beyond != 0) std::fill(image.pixels.begin(), image.pixels.end(), beyond);
  const int square = std::min(static_cast<int>(std::ceil(reach)), std::min(kCentreX, kCentreY));
  for (int dy = 0; dy < square; ++dy)
    for (int dx = 0; dx < square; ++dx) {
      const float fx = static_cast<float>(dx) + 0.5f, fy = static_cast<float>(dy) + 0.5f;
      const float d2 = fx * fx + fy * fy;
      if (d2 >= reach * reach) break;  // the rest of the row lies beyond
      const rt::Argb c = shade(alphaAt(std::sqrt(d2)));
      image.at(kCentreX + dx, kCentreY + dy) = c;
      image.at(kCentreX - 1 - dx, kCentreY + dy) = c;
      image.at(kCentreX + dx, kCentreY - 1 - dy) = c;
      image.at(kCentreX - 1 - dx, kCentreY - 1 - dy) = c;
    }
}

void paintLighten(rt::Image& image, int frame) {
  if (frame == 0) {
    paintRound(image, kLightColour, kLightReach, [](float d) {
      const float t = 1 - d / kLightReach;
      return kLightStrength * t * t;
    });
  } else {
    paintRound(image, kVeilColour, kDark,
               [](float d) { return kVeilStrength * rt::smoothstep(kClear, kDark, std::min(d, kDark)); });
  }
}

const struct RegisterLighten {
  RegisterLighten() {
    rt::Sprites::add(rt::wholeSprite("spr_Lighten", kWidth, kHeight, kCentreX, kCentreY, 2, paintLighten));
  }
} registerLighten;

}  // namespace
