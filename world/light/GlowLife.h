#pragma once
// How long the lighter's glows and the sparks live: a whole number of frames drawn from 30 to 45 as each is made,
// from the looks' random numbers: a light never changes play.
#include "runtime/core/World.h"

namespace light {

inline double drawGlowLife() { return static_cast<double>(rt::world().looksRandom().whole(30, 45)); }

}  // namespace light
