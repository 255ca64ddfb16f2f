#pragma once
// What the hands share: Zudoz's facing as the hands read it, and the lighter, which the left hand uses both
// when Ctrl goes down and in every frame it is held.
#include "player/Zudoz.h"
#include "runtime/core/Reals.h"

namespace player {

// 1 right, 2 up, 3 left, 4 down; 0 before the first end of frame has given him one.
inline int facingIndex(const Zudoz& z) {
  for (int facing = 1; facing <= 4; ++facing)
    if (rt::realEq(z.faceDirection, facing)) return facing;
  return 0;
}
// The angle a facing points along: 0, 90, 180 or 270.
inline double facingAngle(int facing) { return 90.0 * (facing - 1); }
// How far ahead of him, along his facing, an empty hand makes its paw probe (an Action).
constexpr double kPawReach = 50;

enum class LighterUse { Press, Hold };
// One flame ahead of him and its stamina, while he lives, no PayHeart gates him and the lighter he owns is in
// his left hand; otherwise nothing.
void useLighter(Zudoz& z, LighterUse use);

}  // namespace player
