// The doors, the switches that open them and the fires that may.
//
// | sprite              | size    | origin   | sub-images                                 | collision box      |
// |---------------------|---------|----------|--------------------------------------------|--------------------|
// | spr_BasementDoor    | 64 x 64 | (0, 0)   | 0 a door of iron-banded planks             | the whole image    |
// | spr_GiantDoor       | 96 x 96 | (0, 0)   | 0 a double door of stone with a sun sign   | the whole image    |
// | spr_DoorSwitchStone | 32 x 32 | (16, 16) | 0 a raised stone with a sign; 1 pressed, lit | (4, 4) - (28, 28) |
// | spr_SwitchFloor     | 32 x 32 | (16, 16) | 0 a bronze plate; 1 pressed, its grooves lit | (2, 2) - (30, 30) |
// | spr_Firebowl        | 32 x 48 | (16, 44) | 0 an iron brazier, cold coals; 1 burning     | (5, 34) - (27, 46) |
// | spr_TorchHang       | 24 x 48 | (12, 44) | 0 a torch in its wall bracket, charred; 1 lit | (6, 10) - (18, 44) |
// | spr_Fireplace       | 24 x 24 | (12, 12) | 0 the warm glow of a fire                  | (6, 6) - (18, 18)  |
//
// The doors stand in wall lines like the walls' tiles, their top-left corner on their origin. The fire of a bowl
// or torch burns 28 px above its origin, where its Fireplace stands.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

const rt::Light kMetal{pal::kStoneGlint, pal::kShadow, 0.5f, 1, 0.4f};
const rt::Light kSoft{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.5f};

rt::Coverage lit(rt::Canvas& canvas, const rt::Path& p, const rt::Paint& paint, const rt::Light& light) {
  const rt::Coverage m = canvas.mask(p);
  canvas.fill(m, paint);
  canvas.shade(m, light);
  return m;
}

void rivet(rt::Canvas& canvas, float x, float y) {
  const rt::Coverage m = canvas.mask(rt::Path::circle(x, y, 1.6f));
  canvas.fill(m, pal::kStoneLight);
  canvas.highlight(m, {x - 0.5f, y - 0.5f}, 1, 0.8f);
}

// ---- The doors ----

void paintBasementDoor(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // Four planks, each with its own grain.
  for (int i = 0; i < 4; ++i) {
    const float x0 = 2 + 15 * static_cast<float>(i);
    const std::uint32_t seed = rt::hash(0xD00, static_cast<std::uint32_t>(i));
    lit(canvas, rt::Path::rect(x0, 2, 15, 60), rt::Paint::pattern([seed](float x, float y) {
          const float streak = rt::noise(x * 2.5f, y * 0.25f, 4, seed);
          return rt::mix(pal::kLeather, pal::kEarthDark, 0.2f + 0.6f * streak);
        }),
        kSoft);
    canvas.fill(rt::Path::rect(x0, 2, 1, 60), rt::withAlpha(pal::kOutline, 0.55f));
  }
  // The iron bands and their rivets, and the ring to pull it by.
  for (const float by : {10.0f, 46.0f}) {
    lit(canvas, rt::Path::rect(2, by, 60, 7),
        rt::Paint::linear({0, by}, pal::kStoneLight, {0, by + 7}, pal::kStoneDark), kMetal);
    for (int i = 0; i < 5; ++i) rivet(canvas, 7 + 12.5f * static_cast<float>(i), by + 3.5f);
  }
  canvas.fill(shapes::outlined(rt::Path::circle(48, 33, 4), 1.8f), pal::kStoneDark);
  canvas.fill(rt::Path::circle(48, 28.5f, 1.8f), pal::kStoneLight);
  canvas.fill(shapes::outlined(rt::Path::rect(1, 1, 62, 62), 2), pal::kOutline);
}

void paintGiantDoor(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Paint stone = rt::Paint::pattern([](float x, float y) {
    const float v = 0.35f + 0.25f * (rt::fractalNoise(x, y, 8, 3, 0x61A7) - 0.5f) + 0.15f * y / 96;
    return rt::ramp({pal::kStoneGlint, pal::kStoneLight, pal::kStone, pal::kStoneDark}, std::clamp(v, 0.0f, 1.0f));
  });
  // Two leaves and the frame round them.
  lit(canvas, rt::Path::rect(2, 2, 92, 92), rt::Paint::linear({0, 0}, pal::kStoneDark, {0, 96}, pal::kStoneDeep),
      kSoft);
  for (const float x0 : {7.0f, 49.0f}) lit(canvas, rt::Path::rect(x0, 8, 40, 86), stone, kSoft);
  canvas.fill(rt::Path::rect(47, 8, 2, 86), pal::kOutline);
  // The sun cut across both leaves, in bronze.
  const rt::Argb bronze = rt::mix(pal::kRust, pal::kFlameYellow, 0.45f);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 30 * 3.14159265f / 180;
    canvas.fill(rt::Path::line({48 + 11 * std::cos(a), 40 + 11 * std::sin(a)},
                               {48 + 17 * std::cos(a), 40 + 17 * std::sin(a)}, 2),
                bronze);
  }
  lit(canvas, rt::Path::circle(48, 40, 8.5f), rt::Paint::radial({45, 37}, 10, pal::kFlameYellow, bronze), kMetal);
  // Studs in rows down both leaves.
  for (int row = 0; row < 5; ++row)
    for (const float sx : {13.0f, 41.0f, 55.0f, 83.0f}) rivet(canvas, sx, 16 + 17 * static_cast<float>(row));
  canvas.fill(shapes::outlined(rt::Path::rect(1, 1, 94, 94), 2), pal::kOutline);
}

// ---- The switches ----

void paintSwitchStone(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool on = frame == 1;
  const float lift = on ? 0 : 2;  // pressed, it sinks flush with the floor
  canvas.fill(rt::Path::ellipse(16, 18, 12, 10), rt::withAlpha(pal::kShadow, 0.5f));  // its bed
  const rt::Coverage top =
      lit(canvas, rt::Path::ellipse(16, 17 - lift, 11, 9.5f), rt::Paint::pattern([](float x, float y) {
            const float v = 0.35f + 0.25f * (rt::fractalNoise(x, y, 4, 2, 0x5A17) - 0.5f);
            return rt::ramp({pal::kSandstoneLight, pal::kSandstone, pal::kSandstoneDark}, v);
          }),
          {pal::kHighlight, pal::kShadow, 0.45f, 2, 0.4f});
  const rt::Path sign =
      shapes::stroke({{16, 11 - lift}, {11, 17 - lift}, {16, 23 - lift}, {21, 17 - lift}, {16, 11 - lift}}, 1.4f)
          .add(rt::Path::circle(16, 17 - lift, 1.6f));
  if (on) {
    canvas.softShadow(sign, 1.5f, rt::withAlpha(pal::kTorchOrange, 0.9f));
    canvas.fill(canvas.mask(sign).times(top), pal::kFlameYellow);
  } else {
    canvas.fill(canvas.mask(sign).times(top), rt::withAlpha(pal::kSandstoneDeep, 0.85f));
  }
  canvas.outline(1, pal::kOutline);
}

void paintSwitchFloor(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool on = frame == 1;
  const rt::Argb bronze = rt::mix(pal::kRust, pal::kSandstoneDark, 0.5f);
  canvas.fill(rt::Path::roundRect(2, 2, 28, 28, 3), rt::withAlpha(pal::kShadow, 0.6f));  // the slot it sinks into
  const float inset = on ? 1.5f : 0;
  const rt::Coverage plate =
      lit(canvas, rt::Path::roundRect(3 + inset, 3 + inset, 26 - 2 * inset, 26 - 2 * inset, 2.5f),
          rt::Paint::linear({0, 3}, rt::mix(bronze, pal::kSandstoneLight, on ? 0.1f : 0.35f), {0, 29},
                            rt::mix(bronze, pal::kShadow, on ? 0.4f : 0.2f)),
          kMetal);
  rt::Path grooves;
  for (const float g : {10.5f, 16.0f, 21.5f}) grooves.add(rt::Path::rect(7, g - 0.6f, 18, 1.2f));
  canvas.fill(canvas.mask(grooves).times(plate), on ? pal::kFlameYellow : rt::withAlpha(pal::kOutline, 0.6f));
  if (on) canvas.softShadow(grooves, 1.5f, rt::withAlpha(pal::kTorchOrange, 0.7f));
  for (const float c : {6.0f, 26.0f})
    for (const float d : {6.0f, 26.0f}) rivet(canvas, c, d);
  canvas.outline(1, pal::kOutline);
}

// ---- The fires ----

constexpr float kFireAbove = 28;

// Flames rising from `base`, a tall one and two beside it, layered from crimson to gold.
void flames(rt::Canvas& canvas, rt::Point base, float size) {
  auto crown = [&](float k) {
    return shapes::flame(base, 15 * size * k, 5.5f * size * k, -1)
        .add(shapes::flame({base.x - 4 * size, base.y + 1}, 9 * size * k, 3.5f * size * k, -2.5f))
        .add(shapes::flame({base.x + 4 * size, base.y + 1}, 10 * size * k, 3.5f * size * k, 2.5f));
  };
  canvas.softShadow(crown(1.1f), 3, rt::withAlpha(pal::kTorchOrange, 0.45f));
  canvas.fill(crown(1), rt::Paint::linear({0, base.y}, pal::kEmber, {0, base.y - 15 * size},
                                          rt::withAlpha(pal::kClothRed, 0.7f)));
  canvas.fill(crown(0.7f),
              rt::Paint::linear({0, base.y}, pal::kTorchOrange, {0, base.y - 10 * size}, pal::kFlameYellow));
  canvas.fill(crown(0.4f), rt::Paint::linear({0, base.y}, pal::kFlameWhite, {0, base.y - 6 * size}, pal::kFlameYellow));
}

void paintFirebowl(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  constexpr float kX = 16, kFoot = 44, kRim = kFoot - kFireAbove;
  const rt::Paint iron = rt::Paint::linear({4, 0}, pal::kStoneLight, {28, 0}, pal::kStoneDeep);
  for (const float lx : {7.0f, 16.0f, 25.0f})  // three legs
    canvas.fill(rt::Path::line({kX + (lx - kX) * 0.5f, kRim + 8}, {lx, kFoot}, 1.8f), iron);
  std::vector<rt::Point> body;
  for (const rt::Point& p : shapes::arc({kX, kRim}, 12, 9, 0, 180, 14)) body.push_back(p);
  lit(canvas, rt::Path::polygon(body), iron, kMetal);
  const rt::Coverage mouth = canvas.mask(rt::Path::ellipse(kX, kRim, 12, 3.2f));
  canvas.fill(mouth, rt::Paint::linear({0, kRim - 3}, pal::kOutline, {0, kRim + 3}, pal::kStoneDark));
  for (const float cx : {9.5f, 14.0f, 19.0f, 23.0f})  // the coals
    canvas.fill(canvas.mask(rt::Path::ellipse(cx, kRim + 0.5f, 2.6f, 1.3f)).times(mouth),
                frame == 1 ? pal::kTorchOrange : rt::mix(pal::kStoneDark, pal::kEmber, 0.25f));
  canvas.fill(shapes::stroke(shapes::arc({kX, kRim}, 12, 3.2f, 180, 360, 12), 1.2f), pal::kStoneLight);  // the lip
  canvas.outline(1, pal::kOutline);
  if (frame == 1) flames(canvas, {kX, kRim + 1}, 1);
  canvas.softShadow(rt::Path::ellipse(kX + 2, kFoot, 11, 2.5f), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

void paintTorch(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  constexpr float kX = 12, kFoot = 44, kHead = kFoot - kFireAbove;
  // The bracket on the wall and the stick it holds.
  lit(canvas, rt::Path::roundRect(8, 34, 8, 10, 1.5f),
      rt::Paint::linear({8, 0}, pal::kStoneLight, {16, 0}, pal::kStoneDark), kMetal);
  canvas.fill(rt::Path::line({kX, 38}, {kX, kHead + 3}, 3),
              rt::Paint::linear({10, 0}, pal::kEarth, {14, 0}, pal::kLeather));
  lit(canvas, rt::Path::roundRect(8.5f, 30, 7, 3, 1), pal::kStoneDark, kMetal);  // the ring round the stick
  // The head, wrapped in cloth, charred black when cold.
  lit(canvas, rt::Path::ellipse(kX, kHead + 2, 3.6f, 4.2f),
      frame == 1 ? rt::Paint::linear({0, kHead - 2}, pal::kEmber, {0, kHead + 6}, pal::kLeather)
                 : rt::Paint::linear({0, kHead - 2}, pal::kOutline, {0, kHead + 6}, pal::kEarthDark),
      kSoft);
  canvas.outline(1, pal::kOutline);
  if (frame == 1) flames(canvas, {kX, kHead + 1}, 0.85f);
}

void paintFireplace(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(rt::Path::circle(12, 12, 11), rt::Paint::radial({12, 12}, 11, rt::withAlpha(pal::kTorchOrange, 0.35f),
                                                              rt::withAlpha(pal::kTorchOrange, 0)));
}

const struct RegisterDoors {
  RegisterDoors() {
    sprites::add({"spr_BasementDoor", 64, 64, 0, 0, 1, 0, 0, 64, 64, paintBasementDoor});
    sprites::add({"spr_GiantDoor", 96, 96, 0, 0, 1, 0, 0, 96, 96, paintGiantDoor});
    sprites::add({"spr_DoorSwitchStone", 32, 32, 16, 16, 2, 4, 4, 28, 28, paintSwitchStone});
    sprites::add({"spr_SwitchFloor", 32, 32, 16, 16, 2, 2, 2, 30, 30, paintSwitchFloor});
    sprites::add({"spr_Firebowl", 32, 48, 16, 44, 2, 5, 34, 27, 46, paintFirebowl});
    sprites::add({"spr_TorchHang", 24, 48, 12, 44, 2, 6, 10, 18, 44, paintTorch});
    sprites::add({"spr_Fireplace", 24, 24, 12, 12, 1, 6, 6, 18, 18, paintFireplace});
  }
} registerDoors;

}  // namespace
