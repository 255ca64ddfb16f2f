// The floor traps: four nail plates and the spike pit, each down, up, and both again bloodied.
//
// | sprite              | size    | origin   | sub-images                          | collision box      |
// |---------------------|---------|----------|-------------------------------------|--------------------|
// | spr_NailTrap_AllOn  | 40 x 28 | (20, 22) | 0 down, 1 up, 2 down used, 3 up used | (0, 2) - (40, 27)  |
// | spr_NailTrap        | 40 x 28 | (20, 22) | as above                            | (0, 2) - (40, 27)  |
// | spr_NailTrap_Armed  | 40 x 28 | (20, 22) | as above                            | (0, 2) - (40, 27)  |
// | spr_NailTrap_Broken | 40 x 28 | (20, 22) | as above                            | (0, 2) - (40, 27)  |
// | spr_SpikeTrap       | 64 x 64 | (32, 32) | as above                            | (4, 4) - (60, 60)  |
//
// A nail plate is an iron plate in the floor with rows of holes the nails come up through: the one always up is
// red with rust, the pressure plate has a bronze rim round its trigger, the broken one is cracked and some of its
// nails are bent or gone. The spike pit is a stone-rimmed square of slots with a spike in each. Used, blood runs
// down the points and spots the plate.
#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

const rt::Light kMetal{pal::kStoneGlint, pal::kShadow, 0.5f, 1, 0.4f};

bool upFrame(int frame) { return frame % 2 == 1; }
bool usedFrame(int frame) { return frame >= 2; }

// ---- The nail plates ----

struct NailLook {
  rt::Argb plate;
  rt::Argb rim;  // 0: no rim of its own
  bool cracked;  // a crack across it, nails bent and missing
};

constexpr int kCols = 5, kRows = 3;
constexpr float kHoleX0 = 7, kHoleDx = 6, kHoleY0 = 10, kHoleDy = 6;  // odd rows stand 3 px further right

void paintNails(rt::Canvas& canvas, const NailLook& look, int frame) {
  const rt::Coverage plate = canvas.mask(rt::Path::roundRect(1, 4, 38, 22, 3));
  canvas.fill(plate, rt::Paint::pattern([&look](float x, float y) {
                return rt::mix(look.plate, pal::kStoneDeep, 0.15f + 0.35f * rt::fractalNoise(x, y, 4, 2, 0x4A11));
              }));
  canvas.shade(plate, kMetal);
  if (look.rim) canvas.fill(shapes::outlined(rt::Path::roundRect(2.5f, 5.5f, 35, 19, 2.5f), 1.6f), look.rim);
  if (look.cracked)
    canvas.fill(shapes::stroke({{4, 8}, {12, 13}, {17, 11}, {25, 18}, {33, 16}}, 0.9f),
                rt::withAlpha(pal::kOutline, 0.8f));
  const bool up = upFrame(frame), used = usedFrame(frame);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const float hx = kHoleX0 + kHoleDx * static_cast<float>(c) + (r % 2 ? 3.0f : 0.0f);
      const float hy = kHoleY0 + kHoleDy * static_cast<float>(r);
      canvas.fill(rt::Path::ellipse(hx, hy, 1.6f, 1), pal::kOutline);
      const bool missing = look.cracked && (r * kCols + c) % 4 == 1;
      if (!up || missing) continue;
      const float bend = look.cracked && (r + c) % 3 == 0 ? 2.5f : 0;
      const rt::Path nail = rt::Path::polygon({{hx - 1.2f, hy}, {hx + bend, hy - 7}, {hx + 1.2f, hy}});
      const rt::Coverage n = canvas.mask(nail);
      canvas.fill(n, rt::Paint::linear({hx - 1, 0}, pal::kStoneGlint, {hx + 1.2f, 0}, pal::kStoneDark));
      if (used) canvas.fill(canvas.mask(rt::Path::rect(hx - 2, hy - 8, 4, 3.5f)).times(n), pal::kBlood);
    }
  if (used)
    for (const rt::Point d : {rt::Point{11, 20}, {26, 10}, {30, 21}, {19, 15}})
      canvas.fill(rt::Path::ellipse(d.x, d.y, 2, 1.2f), rt::withAlpha(pal::kBlood, 0.85f));
  canvas.outline(1, pal::kOutline);
}

const NailLook kAllOn{rt::mix(pal::kRust, pal::kStoneDark, 0.35f), 0, false};
const NailLook kNails{pal::kStone, 0, false};
const NailLook kArmed{pal::kStone, rt::mix(pal::kRust, pal::kFlameYellow, 0.4f), false};
const NailLook kBroken{rt::mix(pal::kStone, pal::kEarthDark, 0.3f), 0, true};

// ---- The spike pit ----

constexpr int kSpikes = 4;
constexpr float kSlot0 = 12.5f, kSlotStep = 13;  // the slots' middles, across and down

void paintSpikes(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const rt::Coverage rim = canvas.mask(rt::Path::roundRect(2, 2, 60, 60, 4));
  canvas.fill(rim, rt::Paint::pattern([](float x, float y) {
                return rt::ramp({pal::kStoneLight, pal::kStone, pal::kStoneDark},
                                0.3f + 0.4f * rt::fractalNoise(x, y, 6, 2, 0x5B1E));
              }));
  canvas.shade(rim, kMetal);
  canvas.fill(rt::Path::rect(6, 6, 52, 52), rt::Paint::linear({0, 6}, pal::kOutline, {0, 58}, pal::kStoneDeep));
  const bool up = upFrame(frame), used = usedFrame(frame);
  for (int r = 0; r < kSpikes; ++r)
    for (int c = 0; c < kSpikes; ++c) {
      const float sx =
          kSlot0 + kSlotStep * static_cast<float>(c);  // each spike's foot a little below its slot's middle
      const float sy = kSlot0 + kSlotStep * static_cast<float>(r) + 5;
      if (!up) {  // only the points show in their slots
        canvas.fill(rt::Path::polygon({{sx - 2.5f, sy}, {sx, sy - 3}, {sx + 2.5f, sy}}), pal::kStoneLight);
        if (used) canvas.fill(rt::Path::circle(sx, sy - 1.5f, 1), pal::kBlood);
        continue;
      }
      const rt::Path spike = rt::Path::polygon({{sx - 4.5f, sy + 1}, {sx, sy - 12}, {sx + 4.5f, sy + 1}});
      canvas.softShadow(spike.moved(3, 2), 1.5f, rt::withAlpha(pal::kOutline, 0.6f));
      const rt::Coverage s = canvas.mask(spike);
      canvas.fill(s, rt::Paint::linear({sx - 5, 0}, pal::kStoneGlint, {sx + 5, 0}, pal::kStoneDark));
      if (used) canvas.fill(canvas.mask(rt::Path::rect(sx - 3, sy - 13, 6, 6)).times(s), pal::kBlood);
      canvas.fill(shapes::outlined(spike, 0.8f), pal::kOutline);
    }
  if (used)
    for (const rt::Point d : {rt::Point{14, 30}, {38, 20}, {45, 46}})
      canvas.fill(rt::Path::ellipse(d.x, d.y, 2.6f, 1.5f), rt::withAlpha(pal::kBlood, 0.85f));
  canvas.outline(1, pal::kOutline);
}

constexpr int kFrames = 4;

const struct RegisterTraps {
  RegisterTraps() {
    for (const auto& [name, look] :
         {std::pair{"spr_NailTrap_AllOn", &kAllOn}, std::pair{"spr_NailTrap", &kNails},
          std::pair{"spr_NailTrap_Armed", &kArmed}, std::pair{"spr_NailTrap_Broken", &kBroken}})
      sprites::add({name, 40, 28, 20, 22, kFrames, 0, 2, 40, 27, [look = look](rt::Image& image, int frame) {
                      rt::Canvas canvas(image);
                      paintNails(canvas, *look, frame);
                    }});
    sprites::add({"spr_SpikeTrap", 64, 64, 32, 32, kFrames, 4, 4, 60, 60, paintSpikes});
  }
} registerTraps;

}  // namespace
