#pragma once
// The columns of the enemy tables: what a family's row of constants says for one member. A family keeps one
// table of these rows and hands its member's row to the shared steps of EnemyParent.
#include <optional>
#include <span>
#include <string>

#include "runtime/core/Type.h"

namespace rt {
struct Sprite;
}

namespace enemies {

// The stat sheet: the fields every enemy fills when it is made, in the order the fullest sheet sets them. Many
// carry no behaviour (the roll, the melee and ranged attacks, healing, draining, traps, swimming, flying ...):
// every type still fills those its table names.
struct StatSheet {
  // Health, stamina, activity and the hit cool-down.
  double maxHealth = 0, curHealth = 0, maxStamina = 0, curStamina = 0, meActive = 0, getHit = 0;
  // Touch power, defence and the value of the hit being applied to this enemy.
  double maxPower = 0, curPower = 0, maxDefense = 0, curDefense = 0, damageP = 0;
  // The distance fade (0 to 20) and the senses.
  double appear = 0, sightRadius = 0, seeingZudoz = 0, listenRadius = 0;
  // Movement: speeds, facing (0 right, 90 up, 180 left, 270 down), the turn timer, the hop cycle, the dash and
  // the knock-back request.
  double canMove = 0, maxSpeed = 0, curSpeed = 0, myDirection = 0, myDirectionTurnTimerMax = 0;
  double myDirectionTurnTimer = 0, moveTimerMax = 0, moveTimer = 0, i = 0;
  double canDash = 0, dashTimer = 0, dashDistance = 0, rebound = 0;
  // The roll, swimming, jumping, climbing and flying, which no enemy does.
  double canRoll = 0, rollPhase = 0, rollTimerMax = 0, rollTimerLoad = 0, bounceTimer = 0, bounceTimerMax = 0;
  double rollSpeedMax = 0, rollDropCount = 0, canSwim = 0, canJump = 0, canClimb = 0, canFly = 0;
  // The touch, and the melee and ranged attacks no enemy makes.
  double canHurtOnTouch = 0, hurtAgainTimer = 0, normalHit = 0, dashHit = 0, criticalHit = 0, hitLoader = 0;
  double canMeleeAttack = 0, meleeTimer = 0, normalShot = 0, tripleShot = 0, criticalShot = 0, shotLoader = 0;
  double canRangedAttack = 0, rangeTimer = 0;
  // The summon abilities and their shared timer.
  double canSummon = 0, summonTimerMax = 0, summonTimer = 0, summonSpeed = 0, canHeal = 0, canDrain = 0;
  double canLayTrap = 0, canPoisonCloud = 0, canFireball = 0, canSummonMonster = 0, canSummonShot = 0, shotType = 0;
  std::string monster;  // the type the summon ability makes
  // Elements and the status payloads loaded onto the player.
  double isToxic = 0, poisonPower = 0, poisonHits = 0, isCold = 0, isSalty = 0, saltPower = 0, saltHits = 0;
  double isElectric = 0, isBurning = 0, firePower = 0, fireHits = 0, waterPower = 0, earthPower = 0, boltPower = 0;
  double isDry = 0;
  double waterEffectTimer = 0;  // the wet time the water zone counts
  // The sprites drawn by facing; each member's own sprite holds the four facings as sub-images.
  const rt::Sprite *rightSprite = nullptr, *upSprite = nullptr, *leftSprite = nullptr, *downSprite = nullptr;
};

// A sheet value that grows with the playthrough p, read once when the enemy is made: k x p + c.
struct Scaled {
  double k = 0, c = 0;
  constexpr double at(double p) const { return k * p + c; }
};

// Health, touch power and defence, each k x p, and the stamina the enemy starts with.
struct Stats {
  Scaled maxHealth, maxPower, maxDefense;
  double maxStamina = 0;
};

// How far Zudoz must be off an axis before a chaser turns along it: a x maxSpeed + b.
struct Threshold {
  double ofSpeed = 1, plus = 0;
  constexpr double at(double maxSpeed) const { return ofSpeed * maxSpeed + plus; }
};

// A member's row of the movement table.
struct Movement {
  double maxSpeed = 0;               // px per moving frame while roaming
  double chaseBonus = 0;             // added to maxSpeed while Zudoz is seen
  double sightRadius = 0;            // px
  double turnTimerMax = 0;           // a random turn every turnTimerMax - 1 frames while Zudoz is unseen
  double moveTimerMax = 0;           // a hop cycle lasts moveTimerMax - 1 frames
  bool hopStartFull = true;          // the cycle starts full; otherwise at 0, so the first frame moves
  double aimOffset = 0;              // px added to Zudoz's y in the vertical chase tests
  Threshold threshold{};             // px off an axis before the chaser turns along it
  std::optional<double> sideStep{};  // the side-step chase form's margin; none: the plain form, which tests no spot
  bool stepTests = true;             // hops, dashes and rebounds move only into free spots
  bool closeIn = false;              // the half-speed step toward Zudoz within 18 px
  double dashDistance = 0;           // px
  double reboundConstant = 0;        // the rebound jump is twice the speed plus this
  double fadeRadius = 250;           // px
};

// What a contact attack makes of a small value d (the touch minimum rule).
enum class TouchMinimum {
  OneBelowTenth,  // d of 0.1 or less takes 1
  TenthFloor,     // d of 0.1 or less takes 0.1
  OneFloor,       // d of 1 or less takes 1
  None,           // d is taken as it is: a negative one takes 1, exactly 0 nothing
};

// The splash a hurting touch makes at Zudoz for a positive value; a negative one always makes the medium one.
enum class TouchBlood { Small, Medium };

// Who pays the stamina of a landed sword hit: the enemy's own, which nothing reads, or the player's.
enum class StaminaCost { Own, Player };

// A member's sword rule: the 0.25 minimum (or only damage above 0 lands), the cool-downs it starts and who pays.
struct SwordRule {
  std::optional<double> minimum;
  double coolDown = 0, coolDownAtMinimum = 0;
  StaminaCost stamina = StaminaCost::Own;
};

// A member's row of the combat table: the touch's minimum rule and blood, the sword's rule and the cool-down a
// player's flame starts (the formulas of touch and flame are the family's own).
struct Combat {
  TouchMinimum touch = TouchMinimum::None;
  TouchBlood blood = TouchBlood::Small;
  SwordRule sword{};
  double flameCoolDown = 0;
};

// The depth rule against Zudoz: in front of him (his depth - inFront) once its y is more than frontBand px
// greater than his, then behind him (his depth + behind) while its y is less than backBand px greater; the
// second test wins inside the band. Without `behind`, behind him it sorts by its height in the room as the
// scenery does (kHeightSort - y).
struct DepthRule {
  double inFront = 0;
  std::optional<double> behind{};
  double frontBand = 3, backBand = 3;
};
inline constexpr double kHeightSort = 10000;

// A member's row of the frame end: its depth rule, whether its activity flag says it meets the screen cell
// tracker (otherwise it is 0 after every frame end) and whether its tint goes back to white once the hit
// cool-down is over.
struct FrameEnd {
  DepthRule depth{};
  bool activityWithCamera = false;
  bool tintReset = true;
};

// A range of uniform reals added to a coordinate; from == to is a fixed offset and draws nothing.
struct Spread {
  double from = 0, to = 0;
};

// One item an enemy leaves when it dies: its type, a chance of 1 in `chance` (1: always), where from the enemy.
struct Drop {
  rt::TypeGetter item;
  int chance = 1;
  Spread dx{}, dy{};
};
using Drops = std::span<const Drop>;

}  // namespace enemies
