// The secret walls: walls like any other until a sword touches them, then gone 36 frames later, fading all the
// while; a touch while they fade changes nothing.
#include <gtest/gtest.h>

#include <set>

#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"
#include "world/walls/SecretWalls.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kWx = 96, kWy = 128;  // far from where the field makes Zudoz

struct Member {
  const char* type;
  const char* sprite;
  bool randomLook;  // one of five looks drawn at creation, and the depth by its y; else a wall's depth
  friend void PrintTo(const Member& c, std::ostream* os) { *os << c.type; }
};

class SecretWalls : public PlayerFixture, public ::testing::WithParamInterface<Member> {
 protected:
  SecretWall& make(double x, double y) {
    return static_cast<SecretWall&>(*rt::world().create(*rt::Types::find(GetParam().type), x, y));
  }
  SecretWall& open() {
    enter(testing_support::kNewSlot);
    return make(kWx, kWy);
  }
  static void swing(const SecretWall& w) { rt::create<Sword>(w.x + 16, w.y + 16); }
};

TEST_P(SecretWalls, StandAsSlightlySeeThroughWalls) {
  const Member& m = GetParam();
  const SecretWall& w = open();
  EXPECT_TRUE(w.is<Wall_Parent>());
  EXPECT_TRUE(w.solid);
  EXPECT_EQ(w.sprite, rt::sprite(m.sprite));
  EXPECT_EQ(w.counter, 70);
  EXPECT_EQ(w.active, 0);
  EXPECT_DOUBLE_EQ(w.opacity, 70.0 / 75);
  EXPECT_EQ(w.frameSpeed, 0);
  EXPECT_EQ(w.depth, m.randomLook ? 10000 - kWy : 1000);
  std::set<int> looks;
  for (int n = 0; n < 40; ++n) looks.insert(make(600, 40.0 * n).subImage());
  const std::set<int> expected = m.randomLook ? std::set<int>{0, 1, 2, 3, 4} : std::set<int>{0};
  EXPECT_EQ(looks, expected);
  steps(20);
  EXPECT_TRUE(w.alive()) << "untouched, it stays";
  EXPECT_DOUBLE_EQ(w.opacity, 70.0 / 75);
}

// Struck in frame N: see-through at N + 35 and gone at N + 36, before it is drawn again; a second swing at
// N + 10 keeps the schedule.
TEST_P(SecretWalls, FadeAwayAfterASwordsTouch) {
  SecretWall& w = open();
  swing(w);
  step();  // frame N
  EXPECT_EQ(w.active, 1);
  EXPECT_EQ(w.counter, 70) << "the fade starts with the next frame";
  for (int k = 1; k <= 35; ++k) {
    if (k == 10) swing(w);
    step();
    ASSERT_TRUE(w.alive()) << k;
    ASSERT_EQ(w.counter, 70 - 2 * k) << k;
    ASSERT_DOUBLE_EQ(w.opacity, (70.0 - 2 * k) / 75) << k;
  }
  EXPECT_EQ(w.opacity, 0);
  step();
  EXPECT_EQ(rt::count<SecretWall>(), 0);
}

TEST_P(SecretWalls, APawDoesNotOpenThem) {
  SecretWall& w = open();
  rt::create<Action>(w.x + 16, w.y + 16);
  step();
  steps(40);
  EXPECT_TRUE(w.alive());
  EXPECT_EQ(w.active, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, SecretWalls,
                         ::testing::Values(Member{"WallR_Secret", "spr_WallR_Secret", false},
                                           Member{"DungeonBlock_Secret", "spr_DungeonBlock_Secret", true}),
                         [](const auto& p) { return std::string(p.param.type); });

}  // namespace
