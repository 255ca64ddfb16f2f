// The lighter's glow: left at his feet only while the lighter is in his left hand, about one frame in three, at
// one of its three depths, behind every instance but the floors or over him as drawn; then its life of
// shrinking and fading where it was left.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"
#include "world/light/ZippoLight.h"

namespace {

using testing_support::kNewSlot;
using testing_support::PlayerFixture;

class Glow : public PlayerFixture {};

struct HandsCase {
  const char* name;
  const char* left;
  const char* right;
  bool glows;
};

class GlowHands : public Glow, public ::testing::WithParamInterface<HandsCase> {};

// Plays 90 frames with the given hands and counts each glow once, in the frame that made it.
TEST_P(GlowHands, LeaveGlowsOnlyWithTheLighterInTheLeftHand) {
  const HandsCase& c = GetParam();
  Zudoz& z = enter(kNewSlot + "zippo=1\n");
  z.equipOne = c.left;
  z.equipTwo = c.right;
  int made = 0;
  std::set<double> depths;
  for (int frame = 0; frame < 90; ++frame) {
    step();
    // Those made at the end of this frame have had no frame of their own yet.
    rt::each<ZippoLight>([&](const ZippoLight& g) {
      // A full counter marks a glow that has not yet counted down, so older ones still fading are
      // not counted again.
      if (g.counter != g.counterMax) return;
      ++made;
      EXPECT_EQ(g.x, z.x);
      EXPECT_EQ(g.y, z.y + 35);
      EXPECT_EQ(g.xScale, 0.4);
      EXPECT_EQ(g.yScale, 0.4);
      EXPECT_EQ(g.opacity, 0.1);
      depths.insert(g.depth);
    });
  }
  // Without glows the set of depths is empty, so the checks below hold only for the lighter in his
  // left hand.
  if (!c.glows) {
    EXPECT_EQ(made, 0);
    return;
  }
  // Chance decides each frame, so the bounds are wide: more than 15 and fewer than 45, where one
  // in three would give 30.
  EXPECT_GT(made, 90 / 6) << "about one frame in three";
  EXPECT_LT(made, 90 / 2);
  // Equal sets mean that each of the three depths came up at least once and no other did.
  EXPECT_EQ(depths, (std::set<double>{ZippoLight::kBehindHim, ZippoLight::kBehindAll, z.depth - 1}));
}

INSTANTIATE_TEST_SUITE_P(Hold, GlowHands,
                         ::testing::Values(HandsCase{"LighterLeft", "zippo", "nothing", true},
                                           HandsCase{"LighterRightOnly", "nothing", "zippo", false},
                                           HandsCase{"PawsOnly", "nothing", "nothing", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Two runs differ only in what his left hand holds. If a glow drew from the world's random
// numbers, the next one would differ after 60 frames, and holding the lighter would change the
// play.
TEST_F(Glow, ChangesNothingThePlayDrawsNext) {
  std::vector<std::uint64_t> next;
  for (const char* left : {"zippo", "nothing"}) {
    Zudoz& z = enter(kNewSlot + "zippo=1\n");
    z.equipOne = left;
    steps(60);
    next.push_back(world_->random().next());
  }
  EXPECT_EQ(next[0], next[1]) << "the glows draw from the looks' own numbers";
}

TEST_F(Glow, ShrinksAndFadesWhereItWasLeftForThirtyToFortyFiveFrames) {
  Zudoz& z = enter(kNewSlot);
  std::set<double> lives;
  // Enough glows that each of the 16 possible lives is all but sure to turn up.
  for (int n = 0; n < 200; ++n) {
    const ZippoLight& g = *rt::create<ZippoLight>(z.x + 300, z.y);
    EXPECT_EQ(g.counter, g.counterMax);
    EXPECT_EQ(g.xScale, 0.25);
    EXPECT_EQ(g.opacity, 0.1);
    lives.insert(g.counterMax);
  }
  EXPECT_EQ(*lives.begin(), 30);
  EXPECT_EQ(*lives.rbegin(), 45);
  // 30 to 45 holds 16 whole numbers; lives with fractions would give far more distinct values.
  EXPECT_EQ(lives.size(), 16u) << "whole frames";

  // A glow left by him starts at scale 0.4, not the 0.25 of one simply created, so ten frames
  // bring it to 0.36 and its opacity to 0.09.
  ZippoLight& g = ZippoLight::leave(z);
  g.x = z.x + 300;  // a still glow, away from him
  const double life = g.counterMax, x = g.x, y = g.y;
  steps(10);
  EXPECT_NEAR(g.xScale, 0.4 - 10 * 0.004, 1e-12);
  EXPECT_EQ(g.yScale, g.xScale);
  EXPECT_NEAR(g.opacity, 0.1 - 10 * 0.001, 1e-12);
  EXPECT_EQ(g.x, x);
  EXPECT_EQ(g.y, y);
  // Ten frames are spent, so this stops one short of its life: for a life of 30, 10 + 19 = 29.
  steps(static_cast<int>(life) - 11);
  EXPECT_TRUE(g.alive());
  // Taken while the glow lives, since the reference must not be used once it is gone; the handle
  // then finds nothing.
  const rt::Handle h = g.handle();
  step();
  EXPECT_EQ(rt::get<ZippoLight>(h), nullptr) << "gone after its life";
}

TEST_F(Glow, DrawsAddedAtItsDepthBehindAllButTheFloorOrOverHim) {
  rt::RecordingVideo video;
  video_ = &video;
  Zudoz& z = enter(kNewSlot);
  const rt::Sprite* glowSprite = rt::sprite("spr_ZippoLight");
  for (const double depth : {ZippoLight::kBehindAll, z.depth - 1}) {
    // Clears the glow of the pass before, so the one found among the draws has this pass's depth.
    rt::each<ZippoLight>([](ZippoLight& g) { g.destroy(); });
    ZippoLight& g = ZippoLight::leave(z);
    g.depth = depth;
    video.clear();
    step();
    int glowAt = -1, himAt = -1, first = -1;
    const std::vector<rt::SpriteDraw> draws = video.draws<rt::SpriteDraw>();
    for (int k = 0; k < static_cast<int>(draws.size()); ++k) {
      // rfind from position 0 matches only at the start of the name, so this finds the first
      // sprite that is not a floor.
      if (first < 0 && draws[k].sprite->name.rfind("spr_Floor", 0) != 0) first = k;
      if (draws[k].sprite == glowSprite) {
        glowAt = k;
        EXPECT_EQ(draws[k].blend, rt::Blend::Additive);
      }
      if (draws[k].sprite == z.sprite) himAt = k;
    }
    // An index left at -1 would let the comparison below pass with Zudoz never drawn.
    ASSERT_GE(glowAt, 0);
    ASSERT_GE(himAt, 0);
    if (depth == ZippoLight::kBehindAll)
      EXPECT_EQ(glowAt, first) << "the first thing drawn";
    else
      EXPECT_GT(glowAt, himAt) << "over him";
  }
}

}  // namespace
