/*
 * Ages and moves a spark each frame, in one of two ways chosen by the life it started with. Both
 * kinds share the countdown and the random drift by gravity; a long one also turns to its heading,
 * can be pulled to its target and may create its successor. onCreate always gives a long life, so
 * a maker that wants a short spark sets the life afterwards.
 */
#include "player/checkpoint/EnergyDrop.h"

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(EnergyDrop)

namespace {

constexpr double kShortBelow = 50;  // a life below this makes a short spark
constexpr double kDrift = 0.125, kDriftSpread = 45;
constexpr int kDriftChance = 3, kPullChance = 3, kRebirthChance = 3;
constexpr double kPullSpeed = 3;
constexpr double kShrink = 0.02;  // a short spark's, every frame
constexpr double kRebirthAbove = 800, kRebirthSpread = 240;
constexpr int kRebirthLifeMin = 900, kRebirthLifeMax = 1200;
constexpr double kFlat = 90, kSinking = 270;
constexpr double kDepth = -13;  // just in front of the fire

constexpr const char* kPulledToward = "Soulfire";

}  // namespace

EnergyDrop::EnergyDrop() {
  sprite = rt::sprite("spr_EnergyDrop");
  blend = rt::Blend::Additive;
  depth = kDepth;
}

void EnergyDrop::onCreate() {
  angle = kFlat;
  tint = player::kSoulCrimson;
  opacity = 1;
  myTime = myTimeMax = static_cast<double>(rt::world().random().whole(player::kSparkLifeMin, player::kSparkLifeMax));
  myAim = kPulledToward;
  myDir = kSinking;
}

void EnergyDrop::onFrame() {
  rt::Random& random = rt::world().random();
  // Read from myTimeMax, not myTime, so a long spark stays long in its last 50 frames.
  const bool isShort = myTimeMax < kShortBelow;
  if (random.chance(kDriftChance)) {
    gravity = kDrift;
    // With myDir at 270 the drift points between 225 and 315.
    gravityDirection = random.realRange(myDir - kDriftSpread, myDir + kDriftSpread);
  }
  if (isShort) {
    angle = kFlat;
  } else {
    if (random.chance(kPullChance)) {
      const rt::TypeInfo* aim = rt::Types::find(myAim);
      // An unknown type name or a type with no instance leaves the spark's course as it was.
      if (const rt::Instance* target = aim ? rt::world().first(*aim) : nullptr) {
        direction = rt::pointDirection(x, y, target->x, target->y);
        speed = kPullSpeed;
      }
    }
    angle = direction;
  }
  myTime -= 1;
  if (myTime <= 0) {
    if (!isShort && random.chance(kRebirthChance)) {
      EnergyDrop* next =
          rt::create<EnergyDrop>(x + random.realRange(-kRebirthSpread, kRebirthSpread), y - kRebirthAbove);
      // Both fields are set together, so the new spark starts at full size and opacity.
      next->myTime = next->myTimeMax = static_cast<double>(random.whole(kRebirthLifeMin, kRebirthLifeMax));
      next->myDir = kSinking;
    }
    destroy();
    return;
  }
  opacity = myTime / myTimeMax;
  if (isShort) {
    // From a scale of 1, the longest whole life, 49 frames, shrinks 48 times to 0.04, so the scale
    // never passes below 0.
    xScale -= kShrink;
    yScale -= kShrink;
  } else {
    xScale = yScale = myTime / myTimeMax;
  }
}
