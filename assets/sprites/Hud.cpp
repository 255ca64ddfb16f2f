// The play HUD's frames and signs: the two hand slots in the lower right corner and the oath sign under the
// heart row.
//
// | sprite          | size    | origin   | sub-images                                           | collision box |
// |-----------------|---------|----------|------------------------------------------------------|---------------|
// | spr_Itemslot    | 80 x 88 | (40, 44) | 0 a hand's slot: a bronze frame round a dark pane     | whole image   |
// | spr_OathSymbols | 28 x 28 | (14, 14) | 0 fire, 1 water, 2 salt and earth, 3 bolt and air, 4 life | whole image |
//
// The slots stand at (630, 410) and (745, 410), each inside its 90 x 110 touch key; the item in the hand is
// drawn on the pane, whose dark glass keeps the icon readable over bright sand and dark halls alike.
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// ---- The hand slot ----

constexpr int kSlotWidth = 80, kSlotHeight = 88;

const rt::Light kBronzeLight{pal::kHighlight, pal::kShadow, 0.5f, 2, 0.5f};

void paintItemslot(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path outer = rt::Path::roundRect(3, 3, 74, 82, 13);
  const rt::Path inner = rt::Path::roundRect(9, 9, 62, 70, 8);
  const rt::Coverage pane = canvas.mask(inner);
  const rt::Coverage rim = shapes::without(canvas.mask(outer), pane);
  canvas.fill(rim, rt::Paint::linear({0, 3}, pal::kSandstoneLight, {0, 85}, pal::kSandstoneDeep));
  canvas.fill(rim, rt::Paint::pattern([](float x, float y) {
                return rt::withAlpha(pal::kRust, 0.3f * rt::fractalNoise(x, y, 5, 2, 0x5107));
              }));
  canvas.shade(rim, kBronzeLight);
  // The pane lies deeper than the rim: its top-left edge in the rim's shadow, its bottom-right edge catching
  // the light.
  canvas.fill(pane, rt::Paint::linear({0, 9}, rt::withAlpha(pal::kOutline, 0.72f), {0, 79},
                                      rt::withAlpha(rt::mix(pal::kShadow, pal::kDungeonBlue, 0.5f), 0.55f)));
  // A soft light behind the icon, so a dark one keeps its silhouette on the dark glass.
  canvas.fill(pane, rt::Paint::radial({40, 44}, 30, rt::withAlpha(pal::kStoneLight, 0.45f),
                                      rt::withAlpha(pal::kStoneLight, 0)));
  canvas.shade(pane, {rt::withAlpha(pal::kOutline, 0.9f), rt::withAlpha(pal::kStoneGlint, 0.9f), 0.5f, 3, 0});
  for (const rt::Point stud : {rt::Point{9, 9}, {71, 9}, {9, 79}, {71, 79}}) {
    const rt::Coverage m = canvas.mask(rt::Path::circle(stud.x, stud.y, 3.2f));
    canvas.fill(m, pal::kSandstoneDark);
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.6f, 2, 0.6f});
    canvas.highlight(m, {stud.x - 1, stud.y - 1}, 1.6f, 0.8f);
  }
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(2, 2, 2, rt::withAlpha(pal::kOutline, 0.4f));
}

// ---- The oath signs: each element's emblem on a round stone medal ----

constexpr int kOath = 28;
constexpr float kC = kOath / 2.0f;

void emblemFire(rt::Canvas& canvas) {
  canvas.fill(shapes::flame({kC, 21}, 15, 6.5f, 1.5f),
              rt::Paint::linear({0, 21}, pal::kEmber, {0, 6}, pal::kTorchOrange));
  canvas.fill(shapes::flame({kC, 21}, 9, 3.6f, 0.8f),
              rt::Paint::linear({0, 21}, pal::kFlameYellow, {0, 12}, pal::kFlameWhite));
}

void emblemWater(rt::Canvas& canvas) {
  const rt::Path drop =
      rt::Path::circle(kC, 16.5f, 5.5f).add(rt::Path::polygon({{kC, 5}, {kC + 5.2f, 14.8f}, {kC - 5.2f, 14.8f}}));
  const rt::Coverage m = canvas.mask(drop);
  canvas.fill(m, rt::Paint::linear({0, 5}, pal::kSlime, {0, 22}, pal::kClothBlue));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f});
  canvas.highlight(m, {kC - 2.2f, 15}, 2.2f, 0.9f);
}

void emblemSaltEarth(rt::Canvas& canvas) {
  const rt::Coverage mound = canvas.mask(rt::Path::ellipse(kC, 21, 9, 3.5f));
  canvas.fill(mound, rt::Paint::linear({0, 18}, pal::kEarth, {0, 24}, pal::kEarthDark));
  const float top = 7, side = 5.5f, mid = 12, bottom = 19.5f;
  canvas.fill(rt::Path::polygon({{kC, top}, {kC + side, top + 2.8f}, {kC, mid}, {kC - side, top + 2.8f}}),
              pal::kHighlight);
  canvas.fill(rt::Path::polygon({{kC - side, top + 2.8f}, {kC, mid}, {kC, bottom}, {kC - side, bottom - 3}}),
              pal::kClothWhite);
  canvas.fill(rt::Path::polygon({{kC, mid}, {kC + side, top + 2.8f}, {kC + side, bottom - 3}, {kC, bottom}}),
              pal::kBoneShade);
}

void emblemBoltAir(rt::Canvas& canvas) {
  for (const float y : {9.5f, 19.0f})
    canvas.fill(rt::Path::polyline(shapes::arc({y < 12 ? 9.0f : 19.0f, y}, 4.5f, 2.5f, 200, 400), 1.3f),
                rt::withAlpha(pal::kStoneGlint, 0.9f));
  canvas.fill(rt::Path::polygon({{16.5f, 4}, {8.5f, 15}, {13, 15}, {10.5f, 24}, {19.5f, 11.5f}, {15, 11.5f}}),
              rt::Paint::linear({0, 4}, pal::kFlameWhite, {0, 24}, pal::kFlameYellow));
}

void emblemLife(rt::Canvas& canvas) {
  canvas.fill(rt::Path::polyline({{kC, 22}, {kC, 15}, {kC + 0.8f, 10}}, 1.6f), pal::kGrassDark);
  const rt::Coverage left = canvas.mask(rt::Path::ellipse(kC - 4.5f, 13, 5, 2.6f).rotated(30, {kC - 4.5f, 13}));
  const rt::Coverage right = canvas.mask(rt::Path::ellipse(kC + 4.5f, 10, 5, 2.6f).rotated(-35, {kC + 4.5f, 10}));
  for (const rt::Coverage* leaf : {&left, &right}) {
    canvas.fill(*leaf, rt::Paint::linear({0, 6}, pal::kMossLight, {0, 16}, pal::kGrassGreen));
    canvas.shade(*leaf, {pal::kHighlight, pal::kShadow, 0.35f});
  }
  canvas.fill(rt::Path::ellipse(kC, 22.5f, 5, 1.6f), pal::kEarthDark);
}

void paintOath(rt::Image& image, int oath) {
  rt::Canvas canvas(image);
  shapes::medal(canvas, {kC, kC}, 12.5f);
  using Emblem = void (*)(rt::Canvas&);
  constexpr Emblem kEmblems[] = {emblemFire, emblemWater, emblemSaltEarth, emblemBoltAir, emblemLife};
  kEmblems[oath](canvas);
  canvas.outline(1, pal::kOutline);
}

const struct RegisterHud {
  RegisterHud() {
    rt::Sprites::add(rt::wholeSprite("spr_Itemslot", kSlotWidth, kSlotHeight, kSlotWidth / 2.0, kSlotHeight / 2.0, 1,
                                     paintItemslot));
    rt::Sprites::add(rt::wholeSprite("spr_OathSymbols", kOath, kOath, kC, kC, 5, paintOath));
  }
} registerHud;

}  // namespace
