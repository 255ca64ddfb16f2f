// The main menu: the title, the save-slot lanterns, the erase tablet, the language and sound switches, and the
// desert at dusk behind them, cut into tiles for the menu room's tile layer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <tuple>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/Tiles.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// Paints the menu's sprites in code and registers them by name while static objects are being
// built. Most painters take an image and a sub-image index, turn paths into coverage masks, then
// layer fills, shading, outline and shadow, later layers covering earlier ones. The backdrop goes
// another way: one 800 x 480 picture is painted back to front, from the sky to the nearest dune,
// kept in a static and copied out in 32 x 32 pieces. Grain, stars and dune shapes grow from fixed
// seeds, so that picture is the one thing kept between calls.
constexpr float kPi = std::numbers::pi_v<float>;

// The part of `m` that lies on its edge toward (dx, dy): full at the edge, fading over `depth` pixels inward.
rt::Coverage edgeOf(const rt::Coverage& m, int dx, int dy, int depth) {
  // The result starts as a copy, so the loop can scale it while still sampling the untouched `m`.
  rt::Coverage e = m;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float open = 0;
      // Each step looks k pixels further toward (dx, dy) and adds how uncovered that spot is. With
      // depth 4 and direction (0, -1), a solid shape's top row finds 4 of 4 steps open and keeps
      // full cover, the next row keeps 3/4, and the fifth row drops to 0. The samples run past the
      // mask's own rectangle, so `at` has to answer there with no cover.
      for (int k = 1; k <= depth; ++k) open += 1 - m.at(m.x + x + k * dx, m.y + y + k * dy);
      e.cover[static_cast<size_t>(y) * m.w + x] *= open / static_cast<float>(depth);
    }
  return e;
}

// Both rims of a band use this same step count, so their points pair up and the band keeps an even
// thickness.
constexpr int kArcSteps = 24;

// A band between two concentric ellipses along an arc: a stroke of a letter.
rt::Path arcBand(rt::Point c, float rx, float ry, float thickX, float thickY, float fromDegrees, float toDegrees) {
  // The outer rim is walked forward and the inner one backward, which makes one closed polygon
  // without a crossing. The thicknesses must stay below their radii, or the inner rim turns inside
  // out; the tightest case here is the U and the D, where 33 - 17 leaves 16.
  std::vector<rt::Point> pts = shapes::arc(c, rx, ry, fromDegrees, toDegrees, kArcSteps);
  const std::vector<rt::Point> inner = shapes::arc(c, rx - thickX, ry - thickY, fromDegrees, toDegrees, kArcSteps);
  pts.insert(pts.end(), inner.rbegin(), inner.rend());
  return rt::Path::polygon(std::move(pts));
}

// ---- The save slots: a stone soul-lantern, cold while the slot is empty, lit when a self is kept in it. ----

// Tally notches on the plinth tell the three slots apart.
constexpr float kNotchSpacing = 8;

// The gradient runs between two canvas heights, not the shape's own bounds, so a caller passes the
// top and bottom of what it is about to fill.
rt::Paint coldStone(float top, float bottom) {
  return rt::Paint::linear({0, top}, pal::kStoneLight, {0, bottom}, pal::kStoneDark);
}

// Sub-image 0 is the cold lantern; 1 to 3 are lit and carry as many notches as their index. Stone,
// recess and flame go down first, then the light they throw, then the outline, and last what lies
// behind the lantern.
void paintSlot(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool lit = frame > 0;
  const rt::Light stoneLight{pal::kStoneGlint, pal::kShadow, 0.45f, 2, 0.4f};

  const rt::Path plinth = rt::Path::roundRect(11, 56, 50, 11, 2.5f);
  const rt::Path body = rt::Path::roundRect(15, 26, 42, 32, 2);
  const rt::Path roof = rt::Path::polygon({{7, 26}, {18, 17}, {36, 10}, {54, 17}, {65, 26}, {61, 29}, {11, 29}});
  const rt::Path finial = rt::Path::circle(36, 8, 3.5f);
  // The arch has radius 14 and the window 10 about the same centre, (36, 42), so a stone surround
  // 4 pixels wide is left at the top and both sides. Move one and the other must follow.
  rt::Path arch = rt::Path::rect(22, 42, 28, 14);
  arch.add(rt::Path::circle(36, 42, 14));
  rt::Path window = rt::Path::rect(26, 42, 20, 14);
  window.add(rt::Path::circle(36, 42, 10));

  // Each part carries its own top and bottom so that its gradient spans its full height. The order
  // matters where parts overlap: the body hides the plinth's upper edge at 56 to 58, and the roof
  // hides the body's at 26 to 29.
  for (const auto& [shape, top, bottom] : {std::tuple{plinth, 56.0f, 67.0f}, std::tuple{body, 26.0f, 58.0f},
                                           std::tuple{roof, 10.0f, 29.0f}, std::tuple{finial, 4.0f, 12.0f}}) {
    const rt::Coverage m = canvas.mask(shape);
    canvas.fill(m, coldStone(top, bottom));
    // The noise is sampled in canvas coordinates, so the grain runs on from one block to the next
    // instead of starting anew in each.
    canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                  return rt::withAlpha(pal::kStoneDeep, 0.35f * rt::fractalNoise(x, y, 6, 2, 0x1A47));
                }));
    canvas.shade(m, stoneLight);
  }
  // The eaves throw a shadow onto the top of the body.
  canvas.fill(canvas.mask(rt::Path::rect(15, 29, 42, 3)),
              rt::Paint::linear({0, 29}, rt::withAlpha(pal::kShadow, 0.6f), {0, 32}, rt::withAlpha(pal::kShadow, 0)));
  const rt::Coverage archMask = canvas.mask(arch);
  canvas.fill(archMask, rt::Paint::linear({22, 28}, pal::kStoneLight, {50, 56}, pal::kStoneDark));
  canvas.shade(archMask, stoneLight);

  // The recess is lit from inside when the flame burns; its upper-left wall is in shade either way.
  const rt::Coverage hollow = canvas.mask(window);
  if (lit)
    canvas.fill(hollow, rt::Paint::radial({36, 50}, 17, pal::kTorchOrange, pal::kEmber));
  else
    canvas.fill(hollow, rt::Paint::linear({0, 32}, pal::kOutline, {0, 56}, pal::kDungeonBlue));
  // The dark tone stands where the other calls put the highlight, and the bright one where they
  // put the shadow. This reversal makes the hollow look sunk into the stone instead of raised from
  // it.
  canvas.shade(hollow, {pal::kOutline, lit ? pal::kFlameYellow : pal::kStoneDark, 0.5f, 3, 0.5f});
  const rt::Coverage dish = canvas.mask(rt::Path::ellipse(36, 53, 7, 2.5f));
  canvas.fill(dish, lit ? pal::kSandstoneDeep : pal::kStoneDark);
  canvas.shade(dish, {lit ? pal::kFlameYellow : pal::kStoneGlint, pal::kOutline, 0.5f, 1, 0.6f});

  if (lit) {
    // Three flames are stacked from large and dark to small and bright, so each leaves a rim of
    // the one before it showing.
    canvas.fill(shapes::flame({36, 52}, 21, 9, -1.5f), pal::kEmber);
    canvas.fill(shapes::flame({36, 52}, 17, 7, -1),
                rt::Paint::linear({0, 52}, pal::kTorchOrange, {0, 34}, pal::kFlameYellow));
    canvas.fill(shapes::flame({36, 51}, 10, 4, -0.5f),
                rt::Paint::linear({0, 51}, pal::kFlameYellow, {0, 42}, pal::kFlameWhite));
    // Flame light on the stone around the window.
    rt::Path stone = plinth;
    // The union still contains the window, so the warm light tints the hollow and the flame as
    // well as the stone. It fades out 30 pixels from (36, 44), short of the finial, which is left
    // out.
    stone.add(body).add(roof);
    const rt::Coverage warm = canvas.mask(stone);
    canvas.fill(warm, rt::Paint::radial({36, 44}, 30, rt::withAlpha(pal::kTorchOrange, 0.55f),
                                        rt::withAlpha(pal::kTorchOrange, 0)));
    for (int i = 0; i < frame; ++i) {
      // The row of notches is centred on x = 36 whatever its count: frame 2 puts them at 32 and
      // 40, frame 3 at 28, 36 and 44. They are painted after the warm light so that it doesn't
      // dull them.
      const float x = 36 + (static_cast<float>(i) - static_cast<float>(frame - 1) / 2) * kNotchSpacing;
      const rt::Path notch = rt::Path::roundRect(x - 2, 58, 4, 7, 2);
      canvas.softShadow(notch, 2, rt::withAlpha(pal::kTorchOrange, 0.8f));
      canvas.fill(notch, rt::Paint::linear({0, 58}, pal::kFlameWhite, {0, 65}, pal::kTorchOrange));
    }
  }
  canvas.highlight(canvas.mask(finial), {34.5f, 6.5f}, 2.5f, 0.6f);
  // The outline takes no shape and follows what is on the canvas, so it is drawn before the glow
  // and the ground shadow; otherwise it would ring those too.
  canvas.outline(2, pal::kOutline);
  if (lit)
    canvas.softShadow(rt::Path::circle(36, 42, 24), 6, rt::withAlpha(pal::kTorchOrange, 0.3f),
                      rt::Canvas::Layer::Behind);
  canvas.softShadow(rt::Path::ellipse(38, 68, 27, 2.5f), 1, rt::withAlpha(pal::kOutline, 0.5f),
                    rt::Canvas::Layer::Behind);
}

// ---- Erase: a clay tablet broken in two, struck through with a red-brown cross. ----

void paintErase(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The break runs down the middle; the right half has slipped away a little.
  const std::vector<rt::Point> crack{{23, 7}, {26, 14}, {21, 21}, {26, 28}, {22, 35}, {25, 41}};
  std::vector<rt::Point> left{{9, 9}, {12, 7}};
  left.insert(left.end(), crack.begin(), crack.end());
  left.insert(left.end(), {{11, 41}, {8, 38}});
  std::vector<rt::Point> right{{36, 6}, {39, 9}, {39, 38}, {36, 40}};
  // The right half closes along the same crack points, taken from bottom to top. Both halves thus
  // share one broken edge, and shifting the right one by (2, 1.5) opens a gap whose sides match.
  right.insert(right.end(), crack.rbegin(), crack.rend());
  rt::Path cross = rt::Path::line({14, 12}, {34, 36}, 6);
  cross.add(rt::Path::line({34, 12}, {14, 36}, 6));

  // A half's shape is given in place, and its shift is applied to the outline, the wedges and the
  // cross alike, so the marks move with the piece they are cut into.
  struct Half {
    rt::Path shape;
    float dx, dy;
  };
  for (const Half& half : {Half{rt::Path::polygon(left), 0, 0}, Half{rt::Path::polygon(right), 2, 1.5f}}) {
    const rt::Coverage m = canvas.mask(half.shape.moved(half.dx, half.dy));
    canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                  const float t = (x + y) / 96 + (rt::fractalNoise(x, y, 8, 2, 0xC1A7) - 0.5f) * 0.35f;
                  return rt::ramp({pal::kSandstoneLight, pal::kSandstone, pal::kRust, pal::kSandstoneDeep}, t);
                }));
    // Wedge marks pressed into the clay, row by row: writing, but none to read.
    rt::Dice dice(0x7AB1E7);
    // The dice are seeded afresh for each half, and the loops don't depend on the half, so both
    // get the same rows of wedges. Clipping by the half's mask then leaves each its own part, and
    // the writing seems to run on across the break.
    rt::Path wedges;
    for (float y = 13; y < 38; y += 6)
      for (float x = 12; x < 38; x += dice.range(4, 6.5f))
        wedges.add(rt::Path::polygon({{x, y}, {x + 3, y - 1}, {x + 3, y + 1}}).moved(half.dx, half.dy));
    canvas.fill(canvas.mask(wedges).times(m), rt::withAlpha(pal::kSandstoneDeep, 0.55f));
    // Clipping the moved cross to this half breaks its strokes at the crack along with the clay.
    const rt::Coverage stroke = canvas.mask(cross.moved(half.dx, half.dy)).times(m);
    canvas.fill(stroke, rt::Paint::linear({14, 12}, rt::mix(pal::kClothRed, pal::kBlood, 0.3f), {34, 36},
                                          rt::mix(pal::kBlood, pal::kRust, 0.4f)));
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.5f, 2, 0.4f});
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 2, 1, rt::withAlpha(pal::kOutline, 0.45f));
}

// ---- The language switch: a pennant in the colours of the language's flag, hung from a rod. ----

constexpr float kFlagLeft = 18, kFlagTop = 6, kFlagRight = 62, kFlagBottom = 50, kTailDepth = 9;

using FlagPainter = void (*)(rt::Canvas&, const rt::Coverage& cloth);

// The layers go from the back of the flag to the front: field, white saltire, red saltire, white
// cross, red cross. Each red stroke is narrower than the white beneath it, which leaves the
// borders: (13 - 7) / 2 gives 3 pixels beside the upright cross, (8 - 3) / 2 gives 2.5 beside the
// saltire.
void paintUnionFlag(rt::Canvas& canvas, const rt::Coverage& cloth) {
  const rt::Point tl{kFlagLeft, kFlagTop}, tr{kFlagRight, kFlagTop}, bl{kFlagLeft, kFlagBottom},
      br{kFlagRight, kFlagBottom};
  // The tail's notch takes cloth away from the lower middle, so half its depth is discounted
  // before centring the cross: (6 + 50 - 4.5) / 2 puts it at 25.75 instead of 28.
  const float cx = (kFlagLeft + kFlagRight) / 2, cy = (kFlagTop + kFlagBottom - kTailDepth / 2) / 2;
  canvas.fill(cloth, rt::mix(pal::kClothBlue, pal::kShadow, 0.25f));
  auto cross = [&](float width) {
    rt::Path s = rt::Path::rect(cx - width / 2, kFlagTop, width, kFlagBottom - kFlagTop);
    s.add(rt::Path::rect(kFlagLeft, cy - width / 2, kFlagRight - kFlagLeft, width));
    return s;
  };
  auto saltire = [&](float width) {
    rt::Path s = rt::Path::line(tl, br, width);
    s.add(rt::Path::line(tr, bl, width));
    return s;
  };
  canvas.fill(canvas.mask(saltire(8)).times(cloth), pal::kClothWhite);
  canvas.fill(canvas.mask(saltire(3)).times(cloth), pal::kClothRed);
  canvas.fill(canvas.mask(cross(13)).times(cloth), pal::kClothWhite);
  canvas.fill(canvas.mask(cross(7)).times(cloth), pal::kClothRed);
}

void paintTricolour(rt::Canvas& canvas, const rt::Coverage& cloth) {
  const rt::Argb bands[] = {pal::kShadow, pal::kClothRed, rt::mix(pal::kFlameYellow, pal::kTorchOrange, 0.2f)};
  // The bands share the height without half the tail: (50 - 4.5 - 6) / 3 is about 13.2 each. The
  // last one is stretched below to y = 50, about 17.7 high, so the two tail points are coloured as
  // well.
  const float band = (kFlagBottom - kTailDepth / 2 - kFlagTop) / 3;
  for (int i = 0; i < 3; ++i) {
    const float top = kFlagTop + band * static_cast<float>(i);
    const float height = i == 2 ? kFlagBottom - top : band;
    canvas.fill(canvas.mask(rt::Path::rect(kFlagLeft, top, kFlagRight - kFlagLeft, height)).times(cloth), bands[i]);
  }
}

// The sub-image index picks the painter directly, without a range check. The count given when
// spr_LanguageSwitch is registered must therefore equal the length of this array, and the order
// here is the order of the languages.
constexpr FlagPainter kFlags[] = {paintUnionFlag, paintTricolour};

void paintLanguage(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float cx = (kFlagLeft + kFlagRight) / 2;
  const rt::Path pennant = rt::Path::polygon({{kFlagLeft, kFlagTop},
                                              {kFlagRight, kFlagTop},
                                              {kFlagRight + 1, kFlagBottom},
                                              {cx, kFlagBottom - kTailDepth},
                                              {kFlagLeft - 1, kFlagBottom}});
  const rt::Coverage cloth = canvas.mask(pennant);
  kFlags[frame](canvas, cloth);
  // Soft vertical folds of the hanging cloth.
  canvas.fill(
      cloth, rt::Paint::pattern([](float x, float y) {
        // A fold is 22 pixels wide, so two fit across the 44 of the cloth, and its strength grows
        // from 0.4 under the rod to 1 at the hem. The sign chooses light or shade; in the shaded
        // case the negative factor turns a negative fold back into a positive alpha.
        const float fold = std::sin(2 * kPi * (x - kFlagLeft) / 22 + 0.8f) * (0.4f + 0.6f * (y - kFlagTop) / 44);
        return fold > 0 ? rt::withAlpha(pal::kHighlight, 0.22f * fold) : rt::withAlpha(pal::kShadow, -0.35f * fold);
      }));
  canvas.shade(cloth, {pal::kHighlight, pal::kShadow, 0.3f, 3, 0.4f});

  // The rod spans y 5 to 9 and is painted after the cloth, so it hides the cloth's straight top
  // edge at 6.
  const rt::Coverage rod = canvas.mask(rt::Path::line({10, 7}, {70, 7}, 4));
  canvas.fill(rod, rt::Paint::linear({0, 5}, rt::mix(pal::kLeather, pal::kSandDark, 0.5f), {0, 9}, pal::kLeather));
  for (float x : {8.5f, 71.5f}) {
    const rt::Coverage knob = canvas.mask(rt::Path::circle(x, 7, 3.5f));
    canvas.fill(knob, pal::kSandDark);
    canvas.shade(knob, {pal::kHighlight, pal::kSandstoneDeep, 0.6f, 2, 0.6f});
    canvas.highlight(knob, {x - 1.2f, 5.8f}, 1.8f, 0.7f);
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 3, 2, rt::withAlpha(pal::kOutline, 0.35f));
}

// ---- The sound switch: a bronze bell, muffled under a cloth or swinging with its sound around it. ----

constexpr rt::Point kBellPivot{40, 10};
// The flank begins where the crown's half circle ends, at 12 + 8.5 = 20.5, and runs down to the
// lip at 41. The linear and cubic terms of the width give 8.5 at the shoulder, about 10.4 halfway
// and 19 at the lip, so most of the flare comes low down.
constexpr float kBellX = 40, kCrownTop = 12, kCrown = 8.5f, kLipY = 41, kLip = 19;

// Half the bell's width down its flank, from the shoulder (0) to the lip (1).
float bellHalfWidth(float t) { return kCrown + 1.5f * t + (kLip - kCrown - 1.5f) * t * t * t; }
// Together with bellHalfWidth this gives a flank point for one t. At t = 0.8, where the cloth
// ends, y is 36.9.
float bellFlankY(float t) { return kCrownTop + kCrown + (kLipY - kCrownTop - kCrown) * t; }

// The bell's outline grown by `grow`, over the crown and down both flanks as far as `downTo`, closed by
// `bottom` from right to left.
rt::Path bellProfile(float grow, float downTo, const std::vector<rt::Point>& bottom) {
  // The points go clockwise on screen: over the crown, down the right flank, along `bottom`, up
  // the left flank. A `bottom` listed from left to right would make the outline cross itself. On
  // the flanks `grow` widens the shape but doesn't lengthen it.
  std::vector<rt::Point> pts;
  for (int i = 0; i <= 8; ++i) {  // the crown, from the left over the top
    const float a = kPi + kPi * static_cast<float>(i) / 8;
    pts.push_back({kBellX + (kCrown + grow) * std::cos(a), kCrownTop + kCrown + (kCrown + grow) * std::sin(a)});
  }
  // Counting starts at 1 because t = 0 is the point where the crown ended; the left flank stops at
  // 1 for the same reason.
  for (int i = 1; i <= 12; ++i) {
    const float t = downTo * static_cast<float>(i) / 12;
    pts.push_back({kBellX + bellHalfWidth(t) + grow, bellFlankY(t)});
  }
  pts.insert(pts.end(), bottom.begin(), bottom.end());
  for (int i = 12; i >= 1; --i) {
    const float t = downTo * static_cast<float>(i) / 12;
    pts.push_back({kBellX - bellHalfWidth(t) - grow, bellFlankY(t)});
  }
  return rt::Path::polygon(std::move(pts));
}

rt::Path bellShape() {
  std::vector<rt::Point> mouth;  // seen a little from below
  // The two ends of the mouth are left out, since the flanks already supply them at t = 1.
  for (int i = 1; i < 10; ++i) {
    const float s = static_cast<float>(i) / 10;
    mouth.push_back({kBellX + kLip * (1 - 2 * s), kLipY + 3 * std::sin(kPi * s)});
  }
  rt::Path bell = bellProfile(0, 1, mouth);
  bell.add(rt::Path::ellipse(kBellX, kLipY + 0.5f, kLip + 1.5f, 2.5f));  // the thickened lip
  return bell;
}

// A dark cloth thrown over the bell and tied at its waist; only the lip shows below its hem.
rt::Path clothShape() {
  constexpr float kGrow = 1.5f, kDown = 0.8f;
  // The hem's half width repeats the sum used by bellProfile for the flank at the same t, and both
  // sine terms vanish at s = 0 and s = 1. So the wavy hem meets the flanks without a step; change
  // the growth in one place and the corners come apart.
  const float half = bellHalfWidth(kDown) + kGrow;
  std::vector<rt::Point> hem;
  for (int i = 0; i <= 12; ++i) {
    const float s = static_cast<float>(i) / 12;
    hem.push_back(
        {kBellX + half * (1 - 2 * s), bellFlankY(kDown) + 2 * std::sin(kPi * s) + 1.2f * std::sin(s * 5 * kPi)});
  }
  rt::Path cloth = bellProfile(kGrow, kDown, hem);
  cloth.add(rt::Path::ellipse(kBellX, kCrownTop - 0.5f, 4, 3));  // gathered at the top
  return cloth;
}

// `bell` must already be turned by `tilt` degrees; here the angle turns just the details painted
// on it: shine, bands and glint.
void paintBronze(rt::Canvas& canvas, const rt::Coverage& bell, float tilt) {
  canvas.fill(bell, rt::Paint::pattern([tilt](float x, float y) {
                // Polished metal: a bright band left of the middle, dark at both sides.
                const float u = (x - kBellX + (y - kBellPivot.y) * std::sin(tilt * kPi / 180)) / 20;
                // The shine peaks at u = -0.35, 7 pixels left of the centre line, where the ramp
                // position reaches about 0.93; at the rims it falls to about 0.15. The tilt term
                // above shifts that line with the distance below the pivot: at 12 degrees and y =
                // 41 by about 6.4 pixels to the left.
                const float shine = std::exp(-(u + 0.35f) * (u + 0.35f) * 6);
                return rt::ramp({pal::kSandstoneDeep, pal::kRust, rt::mix(pal::kTorchOrange, pal::kSandDark, 0.5f),
                                 pal::kFlameYellow},
                                0.15f + 0.35f * (1 - std::abs(u)) + 0.55f * shine);
              }));
  rt::Path bands = rt::Path::line({20, 36}, {60, 36}, 1.2f);
  bands.add(rt::Path::line({28, 21}, {52, 21}, 1));
  canvas.fill(canvas.mask(bands.rotated(tilt, kBellPivot)).times(bell), rt::withAlpha(pal::kSandstoneDeep, 0.8f));
  canvas.shade(bell, {pal::kHighlight, pal::kShadow, 0.4f, 3, 0.5f});
  // A small circle serves to carry one point through the same rotation as the bell. The first
  // point of its first contour lies on its rim, about a pixel from the turned centre, which is
  // near enough for a glint.
  const rt::Path glintAt = rt::Path::circle(34, 18, 1).rotated(tilt, kBellPivot);
  canvas.highlight(bell, glintAt.contours.front().front(), 4, 0.6f);
}

// Drawn before the bell. The hanger reaches down to y = 13, one pixel past the top of the crown at
// 12, so no gap shows between them.
void paintYoke(rt::Canvas& canvas) {
  const rt::Coverage beam = canvas.mask(rt::Path::roundRect(22, 3, 36, 5, 2));
  canvas.fill(beam, rt::Paint::linear({0, 3}, rt::mix(pal::kLeather, pal::kSandDark, 0.4f), {0, 8}, pal::kLeather));
  canvas.shade(beam, {pal::kHighlight, pal::kShadow, 0.3f, 1, 0.4f});
  canvas.fill(rt::Path::rect(38.5f, 7, 3, 6), pal::kSandstoneDeep);
}

void paintSound(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  paintYoke(canvas);
  // Sub-image 0 is the muffled bell, the other one the ringing bell. The muffled bell is painted
  // whole and then covered, so the lip under the hem needs no shape of its own.
  if (frame == 0) {
    const rt::Coverage bell = canvas.mask(bellShape());
    paintBronze(canvas, bell, 0);
    const rt::Coverage cloth = canvas.mask(clothShape());
    const rt::Argb dark = rt::mix(pal::kClothBlue, pal::kShadow, 0.6f);
    canvas.fill(cloth, rt::Paint::pattern([dark](float x, float y) {
                  // The divisor grows with y, so the folds are narrow at the gathered top and
                  // widen toward the hem, while their contrast rises from nothing at y = 9.
                  const float fold = std::sin((x - 40) / (4 + (y - 9) * 0.18f) * 1.6f);
                  return rt::mix(dark, fold > 0 ? pal::kClothBlue : pal::kShadow,
                                 0.35f * std::abs(fold) * (y - 9) / 34);
                }));
    canvas.shade(cloth, {pal::kStoneGlint, pal::kOutline, 0.35f, 3, 0.5f});
    const rt::Coverage cord = canvas.mask(rt::Path::polyline({{28, 24}, {40, 26.5f}, {52, 24}}, 2));
    canvas.fill(cord.times(cloth), pal::kLeather);
    canvas.fill(rt::Path::polyline({{42, 26.5f}, {44, 32}}, 1.5f), pal::kLeather);
  } else {
    constexpr float kSwing = 12;
    // The clapper goes down before the bell, which then hides its upper part and leaves the end
    // hanging out of the mouth.
    canvas.fill(rt::Path::circle(47, 45, 3.2f), pal::kSandstoneDeep);  // the clapper, swung out
    const rt::Coverage bell = canvas.mask(bellShape().rotated(kSwing, kBellPivot));
    paintBronze(canvas, bell, kSwing);
    const rt::Point centre{40, 29};
    rt::Path waves;
    for (float r : {24.0f, 31.0f}) {
      // The two arcs of each wave mirror each other: 35 degrees either side of 0 on the right, and
      // either side of 180 on the left.
      waves.add(rt::Path::polyline(shapes::arc(centre, r, r, -35, 35, kArcSteps), 2.4f));
      waves.add(rt::Path::polyline(shapes::arc(centre, r, r, 145, 215, kArcSteps), 2.4f));
    }
    canvas.fill(waves, rt::Paint::radial(centre, 32, pal::kFlameWhite, pal::kFlameYellow));
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 3, 2, rt::withAlpha(pal::kOutline, 0.35f));
}

// ---- The title: ZUDOZ in carved sandstone, the last of the sun on its upper edges. ----

constexpr float kLetterTop = 10, kLetterHeight = 66;
constexpr float kStem = 17, kBar = 14;  // vertical strokes are cut thicker than horizontal ones

// The slanted stroke measures kStem * 1.2 = 20.4 along a level line at both ends. Cut squarely
// across, that is about 14 pixels at width 62, in keeping with the bars.
rt::Path letterZ(float w) {
  const float h = kLetterHeight;
  return rt::Path::polygon({{0, 0},
                            {w, 0},
                            {w, kBar},
                            {kStem * 1.2f, h - kBar},
                            {w, h - kBar},
                            {w, h},
                            {0, h},
                            {0, h - kBar},
                            {w - kStem * 1.2f, kBar},
                            {0, kBar}});
}

// The bowl's radius is half the width, and the stems end that far above the foot, so the letter is
// exactly kLetterHeight tall at any width up to twice that height. The stems run one pixel into
// the bowl so that no hairline shows at the joins.
rt::Path letterU(float w) {
  const float r = w / 2, stemEnd = kLetterHeight - r;
  rt::Path u = rt::Path::rect(0, 0, kStem, stemEnd + 1);
  u.add(rt::Path::rect(w - kStem, 0, kStem, stemEnd + 1));
  u.add(arcBand({r, stemEnd}, r, r, kStem, kBar, 0, 180));
  return u;
}

// Here the bowl's radius comes from the height instead, and the width sets how long the straight
// bars are: at 68 they run 35 pixels before the curve takes over.
rt::Path letterD(float w) {
  const float h = kLetterHeight, r = h / 2, bowl = w - r;
  rt::Path d = rt::Path::rect(0, 0, kStem, h);
  d.add(rt::Path::rect(0, 0, bowl + 1, kBar));
  d.add(rt::Path::rect(0, h - kBar, bowl + 1, kBar));
  d.add(arcBand({bowl, r}, r, r, kStem, kBar, -90, 90));
  return d;
}

rt::Path letterO(float w) {
  const rt::Point c{w / 2, kLetterHeight / 2};
  // A full ring can't be one simple polygon, so it is built from two half bands. Each goes 5
  // degrees past top and bottom, and the overlap hides the seams.
  rt::Path o = arcBand(c, w / 2, kLetterHeight / 2, kStem, kBar, -95, 95);
  o.add(arcBand(c, w / 2, kLetterHeight / 2, kStem, kBar, 85, 275));
  return o;
}

// A shape function draws its letter from (0, 0) at the given width; paintTitle moves it into
// place.
struct Letter {
  rt::Path (*shape)(float width);
  float width;
};

constexpr Letter kTitle[] = {{letterZ, 62}, {letterU, 66}, {letterD, 68}, {letterO, 72}, {letterZ, 62}};
// The letters end at 8 + 330 + 4 * 16 = 402. The sides, the outline and the drop shadow need about
// 12 pixels more, which fits the 420 of spr_Title; wider letters or gaps need a wider sprite.
constexpr float kTitleLeft = 8, kLetterGap = 16;
constexpr int kCutDepth = 6;

// Cut stone has depth: what the letters' sides show below and to the right of their faces.
rt::Coverage sidesOf(const rt::Coverage& face, int depth) {
  // The mask is larger than the face to the right and below, while its corner stays the same, so
  // the two line up on the canvas.
  rt::Coverage sides;
  sides.x = face.x;
  sides.y = face.y;
  sides.w = face.w + depth;
  sides.h = face.h + depth;
  sides.cover.assign(static_cast<size_t>(sides.w) * sides.h, 0);
  for (int y = 0; y < sides.h; ++y)
    for (int x = 0; x < sides.w; ++x) {
      float& c = sides.cover[static_cast<size_t>(y) * sides.w + x];
      // A pixel belongs to a side if the face lies k rows above it and k / 2 columns to its left
      // for some k. At depth 6 the sides thus reach 6 pixels down and 3 to the right. Taking the
      // maximum, not the sum, keeps overlapping steps from exceeding full cover.
      for (int k = 1; k <= depth; ++k) c = std::max(c, face.at(sides.x + x - k / 2, sides.y + y - k));
    }
  return sides;
}

void paintTitle(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Path letters;
  float left = kTitleLeft;
  for (const Letter& l : kTitle) {
    letters.add(l.shape(l.width).moved(left, kLetterTop));
    left += l.width + kLetterGap;
  }
  const rt::Coverage m = canvas.mask(letters);
  const rt::Coverage sides = sidesOf(m, kCutDepth);
  // The sides are filled first because their mask also runs under the letters; the face painted
  // next covers that part.
  canvas.fill(sides,
              rt::Paint::linear({0, kLetterTop}, rt::mix(pal::kSandstoneDark, pal::kSandstoneDeep, 0.5f),
                                {0, kLetterTop + kLetterHeight}, rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.5f)));
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                const float down = (y - kLetterTop) / kLetterHeight;
                // The sine lays a stratum about every 11 pixels (2 pi / 0.55), and the noise bends
                // it so the layers don't look ruled.
                const float layers = 0.05f * std::sin((y + 6 * rt::noise(x, y, 24, 0x717)) * 0.55f);
                const float mottle = (rt::fractalNoise(x, y, 10, 3, 0x7171E) - 0.5f) * 0.3f;
                const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 0x5A);
                // About one pixel in 41 is darkened as a pit. The hash depends on the position
                // alone, so the pits stay where they are.
                const float pit = h % 41 == 0 ? -0.15f : 0;
                return rt::ramp({pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
                                0.85f - 0.35f * down + layers + mottle + pit);
              }));
  canvas.shade(m, {rt::mix(pal::kHighlight, pal::kDuskGlow, 0.3f), pal::kShadow, 0.35f, 3, 0.35f});
  canvas.fill(m, rt::Paint::linear({0, kLetterTop}, rt::withAlpha(pal::kDuskGlow, 0.35f),
                                   {0, kLetterTop + kLetterHeight}, rt::withAlpha(pal::kDuskGlow, 0)));
  const tiles::Stone stone{.tones = {pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
                           .joint = pal::kSandstoneDeep,
                           .jointDeep = pal::kSandstoneDeep,
                           .light = {}};
  std::uint32_t seed = 0xC4AC;
  // These are canvas positions chosen to fall on the first Z, the stem of the D, the right side of
  // the O and the foot of the last Z. Change a letter's width or the gap and they have to move as
  // well. Stepping the seed gives each crack its own course.
  for (const rt::Point& at : {rt::Point{22, 17}, {176, 58}, {316, 36}, {390, 71}})
    tiles::paintCrack(canvas, stone, at, 10, seed++, m);
  // The dark lower-right edge comes first, so at corners where the edges meet the sunlit top and
  // left are laid over it.
  canvas.fill(edgeOf(m, 1, 1, 2), rt::withAlpha(pal::kSandstoneDeep, 0.8f));
  canvas.fill(edgeOf(m, 0, -1, 4), rt::withAlpha(rt::mix(pal::kFlameYellow, pal::kDuskGlow, 0.3f), 0.9f));
  canvas.fill(edgeOf(m, -1, 0, 2), rt::withAlpha(pal::kSandLight, 0.4f));
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(4, 5, 3, rt::withAlpha(pal::kShadow, 0.6f));
}

// ---- The backdrop: the desert at dusk, a fortress far off against the setting sun. ----

constexpr int kScreenWidth = 800, kScreenHeight = 480, kTile = 32, kColumns = kScreenWidth / kTile;
// 25 columns by 15 rows give 375 tiles. The screen's sides must stay multiples of kTile, since
// integer division would drop a partial column or row.
constexpr int kBackdropTiles = kColumns * (kScreenHeight / kTile);
constexpr float kHorizon = 300;
constexpr rt::Point kSun{628, 250};
constexpr float kSunRadius = 34;

// The picture has 384000 pixels, so its colours are mixed in floats, once per pixel.
struct Rgb {
  // Channels keep the 0 to 255 scale and are rounded once, in opaque, so several blends in a row
  // don't add up rounding errors.
  float r, g, b;
};
Rgb rgb(rt::Argb c) {
  return {static_cast<float>(rt::redOf(c)), static_cast<float>(rt::greenOf(c)), static_cast<float>(rt::blueOf(c))};
}
// `t` isn't clamped, so callers keep it within 0 to 1.
Rgb lerp(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
rt::Argb opaque(Rgb c) {
  // Clamping comes before the half is added: a value of 300 becomes 255.5 and truncates to 255,
  // which still fits a byte.
  auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return rt::argb(255, ch(c.r), ch(c.g), ch(c.b));
}

// The left of the screen, where the slots and their names stand, sinks into shade so white text reads; so does
// the ground at the bottom.
struct Dusk {
  // The shade is a sum of a column part and a row part, so 800 + 480 values serve the whole
  // picture. It is strongest at the bottom left, about 0.65 + 0.25 = 0.9.
  std::vector<float> byColumn, byRow;
  Dusk() : byColumn(kScreenWidth), byRow(kScreenHeight) {
    for (int x = 0; x < kScreenWidth; ++x)
      byColumn[x] = 0.65f * (1 - rt::smoothstep(120, 700, static_cast<float>(x) + 0.5f));
    for (int y = 0; y < kScreenHeight; ++y) byRow[y] = 0.25f * rt::smoothstep(380, 480, static_cast<float>(y) + 0.5f);
  }
  float at(int x, int y) const { return std::min(1.0f, byColumn[x] + byRow[y]); }
};

void paintSkyGradient(rt::Image& picture, const Dusk& dusk, int bottom) {
  const Rgb shadow = rgb(pal::kShadow), glow = rgb(pal::kDuskGlow), sun = rgb(pal::kFlameYellow);
  for (int y = 0; y < bottom; ++y) {
    const float fy = static_cast<float>(y) + 0.5f;
    // The power holds the high, dark tones longer: halfway to the horizon, 0.5 becomes about 0.33,
    // a third of the way along the ramp.
    const Rgb row = rgb(rt::ramp({rt::mix(pal::kShadow, pal::kDuskHigh, 0.5f), pal::kDuskHigh, pal::kDuskLow,
                                  rt::mix(pal::kDuskLow, pal::kDuskGlow, 0.7f)},
                                 std::pow(std::clamp(fy / kHorizon, 0.0f, 1.0f), 1.6f)));
    const float glowDown = rt::smoothstep(0, kHorizon, fy + 60);
    const float dy = (fy - kSun.y) / 120, ny = (fy - kSun.y) / kSunRadius;
    for (int x = 0; x < kScreenWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float dx = (fx - kSun.x) / 260, nx = (fx - kSun.x) / kSunRadius;
      // The glow is an ellipse, wide at 260 and flat at 120. At the sun's height it has weight
      // 0.75 at the centre and 0.15 at 260 pixels to the side.
      Rgb c = lerp(row, glow, 0.75f * glowDown / (1 + 4 * (dx * dx + dy * dy)));
      // A tighter, round halo measured in sun radii: weight 0.6 at the centre, a third at the
      // disc's rim.
      c = lerp(c, sun, 0.6f / (1 + 0.8f * (nx * nx + ny * ny)));
      // Pixels are overwritten, not blended, so the sky has to be painted before anything else.
      picture.at(x, y) = opaque(lerp(c, shadow, dusk.at(x, y)));
    }
  }
}

void paintStars(rt::Canvas& canvas) {
  rt::Dice dice(0x57A25);
  for (int i = 0; i < 90; ++i) {
    const float x = dice.range(0, kScreenWidth), y = dice.range(0, 230), r = dice.range(0.5f, 1.2f);
    // A star's chance of showing falls from full at y = 60 to none at 220, and to a fifth of that
    // toward the right, where the sky is bright. At (700, 40) it is 0.2.
    const float seen = (1 - rt::smoothstep(60, 220, y)) * (1 - rt::smoothstep(420, 620, x) * 0.8f);
    // A skipped star uses no rolls for colour or brightness. Adding or removing a roll anywhere in
    // this loop therefore rearranges the stars that follow.
    if (dice.real() > seen) continue;
    canvas.fill(rt::Path::circle(x, y, r),
                rt::withAlpha(dice.real() < 0.3f ? pal::kStoneGlint : pal::kFlameWhite, dice.range(0.45f, 0.95f)));
  }
  for (const rt::Point& s : {rt::Point{520, 40}, {330, 130}, {738, 26}}) {
    rt::Path twinkle = rt::Path::line({s.x - 4, s.y}, {s.x + 4, s.y}, 0.8f);
    twinkle.add(rt::Path::line({s.x, s.y - 4}, {s.x, s.y + 4}, 0.8f));
    canvas.fill(twinkle, rt::Paint::radial(s, 4.5f, pal::kFlameWhite, rt::withAlpha(pal::kFlameWhite, 0)));
    canvas.fill(rt::Path::circle(s.x, s.y, 1.3f), pal::kFlameWhite);
  }
}

// Long thin clouds lit from below, and the sun itself.
void paintSun(rt::Canvas& canvas) {
  struct Streak {
    // `length` and `thickness` are used as ellipse radii, so a streak of length 150 stretches over
    // 300 pixels.
    float x, y, length, thickness;
  };
  for (const Streak& s :
       {Streak{560, 196, 150, 3}, Streak{700, 214, 110, 2.5f}, Streak{470, 230, 90, 2}, Streak{640, 176, 80, 2}}) {
    canvas.softShadow(rt::Path::ellipse(s.x, s.y, s.length, s.thickness), 3,
                      rt::withAlpha(rt::mix(pal::kDuskGlow, pal::kDuskLow, 0.35f), 0.7f));
    canvas.fill(rt::Path::ellipse(s.x + 6, s.y + s.thickness * 0.6f, s.length * 0.7f, 0.8f),
                rt::withAlpha(pal::kFlameYellow, 0.5f));
  }
  canvas.fill(rt::Path::circle(kSun.x, kSun.y, kSunRadius),
              rt::Paint::radial({kSun.x - 6, kSun.y - 8}, kSunRadius + 6, pal::kFlameWhite, pal::kFlameYellow));
}

// A row of dunes, backlit by the low sun: dark faces toward us, a warm rim along the crests, and the faces that
// turn toward the sun lit in a wedge below the crest.
struct Dune {
  float base;           // where the crest line lies on average
  float swell, length;  // the big waves
  float ripple;         // noise on top of them
  std::uint32_t seed;
  rt::Argb crest, body, lit;
  // With the default height of 0 there is no hill, and the width of 1 keeps the division in
  // crestAt valid.
  float hillAt = 0, hillHeight = 0, hillWidth = 1;  // a rise to stand the fortress on
};

// The order is from far to near, and paintBackdrop relies on it: each dune is painted down to the
// crest of the next entry.
const Dune kDunes[] = {
    {.base = kHorizon,
     .swell = 7,
     .length = 170,
     .ripple = 8,
     .seed = 0xD1,
     .crest = rt::mix(pal::kDuskLow, pal::kShadow, 0.45f),
     .body = rt::mix(pal::kDuskHigh, pal::kShadow, 0.4f),
     .lit = pal::kDuskGlow,
     .hillAt = 642,
     .hillHeight = 34,
     .hillWidth = 110},
    {.base = 340,
     .swell = 18,
     .length = 300,
     .ripple = 6,
     .seed = 0xD2,
     .crest = rt::mix(pal::kSandstoneDeep, pal::kDuskLow, 0.5f),
     .body = rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.7f),
     .lit = rt::mix(pal::kDuskGlow, pal::kSandDark, 0.3f)},
    {.base = 394,
     .swell = 26,
     .length = 430,
     .ripple = 6,
     .seed = 0xD3,
     .crest = rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.45f),
     .body = rt::mix(pal::kShadow, pal::kOutline, 0.3f),
     .lit = rt::mix(pal::kTorchOrange, pal::kSandstoneDark, 0.5f)},
    {.base = 452,
     .swell = 14,
     .length = 520,
     .ripple = 5,
     .seed = 0xD4,
     .crest = rt::mix(pal::kShadow, pal::kSandstoneDeep, 0.3f),
     .body = pal::kOutline,
     .lit = rt::mix(pal::kDuskGlow, pal::kSandstoneDeep, 0.6f)},
};

float crestAt(const Dune& d, float x) {
  // The seed also shifts the waves, so dunes don't crest in step: 0xD1 is 209, 209 % 97 is 15, and
  // the phase is 1.5.
  const float phase = static_cast<float>(d.seed % 97) * 0.1f;
  // Sharp crests and round troughs, as wind leaves them, on a longer swell.
  const float ridges = 1 - std::pow(std::abs(std::sin(kPi * x / d.length + phase)), 0.8f);
  // The swell's period is 2.3 times the spacing of the ridges, so neighbouring crests differ in
  // height.
  const float swell = std::sin(2 * kPi * x / (d.length * 2.3f) + phase * 2);
  const float hill = (x - d.hillAt) / d.hillWidth;
  // Rows grow downward, so what is subtracted raises the crest. At x = 642 the hill adds its full
  // 34 pixels; 55 pixels away it still adds about 21.
  return d.base - d.swell * (0.7f * ridges + 0.3f * swell) - d.ripple * (rt::noise(x, 0.5f, 40, d.seed) - 0.5f) -
         d.hillHeight * std::exp(-hill * hill * 2);
}

std::vector<float> crestLine(const Dune& d) {
  std::vector<float> line(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) line[x] = crestAt(d, static_cast<float>(x) + 0.5f);
  return line;
}

// Paints the dune from its crest down to `until` (where the next one covers it), per column.
void paintDune(rt::Image& picture, const Dusk& dusk, const Dune& d, const std::vector<float>& crest,
               const std::vector<float>& until) {
  constexpr float kLean = 0.9f;  // how far the edge between sunlit and shaded faces slants per pixel down
  constexpr int kReach = 10;     // the slope is taken over this many pixels each side, so small ripples don't flicker
  std::vector<float> facing(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) {
    // Near the screen's sides the span is cut short, and dividing by r - l keeps the slope right.
    // It is at least 10 pixels, so it can't be zero.
    const int l = std::max(0, x - kReach), r = std::min(kScreenWidth - 1, x + kReach);
    const float sunward = 0.4f + 0.6f * rt::smoothstep(150, kSun.x, static_cast<float>(x));
    // A positive difference means the crest falls toward the right, where the sun stands. A slope
    // of 0.1 counts as half lit, 0.2 or more as fully lit.
    facing[x] = rt::smoothstep(0, 0.2f, (crest[r] - crest[l]) / static_cast<float>(r - l)) * sunward;
  }
  // These tables are indexed by whole pixels below the crest, which spares an exponential and two
  // smoothsteps per pixel.
  std::vector<float> fade(kScreenHeight), rim(kScreenHeight), wedge(kScreenHeight);
  for (int i = 0; i < kScreenHeight; ++i) {
    const float depth = static_cast<float>(i);
    fade[i] = rt::smoothstep(0, 80, depth);
    rim[i] = std::exp(-depth / 2.5f);
    wedge[i] = 0.3f * (1 - rt::smoothstep(0, 45, depth));
  }
  const Rgb crestTone = rgb(d.crest), body = rgb(d.body), lit = rgb(d.lit), shadow = rgb(pal::kShadow);
  for (int x = 0; x < kScreenWidth; ++x) {
    // Two rows are painted beyond the next crest, because that dune's top pixel is blended over
    // what is already there. Without them the sky or an older layer would show through as a line.
    const int end = std::min(kScreenHeight, static_cast<int>(until[x]) + 2);
    for (int y = std::max(0, static_cast<int>(crest[x])); y < end; ++y) {
      const float fy = static_cast<float>(y) + 0.5f, depth = std::max(0.0f, fy - crest[x]);
      const int di = std::min(kScreenHeight - 1, static_cast<int>(depth));
      // The lookup slides left with depth, by 18 columns at depth 20, so the edge of the lit face
      // slants down to the right instead of dropping straight from the crest.
      const float face = facing[std::clamp(x - static_cast<int>(depth * kLean), 0, kScreenWidth - 1)];
      Rgb c = lerp(crestTone, body, fade[di]);
      c = lerp(c, lit, std::min(1.0f, face * wedge[di] + 0.7f * rim[di] * facing[x]));
      c = lerp(c, shadow, dusk.at(x, y));
      // This smooths the crest: for a crest at 352.7, row 352 gets cover 0.3 and row 353 is full.
      const float cover = std::clamp(fy + 0.5f - crest[x], 0.0f, 1.0f);
      rt::Argb& p = picture.at(x, y);
      p = cover >= 1 ? opaque(c) : opaque(lerp(rgb(p), c, cover));
    }
  }
}

void paintFortress(rt::Canvas& canvas) {
  auto battlements = [](float x, float y, float w) {
    rt::Path s;
    for (float mx = x; mx + 3 <= x + w; mx += 6) s.add(rt::Path::rect(mx, y - 4, 3.5f, 4.5f));
    return s;
  };
  // The walls and the side towers reach down to y = 294, below the hill's crest, so the first dune
  // painted afterwards hides their straight feet.
  rt::Path f = rt::Path::rect(588, 244, 114, 50);
  f.add(battlements(588, 244, 114));
  f.add(rt::Path::rect(590, 224, 17, 70)).add(battlements(590, 224, 17));
  f.add(rt::Path::rect(684, 230, 16, 64)).add(battlements(684, 230, 16));
  f.add(rt::Path::rect(628, 208, 36, 86));
  f.add(rt::Path::ellipse(646, 208, 15, 13));
  f.add(rt::Path::line({646, 196}, {646, 184}, 1.6f));
  f.add(rt::Path::rect(668, 194, 8, 60));
  f.add(rt::Path::polygon({{666, 195}, {672, 184}, {678, 195}}));
  canvas.fill(f, rt::mix(pal::kShadow, pal::kDuskLow, 0.2f));
  for (const rt::Point& w : {rt::Point{596, 236}, {641, 222}, {650, 240}, {671, 210}, {690, 244}, {612, 256}})
    canvas.fill(rt::Path::rect(w.x, w.y, 2, 3), pal::kTorchOrange);
}

rt::Image paintBackdrop() {
  rt::Image picture(kScreenWidth, kScreenHeight);
  rt::Canvas canvas(picture);
  const Dusk dusk;
  std::vector<std::vector<float>> crests;
  for (const Dune& d : kDunes) crests.push_back(crestLine(d));
  // This extra line at the bottom of the screen gives the nearest dune something to run down to,
  // so crests[i + 1] exists for the last one too.
  crests.push_back(std::vector<float>(kScreenWidth, static_cast<float>(kScreenHeight)));

  int skyBottom = 0;
  // The sky goes two rows past the lowest point of the farthest crest, so each column has sky
  // beneath the dune's smoothed edge.
  for (float c : crests[0]) skyBottom = std::max(skyBottom, static_cast<int>(c) + 2);
  paintSkyGradient(picture, dusk, skyBottom);
  paintStars(canvas);
  paintSun(canvas);
  paintFortress(canvas);  // behind the crest of the hill it stands on
  for (size_t i = 0; i < std::size(kDunes); ++i) paintDune(picture, dusk, kDunes[i], crests[i], crests[i + 1]);
  return picture;
}

const rt::Image& backdrop() {
  // Painted on the first call and kept until the program ends, so the tiles share one picture
  // instead of painting it 375 times.
  static const rt::Image picture = paintBackdrop();
  return picture;
}

void paintBackdropTile(rt::Image& tile, int index) {
  const rt::Image& picture = backdrop();
  // Tiles are numbered row by row: index 27 is column 2 of row 1, so it copies from (64, 32). A
  // layout that places them must count in the same order, 25 to a row.
  const int left = index % kColumns * kTile, top = index / kColumns * kTile;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) tile.at(x, y) = picture.at(left + x, top + y);
}

// The one instance below runs this constructor during static initialisation, which is what makes
// the sprites known without a call from elsewhere.
const struct RegisterMenu {
  RegisterMenu() {
    // The number before the painter is the count of sub-images: one cold lantern and three lit
    // ones here. The painters rely on it to keep their index in range.
    rt::Sprites::add(rt::wholeSprite("spr_SaveG_Button", 72, 72, 36, 36, 4, paintSlot));
    rt::Sprites::add(rt::wholeSprite("spr_Erase_SG", 48, 48, 24, 24, 1, paintErase));
    rt::Sprites::add(rt::wholeSprite("spr_LanguageSwitch", 80, 56, 40, 28, 2, paintLanguage));
    rt::Sprites::add(rt::wholeSprite("spr_SoundSwitch", 80, 56, 40, 28, 2, paintSound));
    rt::Sprites::add(rt::wholeSprite("spr_Title", 420, 96, 0, 0, 1, paintTitle));
    rt::Sprites::add(rt::wholeSprite("spr_MenuBackdrop", kTile, kTile, 0, 0, kBackdropTiles, paintBackdropTile));
  }
} registerMenu;

}  // namespace
