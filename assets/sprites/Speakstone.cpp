// The hint givers: the speaking stone and the tutorial marker.
//
// | sprite          | size    | origin   | sub-images                                         | collision box       |
// |-----------------|---------|----------|----------------------------------------------------|---------------------|
// | spr_Speakstone  | 40 x 48 | (20, 44) | 0 - 3 desert stones (plain, cracked, sand-drifted,  | (7, 6) - (33, 46)   |
// |                 |         |          | weathered), 4 a stone of the halls below           |                     |
// | spr_Attention   | 40 x 48 | (20, 40) | 0 - 7 one bob of the sign over its ring of light    | (6, 34) - (34, 46)  |
//
// The stone is a standing slab with a face cut into it, the mouth it speaks with, and signs down its sides;
// the one of the halls is cold grey with moss, its signs glowing faintly blue. Its foot is on its origin; its
// box is the whole slab, so that the paw, held out 50 px, meets it from right in front of it or behind it. The
// marker is a golden sign that bobs over a ring of light on the floor, the ring on its origin.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// ---- The speaking stone ----

constexpr float kStoneX = 20, kStoneFoot = 44;
constexpr int kHallStone = 4;

struct StoneLook {
  bool hall;     // the cold stone of the halls
  bool cracked;  // a crack down its face
  bool drifted;  // sand heaped at its foot
  bool moss;     // moss in its joints
  float tone;    // how dark its stone is
};
constexpr StoneLook kLooks[] = {
    {false, false, false, false, 0.35f}, {false, true, false, false, 0.4f}, {false, false, true, false, 0.3f},
    {false, false, false, true, 0.5f},   {true, false, false, true, 0.45f},
};

// The slab: straight sides narrowing a little to a rounded head.
rt::Path slab() {
  std::vector<rt::Point> pts{{7, kStoneFoot}, {9, 16}};
  for (const rt::Point& p : shapes::arc({kStoneX, 16}, 11, 10, 180, 360, 16)) pts.push_back(p);
  pts.push_back({33, kStoneFoot});
  return rt::Path::polygon(std::move(pts));
}

rt::Paint stoneGrain(const StoneLook& look) {
  return rt::Paint::pattern([look](float x, float y) {
    const float v = look.tone + 0.12f * (y - 8) / 36 + 0.2f * (rt::fractalNoise(x, y, 5, 2, 0x57E0) - 0.5f);
    if (look.hall)
      return rt::ramp({pal::kStoneGlint, pal::kStoneLight, pal::kStone, pal::kStoneDark, pal::kStoneDeep}, v);
    return rt::ramp({pal::kSandstoneLight, pal::kSandstone, pal::kSandstoneDark, pal::kSandstoneDeep}, v);
  });
}

void paintSpeakstone(rt::Image& image, int frame) {
  const StoneLook& look = kLooks[frame];
  rt::Canvas canvas(image);
  const rt::Coverage body = canvas.mask(slab());
  canvas.fill(body, stoneGrain(look));
  canvas.shade(body, {look.hall ? pal::kStoneGlint : pal::kHighlight, pal::kShadow, 0.45f, 2, 0.5f});
  const rt::Argb cut = look.hall ? pal::kStoneDeep : pal::kSandstoneDeep;
  // The face: heavy brows, narrow eyes, the open mouth.
  canvas.fill(rt::Path::line({12.5f, 19}, {17.5f, 20}, 1.2f), rt::withAlpha(cut, 0.7f));
  canvas.fill(rt::Path::line({22.5f, 20}, {27.5f, 19}, 1.2f), rt::withAlpha(cut, 0.7f));
  canvas.fill(rt::Path::ellipse(15, 22.5f, 2.2f, 1.1f), cut);
  canvas.fill(rt::Path::ellipse(25, 22.5f, 2.2f, 1.1f), cut);
  const rt::Coverage mouth = canvas.mask(rt::Path::ellipse(kStoneX, 31, 4.2f, 2.6f));
  canvas.fill(mouth, rt::Paint::linear({0, 28.5f}, pal::kOutline, {0, 33.5f}, cut));
  canvas.fill(rt::Path::line({16.5f, 34.2f}, {23.5f, 34.2f}, 0.8f),
              rt::withAlpha(look.hall ? pal::kStoneLight : pal::kSandstoneLight, 0.7f));
  // The signs down its sides.
  const rt::Argb sign = look.hall ? rt::withAlpha(pal::kStoneGlint, 0.95f) : rt::withAlpha(cut, 0.75f);
  for (int i = 0; i < 3; ++i) {
    const float y = 27 + 5.5f * static_cast<float>(i);
    canvas.fill(rt::Path::line({10.5f, y}, {10.5f, y + 3}, 0.9f), sign);
    canvas.fill(rt::Path::line({29.5f, y + 1}, {28, y + 2.5f}, 0.9f), sign);
    canvas.fill(rt::Path::line({28, y + 2.5f}, {29.5f, y + 4}, 0.9f), sign);
  }
  if (look.hall) {  // the signs glow in the dark of the halls
    rt::Path glow;
    for (int i = 0; i < 3; ++i) {
      const float y = 27 + 5.5f * static_cast<float>(i);
      glow.add(rt::Path::circle(10.5f, y + 1.5f, 1.8f)).add(rt::Path::circle(29, y + 2.5f, 1.8f));
    }
    canvas.fill(canvas.mask(glow).times(body), rt::withAlpha(pal::kStoneGlint, 0.35f));
  }
  if (look.cracked)
    canvas.fill(shapes::stroke({{24, 7}, {22.5f, 12}, {25, 16}, {23, 25}}, 0.9f), rt::withAlpha(cut, 0.9f));
  if (look.moss)
    for (const rt::Point m : {rt::Point{9.5f, 41}, {13, 42.5f}, {30, 40}, {31.5f, 36}, {12, 13}})
      canvas.fill(canvas.mask(rt::Path::ellipse(m.x, m.y, 2.2f, 1.2f)).times(body), rt::withAlpha(pal::kMoss, 0.9f));
  canvas.highlight(body, {13, 9}, 3, 0.35f);
  if (look.drifted) {  // sand blown up against its foot, higher on the windward left
    const rt::Path sand = rt::Path::ellipse(10, kStoneFoot + 0.5f, 6, 4.5f)
                              .add(rt::Path::ellipse(17, kStoneFoot + 1, 7, 3))
                              .add(rt::Path::ellipse(29, kStoneFoot + 1, 5, 2.5f));
    const rt::Coverage m = canvas.mask(sand);
    canvas.fill(m, rt::Paint::linear({0, kStoneFoot - 4}, pal::kSandLight, {0, kStoneFoot + 3}, pal::kSandDark));
    canvas.shade(m, {pal::kHighlight, pal::kSandShadow, 0.3f});
  }
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kStoneX + 2, kStoneFoot, 15, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

// ---- The tutorial marker ----

constexpr int kBobFrames = 8;
constexpr float kMarkX = 20, kRingY = 40;

void paintAttention(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float phase = 2 * kPi * static_cast<float>(frame) / kBobFrames;
  const float bob = 2.5f * std::sin(phase), pulse = 0.5f + 0.5f * std::cos(phase);
  // The ring of light on the floor, brighter as the sign comes down to it.
  const rt::Path ring = shapes::outlined(rt::Path::ellipse(kMarkX, kRingY, 13, 4.5f), 1.6f);
  canvas.softShadow(ring, 2, rt::withAlpha(pal::kTorchOrange, 0.5f + 0.3f * pulse));
  canvas.fill(ring, rt::withAlpha(pal::kFlameWhite, 0.7f + 0.3f * pulse));
  // The sign: a gem pointing down at the ring, with its glow.
  const float cy = 18 + bob;
  const rt::Path gem =
      rt::Path::polygon({{kMarkX, cy - 10}, {kMarkX + 7, cy - 2}, {kMarkX, cy + 10}, {kMarkX - 7, cy - 2}});
  canvas.softShadow(gem, 3, rt::withAlpha(pal::kTorchOrange, 0.55f));
  const rt::Coverage m = canvas.mask(gem);
  canvas.fill(m, rt::Paint::linear({kMarkX - 6, cy - 9}, pal::kFlameWhite, {kMarkX + 5, cy + 7}, pal::kFlameYellow));
  canvas.fill(canvas.mask(rt::Path::polygon({{kMarkX, cy - 10}, {kMarkX + 7, cy - 2}, {kMarkX, cy + 10}})).times(m),
              rt::withAlpha(pal::kTorchOrange, 0.6f));
  canvas.highlight(m, {kMarkX - 2, cy - 4}, 2, 0.9f);
  canvas.fill(shapes::outlined(gem, 1), pal::kOutline);
  // Sparks rising off it.
  for (int i = 0; i < 3; ++i) {
    const float t = std::fmod(static_cast<float>(frame) / kBobFrames + static_cast<float>(i) / 3, 1.0f);
    const float sx = kMarkX + (static_cast<float>(i) - 1) * 8, sy = 34 - 26 * t;
    canvas.fill(rt::Path::circle(sx, sy, 0.9f), rt::withAlpha(pal::kFlameYellow, 0.9f * (1 - t)));
  }
}

const struct RegisterSpeakers {
  RegisterSpeakers() {
    sprites::add({"spr_Speakstone", 40, 48, kStoneX, kStoneFoot, kHallStone + 1, 7, 6, 33, 46, paintSpeakstone});
    sprites::add({"spr_Attention", 40, 48, kMarkX, kRingY, kBobFrames, 6, 34, 34, 46, paintAttention});
  }
} registerSpeakers;

}  // namespace
