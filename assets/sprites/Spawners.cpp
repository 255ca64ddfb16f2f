// The random enemy spawner's mark, one for both kinds, so that nothing tells beforehand what comes of it.
//
// | sprite          | size    | origin  | sub-images | collision box |
// |-----------------|---------|---------|------------|---------------|
// | spr_RandomEnemy | 40 x 26 | (20, 14) | 1          | the burrow    |
//
// A burrow dug up through the floor: a low ring of thrown-up earth, lit on its top-left, round a dark hole,
// from the depth of which two small eyes glow. A few clods lie scattered about and cracks run off into the
// floor. It lies flat, so it reads on sand and on stone alike.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 40, kHeight = 26;
constexpr float kCx = 20, kCy = 14;           // the hole's middle, the origin
constexpr float kHoleRx = 9, kHoleRy = 4.6f;  // the hole
constexpr float kMoundRx = 15, kMoundRy = 8;  // the ring of earth round it
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kSeed = 0x5A7;

const rt::Argb kEarthHeap = rt::mix(pal::kEarth, pal::kStoneDark, 0.3f);
const rt::Light kMoundLight{pal::kHighlight, pal::kShadow, 0.5f, 1, 0.45f};

// An ellipse whose edge wanders a little, as dug earth does.
rt::Path ragged(float rx, float ry, float by, std::uint32_t seed) {
  std::vector<rt::Point> pts;
  constexpr int kPoints = 36;
  for (int n = 0; n < kPoints; ++n) {
    const float a = 2 * kPi * static_cast<float>(n) / kPoints;
    const float r = 1 + by * (rt::noise(std::cos(a) * 6 + 6, std::sin(a) * 6 + 6, 3, seed) - 0.5f) * 2;
    pts.push_back({kCx + std::cos(a) * rx * r, kCy + std::sin(a) * ry * r});
  }
  return rt::Path::polygon(pts);
}

// Cracks running off from the mound into the floor.
void cracks(rt::Canvas& canvas) {
  const rt::Point ends[][3] = {{{kCx - 13, kCy - 3}, {kCx - 16.5f, kCy - 5}, {kCx - 19, kCy - 4.5f}},
                               {{kCx + 12, kCy + 4}, {kCx + 15.5f, kCy + 7}, {kCx + 18.5f, kCy + 7.5f}},
                               {{kCx + 4, kCy - 7}, {kCx + 6, kCy - 10}, {kCx + 9, kCy - 12}},
                               {{kCx - 6, kCy + 7}, {kCx - 8.5f, kCy + 9.5f}, {kCx - 8, kCy + 11.5f}}};
  for (const auto& c : ends)
    canvas.fill(canvas.mask(shapes::stroke({c[0], c[1], c[2]}, 0.9f)), rt::withAlpha(pal::kOutline, 0.3f));
}

// The ring of earth, the clods and the hole with its eyes.
void paintBurrow(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.softShadow(rt::Path::ellipse(kCx + 1.5f, kCy + 2.5f, kMoundRx + 1, kMoundRy), 2,
                    rt::withAlpha(pal::kOutline, 0.35f));
  cracks(canvas);
  const rt::Coverage mound = canvas.mask(ragged(kMoundRx, kMoundRy, 0.1f, kSeed));
  canvas.fill(mound, rt::Paint::linear({0, kCy - kMoundRy}, rt::mix(kEarthHeap, pal::kSandDark, 0.35f),
                                       {0, kCy + kMoundRy}, rt::mix(kEarthHeap, pal::kEarthDark, 0.6f)));
  canvas.shade(mound, kMoundLight);
  // Grains in the heap.
  rt::Dice dice(kSeed);
  for (int n = 0; n < 14; ++n) {
    const float a = dice.range(0, 2 * kPi), r = dice.range(0.72f, 0.95f);
    const rt::Point p{kCx + std::cos(a) * kMoundRx * r, kCy + std::sin(a) * kMoundRy * r};
    canvas.fill(canvas.mask(rt::Path::circle(p.x, p.y, dice.range(0.6f, 1.0f))).times(mound),
                rt::withAlpha(n % 2 == 0 ? pal::kEarthDark : pal::kSandLight, 0.7f));
  }
  // The hole: dark all through, its far wall catching a little light.
  const rt::Coverage hole = canvas.mask(ragged(kHoleRx, kHoleRy, 0.08f, kSeed + 1));
  canvas.fill(hole,
              rt::Paint::radial({kCx, kCy + 1.5f}, kHoleRx, pal::kOutline, rt::mix(pal::kShadow, pal::kOutline, 0.4f)));
  const rt::Coverage nearSide = canvas.mask(rt::Path::ellipse(kCx, kCy + 1.6f, kHoleRx - 1, kHoleRy - 1));
  canvas.fill(shapes::without(hole, nearSide), rt::withAlpha(pal::kEarthDark, 0.8f));
  // Two eyes watching from down there, with their faint glow.
  for (const float side : {-1.0f, 1.0f}) {
    const rt::Point eye{kCx + side * 2.8f, kCy + 1.6f};
    canvas.fill(
        canvas.mask(rt::Path::circle(eye.x, eye.y, 2.4f)).times(hole),
        rt::Paint::radial(eye, 2.4f, rt::withAlpha(pal::kTorchOrange, 0.5f), rt::withAlpha(pal::kTorchOrange, 0)));
    canvas.fill(rt::Path::ellipse(eye.x, eye.y, 1.3f, 1.0f), pal::kFlameYellow);
  }
  // Clods thrown out of it.
  for (const rt::Point p : {rt::Point{kCx - 17, kCy + 3}, {kCx + 16.5f, kCy - 4}, {kCx + 6, kCy + 10.5f}}) {
    const rt::Coverage m = canvas.mask(rt::Path::ellipse(p.x, p.y, 1.8f, 1.3f));
    canvas.fill(m, kEarthHeap);
    canvas.shade(m, kMoundLight);
  }
}

const struct RegisterSpawners {
  RegisterSpawners() {
    rt::Sprite s;
    s.name = "spr_RandomEnemy";
    s.width = kWidth;
    s.height = kHeight;
    s.xOrigin = kCx;
    s.yOrigin = kCy;
    s.frames = 1;
    s.boxLeft = kCx - kHoleRx, s.boxTop = kCy - kHoleRy, s.boxRight = kCx + kHoleRx, s.boxBottom = kCy + kHoleRy;
    s.paint = paintBurrow;
    rt::Sprites::add(std::move(s));
  }
} registerSpawners;

}  // namespace
