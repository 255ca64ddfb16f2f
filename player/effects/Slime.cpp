#include "player/effects/Slime.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(SlimeSplash)
RT_REGISTER(Slime_small)
RT_REGISTER(Slime_medium)

namespace {

constexpr double kPicturesPerFrame = 0.5;  // the splash's pictures play once at this pace, then the last one stays
constexpr double kFading = 10;             // its last frames fade it out
constexpr double kOnTheFloor = 900000;     // over the floor layers, with the blood stains
constexpr double kInFrontOfZudoz = 6;

constexpr SlimeRow kSmall{"spr_Slime_small", 14, false};
constexpr SlimeRow kMedium{"spr_Slime_medium", 60, true};

}  // namespace

Slime_small::Slime_small() : SlimeSplash(kSmall) {}
Slime_medium::Slime_medium() : SlimeSplash(kMedium) {}

void SlimeSplash::onCreate() {
  sprite = rt::sprite(row_.sprite);
  frameIndex = 0;
  frameSpeed = kPicturesPerFrame;
  counter = row_.life;
  const Zudoz* z = rt::first<Zudoz>();
  depth = row_.onTheFloor || !z ? kOnTheFloor : z->depth - kInFrontOfZudoz;
}

void SlimeSplash::onFrame() {
  if (frameIndex + frameSpeed >= sprite->frames - 1) {
    frameIndex = sprite->frames - 1;
    frameSpeed = 0;
  }
  counter -= 1;
  opacity = counter < kFading ? counter / kFading : 1;
  if (counter <= 0) destroy();
}
