// Zudoz and the pits round him: at the end of every frame the pit nearest to his middle and to each of the eight
// points 42 px from it opens while it lies within 120 px of him and closes beyond; and his safe spot keeps 56 px
// from every pit.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"
#include "world/walls/Hole.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kX = 400, kY = 300;  // where the field makes him
constexpr int kPitRoom = 6;

struct Offset {
  double dx, dy;
};

class ZudozPits : public PlayerFixture {
 protected:
  // A field whose layout places pits at these offsets from him, made before him as a room's layout is.
  Zudoz& enterWithPits(const std::vector<Offset>& offsets) {
    rt::RoomDef room{kPitRoom, "r_TestPits", {}, rooms::desertClimb};
    for (const Offset& p : offsets) room.layout.instances.push_back({"Hole", kX + p.dx, kY + p.dy, {}, "a pit"});
    rooms_.add(std::move(room));
    return enter(testing_support::kNewSlot, kPitRoom);
  }
  static std::vector<Hole*> pits() {
    std::vector<Hole*> all;
    rt::each<Hole>([&](Hole& h) { all.push_back(&h); });
    return all;
  }
};

struct ProbeCase {
  const char* name;
  double dx, dy;
  bool open;
  friend void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozProbes : public ZudozPits, public ::testing::WithParamInterface<ProbeCase> {};

// Beyond 80 px the pit's own rule closes it first; his rule, later in the frame, opens it again up to 120 px.
TEST_P(ZudozProbes, OpenThePitsWithin120) {
  const ProbeCase& c = GetParam();
  enterWithPits({{c.dx, c.dy}});
  step();
  EXPECT_EQ(pits().front()->isOpen(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Distances, ZudozProbes,
                         ::testing::Values(ProbeCase{"At100", 100, 0, true}, ProbeCase{"At120", 0, -120, true},
                                           ProbeCase{"Beyond120", -121, 0, false},
                                           ProbeCase{"DiagonalAt113", 80, 80, true},
                                           ProbeCase{"DiagonalAt127", 90, -90, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A pit right behind another is nearest to none of his nine points: only its own rule acts on it.
TEST_F(ZudozPits, OnlyThePitNearestToAProbeIsOpened) {
  enterWithPits({{100, 0}, {112, 0}});
  step();
  const std::vector<Hole*> both = pits();
  EXPECT_TRUE(both[0]->isOpen());
  EXPECT_FALSE(both[1]->isOpen()) << "112 px away and nearest to no probe: closed by its own rule";
}

// Made after him, a pit runs its own rule after his in each frame, and between 80 and 120 px that one decides.
TEST_F(ZudozPits, TheRuleThatRunsLaterDecides) {
  enterWithPits({});
  Hole& pit = *rt::create<Hole>(kX + 100, kY);
  step();
  EXPECT_FALSE(pit.isOpen());
  pit.x = kX + 70;  // within 75: both rules open it
  step();
  EXPECT_TRUE(pit.isOpen());
}

// His rule does not ask about his hurt: a pit 50 px away opens even while he is hurt.
TEST_F(ZudozPits, OpenThemWhileHeIsHurt) {
  Zudoz& z = enterWithPits({{50, 0}});
  z.hitTimer = 10;
  step();
  EXPECT_TRUE(pits().front()->isOpen());
}

// Dead, he leaves the pits to their own rule.
TEST_F(ZudozPits, LeaveThemAloneOnceDead) {
  Zudoz& z = enterWithPits({{100, 0}});
  z.dead = 1;
  step();
  EXPECT_FALSE(pits().front()->isOpen());
}

// Walking right into a pit, he falls in as his body meets its middle and climbs out where he last stood more than
// 56 px from its box (whose left edge is at 484): his place at the end of the last frame in which he stood left of
// 428.
TEST_F(ZudozPits, WalkingIntoOneHeFallsAndClimbsOutWhereHeStoodClear) {
  Zudoz& z = enterWithPits({{100, 10}});
  keyDown({rt::Key::D});
  double lastClear = z.x;
  for (int frame = 0; frame < 30 && rt::realEq(z.fall, 0); ++frame) {
    if (z.x < 428) lastClear = z.x;
    step();
  }
  ASSERT_GT(z.fall, 0);
  EXPECT_GT(lastClear, kX) << "he walked before he fell";
  EXPECT_EQ(z.x, lastClear);
  EXPECT_EQ(z.y, kY);
  EXPECT_DOUBLE_EQ(z.curHearts, 1.5);
  steps(5);
  EXPECT_EQ(z.x, lastClear) << "the key still held, he does not move while he falls";
}

struct SafeCase {
  const char* name;
  double dx, dy;  // the pit's middle from where he stands
  bool safe;
  friend void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozSafeSpot : public ZudozPits, public ::testing::WithParamInterface<SafeCase> {};

// The pit's box is 32 px square about its middle: its edge (or corner) 55 px away is too close, 57 px is not.
TEST_P(ZudozSafeSpot, KeepsAwayFromThePitsBoxes) {
  const SafeCase& c = GetParam();
  Zudoz& z = enterWithPits({});
  step();
  z.x = kX + 30;
  rt::create<Hole>(z.x + c.dx, z.y + c.dy);
  step();
  EXPECT_EQ(z.saveX, c.safe ? kX + 30 : kX);
}

INSTANTIATE_TEST_SUITE_P(Pits, ZudozSafeSpot,
                         ::testing::Values(SafeCase{"EdgeAt55", 16 + 55, 0, false},
                                           SafeCase{"EdgeAt57", 16 + 57, 0, true},
                                           SafeCase{"BelowAt55", 0, 16 + 55, false},
                                           SafeCase{"BelowAt57", 0, 16 + 57, true},
                                           SafeCase{"CornerAt55", -(16 + 39), -(16 + 39), false},
                                           SafeCase{"CornerAt58", -(16 + 41), -(16 + 41), true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
