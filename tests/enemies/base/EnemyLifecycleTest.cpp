// An enemy's life around its behaviour, on the Slis: drawn in front of Zudoz or behind him by the 3 px band,
// the fade by his distance, the cool-down and its tint, the death test, the kill guard over the drops, where
// the items land (a range about it, or one of a few fixed offsets, on the Pils), and an enemy that outlives
// him.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "enemies/pil/Pils.h"
#include "enemies/sli/Slis.h"
#include "player/effects/Slime.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/StaminaPickups.h"
#include "player/shots/Shots.h"
#include "runtime/core/Draw.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using testing_support::EnemyFixture;

// Adds nothing to its base. It gives the plain tests here a suite name and the three parameterised
// suites a shared fixture.
class EnemyLifecycle : public EnemyFixture {};

struct DepthCase {
  double dy;  // the enemy's y less his
  bool inFront;
  friend void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << "dy " << c.dy << (c.inFront ? ", in front" : ", behind");
  }
};

class DepthBand : public EnemyLifecycle, public ::testing::WithParamInterface<DepthCase> {};

// The enemy stands 60 px to the side, so the height difference alone decides. A smaller depth
// draws nearer the viewer: at dy 2.9 the enemy gets his depth plus 4 and lies behind, at dy 3 his
// depth less 5 and it covers him.
TEST_P(DepthBand, InFrontOnlyFromThreePixelsBelowHim) {
  const DepthCase& c = GetParam();
  Zudoz& z = field();
  Sli& sli = still<Sli>(z.x + 60, z.y + c.dy);
  step();
  EXPECT_EQ(sli.depth, c.inFront ? z.depth - 5 : z.depth + 4);
}

// The rows 2.9 and 3 straddle the threshold. The rows -3 and -4 show that the band is not mirrored
// above him.
INSTANTIATE_TEST_SUITE_P(EnemyLifecycle, DepthBand,
                         ::testing::Values(DepthCase{-4, false}, DepthCase{-3, false}, DepthCase{-2.5, false},
                                           DepthCase{0, false}, DepthCase{2.9, false}, DepthCase{3, true},
                                           DepthCase{4, true}));

// Opacity is the appear counter over 20, so frame 5 gives 0.25. The limit of nearness lies
// somewhere between the 200 and 400 px used here.
TEST_F(EnemyLifecycle, FadesInOverTwentyFramesNearHimAndOutAgainAway) {
  Zudoz& z = field();
  Sli& sli = still<Sli>(z.x + 200, z.y);
  for (int frame = 1; frame <= 20; ++frame) {
    step();
    EXPECT_DOUBLE_EQ(sli.opacity, frame / 20.0);
  }
  // A 21st step near him shows the counter stops at 20. Without that stop, the twenty steps away
  // from him would leave it at 1, not 0.
  step();
  EXPECT_EQ(sli.appear, 20) << "no further than full";
  sli.x = z.x + 400;
  for (int frame = 1; frame <= 20; ++frame) step();
  EXPECT_EQ(sli.appear, 0);
  EXPECT_EQ(sli.opacity, 0);
}

TEST_F(EnemyLifecycle, ATintLastsWhileTheCoolDownRunsAndAHitShowsAtTheNextDeathTest) {
  Zudoz& z = field();
  Sli& sli = still<Sli>(z.x + 200, z.y);
  make<IceArrow_Shot>(sli.x - 4, sli.y - 6).myPower = 3;  // exactly its health
  // The handle is taken while the enemy lives, because the second step removes it and the
  // reference must not be read after that.
  const rt::Handle handle = sli.handle();
  step();
  EXPECT_EQ(sli.curHealth, 0);
  EXPECT_EQ(sli.getHit, 2);
  EXPECT_EQ(sli.tint, rt::Color::rgb(0x0080FF));
  step();
  EXPECT_EQ(rt::get<Sli>(handle), nullptr) << "dead at the death test of the frame after";

  // With 100 health this one outlives the same hit, so the cool-down can be followed to its end: 2
  // after the hit, then 1 still tinted, then 0 and white again.
  Sli& other = still<Sli>(z.x + 200, z.y);
  other.curHealth = 100;
  make<IceArrow_Shot>(other.x - 4, other.y - 6).myPower = 3;
  step();
  step();
  EXPECT_EQ(other.getHit, 1);
  EXPECT_EQ(other.tint, rt::Color::rgb(0x0080FF));
  step();
  EXPECT_EQ(other.getHit, 0);
  EXPECT_EQ(other.tint, rt::kWhite);
}

// --- Drops and the kill guard ---

struct DropCase {
  const char* member;
  bool killed;
  bool drops;
  friend void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.member << (c.killed ? " killed" : " not killed") << (c.drops ? ", drops" : ", drops nothing");
  }
};

class KillGuard : public EnemyLifecycle, public ::testing::WithParamInterface<DropCase> {};

// Each round makes one enemy, ends it in one of two ways and counts what the next step adds.
TEST_P(KillGuard, DropsOnlyWhenKilledUnlessTheMemberDropsOnAnyEnd) {
  const DropCase& c = GetParam();
  Zudoz& z = field();
  int splats = 0, items = 0;
  constexpr int kEnds = 40;
  for (int n = 0; n < kEnds; ++n) {
    // The name must be a registered type and the cast is unchecked, so a row may name nothing but
    // a descendant of EnemyParent.
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(c.member), z.x + 300, z.y));
    // Leftovers of earlier rounds may still lie about, so a round counts the difference over its
    // own step, not the total.
    const int splatsBefore = rt::count<Slime_medium>();
    const int itemsBefore = rt::count<HeartPickup>() + rt::count<StaminaPickup>();
    if (c.killed)
      e.curHealth = 0;  // dies at its death test
    else
      e.destroy();  // removed alive, as nothing in play does
    step();
    splats += rt::count<Slime_medium>() - splatsBefore;
    items += rt::count<HeartPickup>() + rt::count<StaminaPickup>() - itemsBefore;
  }
  // Splats do not depend on chance: three for each end, 120 over the 40.
  EXPECT_EQ(splats, c.drops ? 3 * kEnds : 0);
  if (c.drops) {
    EXPECT_GT(items, kEnds / 2) << "each item by its chance of 1 in 2";
  } else {
    EXPECT_EQ(items, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EnemyLifecycle, KillGuard,
                         ::testing::Values(DropCase{"Sli", true, true}, DropCase{"Sli", false, false},
                                           DropCase{"HardSli", false, false}, DropCase{"BlueSli", false, true},
                                           DropCase{"PureSli", false, true}, DropCase{"PureSli", true, true}));

// Where an item lands from the dying enemy: anywhere in a range, or at one of a few fixed offsets, each coming.
struct Offsets {
  // A filled oneOf takes precedence and the range is then ignored. The range includes both ends,
  // so {0, 0} asks for exactly no offset.
  double from = 0, to = 0;
  std::set<double> oneOf{};
  bool holds(double d) const { return oneOf.empty() ? d >= from && d <= to : oneOf.count(d) > 0; }
};

struct PlaceCase {
  const char* name;
  const char* member;
  const char* item;
  Offsets dx, dy;
  friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class DropPlaces : public EnemyLifecycle, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DropPlaces, ItemsLieWhereTheRowSays) {
  const PlaceCase& c = GetParam();
  field();
  constexpr double kX = 700, kY = 100;
  const rt::TypeInfo& item = *rt::Types::find(c.item);
  std::set<std::pair<double, double>> fixed;
  int found = 0;
  for (int n = 0; n < 200; ++n) {
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(c.member), kX, kY));
    e.curHealth = 0;
    step();
    rt::each<rt::Instance>([&](rt::Instance& i) {
      // This compares the exact type, so an item of a derived type is not counted.
      if (&i.type() != &item) return;
      ++found;
      EXPECT_TRUE(c.dx.holds(i.x - kX)) << i.x - kX;
      EXPECT_TRUE(c.dy.holds(i.y - kY)) << i.y - kY;
      fixed.insert({i.x - kX, i.y - kY});
      // The item is removed once measured, or the following rounds would count it again.
      i.destroy();
    });
  }
  EXPECT_GT(found, 20);
  // PilsCure has three offsets across and two down, so all 6 pairs must turn up within the 200
  // kills. A row that fixes dx must fix dy as well, or the product is 0.
  if (!c.dx.oneOf.empty()) {
    EXPECT_EQ(fixed.size(), c.dx.oneOf.size() * c.dy.oneOf.size()) << "every pair of offsets comes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EnemyLifecycle, DropPlaces,
    ::testing::Values(PlaceCase{"SlisHeart", "Sli", "Heart_1", {-15, 15}, {0, 0}},
                      PlaceCase{"SlisBone", "Sli", "StaminaKnull", {-10, 10}, {-10, 10}},
                      PlaceCase{"RedSlisHeart", "RedSli", "Heart_5", {-15, 15}, {0, 0}},
                      PlaceCase{"PilsCure", "PurplePil", "Pills", {.oneOf = {-10, -5, 10}}, {.oneOf = {-10, 10}}},
                      PlaceCase{"PilsHeart", "PurplePil", "Heart_5", {0, 0}, {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Without Zudoz ---

TEST_F(EnemyLifecycle, AnEnemyOutlivingZudozRoamsOnAndReadsNothingOfHis) {
  Zudoz& z = field();
  Sli& sli = make<Sli>(z.x + 30, z.y);
  HardSli& hard = make<HardSli>(z.x - 30, z.y + 10);
  steps(5);
  z.destroy();
  const double appear = sli.appear, x = sli.x, y = sli.y;
  // The rebound is asked for and the shot made after he is gone, so both are handled with no Zudoz
  // to look up. His reference is not touched from here on.
  sli.rebound = 1;
  make<Fireball_Shot>(hard.x, hard.y - 6).myPower = 1;
  for (int frame = 0; frame < 200; ++frame) step();
  EXPECT_EQ(sli.appear, appear) << "no fade without him";
  EXPECT_TRUE(sli.x != x || sli.y != y) << "still hopping about";
}

}  // namespace
