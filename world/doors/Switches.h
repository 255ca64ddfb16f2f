#pragma once
// The switches, one family: the switch stone DoorSwitchStone and the floor plate SwitchFloor turn on when Zudoz
// steps on them (with a click) and then keep the BasementDoor nearest to them open, from the first frame in which
// there is one. The room may choose another mode: a stone in "monster" turns on, and opens its nearest door, once
// none of `myMonster` is left; a plate in "timed" stays on for `timerMax` frames and tells the puzzle judge, which
// turns every stone on once as many timed plates are on at once as there are plates in the room.
#include <string>

#include "runtime/core/Instance.h"

class Zudoz;

struct DoorSwitchRow {
  const char* sprite;
};

class DoorSwitch : public rt::Instance {
  RT_OBJECT(DoorSwitch, rt::Instance)
 public:
  double active = 0;  // 1 on; also the frame shown
  std::string myMode = "door";
  rt::Target myAim;  // the door it keeps open, found once
  double depthi = 0;

  static void describe(rt::TypeBuilder<DoorSwitch>& t);

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit DoorSwitch(const DoorSwitchRow& row);
  bool inMode(const char* mode) const { return myMode == mode; }
  virtual void turnedOn() {}
  virtual void frameOfMode() {}

 private:
  void steppedOn(Zudoz& zudoz);

  const DoorSwitchRow& row_;
};

class DoorSwitchStone final : public DoorSwitch {
  RT_OBJECT(DoorSwitchStone, DoorSwitch)
 public:
  rt::Target myMonster;  // in mode "monster": what must be gone

  static void describe(rt::TypeBuilder<DoorSwitchStone>& t);
  DoorSwitchStone();

 private:
  void frameOfMode() override;
};

class SwitchFloor final : public DoorSwitch {
  RT_OBJECT(SwitchFloor, DoorSwitch)
 public:
  double timer = 0;  // in mode "timed": frames on
  double timerMax = 180;

  static void describe(rt::TypeBuilder<SwitchFloor>& t);
  SwitchFloor();
  void onCreate() override;

 private:
  void turnedOn() override;
  void frameOfMode() override;
};

// The judge of the timed plates: it counts the room's plates in its first frame and turns every switch stone on
// while at least as many timed plates are on. It is never seen.
class SwitchRiddler : public rt::Instance {
  RT_OBJECT(SwitchRiddler, rt::Instance)
 public:
  std::string mode = "all";
  rt::Target aim;   // the plates it counts: the SwitchFloor type
  double test = 1;  // 1 until it has counted
  double numberMax = 0;
  double number = 0;  // timed plates on

  static void describe(rt::TypeBuilder<SwitchRiddler>& t);
  void onCreate() override;
  void onFrame() override;
};
