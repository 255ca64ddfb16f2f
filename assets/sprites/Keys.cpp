// Keys: the small keys that lie about the halls, which the HUD counts with one of them as its icon, and the
// key to the garden door, which the bag shows once it is found.
//
// | sprite             | size    | origin   | sub-images                                          | collision box     |
// |--------------------|---------|----------|-----------------------------------------------------|-------------------|
// | spr_Keys           | 24 x 24 | (12, 12) | 0 bronze, 1 iron (the HUD's icon), 2 bone, 3 rusted | (3, 3) - (21, 21) |
// | spr_GardenDoor_Key | 56 x 56 | (28, 28) | 0 a large bronze key, green with age                | whole image       |
//
// The garden key's bow is a four-leafed ring. The Key pickup wears spr_Keys and shows one of its four keys at random;
// the HUD draws sub-image 1 at (24, 90) while a key is carried. Each small key lies on the diagonal, its bow at the
// upper left. The garden key lies flat, bow to the left; the bag draws it at half its size, turned 45 degrees up to the
// right, so it is drawn bold.
#include <cmath>
#include <numbers>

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

void paintGardenKey(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Point bow{15, 28};
  rt::Path key = rt::Path::roundRect(22, 24.5f, 30, 7, 2);                    // the shank
  key.add(rt::Path::rect(40, 30, 5, 10)).add(rt::Path::rect(47, 30, 5, 13));  // the bit's two wards
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 2;
    key.add(rt::Path::circle(bow.x + std::cos(a) * 6.5f, bow.y + std::sin(a) * 6.5f, 6));
  }
  const rt::Coverage m = shapes::without(canvas.mask(key), canvas.mask(rt::Path::circle(bow.x, bow.y, 4)));
  canvas.fill(m, rt::Paint::linear({6, 14}, pal::kFlameYellow, {50, 44}, pal::kRust));
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {  // green where age has crept over the bronze
                return rt::withAlpha(pal::kMoss,
                                     0.75f * rt::smoothstep(0.55f, 0.8f, rt::fractalNoise(x, y, 7, 2, 0x6A2D)));
              }));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.5f, 2, 0.4f});
  canvas.highlight(m, {10, 21}, 3, 0.8f);
  canvas.outline(2, pal::kOutline);
}

const struct RegisterKeys {
  RegisterKeys() {
    rt::Sprite s = rt::wholeSprite("spr_Keys", kSize, kSize, kSize / 2.0, kSize / 2.0, 4, paintKey);
    s.boxLeft = s.boxTop = 3, s.boxRight = s.boxBottom = 21;
    rt::Sprites::add(std::move(s));
    rt::Sprites::add(rt::wholeSprite("spr_GardenDoor_Key", 56, 56, 28, 28, 1, paintGardenKey));
  }
} registerKeys;

}  // namespace
