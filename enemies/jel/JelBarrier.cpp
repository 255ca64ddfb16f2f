#include "enemies/jel/JelBarrier.h"

#include "enemies/jel/JelMines.h"
#include "enemies/jel/Jels.h"
#include "player/Zudoz.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"
#include "world/hazards/DangerZone.h"

RT_REGISTER(JelBarrier)

namespace {

constexpr double kHealth = 20;
constexpr double kCoolDown = 4;
constexpr double kLook = 1;  // the sub-image it shows
// In front of Zudoz once it stands 8 px or more below him.
constexpr enemies::DepthRule kDepth{.inFront = 1, .behind = 4, .frontBand = 4, .backBand = 8};

}  // namespace

void JelBarrier::describe(rt::TypeBuilder<JelBarrier>& t) {
  RT_FIELDS(t, curHealth, getHit).collision(&JelBarrier::lit).collision(&JelBarrier::struck);
}

JelBarrier::JelBarrier() {
  sprite = rt::sprite("spr_JelBarrier");
  solid = true;
}

void JelBarrier::onCreate() {
  rt::create<DangerZone>(x, y);
  startGrowing();
  curHealth = kHealth;
  getHit = 0;
  frameIndex = kLook;
  frameSpeed = 0;
  // Made where another barrier stands, it bursts at once (and leaves its marker).
  if (rt::atPoint<JelBarrier>(x, y, this)) destroy();
}

void JelBarrier::onFrame() {
  fade();
  depthByZudoz(kDepth);
  grow();
  if (getHit > 0) getHit -= 1;
  if (getHit <= 0 && tint != rt::kWhite) tint = rt::kWhite;
  if (curHealth <= 0) destroy();
}

void JelBarrier::onDestroy() {
  rt::create<Slime_small>(x, y);
  rt::create<Slime_small>(x, y);
  rt::create<Slime_medium>(x, y);
  rt::create<Slime_medium>(x, y);
}

// No handler runs and every field stays: a growing barrier goes on growing as a mine, a grown one is armed.
// It takes the mine's own look and lets the way free.
void JelBarrier::lit(Flame_small&) {
  JelMine* mine = rt::changeType<JelMine>(*this, false);
  if (!mine) return;
  mine->takeLook();
  mine->solid = false;
}

void JelBarrier::struck(Sword&) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z || !rt::realEq(getHit, 0)) return;
  static const rt::Sound& hit = rt::Sounds::get(jel::kHitSounds[1]);
  shell::playSound(hit);
  rt::create<Damage>(x, y)->enemyDamage = z->maxAttackPower;
  rt::create<Slime_small>(x, y);
  getHit = kCoolDown;
  curHealth -= z->maxAttackPower;
}
