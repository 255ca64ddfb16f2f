#pragma once
// The gate keeper, an old woman at the basement doors. Every talk and every sword stroke on its hit frame counts
// once, opens every BasementDoor in the room and draws her answer from the talk or the hit table by the count,
// which starts at the slot's deaths; a stroke also costs her one of her 100 - deaths health. At 0 she dies: the
// slot's KEEPERALIVE becomes 1 (nothing reads it back), and her remains lie 150 px left of and 50 px below her.
// The next entry of the room brings her back.
//
// GateKeeper_Pieces, her remains, open the doors as well, when talked to and while Zudoz touches them, and say
// their one word at the first talk.
#include "runtime/core/Instance.h"

class Action;
class Sword;
class Zudoz;

class GateKeeper : public rt::Instance {
  RT_OBJECT(GateKeeper, rt::Instance)
 public:
  double myDeaths = 0;
  double myHealth = 100;
  double myAction = 0;  // talks and counted strokes, from the slot's deaths on

  static void describe(rt::TypeBuilder<GateKeeper>& t);

  GateKeeper();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;

 private:
  void talk(Action& paw);
  void struck(Sword& sword);
  void answer(bool struck) const;
  void die();
};

class GateKeeper_Pieces : public rt::Instance {
  RT_OBJECT(GateKeeper_Pieces, rt::Instance)
 public:
  double myAction = 0;

  static void describe(rt::TypeBuilder<GateKeeper_Pieces>& t);

  GateKeeper_Pieces();
  void onCreate() override;

 private:
  void talk(Action& paw);
  void touch(Zudoz& zudoz);
};
