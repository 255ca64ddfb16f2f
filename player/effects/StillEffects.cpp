/*
 * Each constructor hands its row to the base, which copies the sprite and picture speed into the
 * instance; no handler here changes them afterwards.
 */
#include "player/effects/StillEffects.h"

#include "runtime/core/Draw.h"

RT_REGISTER_FAMILY(StillEffect)
RT_REGISTER(IceCrystal)
RT_REGISTER(BoltFX)
RT_REGISTER(IceFlake)
RT_REGISTER(SaltPowder)
RT_REGISTER(BoltAttack)

namespace {

constexpr StillEffectRow kIceCrystal{"spr_IceCrystal", 0};
// At 0.5 a picture lasts two frames; a speed of 0 keeps the picture still.
constexpr StillEffectRow kBoltFX{"spr_BoltFX", 0.5};
constexpr StillEffectRow kIceFlake{"spr_IceFlake", 0};
constexpr StillEffectRow kSaltPowder{"spr_SaltPowder", 0};
constexpr StillEffectRow kBoltAttack{"spr_BoltAttack", 0.5};

}  // namespace

StillEffect::StillEffect(const StillEffectRow& row) {
  sprite = rt::sprite(row.sprite);
  frameSpeed = row.frameSpeed;
}

IceCrystal::IceCrystal() : StillEffect(kIceCrystal) {}
BoltFX::BoltFX() : StillEffect(kBoltFX) {}
IceFlake::IceFlake() : StillEffect(kIceFlake) {}
SaltPowder::SaltPowder() : StillEffect(kSaltPowder) {}
BoltAttack::BoltAttack() : StillEffect(kBoltAttack) {}
