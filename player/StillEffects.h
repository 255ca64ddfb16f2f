#pragma once
// The still element effects, one family of types without handlers: each stays where it was made, drawn with
// its sprite, until the room ends. IceCrystal is the ice at a frozen player's feet, BoltFX a crackle of
// lightning, IceFlake, SaltPowder and BoltAttack the specks of the water, earth and air auras.
#include "runtime/core/Instance.h"

struct StillLook;

class StillEffect : public rt::Instance {
 protected:
  explicit StillEffect(const StillLook& look);
};

class IceCrystal final : public StillEffect {
  RT_OBJECT(IceCrystal, rt::Instance)
 public:
  IceCrystal();
};

class BoltFX final : public StillEffect {
  RT_OBJECT(BoltFX, rt::Instance)
 public:
  BoltFX();
};

class IceFlake final : public StillEffect {
  RT_OBJECT(IceFlake, rt::Instance)
 public:
  IceFlake();
};

class SaltPowder final : public StillEffect {
  RT_OBJECT(SaltPowder, rt::Instance)
 public:
  SaltPowder();
};

class BoltAttack final : public StillEffect {
  RT_OBJECT(BoltAttack, rt::Instance)
 public:
  BoltAttack();
};
