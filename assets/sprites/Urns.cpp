// The urns, their shards and the water a water urn spills.
//
// | sprite          | size    | origin   | sub-images                                          | collision box      |
// |-----------------|---------|----------|-----------------------------------------------------|--------------------|
// | spr_Urn         | 32 x 36 | (16, 32) | 0 - 4 five clay urns                                | (6, 20) - (26, 34) |
// | spr_WUrn        | 32 x 36 | (16, 32) | 0 a jug glazed blue                                 | (6, 20) - (26, 34) |
// | spr_UrnShards   | 48 x 40 | (24, 34) | 0 - 7 an urn cracking, bursting, its shards settled | (12, 22) - (36, 36) |
// | spr_WUrnShards  | 48 x 40 | (24, 34) | 0 - 7 the same for the blue jug, water splashing    | (12, 22) - (36, 36) |
// | spr_WaterDrops  | 12 x 10 | (6, 5)   | 0 a wet spot                                        | (1, 1) - (11, 9)   |
//
// Urns and shards stand with their foot on their origin. The break plays from a whole urn with a crack (0) to
// the pieces lying still round where it stood (7), which the game holds from then on.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const rt::Light kClay{pal::kHighlight, pal::kShadow, 0.45f, 0, 0.6f};

struct UrnLook {
  float belly, neck, height;  // half widths and the height of the body
  bool handles;
  rt::Argb clay, band;
};
const UrnLook kUrnLooks[] = {
    {10, 4.5f, 24, true, pal::kRust, pal::kSandstoneLight},
    {11.5f, 6, 20, false, pal::kSandstoneDark, pal::kOutline},
    {8, 4, 27, false, rt::mix(pal::kRust, pal::kEarthDark, 0.3f), pal::kBone},
    {12, 7.5f, 17, true, pal::kSandstone, pal::kRust},
    {9.5f, 5, 23, false, rt::mix(pal::kRust, pal::kSandstone, 0.5f), pal::kClothBlue},
};
const UrnLook kWaterJug{9, 4, 25, true, pal::kClothBlue, pal::kSlime};

// The body: a foot, a round belly narrowing to a neck, a lip on top; its foot at (x, foot).
float halfWidth(const UrnLook& u, float t) {  // t from the foot (0) to the lip (1)
  constexpr float kBelly = 0.42f;
  return t < kBelly ? u.neck * 0.8f + (u.belly - u.neck * 0.8f) * std::sin(t / kBelly * kPi / 2)
                    : u.neck + (u.belly - u.neck) * std::cos((t - kBelly) / (1 - kBelly) * kPi / 2);
}

rt::Path body(const UrnLook& u, float x, float foot) {
  constexpr int kSteps = 10;
  std::vector<rt::Point> left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, y = foot - u.height * t, w = halfWidth(u, t);
    left.push_back({x - w, y});
    right.push_back({x + w, y});
  }
  std::vector<rt::Point> pts(left.begin(), left.end());
  pts.push_back({x - u.neck - 1.5f, foot - u.height - 1});
  pts.push_back({x + u.neck + 1.5f, foot - u.height - 1});
  pts.insert(pts.end(), right.rbegin(), right.rend());
  return rt::Path::polygon(std::move(pts));
}

void paintUrnLook(rt::Canvas& canvas, const UrnLook& u, float x, float foot) {
  if (u.handles)
    for (const float side : {-1.0f, 1.0f})
      canvas.fill(shapes::stroke(shapes::arc({x + side * (u.neck + 2), foot - u.height * 0.75f}, 3, 4,
                                             side > 0 ? -90 : 270, side > 0 ? 90 : 90, 8),
                                 1.6f),
                  rt::mix(u.clay, pal::kShadow, 0.25f));
  const rt::Coverage m = canvas.mask(body(u, x, foot));
  canvas.fill(m, rt::Paint::linear({x - u.belly, 0}, rt::mix(u.clay, pal::kHighlight, 0.25f), {x + u.belly, 0},
                                   rt::mix(u.clay, pal::kShadow, 0.35f)));
  canvas.shade(m, kClay);
  const float bandY = foot - u.height * 0.55f;
  canvas.fill(canvas.mask(rt::Path::rect(x - u.belly - 1, bandY - 1, 2 * u.belly + 2, 2)).times(m),
              rt::withAlpha(u.band, 0.75f));
  canvas.fill(rt::Path::ellipse(x, foot - u.height - 0.5f, u.neck, 1.2f), pal::kOutline);  // its mouth
  canvas.highlight(m, {x - u.belly * 0.45f, foot - u.height * 0.5f}, 2.2f, 0.5f);
}

void urnShadow(rt::Canvas& canvas, float x, float foot, float rx) {
  canvas.softShadow(rt::Path::ellipse(x + 2, foot, rx, 2.5f), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

constexpr float kUrnX = 16, kUrnFoot = 32;

void paintUrn(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  paintUrnLook(canvas, kUrnLooks[frame], kUrnX, kUrnFoot);
  canvas.outline(1, pal::kOutline);
  urnShadow(canvas, kUrnX, kUrnFoot, kUrnLooks[frame].belly + 2);
}

void paintWaterUrn(rt::Image& image, int) {
  rt::Canvas canvas(image);
  paintUrnLook(canvas, kWaterJug, kUrnX, kUrnFoot);
  canvas.outline(1, pal::kOutline);
  urnShadow(canvas, kUrnX, kUrnFoot, kWaterJug.belly + 2);
}

// ---- The break ----

constexpr int kBreakFrames = 8;
constexpr float kShardsX = 24, kShardsFoot = 34;

// A shard: where on the urn it sat (from the urn's middle) and where it comes to lie (from there), how far it
// turns on the way and its size.
struct Shard {
  float sx, sy, dx, dy, turn, size;
};
constexpr Shard kShards[] = {
    {-4, -7, -9, 13, 70, 4.5f}, {4, -6, 12, 12, -110, 4},  {-6, 0, -15, 8, 140, 5}, {5, 1, 14, 7, -60, 5.5f},
    {0, 5, -3, 5, 90, 4.5f},    {-3, 9, -9, 2, -40, 3.5f}, {4, 9, 7, 3, 160, 4},    {0, -11, 3, 15, -150, 3},
};

// A curved piece of pot: five corners about (0, 0), each a little off the circle by the shard's own seed.
rt::Path shardShape(int which, float size) {
  rt::Dice dice(rt::hash(0x5A4D, static_cast<std::uint32_t>(which)));
  std::vector<rt::Point> pts;
  for (int k = 0; k < 5; ++k) {
    const float a = (static_cast<float>(k) * 72 + dice.range(-18, 18)) * kPi / 180, r = size * dice.range(0.6f, 1);
    pts.push_back({r * std::cos(a), r * 0.8f * std::sin(a)});
  }
  return rt::Path::polygon(std::move(pts));
}

void paintBreak(rt::Canvas& canvas, const UrnLook& u, int frame, bool water) {
  const float cx = kShardsX, cy = kShardsFoot - u.height * 0.45f;
  if (frame < 2) {  // the urn cracks, once and then all over
    paintUrnLook(canvas, u, kShardsX, kShardsFoot);
    canvas.fill(shapes::stroke({{cx - 2, cy - 9}, {cx + 1, cy - 4}, {cx - 1, cy}, {cx + 3, cy + 5}}, 0.9f),
                pal::kOutline);
    if (frame == 1) {
      canvas.fill(shapes::stroke({{cx + 1, cy - 4}, {cx + 6, cy - 2}, {cx + 8, cy + 3}}, 0.8f), pal::kOutline);
      canvas.fill(shapes::stroke({{cx - 1, cy}, {cx - 6, cy + 2}, {cx - 7, cy + 7}}, 0.8f), pal::kOutline);
    }
    canvas.outline(1, pal::kOutline);
    urnShadow(canvas, kShardsX, kShardsFoot, u.belly + 2);
    return;
  }
  const float t = static_cast<float>(frame - 2) / (kBreakFrames - 3);
  const float along = 1 - (1 - t) * (1 - t);  // fast out, slowing as they land
  const float lift = std::sin(t * kPi) * 7 * (1 - t);
  for (int i = 0; i < static_cast<int>(std::size(kShards)); ++i) {
    const Shard& s = kShards[i];
    const rt::Point at{cx + s.sx + s.dx * along, cy + s.sy + s.dy * along - lift};
    const rt::Path piece = shardShape(i, s.size).rotated(s.turn * along, {0, 0}).moved(at.x, at.y);
    const rt::Coverage m = canvas.mask(piece);
    canvas.fill(m, rt::Paint::linear({at.x - s.size, at.y - s.size}, rt::mix(u.clay, pal::kHighlight, 0.2f),
                                     {at.x + s.size, at.y + s.size}, rt::mix(u.clay, pal::kShadow, 0.4f)));
    canvas.shade(m, kClay);
    if (i % 3 == 0)
      canvas.fill(canvas.mask(rt::Path::rect(at.x - 5, at.y - 0.7f, 10, 1.4f)).times(m), rt::withAlpha(u.band, 0.7f));
  }
  if (frame <= 3) {  // a puff of dust where it burst
    const float puff = frame == 2 ? 1 : 0.5f;
    canvas.fill(rt::Path::circle(cx, cy, 7 + 4 * along), rt::withAlpha(pal::kSandLight, 0.35f * puff));
  }
  if (water && frame < kBreakFrames - 1)  // the water bursting out, then gone into the floor
    for (int i = 0; i < 7; ++i) {
      const float a = (200 + 20 * static_cast<float>(i)) * kPi / 180, spread = 6 + 14 * along;
      canvas.fill(rt::Path::circle(cx + spread * std::cos(a), cy + 4 + spread * 0.6f * std::sin(a) + 6 * t, 1.4f),
                  rt::withAlpha(pal::kSlime, 0.85f * (1 - t)));
    }
  canvas.outline(1, pal::kOutline);
  urnShadow(canvas, kShardsX, kShardsFoot, 6 + 10 * along);
}

void paintWaterDrops(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Coverage m = canvas.mask(rt::Path::ellipse(6, 5.5f, 4.5f, 2.5f).add(rt::Path::circle(9, 3.5f, 1.4f)));
  canvas.fill(m, rt::withAlpha(rt::mix(pal::kSlime, pal::kClothBlue, 0.4f), 0.7f));
  canvas.highlight(m, {4.5f, 4.5f}, 1.5f, 0.8f);
}

const struct RegisterUrns {
  RegisterUrns() {
    sprites::add({"spr_Urn", 32, 36, kUrnX, kUrnFoot, static_cast<int>(std::size(kUrnLooks)), 6, 20, 26, 34, paintUrn});
    sprites::add({"spr_WUrn", 32, 36, kUrnX, kUrnFoot, 1, 6, 20, 26, 34, paintWaterUrn});
    sprites::add(
        {"spr_UrnShards", 48, 40, kShardsX, kShardsFoot, kBreakFrames, 12, 22, 36, 36, [](rt::Image& image, int f) {
           rt::Canvas canvas(image);
           paintBreak(canvas, kUrnLooks[0], f, false);
         }});
    sprites::add(
        {"spr_WUrnShards", 48, 40, kShardsX, kShardsFoot, kBreakFrames, 12, 22, 36, 36, [](rt::Image& image, int f) {
           rt::Canvas canvas(image);
           paintBreak(canvas, kWaterJug, f, true);
         }});
    sprites::add({"spr_WaterDrops", 12, 10, 6, 5, 1, 1, 1, 11, 9, paintWaterDrops});
  }
} registerUrns;

}  // namespace
