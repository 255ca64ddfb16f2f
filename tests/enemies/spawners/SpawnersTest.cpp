// The random enemy spawners: the table of what each draw becomes in each band of the playthrough, and how often
// each comes over many seeds; when one fires (Zudoz first within 440 px, and only then), that it reads the band
// as it fires and its draw as it was made, what it leaves where it vanishes or becomes an enemy, and that the
// enemy it becomes starts unseen and fades in as one made any other way.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "enemies/jel/JelMines.h"
#include "enemies/pil/Pils.h"
#include "enemies/spawners/Spawners.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::EnemyFixture;

class Spawners : public EnemyFixture {
 protected:
  SpawnerFamily& spawner(const std::string& kind, double x, double y) {
    return static_cast<SpawnerFamily&>(*world_->create(*rt::Types::find(kind), x, y));
  }
  // What stands where the spawner was after its frame: the type's name, or "" for nothing.
  static std::string become(rt::Handle h) {
    const rt::Instance* inst = rt::world().get(h);
    return inst ? inst->type().name() : "";
  }
};

// --- The table ---

struct BandCase {
  const char* name;
  const char* kind;
  double playthrough;
  std::array<const char*, 4> candidates;  // the draws 1 to 4
  friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

constexpr BandCase kBands[] = {
    {"JelsFirst", "RandomEnemy", 1, {"E_Jel", "E_Jel", "E_Pil", "JelFlyMine"}},
    {"JelsSecond", "RandomEnemy", 2, {"RedJel", "BlueJel", "YellowJel", "FirePil"}},
    {"JelsThirdJustPastTwo", "RandomEnemy", 2.01, {"YellowJel", "BlueJel", "BurnPil", "RedSli"}},
    {"JelsThird", "RandomEnemy", 3, {"YellowJel", "BlueJel", "BurnPil", "RedSli"}},
    {"JelsLast", "RandomEnemy", 4, {"BrownJel", "YellowJel", "BurnPil", "DeathPil"}},
    {"MiddleFirstBelowOne", "RandomEnemy_Middle", 0, {"BurnPil", "Sli", "Sli", "RedSli"}},
    {"MiddleFirst", "RandomEnemy_Middle", 1, {"BurnPil", "Sli", "Sli", "RedSli"}},
    {"MiddleSecondJustPastOne", "RandomEnemy_Middle", 1.5, {"BurnPil", "Pil_Brown", "FirePil", "YellowJel"}},
    {"MiddleSecond", "RandomEnemy_Middle", 2, {"BurnPil", "Pil_Brown", "FirePil", "YellowJel"}},
    {"MiddleThird", "RandomEnemy_Middle", 3, {"HardSli", "BrownJel", "BlueSli", "Sli"}},
    {"MiddleLast", "RandomEnemy_Middle", 7, {"BurnPil", "Pil_Brown", "ToxicPil", "PoisonPil"}},
};

class SpawnerBands : public Spawners, public ::testing::WithParamInterface<BandCase> {};

// Over many seeds each draw comes about one time in six, and each one becomes its candidate of the band, or
// nothing for 0 and 5: a type listed twice comes one time in three.
TEST_P(SpawnerBands, EachDrawBecomesItsCandidateAboutOneTimeInSix) {
  const BandCase& c = GetParam();
  Zudoz& z = field(c.playthrough);
  constexpr int kSeeds = 600;
  std::array<int, 6> draws{};
  std::map<std::string, int> made;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    world_->random().reseed(static_cast<std::uint64_t>(seed));
    SpawnerFamily& s = spawner(c.kind, z.x + 300, z.y - 100);
    const double i = s.i;
    ASSERT_EQ(i, std::floor(i));
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 5);
    ++draws[static_cast<std::size_t>(i)];
    const rt::Handle h = s.handle();
    step();
    const std::string now = become(h);
    const bool nothing = i == 0 || i == 5;
    ASSERT_EQ(now, nothing ? "" : c.candidates[static_cast<std::size_t>(i) - 1]) << "draw " << i << ", seed " << seed;
    ++made[now];
    if (rt::Instance* e = rt::world().get(h)) {
      ASSERT_FALSE(e->is<SpawnerFamily>()) << "no spawner any more";
      e->destroy();
    }
    rt::each<DangerZone>([](DangerZone& d) { d.destroy(); });
    step();
  }
  for (const int n : draws) EXPECT_NEAR(n, kSeeds / 6, 40);
  std::map<std::string, int> listed;
  for (const char* type : c.candidates) ++listed[type];
  for (const auto& [type, times] : listed) EXPECT_NEAR(made[type], kSeeds * times / 6, 45) << type;
  EXPECT_NEAR(made[""], kSeeds * 2 / 6, 50) << "nothing";
}

INSTANTIATE_TEST_SUITE_P(Spawners, SpawnerBands, ::testing::ValuesIn(kBands),
                         [](const auto& p) { return std::string(p.param.name); });

struct BandOfCase {
  double playthrough;
  int band;
};

TEST(SpawnerBandOf, FallsInTheFirstBandThatHoldsThePlaythrough) {
  constexpr BandOfCase kCases[] = {
      {-1, 0},  {0, 0}, {1, 0},   {1.0001, 1}, {2, 1},
      {2.5, 2}, {3, 2}, {3.5, 3}, {100, 3},    {std::numeric_limits<double>::infinity(), 3}};
  for (const BandOfCase& c : kCases) EXPECT_EQ(SpawnerFamily::bandOf(c.playthrough), c.band) << c.playthrough;
  EXPECT_EQ(SpawnerFamily::bandOf(std::numeric_limits<double>::quiet_NaN()), 0) << "no number: the gentlest";
}

// --- Firing ---

struct CreationCase {
  const char* kind;
  std::array<const char*, 4> named;  // the candidates it names until it fires
};

TEST_F(Spawners, ADrawIsMadeAtCreationAndTheCandidatesNamedFromTheRowsBand) {
  field(4);
  for (const CreationCase& c : {CreationCase{"RandomEnemy", {"E_Jel", "E_Jel", "E_Pil", "JelFlyMine"}},
                                CreationCase{"RandomEnemy_Middle", {"BurnPil", "Pil_Brown", "FirePil", "YellowJel"}}}) {
    SpawnerFamily& s = spawner(c.kind, 2000, 2000);
    EXPECT_EQ(s.typeOne, c.named[0]) << c.kind;
    EXPECT_EQ(s.typeTwo, c.named[1]) << c.kind;
    EXPECT_EQ(s.typeThree, c.named[2]) << c.kind;
    EXPECT_EQ(s.typeFour, c.named[3]) << c.kind;
    EXPECT_TRUE(world::dangerNear(2000, 2000)) << "its marker";
  }
}

struct DistanceCase {
  const char* name;
  double dx, dy;
  bool fires;
};

class SpawnerReach : public Spawners, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(SpawnerReach, FiresOnlyWithinFourHundredAndFortyPixels) {
  const DistanceCase& c = GetParam();
  Zudoz& z = field();
  SpawnerFamily& s = spawner("RandomEnemy", z.x + c.dx, z.y + c.dy);
  s.i = 3;
  const rt::Handle h = s.handle();
  steps(3);
  EXPECT_EQ(become(h), c.fires ? "E_Pil" : "RandomEnemy");
}

INSTANTIATE_TEST_SUITE_P(Spawners, SpawnerReach,
                         ::testing::Values(DistanceCase{"Near", 100, 0, true},
                                           DistanceCase{"JustWithin", 0, 439.9, true},
                                           DistanceCase{"AtFourForty", 264, 352, false},  // 440 across
                                           DistanceCase{"Beyond", -441, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Spawners, WaitsAsLongAsThereIsNoZudozAndFiresWhenHeComes) {
  Zudoz& z = field();
  SpawnerFamily& s = spawner("RandomEnemy", z.x + 1500, z.y);
  s.i = 1;
  const rt::Handle h = s.handle();
  steps(5);
  EXPECT_EQ(become(h), "RandomEnemy") << "far from him";
  z.destroy();
  s.x = s.xStart = 100;  // where he would stand
  s.y = s.yStart = 100;
  steps(5);
  EXPECT_EQ(become(h), "RandomEnemy") << "no one to come near";
  const Zudoz& again = *rt::create<Zudoz>(100, 100);
  s.x = again.x + 100;
  s.y = again.y;
  step();
  EXPECT_EQ(become(h), "E_Jel");
}

TEST_F(Spawners, ReadsTheBandAsItFiresAndItsDrawAsItWasMade) {
  Zudoz& z = field(1);
  SpawnerFamily& s = spawner("RandomEnemy", z.x + 1000, z.y);
  s.i = 4;
  const rt::Handle h = s.handle();
  steps(3);
  EXPECT_EQ(s.i, 4) << "never drawn again";
  master().myPlaythrough = 4;
  s.x = z.x + 200;
  step();
  EXPECT_EQ(become(h), "DeathPil");
  const DeathPil* d = rt::get<DeathPil>(h);
  ASSERT_NE(d, nullptr);
  EXPECT_DOUBLE_EQ(d->maxHealth, 15 * 4) << "made with the playthrough of its firing";
}

// Where its draw is nothing it goes and leaves its marker alone; where it becomes an enemy, that one leaves
// its own beside it and is an enemy from then on, fading in as he comes near.
TEST_F(Spawners, VanishesLeavingItsMarkerOrBecomesAnEnemyThatFadesIn) {
  Zudoz& z = field();
  SpawnerFamily& none = spawner("RandomEnemy_Middle", z.x + 300, z.y + 200);
  none.i = 5;
  SpawnerFamily& sli = spawner("RandomEnemy_Middle", z.x + 200, z.y);
  sli.i = 2;
  const rt::Handle noneHandle = none.handle(), sliHandle = sli.handle();
  EXPECT_EQ(rt::count<DangerZone>(), 2);
  step();
  EXPECT_EQ(become(noneHandle), "");
  EXPECT_EQ(rt::count<SpawnerFamily>(), 0);
  EXPECT_EQ(rt::count<DangerZone>(), 3) << "the two spawners' and the Sli's";
  EXPECT_TRUE(world::dangerNear(z.x + 300, z.y + 200));
  EnemyParent* e = rt::get<EnemyParent>(sliHandle);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type().name(), "Sli");
  EXPECT_DOUBLE_EQ(e->curHealth, e->maxHealth);
  EXPECT_GT(e->maxHealth, 0);
  EXPECT_LE(e->appear, 1) << "born unseen";
  EXPECT_LT(e->opacity, 0.1);
  e->canMove = 0;
  e->sightRadius = 0;
  double opacity = e->opacity;
  for (int k = 0; k < 25; ++k) {
    step();
    EXPECT_GE(e->opacity, opacity);
    opacity = e->opacity;
  }
  EXPECT_EQ(opacity, 1) << "fully shown within 250 px of him";
}

TEST_F(Spawners, ADrawNoneOfOneToFourBringsNothing) {
  Zudoz& z = field();
  for (const double i : {-1.0, 2.5, 6.0, std::numeric_limits<double>::quiet_NaN()}) {
    SpawnerFamily& s = spawner("RandomEnemy", z.x + 200, z.y);
    s.i = i;  // as an edited room file may set it
    const rt::Handle h = s.handle();
    step();
    EXPECT_EQ(become(h), "") << i;
  }
  EXPECT_EQ(rt::count<EnemyParent>(), 0);
  EXPECT_EQ(rt::count<JelMineFamily>(), 0);
}

}  // namespace
