#pragma once
// The Pils, nine hopping capsules that share one behaviour, the rows of PilFamily's table: ToxicPil (the
// plain one), PoisonPil, PurplePil, E_Pil, Pil_Brown and Pil_Yellow, the two burning ones, FirePil and
// BurnPil, and the DeathPil, the dark one a spawner brings forth late in the journeys, which hops, casts and
// fights as an E_Pil does with the ToxicPil's strength and poison. They roam in hops, chase Zudoz 2 px a hop faster
// than they roam, jump back after every contact, and die with a pop heard near him. What is a member's own is data of
// its row: its casting (a poison cloud where it stands now and then, a volley of flames along its facing, or nothing),
// whether its touch poisons (then by a chance of 1 in 3, with a cloud on him) and burns, and how it takes his flames.
// The burning ones shed flames about them out of their cool-down and shrug his flames off; a flame touching a FirePil
// is pushed away from it. A BurnPil starts its life with a jump back. They hop in every frame, seen or not, near him or
// far.
#include "enemies/base/EnemyParent.h"

class Sword;

// What a Pil does with its summon timer.
enum class PilCasting { None, Clouds, Volley };

// What one Pil differs in: its row of the family's table.
struct PilRow {
  const char* sprite;
  enemies::Stats stats;
  enemies::Scaled poisonPower, poisonHits, firePower{}, fireHits{};
  double isToxic = 0, isBurning = 0, canFireball = 0;
  double rebound = 0;  // a jump back in its first frame
  double summonTimerMax = 0, summonSpeed = 0;
  PilCasting casting = PilCasting::None;
  enemies::Movement movement;
  enemies::Combat combat;
  bool burnsOnTouch = false;  // a landed touch sets him alight by a chance of 1 in 2
  bool flamesHurt = false;    // his flames hurt it; otherwise they pass it
  enemies::Drops drops;       // what it leaves after its splats and blood
};

class PilFamily : public EnemyParent {
  RT_OBJECT(PilFamily, EnemyParent)
 public:
  double summonStopMax = 0, summonStop = 0;  // a pause after each cast, which nothing reads

  static void describe(rt::TypeBuilder<PilFamily>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 protected:
  explicit PilFamily(const PilRow& row);

 private:
  void cast();
  void touch(Zudoz& z);
  void struck(Sword& sword);
  void burnt(Flame_small& flame);

  const PilRow& row_;
};

class ToxicPil final : public PilFamily {
  RT_OBJECT(ToxicPil, PilFamily)
 public:
  ToxicPil();
};

class PoisonPil final : public PilFamily {
  RT_OBJECT(PoisonPil, PilFamily)
 public:
  PoisonPil();
};

class PurplePil final : public PilFamily {
  RT_OBJECT(PurplePil, PilFamily)
 public:
  PurplePil();
};

class E_Pil final : public PilFamily {
  RT_OBJECT(E_Pil, PilFamily)
 public:
  E_Pil();
};

class Pil_Brown final : public PilFamily {
  RT_OBJECT(Pil_Brown, PilFamily)
 public:
  Pil_Brown();
};

class Pil_Yellow final : public PilFamily {
  RT_OBJECT(Pil_Yellow, PilFamily)
 public:
  Pil_Yellow();
};

class FirePil final : public PilFamily {
  RT_OBJECT(FirePil, PilFamily)
 public:
  FirePil();
};

class BurnPil final : public PilFamily {
  RT_OBJECT(BurnPil, PilFamily)
 public:
  BurnPil();
};

class DeathPil final : public PilFamily {
  RT_OBJECT(DeathPil, PilFamily)
 public:
  DeathPil();
};
