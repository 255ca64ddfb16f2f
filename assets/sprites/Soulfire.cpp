// The Soulfire, the checkpoint fire of the desert and the halls, and the two kinds of spark that drift about
// it.
//
// | sprite           | size    | origin   | sub-images                                   | collision box       |
// |------------------|---------|----------|----------------------------------------------|---------------------|
// | spr_Soulfire     | 72 x 72 | (36, 66) | 0 unlit: cold ash, a wisp; 1 lit: the soul fire | (16, 52) - (56, 68) |
// | spr_EnergyDrop   | 18 x 10 | (12, 5)  | 0 a spark with a tail, heading right          | (9, 2) - (15, 8)    |
// | spr_BossHeartsFX | 14 x 14 | (7, 7)   | 0 a little heart of light, its point right    | (2, 2) - (12, 12)   |
//
// The fire is a stone chalice on a stepped foot; lit, a crimson flame rises from a heart of white fire in its
// bowl, its runes glow and it throws its light on the ground. It stands with its foot on its origin (the
// game draws it just behind Zudoz) and its box is the foot, where Zudoz touches it. It is kept low, so the
// level-up toggle drawn 68 px above its foot stands over the flame's tip, not over the flame.
//
// The sparks are drawn added and tinted crimson, so they are painted white: the tint gives them their colour.
// A drop is drawn turned to where it goes (its heading at angle 0 is to the right), a boss heart at 270
// degrees, which sets its point down.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Hearts.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// ---- The fire ----

constexpr int kWidth = 72, kHeight = 72;
constexpr float kX = 36, kFoot = 66;
constexpr float kRimY = 40, kRim = 19;  // the bowl's mouth: its middle and half its width
const rt::Light kStoneLight{pal::kHighlight, pal::kShadow, 0.45f, 2, 0.45f};

rt::Paint sandstone(float top, float bottom) {
  return rt::Paint::pattern([top, bottom](float x, float y) {
    const float down = (y - top) / (bottom - top);
    const float grain = 0.22f * (rt::fractalNoise(x, y, 4, 2, 0x5F1E) - 0.5f);
    return rt::ramp({pal::kSandstoneLight, pal::kSandstone, pal::kSandstoneDark, pal::kSandstoneDeep},
                    std::clamp(0.2f + 0.6f * down + grain, 0.0f, 1.0f));
  });
}

// The chalice's body below its mouth: wide at the rim, curving in to the stem.
rt::Path bowl() {
  std::vector<rt::Point> pts;
  for (const rt::Point& p : shapes::arc({kX, kRimY}, kRim, 10, 0, 180, 18)) pts.push_back(p);
  return rt::Path::polygon(pts).add(rt::Path::ellipse(kX, kRimY, kRim, 4.5f));
}

// Runes cut round the bowl's face; they glow with the fire.
rt::Path runes() {
  rt::Path r;
  for (int i = -2; i <= 2; ++i) {
    const float x = kX + static_cast<float>(i) * 7, y = kRimY + 4.8f - 0.4f * static_cast<float>(i * i);
    if (i % 2 == 0)
      r.add(rt::Path::polygon({{x, y - 2.2f}, {x + 1.6f, y}, {x, y + 2.2f}, {x - 1.6f, y}}));
    else
      r.add(rt::Path::line({x - 1.2f, y - 1.8f}, {x + 1.2f, y + 1.8f}, 1.1f))
          .add(rt::Path::line({x + 1.2f, y - 1.8f}, {x - 1.2f, y + 1.8f}, 1.1f));
  }
  return r;
}

void paintStone(rt::Canvas& canvas, bool lit) {
  struct Block {
    rt::Path shape;
    float top, bottom;
  };
  const Block blocks[] = {
      {rt::Path::roundRect(13, 60, 46, 6.5f, 2.5f), 60, 66},
      {rt::Path::roundRect(19, 55, 34, 6, 2), 55, 61},
      {rt::Path::polygon({{29, 55.5f}, {31.5f, 49}, {40.5f, 49}, {43, 55.5f}}), 49, 56},
      {bowl(), kRimY - 4, kRimY + 10},
  };
  for (const Block& b : blocks) {
    const rt::Coverage m = canvas.mask(b.shape);
    canvas.fill(m, sandstone(b.top, b.bottom));
    canvas.shade(m, kStoneLight);
  }
  // The stem's collar, a groove along each step, and the lit edge of the bowl's lip.
  canvas.fill(rt::Path::roundRect(28, 47.5f, 16, 2.5f, 1.2f), pal::kSandstoneDark);
  canvas.fill(rt::Path::rect(15, 63, 42, 1), rt::withAlpha(pal::kSandstoneDeep, 0.6f));
  canvas.fill(rt::Path::rect(21, 57.5f, 30, 1), rt::withAlpha(pal::kSandstoneDeep, 0.6f));
  canvas.fill(shapes::stroke(shapes::arc({kX, kRimY}, kRim - 0.6f, 4, 160, 290, 12), 1.1f),
              rt::withAlpha(pal::kHighlight, 0.8f));
  const rt::Coverage runeMask = canvas.mask(runes());
  if (lit) {
    canvas.softShadow(runes(), 1.5f, rt::withAlpha(pal::kClothRed, 0.8f));
    canvas.fill(runeMask, rt::Paint::linear({0, kRimY + 3}, pal::kFlameYellow, {0, kRimY + 8}, pal::kTorchOrange));
  } else {
    canvas.fill(runeMask, rt::withAlpha(pal::kSandstoneDeep, 0.9f));
  }
  // The mouth: glowing embers when lit, grey ash with one dim ember when cold.
  const rt::Coverage mouth = canvas.mask(rt::Path::ellipse(kX, kRimY, kRim - 2.5f, 3));
  if (lit) {
    canvas.fill(mouth, rt::Paint::radial({kX, kRimY}, kRim, pal::kFlameYellow, pal::kEmber));
  } else {
    canvas.fill(mouth, rt::Paint::linear({0, kRimY - 3}, rt::mix(pal::kStoneDark, pal::kOutline, 0.3f), {0, kRimY + 3},
                                         rt::mix(pal::kBoneShade, pal::kStone, 0.5f)));
    for (const rt::Point lump :
         {rt::Point{kX - 9, kRimY + 0.5f}, {kX - 4, kRimY - 1}, {kX + 7, kRimY}, {kX + 11, kRimY + 1}})
      canvas.fill(canvas.mask(rt::Path::ellipse(lump.x, lump.y, 2.6f, 1.3f)).times(mouth),
                  rt::mix(pal::kOutline, pal::kStoneDark, 0.4f));
    canvas.fill(canvas.mask(hearts::shape(kX + 1, kRimY, 2.4f)).times(mouth), rt::mix(pal::kBlood, pal::kShadow, 0.3f));
  }
  if (lit) {
    // The flame's light falls on the stone from above.
    rt::Path stone;
    for (const Block& b : blocks) stone.add(b.shape);
    canvas.fill(canvas.mask(stone), rt::Paint::radial({kX, kRimY - 4}, 26, rt::withAlpha(pal::kTorchOrange, 0.55f),
                                                      rt::withAlpha(pal::kClothRed, 0)));
  }
}

// The flame: a crown of tongues, a tall one in the middle and lower ones leaning out, in layers from a dark
// crimson rim to orange and gold, round the white heart it burns from.
rt::Path crown(rt::Point base, float size) {
  struct Tongue {
    float dx, height, width, lean;
  };
  constexpr Tongue kTongues[] = {
      {0, 26, 8.5f, -1.5f}, {-6, 17, 6, -5}, {6.5f, 19, 6, 4.5f}, {-11, 10, 4, -5}, {11, 10.5f, 4, 5},
  };
  rt::Path p;
  for (const Tongue& t : kTongues)
    p.add(
        shapes::flame({base.x + t.dx * size, base.y}, t.height * (0.3f + 0.7f * size), t.width * size, t.lean * size));
  return p;
}

void paintFlame(rt::Canvas& canvas) {
  const rt::Point base{kX, kRimY + 1};
  canvas.fill(crown(base, 1),
              rt::Paint::linear({0, base.y}, pal::kClothRed, {0, base.y - 26}, rt::withAlpha(pal::kBlood, 0.6f)));
  canvas.fill(crown(base, 0.72f),
              rt::Paint::linear({0, base.y}, pal::kTorchOrange, {0, base.y - 21}, rt::withAlpha(pal::kClothRed, 0.8f)));
  canvas.fill(crown(base, 0.45f), rt::Paint::linear({0, base.y}, pal::kFlameYellow, {0, base.y - 15},
                                                    rt::withAlpha(pal::kTorchOrange, 0.85f)));
  canvas.softShadow(hearts::shape(base.x, base.y - 6, 4.8f), 2, rt::withAlpha(pal::kFlameWhite, 0.9f));
  canvas.fill(hearts::shape(base.x, base.y - 6, 4),
              rt::Paint::linear({0, base.y - 10}, pal::kFlameWhite, {0, base.y - 2}, pal::kFlameYellow));
  // Sparks flying up.
  for (const rt::Point s : {rt::Point{27, 20}, {46, 17}, {41, 11}, {31, 12.5f}, {50, 25}})
    canvas.fill(rt::Path::circle(s.x, s.y, 0.9f), rt::withAlpha(pal::kFlameYellow, 0.85f));
}

// Smoke curling up from the cold ash.
void paintWisp(rt::Canvas& canvas) {
  std::vector<rt::Point> curl;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    curl.push_back({kX + 3 * std::sin(t * 2.2f * kPi), kRimY - 2 - 18 * t});
  }
  canvas.fill(shapes::stroke(curl, 2.4f), rt::Paint::linear({0, kRimY - 2}, rt::withAlpha(pal::kStoneGlint, 0.45f),
                                                            {0, kRimY - 20}, rt::withAlpha(pal::kStoneGlint, 0)));
}

void paintSoulfire(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool lit = frame == 1;
  paintStone(canvas, lit);
  canvas.outline(1, pal::kOutline);
  if (lit) {
    paintFlame(canvas);
    // The fire's glow in the air round it.
    canvas.softShadow(rt::Path::ellipse(kX, kRimY - 11, 17, 17), 7, rt::withAlpha(pal::kClothRed, 0.4f),
                      rt::Canvas::Layer::Behind);
    // Its light on the ground round the foot, then the foot's own shadow.
    canvas.softShadow(rt::Path::ellipse(kX, kFoot - 1, 34, 7), 4, rt::withAlpha(pal::kClothRed, 0.3f),
                      rt::Canvas::Layer::Behind);
  } else {
    paintWisp(canvas);
  }
  canvas.softShadow(rt::Path::ellipse(kX + 3, kFoot, 25, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.5f),
                    rt::Canvas::Layer::Behind);
}

// ---- The sparks ----

void paintEnergyDrop(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.softShadow(rt::Path::circle(12, 5, 3), 1.5f, rt::withAlpha(pal::kFlameWhite, 0.7f));
  canvas.fill(
      rt::Path::polygon({{12, 2.6f}, {1, 5}, {12, 7.4f}}),
      rt::Paint::linear({12, 0}, rt::withAlpha(pal::kFlameWhite, 0.85f), {1, 0}, rt::withAlpha(pal::kFlameWhite, 0)));
  canvas.fill(rt::Path::circle(12, 5, 2.4f), pal::kFlameWhite);
}

void paintBossHeart(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path heart = hearts::shape(7, 7, 4.6f).rotated(90, {7, 7});  // its point to the right
  canvas.softShadow(heart, 1.5f, rt::withAlpha(pal::kFlameWhite, 0.75f));
  const rt::Coverage m = canvas.mask(heart);
  canvas.fill(m, rt::Paint::radial({6, 6}, 6, pal::kFlameWhite, rt::withAlpha(pal::kHighlight, 0.8f)));
}

struct Spark {
  const char* name;
  int width, height;
  double xOrigin, yOrigin;
  double boxLeft, boxTop, boxRight, boxBottom;
  void (*paint)(rt::Image&, int);
};
const Spark kSparks[] = {
    {"spr_EnergyDrop", 18, 10, 12, 5, 9, 2, 15, 8, paintEnergyDrop},
    {"spr_BossHeartsFX", 14, 14, 7, 7, 2, 2, 12, 12, paintBossHeart},
};

const struct RegisterSoulfire {
  RegisterSoulfire() {
    rt::Sprite fire = rt::wholeSprite("spr_Soulfire", kWidth, kHeight, kX, kFoot, 2, paintSoulfire);
    fire.boxLeft = 16, fire.boxTop = 52, fire.boxRight = 56, fire.boxBottom = 68;
    rt::Sprites::add(std::move(fire));
    for (const Spark& k : kSparks) {
      rt::Sprite s = rt::wholeSprite(k.name, k.width, k.height, k.xOrigin, k.yOrigin, 1, k.paint);
      s.boxLeft = k.boxLeft, s.boxTop = k.boxTop, s.boxRight = k.boxRight, s.boxBottom = k.boxBottom;
      rt::Sprites::add(std::move(s));
    }
  }
} registerSoulfire;

}  // namespace
