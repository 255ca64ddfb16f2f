// The plants of the oases and gardens: leafy trees in nine kinds, a small tamarisk, a date palm and two bushes,
// the large one in two parts (its stems and low leaves behind the walkers, its crown over them).
//
// | sprite         | size     | origin   | sub-images             | collision box (the foot)   |
// |----------------|----------|----------|------------------------|----------------------------|
// | spr_WoodTrees  | 80 x 100 | (40, 96) | 0 - 8 nine trees       | (33, 86) - (47, 98) trunk  |
// | spr_Trees_s    | 40 x 56  | (20, 52) | 0 a tamarisk           | (15, 45) - (25, 54) trunk  |
// | spr_Trees_m    | 64 x 88  | (32, 84) | 0 a date palm          | (26, 75) - (38, 86) trunk  |
// | spr_Bush_S     | 36 x 28  | (18, 25) | 0 a small bush         | (6, 13) - (30, 27)         |
// | spr_Bush_L     | 64 x 34  | (32, 30) | 0 the stems, low leaves | (12, 18) - (52, 32)        |
// | spr_Bush_L_Top | 64 x 64  | (32, 30) | 0 the crown            | (8, 8) - (56, 56)          |
//
// Trees stand with the foot of their trunk on their origin. The large bush is one picture cut in two: its crown
// stands 56 px above the stems and overlaps them by 8 px, so the two parts meet without a seam. The small bush,
// always drawn behind the walkers, is solid over most of its height, so that no one stands behind it.
//
// Leaves are clumps: each clump a disc shaded on its own toward the top-left light, laid from the back of the
// crown to its front, with a scatter of lit leaves on top; the whole plant outlined.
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

// The tones of a plant's leaves, from the shade inside the crown to the glint on top.
struct Leaves {
  rt::Argb deep, mid, light, glint;
};
const Leaves kGreen{rt::mix(pal::kMoss, pal::kShadow, 0.45f), pal::kMoss, pal::kGrassGreen, pal::kMossLight};
const Leaves kOlive{rt::mix(pal::kGrassDark, pal::kShadow, 0.45f), pal::kGrassDark, pal::kGrass, pal::kGrassLight};
const Leaves kAutumn{rt::mix(pal::kRust, pal::kShadow, 0.45f), pal::kRust, rt::mix(pal::kRust, pal::kGrass, 0.55f),
                     rt::mix(pal::kTorchOrange, pal::kGrassLight, 0.5f)};

struct Clump {
  float x, y, r;
};

// A clump's leafy edge: a disc with a ring of smaller discs round it, so no clump is a smooth ball.
rt::Path leafy(const Clump& c, std::uint32_t seed) {
  rt::Path p = rt::Path::circle(c.x, c.y, c.r * 0.8f);
  rt::Dice dice(seed);
  const int n = std::max(5, static_cast<int>(c.r));
  const float turn = dice.range(0, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    const float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.add(rt::Path::circle(c.x + std::cos(a) * c.r * 0.62f, c.y + std::sin(a) * c.r * 0.62f,
                           c.r * dice.range(0.32f, 0.42f)));
  }
  return p;
}

// A crown of clumps, drawn back (the top) to front (the bottom): the upper ones in the sun, the lower ones in
// the shade of those above them.
void paintCrown(rt::Canvas& canvas, std::vector<Clump> clumps, const Leaves& leaves, std::uint32_t seed) {
  std::stable_sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.y < b.y; });
  float top = 1e9f, bottom = -1e9f;
  for (const Clump& c : clumps) {
    top = std::min(top, c.y - c.r);
    bottom = std::max(bottom, c.y + c.r);
  }
  rt::Path all;
  for (size_t i = 0; i < clumps.size(); ++i) all.add(leafy(clumps[i], seed + static_cast<std::uint32_t>(i)));
  const rt::Coverage crown = canvas.mask(all);
  canvas.fill(crown, leaves.deep);
  rt::Dice dice(seed);
  for (size_t i = 0; i < clumps.size(); ++i) {
    const Clump& c = clumps[i];
    const float down = (c.y - top) / std::max(1.0f, bottom - top);
    const rt::Coverage m = canvas.mask(leafy(c, seed + static_cast<std::uint32_t>(i)));
    canvas.fill(m, rt::Paint::linear(
                       {c.x - c.r * 0.6f, c.y - c.r * 0.7f}, rt::mix(leaves.light, leaves.mid, 0.2f + 0.6f * down),
                       {c.x + c.r * 0.5f, c.y + c.r * 0.8f}, rt::mix(leaves.mid, leaves.deep, 0.3f + 0.5f * down)));
    // A few leaves catching the light along the clump's upper left.
    for (int k = 0; k < 3; ++k) {
      const float a = dice.range(1.05f * kPi, 1.6f * kPi), d = dice.range(0.4f, 0.7f) * c.r;
      const rt::Point q{c.x + std::cos(a) * d, c.y + std::sin(a) * d};
      canvas.fill(canvas.mask(rt::Path::ellipse(q.x, q.y, 1.5f, 1).rotated(dice.range(0, 180), q)).times(m),
                  rt::withAlpha(leaves.glint, (1 - down) * 0.8f));
    }
  }
  canvas.shade(crown, {pal::kHighlight, pal::kShadow, 0.3f, 3, 0.5f});
}

// Clumps filling an elliptical crown: one on every point of a grid a clump apart, nudged by `seed`, so they
// overlap everywhere and leave no gap.
std::vector<Clump> clumpsIn(float cx, float cy, float rx, float ry, float size, std::uint32_t seed) {
  rt::Dice dice(seed);
  std::vector<Clump> c;
  const float step = size * 1.15f;
  for (float gy = -ry; gy <= ry; gy += step)
    for (float gx = -rx; gx <= rx; gx += step) {
      const float x = gx + dice.range(-0.35f, 0.35f) * step, y = gy + dice.range(-0.35f, 0.35f) * step;
      const float r = size * dice.range(0.85f, 1.2f);
      const float ex = x / std::max(1.0f, rx - r * 0.6f), ey = y / std::max(1.0f, ry - r * 0.6f);
      if (ex * ex + ey * ey <= 1) c.push_back({cx + x, cy + y, r});
    }
  return c;
}

// A trunk from the foot up, `lean` px sideways at its top, with a branch or two into the crown.
void paintTrunk(rt::Canvas& canvas, rt::Point foot, float height, float width, float lean,
                const std::vector<rt::Point>& branches) {
  const rt::Point top{foot.x + lean, foot.y - height};
  rt::Path wood = rt::Path::polygon({{foot.x - width / 2 - 1.5f, foot.y},
                                     {foot.x + width / 2 + 1.5f, foot.y},
                                     {top.x + width * 0.3f, top.y},
                                     {top.x - width * 0.3f, top.y}});
  for (const rt::Point& b : branches)
    wood.add(rt::Path::line({foot.x + lean * 0.6f, foot.y - height * 0.6f}, b, width * 0.45f));
  const rt::Coverage m = canvas.mask(wood);
  canvas.fill(m, rt::Paint::linear({foot.x - width, 0}, pal::kEarth, {foot.x + width, 0}, pal::kEarthDark));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.35f, 1, 0.2f});
  // Bark: a few dark furrows up the trunk.
  for (float dx : {-0.25f, 0.15f})
    canvas.fill(
        canvas.mask(rt::Path::line({foot.x + dx * width, foot.y - 2}, {top.x + dx * width, top.y + 4}, 0.7f)).times(m),
        rt::withAlpha(pal::kLeather, 0.7f));
}

void groundShadow(rt::Canvas& canvas, rt::Point foot, float rx) {
  canvas.softShadow(rt::Path::ellipse(foot.x + 2, foot.y, rx, rx * 0.3f), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

// ---- The leafy trees ----

constexpr int kTreeW = 80, kTreeH = 100;
constexpr rt::Point kTreeFoot{40, 96};

// What a kind's crown is: its middle, its half-sizes and the size of its clumps.
struct CrownShape {
  float cy, rx, ry, clump;
};
constexpr CrownShape kRound{36, 27, 25, 9}, kTall{36, 18, 32, 8}, kBroad{42, 35, 21, 9};
struct TreeKind {
  const CrownShape& crown;
  const Leaves& leaves;
  float lean;  // the trunk's lean and the crown's with it
};
const TreeKind kTrees[] = {
    {kRound, kGreen, 0}, {kTall, kGreen, 2},   {kBroad, kGreen, -2}, {kRound, kOlive, -3}, {kTall, kOlive, 0},
    {kBroad, kOlive, 3}, {kRound, kAutumn, 2}, {kTall, kAutumn, -2}, {kBroad, kAutumn, 0},
};

void paintWoodTree(rt::Image& image, int kind) {
  rt::Canvas canvas(image);
  const TreeKind& k = kTrees[kind];
  const std::uint32_t seed = rt::hash(0x7EE5, static_cast<std::uint32_t>(kind));
  const float cx = kTreeFoot.x + k.lean;
  paintTrunk(canvas, kTreeFoot, 44, 8, k.lean, {{cx - 13, 50}, {cx + 12, 48}});
  paintCrown(canvas, clumpsIn(cx, k.crown.cy, k.crown.rx, k.crown.ry, k.crown.clump, seed), k.leaves, seed);
  canvas.outline(1, pal::kOutline);
  groundShadow(canvas, kTreeFoot, 15);
}

// ---- The tamarisk ----

constexpr int kSmallW = 40, kSmallH = 56;
constexpr rt::Point kSmallFoot{20, 52};

void paintSmallTree(rt::Image& image, int) {
  rt::Canvas canvas(image);
  paintTrunk(canvas, kSmallFoot, 24, 5, 1, {{12, 26}, {29, 24}});
  paintCrown(canvas, clumpsIn(20, 20, 15, 13, 5.5f, 0x7A3A), kOlive, 0x7A3A);
  canvas.outline(1, pal::kOutline);
  groundShadow(canvas, kSmallFoot, 9);
}

// ---- The date palm ----

constexpr int kPalmW = 64, kPalmH = 88;
constexpr rt::Point kPalmFoot{32, 84};

void paintPalm(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // A ringed trunk bending up to the crown.
  std::vector<rt::Point> spine;
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    spine.push_back({kPalmFoot.x + 4 * std::sin(t * kPi * 0.8f), kPalmFoot.y - 2 - t * 56});
  }
  const rt::Coverage trunk = canvas.mask(shapes::stroke(spine, 6));
  canvas.fill(trunk, rt::Paint::linear({28, 0}, pal::kEarth, {37, 0}, pal::kLeather));
  canvas.shade(trunk, {pal::kHighlight, pal::kShadow, 0.35f, 1, 0.2f});
  for (size_t i = 1; i < spine.size(); ++i) {
    const rt::Point p = spine[i];
    canvas.fill(canvas.mask(rt::Path::line({p.x - 3.5f, p.y}, {p.x + 3.5f, p.y + 1}, 0.8f)).times(trunk),
                rt::withAlpha(pal::kEarthDark, 0.8f));
  }
  // Fronds arching out from the crown, the ones behind darker; dates under them.
  const rt::Point crown = spine.back();
  struct Frond {
    float angle, reach, droop;
    bool back;
  };
  constexpr Frond kFronds[] = {{200, 26, 10, true}, {340, 26, 10, true},  {260, 18, 4, true},  {160, 28, 14, false},
                               {20, 28, 14, false}, {120, 20, 10, false}, {60, 21, 10, false}, {90, 16, 6, false}};
  for (const Frond& f : kFronds) {
    const float a = f.angle * kPi / 180;
    std::vector<rt::Point> rib;
    for (int i = 0; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8;
      rib.push_back({crown.x + std::cos(a) * f.reach * t, crown.y - std::sin(a) * f.reach * t + f.droop * t * t});
    }
    rt::Path leaf;
    for (size_t i = 1; i < rib.size(); ++i) {
      const float w = 4.5f * std::sin(static_cast<float>(i) / 8 * kPi) + 0.8f;
      leaf.add(rt::Path::line(rib[i - 1], rib[i], w));
    }
    const rt::Coverage m = canvas.mask(leaf);
    canvas.fill(m, f.back ? kGreen.deep : kGreen.mid);
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f, 1, 0.3f});
    canvas.fill(canvas.mask(shapes::stroke(rib, 0.7f)).times(m),
                rt::withAlpha(f.back ? kGreen.mid : kGreen.glint, 0.9f));
  }
  for (const rt::Point d : {rt::Point{-3, 4}, {0, 5}, {3, 4}, {-1.5f, 7}, {1.5f, 7}})
    canvas.fill(rt::Path::circle(crown.x + d.x, crown.y + d.y, 1.4f), pal::kRust);
  canvas.outline(1, pal::kOutline);
  groundShadow(canvas, kPalmFoot, 10);
}

// ---- The bushes ----

void paintSmallBush(rt::Image& image, int) {
  rt::Canvas canvas(image);
  paintCrown(canvas, clumpsIn(18, 16, 15, 9, 5, 0xB054), kGreen, 0xB054);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(19, 25, 14, 2.5f), 1.2f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

// The large bush as one picture, its stems' foot at (32, `footY`) of the image painted into.
constexpr float kBushCrownAbove = 56;
void paintLargeBush(rt::Canvas& canvas, float footY) {
  const float f = footY;
  for (const float dx : {-9.0f, -2.0f, 6.0f, 12.0f}) {
    const rt::Path stem = rt::Path::line({32 + dx * 0.4f, f}, {32 + dx, f - 30}, 2.4f);
    const rt::Coverage m = canvas.mask(stem);
    canvas.fill(m, pal::kEarthDark);
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f, 1, 0.2f});
  }
  paintCrown(canvas, clumpsIn(32, f - 48, 30, 32, 8, 0xB0B0), kGreen, 0xB0B0);
  canvas.outline(1, pal::kOutline);
}

void paintLargeBushFoot(rt::Image& image, int) {
  rt::Canvas canvas(image);
  paintLargeBush(canvas, 30);
  canvas.softShadow(rt::Path::ellipse(34, 30, 26, 4), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

void paintLargeBushTop(rt::Image& image, int) {
  rt::Canvas canvas(image);
  paintLargeBush(canvas, 30 + kBushCrownAbove);
}

rt::Sprite plant(const char* name, int w, int h, rt::Point origin, int frames, float boxHalf, float boxUp,
                 std::function<void(rt::Image&, int)> paint) {
  rt::Sprite s = rt::wholeSprite(name, w, h, origin.x, origin.y, frames, std::move(paint));
  s.boxLeft = origin.x - boxHalf, s.boxRight = origin.x + boxHalf;
  s.boxTop = origin.y - boxUp, s.boxBottom = std::min(static_cast<float>(h), origin.y + 2);
  return s;
}

const struct RegisterPlants {
  RegisterPlants() {
    rt::Sprites::add(
        plant("spr_WoodTrees", kTreeW, kTreeH, kTreeFoot, static_cast<int>(std::size(kTrees)), 7, 10, paintWoodTree));
    rt::Sprites::add(plant("spr_Trees_s", kSmallW, kSmallH, kSmallFoot, 1, 5, 7, paintSmallTree));
    rt::Sprites::add(plant("spr_Trees_m", kPalmW, kPalmH, kPalmFoot, 1, 6, 9, paintPalm));
    rt::Sprites::add(plant("spr_Bush_S", 36, 28, {18, 25}, 1, 12, 12, paintSmallBush));
    rt::Sprites::add(plant("spr_Bush_L", 64, 34, {32, 30}, 1, 20, 12, paintLargeBushFoot));
    rt::Sprite top = rt::wholeSprite("spr_Bush_L_Top", 64, 64, 32, 30, 1, paintLargeBushTop);
    top.boxLeft = top.boxTop = 8, top.boxRight = top.boxBottom = 56;
    rt::Sprites::add(std::move(top));
  }
} registerPlants;

}  // namespace
