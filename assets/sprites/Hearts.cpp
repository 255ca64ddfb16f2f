// The hearts: the HUD's row of carried hearts with its poison and fire marks, and the loose hearts that lie on
// the floor to be picked up. One heart shape and one crimson paint for all (Hearts.h).
//
// | sprite      | size    | origin  | sub-images                                                    | collision box |
// |-------------|---------|---------|---------------------------------------------------------------|------------------|
// | spr_Heart_1 | 16 x 18 | (8, 10) | 0 a heart; 1 its poison mark; 2 its fire mark (drawn added)   | (1, 3) - (15, 18)
// |
//
// spr_Heart_1 is both the HUD's heart, drawn 16 px apart along the top of the screen over the stamina bar, and
// the Heart_1 pickup. The marks are drawn over the row: the poison at an opacity that grows with the poison,
// the fire added onto the hearts, so both are painted to lie on a heart of the same place and size.
#include "assets/sprites/Hearts.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Sprite.h"

namespace hearts {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The classic heart curve spans x -1..1 and y -0.745..1.0625; this centres it.
constexpr float kCurveMiddle = 0.1587f;
}  // namespace

rt::Path shape(float cx, float cy, float r) {
  constexpr int kSteps = 48;
  std::vector<rt::Point> pts;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSteps;
    const float s = std::sin(t);
    const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 16;
    pts.push_back({cx + r * s * s * s, cy + r * (y - kCurveMiddle)});
  }
  return rt::Path::polygon(std::move(pts));
}

rt::Coverage paint(rt::Canvas& canvas, float cx, float cy, float r, float warmth) {
  const rt::Coverage m = canvas.mask(shape(cx, cy, r));
  canvas.fill(
      m, rt::Paint::linear({cx - r * 0.4f, cy - r}, rt::mix(pal::kClothRed, pal::kTorchOrange, 0.12f + warmth * 0.3f),
                           {cx + r * 0.3f, cy + r}, rt::mix(pal::kBlood, pal::kShadow, 0.3f)));
  canvas.shade(m, {rt::mix(pal::kHighlight, pal::kFlameYellow, warmth), pal::kShadow, 0.4f});
  canvas.highlight(m, {cx - r * 0.45f, cy - r * 0.4f}, r * 0.45f, 1);
  return m;
}

}  // namespace hearts

namespace {

constexpr int kWidth = 16, kHeight = 18;
constexpr float kX = 8, kY = 10, kR = 6.3f;

void paintHeart(rt::Canvas& canvas) {
  hearts::paint(canvas, kX, kY, kR);
  canvas.outline(1, pal::kOutline);  // no shadow under it: in the HUD it sits right over the stamina bar
}

// Venom seeping through the heart: green over the heart's body, and bubbles in it. Its outline
// is left to the heart underneath.
void paintPoisonMark(rt::Canvas& canvas) {
  const rt::Coverage m = canvas.mask(hearts::shape(kX, kY, kR));
  canvas.fill(m, rt::Paint::linear({0, kY - kR}, rt::withAlpha(pal::kPoison, 0.9f), {0, kY + kR},
                                   rt::withAlpha(pal::kPoisonDark, 0.95f)));
  for (const rt::Point b : {rt::Point{5.2f, 9.3f}, {9.6f, 12.2f}, {10.6f, 8}})
    canvas.fill(canvas.mask(rt::Path::circle(b.x, b.y, 1.1f)).times(m), rt::mix(pal::kPoison, pal::kHighlight, 0.5f));
}

// Flames licking up over the heart, bright where they are hottest; added onto the heart they set it aglow.
void paintFireMark(rt::Canvas& canvas) {
  struct Tongue {
    float x, height, width, lean;
  };
  for (const Tongue& t : {Tongue{4.5f, 7.5f, 3, -1}, Tongue{8, 9.5f, 3.4f, 0.5f}, Tongue{11.5f, 7, 3, 1.2f}}) {
    canvas.fill(shapes::flame({t.x, 15}, t.height + 5, t.width, t.lean),
                rt::Paint::linear({0, 15}, rt::withAlpha(pal::kEmber, 0.75f), {0, 15 - t.height - 5},
                                  rt::withAlpha(pal::kEmber, 0.3f)));
    canvas.fill(shapes::flame({t.x, 15}, t.height, t.width * 0.55f, t.lean * 0.6f),
                rt::Paint::linear({0, 15}, rt::withAlpha(pal::kTorchOrange, 0.9f), {0, 15 - t.height},
                                  rt::withAlpha(pal::kEmber, 0.5f)));
  }
}

void paintHeart1(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  using Painter = void (*)(rt::Canvas&);
  constexpr Painter kLooks[] = {paintHeart, paintPoisonMark, paintFireMark};
  kLooks[frame](canvas);
}

const struct RegisterHearts {
  RegisterHearts() {
    rt::Sprite s = rt::wholeSprite("spr_Heart_1", kWidth, kHeight, kX, kY, 3, paintHeart1);
    s.boxLeft = 1, s.boxTop = 3, s.boxRight = 15, s.boxBottom = 18;
    rt::Sprites::add(std::move(s));
  }
} registerHearts;

}  // namespace
