/*
 * Five hopping slime enemies run through one set of methods, while a constant row for each kind
 * supplies the numbers and switches those methods read. Creation fills the sheet from the row,
 * each frame steps the movement and finishes with the death test, and destruction leaves the
 * drops. The collision handlers turn contact with Zudoz, his sword and his flames into damage, and
 * pass a jump back on to the frame step through the rebound field. A row is shared by all
 * instances of its kind and holds no changing state.
 */
#include "enemies/sli/Slis.h"

#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/StaminaPickups.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

RT_REGISTER_FAMILY(SliFamily)
RT_REGISTER(Sli)
RT_REGISTER(RedSli)
RT_REGISTER(HardSli)
RT_REGISTER(BlueSli)
RT_REGISTER(PureSli)

namespace {

using enemies::Drop;
using enemies::Spread;

// What every Sli moves by; the rows give speed, sight, the turn timer, the hop cycle and the dash.
constexpr enemies::Movement sliMoves(double maxSpeed, double sightRadius, double turnTimerMax, double moveTimerMax,
                                     double dashDistance) {
  // The chase bonus adds to each row's own speed, so a plain Sli goes from 3.5 to 7.5 and a
  // PureSli from 6.39 to 10.39. Designated initialisers have to keep the order in which Movement
  // declares its fields.
  return {.maxSpeed = maxSpeed,
          .chaseBonus = 4,
          .sightRadius = sightRadius,
          .turnTimerMax = turnTimerMax,
          .moveTimerMax = moveTimerMax,
          .hopStartFull = true,
          .aimOffset = 18,
          .threshold = {1, 0},
          .sideStep = 3,
          .stepTests = true,
          .closeIn = true,
          .dashDistance = dashDistance,
          .reboundConstant = 25,
          .fadeRadius = 250};
}

// The touch, the sword and the flames: as every Sli has them.
constexpr enemies::Combat kSliCombat{.touch = enemies::TouchMinimum::OneBelowTenth,
                                     .blood = enemies::TouchBlood::Small,
                                     .sword = {.minimum = 0.25, .coolDown = 10, .coolDownAtMinimum = 10},
                                     .flameCoolDown = 4};
// A water power of 4 adds 4 * 2.21 = 8.84 to the touch before his earth addiction and protection
// come off.
constexpr double kWaterTouchShare = 2.21;  // the water power's weight in the cold Slis' touch
// In front of Zudoz 5 steps nearer than he is, behind him 4 farther; the activity flag by the screen cell.
constexpr enemies::FrameEnd kSliFrameEnd{.depth = {.inFront = 5, .behind = 4}, .activityWithCamera = true};
constexpr const char* kHitSound = "snd_HitSli";

// What a dying Sli leaves: three splats, then the items of its row, each by its chance.
constexpr Spread kNone{}, kSlimeUp{-40, -40}, kStaminaSpread{-10, 10}, kHeartSpread{-15, 15};
constexpr Drop kSplats[] = {
    {&Slime_medium::typeInfo}, {&Slime_medium::typeInfo, 1, kNone, kSlimeUp}, {&Slime_medium::typeInfo}};
constexpr Drop kSliDrops[] = {{&StaminaKnull::typeInfo, 2, kStaminaSpread, kStaminaSpread},
                              {&Heart_1::typeInfo, 2, kHeartSpread}};
constexpr Drop kStrongSliDrops[] = {{&StaminaKnull::typeInfo, 2, kStaminaSpread, kStaminaSpread},
                                    {&Heart_5::typeInfo, 2, kHeartSpread}};
constexpr Drop kColdSliDrops[] = {{&StaminaKnull_Big::typeInfo, 2, kStaminaSpread, kStaminaSpread},
                                  {&Heart_5::typeInfo, 2, kHeartSpread},
                                  {&Heart_1::typeInfo, 2, kHeartSpread}};

// The table.
constexpr SliRow kSli{.sprite = "spr_Sli",
                      .stats = {{3}, {3}, {0.5}, 13},
                      .movement = sliMoves(3.5, 100, 75, 3, 20),
                      .combat = kSliCombat,
                      .drops = kSliDrops};
constexpr SliRow kRedSli{.sprite = "spr_RedSli",
                         .stats = {{7}, {3.5}, {2.5}, 13},
                         .firePower = {1, -1},
                         .movement = sliMoves(4.5, 130, 75, 3, 20),
                         .combat = kSliCombat,
                         .drops = kStrongSliDrops};
constexpr SliRow kHardSli{.sprite = "spr_HardSli",
                          .stats = {{16}, {8.5}, {3.5}, 13},
                          .movement = sliMoves(5.5, 180, 55, 4, 25),
                          .combat = kSliCombat,
                          .drops = kStrongSliDrops};
constexpr SliRow kBlueSli{.sprite = "spr_BlueSli",
                          .stats = {{11}, {8.5}, {6.5}, 13},
                          .waterPower = {4},
                          .isCold = 1,
                          .movement = sliMoves(4.5, 180, 75, 3, 20),
                          .combat = kSliCombat,
                          .waterTouch = true,
                          .waterWeakensFlames = true,
                          .killGuard = false,
                          .drops = kColdSliDrops};
// With waterWeakensFlames left false, its water power counts in its touch but takes nothing off
// his flames.
constexpr SliRow kPureSli{.sprite = "spr_PureSli",
                          .stats = {{20}, {7.553322}, {6.87}, 13},
                          .waterPower = {5.6},
                          .isCold = 1,
                          .movement = sliMoves(6.39, 200, 25, 12, 15),
                          .combat = kSliCombat,
                          .waterTouch = true,
                          .killGuard = false,
                          .drops = kColdSliDrops};

}  // namespace

// Its sprite from the start, as the room files show it; its creation takes up its looks in full.
SliFamily::SliFamily(const SliRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

// The base keeps a reference to the row, not a copy, so whatever is passed here must outlive the
// instance. The constants above do; a temporary would leave row_ dangling.
Sli::Sli() : SliFamily(kSli) {}
RedSli::RedSli() : SliFamily(kRedSli) {}
HardSli::HardSli() : SliFamily(kHardSli) {}
BlueSli::BlueSli() : SliFamily(kBlueSli) {}
PureSli::PureSli() : SliFamily(kPureSli) {}

void SliFamily::describe(rt::TypeBuilder<SliFamily>& t) {
  t.collision(&SliFamily::touch).collision(&SliFamily::struck).collision(&SliFamily::burnt);
}

// startSheet has to come first, because it returns the p by which the row's fire and water powers
// are scaled.
void SliFamily::onCreate() {
  const double p = startSheet(row_.stats, row_.sprite, row_.movement);
  canMove = 1;
  canDash = 1;
  canHurtOnTouch = 1;
  monster = "E_Jel";
  isCold = row_.isCold;
  firePower = row_.firePower.at(p);
  waterPower = row_.waterPower.at(p);
}

void SliFamily::onFrame() {
  const enemies::Movement& m = row_.movement;
  turnTimer();
  sightAndChase(m);
  hop(m);
  closeIn(m);
  dash(m);
  dashTimerDown();
  reboundJump(m);
  fade(m.fadeRadius);
  deathTest();
}

void SliFamily::onEndFrame() { frameEnd(kSliFrameEnd); }

void SliFamily::onDraw() { drawByFacing(); }

// The guard stands before both drops, so a guarded Sli removed without being killed leaves not
// even its splats.
void SliFamily::onDestroy() {
  if (row_.killGuard && !killed()) return;
  drop(kSplats);
  drop(row_.drops);
}

void SliFamily::touch(Zudoz& z) {
  if (!on(canHurtOnTouch)) return;
  if (z.hitTimer <= 0) {
    // With power 10, water power 4, earth addiction 3 and protection 5, d is 5 and a cold Sli's
    // taken is 10 + 8.84 - 3 - 5 = 10.84. For the other kinds taken is d itself.
    const double d = curPower - protectionOf(z);
    // The cold Slis test the plain value and take the one their water chills.
    const double taken =
        row_.waterTouch ? curPower + waterPower * kWaterTouchShare - z.myEarthAddiction - protectionOf(z) : d;
    hurt(z, touchValue(row_.combat.touch, d, taken), row_.combat.blood);
  }
  // Set outside the hitTimer test, so it jumps back even from a touch that his invulnerability
  // keeps from hurting him.
  rebound = 1;
}

void SliFamily::struck(Sword& sword) {
  if (!swordContact()) return;
  // A local static looks the sound up at the first stroke that counts, not at program start, and
  // all five kinds then share it.
  static const rt::Sound& hit = rt::Sounds::get(kHitSound);
  shell::playSound(hit);
  swordHit(sword.curAttackPower, row_.combat.sword);
}

// Without a Zudoz there is nobody whose fire could be reckoned, so the flame does nothing.
void SliFamily::burnt(Flame_small& flame) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  // For a BlueSli with water power 4 the flame's first figure becomes 0.2 - 4 = -3.8; with 0 here
  // it stays 0.2.
  const double water = row_.waterWeakensFlames ? waterPower : 0;
  flameHit(flame, flameDamage(*z, 0.2 - water, 0.2), row_.combat.flameCoolDown);
}
