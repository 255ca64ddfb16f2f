// The erase button beside a slot: a clay tablet broken in two, struck through with a red-brown cross.
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

void paintErase(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The break runs down the middle; the right half has slipped away a little.
  const std::vector<rt::Point> crack{{23, 7}, {26, 14}, {21, 21}, {26, 28}, {22, 35}, {25, 41}};
  std::vector<rt::Point> left{{9, 9}, {12, 7}};
  left.insert(left.end(), crack.begin(), crack.end());
  left.insert(left.end(), {{11, 41}, {8, 38}});
  std::vector<rt::Point> right{{36, 6}, {39, 9}, {39, 38}, {36, 40}};
  right.insert(right.end(), crack.rbegin(), crack.rend());
  rt::Path cross = rt::Path::line({14, 12}, {34, 36}, 6);
  cross.add(rt::Path::line({34, 12}, {14, 36}, 6));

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
    rt::Path wedges;
    for (float y = 13; y < 38; y += 6)
      for (float x = 12; x < 38; x += dice.range(4, 6.5f))
        wedges.add(rt::Path::polygon({{x, y}, {x + 3, y - 1}, {x + 3, y + 1}}).moved(half.dx, half.dy));
    canvas.fill(canvas.mask(wedges).times(m), rt::withAlpha(pal::kSandstoneDeep, 0.55f));
    const rt::Coverage stroke = canvas.mask(cross.moved(half.dx, half.dy)).times(m);
    canvas.fill(stroke, rt::Paint::linear({14, 12}, rt::mix(pal::kClothRed, pal::kBlood, 0.3f), {34, 36},
                                          rt::mix(pal::kBlood, pal::kRust, 0.4f)));
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.5f, 2, 0.4f});
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 2, 1, rt::withAlpha(pal::kOutline, 0.45f));
}

const struct RegisterErase {
  RegisterErase() { rt::Sprites::add(rt::wholeSprite("spr_Erase_SG", 48, 48, 24, 24, 1, paintErase)); }
} registerErase;

}  // namespace
