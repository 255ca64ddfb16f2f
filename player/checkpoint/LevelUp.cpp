#include "player/checkpoint/LevelUp.h"

#include "player/checkpoint/StatLevelUp.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(LevelUp)

namespace {
constexpr double kDepth = -20;  // in front of the fire and its labels, as the bank's buttons
constexpr double kFirstPicture = 2;
}  // namespace

LevelUp::LevelUp() {
  sprite = rt::sprite("spr_LevelUp");
  depth = kDepth;
}

void LevelUp::onCreate() {
  frameIndex = kFirstPicture;
  frameSpeed = 1;
  active = 0;
}

void LevelUp::onTapReleased() {
  if (rt::realEq(active, 0)) {
    active = 1;
    return;
  }
  active = 0;
  player::removeStatChoices();
}

void LevelUp::onDestroy() { player::removeStatChoices(); }
