#pragma once
// What the player's flames light, one family: the fire bowl Firebowl (also lit by a fireball) and the wall torch
// TorchHang. Lighting one the first time counts for every BasementDoor in the room (a door may wait for so many,
// Doors.h); once lit it stays lit, with a Fireplace 28 px above it that sends up harmless flames. A room may set
// `active` 1 to have it burn from the start, which counts for no door.
#include "runtime/core/Instance.h"

class Fireball_Shot;
class Flame_small;

struct FireBowlRow {
  const char* sprite;
  bool standing;  // on the floor, solid and sorted against Zudoz; else hung on a wall, over it
};

class FireBowl : public rt::Instance {
  RT_OBJECT(FireBowl, rt::Instance)
 public:
  double active = 0;  // 1 lit; also the frame shown
  double fresh = 1;   // 1 while the lit look is still to be set up, in its next frame

  static void describe(rt::TypeBuilder<FireBowl>& t);

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit FireBowl(const FireBowlRow& row);
  void litByFireball(Fireball_Shot& shot);  // the handler of the bowl alone

 private:
  void litByFlame(Flame_small& flame);
  void light();

  const FireBowlRow& row_;
};

class Firebowl final : public FireBowl {
  RT_OBJECT(Firebowl, FireBowl)
 public:
  static void describe(rt::TypeBuilder<Firebowl>& t);
  Firebowl();
};

class TorchHang final : public FireBowl {
  RT_OBJECT(TorchHang, FireBowl)
 public:
  TorchHang();
};

// The fire of a lit bowl or torch: it sends up a harmless flame every other frame or so, and its box marks the
// bowl as lit for the flames that come after.
class Fireplace : public rt::Instance {
  RT_OBJECT(Fireplace, rt::Instance)
 public:
  Fireplace();
  void onFrame() override;
};
