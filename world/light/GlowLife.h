#pragma once
// How long the lighter's glows and the sparks live: a whole number of frames drawn from 30 to 45 as each is made.
#include "runtime/core/World.h"

namespace light {

inline double drawGlowLife() { return static_cast<double>(rt::world().random().whole(30, 45)); }

}  // namespace light
