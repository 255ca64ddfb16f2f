// The bag's tiles: the three panels' tabs, the slot a choice sits in and the mark of the one in use. The
// panels and the slots wear this one sprite by sub-image, and the bell's button and the shop's displays draw
// the slot under their icons.
//
// | sprite          | size    | origin   | sub-images                                      | collision box     |
// |-----------------|---------|----------|-------------------------------------------------|-------------------|
// | spr_StatsSymbol | 56 x 72 | (28, 36) | 0 Character, 1 Items, 2 slot, 3 mark, 4 Weapons | (0, 1) - (56, 71) |
//
// 0 the character sheet's tab: Zudoz's face; 1 the items' tab: a drawstring pouch; 2 the slot: a stitched
// leather tile round a dark hollow, for an icon; 3 the mark drawn over a slot whose item is in the hand: a
// gold glow round the hollow's edge, clear in the middle for the icon; 4 the weapons' tab: the sword.
// Tabs and slots are tapped, so the box is as wide as the tile and 70 px tall, as far as the tabs stand apart.
// The slot and its mark lie on the point, where the icons are drawn and about which the shop turns the slot
// by 45 degrees into a diamond; a slot's label is written 38 px above the point, clear of it. A tab's label
// is written 30 px above its point, so the tabs lie 8 px lower, under their labels.
#include <algorithm>
#include <utility>

#include "assets/Palette.h"
#include "assets/sprites/Emblems.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 56;  // a tile is painted on a square of its own, then laid into the image
constexpr float kC = kSize / 2.0f;
constexpr int kHeight = 72, kSlotTop = (kHeight - kSize) / 2, kTabDrop = 8;
const rt::Light kLeatherLight{pal::kHighlight, pal::kShadow, 0.4f, 3, 0.4f};
const rt::Light kSoftLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};

const rt::Path kHollow = rt::Path::roundRect(10, 10, 36, 36, 6);

void paintTile(rt::Canvas& canvas) {
  const rt::Coverage tile = canvas.mask(rt::Path::roundRect(3, 3, 50, 50, 9));
  canvas.fill(tile, rt::Paint::pattern([](float x, float y) {
                const float t = (x + y) / 112 + 0.25f * (rt::fractalNoise(x, y, 5, 2, 0x1EA7) - 0.5f);
                return rt::ramp({rt::mix(pal::kLeather, pal::kSandstone, 0.35f), pal::kLeather,
                                 rt::mix(pal::kLeather, pal::kShadow, 0.45f)},
                                std::clamp(t, 0.0f, 1.0f));
              }));
  canvas.shade(tile, kLeatherLight);
  // Stitches round the edge.
  rt::Path stitches;
  for (float d = 10; d < 46; d += 4.5f)
    for (const auto& [a, b] : {std::pair{rt::Point{d, 6.5f}, rt::Point{d + 2.2f, 6.5f}},
                               std::pair{rt::Point{d, 49.5f}, rt::Point{d + 2.2f, 49.5f}},
                               std::pair{rt::Point{6.5f, d}, rt::Point{6.5f, d + 2.2f}},
                               std::pair{rt::Point{49.5f, d}, rt::Point{49.5f, d + 2.2f}}})
      stitches.add(rt::Path::line(a, b, 1));
  canvas.fill(stitches, rt::withAlpha(pal::kSandstoneLight, 0.75f));
  // The hollow, pressed in: shaded on its upper left, lit on its lower right.
  const rt::Coverage hollow = canvas.mask(kHollow);
  canvas.fill(hollow, rt::Paint::linear({0, 10}, rt::mix(pal::kShadow, pal::kOutline, 0.5f), {0, 46},
                                        rt::mix(pal::kShadow, pal::kLeather, 0.35f)));
  canvas.shade(hollow, {pal::kOutline, pal::kSandstone, 0.5f, 2, 0});
}

// Zudoz's face, as the character sheet's tab.
void paintFace(rt::Canvas& canvas) {
  const story::Coat& coat = story::kZudoz;
  for (const float side : {-1.0f, 1.0f}) {
    const rt::Coverage ear =
        canvas.mask(rt::Path::ellipse(kC + side * 10, 27, 4, 8.5f).rotated(side * 14, {kC + side * 10, 21}));
    canvas.fill(ear, rt::mix(coat.ear, pal::kShadow, 0.1f));
    canvas.shade(ear, kSoftLight);
  }
  const rt::Coverage head = canvas.mask(rt::Path::circle(kC, 26, 11));
  canvas.fill(head, rt::Paint::linear({0, 15}, coat.coat, {0, 37}, rt::mix(coat.coat, pal::kEarthDark, 0.6f)));
  canvas.shade(head, kSoftLight);
  const rt::Coverage muzzle = canvas.mask(rt::Path::ellipse(kC, 32, 6.5f, 5));
  canvas.fill(muzzle, coat.cream);
  canvas.shade(muzzle, kSoftLight);
  canvas.fill(rt::Path::ellipse(kC, 29.6f, 2.8f, 2), pal::kOutline);
  for (const float side : {-1.0f, 1.0f}) {
    canvas.fill(rt::Path::circle(kC + side * 5, 24.5f, 1.9f), pal::kOutline);
    canvas.fill(rt::Path::circle(kC + side * 5 - 0.7f, 23.8f, 0.6f), pal::kHighlight);
  }
  const rt::Coverage scarf = canvas.mask(rt::Path::roundRect(kC - 10, 37, 20, 5, 2.5f));
  canvas.fill(scarf, coat.scarf);
  canvas.shade(scarf, kSoftLight);
}

// A drawstring pouch, as the items' tab.
void paintPouch(rt::Canvas& canvas) {
  const rt::Argb cloth = rt::mix(pal::kSandstone, pal::kLeather, 0.3f);
  const rt::Coverage body =
      canvas.mask(rt::Path::ellipse(kC, 32, 12, 10)
                      .add(rt::Path::polygon({{kC - 6, 18}, {kC + 6, 18}, {kC + 9, 26}, {kC - 9, 26}})));
  canvas.fill(body, rt::Paint::linear({0, 18}, rt::mix(cloth, pal::kSandLight, 0.3f), {0, 42},
                                      rt::mix(cloth, pal::kShadow, 0.35f)));
  canvas.shade(body, kSoftLight);
  canvas.fill(shapes::stroke({{kC - 6.5f, 21}, {kC, 22.5f}, {kC + 6.5f, 21}}, 1.8f), pal::kClothRed);
  const rt::Coverage ruffle =
      canvas.mask(rt::Path::polygon({{kC - 7, 19}, {kC - 4, 13}, {kC, 16}, {kC + 4, 13}, {kC + 7, 19}}));
  canvas.fill(ruffle, rt::mix(cloth, pal::kSandLight, 0.2f));
  canvas.shade(ruffle, kSoftLight);
  canvas.fill(shapes::stroke({{kC + 1, 22.5f}, {kC + 4, 27}, {kC + 2.5f, 30}}, 1.4f), pal::kClothRed);
}

// The in-use mark: a warm light along the hollow's rim, and glints at its corners.
void paintInUse(rt::Canvas& canvas) {
  const rt::Path ring = shapes::outlined(kHollow, 2.4f);
  canvas.softShadow(ring, 3, rt::withAlpha(pal::kFlameYellow, 0.75f));
  canvas.fill(ring, rt::Paint::linear({10, 10}, pal::kFlameWhite, {46, 46}, pal::kFlameYellow));
  for (const rt::Point c : {rt::Point{11, 11}, {45, 45}}) {
    canvas.fill(rt::Path::line({c.x - 5, c.y}, {c.x + 5, c.y}, 1.2f), pal::kFlameWhite);
    canvas.fill(rt::Path::line({c.x, c.y - 5}, {c.x, c.y + 5}, 1.2f), pal::kFlameWhite);
  }
}

void paintLook(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  if (frame == 3) {
    paintInUse(canvas);
    return;
  }
  paintTile(canvas);
  if (frame == 0) paintFace(canvas);
  if (frame == 1) paintPouch(canvas);
  if (frame == 4) emblems::paint(canvas, emblems::Emblem::Attack, {kC, kC}, 1.3f);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 2, 1, rt::withAlpha(pal::kOutline, 0.4f));
}

void paintStatsSymbol(rt::Image& image, int frame) {
  rt::Image tile(kSize, kSize);
  paintLook(tile, frame);
  const bool tab = frame == 0 || frame == 1 || frame == 4;
  story::lay(image, tile, 0, kSlotTop + (tab ? kTabDrop : 0));
}

const struct RegisterStatsSymbol {
  RegisterStatsSymbol() {
    rt::Sprite s = rt::wholeSprite("spr_StatsSymbol", kSize, kHeight, kC, kHeight / 2.0, 5, paintStatsSymbol);
    s.boxTop = 1, s.boxBottom = kHeight - 1;
    rt::Sprites::add(std::move(s));
  }
} registerStatsSymbol;

}  // namespace
