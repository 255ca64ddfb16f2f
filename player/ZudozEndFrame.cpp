// Zudoz's end of frame: the upkeep after all motion and collisions, in one fixed order. While he lives: the
// listener, the safe spot, the fall, the facing, the save sync, stamina, the hit timer and the death check;
// once he is dead, the death sequence and the respawn; alive or dead, the stuck counter, the wall slide and
// the speed cap.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "player/Blood.h"
#include "player/Zudoz.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "world/Wall_Parent.h"

namespace {

constexpr double kSafeFromWalls = 8;
constexpr double kFallPerFrame = 0.005;
constexpr double kRegenMoving = 3;  // no rest regeneration from this speed on
constexpr double kStaminaSlack = 0.1;
constexpr double kHitTimerPerFrame = 1.25;
constexpr double kHurtOpacity = 0.5;
constexpr double kRespawnHearts = 3;
constexpr double kPistolBullets = 6, kReloadDone = 100;
constexpr double kSpeedCap = 6;

// The owned-item flags the sync takes back from the file every frame; each is its own key.
double Zudoz::*const kOwnedFlags[] = {&Zudoz::sword,  &Zudoz::bomerang, &Zudoz::zippo, &Zudoz::dogtoy, &Zudoz::fuel,
                                      &Zudoz::hammer, &Zudoz::spear,    &Zudoz::bow,   &Zudoz::cbomb,  &Zudoz::pistol,
                                      &Zudoz::axe,    &Zudoz::chain,    &Zudoz::boots, &Zudoz::staff,  &Zudoz::bell};
const char* const kOwnedKeys[] = {"sword", "bomerang", "zippo", "dogtoy", "fuel",  "hammer", "spear", "bow",
                                  "cbomb", "pistol",   "axe",   "chain",  "boots", "staff",  "bell"};
static_assert(std::size(kOwnedFlags) == std::size(kOwnedKeys));

// The death voices by language: two English, two German.
constexpr int kDeathVoices[2][2] = {{23, 24}, {25, 26}};

// A point or a move relative to Zudoz: so many px plus so many times his speed s, on each axis.
struct Offset {
  double x, xs, y, ys;
};

// One rule of the end-of-frame wall slide: moving within a direction range against a wall on one side, with
// room on another, turns the push into a move along the open axis.
struct SlideRule {
  double from, to;  // direction range, inclusive
  Offset blocked, open;
  double newDirection;
  int facing;
  Offset move;
};

constexpr double kAny = HUGE_VAL;
constexpr double kSlideShare = 1 / 1.5;
const SlideRule kSlideRules[] = {
    {0, 89, {1, 1.2, 0, 0}, {-2, 0, 0, -1}, 90, 2, {-1, 0, 0, -kSlideShare}},
    {271, kAny, {1, 1.2, 0, 0}, {-2, 0, 0, 1}, 270, 4, {-1, 0, 0, kSlideShare}},
    {91, 179, {0, 0, 1, -1.2}, {0, -1, 2, 0}, 180, 3, {0, -kSlideShare, 1, 0}},
    {0, 89, {0, 0, 1, -1.2}, {0, 1, 2, 0}, 0, 1, {0, kSlideShare, 1, 0}},
    {91, 179, {1, -1.2, 0, 0}, {2, 0, 0, -1}, 90, 2, {1, 0, 0, -0.5}},
    {181, 269, {1, -1.2, 0, 0}, {2, 0, 0, 1}, 270, 4, {1, 0, 0, kSlideShare}},
    {181, 269, {0, 0, 1, 1.2}, {0, -1, -2, 0}, 180, 3, {0, -kSlideShare, -1, 0}},
    {271, kAny, {0, 0, 1, 1.2}, {0, 1, -2, 0}, 0, 1, {0, kSlideShare, -1, 0}},
};

}  // namespace

void Zudoz::onEndFrame() {
  if (rt::realEq(dead, 0)) {
    // The pit probes wait for the pits.
    rt::audio().setListener(x, y + 20);
    // The lighter's glow waits for its light.
    // The safe spot keeps away from pits too, once they exist.
    if (!rt::inCircle<Wall_Parent>(x, y, kSafeFromWalls)) {
      saveX = x;
      saveY = y;
    }
    if (fall > 0) {
      fall -= kFallPerFrame;
      sprite = rt::sprite("spr_ZudozFall");
      speed = 0;
    }
    if (rt::realEq(fall, 0) && sprite != rt::sprite("spr_ZudozMoved")) {
      sprite = rt::sprite("spr_ZudozMoved");
      angle = 0;
      xScale = yScale = 1;
    }
    if (rt::realEq(rebound, 0) && (hitTimer < 1 || hitTimer > 20))
      if (const int facing = player::facingOf(direction)) faceDirection = facing;
    syncSlotFile();
    // The slide request waits for the screen cell tracker.
    if (speed < kRegenMoving && rt::realEq(keyboardmove, 0) && curStamina < maxStamina)
      curStamina += iceHits > 0 ? staminaRegen / 2 : staminaRegen;
    if (hitTimer > 0 && curStamina < maxStamina) curStamina += staminaRegen / 8;
    if (curStamina > maxStamina + kStaminaSlack) curStamina -= kStaminaSlack;
    if (hitTimer > 0) {
      hitTimer -= kHitTimerPerFrame;
      opacity = kHurtOpacity;
    } else {
      opacity = 1;
    }
    checkDeath();
    if (!tickChannels()) return;  // an ice crystal ends this frame's upkeep here
    if (equipOne == "pistol") {
      if (bullets < 1) reload = 1;
      if (rt::realEq(reload, 1)) {
        if (reloader < kReloadDone && curStamina > 1) {
          reloader += 1 + myCleverness / 20;
          curStamina -= 1;
        }
        if (reloader >= kReloadDone) {
          bullets = kPistolBullets;
          reload = reloader = 0;
        }
      }
    }
    if (rebound > 0 && rt::realEq(reboundy, 1)) {
      if (const int facing = player::facingOf(reboundDir)) faceDirection = facing;
      reboundy = 2;
    }
    if (hitTimer > 10) hitTimer = std::floor(hitTimer);
    if (hitTimer < 0) hitTimer = 0;
  }
  if (rt::realEq(dead, 1)) runDeath();
  if (countStuck > 0) countStuck = std::max(0.0, countStuck - 0.25);
  if (rt::realEq(hitTimer, 0)) slideAlongWalls();
  if (speed > kSpeedCap) speed = kSpeedCap;
  emitAuras();
}

void Zudoz::syncSlotFile() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty()) return;
  shell::SlotFile file(master->activeSavegame);
  mySoulx = file.read("LOC", "mySoulx", 1);
  mySouly = file.read("LOC", "mySouly", 1);
  mySoulfirex = file.read("LOC", "mySoulfirex", 1);
  mySoulfirey = file.read("LOC", "mySoulfirey", 1);
  mySoullevel = file.read("STATS", "mySoullevel", 0);
  for (std::size_t n = 0; n < std::size(kOwnedFlags); ++n) this->*kOwnedFlags[n] = file.read("STATS", kOwnedKeys[n], 0);
  file.write("LOC", "myRoom", rt::world().roomIndex());
  file.writeText("STATS", "equipOne", equipOne);
  file.writeText("STATS", "equipTwo", equipTwo);
  file.write("STATS", "curHearts", curHearts);
  file.write("STATS", "myStoredHearts", storedHearts);
  file.write("STATS", "myDeaths", myDeaths);
}

void Zudoz::checkDeath() {
  if (curHearts > 0) return;
  curHearts = 0;
  if (!rt::realEq(dead, 0)) return;
  dead = 1;
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || !rt::realEq(master->sound, 1)) return;
  for (int language = 0; language < 2; ++language) {
    if (!rt::realEq(master->language, language)) continue;
    const int number = kDeathVoices[language][rt::world().random().whole(0, 1)];
    if (const rt::Sound* voice = rt::Sounds::byNumber(number)) rt::audio().play(*voice, false);
  }
}

void Zudoz::runDeath() {
  if (sprite != rt::sprite("spr_BloodFloor")) {
    speed = 0;
    throwBlood();
    sprite = rt::sprite("spr_BloodFloor");
    frameIndex = static_cast<double>(rt::world().random().whole(0, 4));
    frameSpeed = 0;
    // The death screen waits for its own type.
  }
  if (deadCounter > 0) deadCounter -= 1;
  if (deadCounter <= 0) respawn();
}

// One spray of blood somewhere on him, small or medium with equal chance.
void Zudoz::throwBlood() {
  rt::Random& random = rt::world().random();
  const bool medium = random.whole(0, 1) == 1;
  const double u = random.realRange(-20, 20);
  const double v = random.realRange(-20, 20);
  if (medium)
    rt::create<Blood_medium>(x + u, y + v);
  else
    rt::create<Blood_small>(x + u, y + v);
}

void Zudoz::respawn() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty() || !shell::liveSlotCopy()) return;
  const double slot = master->activeSavegame;
  {
    shell::SlotFile file(slot);
    file.write("STATS", "playTimer", playTimer);
    file.write("LOC", "mySoulx", mySoulfirex);
    file.write("LOC", "mySouly", mySoulfirey);
    file.write("STATS", "myDeaths", myDeaths + 1);
    file.write("STATS", "mySoullevel", mySoullevel);
    file.write("STATS", "curHearts", kRespawnHearts);
    file.write("STATS", "myStoredHearts", storedHearts);
    file.write("LOC", "myRoom", mySoulfireRoom);
    const double fireRoom = file.read("LOC", "mySoulfireRoom", 0);
    const double timer = file.read("STATS", "playTimer", 0);
    rt::each<SlotButton>([&](SlotButton& live) {
      if (live.slot() != slot) return;
      live.mySoulfireRoom = fireRoom;
      live.myRoom = fireRoom;
      live.playTimer = timer;
    });
    file.write("LOC", "dieRoom", rt::world().roomIndex());
    file.write("LOC", "dieX", x);
    file.write("LOC", "dieY", y);
  }
  // A checkpoint room that is no play room (a file without one says the menu) would strand the player: he
  // wakes in the desert instead, as a continue of such a slot does.
  const double room = shell::liveSlotCopy()->mySoulfireRoom;
  rt::world().gotoRoom(shell::isPlayRoom(room) ? static_cast<int>(room) : shell::kDesertRoom);
}

void Zudoz::slideAlongWalls() {
  const double s = speed;
  const auto freeAt = [&](const Offset& at) {
    return rt::placeFree(*this, x + at.x + at.xs * s, y + at.y + at.ys * s);
  };
  for (const SlideRule& r : kSlideRules) {
    if (direction < r.from || direction > r.to || freeAt(r.blocked) || !freeAt(r.open)) continue;
    direction = r.newDirection;
    faceDirection = r.facing;
    x += r.move.x + r.move.xs * s;
    y += r.move.y + r.move.ys * s;
    return;
  }
}
