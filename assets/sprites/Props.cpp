// The props rooms are dressed with, beside the plants (Plants.cpp) and the blocks (Blocks.cpp).
//
// | sprite             | size    | origin   | sub-images                  | collision box (the foot)  |
// |--------------------|---------|----------|-----------------------------|---------------------------|
// | spr_Fence          | 32 x 40 | (16, 36) | 0 - 4 five stretches        | (0, 28) - (32, 38)        |
// | spr_CaveRock       | 48 x 40 | (24, 36) | 0 - 9 ten rocks             | (6, 20) - (42, 38)        |
// | spr_DeadSign       | 32 x 44 | (16, 40) | 0 a warning board           | (9, 34) - (23, 42)        |
// | spr_PrinceStatue   | 40 x 64 | (20, 60) | 0 the prince in stone       | (5, 46) - (35, 62)        |
// | spr_Flagpole       | 16 x 88 | (8, 84)  | 0 a pole                    | (3, 78) - (13, 86)        |
// | spr_RedFlag        | 40 x 28 | (1, 3)   | 0 - 7 one flutter of a flag | (1, 3) - (37, 25)         |
// | spr_BlackSquare    | 32 x 32 | (0, 0)   | 0 darkness                  | the tile                  |
// | spr_Dungeon_Wall_U | 32 x 32 | (0, 0)   | 0 a wall's coping           | the tile                  |
//
// Standing props have their foot on their origin. A fence's rails run the whole width, with its post in the
// middle, so fences laid side by side 32 px apart make one fence. The flag's origin is its hoist: on a
// Flagpole at (x, y) it flies from (x + 2, y - 78). The black cover and the coping are tiles that repeat
// without a seam.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

const rt::Light kWoodLight{pal::kHighlight, pal::kShadow, 0.4f, 1, 0.3f};
const rt::Light kStoneLight{pal::kStoneGlint, pal::kShadow, 0.5f, 2, 0.45f};

rt::Paint woodGrain(std::uint32_t seed, rt::Argb light, rt::Argb dark) {
  return rt::Paint::pattern([seed, light, dark](float x, float y) {
    const float streak = rt::noise(x * 3, y * 0.4f, 4, seed);
    return rt::mix(light, dark, 0.25f + 0.5f * streak);
  });
}

void footShadow(rt::Canvas& canvas, float cx, float foot, float rx) {
  canvas.softShadow(rt::Path::ellipse(cx + 2, foot, rx, std::max(2.0f, rx * 0.25f)), 1.5f,
                    rt::withAlpha(pal::kShadow, 0.45f), rt::Canvas::Layer::Behind);
}

// ---- The fence ----

constexpr float kFenceFoot = 36;

struct FenceLook {
  bool upperRail, lowerRail;
  bool broken;    // the upper rail cracked and sagging on the right
  bool grass;     // a tuft at the post's foot
  float weather;  // how grey the wood has gone
};
constexpr FenceLook kFences[] = {
    {true, true, false, false, 0},      {true, true, true, false, 0.2f},  {true, true, false, true, 0.1f},
    {true, false, false, false, 0.45f}, {true, true, false, true, 0.35f},
};

void paintFence(rt::Image& image, int look) {
  const FenceLook& f = kFences[look];
  rt::Canvas canvas(image);
  const rt::Argb light = rt::mix(pal::kEarth, pal::kBoneShade, f.weather);
  const rt::Argb dark = rt::mix(pal::kLeather, pal::kStoneDark, f.weather);
  const std::uint32_t seed = rt::hash(0xFE7C, static_cast<std::uint32_t>(look));
  auto wood = [&](const rt::Path& p) {
    const rt::Coverage m = canvas.mask(p);
    canvas.fill(m, woodGrain(seed, light, dark));
    canvas.shade(m, kWoodLight);
  };
  if (f.upperRail) {
    if (f.broken)
      wood(rt::Path::polygon({{0, 12}, {20, 12}, {32, 17}, {32, 20}, {20, 16}, {0, 16}}));
    else
      wood(rt::Path::rect(0, 12, 32, 4));
  }
  if (f.lowerRail) wood(rt::Path::rect(0, 23, 32, 4));
  wood(rt::Path::roundRect(13, 6, 6, kFenceFoot - 6, 1.5f));
  canvas.fill(rt::Path::polygon({{13, 7}, {16, 4}, {19, 7}}), light);  // the post's cut top
  // Nails where the rails meet the post.
  for (const float y : {14.0f, 25.0f}) canvas.fill(rt::Path::circle(16, y, 0.8f), rt::withAlpha(pal::kOutline, 0.8f));
  if (f.grass)
    for (int i = 0; i < 5; ++i) {
      const float x = 11 + static_cast<float>(i) * 2.5f;
      canvas.fill(rt::Path::line({x, kFenceFoot}, {x + (static_cast<float>(i) - 2) * 1.2f, kFenceFoot - 5}, 1.1f),
                  i % 2 ? pal::kGrass : pal::kGrassGreen);
    }
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::rect(0, kFenceFoot - 1, 32, 2.5f), 1.2f, rt::withAlpha(pal::kShadow, 0.4f),
                    rt::Canvas::Layer::Behind);
}

// ---- The cave rocks ----

constexpr float kRockX = 24, kRockFoot = 36;

void paintCaveRock(rt::Image& image, int shape) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0xC4FE, static_cast<std::uint32_t>(shape)));
  // A lumpy outline: wide at the foot, a crest toward the top, each rock its own.
  const float width = dice.range(15, 21), height = dice.range(20, 30), crest = dice.range(-5, 5);
  std::vector<rt::Point> pts;
  constexpr int kPoints = 14;
  for (int i = 0; i < kPoints; ++i) {
    const float a = kPi + kPi * static_cast<float>(i) / (kPoints - 1);  // left, over the top, to the right
    const float bump = dice.range(0.85f, 1.1f);
    const float up = -std::sin(a);
    pts.push_back({kRockX + std::cos(a) * width * bump + crest * up, kRockFoot - up * height * bump});
  }
  pts.push_back({kRockX + width * 0.9f, kRockFoot + 1.5f});
  pts.push_back({kRockX - width * 0.9f, kRockFoot + 1.5f});
  const rt::Path rock = rt::Path::polygon(pts);
  const rt::Coverage m = canvas.mask(rock);
  const std::uint32_t seed = dice.next();
  const float tone = dice.range(0.45f, 0.65f);
  canvas.fill(m, rt::Paint::pattern([seed, tone](float x, float y) {
                const float v = tone + 0.3f * (rt::fractalNoise(x, y, 7, 3, seed) - 0.5f) - 0.2f * (y - 8) / 28;
                return rt::ramp({pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight}, v);
              }));
  canvas.shade(m, kStoneLight);
  // A facet or two: a lit plane on the upper left, a crack down the shaded side.
  const rt::Point top{kRockX + crest * 0.6f, kRockFoot - height * 0.8f};
  canvas.fill(canvas
                  .mask(rt::Path::polygon({top,
                                           {top.x - width * 0.7f, kRockFoot - height * 0.35f},
                                           {top.x - width * 0.1f, kRockFoot - height * 0.45f}}))
                  .times(m),
              rt::withAlpha(pal::kStoneGlint, 0.25f));
  const rt::Point crackAt{kRockX + width * 0.35f, kRockFoot - height * 0.6f};
  canvas.fill(
      canvas.mask(rt::Path::polyline({crackAt, {crackAt.x + 2, crackAt.y + 5}, {crackAt.x + 1, crackAt.y + 10}}, 0.8f))
          .times(m),
      rt::withAlpha(pal::kOutline, 0.6f));
  if (shape % 3 == 1)  // moss on the lit crown
    for (int i = 0; i < 8; ++i)
      canvas.fill(canvas
                      .mask(rt::Path::ellipse(top.x + dice.range(-width * 0.5f, width * 0.3f),
                                              top.y + dice.range(-1, 5), dice.range(1.5f, 3), dice.range(1, 2)))
                      .times(m),
                  rt::withAlpha(i % 2 ? pal::kMoss : pal::kMossLight, 0.85f));
  canvas.highlight(m, {top.x - 3, top.y + 2}, 3, 0.4f, pal::kStoneGlint);
  canvas.outline(1, pal::kOutline);
  footShadow(canvas, kRockX, kRockFoot, width + 2);
}

// ---- The warning sign ----

void paintDeadSign(rt::Image& image, int) {
  rt::Canvas canvas(image);
  constexpr std::uint32_t kSeed = 0xDEAD;
  const rt::Coverage post = canvas.mask(rt::Path::roundRect(14, 16, 4, 24, 1));
  canvas.fill(post, woodGrain(kSeed, pal::kEarth, pal::kLeather));
  canvas.shade(post, kWoodLight);
  // The board, hung a little askew, with a skull daubed on it in bone white.
  const rt::Path board = rt::Path::roundRect(4, 5, 24, 15, 2).rotated(-4, {16, 12});
  const rt::Coverage b = canvas.mask(board);
  canvas.fill(b, woodGrain(kSeed + 1, rt::mix(pal::kEarth, pal::kBoneShade, 0.3f), pal::kLeather));
  canvas.shade(b, kWoodLight);
  const rt::Path skull = rt::Path::circle(16, 11, 4.2f).add(rt::Path::roundRect(13, 12.5f, 6, 4, 1.2f));
  canvas.fill(canvas.mask(skull).times(b), rt::withAlpha(pal::kBone, 0.95f));
  for (const float x : {14.4f, 17.6f}) canvas.fill(rt::Path::circle(x, 11.3f, 1.2f), pal::kOutline);
  canvas.fill(rt::Path::rect(15, 15, 2, 1.2f), rt::withAlpha(pal::kOutline, 0.8f));
  // Crossed bones under it.
  for (const float s : {-1.0f, 1.0f})
    canvas.fill(canvas.mask(rt::Path::line({16 - 6 * s, 16.5f}, {16 + 6 * s, 19}, 1.3f)).times(b),
                rt::withAlpha(pal::kBone, 0.9f));
  canvas.outline(1, pal::kOutline);
  footShadow(canvas, 16, 40, 6);
}

// ---- The prince in stone ----

void paintPrinceStatue(rt::Image& image, int) {
  rt::Canvas canvas(image);
  auto stone = [&](const rt::Path& p, float tone) {
    const rt::Coverage m = canvas.mask(p);
    canvas.fill(
        m, rt::Paint::pattern([tone](float x, float y) {
          const float v = tone + 0.18f * (rt::fractalNoise(x, y, 5, 2, 0x9121) - 0.5f);
          return rt::ramp({pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight, pal::kStoneGlint}, v);
        }));
    canvas.shade(m, kStoneLight);
    return m;
  };
  // The plinth in two steps.
  stone(rt::Path::roundRect(4, 52, 32, 9, 2), 0.45f);
  stone(rt::Path::roundRect(8, 45, 24, 8, 2), 0.5f);
  // The prince: a young dog standing tall in a cloak, his muzzle raised, a circlet on his head.
  const rt::Coverage cloak =
      stone(rt::Path::polygon({{13, 46}, {11, 30}, {15, 22}, {25, 22}, {29, 30}, {27, 46}}), 0.55f);
  canvas.fill(canvas.mask(rt::Path::line({20, 24}, {18, 45}, 0.8f)).times(cloak), rt::withAlpha(pal::kStoneDeep, 0.6f));
  stone(rt::Path::ellipse(20, 16, 6.5f, 6), 0.62f);                                   // head
  stone(rt::Path::polygon({{23, 14}, {31, 15.5f}, {31, 18.5f}, {24, 19.5f}}), 0.6f);  // muzzle
  stone(rt::Path::polygon({{14, 13}, {12, 5}, {18, 11}}), 0.55f);                     // ears
  stone(rt::Path::polygon({{19, 11}, {20, 4}, {24, 11}}), 0.58f);
  canvas.fill(rt::Path::polygon({{15, 11}, {16, 7.5f}, {18, 10}, {20, 6.5f}, {22, 10}, {24, 7.5f}, {25, 11}}),
              rt::mix(pal::kStoneLight, pal::kStoneGlint, 0.5f));   // the circlet
  canvas.fill(rt::Path::circle(23.5f, 15, 0.9f), pal::kStoneDeep);  // the eye, carved
  // Moss in the folds at his feet.
  for (const rt::Point m : {rt::Point{12, 45}, {16, 46}, {26, 45.5f}, {30, 52.5f}, {7, 53}})
    canvas.fill(rt::Path::ellipse(m.x, m.y, 2, 1), rt::withAlpha(pal::kMoss, 0.85f));
  canvas.outline(1, pal::kOutline);
  footShadow(canvas, 20, 60, 17);
}

// ---- The flag and its pole ----

constexpr float kPoleX = 8, kPoleFoot = 84;

void paintFlagpole(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Coverage pole = canvas.mask(rt::Path::roundRect(kPoleX - 1.5f, 6, 3, kPoleFoot - 8, 1.5f));
  canvas.fill(pole, rt::Paint::linear({kPoleX - 1.5f, 0}, pal::kEarth, {kPoleX + 1.5f, 0}, pal::kLeather));
  canvas.shade(pole, kWoodLight);
  const rt::Coverage knob = canvas.mask(rt::Path::circle(kPoleX, 5, 2.6f));
  canvas.fill(knob, pal::kFlameYellow);
  canvas.shade(knob, {pal::kHighlight, pal::kRust, 0.5f, 1, 0.4f});
  canvas.highlight(knob, {kPoleX - 1, 4}, 1.2f, 0.8f);
  // A cord from the top down to a cleat.
  canvas.fill(rt::Path::line({kPoleX + 1.5f, 8}, {kPoleX + 2, 60}, 0.6f), rt::withAlpha(pal::kBone, 0.8f));
  const rt::Coverage foot = canvas.mask(rt::Path::roundRect(kPoleX - 5, kPoleFoot - 6, 10, 6, 2));
  canvas.fill(foot, rt::ramp({pal::kStoneDark, pal::kStone, pal::kStoneLight}, 0.5f));
  canvas.shade(foot, kStoneLight);
  canvas.outline(1, pal::kOutline);
  footShadow(canvas, kPoleX, kPoleFoot, 7);
}

constexpr int kFlagW = 40, kFlagH = 28, kFlutters = 8;
constexpr float kHoistX = 1, kHoistY = 3, kFlagLength = 34, kFlagDepth = 20;

// One moment of a flutter: a wave runs from the hoist to the tail, growing as it goes.
void paintRedFlag(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float phase = 2 * kPi * static_cast<float>(frame) / kFlutters;
  auto wave = [phase](float t) { return 2.6f * t * std::sin(phase - t * 2.4f * kPi); };
  constexpr int kSteps = 16;
  std::vector<rt::Point> top, bottom;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float x = kHoistX + 1 + t * kFlagLength * (1 - 0.05f * std::fabs(std::sin(phase - t * 2.4f * kPi)));
    top.push_back({x, kHoistY + wave(t)});
    bottom.push_back({x, kHoistY + kFlagDepth - 1.5f * t + wave(t)});
  }
  // A swallow-tail at the end.
  std::vector<rt::Point> outline = top;
  outline.push_back({top.back().x - 6, (top.back().y + bottom.back().y) / 2});
  outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
  const rt::Path cloth = rt::Path::polygon(outline);
  const rt::Coverage m = canvas.mask(cloth);
  // Folds: light where the cloth turns toward the top-left, dark where it turns away.
  canvas.fill(m, rt::Paint::pattern([phase](float x, float) {
                const float t = (x - kHoistX) / kFlagLength;
                const float slope = std::cos(phase - t * 2.4f * kPi);
                return rt::ramp({rt::mix(pal::kClothRed, pal::kShadow, 0.45f), pal::kClothRed,
                                 rt::mix(pal::kClothRed, pal::kHighlight, 0.35f)},
                                0.5f + 0.4f * slope * std::min(1.0f, t * 3));
              }));
  // A golden band along the hoist and a sun on the field.
  canvas.fill(canvas.mask(rt::Path::rect(kHoistX, 0, 4, kFlagH)).times(m),
              rt::mix(pal::kFlameYellow, pal::kRust, 0.3f));
  const float sunT = 0.45f;
  canvas.fill(
      canvas.mask(rt::Path::circle(kHoistX + 1 + sunT * kFlagLength, kHoistY + kFlagDepth / 2 + wave(sunT), 3.2f))
          .times(m),
      rt::withAlpha(pal::kFlameYellow, 0.9f));
  canvas.outline(1, pal::kOutline);
}

// ---- The tiles: darkness and a wall's coping ----

constexpr int kTile = 32;

void paintBlackSquare(rt::Image& image, int) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const float v =
          rt::fractalNoise(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 16, 2, 0xB1AC, kTile);
      image.at(x, y) = rt::mix(pal::kOutline, rt::mix(pal::kOutline, pal::kShadow, 0.5f), v * 0.6f);
    }
}

// Long capstones along the top of a dungeon wall, lit on top, overhanging the wall below in a dark lip.
void paintCoping(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.setWrap(true);
  canvas.fill(rt::Path::rect(0, 2, kTile, 24), pal::kStoneDeep);
  for (const float x : {-6.0f, 10.0f}) {
    const rt::Coverage cap = canvas.mask(rt::Path::roundRect(x + 0.6f, 3, 15.2f, 21, 1.5f));
    canvas.fill(cap, rt::Paint::pattern([](float px, float py) {
                  const float v = 0.6f + 0.2f * (rt::fractalNoise(px, py, 8, 2, 0xC0C0, kTile) - 0.5f) - 0.01f * py;
                  return rt::ramp({pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight}, v);
                }));
    canvas.shade(cap, {pal::kStoneGlint, pal::kOutline, 0.5f, 2, 0.3f});
  }
  // The lip's shadow on the wall below.
  canvas.fill(rt::Path::rect(0, 24, kTile, 8), rt::Paint::linear({0, 24}, rt::withAlpha(pal::kOutline, 0.85f), {0, 32},
                                                                 rt::withAlpha(pal::kOutline, 0)));
}

const struct RegisterProps {
  RegisterProps() {
    auto standing = [](const char* name, int w, int h, float ox, float oy, int frames,
                       std::function<void(rt::Image&, int)> paint, float l, float t, float r, float b) {
      rt::Sprite s = rt::wholeSprite(name, w, h, ox, oy, frames, std::move(paint));
      s.boxLeft = l, s.boxTop = t, s.boxRight = r, s.boxBottom = b;
      rt::Sprites::add(std::move(s));
    };
    standing("spr_Fence", 32, 40, 16, kFenceFoot, static_cast<int>(std::size(kFences)), paintFence, 0, 28, 32, 38);
    standing("spr_CaveRock", 48, 40, kRockX, kRockFoot, 10, paintCaveRock, 6, 20, 42, 38);
    standing("spr_DeadSign", 32, 44, 16, 40, 1, paintDeadSign, 9, 34, 23, 42);
    standing("spr_PrinceStatue", 40, 64, 20, 60, 1, paintPrinceStatue, 5, 46, 35, 62);
    standing("spr_Flagpole", 16, 88, kPoleX, kPoleFoot, 1, paintFlagpole, 3, 78, 13, 86);
    standing("spr_RedFlag", kFlagW, kFlagH, kHoistX, kHoistY, kFlutters, paintRedFlag, 1, 3, 37, 25);
    rt::Sprites::add(rt::wholeSprite("spr_BlackSquare", kTile, kTile, 0, 0, 1, paintBlackSquare));
    rt::Sprites::add(rt::wholeSprite("spr_Dungeon_Wall_U", kTile, kTile, 0, 0, 1, paintCoping));
  }
} registerProps;

}  // namespace
