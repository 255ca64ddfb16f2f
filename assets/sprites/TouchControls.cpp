// The touch screen's controls: the joystick's base and knob in the lower left corner, and the bag button at
// the right edge. Their shapes are also where a finger presses them, so each collision box is its whole image.
//
// | sprite             | size      | origin   | sub-images                                       | collision box |
// |--------------------|-----------|----------|--------------------------------------------------|---------------|
// | spr_Steering       | 136 x 136 | (68, 68) | 0 the base: a ring of stone round a dark glass     | whole image   |
// | spr_SteeringButton | 72 x 72   | (36, 36) | 0 the knob: a bronze dome with a paw print          | whole image   |
// | spr_BagButton      | 64 x 64   | (32, 32) | 0 a leather satchel on a round badge               | whole image   |
//
// The base stands at (80, 408) of the view and the knob follows a finger up to 110 px from it, so the base's
// ring marks the knob's reach at a glance. The knob's box is larger than the dome: a finger that slides fast
// keeps it. The base is see-through enough to leave the floor under it readable.
#include <cmath>
#include <numbers>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const rt::Light kBronzeLight{pal::kHighlight, pal::kShadow, 0.5f, 2, 0.5f};

// ---- The base ----

constexpr int kBase = 136;
constexpr float kBaseC = kBase / 2.0f, kRing = 62;

void paintSteering(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Coverage glass = canvas.mask(rt::Path::circle(kBaseC, kBaseC, kRing - 5));
  canvas.fill(glass, rt::Paint::radial({kBaseC - 10, kBaseC - 12}, kRing, rt::withAlpha(pal::kStoneDark, 0.3f),
                                       rt::withAlpha(pal::kOutline, 0.5f)));
  const rt::Coverage ring = shapes::without(canvas.mask(rt::Path::circle(kBaseC, kBaseC, kRing)),
                                            canvas.mask(rt::Path::circle(kBaseC, kBaseC, kRing - 6)));
  canvas.fill(ring, rt::Paint::linear({10, 10}, rt::withAlpha(pal::kStoneLight, 0.8f), {126, 126},
                                      rt::withAlpha(pal::kStoneDeep, 0.8f)));
  canvas.shade(ring, {pal::kHighlight, pal::kShadow, 0.4f, 2, 0.3f});
  // Four chevrons point the ways the knob steers.
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi / 2;
    const float c = std::cos(a), s = std::sin(a);
    const auto at = [&](float along, float across) {
      return rt::Point{kBaseC + c * along - s * across, kBaseC + s * along + c * across};
    };
    canvas.fill(shapes::stroke({at(40, -7), at(47, 0), at(40, 7)}, 3), rt::withAlpha(pal::kBone, 0.7f));
  }
  canvas.outline(1, rt::withAlpha(pal::kOutline, 0.7f));
}

// ---- The knob ----

constexpr int kKnob = 72;
constexpr float kKnobC = kKnob / 2.0f, kDome = 23;

void paintSteeringButton(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Coverage dome = canvas.mask(rt::Path::circle(kKnobC, kKnobC, kDome));
  canvas.fill(dome,
              rt::Paint::radial({kKnobC - 8, kKnobC - 9}, kDome * 1.7f, pal::kSandstoneLight, pal::kSandstoneDeep));
  canvas.shade(dome, kBronzeLight);
  canvas.fill(shapes::outlined(rt::Path::circle(kKnobC, kKnobC, kDome - 3.5f), 1.2f),
              rt::withAlpha(pal::kSandstoneDeep, 0.6f));
  // A paw print pressed into the dome.
  const rt::Argb pressed = rt::withAlpha(rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.3f), 0.75f);
  canvas.fill(rt::Path::ellipse(kKnobC, kKnobC + 4, 7, 5.5f), pressed);
  for (const rt::Point toe : {rt::Point{-7.5f, -3}, {-3, -8}, {3, -8}, {7.5f, -3}})
    canvas.fill(rt::Path::ellipse(kKnobC + toe.x, kKnobC + toe.y, 2.6f, 3.1f), pressed);
  canvas.highlight(dome, {kKnobC - 9, kKnobC - 10}, 6, 0.7f);
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 3, 3, rt::withAlpha(pal::kOutline, 0.45f));
}

// ---- The bag button ----

constexpr int kBag = 64;
constexpr float kBagC = kBag / 2.0f;

void paintBagButton(rt::Image& image, int) {
  rt::Canvas canvas(image);
  shapes::medal(canvas, {kBagC, kBagC}, 27);
  // The satchel: its strap, its body, the flap over it and the buckle.
  canvas.fill(shapes::stroke(shapes::arc({kBagC, 28}, 11, 12, 200, 340), 3), pal::kLeather);
  const rt::Coverage body = canvas.mask(rt::Path::roundRect(16, 24, 32, 22, 5));
  const rt::Argb leather = rt::mix(pal::kLeather, pal::kSandstoneDark, 0.35f);
  canvas.fill(body, rt::Paint::linear({0, 24}, leather, {0, 46}, rt::mix(pal::kLeather, pal::kShadow, 0.3f)));
  canvas.shade(body, kBronzeLight);
  const rt::Coverage flap = canvas.mask(rt::Path::polygon({{15, 23}, {49, 23}, {47, 34}, {kBagC, 38}, {17, 34}}));
  canvas.fill(flap, rt::Paint::linear({0, 23}, rt::mix(leather, pal::kSandstone, 0.3f), {0, 38}, leather));
  canvas.shade(flap, kBronzeLight);
  canvas.fill(shapes::stroke({{17, 34}, {kBagC, 38}, {47, 34}}, 0.9f), rt::withAlpha(pal::kOutline, 0.6f));
  const rt::Coverage buckle = canvas.mask(rt::Path::roundRect(kBagC - 3, 34, 6, 6, 1.2f));
  canvas.fill(buckle, pal::kFlameYellow);
  canvas.shade(buckle, kBronzeLight);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(2, 2, 2, rt::withAlpha(pal::kOutline, 0.45f));
}

const struct RegisterTouchControls {
  RegisterTouchControls() {
    rt::Sprites::add(rt::wholeSprite("spr_Steering", kBase, kBase, kBaseC, kBaseC, 1, paintSteering));
    rt::Sprites::add(rt::wholeSprite("spr_SteeringButton", kKnob, kKnob, kKnobC, kKnobC, 1, paintSteeringButton));
    rt::Sprites::add(rt::wholeSprite("spr_BagButton", kBag, kBag, kBagC, kBagC, 1, paintBagButton));
  }
} registerTouchControls;

}  // namespace
