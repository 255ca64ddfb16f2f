/*
 * Draws one of nine small signs at a chosen spot and size. The public function at the end looks
 * the painter up in a table and hands it a Place, which carries grid coordinates over to the
 * canvas. The painters send their shapes, gradient ends and highlight radii through that Place, so
 * colours and lights move and grow with the shapes. Within a painter the order of fills matters,
 * since later ones cover earlier ones. The painters share only constants and keep nothing between
 * calls.
 */
#include "assets/sprites/Emblems.h"

#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"

namespace emblems {

namespace {

// Each emblem is drawn on a 28 x 28 grid centred on (14, 14) and placed from there.
constexpr float kGrid = 14;

using shapes::Place;

const rt::Light kSoft{pal::kHighlight, pal::kShadow, 0.35f};

// Both flames stand on y 21, and each gradient ends at its flame's tip: 21 - 15 = 6 for the outer,
// 21 - 9 = 12 for the inner. A change of height needs the matching gradient end moved too.
void fire(rt::Canvas& canvas, const Place& at) {
  canvas.fill(at(shapes::flame({kGrid, 21}, 15, 6.5f, 1.5f)),
              rt::Paint::linear(at({0, 21}), pal::kEmber, at({0, 6}), pal::kTorchOrange));
  canvas.fill(at(shapes::flame({kGrid, 21}, 9, 3.6f, 0.8f)),
              rt::Paint::linear(at({0, 21}), pal::kFlameYellow, at({0, 12}), pal::kFlameWhite));
}

void water(rt::Canvas& canvas, const Place& at) {
  // The triangle's lower corners sit 5.2 from the middle at y 14.8, where the circle is about 5.23
  // wide to each side, so the point runs into the round without a step.
  const rt::Path drop = rt::Path::circle(kGrid, 16.5f, 5.5f)
                            .add(rt::Path::polygon({{kGrid, 5}, {kGrid + 5.2f, 14.8f}, {kGrid - 5.2f, 14.8f}}));
  const rt::Coverage m = canvas.mask(at(drop));
  canvas.fill(m, rt::Paint::linear(at({0, 5}), pal::kSlime, at({0, 22}), pal::kClothBlue));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f});
  canvas.highlight(m, at({kGrid - 2.2f, 15}), at(2.2f), 0.9f);
}

void saltEarth(rt::Canvas& canvas, const Place& at) {
  const rt::Coverage mound = canvas.mask(at(rt::Path::ellipse(kGrid, 21, 9, 3.5f)));
  canvas.fill(mound, rt::Paint::linear(at({0, 18}), pal::kEarth, at({0, 24}), pal::kEarthDark));
  // The three faces of the block share the corner (14, 12) and use the same side corners at y 9.8,
  // so they meet without gaps. The lightest colour goes on top.
  const float top = 7, side = 5.5f, mid = 12, bottom = 19.5f;
  canvas.fill(
      at(rt::Path::polygon({{kGrid, top}, {kGrid + side, top + 2.8f}, {kGrid, mid}, {kGrid - side, top + 2.8f}})),
      pal::kHighlight);
  canvas.fill(
      at(rt::Path::polygon({{kGrid - side, top + 2.8f}, {kGrid, mid}, {kGrid, bottom}, {kGrid - side, bottom - 3}})),
      pal::kClothWhite);
  canvas.fill(
      at(rt::Path::polygon({{kGrid, mid}, {kGrid + side, top + 2.8f}, {kGrid + side, bottom - 3}, {kGrid, bottom}})),
      pal::kBoneShade);
}

void boltAir(rt::Canvas& canvas, const Place& at) {
  // The height also picks the side: the curl at 9.5 is centred on x 9, the one at 19 on x 19. Both
  // are drawn first so that the bolt crosses over them.
  for (const float y : {9.5f, 19.0f})
    canvas.fill(at(shapes::stroke(shapes::arc({y < 12 ? 9.0f : 19.0f, y}, 4.5f, 2.5f, 200, 400), 1.3f)),
                rt::withAlpha(pal::kStoneGlint, 0.9f));
  canvas.fill(at(rt::Path::polygon({{16.5f, 4}, {8.5f, 15}, {13, 15}, {10.5f, 24}, {19.5f, 11.5f}, {15, 11.5f}})),
              rt::Paint::linear(at({0, 4}), pal::kFlameWhite, at({0, 24}), pal::kFlameYellow));
}

void life(rt::Canvas& canvas, const Place& at) {
  canvas.fill(at(shapes::stroke({{kGrid, 22}, {kGrid, 15}, {kGrid + 0.8f, 10}}, 1.6f)), pal::kGrassDark);
  const rt::Coverage left =
      canvas.mask(at(rt::Path::ellipse(kGrid - 4.5f, 13, 5, 2.6f).rotated(30, {kGrid - 4.5f, 13})));
  const rt::Coverage right =
      canvas.mask(at(rt::Path::ellipse(kGrid + 4.5f, 10, 5, 2.6f).rotated(-35, {kGrid + 4.5f, 10})));
  // Pointers, because a braced list of the masks themselves would copy them.
  for (const rt::Coverage* leaf : {&left, &right}) {
    canvas.fill(*leaf, rt::Paint::linear(at({0, 6}), pal::kMossLight, at({0, 16}), pal::kGrassGreen));
    canvas.shade(*leaf, kSoft);
  }
  // Drawn last to cover the foot of the stem, which ends at y 22.
  canvas.fill(at(rt::Path::ellipse(kGrid, 22.5f, 5, 1.6f)), pal::kEarthDark);
}

// A short sword, point up: a pale wooden blade as Zudoz's own, a dark guard and grip.
void attack(rt::Canvas& canvas, const Place& at) {
  const rt::Coverage blade = canvas.mask(at(rt::Path::polygon(
      {{kGrid - 2.6f, 19}, {kGrid - 2.6f, 6}, {kGrid, 2.5f}, {kGrid + 2.6f, 6}, {kGrid + 2.6f, 19}})));
  canvas.fill(blade, rt::Paint::linear(at({kGrid - 3, 0}), pal::kSandstoneLight, at({kGrid + 3, 0}), pal::kSandstone));
  canvas.shade(blade, kSoft);
  canvas.fill(at(rt::Path::line({kGrid, 6}, {kGrid, 18}, 0.8f)), rt::withAlpha(pal::kSandstoneDark, 0.8f));
  // The guard starts at 18.5, over the blade's end at 19, and the grip and pommel overlap in the
  // same way, so no gap shows between the parts.
  const rt::Coverage guard = canvas.mask(at(rt::Path::roundRect(kGrid - 7, 18.5f, 14, 3, 1.4f)));
  canvas.fill(guard, rt::Paint::linear(at({0, 18}), pal::kSandstoneDark, at({0, 22}), pal::kSandstoneDeep));
  canvas.fill(at(rt::Path::roundRect(kGrid - 1.6f, 21, 3.2f, 4.5f, 1)), pal::kLeather);
  canvas.fill(at(rt::Path::circle(kGrid, 26, 1.8f)), pal::kSandstoneDark);
}

// A heater shield: a blue field in a bronze rim, a boss at its heart.
void protection(rt::Canvas& canvas, const Place& at) {
  std::vector<rt::Point> outline = {{kGrid - 9, 4}, {kGrid + 9, 4}};
  // With y growing downward, the two quarter arcs run from the right corner to the tip at y 4 + 21
  // = 25, then up to the left corner.
  for (const rt::Point& p : shapes::arc({kGrid, 4}, 9, 21, 0, 90, 10)) outline.push_back(p);
  for (const rt::Point& p : shapes::arc({kGrid, 4}, 9, 21, 90, 180, 10)) outline.push_back(p);
  const rt::Path shield = rt::Path::polygon(outline);
  const rt::Coverage rim = canvas.mask(at(shield));
  canvas.fill(rim, rt::Paint::linear(at({5, 4}), pal::kSandstoneLight, at({23, 25}), pal::kSandstoneDeep));
  // Shrinking about (14, 12) leaves a rim of about 2 at the sides and nearly 3 at the tip.
  const rt::Coverage field = canvas.mask(at(shapes::scaled(shield, 0.78f, {kGrid, 12})));
  canvas.fill(field, rt::Paint::linear(at({0, 5}), rt::mix(pal::kClothBlue, pal::kSlime, 0.2f), at({0, 24}),
                                       rt::mix(pal::kClothBlue, pal::kShadow, 0.4f)));
  // The rim's mask is the whole shield, so this shades the field too and has to follow the field's
  // fill.
  canvas.shade(rim, kSoft);
  const rt::Coverage boss = canvas.mask(at(rt::Path::circle(kGrid, 12.5f, 2.6f)));
  canvas.fill(boss, pal::kSandstone);
  canvas.highlight(boss, at({kGrid - 1, 11.5f}), at(1.5f), 0.8f);
}

// A watchful eye.
void cleverness(rt::Canvas& canvas, const Place& at) {
  const rt::Path almond = rt::Path::polygon([] {
    // The upper lid is the top of a circle centred below the eye, the lower lid the bottom of one
    // centred above. They peak at y 10 and y 18, and run in opposite directions to make one
    // outline.
    std::vector<rt::Point> p = shapes::arc({kGrid, 21}, 11, 11, 215, 325, 10);
    const std::vector<rt::Point> lower = shapes::arc({kGrid, 7}, 11, 11, 35, 145, 10);
    p.insert(p.end(), lower.begin(), lower.end());
    return p;
  }());
  const rt::Coverage white = canvas.mask(at(almond));
  canvas.fill(white, rt::Paint::linear(at({0, 8}), pal::kBone, at({0, 20}), pal::kBoneShade));
  // The iris spans y 9.6 to 18.4, a little more than the lids, so it is cut to the white.
  const rt::Coverage iris = canvas.mask(at(rt::Path::circle(kGrid, 14, 4.4f))).times(white);
  canvas.fill(iris, rt::Paint::linear(at({0, 10}), pal::kSlime, at({0, 18}), pal::kSlimeDark));
  canvas.fill(at(rt::Path::circle(kGrid, 14, 2)), pal::kOutline);
  canvas.fill(at(rt::Path::circle(kGrid - 1.4f, 12.6f, 1)), pal::kHighlight);
  canvas.fill(at(shapes::stroke(shapes::arc({kGrid, 21}, 11.5f, 11.5f, 213, 327, 10), 1.4f)), pal::kOutline);
}

// A paw print running, wind streaking off behind it.
void stamina(rt::Canvas& canvas, const Place& at) {
  // The middle streak starts at 2.5 and the others at 4.5. The exact comparison works because y
  // comes from the same literal.
  for (const float y : {10.0f, 14.5f, 19.0f})
    canvas.fill(at(rt::Path::line({2.5f + (y == 14.5f ? 0 : 2), y}, {9, y}, 1.5f)),
                rt::withAlpha(pal::kStoneGlint, 0.85f));
  const rt::Argb pad = pal::kBone;
  const rt::Coverage sole = canvas.mask(at(rt::Path::ellipse(17, 17.5f, 5, 4.2f)));
  canvas.fill(sole, rt::Paint::linear(at({0, 13}), pad, at({0, 22}), pal::kBoneShade));
  for (const rt::Point toe : {rt::Point{11.8f, 12.5f}, {14.8f, 8.8f}, {19.2f, 8.8f}, {22.2f, 12.5f}})
    canvas.fill(at(rt::Path::ellipse(toe.x, toe.y, 1.9f, 2.3f)),
                rt::Paint::linear(at({0, 7}), pad, at({0, 15}), pal::kBoneShade));
  canvas.shade(sole, kSoft);
}

}  // namespace

void paint(rt::Canvas& canvas, Emblem emblem, rt::Point at, float scale) {
  using Painter = void (*)(rt::Canvas&, const Place&);
  // The order must match the enumerators of Emblem, whose value is the index: Attack is 5 and
  // picks attack. A new emblem needs its painter at the same position.
  constexpr Painter kPainters[] = {fire, water, saltEarth, boltAir, life, attack, protection, cleverness, stamina};
  // The grid's centre lands on `at`; with a scale of 2, the grid point (14, 4) lies 20 px above
  // it.
  kPainters[static_cast<int>(emblem)](canvas, Place{{kGrid, kGrid}, at, scale});
}

}  // namespace emblems
