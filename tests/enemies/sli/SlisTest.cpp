// The Sli family's rows: each member's sheet as the playthrough of its making scales it, kept when the
// playthrough changes later, and the danger marker each leaves where it was made.
#include <gtest/gtest.h>

#include <string>

#include "enemies/sli/Slis.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::EnemyFixture;

// Each row of the table becomes its own test, which makes that member by its type name in
// playthroughs 1 and 2 and compares its fields with the row's numbers. Health, power, defence and
// the elements are multiplied by the playthrough or by one less than it, while the other columns
// are expected as they stand. A separate test follows one Sli from its making to its death to show
// that its marker stays behind.
struct SheetCase {
  const char* member;
  double health, power, defense, fire, water;  // per playthrough (fire: p - 1 for the RedSli)
  double speed, sight, turn, hop, dash, cold;
  friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.member; }
};

// The values are matched to the fields of SheetCase by position alone. The BlueSli's row in
// playthrough 2 means health 22, power 17, defence 13 and water 8, with its speed still 4.5.
constexpr SheetCase kSheets[] = {
    {"Sli", 3, 3, 0.5, 0, 0, 3.5, 100, 75, 3, 20, 0},
    {"RedSli", 7, 3.5, 2.5, 1, 0, 4.5, 130, 75, 3, 20, 0},
    {"HardSli", 16, 8.5, 3.5, 0, 0, 5.5, 180, 55, 4, 25, 0},
    {"BlueSli", 11, 8.5, 6.5, 0, 4, 4.5, 180, 75, 3, 20, 1},
    {"PureSli", 20, 7.553322, 6.87, 0, 5.6, 6.39, 200, 25, 12, 15, 1},
};

class SliSheet : public EnemyFixture, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SliSheet, IsScaledByThePlaythroughOfItsMakingAndKeptAfter) {
  const SheetCase& c = GetParam();
  field();
  for (const double p : {1.0, 2.0}) {
    master().myPlaythrough = p;
    // The name is looked up among the registered types and the cast is unchecked, so each row has
    // to name a registered type derived from EnemyParent.
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(c.member), 100, 100));
    SCOPED_TRACE(std::string(c.member) + " of playthrough " + std::to_string(p));
    EXPECT_DOUBLE_EQ(e.curHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.maxHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.curPower, c.power * p);
    EXPECT_DOUBLE_EQ(e.curDefense, c.defense * p);
    // For the RedSli this is 0 in playthrough 1 and 1 in playthrough 2.
    EXPECT_DOUBLE_EQ(e.firePower, c.fire * (p - 1));
    EXPECT_DOUBLE_EQ(e.waterPower, c.water * p);
    EXPECT_EQ(e.curStamina, 13);
    EXPECT_EQ(e.curSpeed, c.speed) << "speeds do not scale";
    EXPECT_EQ(e.sightRadius, c.sight);
    EXPECT_EQ(e.myDirectionTurnTimer, c.turn);
    EXPECT_EQ(e.moveTimer, c.hop) << "a full hop cycle";
    EXPECT_EQ(e.dashDistance, c.dash);
    EXPECT_EQ(e.isCold, c.cold);
    EXPECT_EQ(e.canMove, 1);
    EXPECT_EQ(e.canDash, 1);
    EXPECT_EQ(e.canHurtOnTouch, 1);
    EXPECT_EQ(e.canSummon, 0);
    EXPECT_EQ(e.monster, "E_Jel");
    EXPECT_EQ(e.myDirection, 0);
    EXPECT_EQ(e.appear, 0);
    EXPECT_GE(e.i, 1);
    EXPECT_LE(e.i, 4);

    // A change of the playthrough later leaves the living one as it was.
    master().myPlaythrough = p + 5;
    // If the frame read the playthrough again, a BlueSli made in the first would now show 11 * 6 =
    // 66 health instead of 11.
    step();
    EXPECT_DOUBLE_EQ(e.maxHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.curPower, c.power * p);
    EXPECT_DOUBLE_EQ(e.curDefense, c.defense * p);
    EXPECT_DOUBLE_EQ(e.waterPower, c.water * p);
  }
}

// The member's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Slis, SliSheet, ::testing::ValuesIn(kSheets),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(EnemyFixture, EverySliLeavesADangerZoneWhereItWasMadeThatOutlivesIt) {
  field();
  const auto markersAtItsStart = [] {
    int n = 0;
    // Exact comparison works here because the start is given in whole numbers and the marker does
    // not move.
    rt::each<DangerZone>([&](DangerZone& d) { n += d.x == 600 && d.y == 300 ? 1 : 0; });
    return n;
  };
  Sli& sli = make<Sli>(600, 300);
  EXPECT_EQ(markersAtItsStart(), 1);
  steps(30);
  EXPECT_TRUE(sli.x != 600 || sli.y != 300) << "it has hopped away";
  sli.curHealth = 0;
  step();
  EXPECT_EQ(rt::count<Sli>(), 0);
  EXPECT_EQ(markersAtItsStart(), 1);
  EXPECT_TRUE(world::dangerNear(600, 300));
}

}  // namespace
