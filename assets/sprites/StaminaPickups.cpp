// The stamina pickups: bones to chew, small and big, and the drink. Zudoz gains stamina by them; a touch
// lets a puff of green smoke rise where they lay.
//
// | sprite               | size    | origin   | sub-images                           | collision box      |
// |----------------------|---------|----------|--------------------------------------|--------------------|
// | spr_StaminaKnull     | 20 x 14 | (10, 7)  | 0 a small bone                        | (2, 2) - (18, 13)  |
// | spr_StaminaKnull_Big | 28 x 18 | (14, 9)  | 0 a big bone, tied with a green cord  | (2, 2) - (26, 17)  |
// | spr_StaminaDrink     | 18 x 24 | (9, 12)  | 0 a corked flask of green tonic       | (2, 3) - (16, 23)  |
//
// They lie on the floor under a soft shadow; the more stamina one gives, the bigger it is.
#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

const rt::Light kSoftLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};
// The green of stamina: fresh, not the poison's.
const rt::Argb kTonic = rt::mix(pal::kPoison, pal::kGrassLight, 0.35f);
const rt::Argb kTonicDeep = rt::mix(pal::kGrassGreen, pal::kPoison, 0.3f);

struct Bone {
  float length, thickness;
  bool cord;
};

void paintBone(rt::Canvas& canvas, const Bone& b, float width, float height) {
  const float cx = width / 2, cy = height / 2 - 1, half = b.length / 2, knob = b.thickness * 0.62f;
  rt::Path bone = rt::Path::roundRect(cx - half + knob, cy - b.thickness / 2, b.length - 2 * knob, b.thickness, 1);
  for (const float side : {-1.0f, 1.0f})
    for (const float up : {-1.0f, 1.0f})
      bone.add(rt::Path::circle(cx + side * (half - knob), cy + up * knob * 0.62f, knob));
  const rt::Coverage m = canvas.mask(bone.rotated(-12, {cx, cy}));
  canvas.fill(m, rt::Paint::linear({0, cy - knob * 1.6f}, pal::kBone, {0, cy + knob * 1.6f}, pal::kBoneShade));
  canvas.shade(m, kSoftLight);
  if (b.cord) {
    const rt::Coverage cord =
        canvas.mask(rt::Path::rect(cx - 1.6f, cy - b.thickness, 3.2f, 2 * b.thickness).rotated(-12, {cx, cy})).times(m);
    canvas.fill(cord, rt::Paint::linear({0, cy - b.thickness}, kTonic, {0, cy + b.thickness}, kTonicDeep));
  }
  canvas.highlight(m, {cx - half + knob, cy - knob}, knob * 0.8f, 0.7f);
}

void paintDrink(rt::Canvas& canvas, float width, float) {
  const float cx = width / 2;
  const rt::Path flask = rt::Path::circle(cx, 15.5f, 6.5f).add(rt::Path::roundRect(cx - 2.8f, 5, 5.6f, 6, 1));
  const rt::Coverage glass = canvas.mask(flask);
  canvas.fill(glass, rt::withAlpha(pal::kStoneGlint, 0.75f));
  const rt::Coverage tonic =
      canvas.mask(rt::Path::circle(cx, 15.5f, 5.6f)).times(canvas.mask(rt::Path::rect(0, 13, width, 12)));
  canvas.fill(tonic, rt::Paint::linear({0, 13}, kTonic, {0, 22}, kTonicDeep));
  for (const rt::Point b : {rt::Point{cx - 2, 17.5f}, {cx + 1.5f, 15.5f}, {cx + 0.5f, 19}})
    canvas.fill(rt::Path::circle(b.x, b.y, 0.8f), rt::withAlpha(pal::kHighlight, 0.8f));
  canvas.shade(glass, kSoftLight);
  const rt::Coverage cork = canvas.mask(rt::Path::roundRect(cx - 2.4f, 2, 4.8f, 4, 1));
  canvas.fill(cork, rt::mix(pal::kLeather, pal::kSandstone, 0.3f));
  canvas.highlight(glass, {cx - 3, 12.5f}, 2, 0.9f);
}

struct Pickup {
  const char* name;
  int width, height;
  Bone bone;  // none for the drink
  bool drink;
};
const Pickup kPickups[] = {
    {"spr_StaminaKnull", 20, 14, {15, 3.6f, false}, false},
    {"spr_StaminaKnull_Big", 28, 18, {22, 5, true}, false},
    {"spr_StaminaDrink", 18, 24, {}, true},
};

void paintPickup(rt::Image& image, const Pickup& p) {
  rt::Canvas canvas(image);
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  if (p.drink)
    paintDrink(canvas, w, h);
  else
    paintBone(canvas, p.bone, w, h);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(w / 2 + 1, h - 2.2f, w * 0.36f, 1.5f), 1, rt::withAlpha(pal::kShadow, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterStaminaPickups {
  RegisterStaminaPickups() {
    for (const Pickup& p : kPickups) {
      rt::Sprite s = rt::wholeSprite(p.name, p.width, p.height, p.width / 2.0, p.height / 2.0, 1,
                                     [&p](rt::Image& image, int) { paintPickup(image, p); });
      s.boxLeft = 2, s.boxTop = p.drink ? 3 : 2, s.boxRight = p.width - 2, s.boxBottom = p.height - 1;
      rt::Sprites::add(std::move(s));
    }
  }
} registerStaminaPickups;

}  // namespace
