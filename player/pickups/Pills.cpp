#include "player/pickups/Pills.h"

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Pills)

namespace {
constexpr pickups::DepthOffsets kDepth{-1, 2};
constexpr double kSettled = 10;  // ends of frame it must have lain through, and then some, before it cures
constexpr double kCurePerPlaythrough = 10;
}  // namespace

void Pills::describe(rt::TypeBuilder<Pills>& t) {
  RT_FIELDS(t, c);
  t.collision(&Pills::struck).collision(&Pills::touched);
}

Pills::Pills() { sprite = rt::sprite("spr_Pills"); }

void Pills::onCreate() {
  pickups::placeMarker(*this);
  frameSpeed = 0;
  c = 0;
}

void Pills::onEndFrame() {
  pickups::followDepth(*this, kDepth);
  c += 1;
}

// A poison of a single tick left is never cured; a larger one may be cured below nothing.
void Pills::touched(Zudoz& zudoz) {
  if (c > kSettled) {
    pickups::playFindHeart();
    if (zudoz.poisonHits > 1) zudoz.poisonHits -= kCurePerPlaythrough * pickups::playthrough();
  }
  destroy();
}

void Pills::struck(Sword&) {
  if (Zudoz* zudoz = rt::first<Zudoz>()) touched(*zudoz);
}
