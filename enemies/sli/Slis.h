#pragma once
// The Slis, five slime creatures that share one behaviour, the rows of SliFamily's table: Sli (the plain one),
// RedSli, HardSli and the two cold ones, BlueSli and PureSli. They roam in hops, chase Zudoz 4 px a hop faster
// than they roam, close in on him within 18 px, dash at him at most every 40 frames and jump back after every
// contact. The cold ones' touch is chilled by their water (and warded off by his earth), and a BlueSli's water
// turns his flames to its good; both drop on any end, the others only when killed.
#include "enemies/base/EnemyParent.h"

class Sword;

// What one Sli differs in: its row of the family's table.
struct SliRow {
  const char* sprite;
  enemies::Stats stats;
  enemies::Scaled firePower{}, waterPower{};
  double isCold = 0;
  enemies::Movement movement;
  enemies::Combat combat;
  bool waterTouch = false;          // the touch takes the water value
  bool waterWeakensFlames = false;  // flames do their damage less the water power, healing once that is negative
  bool killGuard = true;            // drops only when killed
  enemies::Drops drops;             // what it leaves after its three splats
};

class SliFamily : public EnemyParent {
  RT_OBJECT(SliFamily, EnemyParent)
 public:
  static void describe(rt::TypeBuilder<SliFamily>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 protected:
  explicit SliFamily(const SliRow& row);

 private:
  void touch(Zudoz& z);
  void struck(Sword& sword);
  void burnt(Flame_small& flame);

  const SliRow& row_;
};

class Sli final : public SliFamily {
  RT_OBJECT(Sli, SliFamily)
 public:
  Sli();
};

class RedSli final : public SliFamily {
  RT_OBJECT(RedSli, SliFamily)
 public:
  RedSli();
};

class HardSli final : public SliFamily {
  RT_OBJECT(HardSli, SliFamily)
 public:
  HardSli();
};

class BlueSli final : public SliFamily {
  RT_OBJECT(BlueSli, SliFamily)
 public:
  BlueSli();
};

class PureSli final : public SliFamily {
  RT_OBJECT(PureSli, SliFamily)
 public:
  PureSli();
};
