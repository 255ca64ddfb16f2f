#pragma once
// The random enemy spawners: a burrow in the floor that decides, once, whether an enemy stands on its spot and
// which. Its draw is made as it is made: 0 and 5 nothing, 1 to 4 the four candidates. The first time Zudoz
// comes within 440 px it fires: it takes the candidates of the band the playthrough stands in then, and either
// removes itself or becomes its pick where it stands, which is then born with its own creation (its marker,
// its sheet of that playthrough, invisible until it fades in). RandomEnemy brings mostly Jels, RandomEnemy_Middle
// mostly Slis and Pils: the two rows of SpawnerFamily's table. A spawner is no enemy: it has no sheet and no
// collisions, and it waits for as long as no Zudoz is there to come near.
#include <array>
#include <string>

#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

// The four candidates of one band of the playthrough, in the order of the draws 1 to 4.
using SpawnBand = std::array<rt::TypeGetter, 4>;

// What one spawner differs in: its row of the family's table.
struct SpawnerRow {
  std::array<SpawnBand, 4> bands;  // p up to 1, up to 2, up to 3, beyond
  int bandAtCreation;              // whose candidates it names until it fires
};

class SpawnerFamily : public rt::Instance {
  RT_OBJECT(SpawnerFamily, rt::Instance)
 public:
  double i = 0;  // the draw, made once
  std::string typeOne, typeTwo, typeThree, typeFour;

  static void describe(rt::TypeBuilder<SpawnerFamily>& t) { RT_FIELDS(t, i, typeOne, typeTwo, typeThree, typeFour); }

  void onCreate() override;
  void onFrame() override;

  // The band a playthrough falls in, 0 to 3.
  static int bandOf(double playthrough);

 protected:
  explicit SpawnerFamily(const SpawnerRow& row);

 private:
  void nameCandidates(const SpawnBand& band);
  void fire();

  const SpawnerRow& row_;
};

class RandomEnemy final : public SpawnerFamily {
  RT_OBJECT(RandomEnemy, SpawnerFamily)
 public:
  RandomEnemy();
};

class RandomEnemy_Middle final : public SpawnerFamily {
  RT_OBJECT(RandomEnemy_Middle, SpawnerFamily)
 public:
  RandomEnemy_Middle();
};
