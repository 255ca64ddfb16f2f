// The gel barrier: a slab of green jelly standing as high as Zudoz, rounded at its top and sagging at its foot,
// with streaks running down it and bubbles caught inside. It grows out of the floor, so its origin is at its
// foot; the collision box is its footing, a little below the origin so that one made on the same spot meets it.
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 38, kHeight = 50;
constexpr float kCx = 19, kFloor = 45;
constexpr float kSlabW = 30, kSlabH = 40;

void paintBarrier(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Dice dice(0x91);
  const float top = kFloor - kSlabH;
  rt::Path slab = rt::Path::roundRect(kCx - kSlabW / 2, top, kSlabW, kSlabH, 9);
  // Its foot sags out onto the floor in drips.
  slab.add(rt::Path::ellipse(kCx, kFloor - 2.5f, kSlabW / 2 + 2, 3));
  for (const float dx : {-11.0f, -3.0f, 6.0f, 12.0f}) slab.add(rt::Path::circle(kCx + dx, kFloor - 1.5f, 2.6f));
  const rt::Coverage m = jelly::body(canvas, slab, jelly::kGreen, top, kFloor, 0.85f, {kCx - 8, top + 7}, 5);
  // Streaks where the jelly runs down, lighter on the lit side.
  for (const float dx : {-7.0f, 1.0f, 8.0f}) {
    const std::vector<rt::Point> run{{kCx + dx, top + 6 + dice.range(0, 4)},
                                     {kCx + dx + 0.6f, kFloor - 8 - dice.range(0, 6)}};
    const rt::Argb tone = dx < 0 ? rt::withAlpha(pal::kHighlight, 0.28f) : rt::withAlpha(pal::kPoisonDark, 0.45f);
    canvas.fill(canvas.mask(shapes::stroke(run, 1.6f)).times(m), tone);
  }
  jelly::core(canvas, m, jelly::kGreen, {kCx + 2, kFloor - 16}, 9, 10);
  jelly::bubbles(canvas, m, dice, 7, {kCx, kFloor - 20}, 10, 14);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kCx + 2, kFloor, kSlabW / 2 + 3, 3), 1.5f, rt::withAlpha(pal::kOutline, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterBarrier {
  RegisterBarrier() {
    rt::Sprite s = rt::wholeSprite("spr_JelBarrier", kWidth, kHeight, kCx, kFloor, 1, paintBarrier);
    s.boxLeft = kCx - kSlabW / 2, s.boxTop = kFloor - 14, s.boxRight = kCx + kSlabW / 2, s.boxBottom = kFloor + 2;
    rt::Sprites::add(std::move(s));
  }
} registerBarrier;

}  // namespace
