#pragma once
// Room exits. On every frame of contact with Zudoz an exit writes its arrival point into the active slot's
// re-entry point and the live slot copy, tells Zudoz the destination as the room of that point, and turns
// active for good; from then on it adds a fade-out every frame
// until the fade changes the room. CaveStairsDown is the same exit drawn as stairs, sorted into the scenery.
#include "runtime/core/Instance.h"

class Zudoz;

class Teleporter : public rt::Instance {
  RT_OBJECT(Teleporter, rt::Instance)
 public:
  double destination = 10;  // a room index
  double mySoulx = 0, mySouly = 0;
  double active = 0;

  static void describe(rt::TypeBuilder<Teleporter>& t);

  void onCreate() override;
  void onEndFrame() override;
  void touch(Zudoz& zudoz);

  // Changes to the destination, when it is a room of the game.
  void leave() const;

 private:
  bool leadsSomewhere() const;  // the destination is a room of the game
};

class CaveStairsDown : public Teleporter {
  RT_OBJECT(CaveStairsDown, Teleporter)
 public:
  double depthi = 0;

  static void describe(rt::TypeBuilder<CaveStairsDown>& t) { RT_FIELDS(t, depthi); }

  void onCreate() override;
};
