// The four shots, drawn pointing right (angle 0) about their centre, since the game turns them along their
// flight: an ice arrow, a spinning fireball, a lump of earth and a crackling bolt.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

const rt::Argb kIce = rt::mix(pal::kSlime, pal::kStoneGlint, 0.55f);
const rt::Argb kIceDeep = rt::mix(pal::kClothBlue, pal::kSlimeDark, 0.4f);

// A shard of clear ice with a keen head and a fletching of frost.
void paintIceArrow(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path shaft = rt::Path::polygon({{4, 7}, {17, 6.2f}, {17, 9.8f}, {4, 9}});
  canvas.fill(shaft, rt::Paint::linear({0, 6}, kIce, {0, 10}, kIceDeep));
  const rt::Path head = rt::Path::polygon({{15, 3.5f}, {24, 8}, {15, 12.5f}, {17, 8}});
  const rt::Coverage headMask = canvas.mask(head);
  canvas.fill(headMask, rt::Paint::linear({15, 4}, pal::kStoneGlint, {22, 12}, kIceDeep));
  canvas.shade(headMask, {pal::kHighlight, pal::kShadow, 0.3f});
  const rt::Path fletch =
      rt::Path::polygon({{1, 3.5f}, {7, 7.2f}, {1, 8}}).add(rt::Path::polygon({{1, 12.5f}, {7, 8.8f}, {1, 8}}));
  canvas.fill(fletch, rt::withAlpha(pal::kStoneGlint, 0.9f));
  canvas.fill(rt::Path::line({6, 7.4f}, {16, 7}, 0.8f), rt::withAlpha(pal::kHighlight, 0.8f));
  canvas.outline(1, rt::mix(pal::kOutline, pal::kDungeonBlue, 0.5f));
}

// A ball of fire: a hot yellow heart, an orange body with three ember arms curling round it and short tongues
// licking out of its rim, so that its spin shows.
void paintFireball(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Point c{9, 9};
  for (int i = 0; i < 7; ++i) {
    const float a = i * 2 * kPi / 7;
    const rt::Point base{c.x + std::cos(a) * 5.5f, c.y - std::sin(a) * 5.5f};
    const rt::Point tip{c.x + std::cos(a + 0.5f) * 8.3f, c.y - std::sin(a + 0.5f) * 8.3f};
    canvas.fill(rt::Path::line(base, tip, 2.2f), rt::withAlpha(pal::kTorchOrange, 0.85f));
  }
  const rt::Path ball = rt::Path::circle(c.x, c.y, 6.2f);
  canvas.fill(ball, rt::Paint::radial({c.x - 1, c.y - 1}, 6.5f, pal::kFlameYellow, pal::kTorchOrange));
  for (int arm = 0; arm < 3; ++arm) {
    std::vector<rt::Point> swirl;
    for (int i = 0; i <= 10; ++i) {
      const float t = static_cast<float>(i) / 10;
      const float a = arm * 2 * kPi / 3 + t * 2.6f;
      swirl.push_back({c.x + std::cos(a) * (1.5f + t * 4.5f), c.y - std::sin(a) * (1.5f + t * 4.5f)});
    }
    canvas.fill(rt::Path::polyline(swirl, 1.4f), rt::withAlpha(pal::kEmber, 0.9f));
  }
  canvas.fill(rt::Path::circle(c.x - 0.8f, c.y - 0.8f, 2.2f), pal::kFlameWhite);
  canvas.outline(1, rt::withAlpha(rt::mix(pal::kEmber, pal::kOutline, 0.4f), 0.9f));
}

// A clod of sun-baked earth set with white salt crystals, the earth element's own stone.
void paintEarthbomb(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path clod =
      rt::Path::polygon({{3, 6.5f}, {6.5f, 2.5f}, {11.5f, 2.5f}, {15, 6.5f}, {14.5f, 12}, {9.5f, 15}, {4, 13}});
  const rt::Coverage m = canvas.mask(clod);
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                const float n = rt::fractalNoise(x, y, 4, 2, 0xE47B);
                return rt::ramp({pal::kSandMid, pal::kSandDark, pal::kEarth}, n);
              }));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f});
  canvas.fill(rt::Path::polyline({{6, 5}, {8.5f, 8.5f}, {7.5f, 12}}, 0.8f), pal::kEarthDark);
  canvas.fill(rt::Path::polyline({{8.5f, 8.5f}, {12.5f, 9.5f}}, 0.7f), pal::kEarthDark);
  for (const rt::Point p : {rt::Point{11, 5.5f}, rt::Point{5.5f, 10.5f}, rt::Point{11.5f, 12.5f}}) {
    const rt::Path crystal =
        rt::Path::polygon({{p.x, p.y - 2.2f}, {p.x + 1.8f, p.y}, {p.x, p.y + 2.2f}, {p.x - 1.8f, p.y}});
    canvas.fill(crystal, rt::Paint::linear({p.x - 1, p.y - 1}, pal::kClothWhite, {p.x + 1, p.y + 1}, pal::kBoneShade));
  }
  canvas.highlight(m, {6.5f, 5.5f}, 3, 0.45f);
  canvas.outline(1, pal::kOutline);
}

// A lightning stroke: a violet glow that reads on bright sand, a yellow body and a white-hot core.
void bolt(rt::Canvas& canvas, const std::vector<rt::Point>& path, float width) {
  canvas.fill(rt::Path::polyline(path, width + 2.4f), rt::withAlpha(pal::kDuskHigh, 0.55f));
  canvas.fill(rt::Path::polyline(path, width), pal::kFlameYellow);
  canvas.fill(rt::Path::polyline(path, width * 0.45f), pal::kFlameWhite);
}

// A ball of lightning dragging a jagged tail; each of the three pictures jags differently.
void paintBolt(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(static_cast<std::uint32_t>(picture), 0xB017));
  const rt::Point head{19, 7};
  std::vector<rt::Point> tail{head};
  for (int i = 1; i <= 3; ++i) tail.push_back({head.x - i * 5.5f, head.y + (i % 2 ? -1 : 1) * dice.range(2.5f, 3.8f)});
  bolt(canvas, tail, 1.5f);
  canvas.fill(rt::Path::circle(head.x, head.y, 4.2f), rt::withAlpha(pal::kDuskHigh, 0.6f));
  canvas.fill(rt::Path::circle(head.x, head.y, 3.2f),
              rt::Paint::radial(head, 3.2f, pal::kFlameWhite, pal::kFlameYellow));
}

void add(const char* name, int width, int height, int frames, void (*paint)(rt::Image&, int), float inset) {
  rt::Sprite s = rt::wholeSprite(name, width, height, width / 2.0, height / 2.0, frames, paint);
  s.boxLeft = inset, s.boxTop = inset, s.boxRight = width - inset, s.boxBottom = height - inset;
  rt::Sprites::add(std::move(s));
}

const struct RegisterShots {
  RegisterShots() {
    add("spr_IceArrow_Shot", 26, 16, 1, paintIceArrow, 3);
    add("spr_Fireball_Shot", 18, 18, 1, paintFireball, 3);
    add("spr_Earthbomb_Shot", 18, 18, 1, paintEarthbomb, 3);
    add("spr_Bolt_Shot", 25, 14, 3, paintBolt, 3);
  }
} registerShots;

}  // namespace
