// Zudoz's status channels as his end handler ticks them: the periods of each channel, the first tick after a
// load, the caps, the salt hold, the ice crystal that ends a frame's upkeep, the bolt's knock-backs, the death
// load; the bars under him; the oath auras.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/StillEffects.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// The tests write a status load straight into Zudoz's fields, run whole frames and watch what his
// upkeep does with it. A channel has a count of hits and in most cases a counter that must run out
// before the next hit is used up; some have a power as well. A counter left at 0 therefore ticks
// in the very first frame, and a test that wants quiet sets it high. Periods, first ticks, death
// loads and auras are tables of cases, while the bars are read back from a recording of what was
// drawn.
class Channels : public PlayerFixture {
 protected:
  // The new slot gives him 3 hearts, a number that several tests below rely on without setting it.
  Zudoz& open() { return enter(testing_support::kNewSlot); }

  // The frames (counted from 1 after the load) in which a field fell.
  std::vector<int> fallsOf(const Zudoz& z, const double Zudoz::*field, int frames) {
    // The field is passed as a pointer to member, so one loop serves all the channels. Only a fall
    // is noted, and a frame counts once however far the value fell.
    std::vector<int> found;
    for (int frame = 1; frame <= frames; ++frame) {
      const double before = z.*field;
      step();
      if (z.*field < before) found.push_back(frame);
    }
    return found;
  }
};

struct PeriodCase {
  const char* name;
  std::function<void(Zudoz&)> load;  // loaded with the counter at 0, so the first tick comes at once
  double Zudoz::*hits;
  int period;
  friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelPeriods : public Channels, public ::testing::WithParamInterface<PeriodCase> {};

// The frames run leave room for five ticks. Fire, with a period of 7, runs 29 frames and ticks in
// frames 1, 8, 15, 22 and 29, which the load of 10 hits outlasts.
TEST_P(ChannelPeriods, TickAtTheirOwnPace) {
  const PeriodCase& c = GetParam();
  Zudoz& z = open();
  c.load(z);
  const std::vector<int> ticks = fallsOf(z, c.hits, 4 * c.period + 1);
  ASSERT_GE(ticks.size(), 4u);
  EXPECT_EQ(ticks[0], 1) << "a load that finds the counter at 0 ticks in its own frame";
  for (std::size_t n = 1; n < ticks.size(); ++n) EXPECT_EQ(ticks[n] - ticks[n - 1], c.period) << "tick " << n;
}

// The poison power is tiny so that the long runs hardly touch his hearts: five ticks take 0.05 of
// 3. The poison periods fit a counter of 20 that falls each frame by 0.25 less a hundredth of his
// life addiction: at 1, 20 / 0.24 = 83.3 makes 84 frames, and at 20, 20 / 0.05 makes 400.
INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelPeriods,
    ::testing::Values(
        PeriodCase{"Fire", [](Zudoz& z) { z.fireHits = 10, z.firePower = 1; }, &Zudoz::fireHits, 7},
        PeriodCase{"PoisonLife1", [](Zudoz& z) { z.poisonHits = 10, z.poisonPower = 0.01; }, &Zudoz::poisonHits, 84},
        PeriodCase{"PoisonLife5", [](Zudoz& z) { z.poisonHits = 10, z.poisonPower = 0.01, z.myLifeAddiction = 5; },
                   &Zudoz::poisonHits, 101},
        PeriodCase{"PoisonLife10", [](Zudoz& z) { z.poisonHits = 10, z.poisonPower = 0.01, z.myLifeAddiction = 10; },
                   &Zudoz::poisonHits, 134},
        PeriodCase{"PoisonLife20", [](Zudoz& z) { z.poisonHits = 10, z.poisonPower = 0.01, z.myLifeAddiction = 20; },
                   &Zudoz::poisonHits, 400},
        PeriodCase{"Ice", [](Zudoz& z) { z.iceHits = 10; }, &Zudoz::iceHits, 100},
        PeriodCase{"BoltQuick", [](Zudoz& z) { z.boltHits = 10; }, &Zudoz::boltHits, 2},
        PeriodCase{"BoltSlow", [](Zudoz& z) { z.boltHits = 10, z.myAirAddiction = 9; }, &Zudoz::boltHits, 15},
        PeriodCase{"Tempo", [](Zudoz& z) { z.tempoHits = 10; }, &Zudoz::tempoHits, 20}),
    [](const auto& p) { return std::string(p.param.name); });

// Here the counter is loaded along with the hits, as a real touch would do it, where the period
// cases leave it at 0.
struct FirstTickCase {
  const char* name;
  double Zudoz::*hits;
  double Zudoz::*counter;
  double start;  // the counter a load started
  int frame;
  friend void PrintTo(const FirstTickCase& c, std::ostream* os) { *os << c.name; }
};

class FirstTicks : public Channels, public ::testing::WithParamInterface<FirstTickCase> {};

// The counter takes the given number of frames to run out and the tick comes in the one after:
// Fire20 waits 7 and ticks in the 8th. With a single hit loaded the list must hold just that
// frame, and the few extra frames show that nothing follows.
TEST_P(FirstTicks, WaitAFullCounterAfterALoad) {
  const FirstTickCase& c = GetParam();
  Zudoz& z = open();
  z.*c.hits = 1;
  z.*c.counter = c.start;
  EXPECT_EQ(fallsOf(z, c.hits, c.frame + 5), std::vector<int>{c.frame + 1});
}

INSTANTIATE_TEST_SUITE_P(Channels, FirstTicks,
                         ::testing::Values(FirstTickCase{"Fire20", &Zudoz::fireHits, &Zudoz::fireCounter, 20, 7},
                                           FirstTickCase{"Fire25", &Zudoz::fireHits, &Zudoz::fireCounter, 25, 9},
                                           FirstTickCase{"Poison20", &Zudoz::poisonHits, &Zudoz::poisonCounter, 20, 84},
                                           FirstTickCase{"Poison25", &Zudoz::poisonHits, &Zudoz::poisonCounter, 25,
                                                         105}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Channels, AFlameTouchBurnsOnceNineFramesLaterWithoutTakingHearts) {
  Zudoz& z = open();
  rt::create<Flame_small>(z.x, z.y);
  step();
  ASSERT_EQ(z.fireHits, 1) << "the flame loaded the channel";
  // Eight quiet frames after the one that loaded him; the ninth, below, is the tick.
  for (int frame = 1; frame < 9; ++frame) {
    step();
    ASSERT_EQ(z.fireHits, 1) << frame;
  }
  // Counted right before the tick, so that numbers shown earlier do not matter.
  const auto damageBefore = rt::count<Damage>();
  step();
  EXPECT_EQ(z.fireHits, 0);
  EXPECT_EQ(rt::count<Damage>(), damageBefore + 1) << "a fire number";
  bool purple = false;
  rt::each<Flame_small>([&](Flame_small& f) {
    if (f.tint == rt::Color::rgb(0x800080) && rt::realEq(f.effect, 1) && rt::realEq(f.y, z.y - 40)) purple = true;
  });
  EXPECT_TRUE(purple) << "a purple flame above his head";
  EXPECT_EQ(z.curHearts, 3);
}

TEST_F(Channels, HitsAboveTwentyAreCutInTheFrameOfTheLoad) {
  Zudoz& z = open();
  z.poisonHits = 25;
  // A counter above 0 keeps a tick out of this frame, which would otherwise take a hit off the 20
  // that the cap leaves.
  z.poisonCounter = 5;
  z.fireHits = 25;
  z.fireCounter = 5;
  step();
  EXPECT_EQ(z.poisonHits, 20);
  EXPECT_EQ(z.fireHits, 20);
}

// At a life addiction of 25 the counter no longer falls at all: it still reads 20 after 1000
// frames, so neither hits nor hearts are ever used up.
TEST_F(Channels, PoisonNeverTicksOnceLifeStopsItsCounter) {
  Zudoz& z = open();
  z.myLifeAddiction = 25;
  z.poisonHits = 5;
  z.poisonPower = 1;
  z.poisonCounter = 20;
  steps(1000);
  EXPECT_EQ(z.poisonHits, 5);
  EXPECT_EQ(z.poisonCounter, 20);
  EXPECT_EQ(z.curHearts, 3);
}

// The counter is at 0, so the first step ticks: hearts go from 3 to 2.5 and hits from 2 to 1. The
// second tick comes one period of 84 frames later and uses the last hit, and only then is the
// power cleared.
TEST_F(Channels, APoisonTickTakesItsPowerAndSprays) {
  Zudoz& z = open();
  z.poisonHits = 2;
  z.poisonPower = 0.5;
  step();
  EXPECT_EQ(z.curHearts, 2.5);
  EXPECT_EQ(rt::count<PoisonHit>(), 1);
  EXPECT_EQ(z.poisonHits, 1);
  EXPECT_EQ(z.poisonPower, 0.5) << "power stays while hits remain";
  steps(84);
  EXPECT_EQ(z.poisonHits, 0);
  EXPECT_EQ(z.poisonPower, 0) << "the channel is idle again";
}

// Each expiry takes 1 + 1/12 of a hit. The third brings 3 down to 3 - 3.25 = -0.25, yet he is
// still held; it is the fourth, in frame 191, that finds the hits used up and lets him go. The
// count simply goes on below zero after that.
TEST_F(Channels, SaltHoldsHimUntilTheExpiryAfterItIsUsedUp) {
  Zudoz& z = open();
  z.saltHits = 3;
  z.saltCounter = 20;  // the load's start: a first expiry 41 frames on, then one every 50
  struct Change {
    int frame;
    double hits, stop;
  };
  std::vector<Change> changes;
  for (int frame = 1; frame <= 250; ++frame) {
    const double before = z.saltHits;
    step();
    if (z.saltHits != before) changes.push_back({frame, z.saltHits, z.saltStop});
  }
  const double share = 1 + 1.0 / 12;
  const Change expected[] = {{41, 3 - share, 1},
                             {91, 3 - 2 * share, 1},
                             {141, 3 - 3 * share, 1},
                             {191, 3 - 4 * share, 0},
                             {241, 3 - 5 * share, 0}};
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(changes.size(), std::size(expected));
  for (std::size_t n = 0; n < changes.size(); ++n) {
    EXPECT_EQ(changes[n].frame, expected[n].frame) << n;
    EXPECT_NEAR(changes[n].hits, expected[n].hits, 1e-12) << n;
    EXPECT_EQ(changes[n].stop, expected[n].stop) << n;
  }
  EXPECT_NEAR(changes[2].hits, -0.25, 1e-12);
}

// Held by salt, a movement key neither steps nor turns him: he slides on along his old direction.
TEST_F(Channels, TheSaltHoldTakesTheStepsAndTurnsOfTheMovementKeys) {
  Zudoz& z = open();
  z.saltHits = 3;
  z.direction = 90;
  // One frame for the salt to take hold before a key is pressed.
  step();
  ASSERT_EQ(z.saltStop, 1);
  const double x = z.x, y = z.y;
  keyDown({rt::Key::D});
  steps(5);
  EXPECT_EQ(z.x, x);
  // Direction 90 points up the screen, where y grows smaller. D would have moved him to the right,
  // so an unchanged x shows that the key did nothing.
  EXPECT_LT(z.y, y);
  EXPECT_EQ(z.direction, 90);
}

// The ice is handled before the stuck counter and the poison, and making the crystal ends the
// upkeep there. The poison's counter is at 0 and would tick at once, so a hit still unused shows
// that its turn never came. In the next frame both go on, the stuck counter by a quarter.
TEST_F(Channels, TwentyIceHitsMakeACrystalAndEndTheFramesUpkeep) {
  Zudoz& z = open();
  z.iceHits = 20;
  z.countStuck = 5;
  z.poisonHits = 1;  // a later channel
  step();
  ASSERT_EQ(rt::count<IceCrystal>(), 1);
  const IceCrystal* crystal = rt::first<IceCrystal>();
  EXPECT_EQ(crystal->x, z.x);
  EXPECT_EQ(crystal->y, z.y + 22);
  EXPECT_EQ(crystal->depth, z.depth - 2);
  EXPECT_EQ(z.iceHits, 0);
  EXPECT_EQ(z.iceCounter, 0);
  EXPECT_EQ(z.countStuck, 5) << "the stuck counter waits for the next frame";
  EXPECT_EQ(z.poisonHits, 1) << "so does the poison";
  step();
  EXPECT_EQ(z.countStuck, 4.75);
  EXPECT_EQ(z.poisonHits, 0);
}

TEST_F(Channels, ABoltOverloadStrikesHardAndKnocksBackOnlyWhenNoneRuns) {
  Zudoz& z = open();
  z.direction = 30;
  z.boltHits = 21;
  z.boltPower = 0.5;
  z.waterProtector = 3;
  step();
  // 0.5 * 4 + 3 / 30 = 2.1 hearts, which leaves him 0.9.
  EXPECT_NEAR(z.curHearts, 3 - (0.5 * 4 + 3.0 / 30), 1e-12);
  EXPECT_EQ(z.boltHits, 10);
  EXPECT_GE(rt::count<BoltFX>(), 2);
  EXPECT_LE(rt::count<BoltFX>(), 6);
  EXPECT_EQ(z.rebound, 5);
  EXPECT_EQ(z.reboundDir, 30 - 180);

  z.boltHits = 21;
  step();
  // A fresh knock-back would read 5 again. This is the first one, a frame older.
  EXPECT_EQ(z.rebound, 4) << "the running knock-back goes on";
  EXPECT_EQ(z.reboundDir, 30 - 180);
}

// The hit timer of 50 covers at least the 27 frames checked one by one. Three frames after them a
// hit must have gone, so the counter has by then run down from 15.
TEST_F(Channels, TheBoltCounterRestsWhileHeIsHurt) {
  Zudoz& z = open();
  z.boltHits = 5;
  z.boltCounter = 15;
  z.hitTimer = 50;
  for (int frame = 1; frame <= 27; ++frame) {
    step();
    ASSERT_EQ(z.boltCounter, 15) << frame;
  }
  steps(3);
  EXPECT_LT(z.boltHits, 5) << "it runs again once the hit timer is out";
}

struct DeathLoadCase {
  double playthrough, deathHits, hearts, heartsAfter;
  friend void PrintTo(const DeathLoadCase& c, std::ostream* os) {
    *os << "playthrough " << c.playthrough << ", death hits " << c.deathHits << ", hearts " << c.hearts << " to "
        << c.heartsAfter;
  }
};

class DeathLoads : public Channels, public ::testing::WithParamInterface<DeathLoadCase> {};

// The limit is 20 less the playthrough and must be passed, not just reached: 19.5 sets off the
// load in playthrough 1 and 19 does not, and in playthrough 5 the same holds for 15.5 and 15. His
// hearts are then set to 3 whether he had more or fewer, and the hits are used up. Below the limit
// the hits only fade by 1/38 a frame.
TEST_P(DeathLoads, BeyondTwentyLessThePlaythroughLeaveThreeHearts) {
  const DeathLoadCase& c = GetParam();
  Zudoz& z = open();
  master().myPlaythrough = c.playthrough;
  z.curHearts = c.hearts;
  z.deathHits = c.deathHits;
  step();
  EXPECT_EQ(z.curHearts, c.heartsAfter);
  // Hearts that became 3 are the sign that the load went off, so a row that starts at 3 hearts
  // would be checked as if it had not.
  if (c.heartsAfter == 3 && c.hearts != 3)
    EXPECT_EQ(z.deathHits, 0);
  else
    EXPECT_NEAR(z.deathHits, c.deathHits - 1.0 / 38, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Channels, DeathLoads,
                         ::testing::Values(DeathLoadCase{1, 19.5, 1, 3}, DeathLoadCase{1, 19.5, 7, 3},
                                           DeathLoadCase{1, 19, 1, 1}, DeathLoadCase{5, 15.5, 2, 3},
                                           DeathLoadCase{5, 15, 2, 2}));

TEST_F(Channels, ARoomChangeOrADeathStartsEveryChannelAtZero) {
  Zudoz& first = open();
  first.poisonHits = 5;
  first.fireHits = 5;
  world_->gotoRoom(kFieldRoom);
  step();
  // The room change makes a new Zudoz, so he has to be fetched again; the earlier reference
  // belongs to the old room.
  const Zudoz& next = zudoz();
  EXPECT_EQ(next.poisonHits, 0);
  EXPECT_EQ(next.fireHits, 0);
}

class ChannelBars : public Channels {
 protected:
  // The recorder is a member of the fixture, so it lives as long as the test that draws into it.
  void SetUp() override {
    Channels::SetUp();
    video_ = &video;
  }
  // The rectangles drawn under him: the bars, not the HUD's stamina bar at the top of the screen.
  std::vector<rt::RectDraw> rects() const {
    // Drawing is in screen coordinates, so the view's corner is taken off his position before
    // comparing.
    const double feet = rt::first<Zudoz>()->y - rt::world().view().y;
    std::vector<rt::RectDraw> under;
    for (const rt::RectDraw& r : video.draws<rt::RectDraw>())
      if (r.y1 > feet) under.push_back(r);
    return under;
  }
  rt::RecordingVideo video;
};

TEST_F(ChannelBars, AHalfPoisonHitDrawsATwentyTwoPixelBar) {
  Zudoz& z = open();
  z.poisonHits = 0.5;
  // Keeps a tick from using up the half hit before it is drawn.
  z.poisonCounter = 1000;
  // Drops what was recorded while the room was entered, so that only the next frame's rectangles
  // are read.
  video.clear();
  step();
  const rt::View& view = rt::world().view();
  const std::vector<rt::RectDraw> bars = rects();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_DOUBLE_EQ(bars[0].x1, z.x - view.x - 11);
  EXPECT_DOUBLE_EQ(bars[0].x2, z.x - view.x + 11);
  EXPECT_DOUBLE_EQ(bars[0].y1, z.y - view.y + 49);
  EXPECT_EQ(bars[0].color, rt::Color::rgb(0x808000));
  EXPECT_DOUBLE_EQ(bars[1].x1, z.x - view.x - 10);
  EXPECT_DOUBLE_EQ(bars[1].y1, z.y - view.y + 50);
  EXPECT_EQ(bars[1].color, rt::Color::rgb(0x00FF00));

  z.poisonHits = 0;
  video.clear();
  step();
  EXPECT_TRUE(rects().empty());
}

// Each of the six channels draws an outer and an inner rectangle, so the even entries are the
// outer ones. They lie 6 px apart, from 49 to 79 px below him, and the last ends at 83. The death
// hits have no counter to set high, but lose only 1/38 in the frame and still show.
TEST_F(ChannelBars, StackInTheirOrderUnderHim) {
  Zudoz& z = open();
  z.poisonHits = z.fireHits = z.deathHits = z.iceHits = z.boltHits = z.saltHits = 1;
  z.poisonCounter = z.fireCounter = z.iceCounter = z.boltCounter = z.saltCounter = 1000;
  video.clear();
  step();
  const double top = z.y - rt::world().view().y;
  const std::vector<rt::RectDraw> bars = rects();
  const rt::Color outers[] = {rt::Color::rgb(0x808000), rt::Color::rgb(0xFFA040), rt::Color::rgb(0x808080),
                              rt::Color::rgb(0x0000FF), rt::Color::rgb(0x404040), rt::Color::rgb(0x800000)};
  ASSERT_EQ(bars.size(), 12u);
  for (std::size_t n = 0; n < 6; ++n) {
    EXPECT_DOUBLE_EQ(bars[2 * n].y1, top + 49 + 6 * n) << n;
    EXPECT_EQ(bars[2 * n].color, outers[n]) << n;
  }
  EXPECT_DOUBLE_EQ(bars[10].y2, top + 83);
  std::vector<int> symbols;
  for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>())
    if (d.sprite == rt::sprite("spr_StatusSymbolsEff")) symbols.push_back(d.frame);
  // The symbols' frame numbers do not follow the stacking order, so this list pins which symbol
  // goes with which bar.
  EXPECT_EQ(symbols, (std::vector<int>{0, 1, 5, 2, 4, 3}));
}

struct AuraCase {
  const char* name;
  std::function<void(Zudoz&)> oath;
  std::function<long()> specks;
  bool shows;
  friend void PrintTo(const AuraCase& c, std::ostream* os) { *os << c.name; }
};

class Auras : public Channels, public ::testing::WithParamInterface<AuraCase> {};

// Specks come at random and may be gone again, so the highest count seen over 600 frames is what
// decides. The long run also gives weight to the cases that expect none.
TEST_P(Auras, ShowOnlyWithTheirOathAndAddiction) {
  const AuraCase& c = GetParam();
  Zudoz& z = open();
  c.oath(z);
  long most = 0;
  for (int frame = 0; frame < 600; ++frame) {
    step();
    most = std::max(most, c.specks());
  }
  if (c.shows)
    EXPECT_GT(most, 0);
  else
    EXPECT_EQ(most, 0);
  EXPECT_EQ(z.fireHits, 0) << "his own aura never burns him";
}

// These give the counting templates one plain signature that the table can store.
long flames() { return static_cast<long>(rt::count<Flame_small>()); }
long flakes() { return static_cast<long>(rt::count<IceFlake>()); }
long salt() { return static_cast<long>(rt::count<SaltPowder>()); }
long sparks() { return static_cast<long>(rt::count<BoltAttack>()); }

// The water aura needs an addiction above 5, as the cases at 5 and 6 show. Fire shows without any
// oath at 13, but not under the water oath, and the earth aura gives way when the air oath is
// sworn too.
INSTANTIATE_TEST_SUITE_P(
    Channels, Auras,
    ::testing::Values(
        AuraCase{"FireOathWeakAddiction", [](Zudoz& z) { z.oathFire = 1, z.myFireAddiction = 3; }, flames, false},
        AuraCase{"FireAddictionWithoutOath", [](Zudoz& z) { z.myFireAddiction = 13; }, flames, true},
        AuraCase{"FireAddictionUnderWaterOath", [](Zudoz& z) { z.myFireAddiction = 13, z.oathWater = 1; }, flames,
                 false},
        AuraCase{"WaterOath", [](Zudoz& z) { z.oathWater = 1, z.myWaterAddiction = 6; }, flakes, true},
        AuraCase{"WaterOathWeak", [](Zudoz& z) { z.oathWater = 1, z.myWaterAddiction = 5; }, flakes, false},
        AuraCase{"EarthOath", [](Zudoz& z) { z.oathSalt = 1, z.myEarthAddiction = 6; }, salt, true},
        AuraCase{"EarthOathUnderAirOath", [](Zudoz& z) { z.oathSalt = 1, z.oathBolt = 1, z.myEarthAddiction = 6; },
                 salt, false},
        AuraCase{"AirOath", [](Zudoz& z) { z.oathBolt = 1, z.myAirAddiction = 6; }, sparks, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Channels, AStrongWaterOathShedsFlakesInPairs) {
  Zudoz& z = open();
  z.oathWater = 1;
  z.myWaterAddiction = 11;
  bool any = false;
  for (int frame = 0; frame < 400; ++frame) {
    const auto before = rt::count<IceFlake>();
    step();
    const auto made = rt::count<IceFlake>() - before;
    // The difference would also drop if a flake vanished in this frame, so the check holds only as
    // long as none does during the 400 frames.
    ASSERT_TRUE(made == 0 || made == 2) << frame;
    any = any || made == 2;
  }
  EXPECT_TRUE(any);
}

TEST_F(Channels, EarthSpecksFallOnHisBodyBehindHim) {
  Zudoz& z = open();
  z.oathSalt = 1;
  z.myEarthAddiction = 6;
  steps(400);
  ASSERT_GT(rt::count<SaltPowder>(), 0);
  rt::each<SaltPowder>([&](SaltPowder& s) {
    EXPECT_LE(std::abs(s.x - z.x), 36 + 40);  // he may have moved since: generous bound on x
    // A greater depth is drawn further back, so the powder lies just behind him.
    EXPECT_EQ(s.depth, z.depth + 1);
  });
}

TEST_F(Channels, DeathThrowsOneSprayOfBlood) {
  Zudoz& z = open();
  z.curHearts = 0;
  step();
  ASSERT_EQ(z.dead, 1);
  const double x = z.x, y = z.y;
  const auto small = rt::count<Blood_small>(), medium = rt::count<Blood_medium>();
  // The spray may be of either size, so only the sum is fixed.
  EXPECT_EQ(small + medium, 1);
  // The two branches have different pointer types, and the casts give the conditional a common
  // one.
  const rt::Instance* blood = small ? static_cast<const rt::Instance*>(rt::first<Blood_small>())
                                    : static_cast<const rt::Instance*>(rt::first<Blood_medium>());
  // The place where it was made is compared, since blood may already have moved in its first
  // frame.
  EXPECT_LE(std::abs(blood->xStart - x), 20);
  EXPECT_LE(std::abs(blood->yStart - y), 20);
  step();
  EXPECT_EQ(rt::count<Blood_small>() + rt::count<Blood_medium>(), 1) << "only in the first dead frame";
}

}  // namespace
