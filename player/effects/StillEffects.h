#pragma once
// The still element effects, one family of types without handlers, the rows of StillEffect's table: each stays
// where it was made, drawn with its sprite, until the room ends. IceCrystal is the ice at a frozen player's
// feet, BoltFX a crackle of lightning, IceFlake, SaltPowder and BoltAttack the specks of the water, earth and
// air auras.
#include "runtime/core/Instance.h"

// What one effect differs in: its row of the family's table.
struct StillEffectRow {
  const char* sprite;
  double frameSpeed;  // the crackles keep flickering through their pictures; ice and salt hold still
};

class StillEffect : public rt::Instance {
  RT_OBJECT(StillEffect, rt::Instance)

 protected:
  explicit StillEffect(const StillEffectRow& row);
};

class IceCrystal final : public StillEffect {
  RT_OBJECT(IceCrystal, StillEffect)
 public:
  IceCrystal();
};

class BoltFX final : public StillEffect {
  RT_OBJECT(BoltFX, StillEffect)
 public:
  BoltFX();
};

class IceFlake final : public StillEffect {
  RT_OBJECT(IceFlake, StillEffect)
 public:
  IceFlake();
};

class SaltPowder final : public StillEffect {
  RT_OBJECT(SaltPowder, StillEffect)
 public:
  SaltPowder();
};

class BoltAttack final : public StillEffect {
  RT_OBJECT(BoltAttack, StillEffect)
 public:
  BoltAttack();
};
