// The enemy base: its sheet's fields, the steps of creation and the reactions every enemy inherits (the paw's
// knock-back request and the two shots).
#include "enemies/base/EnemyParent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "player/Zudoz.h"
#include "player/effects/Damage.h"
#include "player/effects/StillEffects.h"
#include "player/hitboxes/Action.h"
#include "player/shots/Shots.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "world/hazards/DangerZone.h"

RT_REGISTER_FAMILY(EnemyParent)

namespace {

// Tested with a strict greater-than, so damage of exactly 0.1 counts as a floor hit, with the
// floor's cool-down and tint.
constexpr double kShotFloor = 0.1;  // what a shot does at the least
constexpr double kShotCoolDown = 3, kShotCoolDownAtFloor = 2;
constexpr double kCrystalBound = 20, kCrystalCertain = 1;
constexpr double kCrystalBelowEnemy = 20;  // where the crystal stands, below the enemy's position
// A draw over more whole numbers than this asks for this many: a crystal is all but impossible either way.
constexpr double kWidestDraw = 9007199254740992.0;  // 2^53
constexpr rt::Color kIceTint = rt::Color::rgb(0x0080FF), kIceFloorTint = rt::Color::rgb(0x80FFFF);
constexpr rt::Color kFireTint = rt::Color::rgb(0xFF0000);

// Whether a landed ice hit leaves a crystal: a whole number from 0 to floor(20 - cleverness) of at most 1, so
// certain once that bound is 1 or less (no empty range is ever drawn from).
bool iceCrystalDrawn(double cleverness) {
  // Cleverness 5.5 gives floor(14.5) = 14, a draw from 0 to 14, where 0 and 1 leave a crystal: 2
  // chances in 15. At 18 it is 2 in 3, and from 19 up it is certain.
  const double upper = std::floor(kCrystalBound - cleverness);
  // Written as a negated test so that a NaN bound also returns here and never reaches the integer
  // cast.
  if (!(upper > kCrystalCertain)) return true;
  // Capped before the cast, since converting a double too large for 64 bits is undefined.
  const auto top = static_cast<std::int64_t>(std::min(upper, kWidestDraw));
  return rt::world().random().whole(0, top) <= kCrystalCertain;
}

}  // namespace

void EnemyParent::describe(rt::TypeBuilder<EnemyParent>& t) {
  RT_FIELDS(t, maxHealth, curHealth, maxStamina, curStamina, meActive, getHit, maxPower, curPower, maxDefense,
            curDefense, damageP, appear, sightRadius, seeingZudoz, listenRadius);
  RT_FIELDS(t, canMove, maxSpeed, curSpeed, myDirection, myDirectionTurnTimerMax, myDirectionTurnTimer, moveTimerMax,
            moveTimer, i, canDash, dashTimer, dashDistance, rebound);
  RT_FIELDS(t, canRoll, rollPhase, rollTimerMax, rollTimerLoad, bounceTimer, bounceTimerMax, rollSpeedMax,
            rollDropCount, canSwim, canJump, canClimb, canFly);
  RT_FIELDS(t, canHurtOnTouch, hurtAgainTimer, normalHit, dashHit, criticalHit, hitLoader, canMeleeAttack, meleeTimer,
            normalShot, tripleShot, criticalShot, shotLoader, canRangedAttack, rangeTimer);
  RT_FIELDS(t, canSummon, summonTimerMax, summonTimer, summonSpeed, canHeal, canDrain, canLayTrap, canPoisonCloud,
            canFireball, canSummonMonster, canSummonShot, shotType, monster);
  RT_FIELDS(t, isToxic, poisonPower, poisonHits, isCold, isSalty, saltPower, saltHits, isElectric, isBurning, firePower,
            fireHits, waterPower, earthPower, boltPower, isDry, waterEffectTimer)
      .collision(&EnemyParent::shove)
      .collision(&EnemyParent::takeIceShot)
      .collision(&EnemyParent::takeFireShot);
}

// Flags are stored as reals and only 1 counts as set: a 2 reads as off here, though it would pass
// a test for nonzero.
bool EnemyParent::on(double flag) { return rt::realEq(flag, 1); }

// --- Creation ---

void EnemyParent::leaveDangerMarker() { rt::create<DangerZone>(x, y); }

double EnemyParent::playthrough() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->myPlaythrough : 0;
}

// The sheet is cleared before anything is filled in, so whatever a member sets for itself, such as
// canMove, must come after this call or it is wiped.
double EnemyParent::startSheet(const enemies::Stats& stats, const char* spriteName, const enemies::Movement& m) {
  leaveDangerMarker();
  clearSheet();
  const double p = playthrough();
  takeStats(stats, p);
  takeLooks(spriteName);
  takeMovement(m);
  return p;
}

void EnemyParent::takeStats(const enemies::Stats& stats, double p) {
  maxHealth = stats.maxHealth.at(p);
  curHealth = maxHealth;
  // Stamina is the one stat here that does not scale with the playthrough.
  maxStamina = stats.maxStamina;
  curStamina = maxStamina;
  maxPower = stats.maxPower.at(p);
  curPower = maxPower;
  maxDefense = stats.maxDefense.at(p);
  curDefense = maxDefense;
}

void EnemyParent::takeMovement(const enemies::Movement& m) {
  sightRadius = m.sightRadius;
  maxSpeed = m.maxSpeed;
  curSpeed = maxSpeed;
  myDirectionTurnTimerMax = m.turnTimerMax;
  // Where turnTimer runs each frame, a maximum of 30 gives the first random turn on the 29th
  // unseen frame, when the count reaches 1.
  myDirectionTurnTimer = myDirectionTurnTimerMax;
  moveTimerMax = m.moveTimerMax;
  // With a maximum of 10, a full start waits six frames of hop (9 down to 4) and moves on the next
  // three, below 10 / 2.5 = 4. A start at 0 moves on the first frame, then refills.
  moveTimer = m.hopStartFull ? moveTimerMax : 0;
  i = static_cast<double>(rt::world().random().whole(1, 4));
  dashDistance = m.dashDistance;
}

void EnemyParent::takeLooks(const char* spriteName) {
  sprite = rt::sprite(spriteName);
  // All facings share one sprite; drawByFacing tells them apart by sub-image, so the animation has
  // to stand still.
  rightSprite = upSprite = leftSprite = downSprite = sprite;
  frameIndex = 0;
  frameSpeed = 0;
}

// --- The reactions every enemy inherits ---

void EnemyParent::shove(Action&) {
  // Only a request: reboundJump carries out the move and clears the flag.
  if (on(canMove)) rebound = 1;
}

// Callers check first that getHit is 0. Damage of -2 still takes 0.1, so strong resistances never
// turn a shot into healing, while damageP keeps the raw -2.
bool EnemyParent::shotHit(double damage, rt::Color hitTint, rt::Color floorTint) {
  damageP = damage;
  const bool above = damageP > kShotFloor;
  const double taken = above ? damageP : kShotFloor;
  rt::create<Damage>(x, y)->enemyDamage = taken;
  // Nothing dies here; the enemy's own frame code tests the health later.
  curHealth -= taken;
  getHit = above ? kShotCoolDown : kShotCoolDownAtFloor;
  if (Zudoz* z = rt::first<Zudoz>()) z->curStamina -= 1;
  tint = above ? hitTint : floorTint;
  return above;
}

void EnemyParent::takeIceShot(IceArrow_Shot& shot) {
  if (on(canMove)) rebound = 1;
  if (rt::realEq(getHit, 0)) {
    // Fire power adds to ice damage: a shot of 6 against fire 5, salt 2 and water 0 does 6 + 5 - 2
    // = 9.
    const bool above = shotHit(shot.myPower + firePower - (saltPower + waterPower), kIceTint, kIceFloorTint);
    const Zudoz* z = rt::first<Zudoz>();
    // A floor hit never leaves a crystal, and no random number is drawn for it.
    if (above && z && iceCrystalDrawn(z->myCleverness)) rt::create<IceCrystal>(x, y + kCrystalBelowEnemy);
  }
  // Spent even when the cool-down kept it from hurting.
  shot.destroy();
}

void EnemyParent::takeFireShot(Fireball_Shot& shot) {
  // A burning enemy ignores the shot altogether: no knock-back, no damage, and the shot is not
  // destroyed.
  if (!on(isBurning)) {
    if (on(canMove)) rebound = 1;
    // Both tints are the same, so a floor hit differs only in its damage and shorter cool-down.
    if (rt::realEq(getHit, 0)) shotHit(shot.myPower + boltPower - (firePower + waterPower), kFireTint, kFireTint);
  }
  shot.destroy();
}
