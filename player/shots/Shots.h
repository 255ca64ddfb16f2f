#pragma once
// The four shots, one family: IceArrow_Shot, Fireball_Shot, Earthbomb_Shot and Bolt_Shot are the rows of
// Shot's table. They fly once a creator gives them a direction (and the fireball a speed) and differ in how
// their angle follows, their speed and what they leave; the ice arrow and the fireball also end on walls. A
// fireball that ends leaves six plain flames behind.
#include <optional>

#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

class Wall_Parent;

// How a shot's picture follows its flight.
enum class ShotAngle {
  Direction,  // turned along its direction
  Spin,       // turning by a fixed step
  Jitter,     // turning by a random step, one of -step, 0 and step
};

// What one shot differs in: its row of the family's table. Whether it ends on walls is its own collision
// handler (a handler against solid walls also stops it there).
struct ShotRow {
  const char* sprite;
  ShotAngle angleRule;
  double angleStep;             // degrees per frame, for Spin and Jitter
  std::optional<double> speed;  // set every frame; none: kept as the creator set it
  int flamesLeft;               // plain flames left where it ends
};

class Shot : public rt::Instance {
  RT_OBJECT(Shot, rt::Instance)
 public:
  double myPower = 0;  // damage before the target's element terms; set by the creator

  static void describe(rt::TypeBuilder<Shot>& t) { RT_FIELDS(t, myPower); }

  void onFrame() override;
  void onDestroy() override;

 protected:
  explicit Shot(const ShotRow& row);

  // The handler of the members that end on walls.
  void hitWall(Wall_Parent& wall);

 private:
  const ShotRow& row_;
};

class IceArrow_Shot final : public Shot {
  RT_OBJECT(IceArrow_Shot, Shot)
 public:
  IceArrow_Shot();
  static void describe(rt::TypeBuilder<IceArrow_Shot>& t);
};

class Fireball_Shot final : public Shot {
  RT_OBJECT(Fireball_Shot, Shot)
 public:
  Fireball_Shot();
  static void describe(rt::TypeBuilder<Fireball_Shot>& t);
};

class Earthbomb_Shot final : public Shot {
  RT_OBJECT(Earthbomb_Shot, Shot)
 public:
  Earthbomb_Shot();
};

class Bolt_Shot final : public Shot {
  RT_OBJECT(Bolt_Shot, Shot)
 public:
  Bolt_Shot();
};
