// The plain walls: solid blocks of one tile whose look is chosen by where they stand.
#include <gtest/gtest.h>

#include <set>

#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

class PlainWalls : public PlayerFixture {};

TEST_F(PlainWalls, AreSolidTilesOfTheirStone) {
  enter(testing_support::kNewSlot);
  const Wall_Parent& sand = *rt::create<Wall_Sandstone>(64, 32);
  const Wall_Parent& dungeon = *rt::create<Wall_Dungeon>(96, 32);
  EXPECT_TRUE(sand.solid);
  EXPECT_TRUE(dungeon.solid);
  EXPECT_EQ(sand.sprite, rt::sprite("spr_WallSandstone"));
  EXPECT_EQ(dungeon.sprite, rt::sprite("spr_WallDungeon"));
  EXPECT_TRUE(sand.is<Wall_Parent>());
  EXPECT_GT(sand.depth, zudoz().depth) << "drawn behind the player";
  EXPECT_EQ(rt::atPoint<Wall_Parent>(64 + 31.5, 32 + 31.5), &sand) << "the whole tile";
  EXPECT_EQ(rt::atPoint<Wall_Parent>(64 - 0.5, 32), nullptr);
}

TEST_F(PlainWalls, EachSpotShowsItsOwnVariantOnEveryVisit) {
  std::vector<double> firstVisit;
  std::set<int> variants;
  for (int visit = 0; visit < 2; ++visit) {
    enter(testing_support::kNewSlot);
    for (int n = 0; n < 24; ++n) {
      const Wall_Parent& w = *rt::create<Wall_Sandstone>(32.0 * n, 64);
      ASSERT_EQ(w.frameSpeed, 0);
      if (visit == 0) {
        firstVisit.push_back(w.frameIndex);
        variants.insert(static_cast<int>(w.frameIndex));
      } else {
        EXPECT_EQ(w.frameIndex, firstVisit[static_cast<size_t>(n)]) << n;
      }
    }
  }
  EXPECT_EQ(variants, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
