#pragma once
// The doors, one family: BasementDoor, a solid door that slides 80 px to the right once it is told to open (its
// `open` set by a switch, the gate keeper, or its own aim), playing its sound as it starts; and GiantDoor, the
// same door to look at and to touch, which never opens. Whoever finds himself inside a closed door (Zudoz or an
// enemy) is moved out of every solid thing toward the door's origin, not away from it: past the door.
//
// A door's aim, which a room may set: an instance or a type; the door opens once none of it is left, or, aimed at
// the Firebowl type, once the room's bowls and torches have been lit for the first time exactly `fireMax` times
// since it was made (those lit from the start never count).
#include "runtime/core/Instance.h"

class EnemyParent;
class Zudoz;

struct DoorRow {
  const char* sprite;
  bool opens;
};

class Door : public rt::Instance {
  RT_OBJECT(Door, rt::Instance)
 public:
  double open = 0;      // 1 once told to open, for good
  double counter = 80;  // frames of its slide left
  rt::Target myAim;
  double fire = 0;  // first lightings in the room since it was made
  double fireMax = 0;

  static void describe(rt::TypeBuilder<Door>& t);

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit Door(const DoorRow& row);

 private:
  void pushZudoz(Zudoz& zudoz);
  void pushEnemy(EnemyParent& enemy);
  void pushOut(rt::Instance& toucher) const;
  void followAim();
  void slide();

  const DoorRow& row_;
};

class BasementDoor final : public Door {
  RT_OBJECT(BasementDoor, Door)
 public:
  BasementDoor();
};

class GiantDoor final : public Door {
  RT_OBJECT(GiantDoor, Door)
 public:
  GiantDoor();
};

namespace doors {

// Every BasementDoor in the room is told to open.
void openBasementDoors();
// A bowl or torch lit for the first time: every BasementDoor counts it.
void countFirstLighting();

}  // namespace doors
