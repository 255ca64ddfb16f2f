#include "enemies/spawners/Spawners.h"

#include "enemies/base/EnemySheet.h"
#include "enemies/jel/JelMines.h"
#include "enemies/jel/Jels.h"
#include "enemies/pil/Pils.h"
#include "enemies/sli/Slis.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "world/hazards/DangerZone.h"

RT_REGISTER_FAMILY(SpawnerFamily)
RT_REGISTER(RandomEnemy)
RT_REGISTER(RandomEnemy_Middle)

namespace {

constexpr const char* kSprite = "spr_RandomEnemy";
constexpr double kFiresWithin = 440;       // px from Zudoz, exactly 440 not yet
constexpr int kDraws = 6;                  // 0 to 5: 1 to 4 the candidates, 0 and 5 nothing
constexpr double kBandTops[] = {1, 2, 3};  // the tops of the first three bands; the last is all beyond

// The table: each band's candidates, the draws 1 to 4.
constexpr SpawnerRow kRandomEnemy{
    .bands = {{{&E_Jel::typeInfo, &E_Jel::typeInfo, &E_Pil::typeInfo, &JelFlyMine::typeInfo},
               {&RedJel::typeInfo, &BlueJel::typeInfo, &YellowJel::typeInfo, &FirePil::typeInfo},
               {&YellowJel::typeInfo, &BlueJel::typeInfo, &BurnPil::typeInfo, &RedSli::typeInfo},
               {&BrownJel::typeInfo, &YellowJel::typeInfo, &BurnPil::typeInfo, &DeathPil::typeInfo}}},
    .bandAtCreation = 0};
constexpr SpawnerRow kRandomEnemy_Middle{
    .bands = {{{&BurnPil::typeInfo, &Sli::typeInfo, &Sli::typeInfo, &RedSli::typeInfo},
               {&BurnPil::typeInfo, &Pil_Brown::typeInfo, &FirePil::typeInfo, &YellowJel::typeInfo},
               {&HardSli::typeInfo, &BrownJel::typeInfo, &BlueSli::typeInfo, &Sli::typeInfo},
               {&BurnPil::typeInfo, &Pil_Brown::typeInfo, &ToxicPil::typeInfo, &PoisonPil::typeInfo}}},
    .bandAtCreation = 1};

}  // namespace

// Its mark from the start, as the room files show it.
SpawnerFamily::SpawnerFamily(const SpawnerRow& row) : row_(row) { sprite = rt::sprite(kSprite); }

RandomEnemy::RandomEnemy() : SpawnerFamily(kRandomEnemy) {}
RandomEnemy_Middle::RandomEnemy_Middle() : SpawnerFamily(kRandomEnemy_Middle) {}

// A playthrough that is no number falls in the first band.
int SpawnerFamily::bandOf(double playthrough) {
  int band = 0;
  for (const double top : kBandTops)
    if (playthrough > top) ++band;
  return band;
}

void SpawnerFamily::onCreate() {
  rt::create<DangerZone>(x, y);
  depth = enemies::kHeightSort - y;  // on the floor, behind everyone who walks over it
  i = static_cast<double>(rt::world().random().whole(0, kDraws - 1));
  nameCandidates(row_.bands[row_.bandAtCreation]);
}

void SpawnerFamily::nameCandidates(const SpawnBand& band) {
  typeOne = band[0]().name();
  typeTwo = band[1]().name();
  typeThree = band[2]().name();
  typeFour = band[3]().name();
}

void SpawnerFamily::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (z && rt::pointDistance(x, y, z->x, z->y) < kFiresWithin) fire();
}

// The band of this moment's playthrough names the candidates; the draw picks one to become, or none. A draw
// that is none of 1 to 4 (a room file's own) brings nothing.
void SpawnerFamily::fire() {
  const SpawnBand& band = row_.bands[bandOf(shell::playthrough())];
  nameCandidates(band);
  for (std::size_t k = 0; k < band.size(); ++k)
    if (rt::realEq(i, static_cast<double>(k + 1))) {
      rt::world().changeType(*this, band[k]());  // this instance is the pick from here on
      return;
    }
  destroy();
}
