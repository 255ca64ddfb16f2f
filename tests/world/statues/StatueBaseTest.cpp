// The oath statues: every row of the oath table (what it adds to which affinity, which oath keys it writes and
// which it leaves alone), the walk from a new slot through three oaths, the strike on any frame of the swing, no
// slot in play, and the figure on top.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "player/Zudoz.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"
#include "tests/player/PlayerFixture.h"
#include "tests/world/Interactions.h"
#include "world/statues/StatueBase.h"

namespace {

using testing_support::PlayerFixture;
using testing_support::swordAt;

// The values are indexes into the arrays below, the indi given to a statue and the sub-image of
// its figure, so a new order has to reach the arrays and the cells of the table too.
enum { F, W, E, A, L };
// Equals no index from 0 to 4, so a row with it starts with all five of his oath flags at 0.
constexpr int kNone = -1;
constexpr double kSx = 160, kSy = 200;
// Not the same as a change of 0, which would still write his own value over the file's.
constexpr std::nullopt_t _ = std::nullopt;

double Zudoz::*const kAffinity[] = {&Zudoz::myFireAddiction, &Zudoz::myWaterAddiction, &Zudoz::myEarthAddiction,
                                    &Zudoz::myAirAddiction, &Zudoz::myLifeAddiction};
// Same order as kAffinity, though the names differ: oathSalt goes with earth and oathBolt with
// air, as kOathKey shows.
double Zudoz::*const kOath[] = {&Zudoz::oathFire, &Zudoz::oathWater, &Zudoz::oathSalt, &Zudoz::oathBolt,
                                &Zudoz::oathLife};
const shell::NumberKey* const kAffinityKey[] = {&shell::key::myFireAdd, &shell::key::myWaterAdd,
                                                &shell::key::myEarthAdd, &shell::key::myAirAdd, &shell::key::myLifeAdd};
const shell::NumberKey* const kOathKey[] = {&shell::key::oathFire, &shell::key::oathWater, &shell::key::oathEarth,
                                            &shell::key::oathAir, &shell::key::oathLife};

class Statue : public PlayerFixture {
 protected:
  // The element is set after the statue is made but before the first step, in time for the figure,
  // which appears in the first frame and takes its look from it. The text in extra follows the new
  // slot's own.
  StatueBase& open(double element, const std::string& extra = "") {
    enter(testing_support::kNewSlot + extra);
    StatueBase& s = *rt::create<StatueBase>(kSx, kSy);
    s.indi = element;
    return s;
  }
  // Only places a sword over the statue; the oath is sworn in the next step. A swing ends once it
  // has sworn, so each further oath needs a new strike.
  static void strike(int subImage = 4) { swordAt(kSx, kSy - 10, subImage); }
  // Opens the slot file anew for each read, so a test compares what was stored and not what he
  // carries in memory.
  static double inFile(const shell::NumberKey& key) { return shell::SlotFile(1).read(key); }
};

struct OathCase {
  const char* name;
  int statue, held;
  std::array<std::optional<double>, 5> change;  // none: the key is not written
  // Written as they stand, while the cells of change are added to his own affinity.
  std::array<std::optional<double>, 5> flag;
};

void PrintTo(const OathCase& c, std::ostream* out) { *out << c.name; }

class OathTable : public Statue, public ::testing::WithParamInterface<OathCase> {};

// His affinities differ from the file's and the file's oath keys hold 7, so a key the row leaves alone is read back
// as the file had it, and one it writes as his value plus the change.
TEST_P(OathTable, WritesItsRowAndReadsTheFileBack) {
  const OathCase& c = GetParam();
  open(c.statue,
       "[STATS]\nmyFireAdd=1\nmyWaterAdd=2\nmyEarthAdd=3\nmyAirAdd=4\nmyLifeAdd=5\n"
       "[OATH]\nFire=7\nWater=7\nEarth=7\nAir=7\nLife=7\n");
  Zudoz& z = zudoz();
  for (int e = 0; e < 5; ++e) {
    z.*kAffinity[e] = 10.0 * (e + 1);
    z.*kOath[e] = e == c.held ? 1 : 0;
  }
  strike();
  step();
  for (int e = 0; e < 5; ++e) {
    SCOPED_TRACE("element " + std::to_string(e));
    // In FireOverNone fire becomes 10 + 10 = 20 and water 20 - 10 = 10, while earth has no change
    // and comes back as the file's 3, not his 30. Where he already holds the statue's oath all
    // cells are empty, yet his affinities still turn into the file's 1 to 5 and his flags into 7.
    const double affinity = c.change[e] ? 10.0 * (e + 1) + *c.change[e] : e + 1;
    const double flag = c.flag[e] ? *c.flag[e] : 7;
    EXPECT_EQ(inFile(*kAffinityKey[e]), affinity);
    EXPECT_EQ(z.*kAffinity[e], affinity);
    EXPECT_EQ(inFile(*kOathKey[e]), flag);
    EXPECT_EQ(z.*kOath[e], flag);
  }
}

// Five statues times six held states, none included, make 30 rows. FireOverWater shows an old oath
// taken back: fire's own +10 and -10, with water's +10 and earth's -10 undone, so water falls by
// 20 and earth regains 10. A life oath is not taken back: FireOverLife changes the affinities just
// as FireOverNone does. Life's own changes are the same over none and over each other element.
// Only FireOverNone and those five life rows write all five flags.
INSTANTIATE_TEST_SUITE_P(Rows, OathTable,
                         ::testing::Values(OathCase{"FireOverNone", F, kNone, {+10, -10, _, _, _}, {1, 0, 0, 0, 0}},
                                           OathCase{"FireOverWater", F, W, {+10, -20, +10, _, _}, {1, 0, _, _, _}},
                                           OathCase{"FireOverEarth", F, E, {+10, -10, -10, +10, _}, {1, _, 0, _, _}},
                                           OathCase{"FireOverAir", F, A, {+20, -10, _, -10, _}, {1, _, _, 0, _}},
                                           OathCase{"FireOverLife", F, L, {+10, -10, _, _, _}, {1, _, _, _, 0}},
                                           OathCase{"WaterOverNone", W, kNone, {_, +10, -10, _, _}, {_, 1, _, _, _}},
                                           OathCase{"WaterOverFire", W, F, {-10, +20, -10, _, _}, {0, 1, _, _, _}},
                                           OathCase{"WaterOverEarth", W, E, {_, +10, -10, +10, _}, {_, 1, 0, _, _}},
                                           OathCase{"WaterOverAir", W, A, {+10, +10, -10, -10, _}, {_, 1, _, 0, _}},
                                           OathCase{"WaterOverLife", W, L, {_, +10, -10, _, _}, {_, 1, _, _, 0}},
                                           OathCase{"EarthOverNone", E, kNone, {_, _, +10, -10, _}, {_, _, 1, _, _}},
                                           OathCase{"EarthOverFire", E, F, {-10, +10, +10, -10, _}, {0, _, 1, _, _}},
                                           OathCase{"EarthOverWater", E, W, {_, -10, +20, -10, _}, {_, 0, 1, _, _}},
                                           OathCase{"EarthOverAir", E, A, {+10, _, +10, -20, _}, {_, _, 1, 0, _}},
                                           OathCase{"EarthOverLife", E, L, {_, _, +10, -10, _}, {_, _, 1, _, 0}},
                                           OathCase{"AirOverNone", A, kNone, {-10, _, _, +10, _}, {_, _, _, 1, _}},
                                           OathCase{"AirOverFire", A, F, {-20, +10, _, +10, _}, {0, _, _, 1, _}},
                                           OathCase{"AirOverWater", A, W, {-10, -10, +10, +10, _}, {_, 0, _, 1, _}},
                                           OathCase{"AirOverEarth", A, E, {-10, _, -10, +20, _}, {_, _, 0, 1, _}},
                                           OathCase{"AirOverLife", A, L, {-10, _, _, +10, _}, {_, _, _, 1, 0}},
                                           OathCase{"LifeOverNone", L, kNone, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
                                           OathCase{"LifeOverFire", L, F, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
                                           OathCase{"LifeOverWater", L, W, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
                                           OathCase{"LifeOverEarth", L, E, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
                                           OathCase{"LifeOverAir", L, A, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
                                           OathCase{"FireOverFire", F, F, {_, _, _, _, _}, {_, _, _, _, _}},
                                           OathCase{"WaterOverWater", W, W, {_, _, _, _, _}, {_, _, _, _, _}},
                                           OathCase{"EarthOverEarth", E, E, {_, _, _, _, _}, {_, _, _, _, _}},
                                           OathCase{"AirOverAir", A, A, {_, _, _, _, _}, {_, _, _, _, _}},
                                           OathCase{"LifeOverLife", L, L, {_, _, _, _, _}, {_, _, _, _, _}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Statue, FromANewSlotThroughFireWaterAndLife) {
  StatueBase& s = open(F);
  Zudoz& z = zudoz();
  auto affinities = [&z] {
    return std::array<double, 5>{z.myFireAddiction, z.myWaterAddiction, z.myEarthAddiction, z.myAirAddiction,
                                 z.myLifeAddiction};
  };
  strike();
  step();
  // A new slot starts each affinity at 1, hence 1 + 10 for fire and 1 - 10 for water.
  EXPECT_EQ(affinities(), (std::array<double, 5>{11, -9, 1, 1, 1}));
  EXPECT_EQ(z.oathFire, 1);
  strike();
  step();
  EXPECT_EQ(affinities(), (std::array<double, 5>{11, -9, 1, 1, 1})) << "the oath he holds: nothing";
  // The same statue serves for every oath here: which one is sworn follows indi at the time of the
  // strike.
  s.indi = W;
  strike();
  step();
  // From the values above: fire 11 - 10, water -9 + 20, earth 1 - 10.
  EXPECT_EQ(affinities(), (std::array<double, 5>{1, 11, -9, 1, 1})) << "as Water sworn from a new slot";
  EXPECT_EQ(z.oathFire, 0);
  EXPECT_EQ(z.oathWater, 1);
  s.indi = F;
  strike();
  step();
  s.indi = L;
  strike();
  step();
  // Fire over water, not checked on its own, brings back 11, -9, 1, 1, 1; life then takes 5 from
  // each of the first four and adds 10 to itself.
  EXPECT_EQ(affinities(), (std::array<double, 5>{6, -14, -4, -4, 11}));
  EXPECT_EQ(z.oathLife, 1);
  EXPECT_EQ(z.oathFire + z.oathWater + z.oathSalt + z.oathBolt, 0);
}

TEST_F(Statue, AnyFrameOfTheSwingSwearsAndTheSwingEndsThere) {
  open(F);
  // Kept as a handle because the sword is gone after the step; the world then answers null, where
  // a reference would dangle.
  const rt::Handle sword = swordAt(kSx, kSy - 10, 0).handle();
  step();
  EXPECT_EQ(zudoz().myFireAddiction, 11);
  EXPECT_EQ(rt::world().get(sword), nullptr);
}

TEST_F(Statue, WithNoSlotInPlayOnlyTheSwingEnds) {
  open(F);
  master().activeSavegame = 0;
  // Differs from the 1 in the file, so a read back would show as 1 and a fire oath's +10 as 13.
  zudoz().myFireAddiction = 3;
  const rt::Handle sword = swordAt(kSx, kSy - 10, 4).handle();
  step();
  EXPECT_EQ(zudoz().myFireAddiction, 3);
  EXPECT_EQ(zudoz().oathFire, 0);
  EXPECT_EQ(rt::world().get(sword), nullptr);
  EXPECT_EQ(inFile(shell::key::oathFire), 0);
}

TEST_F(Statue, PutsItsElementsFigureOnItselfInItsFirstFrame) {
  StatueBase& s = open(E);
  EXPECT_EQ(rt::count<God>(), 0);
  step();
  ASSERT_EQ(rt::count<God>(), 1);
  const God& god = *rt::first<God>();
  EXPECT_EQ(god.x, kSx);
  EXPECT_EQ(god.y, kSy);
  EXPECT_EQ(god.subImage(), E);
  EXPECT_LT(god.depth, s.depth) << "drawn over its statue";
  EXPECT_EQ(s.fresh, 1);
  // Further frames must not add a second figure.
  steps(5);
  EXPECT_EQ(rt::count<God>(), 1);
}

TEST_F(Statue, StandsBehindHimWhileHeStandsLowerInFrontFromLevelUp) {
  StatueBase& s = open(F);
  // A larger depth is drawn further back. One pixel lower than the statue is enough to put him
  // before it; level with it, the statue already comes to the front.
  zudoz().y = kSy + 1;
  step();
  EXPECT_EQ(s.depth, 0.5);
  zudoz().y = kSy;
  step();
  EXPECT_EQ(s.depth, -2);
  EXPECT_LT(rt::first<God>()->depth, -2);
}

}  // namespace
