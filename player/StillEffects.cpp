/*
 * Gives the still effects their looks: each constructor passes its own constant StillLook to the
 * shared StillEffect constructor, which copies the sprite and frame speed into the new instance.
 */
#include "player/StillEffects.h"

#include "runtime/core/Draw.h"

RT_REGISTER(IceCrystal)
RT_REGISTER(BoltFX)
RT_REGISTER(IceFlake)
RT_REGISTER(SaltPowder)
RT_REGISTER(BoltAttack)

struct StillLook {
  const char* sprite;
  double frameSpeed;  // the crackles keep flickering through their pictures; ice and salt hold still
};

namespace {

constexpr StillLook kIceCrystal{"spr_IceCrystal", 0};
constexpr StillLook kBoltFX{"spr_BoltFX", 0.5};
constexpr StillLook kIceFlake{"spr_IceFlake", 0};
constexpr StillLook kSaltPowder{"spr_SaltPowder", 0};
constexpr StillLook kBoltAttack{"spr_BoltAttack", 0.5};

}  // namespace

// The look is read only here and no reference is kept, so a created effect can change its own
// sprite or speed without touching the constants.
StillEffect::StillEffect(const StillLook& look) {
  sprite = rt::sprite(look.sprite);
  frameSpeed = look.frameSpeed;
}

IceCrystal::IceCrystal() : StillEffect(kIceCrystal) {}
BoltFX::BoltFX() : StillEffect(kBoltFX) {}
IceFlake::IceFlake() : StillEffect(kIceFlake) {}
SaltPowder::SaltPowder() : StillEffect(kSaltPowder) {}
BoltAttack::BoltAttack() : StillEffect(kBoltAttack) {}
