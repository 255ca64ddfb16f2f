#pragma once
// What the player does to the world's things in a test: a paw's probe or a sword's swing laid over them, to meet
// them in the frame to come.
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/World.h"

namespace testing_support {

// An empty paw's probe at (x, y): a talk or a push.
inline Action& pawAt(double x, double y) { return *rt::create<Action>(x, y); }

// A swing at (x, y) held on one sub-image (4 is the hit frame) for the frame to come.
inline Sword& swordAt(double x, double y, int subImage) {
  Sword& sword = *rt::create<Sword>(x, y);
  sword.frameSpeed = 0;
  sword.frameIndex = subImage;
  return sword;
}

}  // namespace testing_support
