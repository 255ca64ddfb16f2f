// The fire's sparks, by their two kinds: the short ones a lit fire sends up (about one in four frames, 10 to
// 30 frames of life, drifting upward, shrinking by 0.02 a frame) and the long ones a room places (400 to 600
// frames, sinking, pulled back toward the fire at speed 3, shrinking with their life, and at their end born
// again 800 px higher with a chance of 1 in 3).
#include <gtest/gtest.h>

#include <map>

#include "player/checkpoint/EnergyDrop.h"
#include "runtime/core/Reals.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

class Sparks : public CheckpointFixture {};

TEST_F(Sparks, ALitFireSendsUpShortSparksThatRiseShrinkAndEnd) {
  enterTheFireRoom();
  light();
  stand(0, 300);  // out of the menu's reach: the fire stays lit
  struct Seen {
    double lifeMax, frames = 0, lastTime;
  };
  std::map<std::uint64_t, Seen> seen;
  constexpr int kFrames = 800;
  for (int frame = 0; frame < kFrames; ++frame) {
    step();
    rt::each<EnergyDrop>([&](const EnergyDrop& d) {
      auto [it, isNew] = seen.try_emplace(d.id(), Seen{d.myTimeMax, 0, d.myTime + 1});
      Seen& s = it->second;
      s.frames += 1;
      EXPECT_EQ(d.myTime, s.lastTime - 1) << "one frame of life a frame";
      s.lastTime = d.myTime;
      EXPECT_GE(d.myTimeMax, 10);
      EXPECT_LE(d.myTimeMax, 30);
      EXPECT_EQ(d.myDir, 90);
      EXPECT_EQ(d.angle, 90);
      EXPECT_NEAR(d.opacity, d.myTime / d.myTimeMax, 1e-12);
      EXPECT_NEAR(d.xScale, 1 - 0.02 * (s.frames - 1), 1e-9) << "from 1 in the frame it is made";
      EXPECT_EQ(d.blend, rt::Blend::Additive);
      if (d.gravity != 0) {
        EXPECT_EQ(d.gravity, 0.125);
        EXPECT_GE(d.gravityDirection, 45);
        EXPECT_LE(d.gravityDirection, 135);
      }
    });
  }
  // About one in four frames, each spark alive for its life less the frame that ends it.
  EXPECT_GT(seen.size(), kFrames / 4 * 0.75);
  EXPECT_LT(seen.size(), kFrames / 4 * 1.25);
  for (const auto& [id, s] : seen)
    if (s.lastTime <= 1) {
      EXPECT_EQ(s.frames, s.lifeMax) << "seen from the frame it is made to its last";
    }
}

TEST_F(Sparks, APlacedSparkIsALongOneThatSinksAndIsPulledTowardTheFire) {
  enterTheFireRoom();
  EnergyDrop& d = *rt::create<EnergyDrop>(kFireX + 200, kFireY - 300);
  EXPECT_GE(d.myTime, 400);
  EXPECT_LE(d.myTime, 600);
  EXPECT_EQ(d.myTimeMax, d.myTime);
  EXPECT_EQ(d.myDir, 270);
  EXPECT_EQ(d.myAim, "Soulfire");
  EXPECT_EQ(d.tint, player::kSoulCrimson);
  for (int frame = 0; frame < 200; ++frame) {
    step();
    EXPECT_NEAR(d.xScale, d.myTime / d.myTimeMax, 1e-12);
    EXPECT_NEAR(d.opacity, d.myTime / d.myTimeMax, 1e-12);
    if (d.gravity != 0) {
      EXPECT_GE(d.gravityDirection, 225);
      EXPECT_LE(d.gravityDirection, 315);
    }
  }
  // Pulled at speed 3 again and again, it has come to the fire and hovers about it.
  EXPECT_LT(rt::pointDistance(d.x, d.y, kFireX, kFireY), 60);
  EXPECT_LT(d.speed, 3 + 0.125 * 10);
}

TEST_F(Sparks, ALongSparkAtItsEndIsBornAgainHigherUpOnceInThree) {
  enterTheFireRoom();
  constexpr int kSparks = 300;
  for (int k = 0; k < kSparks; ++k) {
    EnergyDrop* d = rt::create<EnergyDrop>(kFireX, kFireY);
    d->myTime = 1;  // its last frame; still a long one by its starting life
  }
  step();
  int reborn = 0;
  rt::each<EnergyDrop>([&](const EnergyDrop& d) {
    if (d.myTimeMax < 50) return;  // the fire is unlit: none of its own
    ++reborn;
    EXPECT_EQ(d.y, kFireY - 800);
    EXPECT_GE(d.x, kFireX - 240);
    EXPECT_LE(d.x, kFireX + 240);
    EXPECT_GE(d.myTime, 900);
    EXPECT_LE(d.myTime, 1200);
    EXPECT_EQ(d.myTimeMax, d.myTime);
    EXPECT_EQ(d.myDir, 270);
  });
  EXPECT_GT(reborn, kSparks / 3 * 0.7);
  EXPECT_LT(reborn, kSparks / 3 * 1.3);
}

}  // namespace
