// The pit, a tile wide and round, on any floor.
//
// | sprite   | size    | origin   | sub-images                     | collision box |
// |----------|---------|----------|--------------------------------|---------------|
// | spr_Hole | 32 x 32 | (16, 16) | 0 closed: the lid; 1 open: the shaft | the tile      |
//
// Closed, a round lid of cracked stone lies in the pit's mouth with a dark gap all round: a floor that will give.
// Open, the lid is gone and the shaft drops into the dark, its far wall lit, its near side lost in shadow, a few
// crumbs falling from the broken rim.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 32;
constexpr float kC = 16, kRx = 13.5f, kRy = 12.5f;  // the mouth
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kSeed = 0x4015;

const rt::Light kRubbleLight{pal::kHighlight, pal::kShadow, 0.5f, 1, 0.4f};

// The mouth's edge, broken: an ellipse whose radius wanders, grown by `grow`.
rt::Path mouth(float grow) {
  std::vector<rt::Point> pts;
  constexpr int kPoints = 40;
  for (int i = 0; i < kPoints; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kPoints;
    const float r = 1 + 0.09f * (rt::noise(std::cos(a) * 8 + 8, std::sin(a) * 8 + 8, 3, kSeed) - 0.5f) * 2;
    pts.push_back({kC + std::cos(a) * (kRx * r + grow), kC + std::sin(a) * (kRy * r + grow)});
  }
  return rt::Path::polygon(pts);
}

// The broken floor round the mouth, sunk and dark, with a few loose stones on it.
void paintRim(rt::Canvas& canvas) {
  const rt::Coverage lip = shapes::without(canvas.mask(mouth(2)), canvas.mask(mouth(0)));
  canvas.fill(lip, rt::withAlpha(rt::mix(pal::kEarthDark, pal::kStoneDark, 0.4f), 0.85f));
  for (const rt::Point p : {rt::Point{5, 12}, {24, 4.5f}, {27.5f, 22}, {11, 27.5f}}) {
    const rt::Coverage m = canvas.mask(rt::Path::ellipse(p.x, p.y, 2.2f, 1.6f));
    canvas.fill(m, rt::mix(pal::kStone, pal::kEarth, 0.5f));
    canvas.shade(m, kRubbleLight);
  }
}

void paintOpen(rt::Canvas& canvas) {
  const rt::Coverage m = canvas.mask(mouth(0));
  canvas.fill(m, rt::Paint::radial({kC + 1, kC + 3}, kRx, pal::kOutline, rt::mix(pal::kShadow, pal::kOutline, 0.3f)));
  // The far wall of the shaft, lit from above, dropping away into the dark.
  const rt::Coverage hollow = canvas.mask(rt::Path::ellipse(kC + 0.5f, kC + 3, kRx - 1.5f, kRy - 2));
  canvas.fill(shapes::without(m, hollow), rt::Paint::linear({0, kC - kRy}, rt::mix(pal::kEarth, pal::kStoneDark, 0.4f),
                                                            {0, kC - 2}, rt::withAlpha(pal::kStoneDeep, 0.2f)));
  // Strata in the far wall.
  for (const float y : {kC - kRy + 2.5f, kC - kRy + 5})
    canvas.fill(canvas.mask(rt::Path::ellipse(kC, y + 5, kRx - 3, 5)).times(shapes::without(m, hollow)),
                rt::withAlpha(pal::kEarthDark, 0.35f));
  paintRim(canvas);
  // Crumbs on their way down.
  for (const rt::Point p : {rt::Point{12, 13}, {19, 16}, {15, 20.5f}})
    canvas.fill(rt::Path::circle(p.x, p.y, 0.7f), rt::withAlpha(pal::kEarth, 0.8f));
}

void paintClosed(rt::Canvas& canvas) {
  canvas.fill(mouth(0), pal::kOutline);  // the gap round the lid
  const rt::Path lid = rt::Path::ellipse(kC, kC + 0.5f, kRx - 2.5f, kRy - 2.5f);
  const rt::Coverage m = canvas.mask(lid);
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                const float v = 0.68f + 0.25f * (rt::fractalNoise(x, y, 6, 2, kSeed + 1) - 0.5f);
                return rt::ramp({pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight}, v);
              }));
  canvas.shade(m, {pal::kStoneGlint, pal::kShadow, 0.45f, 2, 0.4f});
  // Cracks out from the middle, where it will break.
  rt::Path cracks;
  for (const rt::Point end : {rt::Point{6, 11}, {23, 7}, {25, 21}, {10, 24}})
    cracks.add(rt::Path::polyline({{kC - 0.5f, kC + 1}, {(kC + end.x) / 2 + 1, (kC + end.y) / 2 - 1}, end}, 0.8f));
  canvas.fill(canvas.mask(cracks.moved(0.6f, 0.6f)).times(m), rt::withAlpha(pal::kStoneGlint, 0.3f));
  canvas.fill(canvas.mask(cracks).times(m), rt::withAlpha(pal::kOutline, 0.8f));
  paintRim(canvas);
}

void paintHole(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  if (frame == 0)
    paintClosed(canvas);
  else
    paintOpen(canvas);
}

const struct RegisterHole {
  RegisterHole() { rt::Sprites::add(rt::wholeSprite("spr_Hole", kSize, kSize, kC, kC, 2, paintHole)); }
} registerHole;

}  // namespace
