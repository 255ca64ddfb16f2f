#include "world/scenery/Dune.h"

#include "runtime/core/Draw.h"

RT_REGISTER(Dune)

namespace {
constexpr double kDepth = 900000;  // in front of the floors, behind everything else
}  // namespace

Dune::Dune() {
  sprite = rt::sprite("spr_Dune");
  depth = kDepth;
}

void Dune::onCreate() { frameSpeed = 0; }
