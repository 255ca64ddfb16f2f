/*
 * Switches keep one state, active, which a touch, a mode's own frame step or the judge sets and
 * onFrame acts on. A touch goes through steppedOn, which then calls the turnedOn hook; onFrame
 * serves the door mode, shows the state and leaves the other modes to frameOfMode. Timed plates
 * report to the judges through everyJudge, one up when turned on and one down when they run out,
 * so these two calls must stay paired.
 */
#include "world/doors/Switches.h"

#include "player/Zudoz.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"
#include "world/doors/Doors.h"
#include "world/hazards/DangerZone.h"
#include "world/scenery/YSort.h"

RT_REGISTER_FAMILY(DoorSwitch)
RT_REGISTER(DoorSwitchStone)
RT_REGISTER(SwitchFloor)
RT_REGISTER(SwitchRiddler)

namespace {

constexpr const char* kDoorMode = "door";
constexpr const char* kMonsterMode = "monster";
constexpr const char* kTimedMode = "timed";
constexpr const char* kEveryPlate = "all";  // the judge's one mode
constexpr double kTimedFrames = 180;

constexpr DoorSwitchRow kStone{"spr_DoorSwitchStone"};
constexpr DoorSwitchRow kPlate{"spr_SwitchFloor"};

void everyJudge(double change) {
  rt::each<SwitchRiddler>([change](SwitchRiddler& judge) { judge.number += change; });
}

}  // namespace

void DoorSwitch::describe(rt::TypeBuilder<DoorSwitch>& t) {
  RT_FIELDS(t, active, myMode, myAim, depthi).collision(&DoorSwitch::steppedOn);
}
void DoorSwitchStone::describe(rt::TypeBuilder<DoorSwitchStone>& t) { RT_FIELDS(t, myMonster); }
void SwitchFloor::describe(rt::TypeBuilder<SwitchFloor>& t) { RT_FIELDS(t, timer, timerMax); }

DoorSwitch::DoorSwitch(const DoorSwitchRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }
DoorSwitchStone::DoorSwitchStone() : DoorSwitch(kStone) {}
SwitchFloor::SwitchFloor() : DoorSwitch(kPlate) {}

void DoorSwitch::onCreate() {
  rt::create<DangerZone>(x, y);
  active = 0;
  myMode = kDoorMode;
  depthi = scenery::kBehindBase - y;
  depth = depthi;
  frameIndex = 0;
  frameSpeed = 0;
}

void SwitchFloor::onCreate() {
  DoorSwitch::onCreate();
  timer = 0;
  timerMax = kTimedFrames;
}

void DoorSwitch::onFrame() {
  if (inMode(kDoorMode)) {
    // An aim already set is kept; while no door is found, the search runs again in the next frame.
    if (myAim == rt::Target()) {
      if (const BasementDoor* door = rt::nearest<BasementDoor>(x, y)) myAim = rt::Target(*door);
    }
    rt::Instance* aimed = myAim.get();
    if (rt::realEq(active, 1) && aimed && aimed->is<BasementDoor>()) static_cast<BasementDoor*>(aimed)->open = 1;
  }
  // Copied before frameOfMode, so a plate that runs out in this step still shows as on until its
  // next frame.
  frameIndex = active;
  frameOfMode();
}

// While on it ignores him; a timed plate that ran out in this frame is on again at once.
void DoorSwitch::steppedOn(Zudoz&) {
  // Lets turnedOn run once for each switching on, however long he stands there, so a plate is not
  // counted twice.
  if (!rt::realEq(active, 0)) return;
  active = 1;
  turnedOn();
  static const rt::Sound& click = rt::Sounds::get("snd_Switch");
  shell::playSound(click);
}

void DoorSwitchStone::frameOfMode() {
  if (!inMode(kMonsterMode)) return;
  myAim = myMonster;
  if (myAim.get()) return;
  // The door step in onFrame serves door mode only, so this mode opens the door itself, again in
  // each frame.
  if (BasementDoor* door = rt::nearest<BasementDoor>(x, y)) door->open = 1;
  active = 1;
}

void SwitchFloor::turnedOn() {
  if (inMode(kTimedMode)) everyJudge(1);
}

void SwitchFloor::frameOfMode() {
  if (!inMode(kTimedMode) || !rt::realEq(active, 1)) return;
  timer += 1;
  if (timer >= timerMax) {
    active = 0;
    everyJudge(-1);
    timer = 0;
  }
}

void SwitchRiddler::describe(rt::TypeBuilder<SwitchRiddler>& t) { RT_FIELDS(t, mode, aim, test, numberMax, number); }

void SwitchRiddler::onCreate() {
  mode = kEveryPlate;
  aim = rt::Target(SwitchFloor::typeInfo());
  test = 1;
  numberMax = 0;
  number = 0;
}

void SwitchRiddler::onFrame() {
  // The count must come before the comparison below: numberMax starts at 0, and 0 >= 0 would turn
  // the stones on at once.
  if (mode == kEveryPlate && rt::realEq(test, 1) && aim == rt::Target(SwitchFloor::typeInfo())) {
    numberMax = rt::count<SwitchFloor>();
    test = 0;
  }
  if (number >= numberMax) rt::each<DoorSwitchStone>([](DoorSwitchStone& stone) { stone.active = 1; });
}
