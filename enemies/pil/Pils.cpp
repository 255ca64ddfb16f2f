#include "enemies/pil/Pils.h"

#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/Pills.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"
#include "world/hazards/PoisonFields.h"

RT_REGISTER_FAMILY(PilFamily)
RT_REGISTER(ToxicPil)
RT_REGISTER(PoisonPil)
RT_REGISTER(PurplePil)
RT_REGISTER(E_Pil)
RT_REGISTER(Pil_Brown)
RT_REGISTER(Pil_Yellow)
RT_REGISTER(FirePil)
RT_REGISTER(BurnPil)
RT_REGISTER(DeathPil)

namespace {

using enemies::Drop;
using enemies::Spread;

// What every Pil moves by: a chase 2 px a hop faster than it roams, hops that start full, no close-in step and
// no dash, a jump back of twice its speed and 20 px, the fade at 250 px. The rows give speed, sight, the turn
// timer, the hop cycle, the aim below his position, how far he must be off an axis, and the chase form.
constexpr enemies::Movement pilMoves(double maxSpeed, double sightRadius, double turnTimerMax, double moveTimerMax,
                                     double aimOffset, enemies::Threshold threshold = {1, 0},
                                     std::optional<double> sideStep = 3) {
  return {.maxSpeed = maxSpeed,
          .chaseBonus = 2,
          .sightRadius = sightRadius,
          .turnTimerMax = turnTimerMax,
          .moveTimerMax = moveTimerMax,
          .hopStartFull = true,
          .aimOffset = aimOffset,
          .threshold = threshold,
          .sideStep = sideStep,
          .reboundConstant = 20};
}

// The touch's minimum and blood, the 0.25 minimum of the sword (which strikes with his full power) and the
// cool-downs a hit and a hit at the minimum start.
constexpr enemies::Combat pilCombat(double coolDown, double coolDownAtMinimum) {
  return {.touch = enemies::TouchMinimum::OneBelowTenth,
          .blood = enemies::TouchBlood::Small,
          .sword = {.minimum = 0.25, .coolDown = coolDown, .coolDownAtMinimum = coolDownAtMinimum},
          .flameCoolDown = 4};
}
constexpr enemies::Combat kPilCombat = pilCombat(5, 3);

constexpr int kPoisonTouchOneIn = 3, kBurnTouchOneIn = 2;
constexpr double kFlamePlain = 0.4, kFlameFireWeight = 1 / 2.5;  // his flames: 0.4 + F / 2.5 + C / 14.3
constexpr double kSummonStop = 30;
// A BurnPil's volley: ten flames at twice its speed, each of three burn ticks, and 20 frames untouchable after.
constexpr enemies::Volley kBurnVolley{.flames = 10, .speedOfMax = 2, .fireHits = 3, .coolDown = 20};
// Its pop of death is heard only near him, falling off from 20 px to nothing at 90.
constexpr const char* kDeathSound = "snd_PilDeath";
constexpr double kHeardWithin = 90, kHeardInFull = 20;

// What every dying Pil leaves, then the items of its row, each by its chance. A cure lands a little off it,
// at one of a few fixed offsets.
constexpr Spread kNone{}, kSlimeUp{-40, -40};
constexpr double kPillsX[] = {-10, -5, 10}, kPillsY[] = {-10, 10};
constexpr Spread kPillsDx{.oneOf = kPillsX}, kPillsDy{.oneOf = kPillsY};
constexpr Drop kRemains[] = {
    {&Slime_small::typeInfo}, {&Slime_small::typeInfo, 1, kNone, kSlimeUp}, {&Blood_small::typeInfo}};
constexpr Drop kPilDrops[] = {{&Pills::typeInfo, 4, kPillsDx, kPillsDy}, {&Heart_5::typeInfo, 2}};
constexpr Drop kFirePilDrops[] = {{&Heart_5::typeInfo, 2}};
constexpr Drop kBurnPilDrops[] = {{&Heart_5::typeInfo}, {&Heart_5::typeInfo, 2}};

// The table.
constexpr PilRow kToxicPil{.sprite = "spr_ToxicPil",
                           .stats = {{15}, {9}, {3.8}, 18},
                           .poisonPower = {3.25},
                           .poisonHits = {1, 3},
                           .isToxic = 1,
                           .summonTimerMax = 20,
                           .summonSpeed = 2,
                           .casting = PilCasting::Clouds,
                           .movement = pilMoves(5.9, 100, 45, 10, 18, {0.5, 0}),
                           .combat = kPilCombat,
                           .flamesHurt = true,
                           .drops = kPilDrops};
constexpr PilRow kPoisonPil{.sprite = "spr_PoisonPil",
                            .stats = {{16}, {8}, {3.42}, 18},
                            .poisonPower = {2.245},
                            .poisonHits = {1, 2},
                            .isToxic = 1,
                            .summonTimerMax = 20,
                            .summonSpeed = 2,
                            .casting = PilCasting::Clouds,
                            .movement = pilMoves(4.9, 110, 25, 12, 10),
                            .combat = kPilCombat,
                            .flamesHurt = true,
                            .drops = kPilDrops};
constexpr PilRow kPurplePil{.sprite = "spr_PurplePil",
                            .stats = {{5}, {4}, {0.8}, 18},
                            .poisonPower = {1.25},
                            .poisonHits = {1, 4},
                            .isToxic = 1,
                            .summonTimerMax = 20,
                            .summonSpeed = 2,
                            .casting = PilCasting::Clouds,
                            .movement = pilMoves(5.5, 100, 55, 20, 0),
                            .combat = kPilCombat,
                            .flamesHurt = true,
                            .drops = kPilDrops};
constexpr PilRow kE_Pil{.sprite = "spr_E_Pil",
                        .stats = {{3}, {1}, {0.5}, 13},
                        .poisonPower = {1},
                        .poisonHits = {1, 2},
                        .isToxic = 1,
                        .summonTimerMax = 30,
                        .summonSpeed = 0.6,
                        .casting = PilCasting::Clouds,
                        .movement = pilMoves(4, 100, 75, 25, 0),
                        .combat = kPilCombat,
                        .flamesHurt = true,
                        .drops = kPilDrops};
constexpr PilRow kPil_Brown{.sprite = "spr_Pil_Brown",
                            .stats = {{14}, {4.5}, {5.5}, 13},
                            .poisonPower = {1},
                            .poisonHits = {1, 2},
                            .summonTimerMax = 30,
                            .summonSpeed = 0.6,
                            .movement = pilMoves(3.5, 70, 30, 12, 0, {0, 2}, std::nullopt),
                            .combat = kPilCombat,
                            .flamesHurt = true,
                            .drops = kPilDrops};
constexpr PilRow kPil_Yellow{.sprite = "spr_Pil_Yellow",
                             .stats = {{16}, {5.5}, {4.5}, 13},
                             .poisonPower = {1},
                             .poisonHits = {1, 2},
                             .summonTimerMax = 30,
                             .summonSpeed = 0.6,
                             .movement = pilMoves(5.5, 120, 20, 6, 0),
                             .combat = kPilCombat,
                             .flamesHurt = true,
                             .drops = kPilDrops};
constexpr PilRow kFirePil{.sprite = "spr_FirePil",
                          .stats = {{7}, {4}, {2.5}, 18},
                          .poisonPower = {1},
                          .poisonHits = {1, 4},
                          .firePower = {1.5},
                          .isToxic = 1,
                          .isBurning = 1,
                          .summonTimerMax = 20,
                          .summonSpeed = 2,
                          .casting = PilCasting::Clouds,
                          .movement = pilMoves(5.9, 110, 55, 18, 0),
                          .combat = pilCombat(3, 10),
                          .drops = kFirePilDrops};
constexpr PilRow kBurnPil{.sprite = "spr_BurnPil",
                          .stats = {{5.5}, {5.5}, {2.5}, 18},
                          .poisonPower = {1.5},
                          .poisonHits = {1, 4},
                          .firePower = {2},
                          .fireHits = {1, 3},
                          .isToxic = 1,
                          .isBurning = 1,
                          .canFireball = 1,
                          .rebound = 1,
                          .summonTimerMax = 40,
                          .summonSpeed = 2,
                          .casting = PilCasting::Volley,
                          .movement = pilMoves(4, 100, 25, 12, 10),
                          .combat = pilCombat(10, 10),
                          .burnsOnTouch = true,
                          .drops = kBurnPilDrops};

// A member that hops, casts and fights as `behaviour` does, with the sheet of `strength`: its health, power,
// defence and stamina, its poison and fire, and its flags.
constexpr PilRow withStrengthOf(PilRow behaviour, const PilRow& strength, const char* sprite) {
  behaviour.sprite = sprite;
  behaviour.stats = strength.stats;
  behaviour.poisonPower = strength.poisonPower;
  behaviour.poisonHits = strength.poisonHits;
  behaviour.firePower = strength.firePower;
  behaviour.fireHits = strength.fireHits;
  behaviour.isToxic = strength.isToxic;
  behaviour.isBurning = strength.isBurning;
  behaviour.canFireball = strength.canFireball;
  return behaviour;
}
constexpr PilRow kDeathPil = withStrengthOf(kE_Pil, kToxicPil, "spr_DeathPil");

}  // namespace

// Its sprite from the start, as the room files show it; its creation takes up its looks in full.
PilFamily::PilFamily(const PilRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

ToxicPil::ToxicPil() : PilFamily(kToxicPil) {}
PoisonPil::PoisonPil() : PilFamily(kPoisonPil) {}
PurplePil::PurplePil() : PilFamily(kPurplePil) {}
E_Pil::E_Pil() : PilFamily(kE_Pil) {}
Pil_Brown::Pil_Brown() : PilFamily(kPil_Brown) {}
Pil_Yellow::Pil_Yellow() : PilFamily(kPil_Yellow) {}
FirePil::FirePil() : PilFamily(kFirePil) {}
BurnPil::BurnPil() : PilFamily(kBurnPil) {}
DeathPil::DeathPil() : PilFamily(kDeathPil) {}

void PilFamily::describe(rt::TypeBuilder<PilFamily>& t) {
  RT_FIELDS(t, summonStopMax, summonStop)
      .collision(&PilFamily::touch)
      .collision(&PilFamily::struck)
      .collision(&PilFamily::burnt);
}

void PilFamily::onCreate() {
  const double p = startSheet(row_.stats, row_.sprite, row_.movement);
  canMove = 1;
  canHurtOnTouch = 1;
  rebound = row_.rebound;
  canSummon = 1;
  canPoisonCloud = 1;  // it casts only where its row says
  canFireball = row_.canFireball;
  monster = enemies::kPlainMonster;  // never made: no Pil summons a monster
  summonTimerMax = row_.summonTimerMax;
  summonTimer = summonTimerMax;
  summonSpeed = row_.summonSpeed;
  summonStopMax = kSummonStop;
  summonStop = summonStopMax;
  isToxic = row_.isToxic;
  isBurning = row_.isBurning;
  poisonPower = row_.poisonPower.at(p);
  poisonHits = row_.poisonHits.at(p);
  firePower = row_.firePower.at(p);
  fireHits = row_.fireHits.at(p);
}

void PilFamily::onFrame() {
  walk(row_.movement);
  cast();
  fade(row_.movement.fadeRadius);
  shedFlames();  // the burning ones
  deathTest();
}

// Its summon timer, on every frame of its life wherever it is, seen or not.
void PilFamily::cast() {
  if (row_.casting == PilCasting::None) return;
  if (summonStop > 0) summonStop -= 1;
  if (row_.casting == PilCasting::Clouds) {
    if (castCloud()) summonStop = summonStopMax;
  } else {
    castVolley(kBurnVolley);
  }
}

void PilFamily::onEndFrame() { frameEnd(enemies::kPlainFrameEnd); }

void PilFamily::onDraw() { drawByFacing(); }

void PilFamily::onDestroy() {
  if (!killed()) return;
  drop(kRemains);
  drop(row_.drops);
  const Zudoz* z = rt::first<Zudoz>();
  if (z && rt::pointDistance(x, y, z->x, z->y) < kHeardWithin) {
    static const rt::Sound& pop = rt::Sounds::get(kDeathSound);
    shell::playSoundAt(pop, x, y, kHeardInFull, kHeardWithin);
  }
}

// A landed touch poisons by its chance, leaving a cloud on him, and a BurnPil's then burns by its own.
void PilFamily::touch(Zudoz& z) {
  if (!contactAttack(z, row_.combat)) return;
  rt::Random& random = rt::world().random();
  if (on(isToxic) && random.chance(kPoisonTouchOneIn)) {
    loadPoison(z, poisonPower, poisonHits);
    rt::create<PoisonCloud_small>(z.x, z.y);
  }
  if (row_.burnsOnTouch && random.chance(kBurnTouchOneIn)) loadFire(z, firePower, fireHits);
}

// The sword strikes with his full power, whatever the frame of the swing.
void PilFamily::struck(Sword&) {
  const Zudoz* z = rt::first<Zudoz>();
  if (swordContact(row_.combat.sword) && z) swordHit(z->curAttackPower, row_.combat.sword);
}

void PilFamily::burnt(Flame_small& flame) {
  const Zudoz* z = rt::first<Zudoz>();
  if (row_.flamesHurt && z) flameHit(flame, flameDamage(*z, kFlamePlain, kFlameFireWeight), row_.combat.flameCoolDown);
}
