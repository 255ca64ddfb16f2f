/*
 * Splits opening into a latch and a slide: the aim or a call from outside sets `open` to 1, and
 * onFrame then moves the door 1 px a frame until `counter` runs out. The aim is followed before
 * the slide, so a door released by it moves in that same frame.
 */
#include "world/doors/Doors.h"

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"
#include "world/doors/FireBowls.h"

RT_REGISTER_FAMILY(Door)
RT_REGISTER(BasementDoor)
RT_REGISTER(GiantDoor)

namespace {

constexpr double kSlide = 80;
constexpr double kPushReach = 1000;  // as far as it takes
constexpr double kDepth = 1001;      // just behind the walls, so that it slides in under the wall beside it

constexpr DoorRow kBasementDoor{"spr_BasementDoor", true};
constexpr DoorRow kGiantDoor{"spr_GiantDoor", false};

}  // namespace

void Door::describe(rt::TypeBuilder<Door>& t) {
  RT_FIELDS(t, open, counter, myAim, fire, fireMax).collision(&Door::pushZudoz).collision(&Door::pushEnemy);
}

Door::Door(const DoorRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }
BasementDoor::BasementDoor() : Door(kBasementDoor) {}
GiantDoor::GiantDoor() : Door(kGiantDoor) {}

void Door::onCreate() {
  open = 0;
  counter = kSlide;
  fire = 0;
  fireMax = 0;
  frameIndex = 0;
  frameSpeed = 0;
  solid = true;
  depth = kDepth;
}

void Door::onFrame() {
  if (!row_.opens) return;
  followAim();
  if (rt::realEq(open, 1)) slide();
}

void Door::followAim() {
  static const rt::Target kBowls(Firebowl::typeInfo());
  // A door without an aim leaves here, so that it is not taken for one whose target is gone.
  if (myAim == rt::Target()) return;
  if (!myAim.get()) open = 1;
  // With `fireMax` 3 the door opens in a frame that finds three first lightings counted.
  if (myAim == kBowls && rt::realEq(fire, fireMax)) open = 1;
}

void Door::slide() {
  // The counter is 80 only before the first step, so the sound plays once.
  if (rt::realEq(counter, kSlide)) {
    static const rt::Sound& opening = rt::Sounds::get("snd_DoorOpen");
    shell::playSound(opening);
  }
  if (counter > 0) {
    // The way is free from the first pixel of the slide, not only at its end.
    solid = false;
    x += 1;
    counter -= 1;
  }
}

void Door::pushZudoz(Zudoz& zudoz) { pushOut(zudoz); }
void Door::pushEnemy(EnemyParent& enemy) { pushOut(enemy); }

void Door::pushOut(rt::Instance& toucher) const {
  rt::world().moveOutsideSolid(toucher, rt::pointDirection(toucher.x, toucher.y, x, y), kPushReach);
}

namespace doors {

void openBasementDoors() {
  rt::each<BasementDoor>([](BasementDoor& door) { door.open = 1; });
}

void countFirstLighting() {
  // Doors with another aim count too, but only one aimed at the Firebowl type reads the number.
  rt::each<BasementDoor>([](BasementDoor& door) { door.fire += 1; });
}

}  // namespace doors
