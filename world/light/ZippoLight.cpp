/*
 * `leave` makes a glow and sets its depth and size; from then on the frame step shrinks, fades and
 * ages it with no link to its maker.
 */
#include "world/light/ZippoLight.h"

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/light/GlowLife.h"

RT_REGISTER(ZippoLight)

namespace {
constexpr double kStartScale = 0.25, kStartOpacity = 0.1;
constexpr double kSmallest = 0.001;  // it shrinks while larger than this
constexpr double kShrink = 0.004, kFade = 0.001;
}  // namespace

ZippoLight& ZippoLight::leave(const rt::Instance& maker) {
  ZippoLight& glow = *rt::create<ZippoLight>(maker.x, maker.y + kBelowMaker);
  const double depths[] = {kBehindHim, kBehindAll, maker.depth - 1};
  glow.depth = depths[rt::world().looksRandom().whole(0, 2)];
  glow.xScale = glow.yScale = kMadeScale;
  return glow;
}

ZippoLight::ZippoLight() {
  sprite = rt::sprite("spr_ZippoLight");
  blend = rt::Blend::Additive;
}

void ZippoLight::onCreate() {
  xScale = yScale = kStartScale;
  counterMax = light::drawGlowLife();
  counter = counterMax;
  opacity = kStartOpacity;
}

void ZippoLight::onFrame() {
  // The longest life, 45 steps, takes 0.18 off, so a glow made at 0.4 ends at 0.22, well clear of
  // the limit.
  if (xScale > kSmallest) {
    xScale -= kShrink;
    yScale = xScale;
  }
  // Even 45 steps only bring the opacity from 0.1 to 0.055, so the counter ends the glow, not the
  // fade.
  opacity -= kFade;
  counter -= 1;
  if (counter <= 0) destroy();
}
