// The urns: what they hold over many seeds, the break under the sword with its one crash, the content let out
// 15 px below as the break settles, the shards' fade, the water urn's spill, and the depth against Zudoz.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "player/Zudoz.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/StaminaPickups.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "tests/world/Interactions.h"
#include "world/urns/Urns.h"

namespace {

using testing_support::PlayerFixture;
using testing_support::swordAt;

constexpr double kUx = 160, kUy = 200;

class Urns : public PlayerFixture {
 protected:
  Urn& open(const std::string& content) {
    enter(testing_support::kNewSlot);
    Urn& u = *rt::create<Urn>(kUx, kUy);
    // Replaces the random content drawn when the urn is made, so the test knows what has to come
    // out.
    u.content = content;
    urn_ = u.handle();
    return u;
  }
  static void strike(int subImage = 0) { swordAt(kUx, kUy - 10, subImage); }
  // The break changes the urn in place, so the handle taken in open() leads to the shards as well,
  // and to null once they are gone.
  ShardsFamily* shards() { return rt::get<ShardsFamily>(urn_); }
  // Compares the exact spot, so a heart let out anywhere else is not counted.
  static int heartsBelow() {
    int n = 0;
    rt::each<Heart_5>([&](Heart_5& h) { n += h.x == kUx && h.y == kUy + 15; });
    return n;
  }

  rt::Handle urn_;
};

TEST_F(Urns, HoldNothingHalfTheTimeAndThePickupsInTheirShares) {
  std::map<std::string, int> seen;
  constexpr int kUrns = 600;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    enter(testing_support::kNewSlot, kFieldRoom, seed);
    for (int n = 0; n < kUrns; ++n) ++seen[rt::create<Urn>(kUx + n % 20, kUy)->content];
  }
  // 12 seeds of 600 urns make 7200, so 0.02 on the half allows 144 urns either way. The seeds are
  // fixed, which lets a run be repeated.
  const double all = 12.0 * kUrns;
  // Has to come before the lookups below, since operator[] adds a missing key and would raise the
  // size.
  EXPECT_EQ(seen.size(), 5u) << "none and the four pickups, nothing else";
  EXPECT_NEAR(seen["-4"] / all, 1.0 / 2, 0.02);
  EXPECT_NEAR(seen["Heart_1"] / all, 1.0 / 6, 0.015);
  EXPECT_NEAR(seen["Heart_5"] / all, 1.0 / 12, 0.012);
  EXPECT_NEAR(seen["StaminaKnull_Big"] / all, 1.0 / 6, 0.015);
  EXPECT_NEAR(seen["StaminaDrink"] / all, 1.0 / 12, 0.012);
}

TEST_F(Urns, TakeOneOfFiveLooks) {
  enter(testing_support::kNewSlot);
  std::map<int, int> looks;
  for (int n = 0; n < 100; ++n) ++looks[rt::create<Urn>(kUx, kUy + n)->subImage()];
  // Fails on a sixth look as well as on one that never turns up in the hundred.
  EXPECT_EQ(looks.size(), 5u);
}

TEST_F(Urns, ASwordBreaksItOnceWithOneCrashKeepingItsContent) {
  open("Heart_5");
  strike(0);  // any frame of the swing
  step();
  ASSERT_NE(shards(), nullptr);
  EXPECT_TRUE(shards()->is<UrnShards>());
  EXPECT_EQ(shards()->content, "Heart_5");
  EXPECT_EQ(shards()->state, 1);
  EXPECT_EQ(shards()->counter, 500);
  EXPECT_DOUBLE_EQ(shards()->frameSpeed, 0.45);
  // The sword still lies over the shards in these frames; a second crash would raise the count to
  // 2.
  steps(3);  // the swing goes on over it
  EXPECT_EQ(audio_.countOf("snd_UrnDestroy"), 1);
}

TEST_F(Urns, BreaksSilentlyWithTheSoundOff) {
  open("-4");
  master().sound = 0;
  strike();
  step();
  EXPECT_NE(shards(), nullptr);
  EXPECT_EQ(audio_.countOf("snd_UrnDestroy"), 0);
}

// Struck in frame 1, the break animation (0.45 a frame from the next) stands at 7.65 in frame 19: only then does
// the content come out.
TEST_F(Urns, LetsItsContentOutBelowItAsTheBreakSettles) {
  open("Heart_5");
  strike();
  step();
  steps(17);
  EXPECT_EQ(heartsBelow(), 0);
  EXPECT_TRUE(shards()->solid) << "still breaking";
  step();
  EXPECT_EQ(heartsBelow(), 1);
  EXPECT_EQ(shards()->state, 2);
  EXPECT_EQ(shards()->frameSpeed, 0);
  // The countdown starts only in the frame after the pieces settle, the same frame in which they
  // stop being solid.
  step();
  EXPECT_FALSE(shards()->solid) << "broken, from the frame after";
  EXPECT_EQ(shards()->counter, 499);
}

TEST_F(Urns, TheShardsLie450FramesThenFadeFor50) {
  open("-4");
  strike();
  steps(19);  // broken
  // Leaves the counter at 500 - 449 = 51. The fade is the counter over 50, so 50 still gives full
  // opacity and 49 is the first drop. With the steps below, 449 + 1 + 1 + 48 + 1 = 500.
  steps(449);
  EXPECT_EQ(shards()->opacity, 1);
  step();
  EXPECT_EQ(shards()->counter, 50);
  EXPECT_EQ(shards()->opacity, 1);
  step();
  EXPECT_DOUBLE_EQ(shards()->opacity, 49.0 / 50);
  steps(48);
  ASSERT_NE(shards(), nullptr);
  step();
  EXPECT_EQ(shards(), nullptr) << "gone 500 frames after the content came out";
}

TEST_F(Urns, AnEmptyUrnBreaksAndLetsNothingOut) {
  open("-4");
  // Taken before the strike, so the sword itself counts among the 12 allowed below.
  const int before = static_cast<int>(rt::world().instances().size());
  strike();
  steps(20);
  EXPECT_EQ(rt::count<HeartPickup>(), 0);
  EXPECT_EQ(rt::count<StaminaPickup>(), 0);
  EXPECT_LE(static_cast<int>(rt::world().instances().size()), before + 12) << "the swing's own things at most";
}

TEST_F(Urns, TheWaterUrnSpillsItsDropsAsItBreaks) {
  enter(testing_support::kNewSlot);
  WUrn& u = *rt::create<WUrn>(kUx, kUy);
  EXPECT_EQ(u.content, "WaterDrops");
  // open() makes a plain urn and is not used here, so urn_ is unset and the test keeps its own
  // handle.
  const rt::Handle h = u.handle();
  strike();
  step();
  EXPECT_TRUE(rt::world().get(h)->is<WUrnShards>());
  const int drops = rt::count<WaterDrops>();
  EXPECT_GE(drops, 8);
  EXPECT_LE(drops, 12);
  rt::each<WaterDrops>([](WaterDrops& d) {
    EXPECT_LE(std::fabs(d.x - kUx), 12);
    EXPECT_LE(std::fabs(d.y - kUy), 12);
  });
  // Reaches frame 31, well past frame 19, in which a plain urn lets its content out.
  steps(30);
  EXPECT_EQ(rt::count<WaterDrops>(), drops) << "nothing more as the pieces settle";
}

TEST_F(Urns, AWaterUrnOfOtherContentLetsItOutOnceAtOnce) {
  enter(testing_support::kNewSlot);
  WUrn& u = *rt::create<WUrn>(kUx, kUy);
  u.content = "Heart_5";
  strike();
  step();
  // Already out in the frame of the strike, with no wait for the pieces to settle.
  EXPECT_EQ(heartsBelow(), 1);
  steps(30);
  EXPECT_EQ(heartsBelow(), 1);
}

TEST_F(Urns, StandOverHimWhileHeIsAboveAndBehindHimBelow) {
  Urn& u = open("-4");
  Zudoz& z = zudoz();
  // Well to the side, so only his height counts. The line is at 200 - 10 = 190: at 189 the urn is
  // drawn over him, at 191 behind him.
  z.x = kUx + 100;
  z.y = kUy - 11;
  step();
  EXPECT_EQ(u.depth, z.depth - 1);
  z.y = kUy - 9;
  step();
  EXPECT_EQ(u.depth, z.depth + 2);
  // A mark that shows whether the step wrote the depth at all.
  u.depth = 77;
  z.y = kUy - 10;
  step();
  EXPECT_EQ(u.depth, 77) << "level with its line: left as it was";
}

}  // namespace
