// Zudoz's end of frame: the upkeep after all motion and collisions, in one fixed order. While he lives: the
// pits round him, the listener, the safe spot, the fall, the facing, the save sync, stamina, the hit timer and
// the death check; once he is dead, the death sequence and the respawn; alive or dead, the stuck counter, the
// wall slide and the speed cap.
#include <algorithm>
#include <cmath>

#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/hud/Camera.h"
#include "player/hud/DeadScreen.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "world/light/ZippoLight.h"
#include "world/walls/Hole.h"
#include "world/walls/Wall_Parent.h"

namespace {

constexpr double kSafeFromWalls = 8, kSafeFromPits = 56;
// The pits nearest to his middle and to the eight points this far from it, along the axes and the diagonals,
// open while they lie within kPitsOpenWithin of him and close beyond.
constexpr double kProbeReach = 42, kPitsOpenWithin = 120;
constexpr double kProbes[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
constexpr double kFallPerFrame = 0.005;
constexpr double kRegenMoving = 3;  // no rest regeneration from this speed on
constexpr double kStaminaSlack = 0.1;
constexpr double kHitTimerPerFrame = 1.25;
constexpr double kHurtOpacity = 0.5;
constexpr double kRespawnHearts = 3;
constexpr double kPistolBullets = 6, kReloadDone = 100;
constexpr double kSpeedCap = 6;

namespace key = shell::key;

// The owned-item flags the sync takes back from the file every frame.
struct OwnedFlag {
  const shell::NumberKey& key;
  double Zudoz::*field;
};
const OwnedFlag kOwnedFlags[] = {
    {key::sword, &Zudoz::sword},   {key::bomerang, &Zudoz::bomerang}, {key::zippo, &Zudoz::zippo},
    {key::dogtoy, &Zudoz::dogtoy}, {key::fuel, &Zudoz::fuel},         {key::hammer, &Zudoz::hammer},
    {key::spear, &Zudoz::spear},   {key::bow, &Zudoz::bow},           {key::cbomb, &Zudoz::cbomb},
    {key::pistol, &Zudoz::pistol}, {key::axe, &Zudoz::axe},           {key::chain, &Zudoz::chain},
    {key::boots, &Zudoz::boots},   {key::staff, &Zudoz::staff},       {key::bell, &Zudoz::bell},
};
// The sync's own defaults for a file that lacks a key: 1 for the positions, 0 for the level.
constexpr double kSyncedPlaceFallback = 1, kSyncedLevelFallback = 0;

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

// His sprites, looked up once: the end of every frame compares against them.
struct Looks {
  const rt::Sprite* walk = rt::sprite("spr_ZudozMoved");
  const rt::Sprite* fall = rt::sprite("spr_ZudozFall");
  const rt::Sprite* dead = rt::sprite("spr_BloodFloor");
};
const Looks& looks() {
  static const Looks l;
  return l;
}

}  // namespace

void Zudoz::onEndFrame() {
  if (rt::realEq(dead, 0)) {
    probePits();
    rt::audio().setListener(x, y + 20);
    if (equipOne == shell::item::zippo && rt::world().looksRandom().whole(0, 2) == 1) ZippoLight::leave(*this);
    if (!rt::inCircle<Hole>(x, y, kSafeFromPits, rt::Shape::Bounds) &&
        !rt::inCircle<Wall_Parent>(x, y, kSafeFromWalls)) {
      saveX = x;
      saveY = y;
    }
    if (fall > 0) {
      fall -= kFallPerFrame;
      sprite = looks().fall;
      speed = 0;
    }
    if (rt::realEq(fall, 0) && sprite != looks().walk) {
      sprite = looks().walk;
      angle = 0;
      xScale = yScale = 1;
    }
    if (rt::realEq(rebound, 0) && (hitTimer < 1 || hitTimer > 20))
      if (const int facing = player::facingOf(direction)) faceDirection = facing;
    syncSlotFile();
    if (Camera* camera = rt::first<Camera>()) camera->requestSlide(x, y);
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
    if (equipOne == shell::item::pistol) {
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

void Zudoz::probePits() {
  for (const auto& probe : kProbes)
    if (Hole* pit = rt::nearest<Hole>(x + probe[0] * kProbeReach, y + probe[1] * kProbeReach))
      pit->setOpen(rt::pointDistance(pit->x, pit->y, x, y) <= kPitsOpenWithin);
}

void Zudoz::syncSlotFile() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty()) return;
  shell::SlotFile file(master->activeSavegame);
  mySoulx = file.read(key::mySoulx, kSyncedPlaceFallback);
  mySouly = file.read(key::mySouly, kSyncedPlaceFallback);
  mySoulfirex = file.read(key::mySoulfirex, kSyncedPlaceFallback);
  mySoulfirey = file.read(key::mySoulfirey, kSyncedPlaceFallback);
  mySoullevel = file.read(key::mySoullevel, kSyncedLevelFallback);
  for (const OwnedFlag& owned : kOwnedFlags) this->*owned.field = file.read(owned.key);
  file.write(key::myRoom, reEntryRoom_);
  file.write(key::equipOne, equipOne);
  file.write(key::equipTwo, equipTwo);
  file.write(key::curHearts, curHearts);
  file.write(key::myStoredHearts, storedHearts);
  file.write(key::myDeaths, myDeaths);
}

void Zudoz::checkDeath() {
  if (curHearts > 0) return;
  curHearts = 0;
  if (!rt::realEq(dead, 0)) return;
  dead = 1;
  // With sound off no voice is picked at all: the draw of the random numbers belongs to the voice.
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || !shell::soundOn()) return;
  for (int language = 0; language < 2; ++language) {
    if (!rt::realEq(master->language, language)) continue;
    const int number = kDeathVoices[language][rt::world().random().whole(0, 1)];
    if (const rt::Sound* voice = rt::Sounds::byNumber(number)) shell::playSound(*voice);
  }
}

void Zudoz::runDeath() {
  if (sprite != looks().dead) {
    speed = 0;
    throwBlood();
    sprite = looks().dead;
    frameIndex = static_cast<double>(rt::world().random().whole(0, 4));
    frameSpeed = 0;
    rt::create<DeadScreen>(x, y);
    recordDeath();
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

// The file says he died from the first dead frame on: the new life at the checkpoint, one death more. A game
// that ends in the dead frames (a kill, a crash) continues as that one death; the respawn then only leaves.
void Zudoz::recordDeath() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty() || !shell::liveSlotCopy()) return;
  const double slot = master->activeSavegame;
  {
    shell::SlotFile file(slot);
    file.write(key::playTimer, playTimer);
    file.write(key::mySoulx, mySoulfirex);
    file.write(key::mySouly, mySoulfirey);
    file.write(key::myDeaths, myDeaths + 1);
    file.write(key::mySoullevel, mySoullevel);
    file.write(key::curHearts, kRespawnHearts);
    file.write(key::myStoredHearts, storedHearts);
    file.write(key::myRoom, mySoulfireRoom);
    const double fireRoom = file.read(key::mySoulfireRoom);
    const double timer = file.read(key::playTimer);
    rt::each<SlotButton>([&](SlotButton& live) {
      if (live.slot() != slot) return;
      live.mySoulfireRoom = fireRoom;
      live.myRoom = fireRoom;
      live.playTimer = timer;
    });
    file.write(key::dieRoom, rt::world().roomIndex());
    file.write(key::dieX, x);
    file.write(key::dieY, y);
  }
}

void Zudoz::respawn() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty() || !shell::liveSlotCopy()) return;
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
