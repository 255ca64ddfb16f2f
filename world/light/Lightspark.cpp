/*
 * Growth, ageing, fading and following all happen in the frame step, while the contact handlers
 * can end the spark sooner.
 */
#include "world/light/Lightspark.h"

#include "enemies/base/EnemyParent.h"
#include "enemies/jel/Jels.h"
#include "player/Zudoz.h"
#include "player/checkpoint/Soulfire.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/light/GlowLife.h"
#include "world/walls/Wall_Parent.h"

RT_REGISTER(Lightspark)

namespace {
constexpr double kStartScale = 0.25, kGrowth = 0.04;
constexpr double kBelowHim = 25;
constexpr double kDepth = 1;  // on the floor: behind everyone who walks
}  // namespace

void Lightspark::describe(rt::TypeBuilder<Lightspark>& t) {
  RT_FIELDS(t, counterMax, counter, myAim);
  t.collision(&Lightspark::touchedJel)
      .collision(&Lightspark::touchedFire)
      .collision(&Lightspark::touchedEnemy)
      .collision(&Lightspark::touchedWall);
}

Lightspark::Lightspark() {
  sprite = rt::sprite("spr_Lightspark");
  blend = rt::Blend::Additive;
}

void Lightspark::onCreate() {
  xScale = yScale = kStartScale;
  counterMax = light::drawGlowLife();
  counter = counterMax;
  myAim = rt::Target(Zudoz::typeInfo());
  depth = kDepth;
}

void Lightspark::onFrame() {
  xScale += kGrowth;
  yScale += kGrowth;
  counter -= 1;
  if (counter <= 0) {
    destroy();
    return;
  }
  // With a life of 40 this gives 39/40 after the first step and 1/40 after the last one that gets
  // this far.
  opacity = counter / counterMax;
  // With no target to be had, the spark stays where it is and still burns down.
  if (const rt::Instance* aim = myAim.get()) {
    x = aim->x;
    y = aim->y + kBelowHim;
  }
}

void Lightspark::putOutAfterFirst() {
  // A spark with a life of 40 ignores the contact while it has 40 left and goes out at 39 or less.
  if (counter <= counterMax - 1) destroy();
}
