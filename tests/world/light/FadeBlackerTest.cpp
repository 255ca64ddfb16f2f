// The melting black cover: an eighth of its darkness a frame while Zudoz stands in it, nothing while he is
// away, and gone for good once gone.
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "world/light/FadeBlacker.h"
#include "world/scenery/Props.h"

namespace {

using testing_support::kNewSlot;

struct MeltCase {
  const char* name;
  int framesIn;
  double after;
};

class MeltingCover : public testing_support::PlayerFixture, public ::testing::WithParamInterface<MeltCase> {};

TEST_P(MeltingCover, WhileHeStandsInItAndNoFurther) {
  const MeltCase& c = GetParam();
  Zudoz& z = enter(kNewSlot);
  FadeBlacker& cover = *rt::create<FadeBlacker>(z.x - 64, z.y - 64);
  cover.xScale = cover.yScale = 4;  // 128 px round him
  EXPECT_EQ(cover.opacity, 1);
  EXPECT_EQ(cover.depth, BlackSquare::kCoverDepth) << "as the black covers lie";
  EXPECT_EQ(cover.sprite, rt::sprite("spr_BlackSquare"));
  steps(c.framesIn);
  z.x += 500;  // out of it
  steps(20);
  EXPECT_DOUBLE_EQ(cover.opacity, c.after);
  EXPECT_TRUE(cover.alive()) << "it stays, however clear";
}

INSTANTIATE_TEST_SUITE_P(Frames, MeltingCover,
                         ::testing::Values(MeltCase{"None", 0, 1}, MeltCase{"Four", 4, 0.5}, MeltCase{"Eight", 8, 0},
                                           MeltCase{"Many", 30, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
