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
#include "assets/sprites/Emblems.h"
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

// ---- The oath signs: each element's emblem on a round stone medal (Emblems.h) ----

constexpr int kOath = 28;
constexpr float kC = kOath / 2.0f;

void paintOath(rt::Image& image, int oath) {
  rt::Canvas canvas(image);
  shapes::medal(canvas, {kC, kC}, 12.5f);
  // The oaths are numbered as the elements are.
  emblems::paint(canvas, static_cast<emblems::Emblem>(oath), {kC, kC});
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
