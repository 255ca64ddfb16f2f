// The hearts: the HUD's row of carried hearts with its poison and fire marks, and the loose hearts that lie on
// the floor to be picked up. One heart shape and one crimson paint for all (Hearts.h).
//
// | sprite         | size    | origin   | sub-images                                            | collision box     |
// |----------------|---------|----------|-------------------------------------------------------|-------------------|
// | spr_Heart_1    | 16 x 18 | (8, 10)  | 0 a heart; 1 its poison mark; 2 its fire mark (added) | (1, 3) - (15, 18) |
// | spr_Heart_5    | 24 x 24 | (12, 12) | 0-23 a bigger heart beating, a shine crossing it      | (3, 3) - (21, 22) |
// | spr_Heart_10   | 28 x 28 | (14, 14) | 0-23 a big gold-lit heart beating (16: still)         | (3, 4) - (25, 25) |
// | spr_Heart_X    | 28 x 28 | (14, 14) | 0 a big heart bound crosswise with a gold cord        | (3, 4) - (25, 25) |
// | spr_HeartV     | 24 x 24 | (12, 12) | 0-9 a heart carrying the number it gives              | (2, 3) - (22, 22) |
// | spr_HeartLevel | 32 x 32 | (16, 16) | 0-23 a golden heart beating under a halo              | (6, 6) - (26, 27) |
//
// spr_Heart_1 is both the HUD's heart, drawn 16 px apart along the top of the screen over the stamina bar, and
// the Heart_1 pickup. The marks are drawn over the row: the poison at an opacity that grows with the poison,
// the fire added onto the hearts, so both are painted to lie on a heart of the same place and size.
//
// A heart's size and warmth tell its worth: the more it gives, the larger it is and the more gold its light.
// The loose hearts float a little over the floor, their shadow under them. HeartV shows its value as its
// sub-image, so sub-image n carries the number n (values from 1 up; a larger value shows 9, the last).
// Heart_10 stands still on sub-image 16 of its loop, the one with the shine across it.
#include "assets/sprites/Hearts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Lettering.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Sprite.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

namespace hearts {

namespace {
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

// ---- The loose hearts ----

enum class Mark { None, Cord, Number, Halo };

struct LooseHeart {
  const char* name;
  int size;
  float radius, warmth;
  int frames;  // a loop of this many, or a still heart per sub-image for the numbered one
  bool beats;
  Mark mark;
};
constexpr LooseHeart kLooseHearts[] = {
    {"spr_Heart_5", 24, 8, 0.15f, 24, true, Mark::None},   {"spr_Heart_10", 28, 9.5f, 0.55f, 24, true, Mark::None},
    {"spr_Heart_X", 28, 9.5f, 0.3f, 1, false, Mark::Cord}, {"spr_HeartV", 24, 8.5f, 0, 10, false, Mark::Number},
    {"spr_HeartLevel", 32, 9, 1, 24, true, Mark::Halo},
};

// The beat: two quick swells a loop, the second softer.
float beat(float t) {
  const float first = std::max(0.0f, std::sin(2 * kPi * t * 2)) * (t < 0.25f);
  const float second = std::max(0.0f, std::sin(2 * kPi * (t - 0.25f) * 2)) * (t >= 0.25f && t < 0.5f);
  return 0.09f * first + 0.05f * second;
}

void paintCord(rt::Canvas& canvas, const rt::Coverage& heart, float c, float r) {
  const rt::Paint gold = rt::Paint::linear({c - r, c - r}, pal::kFlameYellow, {c + r, c + r}, pal::kRust);
  const float y = c - r * 0.05f;  // where the cords cross
  canvas.fill(canvas.mask(rt::Path::line({c - r, y - r}, {c + r, y + r}, 2.2f)).times(heart), gold);
  canvas.fill(canvas.mask(rt::Path::line({c + r, y - r}, {c - r, y + r}, 2.2f)).times(heart), gold);
  canvas.fill(rt::Path::circle(c, y, 2.3f), gold);
}

void paintNumber(rt::Canvas& canvas, float c, int value) {
  const lettering::Type type{8, 2, 0};
  const std::string digit = std::to_string(value);
  // Cut into the heart: its shadow to the lower right, then the cream numeral.
  canvas.fill(lettering::line(digit, c + 0.8f, c - 4.2f, type), rt::mix(pal::kBlood, pal::kOutline, 0.6f));
  canvas.fill(lettering::line(digit, c, c - 5, type),
              rt::Paint::linear({0, c - 5}, pal::kHighlight, {0, c + 4}, pal::kBone));
}

void paintHalo(rt::Canvas& canvas, float c, float r, float t, bool behind) {
  const float rx = r * 0.75f, ry = 2.4f, y = c - r * 0.95f - 3;
  // The ring, then its bright spot going round it; the back half is drawn before the heart, the front after.
  const std::vector<rt::Point> half = shapes::arc({c, y}, rx, ry, behind ? 180 : 0, behind ? 360 : 180, 16);
  canvas.fill(shapes::stroke(half, 1.4f), rt::withAlpha(pal::kFlameYellow, behind ? 0.55f : 0.9f));
  const float a = 2 * kPi * t;
  const bool spotBehind = std::sin(a) < 0;
  if (spotBehind == behind) {
    const rt::Point spot{c + rx * std::cos(a), y + ry * std::sin(a)};
    canvas.softShadow(rt::Path::circle(spot.x, spot.y, 1.6f), 1.5f, rt::withAlpha(pal::kFlameWhite, 0.9f));
    canvas.fill(rt::Path::circle(spot.x, spot.y, 1.2f), pal::kFlameWhite);
  }
}

void paintLooseHeart(rt::Image& image, const LooseHeart& h, int frame) {
  rt::Canvas canvas(image);
  const float c = static_cast<float>(h.size) / 2;
  const float t = static_cast<float>(frame) / static_cast<float>(h.frames);
  const float r = h.radius * (h.beats ? 1 + beat(t) : 1);
  if (h.mark == Mark::Halo) paintHalo(canvas, c, h.radius, t, true);
  const rt::Coverage heart = hearts::paint(canvas, c, c, r, h.warmth);
  if (h.beats) {
    // A shine crossing the heart in the second half of the loop.
    const float sweep = rt::smoothstep(0.5f, 0.9f, t);
    const float x = c - 1.6f * r + 3.2f * r * sweep;
    const rt::Path band = rt::Path::line({x - r, c + r}, {x + r, c - r}, 2.2f);
    canvas.fill(canvas.mask(band).times(heart), rt::withAlpha(pal::kHighlight, 0.6f * std::sin(kPi * sweep)));
  }
  if (h.mark == Mark::Cord) paintCord(canvas, heart, c, r);
  if (h.mark == Mark::Number) paintNumber(canvas, c, frame);
  if (h.mark == Mark::Halo) paintHalo(canvas, c, h.radius, t, false);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(c + 1, c + h.radius * 1.25f, h.radius * 0.7f, 1.6f), 1,
                    rt::withAlpha(pal::kShadow, 0.35f), rt::Canvas::Layer::Behind);
}

const struct RegisterHearts {
  RegisterHearts() {
    rt::Sprite s = rt::wholeSprite("spr_Heart_1", kWidth, kHeight, kX, kY, 3, paintHeart1);
    s.boxLeft = 1, s.boxTop = 3, s.boxRight = 15, s.boxBottom = 18;
    rt::Sprites::add(std::move(s));
    for (const LooseHeart& h : kLooseHearts) {
      const float c = static_cast<float>(h.size) / 2;
      rt::Sprite loose = rt::wholeSprite(h.name, h.size, h.size, c, c, h.frames,
                                         [&h](rt::Image& image, int frame) { paintLooseHeart(image, h, frame); });
      loose.boxLeft = std::floor(c - h.radius - 1), loose.boxTop = std::floor(c - h.radius * 0.9f - 1);
      loose.boxRight = std::ceil(c + h.radius + 1), loose.boxBottom = std::ceil(c + h.radius * 0.9f + 2);
      rt::Sprites::add(std::move(loose));
    }
  }
} registerHearts;

}  // namespace
