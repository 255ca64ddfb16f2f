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
