// The prince, living and in stone.
//
// | sprite          | size    | origin   | sub-images                                   | collision box      |
// |-----------------|---------|----------|----------------------------------------------|--------------------|
// | spr_Prince      | 40 x 52 | (20, 48) | 0 a young pale dog in a blue cloak, circlet  | (8, 36) - (32, 50) |
// | spr_Stoneprince | 40 x 52 | (20, 48) | 0 the same figure in grey stone, mossy       | (8, 36) - (32, 50) |
//
// He faces the player, ears up, eyes wide, a gold circlet with a red stone; in stone the same pose, so that the
// one turns into the other where he stands. His foot is on his origin.
#include <utility>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kX = 20, kFoot = 48;

struct PrinceColours {
  rt::Argb fur, furDark, muzzle, cloak, cloakDark, tunic, gold, gem;
  bool stone;
};

const PrinceColours kLiving{pal::kSandLight,
                            rt::mix(pal::kSandMid, pal::kSandDark, 0.5f),
                            pal::kClothWhite,
                            pal::kClothBlue,
                            rt::mix(pal::kClothBlue, pal::kShadow, 0.45f),
                            pal::kClothWhite,
                            pal::kFlameYellow,
                            pal::kBlood,
                            false};
const PrinceColours kStone{pal::kStoneLight,
                           pal::kStone,
                           rt::mix(pal::kStoneLight, pal::kStoneGlint, 0.4f),
                           pal::kStone,
                           pal::kStoneDark,
                           pal::kStoneLight,
                           rt::mix(pal::kStoneLight, pal::kStoneGlint, 0.6f),
                           pal::kStoneDark,
                           true};

const rt::Light kLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.5f};

rt::Coverage part(rt::Canvas& canvas, const rt::Path& p, const rt::Paint& paint) {
  const rt::Coverage m = canvas.mask(p);
  canvas.fill(m, paint);
  canvas.shade(m, kLight);
  return m;
}

rt::Paint down(float y0, rt::Argb top, float y1, rt::Argb bottom) {
  return rt::Paint::linear({0, y0}, top, {0, y1}, bottom);
}

void paintPrince(rt::Canvas& canvas, const PrinceColours& c) {
  // His paws under the cloak's hem.
  for (const float px : {16.0f, 24.0f}) part(canvas, rt::Path::ellipse(px, 46.5f, 3, 2), c.muzzle);
  // The cloak, open in front over his tunic, hemmed in gold.
  part(canvas, rt::Path::polygon({{12, 25}, {28, 25}, {34, 45}, {30, 47.5f}, {10, 47.5f}, {6, 45}}),
       down(25, c.cloak, 47, c.cloakDark));
  part(canvas, rt::Path::polygon({{16.5f, 27}, {23.5f, 27}, {25, 46}, {15, 46}}), down(27, c.tunic, 46, c.furDark));
  canvas.fill(rt::Path::line({16.5f, 27}, {15, 46}, 0.9f), c.gold);
  canvas.fill(rt::Path::line({23.5f, 27}, {25, 46}, 0.9f), c.gold);
  canvas.fill(rt::Path::line({10, 47}, {30, 47}, 0.9f), c.gold);
  // The head: ears up, a round face, the muzzle.
  for (const float side : {-1.0f, 1.0f})
    part(canvas, rt::Path::polygon({{kX + side * 3.5f, 12}, {kX + side * 8.5f, 2.5f}, {kX + side * 7.5f, 14}}),
         down(3, c.furDark, 14, c.fur));
  part(canvas, rt::Path::ellipse(kX, 17, 7.5f, 7), down(10, c.fur, 24, c.furDark));
  part(canvas, rt::Path::ellipse(kX, 21.3f, 4, 3), down(18.5f, c.muzzle, 24.5f, c.fur));
  canvas.fill(rt::Path::ellipse(kX, 19.8f, 1.6f, 1.1f), c.stone ? pal::kStoneDeep : pal::kOutline);  // nose
  for (const float ex : {16.8f, 23.2f}) {
    canvas.fill(rt::Path::circle(ex, 16, 1.4f), c.stone ? pal::kStoneDeep : pal::kOutline);
    if (!c.stone) canvas.fill(rt::Path::circle(ex - 0.5f, 15.4f, 0.5f), pal::kFlameWhite);
  }
  // The circlet, with its stone.
  canvas.fill(
      rt::Path::polygon(
          {{13.5f, 11.5f}, {15, 8}, {17, 10.5f}, {20, 6.5f}, {23, 10.5f}, {25, 8}, {26.5f, 11.5f}, {20, 12.5f}}),
      c.gold);
  canvas.fill(rt::Path::circle(kX, 10.5f, 1.2f), c.gem);
  if (c.stone)  // moss in the folds at his feet
    for (const rt::Point m : {rt::Point{9, 45.5f}, {13, 46.5f}, {29, 45}, {21, 10}})
      canvas.fill(rt::Path::ellipse(m.x, m.y, 2, 1), rt::withAlpha(pal::kMoss, 0.85f));
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kX + 2, kFoot, 14, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.45f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterPrince {
  RegisterPrince() {
    for (const auto& [name, colours] : {std::pair{"spr_Prince", &kLiving}, std::pair{"spr_Stoneprince", &kStone}})
      sprites::add({name, 40, 52, kX, kFoot, 1, 8, 36, 32, 50, [c = colours](rt::Image& image, int) {
                      rt::Canvas canvas(image);
                      paintPrince(canvas, *c);
                    }});
  }
} registerPrince;

}  // namespace
