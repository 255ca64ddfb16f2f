// How enemies and Zudoz hurt each other, all in the enemies' collision handlers: the touch that takes his
// hearts once his invulnerability has run out and may load his status channels, and the sword and flame hits
// that take the enemy's health outside its hit cool-down. A hit's damage shows at the next death test.
#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace {

constexpr double kPlayer = 5;  // a damage number's aim at the player
constexpr double kTenth = 0.1, kOne = 1;
constexpr double kLoadedCounter = 20;  // a load starts an idle channel's counter here
constexpr double kFireShare = 1.5, kPoisonShare = 1 / 2.5;
constexpr int kMostHarmlessFlames = 6;
constexpr double kFlameSpreadX = 15, kFlameAbove = 10, kFlameBelow = 15;
constexpr double kClevernessShare = 14.3;  // a flame's damage grows by his cleverness over this

// One status channel as a load sees it: its power, hits and counter, and the share of the enemy's power it
// adds onto a power of 1 or more.
void load(double& power, double& hits, double& counter, double share, double addPower, double addHits) {
  power += power < 1 ? addPower : addPower * share;
  hits += addHits;
  if (rt::realEq(counter, 0)) counter = kLoadedCounter;
}

// The hearts a touch takes, shown over him as his red number drifting away, with the blood and his
// invulnerability.
void take(Zudoz& z, double hearts, enemies::TouchBlood blood) {
  Damage* number = rt::create<Damage>(z.x, z.y);
  number->playerDamage = hearts;
  number->myAim = kPlayer;
  number->drift();
  z.curHearts -= hearts;
  if (blood == enemies::TouchBlood::Medium)
    rt::create<Blood_medium>(z.x, z.y);
  else
    rt::create<Blood_small>(z.x, z.y);
  z.hitTimer = z.hitTimerMax;
}

}  // namespace

double EnemyParent::protectionOf(const Zudoz& z) { return z.myProtection + z.armorAddProtection; }

double EnemyParent::touchValue(enemies::TouchMinimum rule, double d, double taken) {
  switch (rule) {
    case enemies::TouchMinimum::OneBelowTenth:
      return d > kTenth ? taken : kOne;
    case enemies::TouchMinimum::TenthFloor:
      return d > kTenth ? taken : kTenth;
    case enemies::TouchMinimum::OneFloor:
      return d > kOne ? taken : kOne;
    case enemies::TouchMinimum::None:
      break;
  }
  return taken;
}

void EnemyParent::hurt(Zudoz& z, double damage, enemies::TouchBlood blood) {
  z.damageP = damage;
  // Exactly 0 hurts nothing and leaves him open; a negative value takes one heart.
  if (z.damageP > 0) take(z, z.damageP, blood);
  if (z.damageP < 0) take(z, kOne, enemies::TouchBlood::Medium);
}

void EnemyParent::loadFire(Zudoz& z, double power, double hits) {
  load(z.firePower, z.fireHits, z.fireCounter, kFireShare, power, hits);
}

void EnemyParent::loadPoison(Zudoz& z, double power, double hits) {
  load(z.poisonPower, z.poisonHits, z.poisonCounter, kPoisonShare, power, hits);
}

bool EnemyParent::swordContact() {
  rt::create<Slime_small>(x, y);
  if (on(canMove)) rebound = 1;
  return rt::realEq(getHit, 0);
}

void EnemyParent::swordHit(double power, const enemies::SwordRule& rule) {
  damageP = power - curDefense;
  const bool atMinimum = rule.minimum && damageP <= *rule.minimum;
  if (!rule.minimum && damageP <= 0) return;  // without a minimum only a hit above 0 lands
  const double taken = atMinimum ? *rule.minimum : damageP;
  rt::create<Damage>(x, y)->enemyDamage = taken;
  curHealth -= taken;
  getHit = atMinimum ? rule.coolDownAtMinimum : rule.coolDown;
  if (rule.stamina == enemies::StaminaCost::Own)
    curStamina -= 1;
  else if (Zudoz* z = rt::first<Zudoz>())
    z->curStamina -= 1;
}

double EnemyParent::flameDamage(const Zudoz& z, double plain, double fireWeight) {
  return plain + z.myFireAddiction * fireWeight + z.myCleverness / kClevernessShare;
}

Flame_small* EnemyParent::flameAround() {
  rt::Random& random = rt::world().random();
  const double fx = x + random.realRange(-kFlameSpreadX, kFlameSpreadX);
  const double fy = y + random.realRange(-kFlameAbove, kFlameBelow);
  return rt::create<Flame_small>(fx, fy);
}

void EnemyParent::flameHit(Flame_small& flame, double damage, double coolDown) {
  damageP = damage;
  if (on(isBurning) || !on(flame.zudozMade)) return;
  if (rt::realEq(getHit, 0)) {
    curHealth -= damageP;
    rt::create<Damage>(x, y)->enemyDamage = damageP;
    // A few harmless flames show the burn.
    for (auto n = rt::world().random().whole(0, kMostHarmlessFlames); n > 0; --n) flameAround()->active = 1;
    if (on(canMove)) rebound = 1;
    getHit = coolDown;
  }
  flame.destroy();
}
