// The shop corner: two stands, which the game tints, and the price displays' own sprites, which it never
// draws (a display draws the bag's slot as a diamond, the medicine on it and the price under it).
//
// | sprite           | size    | origin   | sub-images                                     | collision box      |
// |------------------|---------|----------|------------------------------------------------|--------------------|
// | spr_BuyMenu_Blue | 72 x 72 | (36, 68) | 0 a market stall, a striped awning, jars       | (8, 50) - (64, 70) |
// | spr_BuyMenu_Dead | 72 x 72 | (36, 68) | 0 a stall of dead wood and rags, a skull on it | (8, 50) - (64, 70) |
// | spr_BuyMedicine  | 80 x 80 | (40, 40) | 0 where the display stands (never drawn)       | whole image        |
// | spr_BuyChoco     | 80 x 80 | (40, 40) | 0 where the display stands (never drawn)       | whole image        |
//
// The stands are tinted when drawn (the one blue, the other a dead olive), so they are painted in light,
// nearly colourless tones, shaded toward grey rather than toward colour: the tint gives them their colour and
// keeps their light and shade. They stand on their feet; their boxes are the counters.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 72, kHeight = 72;
constexpr float kX = 36, kFoot = 68;

// Light tones without a colour of their own: what a tint colours faithfully.
const rt::Argb kPale = rt::mix(pal::kClothWhite, pal::kStoneGlint, 0.5f);
const rt::Argb kLight = rt::mix(pal::kHighlight, pal::kStoneGlint, 0.3f);
const rt::Argb kMid = rt::mix(pal::kBoneShade, pal::kStoneLight, 0.5f);
const rt::Argb kDeep = rt::mix(pal::kStoneLight, pal::kStone, 0.5f);
const rt::Light kGreyLight{kLight, pal::kStone, 0.35f, 2, 0.4f};

rt::Paint grain(float top, float bottom, std::uint32_t seed) {
  return rt::Paint::pattern([top, bottom, seed](float x, float y) {
    const float t = (y - top) / (bottom - top) + 0.3f * (rt::noise(x * 0.4f, y * 3, 4, seed) - 0.5f);
    return rt::ramp({kLight, kPale, kMid}, std::clamp(t, 0.0f, 1.0f));
  });
}

void fillShaded(rt::Canvas& canvas, const rt::Path& shape, const rt::Paint& paint) {
  const rt::Coverage m = canvas.mask(shape);
  canvas.fill(m, paint);
  canvas.shade(m, kGreyLight);
}

// The counter both stands share: a plank top over a front of boards.
void counter(rt::Canvas& canvas) {
  fillShaded(canvas, rt::Path::rect(10, 50, 52, 16), grain(50, 66, 0x5A0));
  for (const float x : {23.0f, 36.0f, 49.0f}) canvas.fill(rt::Path::rect(x, 52, 1, 14), rt::withAlpha(kDeep, 0.8f));
  fillShaded(canvas, rt::Path::roundRect(7, 46, 58, 5, 1.5f), rt::Paint::linear({0, 46}, kLight, {0, 51}, kMid));
}

void paintBlue(rt::Image& image, int) {
  rt::Canvas canvas(image);
  for (const float x : {11.0f, 58.0f}) fillShaded(canvas, rt::Path::rect(x, 16, 3.5f, 34), grain(16, 50, 0x5A1));
  counter(canvas);
  // Jars on the counter.
  for (const rt::Point j : {rt::Point{21, 40}, {31, 42}, {48, 39}}) {
    fillShaded(canvas, rt::Path::roundRect(j.x - 4, j.y - 3, 8, 9, 3),
               rt::Paint::linear({0, j.y - 3}, kLight, {0, j.y + 6}, kMid));
    canvas.fill(rt::Path::rect(j.x - 2.5f, j.y - 5, 5, 2.5f), kDeep);
  }
  // The awning: stripes, and a scalloped hem.
  std::vector<rt::Point> roof{{4, 18}, {14, 6}, {58, 6}, {68, 18}};
  for (int i = 0; i <= 8; ++i) {
    const float x = 68 - static_cast<float>(i) * 8;
    roof.push_back({x, 18});
    roof.push_back({x - 4, 22});
  }
  const rt::Coverage awning = canvas.mask(rt::Path::polygon(roof));
  canvas.fill(awning, rt::Paint::pattern([](float x, float y) {
                const bool stripe = static_cast<int>((x - kX + (y - 6) * (x - kX) / 40 + 200) / 8) % 2 == 0;
                return stripe ? kLight : kMid;
              }));
  canvas.shade(awning, kGreyLight);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kX + 2, kFoot - 1, 31, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

void paintDead(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // Gnarled posts of dead wood, a crooked beam and rags hanging from it.
  for (const auto& [foot, top, lean] : {std::tuple{12.0f, 12.0f, -2.0f}, std::tuple{60.0f, 16.0f, 3.0f}})
    fillShaded(canvas, shapes::stroke({{foot, 50}, {foot + lean * 0.4f, 32}, {foot + lean, top}}, 3.6f),
               grain(top, 50, 0x5D1));
  fillShaded(canvas, shapes::stroke({{7, 15}, {36, 11}, {66, 17}}, 3.2f), grain(10, 18, 0x5D2));
  for (const auto& [x, length] : {std::pair{22.0f, 15.0f}, std::pair{33.0f, 10.0f}, std::pair{45.0f, 17.0f}}) {
    std::vector<rt::Point> rag{{x - 4.5f, 12.5f}, {x + 4.5f, 13}};
    for (int k = 0; k < 3; ++k)
      rag.push_back({x + 4.5f - static_cast<float>(k) * 4.5f, 13 + length - static_cast<float>(k % 2) * 4});
    fillShaded(canvas, rt::Path::polygon(rag), rt::Paint::linear({0, 12}, kPale, {0, 13 + length}, kMid));
  }
  counter(canvas);
  // A skull on the right post, bones on the counter.
  const rt::Coverage skull = canvas.mask(rt::Path::circle(63, 11, 4.6f).add(rt::Path::roundRect(60, 12, 6, 5, 1.5f)));
  canvas.fill(skull, rt::Paint::linear({0, 6}, kLight, {0, 17}, kMid));
  canvas.shade(skull, kGreyLight);
  for (const float dx : {-1.8f, 1.8f}) canvas.fill(rt::Path::circle(63 + dx, 11.5f, 1.2f), pal::kOutline);
  for (const auto& [a, b] :
       {std::pair{rt::Point{18, 43}, rt::Point{28, 41}}, std::pair{rt::Point{42, 42}, rt::Point{53, 44}}})
    fillShaded(canvas,
               rt::Path::line(a, b, 2.4f).add(rt::Path::circle(a.x, a.y, 1.8f)).add(rt::Path::circle(b.x, b.y, 1.8f)),
               rt::Paint::linear({0, 39}, kLight, {0, 46}, kMid));
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kX + 2, kFoot - 1, 31, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

// Never drawn in play: the room editor's mark of where a display stands, the diamond it will draw.
void paintDisplayMark(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path diamond = rt::Path::roundRect(12, 12, 56, 56, 9).rotated(45, {40, 40});
  canvas.fill(diamond, rt::withAlpha(pal::kFlameYellow, 0.1f));
  canvas.fill(shapes::outlined(diamond, 1.5f), rt::withAlpha(pal::kFlameYellow, 0.6f));
}

const struct RegisterShop {
  RegisterShop() {
    using Painter = void (*)(rt::Image&, int);
    for (const auto& [name, paint] :
         {std::pair<const char*, Painter>{"spr_BuyMenu_Blue", paintBlue}, {"spr_BuyMenu_Dead", paintDead}}) {
      rt::Sprite s = rt::wholeSprite(name, kWidth, kHeight, kX, kFoot, 1, paint);
      s.boxLeft = 8, s.boxTop = 50, s.boxRight = 64, s.boxBottom = 70;
      rt::Sprites::add(std::move(s));
    }
    for (const char* name : {"spr_BuyMedicine", "spr_BuyChoco"})
      rt::Sprites::add(rt::wholeSprite(name, 80, 80, 40, 40, 1, paintDisplayMark));
  }
} registerShop;

}  // namespace
