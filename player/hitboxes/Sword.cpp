#include "player/hitboxes/Sword.h"

#include "player/ZudozHands.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

RT_REGISTER(Sword)

namespace {

// How the swing sits on Zudoz by his facing (right, up, left, down): drawn in front of him when he faces right
// or down, at his own depth otherwise.
struct Grip {
  double depth;  // added to his depth
  double dx, dy;
};
constexpr Grip kGrips[] = {{-1, 0, 8}, {0, 0, 0}, {0, 0, 7}, {-1, -10, 15}};

// The power by sub-image, as Zudoz's attack power divided by this; 0 keeps the power of the sub-image before,
// so the hit frame (4) strikes with the full power of 3.
constexpr double kPowerDivisors[] = {2.25, 1.5, 1.5, 1, 0, 2.25};

}  // namespace

void Sword::describe(rt::TypeBuilder<Sword>& t) { RT_FIELDS(t, counter, curAttackPower); }

Sword::Offset Sword::gripOffset(int facing) {
  if (facing < 1 || facing > 4) return {0, 0};
  const Grip& grip = kGrips[facing - 1];
  return {grip.dx, grip.dy};
}

Sword::Sword() {
  sprite = rt::sprite("spr_Sword");
  frameSpeed = 1;
}

void Sword::onCreate() {
  counter = 5;
  angle = 0;
  if (const Zudoz* z = rt::first<Zudoz>()) curAttackPower = z->curAttackPower;
  const rt::Sound& swish = rt::Sounds::get("snd_AttackSword");
  shell::playSoundOnce(swish);
}

void Sword::onEndFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (const int facing = z ? player::facingIndex(*z) : 0) {
    angle = player::facingAngle(facing);
    depth = z->depth + kGrips[facing - 1].depth;
    const Offset at = gripOffset(facing);
    x = z->x + at.dx;
    y = z->y + at.dy;
  }
  counter -= 1;
  if (counter < 0) {
    destroy();
    return;
  }
  if (const double divisor = kPowerDivisors[subImage()]; z && divisor > 0) curAttackPower = z->curAttackPower / divisor;
}
