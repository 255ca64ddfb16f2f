// The gate keeper and what is left of her.
//
// | sprite                | size    | origin   | sub-images                                | collision box      |
// |-----------------------|---------|----------|-------------------------------------------|--------------------|
// | spr_GateKeeper        | 40 x 56 | (20, 52) | 0 an old dog in a hooded robe, with staff | (8, 40) - (32, 54) |
// | spr_GateKeeper_Pieces | 48 x 28 | (24, 20) | 0 her robe in a heap, bones, broken staff | (4, 8) - (44, 26)  |
//
// She faces the player: a grey muzzle under a dusk-violet hood, a red shawl, tired eyes, a staff in her right paw.
// Her foot is on her origin. The remains lie flat, their middle on their origin.
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kX = 20, kFoot = 52;

const rt::Argb kRobe = rt::mix(pal::kDuskHigh, pal::kDuskLow, 0.45f);
const rt::Argb kRobeDark = rt::mix(pal::kDuskHigh, pal::kShadow, 0.4f);
const rt::Argb kFur = rt::mix(pal::kBoneShade, pal::kStoneLight, 0.35f);
const rt::Argb kFurDark = rt::mix(pal::kStoneLight, pal::kEarthDark, 0.4f);
const rt::Light kClothLight{pal::kHighlight, pal::kShadow, 0.35f, 0, 0.5f};

rt::Coverage cloth(rt::Canvas& canvas, const rt::Path& p, rt::Argb top, rt::Argb bottom, float y0, float y1) {
  const rt::Coverage m = canvas.mask(p);
  canvas.fill(m, rt::Paint::linear({0, y0}, top, {0, y1}, bottom));
  canvas.shade(m, kClothLight);
  return m;
}

void staff(rt::Canvas& canvas, rt::Point top, rt::Point foot) {
  canvas.fill(rt::Path::line(top, foot, 2.2f), rt::Paint::linear(top, pal::kEarth, foot, pal::kLeather));
  const rt::Coverage knob = canvas.mask(rt::Path::circle(top.x, top.y - 1, 2.8f));
  canvas.fill(knob, pal::kEarthDark);
  canvas.shade(knob, kClothLight);
}

void paintKeeper(rt::Image& image, int) {
  rt::Canvas canvas(image);
  staff(canvas, {31.5f, 10}, {32.5f, kFoot});
  // The robe, falling wide from narrow shoulders, and its folds.
  const rt::Coverage robe = cloth(
      canvas, rt::Path::polygon({{13, 26}, {27, 26}, {33, 49}, {30, 53}, {10, 53}, {7, 49}}), kRobe, kRobeDark, 26, 53);
  for (const float fx : {15.5f, 20.5f, 25.0f})
    canvas.fill(canvas.mask(rt::Path::line({fx, 34}, {fx - 1 + (fx - kX) * 0.3f, 52}, 0.8f)).times(robe),
                rt::withAlpha(pal::kShadow, 0.45f));
  // The shawl over her shoulders, one end hanging.
  cloth(canvas,
        rt::Path::polygon(
            {{11.5f, 27}, {28.5f, 27}, {27, 32.5f}, {21, 34}, {18.5f, 40}, {16, 39}, {16.5f, 33.5f}, {13, 32.5f}}),
        pal::kClothRed, rt::mix(pal::kClothRed, pal::kShadow, 0.35f), 27, 40);
  // The paw round the staff.
  const rt::Coverage paw = canvas.mask(rt::Path::ellipse(31.5f, 34, 2.8f, 2.4f));
  canvas.fill(paw, kFur);
  canvas.shade(paw, kClothLight);
  // The hood, and in its shadow her face.
  cloth(canvas, rt::Path::ellipse(kX, 17, 10, 10.5f).add(rt::Path::polygon({{11, 20}, {29, 20}, {28, 28}, {12, 28}})),
        kRobe, kRobeDark, 7, 28);
  canvas.fill(rt::Path::ellipse(kX, 19.5f, 7.6f, 7.4f), rt::withAlpha(pal::kShadow, 0.55f));
  for (const float ex : {13.8f, 26.2f}) {  // the long ears, hanging
    const rt::Coverage ear = canvas.mask(rt::Path::ellipse(ex, 23, 2.4f, 5.2f));
    canvas.fill(ear, rt::Paint::linear({0, 18}, kFurDark, {0, 28}, rt::mix(kFurDark, pal::kShadow, 0.3f)));
  }
  const rt::Coverage face = canvas.mask(rt::Path::ellipse(kX, 19.5f, 6.2f, 6));
  canvas.fill(face, rt::Paint::linear({0, 14}, kFur, {0, 25}, kFurDark));
  canvas.shade(face, kClothLight);
  const rt::Coverage muzzle = canvas.mask(rt::Path::ellipse(kX, 23, 4, 3));
  canvas.fill(muzzle, rt::Paint::linear({0, 20}, pal::kBone, {0, 26}, pal::kBoneShade));
  canvas.fill(rt::Path::ellipse(kX, 21.4f, 1.7f, 1.1f), pal::kOutline);              // nose
  canvas.fill(rt::Path::line({18.5f, 24.8f}, {21.5f, 24.8f}, 0.6f), pal::kOutline);  // a thin mouth
  for (const float ex : {17.2f, 22.8f}) {                                            // tired eyes under heavy lids
    canvas.fill(rt::Path::ellipse(ex, 18.2f, 1.2f, 0.9f), pal::kOutline);
    canvas.fill(rt::Path::line({ex - 1.5f, 17.2f}, {ex + 1.5f, 17.2f}, 0.8f), rt::mix(kFur, pal::kBone, 0.5f));
  }
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kX + 2, kFoot, 14, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

void bone(rt::Canvas& canvas, rt::Point a, rt::Point b) {
  canvas.fill(rt::Path::line(a, b, 1.6f), pal::kBone);
  for (const rt::Point end : {a, b})
    for (const float side : {-0.9f, 0.9f}) canvas.fill(rt::Path::circle(end.x, end.y + side, 1.1f), pal::kBone);
}

void paintRemains(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The staff, broken in two.
  staff(canvas, {5, 21}, {22, 18});
  canvas.fill(rt::Path::line({27, 16.5f}, {43, 13}, 2.2f),
              rt::Paint::linear({27, 0}, pal::kLeather, {43, 0}, pal::kEarth));
  // The robe, sunk into a heap.
  cloth(
      canvas,
      rt::Path::ellipse(24, 18, 13, 5.5f).add(rt::Path::ellipse(18, 16, 6, 4)).add(rt::Path::ellipse(30, 17.5f, 7, 4)),
      kRobe, kRobeDark, 11, 24);
  cloth(canvas, rt::Path::polygon({{14, 19}, {22, 17}, {27, 20}, {25, 22}, {15, 22}}), pal::kClothRed,
        rt::mix(pal::kClothRed, pal::kShadow, 0.35f), 17, 22);
  // What is left of her.
  const rt::Coverage skull =
      canvas.mask(rt::Path::ellipse(30, 12, 4, 3.3f).add(rt::Path::ellipse(33.5f, 13.5f, 2.6f, 1.8f)));
  canvas.fill(skull, rt::Paint::linear({0, 9}, pal::kBone, {0, 16}, pal::kBoneShade));
  canvas.shade(skull, kClothLight);
  canvas.fill(rt::Path::ellipse(29.2f, 11.8f, 1.1f, 1), pal::kOutline);
  canvas.fill(rt::Path::ellipse(32.2f, 12, 1, 0.9f), pal::kOutline);
  bone(canvas, {10, 13}, {16, 11.5f});
  bone(canvas, {36, 20}, {41, 22.5f});
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(25, 21, 18, 4), 1.5f, rt::withAlpha(pal::kShadow, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterKeeper {
  RegisterKeeper() {
    sprites::add({"spr_GateKeeper", 40, 56, kX, kFoot, 1, 8, 40, 32, 54, paintKeeper});
    sprites::add({"spr_GateKeeper_Pieces", 48, 28, 24, 20, 1, 4, 8, 44, 26, paintRemains});
  }
} registerKeeper;

}  // namespace
