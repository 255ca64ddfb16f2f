#pragma once
// A marker without behaviour, left where enemies, traps, switches and pickups start: the player can neither
// rest nor leave play within 30 px of its box. It is never drawn.
#include "runtime/core/Draw.h"
#include "runtime/core/Instance.h"

class DangerZone : public rt::Instance {
  RT_OBJECT(DangerZone, rt::Instance)
 public:
  DangerZone() {
    sprite = rt::sprite("spr_DangerZone");
    visible = false;
  }
};

namespace world {

// Whether a DangerZone's box lies within 30 px of (x, y): there the player can neither rest nor leave play.
bool dangerNear(double x, double y);

}  // namespace world
