#pragma once
// The loose hearts, one family: HeartV, Heart_1, Heart_5, Heart_10, Heart_X and HeartLevel are the rows of
// HeartPickup's table. Zudoz takes one by walking onto it or by striking it: it adds hearts to what he carries,
// more with every playthrough, takes part of his poison away and plays its sound. HeartV fixes what it gives
// when it is made; the others give by the playthrough of the moment they are taken.
#include <optional>

#include "player/pickups/PickupRules.h"
#include "runtime/core/Instance.h"

class Sword;
class Zudoz;

// What one heart differs in: its row of the family's table.
struct HeartRow {
  const char* sprite;
  double base;                  // hearts given per playthrough, from playthrough 1 on
  double fallback;              // hearts given below playthrough 1
  bool cures;                   // takes base x playthrough off the poison
  bool marks;                   // leaves a DangerZone where it starts
  bool savesAtOnce;             // writes the new heart count into the slot file as it is taken
  std::optional<double> still;  // the sub-image it holds; none: its sprite's animation runs
  pickups::DepthOffsets depth;
};

class HeartPickup : public rt::Instance {
  RT_OBJECT(HeartPickup, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<HeartPickup>& t);

  void onCreate() override;
  void onEndFrame() override;

  // The hearts this heart gives and the poison it cures, were it taken now.
  virtual double given() const;
  virtual double cure() const;

 protected:
  explicit HeartPickup(const HeartRow& row);
  // The pickup value rule: base x playthrough, or the fixed amount below playthrough 1.
  double valueNow() const;

 private:
  void touched(Zudoz& zudoz);
  void struck(Sword& sword);
  void take(Zudoz& zudoz);

  const HeartRow& row_;
};

// The numbered heart: what it gives is fixed when it is made (a room's set-up may set it right after), and it
// shows that number.
class HeartV final : public HeartPickup {
  RT_OBJECT(HeartV, HeartPickup)
 public:
  double heartValue = 0;

  static void describe(rt::TypeBuilder<HeartV>& t) { RT_FIELDS(t, heartValue); }

  HeartV();
  void onCreate() override;
  void onEndFrame() override;
  double given() const override { return heartValue; }
  double cure() const override { return heartValue; }
};

class Heart_1 final : public HeartPickup {
  RT_OBJECT(Heart_1, HeartPickup)
 public:
  Heart_1();
};

class Heart_5 final : public HeartPickup {
  RT_OBJECT(Heart_5, HeartPickup)
 public:
  Heart_5();
};

class Heart_10 final : public HeartPickup {
  RT_OBJECT(Heart_10, HeartPickup)
 public:
  Heart_10();
};

class Heart_X final : public HeartPickup {
  RT_OBJECT(Heart_X, HeartPickup)
 public:
  Heart_X();
};

// The level heart: no marker, and no cure.
class HeartLevel final : public HeartPickup {
  RT_OBJECT(HeartLevel, HeartPickup)
 public:
  HeartLevel();
};
