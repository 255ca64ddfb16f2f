// The oath statue and the figures of the five elements that stand on it.
//
// | sprite          | size    | origin   | sub-images                                       | collision box       |
// |-----------------|---------|----------|--------------------------------------------------|---------------------|
// | spr_StatueBase  | 48 x 56 | (24, 52) | 0 a plinth of old stone, its band cut with signs | (6, 36) - (42, 54)  |
// | spr_God         | 48 x 96 | (24, 92) | 0 - 4 Fire, Water, Earth, Air, Life, hovering     | (12, 12) - (36, 48) |
//
// The figure is the element's sign, large and glowing in the element's light, hovering over the plinth: both
// have their origin at the plinth's foot, so the figure put on the statue's place stands on it.
#include <iterator>

#include "assets/Palette.h"
#include "assets/sprites/Emblems.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kX = 24, kFoot = 52;

const rt::Light kStoneLight{pal::kStoneGlint, pal::kShadow, 0.5f, 2, 0.45f};

rt::Paint oldStone(float top, float bottom) {
  return rt::Paint::pattern([top, bottom](float x, float y) {
    const float v = 0.25f + 0.35f * (y - top) / (bottom - top) + 0.2f * (rt::fractalNoise(x, y, 5, 2, 0x57A7) - 0.5f);
    return rt::ramp({pal::kStoneGlint, pal::kStoneLight, pal::kStone, pal::kStoneDark}, v);
  });
}

void paintStatueBase(rt::Image& image, int) {
  rt::Canvas canvas(image);
  struct Block {
    rt::Path shape;
    float top, bottom;
  };
  const Block blocks[] = {
      {rt::Path::roundRect(4, 45, 40, 8, 2), 45, 53},  // the foot
      {rt::Path::rect(10, 20, 28, 26), 20, 46},        // the column
      {rt::Path::roundRect(6, 14, 36, 8, 2), 14, 22},  // the cap
  };
  for (const Block& b : blocks) {
    const rt::Coverage m = canvas.mask(b.shape);
    canvas.fill(m, oldStone(b.top, b.bottom));
    canvas.shade(m, kStoneLight);
  }
  // The band of signs round the column, and the joints.
  const rt::Coverage band = canvas.mask(rt::Path::rect(10, 28, 28, 8));
  canvas.fill(band, rt::withAlpha(pal::kStoneDeep, 0.45f));
  for (int i = 0; i < 4; ++i) {
    const float sx = 14 + 7 * static_cast<float>(i);
    canvas.fill(rt::Path::polygon({{sx, 29.5f}, {sx + 2.2f, 32}, {sx, 34.5f}, {sx - 2.2f, 32}}),
                rt::withAlpha(pal::kStoneGlint, 0.8f));
  }
  canvas.fill(rt::Path::rect(10, 44.5f, 28, 1), rt::withAlpha(pal::kStoneDeep, 0.7f));
  canvas.fill(rt::Path::rect(6, 21, 36, 1), rt::withAlpha(pal::kStoneDeep, 0.7f));
  for (const rt::Point m : {rt::Point{7, 49}, {12, 51}, {40, 47.5f}, {36, 43}})
    canvas.fill(rt::Path::ellipse(m.x, m.y, 2.2f, 1.1f), rt::withAlpha(pal::kMoss, 0.85f));
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kX + 3, kFoot, 21, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.5f),
                    rt::Canvas::Layer::Behind);
}

// Each element's sign and the light it glows in.
struct Figure {
  emblems::Emblem sign;
  rt::Argb glow;
};
const Figure kFigures[] = {
    {emblems::Emblem::Fire, pal::kTorchOrange}, {emblems::Emblem::Water, pal::kSlime},
    {emblems::Emblem::SaltEarth, pal::kBone},   {emblems::Emblem::BoltAir, pal::kFlameYellow},
    {emblems::Emblem::Life, pal::kMossLight},
};

constexpr float kGodFoot = 92;
constexpr float kCapTop = 14 - kFoot + kGodFoot;  // the plinth's cap in the figure's image
constexpr float kSignY = kCapTop - 24;

void paintGod(rt::Image& image, int frame) {
  const Figure& f = kFigures[frame];
  rt::Canvas canvas(image);
  canvas.softShadow(rt::Path::circle(kX, kSignY, 15), 5, rt::withAlpha(f.glow, 0.5f));
  emblems::paint(canvas, f.sign, {kX, kSignY}, 1.35f);
  canvas.outline(1, pal::kOutline);
  // Its light falling on the cap below.
  canvas.softShadow(rt::Path::ellipse(kX, kCapTop + 1, 14, 3), 3, rt::withAlpha(f.glow, 0.45f));
}

const struct RegisterStatues {
  RegisterStatues() {
    sprites::add({"spr_StatueBase", 48, 56, kX, kFoot, 1, 6, 36, 42, 54, paintStatueBase});
    sprites::add({"spr_God", 48, 96, kX, kGodFoot, static_cast<int>(std::size(kFigures)), 12, 12, 36, 48, paintGod});
  }
} registerStatues;

}  // namespace
