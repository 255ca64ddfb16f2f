/*
 * Runs floor traps from constant rows: the base class holds the whole cycle, and the concrete
 * types add a row and, for pressure traps, a collision with Zudoz. counter holds a trap down, rise
 * starts an up phase timed by spriteChangeCount, and onFrame ends it and clears hit. Timed traps
 * rise and look for Zudoz in onEndFrame; pressure traps do both in trodden. Enemies reach either
 * kind through touchedByEnemy. Both hurt methods set the same hit, so whoever is handled first
 * takes the phase's one hit.
 */
#include "world/traps/Traps.h"

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Slime.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "world/hazards/DangerZone.h"
#include "world/scenery/YSort.h"

RT_REGISTER_FAMILY(TrapFamily)
RT_REGISTER(NailTrap_AllOn)
RT_REGISTER(NailTrap)
RT_REGISTER(NailTrap_Armed)
RT_REGISTER(NailTrap_Broken)
RT_REGISTER(SpikeTrap)

namespace {

constexpr double kUpFrames = 5;
constexpr int kDown = 0, kUp = 1, kUsed = 2;  // sub-images; a used trap's are 2 further on
constexpr double kHearingRange = 90;
constexpr double kSoundNear = 9, kSoundFar = 45;
constexpr double kBloodSpread = 4;
constexpr double kForZudoz = 5;  // a Damage number's aim: the player

constexpr TrapRow kAllOn{"spr_NailTrap_AllOn", true, true, 0, 1.5, {-20, -20, 20, 0}, false, false, false};
constexpr TrapRow kNails{"spr_NailTrap", true, false, 60, 1, {-20, -20, 20, 0}, true, false, false};
constexpr TrapRow kArmed{"spr_NailTrap_Armed", false, false, 50, 1, {-20, -20, 20, 5}, true, false, false};
constexpr TrapRow kBroken{"spr_NailTrap_Broken", false, false, 50, 0.7, {-20, -20, 20, 5}, true, true, false};
constexpr TrapRow kSpikes{"spr_SpikeTrap", false, false, 50, 8, {-28, -28, 28, 28}, true, false, true};

double playthrough() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->myPlaythrough : 0;
}

}  // namespace

void TrapFamily::describe(rt::TypeBuilder<TrapFamily>& t) {
  RT_FIELDS(t, depthi, spriteChangeCountMax, spriteChangeCount, used, counterMax, counter, myPower, hit)
      .collision(&TrapFamily::touchedByEnemy);
}
void NailTrap_Armed::describe(rt::TypeBuilder<NailTrap_Armed>& t) { t.collision(&NailTrap_Armed::trodden); }
void NailTrap_Broken::describe(rt::TypeBuilder<NailTrap_Broken>& t) {
  RT_FIELDS(t, work).collision(&NailTrap_Broken::trodden);
}
void SpikeTrap::describe(rt::TypeBuilder<SpikeTrap>& t) { t.collision(&SpikeTrap::trodden); }

// The row is kept by reference and must outlive the trap, as the constants above do.
TrapFamily::TrapFamily(const TrapRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }
NailTrap_AllOn::NailTrap_AllOn() : TrapFamily(kAllOn) {}
NailTrap::NailTrap() : TrapFamily(kNails) {}
NailTrap_Armed::NailTrap_Armed() : TrapFamily(kArmed) {}
NailTrap_Broken::NailTrap_Broken() : TrapFamily(kBroken) {}
SpikeTrap::SpikeTrap() : TrapFamily(kSpikes) {}

void TrapFamily::onCreate() {
  rt::create<DangerZone>(x, y);
  depthi = scenery::kBehindBase - y;
  depth = depthi;
  spriteChangeCountMax = kUpFrames;
  spriteChangeCount = kUpFrames;
  used = 0;
  counterMax = row_.counterMax;
  counter = counterMax;
  // Read once, at creation: a power of 1.5 in playthrough 2 gives 3. Without a GameMaster the
  // factor is 0, and a hit bleeds its victim but takes nothing.
  myPower = row_.power * playthrough();
  hit = 0;
  work = row_.mayFail ? static_cast<double>(rt::world().random().whole(0, 1)) : 1;
  frameIndex = row_.startsUp ? kUp : kDown;
  frameSpeed = 0;
}

bool TrapFamily::up() const { return subImage() == kUp || subImage() == kUp + kUsed; }
// A pressure trap's counter stays at 0 after a rise that hurt nobody, so treading on it outside
// the victim box keeps renewing the up phase.
bool TrapFamily::mayRise() const { return counter <= 0 && rt::realEq(hit, 0) && rt::realEq(work, 1); }

void TrapFamily::rise() {
  // used still has its value from earlier phases here: the phase that first draws blood keeps
  // sub-image 1, and the trap shows 2 once it goes down.
  frameIndex = rt::realEq(used, 1) ? kUp + kUsed : kUp;
  spriteChangeCount = spriteChangeCountMax;
}

void TrapFamily::onFrame() {
  if (row_.spikes) sortByZudoz();
  // Tested before the decrement: a rise sets 5, the next five frames count it to 0 with the trap
  // still up, and the sixth lowers it.
  if (spriteChangeCount <= 0) {
    frameIndex = rt::realEq(used, 1) ? kDown + kUsed : kDown;
    hit = 0;
  }
  if (spriteChangeCount > 0) spriteChangeCount -= 1;
  if (counter > 0) counter -= 1;
}

// Down it lies under him; up, its spikes stand over him while he is above it.
void TrapFamily::sortByZudoz() {
  if (rt::count<Zudoz>() != 1) return;
  const Zudoz& z = *rt::first<Zudoz>();
  if (subImage() == kDown)
    depth = z.depth + 2;
  else if (subImage() == kDown + kUsed)
    depth = z.depth + 1;
  else if (z.y < y)
    depth = z.depth - 1;
}

void TrapFamily::onEndFrame() {
  if (!row_.timed) return;
  if (mayRise()) {
    rise();
    // Restarting at the rise makes the period counterMax: 60 set at the end of frame 100 reaches 0
    // in frame 160. With NailTrap_AllOn's 0 the up phase is renewed every frame until a hit; then
    // it runs out, and the trap rises anew six frames after that hit.
    counter = counterMax;
  }
  if (!up()) return;
  Zudoz* z = rt::first<Zudoz>();
  sound(z);
  if (z && rt::realEq(hit, 0) && onVictimBox(*z)) hurt(*z);
}

void TrapFamily::trodden(Zudoz& zudoz) {
  if (mayRise()) rise();
  if (!up()) return;
  sound(&zudoz);
  if (rt::realEq(hit, 0) && onVictimBox(zudoz)) hurt(zudoz);
}

void TrapFamily::touchedByEnemy(EnemyParent& enemy) {
  // An enemy does not raise a timed trap and is hurt by it just while it is up. The victim box is
  // not asked for enemies; touching is enough.
  if (!row_.timed && mayRise()) rise();
  if (!up()) return;
  sound(rt::first<Zudoz>());
  if (rt::realEq(hit, 0)) hurt(enemy);
}

void TrapFamily::sound(const Zudoz* zudoz) const {
  if (!row_.sounds || !zudoz || rt::pointDistance(x, y, zudoz->x, zudoz->y) >= kHearingRange) return;
  static const rt::Sound& snap = rt::Sounds::get("snd_Trap");
  shell::playSoundAt(snap, x, y, kSoundNear, kSoundFar);
}

bool TrapFamily::onVictimBox(const Zudoz& zudoz) const {
  const auto& box = row_.victimBox;
  return rt::world().inRectangle(Zudoz::typeInfo(), x + box.left, y + box.top, x + box.right, y + box.bottom) == &zudoz;
}

void TrapFamily::hurt(Zudoz& zudoz) {
  zudoz.curHearts -= myPower;
  if (row_.spikes) {
    zudoz.hitTimer = zudoz.hitTimerMax;
    rt::create<Blood_medium>(zudoz.x, zudoz.y);
    rt::create<Blood_small>(zudoz.x, zudoz.y);
    rt::create<Blood_medium>(zudoz.x, zudoz.y);
  } else {
    rt::create<Blood_small>(zudoz.x - kBloodSpread, zudoz.y);
    rt::create<Blood_medium>(zudoz.x + kBloodSpread, zudoz.y);
  }
  Damage& number = *rt::create<Damage>(x, y);
  number.cD = myPower;
  number.myAim = kForZudoz;
  used = 1;
  hit = 1;
  // A timed trap restarted its countdown at the rise; doing so here would stretch a period of 60
  // to 63 when he is hurt three frames later. Hurting an enemy leaves the counter alone, so a
  // pressure trap may rise again once hit is cleared.
  if (!row_.timed) counter = counterMax;
}

void TrapFamily::hurt(EnemyParent& enemy) {
  enemy.curHealth -= myPower;
  rt::create<Slime_small>(enemy.x - kBloodSpread, enemy.y);
  rt::create<Slime_medium>(enemy.x + kBloodSpread, enemy.y);
  rt::create<Damage>(x, y)->eD = myPower;
  used = 1;
  hit = 1;
}
