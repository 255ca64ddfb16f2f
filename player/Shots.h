#pragma once
// The four shots, one family: IceArrow_Shot, Fireball_Shot, Earthbomb_Shot and Bolt_Shot fly once a creator
// gives them a direction (and the fireball a speed) and differ only in their constants: how their angle
// follows, their speed and whether a wall ends them. A fireball that ends leaves six plain flames behind.
#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

class Wall_Parent;

struct ShotConstants;

class Shot : public rt::Instance {
 public:
  double myPower = 0;  // damage before the target's element terms; set by the creator

  const ShotConstants& constants() const { return k_; }

  void onFrame() override;
  void onDestroy() override;

 protected:
  explicit Shot(const ShotConstants& k);

  template <class Self>
  static void describeShot(rt::TypeBuilder<Self>& t, const ShotConstants& k);

 private:
  void hitWall(Wall_Parent& wall);

  const ShotConstants& k_;
};

class IceArrow_Shot final : public Shot {
  RT_OBJECT(IceArrow_Shot, rt::Instance)
 public:
  IceArrow_Shot();
  static void describe(rt::TypeBuilder<IceArrow_Shot>& t);
};

class Fireball_Shot final : public Shot {
  RT_OBJECT(Fireball_Shot, rt::Instance)
 public:
  Fireball_Shot();
  static void describe(rt::TypeBuilder<Fireball_Shot>& t);
};

class Earthbomb_Shot final : public Shot {
  RT_OBJECT(Earthbomb_Shot, rt::Instance)
 public:
  Earthbomb_Shot();
  static void describe(rt::TypeBuilder<Earthbomb_Shot>& t);
};

class Bolt_Shot final : public Shot {
  RT_OBJECT(Bolt_Shot, rt::Instance)
 public:
  Bolt_Shot();
  static void describe(rt::TypeBuilder<Bolt_Shot>& t);
};
