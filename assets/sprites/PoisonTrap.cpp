// The poison vent: a sandstone slab sunk in the floor with a round iron grate in its middle, venom glowing green
// through the bars and crusted round its rim. Lying flat, it has no outline of its own beyond its grate.
//
// | sprite         | size    | origin  | sub-images                  | collision box     |
// |----------------|---------|---------|-----------------------------|-------------------|
// | spr_PoisonTrap | 32 x 32 | (16, 0) | 0 the slab and its grate     | (3, 5) - (29, 31) |
#include <cstdint>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kSize = 32;
constexpr float kGrateX = 16, kGrateY = 18, kGrateR = 9;  // its clouds come out of the grate

void paintPoisonTrap(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Dice dice(0xB3);
  const rt::Coverage slab = canvas.mask(rt::Path::roundRect(2, 5, 28, 26, 3));
  canvas.fill(slab, rt::Paint::linear({0, 5}, pal::kSandstone, {0, 31}, pal::kSandstoneDark));
  canvas.shade(slab, {pal::kHighlight, pal::kShadow, 0.3f, 0, 0.4f});
  canvas.fill(canvas.mask(rt::Path::roundRect(2, 5, 28, 26, 3).outlined(1)).times(slab), pal::kSandstoneDeep);
  // The venom crusted round the grate.
  for (int n = 0; n < 7; ++n) {
    const rt::Point p{kGrateX + dice.range(-11, 11), kGrateY + dice.range(-10, 10)};
    canvas.fill(canvas.mask(rt::Path::circle(p.x, p.y, dice.range(1.2f, 2.2f))).times(slab),
                rt::withAlpha(pal::kMoss, 0.7f));
  }
  // The dark pit under the grate, glowing green in its depth, then the bars.
  const rt::Coverage pit = canvas.mask(rt::Path::circle(kGrateX, kGrateY, kGrateR));
  canvas.fill(pit, rt::Paint::radial({kGrateX, kGrateY}, kGrateR, rt::mix(pal::kPoison, pal::kHighlight, 0.2f),
                                     rt::mix(pal::kPoisonDark, pal::kOutline, 0.5f)));
  const rt::Argb iron = rt::mix(pal::kStoneDark, pal::kOutline, 0.3f);
  for (const float dx : {-5.0f, 0.0f, 5.0f})
    canvas.fill(canvas.mask(rt::Path::rect(kGrateX + dx - 0.9f, kGrateY - kGrateR, 1.8f, 2 * kGrateR)).times(pit),
                iron);
  canvas.fill(canvas.mask(rt::Path::rect(kGrateX - kGrateR, kGrateY - 0.9f, 2 * kGrateR, 1.8f)).times(pit), iron);
  canvas.fill(rt::Path::circle(kGrateX, kGrateY, kGrateR).outlined(2), iron);
  canvas.fill(rt::Path::circle(kGrateX - 0.6f, kGrateY - 0.6f, kGrateR).outlined(0.7f),
              rt::withAlpha(pal::kStoneLight, 0.7f));
}

const struct RegisterPoisonTrap {
  RegisterPoisonTrap() {
    rt::Sprite s = rt::wholeSprite("spr_PoisonTrap", kSize, kSize, kGrateX, 0, 1, paintPoisonTrap);
    s.boxLeft = 3, s.boxTop = 5, s.boxRight = 29, s.boxBottom = 31;
    rt::Sprites::add(std::move(s));
  }
} registerPoisonTrap;

}  // namespace
