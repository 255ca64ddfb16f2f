// Zudoz's afflictions: the status channels that tick every frame of his end handler while he lives, the bars
// that show them under him, and the oath auras he sheds. Attackers load a channel (power, hits, and the counter
// when it is idle); each tick has its own effect. Counters are compared strictly: their remainders after many
// subtractions decide the periods, as the tables of the game's balance were measured.
#include <cmath>
#include <iterator>

#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/StillEffects.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Random.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

namespace {

constexpr double kFireTick = 20, kFirePerFrame = 3, kFireMaxHits = 20;
constexpr double kIceCrystalHits = 20, kIceTick = 30, kIcePerFrame = 0.3, kWaterShare = 10.378;
constexpr double kSaltTick = 25, kSaltReleaseAddiction = 45, kSaltLateRelease = 9;
constexpr double kBoltTick = 15, kBoltOverloadHits = 20, kBoltAfterOverload = 10, kBoltSlowAddiction = 9;
constexpr double kBoltHitsStep = 13.234;
constexpr double kPoisonTick = 20, kPoisonMaxHits = 20;
constexpr double kTempoTick = 20;
constexpr double kDeathLoad = 20, kDeathHearts = 3, kDeathDecay = 38;
constexpr double kProtectorWear = 0.25;
constexpr rt::Color kBurnTint = rt::Color::rgb(0x800080);

rt::Random& rng() { return rt::world().random(); }

// A number over Zudoz for a tick: the value it shows follows his fire and poison strength.
void tickNumber(const Zudoz& z) { rt::create<Damage>(z.x, z.y)->myAim = 5; }

// A protector that wears off by itself and takes one hit of its channel per frame, paying 1 for it. The poison
// protector only counts above 1.
void wearProtector(double& protector, double& hits, double floor) {
  if (protector <= floor) return;
  protector -= kProtectorWear;
  if (hits > 0) {
    hits -= 1;
    protector -= 1;
  }
  if (protector < floor) protector = 0;
}

void fire(Zudoz& z) {
  if (z.fireHits > 0 && z.fireCounter <= 0) {
    Flame_small* flame = rt::create<Flame_small>(z.x, z.y - 40);
    flame->effect = 1;
    flame->tint = kBurnTint;
    tickNumber(z);
    z.fireCounter = kFireTick;
    z.fireHits -= 1;
  }
  if (z.fireHits > kFireMaxHits) z.fireHits = kFireMaxHits;
  if (z.fireCounter > 0 && (z.flameProtector < 1 || z.fireResistence < 1)) z.fireCounter -= kFirePerFrame;
  if (z.fireHits < 1) z.firePower = 0;
}

// False when the ice has grown into a crystal, which ends the end handler for this frame.
bool ice(Zudoz& z) {
  if (z.iceHits >= kIceCrystalHits) {
    rt::create<IceCrystal>(z.x, z.y + 22)->depth = z.depth - 2;
    z.iceHits = z.iceCounter = 0;
    return false;
  }
  if (z.iceHits > 0 && z.iceCounter <= 0) {
    z.curHearts -= z.icePower - z.myWaterAddiction / kWaterShare;
    tickNumber(z);
    z.iceHits -= 1;
    z.iceCounter = kIceTick;
  }
  if (z.iceCounter > 0 && (z.iceResistence < 1 || z.saltProtector < 1)) z.iceCounter -= kIcePerFrame;
  if (z.iceHits < 1) z.iceHits = z.icePower = 0;
  if (z.iceResistence > 0) {
    if (z.icePower > 0) {
      z.iceResistence -= z.icePower;
      z.icePower -= 1;
    } else {
      z.iceResistence -= kProtectorWear;
    }
    if (z.iceHits > 0) {
      z.iceHits -= 1;
      z.iceResistence -= 1;
    }
    if (z.iceResistence < 0) z.iceResistence = 0;
  }
  wearProtector(z.saltProtector, z.iceHits, 0);
  return true;
}

// The salt hold: from the first expiry with salt left to the first expiry after it is used up. Every expiry
// takes its share, so the amount keeps falling below 0 afterwards.
void salt(Zudoz& z) {
  const double e = z.myEarthAddiction;
  const double share = 1 + e / 12;
  if (z.saltHits > 0 && z.saltCounter <= 0) {
    z.saltStop = 1;
    z.saltCounter = kSaltTick;
    z.saltHits -= share;
  }
  const double releaseAt = e <= kSaltReleaseAddiction ? 5 + e / 10 : kSaltLateRelease;
  if (z.saltHits <= releaseAt && z.saltCounter <= 0) {
    z.saltStop = 0;
    z.saltCounter = kSaltTick;
    z.saltHits -= share;
  }
  if (z.saltCounter > 0) z.saltCounter -= e / 2;
  if (z.saltHits < 1) z.saltPower = 0;
}

void boltStrike(Zudoz& z, double hearts, int sparks, double knockBack) {
  tickNumber(z);
  z.curHearts -= hearts;
  for (int n = 0; n < sparks; ++n) rt::create<BoltFX>(z.x, z.y - 25);
  z.boltCounter = kBoltTick;
  if (rt::realEq(z.rebound, 0)) {
    z.rebound = knockBack;
    z.reboundDir = z.direction - 180;
  }
}

void bolt(Zudoz& z) {
  const double a = z.myAirAddiction;
  if (z.boltCounter > 0 && z.hitTimer < 1) z.boltCounter -= a < kBoltSlowAddiction ? 9 + a / 9 : 1;
  if (z.boltHits > kBoltOverloadHits) {
    const int sparks = static_cast<int>(rng().whole(2, 6));
    z.boltHits = kBoltAfterOverload;
    boltStrike(z, z.boltPower * 4 + z.waterProtector / 30, sparks, 5);
  }
  if (z.boltHits > 0 && z.boltCounter <= 0) {
    z.boltHits -= std::floor(1 + a / kBoltHitsStep);
    boltStrike(z, z.boltPower + z.waterProtector / 60, 1, 3);
  }
  if (z.boltHits < 1) z.boltPower = 0;
  wearProtector(z.boltProtector, z.boltHits, 0);
}

void poison(Zudoz& z) {
  if (z.poisonHits > 0 && z.poisonCounter <= 0) {
    rt::create<PoisonHit>(z.x, z.y);
    tickNumber(z);
    z.curHearts -= z.poisonPower;
    z.poisonCounter = kPoisonTick;
    z.poisonHits -= 1;
  }
  if (z.poisonHits > kPoisonMaxHits) z.poisonHits = kPoisonMaxHits;
  if (z.poisonCounter > 0) z.poisonCounter -= 0.25 - z.myLifeAddiction / 100;
  if (z.poisonHits < 1) z.poisonPower = 0;
  wearProtector(z.poisonProtector, z.poisonHits, 1);
}

void tempo(Zudoz& z) {
  if (z.tempoHits > 0 && z.tempoCounter <= 0) {
    z.tempoCounter = kTempoTick;
    z.tempoHits -= 1;
  }
  if (z.tempoHits < 1) z.tempoPower = 0;
  if (z.tempoCounter > 0) z.tempoCounter -= 1;
}

// A death load beyond what the playthrough allows leaves him exactly three hearts, from more or from fewer.
void death(Zudoz& z) {
  const GameMaster* master = rt::first<GameMaster>();
  if (master && z.deathHits > kDeathLoad - master->myPlaythrough) {
    z.curHearts = kDeathHearts;
    z.deathHits = 0;
  }
  if (z.deathHits > 0) z.deathHits -= z.myLifeAddiction / kDeathDecay;
  if (z.deathHits < 0) z.deathHits = 0;
}

// The bars under Zudoz, one per running channel, top to bottom.
struct StatusBar {
  double Zudoz::*hits;
  double top;
  rt::Color outer, inner;
  int symbol;
  double symbolY;
};

const StatusBar kStatusBars[] = {
    {&Zudoz::poisonHits, 49, rt::Color::rgb(0x808000), rt::Color::rgb(0x00FF00), 0, 51},
    {&Zudoz::fireHits, 55, rt::Color::rgb(0xFFA040), rt::Color::rgb(0xFF0000), 1, 57},
    {&Zudoz::deathHits, 61, rt::Color::rgb(0x808080), rt::Color::rgb(0x000000), 5, 62},
    {&Zudoz::iceHits, 67, rt::Color::rgb(0x0000FF), rt::Color::rgb(0x00FFFF), 2, 67},
    {&Zudoz::boltHits, 73, rt::Color::rgb(0x404040), rt::Color::rgb(0xFFFF00), 4, 74},
    {&Zudoz::saltHits, 79, rt::Color::rgb(0x800000), rt::Color::rgb(0x808000), 3, 80},
};

// Just in front of or just behind him, with equal chance.
double besideDepth(const Zudoz& z) { return z.depth + (rng().whole(0, 1) == 0 ? -1 : 1); }

// The roll an aura makes each frame: a whole number from 0 to its addiction's whole part + 10. Beyond
// kWidestRoll either way the rolls that make an aura are as unlikely as ever.
constexpr std::int64_t kWidestRoll = std::int64_t{1} << 62;
std::int64_t auraRoll(double addiction) {
  return rng().whole(0, rt::clampedWhole(std::floor(addiction), -kWidestRoll, kWidestRoll) + 10);
}

// The life of the one flame the fire aura sheds this frame, or 0 for none.
double auraFlameLife(std::int64_t n, double f) {
  if (n == 1 && f > 5) return 2 + f / 2;
  if ((n == 2 || n == 10) && f > 10) return 6 + f / 1.5;
  if ((n == 5 || n == 11 || n == 15) && f > 20) return 6 + f / 1.5;
  return 0;
}

// A speck of an oath aura somewhere on his body.
template <class Speck>
Speck* speckNear(const Zudoz& z) {
  const double u = rng().realRange(-36, 36);
  const double v = rng().realRange(-24, 24);
  return rt::create<Speck>(z.x + u, z.y + v);
}

}  // namespace

bool Zudoz::tickChannels() {
  fire(*this);
  if (!ice(*this)) return false;
  salt(*this);
  bolt(*this);
  poison(*this);
  tempo(*this);
  death(*this);
  return true;
}

void Zudoz::drawStatusBars() {
  static const rt::Sprite* const symbols = rt::sprite("spr_StatusSymbolsEff");
  for (const StatusBar& bar : kStatusBars) {
    const double h = this->*bar.hits;
    if (h <= 0) continue;
    const double top = y + bar.top;
    rt::fillRect(x - 6 - 10 * h, top, x + 6 + 10 * h, top + 4, bar.outer);
    rt::fillRect(x - 5 - 10 * h, top + 1, x + 5 + 10 * h, top + 3, bar.inner);
    rt::drawSprite(symbols, bar.symbol, x, y + bar.symbolY);
  }
}

void Zudoz::emitAuras() {
  const double c = myCleverness;
  if (rt::realEq(oathWater, 0) && (rt::realEq(oathFire, 1) || myFireAddiction > 12)) {
    if (const double life = auraFlameLife(auraRoll(myFireAddiction), myFireAddiction); life > 0) {
      const double reach = 2 + c / 20;
      Flame_small* flame = rt::create<Flame_small>(x, y + 10 + rng().realRange(-reach, reach));
      flame->zudozMade = 1;
      flame->xScale = flame->yScale = c < 20 ? 0.5 + c / 20 : 1;
      flame->depth = besideDepth(*this);
      flame->counter = life;
      // Never one of the four push directions, so an aura flame only rises.
      flame->shotDir = rng().realRange(0, 359);
      flame->shotPower = myFireAddiction / 14;
    }
  }
  if (rt::realEq(oathFire, 0) && rt::realEq(oathWater, 1) && auraRoll(myWaterAddiction) == 1 && myWaterAddiction > 5) {
    rt::create<IceFlake>(x, y)->depth = besideDepth(*this);
    if (myWaterAddiction > 10) rt::create<IceFlake>(x, y)->depth = besideDepth(*this);
  }
  if (rt::realEq(oathBolt, 0) && rt::realEq(oathSalt, 1) && auraRoll(myEarthAddiction) == 1 && myEarthAddiction > 5)
    speckNear<SaltPowder>(*this)->depth = depth + 1;
  if (rt::realEq(oathSalt, 0) && rt::realEq(oathBolt, 1) && auraRoll(myAirAddiction) == 1 && myAirAddiction > 5)
    speckNear<BoltAttack>(*this)->depth = besideDepth(*this);
}
