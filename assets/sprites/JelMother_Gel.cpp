// The gel puddle a dying Jel leaves: a flat spill of green jelly on the floor, lobed at its rim, wet and
// glinting, with a bubble or two. Four looks, drawn at random. The origin is at its middle.
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 40, kHeight = 22, kLooks = 4;
constexpr float kCx = 20, kCy = 11;

void paintPuddle(rt::Image& image, int look) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0x81, static_cast<std::uint32_t>(look)));
  const float rx = dice.range(11, 14), ry = dice.range(4, 5);
  // Blots of gel along its length, of every size, running into each other.
  rt::Path spill = rt::Path::ellipse(kCx, kCy, rx * 0.7f, ry);
  const int blots = dice.whole(6, 9);
  for (int n = 0; n < blots; ++n) {
    const float along = dice.range(-1, 1), across = dice.range(-0.8f, 0.8f);
    const float r = dice.range(2.2f, 4.2f) * (1.2f - 0.4f * std::abs(along));
    spill.add(rt::Path::ellipse(kCx + along * rx * 0.85f, kCy + across * ry, r * 1.5f, r * 0.8f));
  }
  // A drop or two flung off beside it.
  for (int n = dice.whole(1, 2); n > 0; --n) {
    const float side = dice.real() < 0.5f ? -1.0f : 1.0f;
    spill.add(rt::Path::circle(kCx + side * (rx + dice.range(2, 4)), kCy + dice.range(-3, 3), dice.range(1, 1.8f)));
  }
  const rt::Coverage m = jelly::body(canvas, spill, jelly::kGreen, kCy - ry - 3, kCy + ry + 3, 0.85f,
                                     {kCx - rx * 0.4f, kCy - ry * 0.4f}, 3);
  jelly::bubbles(canvas, m, dice, 2, {kCx + 2, kCy}, rx * 0.5f, ry * 0.4f);
  canvas.outline(1, rt::withAlpha(pal::kPoisonDark, 0.8f));
}

const struct RegisterPuddle {
  RegisterPuddle() {
    rt::Sprite s = rt::wholeSprite("spr_JelMother_Gel", kWidth, kHeight, kCx, kCy, kLooks, paintPuddle);
    s.boxLeft = kCx - 12, s.boxTop = kCy - 5, s.boxRight = kCx + 12, s.boxBottom = kCy + 5;
    rt::Sprites::add(std::move(s));
  }
} registerPuddle;

}  // namespace
