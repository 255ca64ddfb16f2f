// Keys: the small keys that lie about the halls, which the HUD counts with one of them as its icon.
//
// | sprite   | size    | origin   | sub-images                                                   | collision box      |
// |----------|---------|----------|--------------------------------------------------------------|--------------------|
// | spr_Keys | 24 x 24 | (12, 12) | 0 bronze, 1 iron (the HUD's key icon), 2 bone, 3 rusted iron | (3, 3) - (21, 21) |
//
// The Key pickup wears this sprite and shows one of its four keys at random; the HUD draws sub-image 1 at
// (24, 90) while a key is carried. Each key lies on the diagonal, its bow at the upper left.
#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 24;

struct Key {
  rt::Argb light, dark;
  float bow;    // the ring's outer radius
  int teeth;    // on the bit
  bool square;  // a square bow, else round
};
const Key kKeys[] = {
    {pal::kFlameYellow, pal::kRust, 5, 2, false},
    {pal::kStoneGlint, pal::kStoneDark, 5.5f, 3, false},
    {pal::kBone, pal::kBoneShade, 4.5f, 2, true},
    {rt::mix(pal::kRust, pal::kSandstone, 0.3f), rt::mix(pal::kRust, pal::kShadow, 0.4f), 5, 1, true},
};

void paintKey(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const Key& k = kKeys[frame];
  // Painted lying flat, bow to the left, then turned down to the right about the image's middle.
  const rt::Point mid{12, 12};
  const float bowX = 4 + k.bow;
  rt::Path key = k.square ? rt::Path::roundRect(bowX - k.bow, 12 - k.bow, 2 * k.bow, 2 * k.bow, 1.5f)
                          : rt::Path::circle(bowX, 12, k.bow);
  key.add(rt::Path::rect(bowX + k.bow - 1, 10.6f, 22 - bowX - k.bow, 2.8f));  // the shank
  for (int t = 0; t < k.teeth; ++t) key.add(rt::Path::rect(19.5f - 3.2f * static_cast<float>(t), 13, 2.2f, 3.6f));
  key = key.rotated(-45, mid);
  const rt::Path hole =
      (k.square ? rt::Path::rect(bowX - 1.6f, 10.4f, 3.2f, 3.2f) : rt::Path::circle(bowX, 12, 2)).rotated(-45, mid);
  const rt::Coverage m = shapes::without(canvas.mask(key), canvas.mask(hole));
  canvas.fill(m, rt::Paint::linear({4, 4}, k.light, {20, 20}, k.dark));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.45f, 1, 0.4f});
  canvas.highlight(m, {6.5f, 7.5f}, 2.2f, 0.7f);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 1, 0, rt::withAlpha(pal::kShadow, 0.45f));
}

const struct RegisterKeys {
  RegisterKeys() {
    rt::Sprite s = rt::wholeSprite("spr_Keys", kSize, kSize, kSize / 2.0, kSize / 2.0, 4, paintKey);
    s.boxLeft = s.boxTop = 3, s.boxRight = s.boxBottom = 21;
    rt::Sprites::add(std::move(s));
  }
} registerKeys;

}  // namespace
