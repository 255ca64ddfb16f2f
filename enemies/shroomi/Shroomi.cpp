#include "enemies/shroomi/Shroomi.h"

#include "enemies/pil/Pils.h"
#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/hazards/PoisonFields.h"
#include "world/scenery/SortedProps.h"

RT_REGISTER(Shroomi)

namespace {

using enemies::Drop;
using enemies::Spread;

constexpr const char* kSprite = "spr_Shroomi";
constexpr enemies::Stats kStats{{3}, {1}, {1, -1}, 10};
// It never walks: its sight only fills the sheet.
constexpr enemies::Movement kMoves{.sightRadius = 10, .fadeRadius = 250};
constexpr double kPoisonPower = 1, kPoisonHits = 3;
constexpr double kSummonTimer = 30, kSummonSpeed = 0.6, kSummonStop = 30;
// Its touch has no minimum and its number rises; the sword strikes with his full power and only a stroke above
// its hide lands.
constexpr enemies::Combat kCombat{.touch = enemies::TouchMinimum::None,
                                  .blood = enemies::TouchBlood::Small,
                                  .sword = {.minimum = std::nullopt, .coolDown = 10, .coolDownAtMinimum = 10},
                                  .flameCoolDown = 4};
constexpr double kFlamePlain = 0.4, kFlameFireShare = 1.0 / 8;  // his flames: 0.4 + his fire addiction / 8
// In front of Zudoz one step nearer than he is, behind him sorted by its height, both in its own frame.
constexpr enemies::FrameEnd kFrameEnd{.depth = {.inFront = 1}, .depthInFrame = true, .activityWithCamera = true};
constexpr int kLooks = 4;
constexpr double kBurstingLook = 1;  // the look of a mushroom that may burst into an E_Pil
constexpr int kBurstOneIn = 10;      // a chance on every frame of the sword's contact
constexpr double kInFrontOfFence = 2;

constexpr Spread kNone{}, kSlimeUp{-40, -40};
constexpr Drop kDrops[] = {
    {&Slime_small::typeInfo}, {&Slime_small::typeInfo, 1, kNone, kSlimeUp}, {&Heart_1::typeInfo, 2}};

}  // namespace

Shroomi::Shroomi() { sprite = rt::sprite(kSprite); }

void Shroomi::describe(rt::TypeBuilder<Shroomi>& t) {
  RT_FIELDS(t, depthi, summonStopMax, summonStop)
      .collision(&Shroomi::touch)
      .collision(&Shroomi::struck)
      .collision(&Shroomi::burnt)
      .collision(&Shroomi::againstFence);
}

void Shroomi::onCreate() {
  depthi = enemies::kHeightSort - y;
  startSheet(kStats, kSprite, kMoves);
  frameIndex = static_cast<double>(rt::world().random().whole(0, kLooks - 1));
  canMove = 0;
  canHurtOnTouch = 1;
  canSummon = 1;
  canPoisonCloud = 1;
  monster = enemies::kPlainMonster;  // never made
  summonTimerMax = kSummonTimer;
  summonTimer = summonTimerMax;
  summonSpeed = kSummonSpeed;
  summonStopMax = kSummonStop;
  summonStop = 0;
  isToxic = 1;
  poisonPower = kPoisonPower;
  poisonHits = kPoisonHits;
}

void Shroomi::onFrame() {
  enemies::depthByZudoz(*this, kFrameEnd.depth);
  waterEffectTimer = 0;
  // Its clouds come only while it shows at all, as the last frame's fade left it; faded out, its timer waits.
  if (summonStop > 0) summonStop -= 1;
  if (appear > 0 && castCloud()) summonStop = summonStopMax;
  fade(kMoves.fadeRadius);
  deathTest();
}

void Shroomi::onEndFrame() { frameEnd(kFrameEnd); }

void Shroomi::onDraw() { drawLook(); }

void Shroomi::onDestroy() {
  if (killed()) drop(kDrops);
}

// Through his invulnerability every touch poisons him and leaves a cloud on him; it hurts only above nothing.
void Shroomi::touch(Zudoz& z) {
  if (!on(canHurtOnTouch) || z.hitTimer > 0) return;
  z.damageP = curPower - protectionOf(z);
  if (z.damageP > 0) hurt(z, z.damageP, kCombat.blood, enemies::TouchNumber::Rising);
  loadPoison(z, poisonPower, poisonHits);
  rt::create<PoisonCloud_small>(z.x, z.y);
}

void Shroomi::struck(Sword&) {
  const Zudoz* z = rt::first<Zudoz>();
  if (swordContact(kCombat.sword) && z) swordHit(z->curAttackPower, kCombat.sword);
  // The draw comes on every frame of contact, cool-down or not; the change runs its end, drops and all, and
  // then makes it an E_Pil where it stands, as new.
  if (rt::world().random().chance(kBurstOneIn) && rt::realEq(frameIndex, kBurstingLook)) rt::changeType<E_Pil>(*this);
}

void Shroomi::burnt(Flame_small& flame) {
  if (const Zudoz* z = rt::first<Zudoz>())
    flameHit(flame, kFlamePlain + z->myFireAddiction * kFlameFireShare, kCombat.flameCoolDown);
}

void Shroomi::againstFence(Fence& fence) { depth = fence.depth - kInFrontOfFence; }
