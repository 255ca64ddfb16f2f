#pragma once
// The signs of the five elements and of the four character values, each about 24 px across: the HUD's oath
// sign sets an element's on a medal, the bag's character sheet shows them bare beside their numbers, and the
// level-up choices carry the one each raises.
#include "runtime/assets/Painter.h"

namespace emblems {

enum class Emblem { Fire, Water, SaltEarth, BoltAir, Life, Attack, Protection, Cleverness, Stamina };

// Paints the emblem centred on `at`, grown by `scale`. No outline: the caller outlines the whole sprite.
void paint(rt::Canvas& canvas, Emblem emblem, rt::Point at, float scale = 1);

}  // namespace emblems
