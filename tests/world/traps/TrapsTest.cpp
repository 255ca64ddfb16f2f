// The floor traps: the timed ones' phases by their counters, the pressure ones' rise under a foot, one victim an
// up phase (Zudoz or an enemy), the power by the playthrough, the spike trap's extras, the trap sound and the
// looks once used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/sli/Slis.h"
#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Slime.h"
#include "runtime/core/World.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"
#include "world/traps/Traps.h"

namespace {

using testing_support::EnemyFixture;

constexpr double kTx = 160, kTy = 200;  // a trap, 280 px from where Zudoz stands

class Traps : public EnemyFixture {
 protected:
  template <class T>
  T& open(double playthrough = 1) {
    field(playthrough);
    T& t = *rt::create<T>(kTx, kTy);
    return t;
  }
  // Zudoz on the trap's victim box (his box reaches from 8 px above his origin to 24 below), or far off it.
  void onTrap() {
    zudoz().x = kTx;
    zudoz().y = kTy - 20;
  }
  void offTrap() {
    zudoz().x = 400;
    zudoz().y = 300;
  }
  static bool up(const TrapFamily& t) { return t.subImage() == 1 || t.subImage() == 3; }
  // The frames, of the next `frames`, in which the trap is up when drawn.
  std::vector<int> upFrames(const TrapFamily& t, int frames) {
    std::vector<int> seen;
    for (int f = 1; f <= frames; ++f) {
      step();
      if (up(t)) seen.push_back(f);
    }
    return seen;
  }
  std::vector<int> phase(int from) { return {from, from + 1, from + 2, from + 3, from + 4, from + 5}; }
};

struct TimedCase {
  const char* name;
  double counter, counterMax;
  std::vector<int> firstRises;  // the first frames of the up phases within 130 frames
};

void PrintTo(const TimedCase& c, std::ostream* out) { *out << c.name; }

class TimedNails : public Traps, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedNails, RiseInTheFrameTheirCounterRunsOutAndStayUpSixFrames) {
  const TimedCase& c = GetParam();
  NailTrap& t = open<NailTrap>();
  t.counter = c.counter;
  t.counterMax = c.counterMax;
  std::vector<int> expected;
  for (int rise : c.firstRises)
    for (int f : phase(rise))
      if (f <= 130) expected.push_back(f);
  EXPECT_EQ(upFrames(t, 130), expected);
}

INSTANTIATE_TEST_SUITE_P(Counters, TimedNails,
                         ::testing::Values(TimedCase{"AsMade", 60, 60, {60, 120}},
                                           TimedCase{"CounterZero", 0, 60, {1, 61, 121}},
                                           TimedCase{"CounterOne", 1, 60, {1, 61, 121}},
                                           TimedCase{"CounterTwenty", 20, 60, {20, 80}},
                                           TimedCase{"PeriodThirty", 10, 30, {10, 40, 70, 100, 130}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Traps, TheOneAlwaysOnIsNeverSeenDownAndHurtsWhoStaysEverySixFrames) {
  NailTrap_AllOn& t = open<NailTrap_AllOn>();
  onTrap();
  zudoz().curHearts = 100;
  std::vector<int> hurtIn;
  for (int f = 1; f <= 20; ++f) {
    const double before = zudoz().curHearts;
    step();
    EXPECT_TRUE(up(t)) << f;
    if (zudoz().curHearts < before) hurtIn.push_back(f);
  }
  EXPECT_EQ(hurtIn, (std::vector<int>{1, 7, 13, 19}));
  EXPECT_EQ(zudoz().curHearts, 100 - 4 * 1.5);
}

TEST_F(Traps, AHitHurtsWhateverHisProtectionAndShowsItsNumber) {
  NailTrap& t = open<NailTrap>();
  t.counter = 0;
  onTrap();
  zudoz().hitTimer = 40;
  zudoz().curHearts = 10;
  step();
  EXPECT_EQ(zudoz().curHearts, 9);
  EXPECT_LE(zudoz().hitTimer, 40) << "a nail trap leaves his protection alone";
  const Damage* number = rt::first<Damage>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->cD, 1);
  EXPECT_EQ(number->myAim, 5);
  EXPECT_EQ(number->x, kTx);
  EXPECT_EQ(number->y, kTy);
  EXPECT_EQ(rt::count<Blood_small>(), 1);
  EXPECT_EQ(rt::count<Blood_medium>(), 1);
  EXPECT_EQ(rt::first<Blood_small>()->x, zudoz().x - 4);
  EXPECT_EQ(rt::first<Blood_medium>()->x, zudoz().x + 4);
}

TEST_F(Traps, OnceUsedItShowsItsBloodiedLooks) {
  NailTrap& t = open<NailTrap>();
  t.counter = 0;
  onTrap();
  step();
  EXPECT_EQ(t.used, 1);
  EXPECT_EQ(t.subImage(), 1) << "its look changes at the next drop";
  offTrap();
  steps(6);
  EXPECT_EQ(t.subImage(), 2);
  steps(54);  // frame 61: its next rise
  EXPECT_EQ(t.subImage(), 3);
}

struct PowerCase {
  const char* type;
  double playthrough, power;
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.type << " in playthrough " << c.playthrough; }

class TrapPower : public Traps, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(TrapPower, IsItsFactorTimesThePlaythroughAsItWasMade) {
  const PowerCase& c = GetParam();
  field(c.playthrough);
  const TrapFamily& t = static_cast<TrapFamily&>(*rt::world().create(*rt::Types::find(c.type), kTx, kTy));
  EXPECT_DOUBLE_EQ(t.myPower, c.power);
}

INSTANTIATE_TEST_SUITE_P(Members, TrapPower,
                         ::testing::Values(PowerCase{"NailTrap_AllOn", 2, 3}, PowerCase{"NailTrap", 2, 2},
                                           PowerCase{"NailTrap_Armed", 3, 3}, PowerCase{"NailTrap_Broken", 2, 1.4},
                                           PowerCase{"SpikeTrap", 2, 16}, PowerCase{"SpikeTrap", 1, 8}));

// The pressure traps.
TEST_F(Traps, APressureTrapRisesUnderHimFromItsFiftiethFrameAndWaitsFiftyAfterHurtingHim) {
  NailTrap_Armed& t = open<NailTrap_Armed>();
  zudoz().curHearts = 100;
  onTrap();
  std::vector<int> hurtIn;
  for (int f = 1; f <= 160; ++f) {
    const double before = zudoz().curHearts;
    step();
    if (zudoz().curHearts < before) hurtIn.push_back(f);
    if (f < 50) {
      ASSERT_FALSE(up(t)) << f;
    }
  }
  EXPECT_EQ(hurtIn, (std::vector<int>{50, 100, 150}));
  EXPECT_EQ(t.counter, 40);
}

TEST_F(Traps, APressureTrapStaysUpWhileTroddenWithoutAVictim) {
  NailTrap_Armed& t = open<NailTrap_Armed>();
  Sli& sli = still<Sli>(kTx, kTy);
  sli.curHealth = 1000;
  std::vector<double> health;
  for (int f = 1; f <= 70; ++f) {
    step();
    health.push_back(sli.curHealth);
  }
  EXPECT_EQ(health[48], 1000) << "not before its 50th frame";
  EXPECT_EQ(health[49], 999) << "frame 50";
  EXPECT_EQ(health[54], 999);
  EXPECT_EQ(health[55], 998) << "an enemy that stays is hurt again as soon as it drops: every 6 frames";
  EXPECT_EQ(health[61], 997);
  EXPECT_EQ(rt::count<Slime_small>() + rt::count<Slime_medium>() > 0, true);
  EXPECT_EQ(t.counter, 0) << "an enemy's hurt leaves its counter alone";
}

TEST_F(Traps, ABrokenOneThatDoesNotWorkNeverRises) {
  NailTrap_Broken& t = open<NailTrap_Broken>();
  t.work = 0;
  onTrap();
  zudoz().curHearts = 10;
  steps(120);
  EXPECT_EQ(t.subImage(), 0);
  EXPECT_EQ(zudoz().curHearts, 10);
  EXPECT_EQ(audio_.countOf("snd_Trap"), 0);
}

TEST_F(Traps, ABrokenOneWorksHalfTheTime) {
  field();
  int working = 0;
  for (int n = 0; n < 200; ++n) working += rt::create<NailTrap_Broken>(kTx, kTy + n)->work == 1;
  EXPECT_GT(working, 70);
  EXPECT_LT(working, 130);
}

// One up phase, one victim: the enemy hurt first keeps Zudoz from harm in that phase, and the other way round.
// The Sli stands on the trap's right, Zudoz on its left, clear of each other.
TEST_F(Traps, AnUpPhaseHurtsOneVictimOnly) {
  NailTrap& t = open<NailTrap>();
  t.counter = 0;
  Sli& sli = still<Sli>(kTx + 14, kTy);
  sli.curHealth = 100;
  zudoz().curHearts = 10;
  steps(2);  // risen at the end of the first frame, it meets the Sli in the second
  EXPECT_EQ(sli.curHealth, 99);
  EXPECT_EQ(rt::first<Damage>()->eD, 1);
  onTrap();
  zudoz().x = kTx - 14;
  steps(3);
  EXPECT_EQ(zudoz().curHearts, 10) << "the same up phase";

  NailTrap& other = open<NailTrap>();
  other.counter = 0;
  onTrap();
  zudoz().x = kTx - 14;
  zudoz().curHearts = 10;
  step();
  EXPECT_EQ(zudoz().curHearts, 9);
  Sli& late = still<Sli>(kTx + 14, kTy);
  late.curHealth = 100;
  steps(4);
  EXPECT_EQ(late.curHealth, 100);
}

TEST_F(Traps, TheSpikeTrapRenewsHisProtectionAndBleedsHimThreeTimes) {
  open<SpikeTrap>();
  onTrap();
  zudoz().curHearts = 20;
  steps(49);
  zudoz().hitTimer = 40;
  step();
  EXPECT_EQ(zudoz().curHearts, 12);
  EXPECT_EQ(zudoz().hitTimer, 48) << "set to his hitTimerMax (50), then counted down at his own end of frame";
  EXPECT_EQ(rt::count<Blood_medium>(), 2);
  EXPECT_EQ(rt::count<Blood_small>(), 1);
}

TEST_F(Traps, TheSpikeTrapSortsItsDepthByItsStateAndHis) {
  SpikeTrap& t = open<SpikeTrap>();
  const double z = zudoz().depth;
  step();
  EXPECT_EQ(t.depth, z + 2) << "down";
  onTrap();
  steps(49);
  step();  // rises under him, his y above its own
  step();
  EXPECT_EQ(t.depth, z - 1) << "up, he stands above it: its spikes over him";
  offTrap();
  steps(6);
  EXPECT_EQ(t.depth, z + 1) << "down and used";
}

// The trap sound: each frame a sounding trap's handler runs while it is up, with him within 90 px.
struct SoundCase {
  const char* type;
  double distance;
  int starts;  // in the trap's first up phase
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.type << " at " << c.distance << " px"; }

class TrapSound : public Traps, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TrapSound, StartsAgainInEveryFrameItIsUpNearHim) {
  const SoundCase& c = GetParam();
  field();
  TrapFamily& t = static_cast<TrapFamily&>(*rt::world().create(*rt::Types::find(c.type), kTx, kTy));
  t.counter = 0;
  zudoz().x = kTx + c.distance;
  zudoz().y = kTy;
  steps(8);
  EXPECT_EQ(audio_.countOf("snd_Trap"), c.starts);
  for (const auto& s : audio_.starts)
    if (s.sound == &rt::Sounds::get("snd_Trap")) {
      EXPECT_TRUE(s.placed);
      EXPECT_EQ(s.x, kTx);
      EXPECT_EQ(s.nearDistance, 9);
      EXPECT_EQ(s.farDistance, 45);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, TrapSound,
                         ::testing::Values(SoundCase{"NailTrap", 85, 6}, SoundCase{"NailTrap", 95, 0},
                                           SoundCase{"NailTrap_AllOn", 30, 0}));

TEST_F(Traps, NoSoundWithTheSoundOff) {
  NailTrap& t = open<NailTrap>();
  master().sound = 0;
  t.counter = 0;
  onTrap();
  steps(8);
  EXPECT_EQ(audio_.countOf("snd_Trap"), 0);
}

TEST_F(Traps, EachLeavesADangerZone) {
  field();
  const int before = rt::count<DangerZone>();
  rt::create<SpikeTrap>(kTx, kTy);
  EXPECT_EQ(rt::count<DangerZone>(), before + 1);
}

}  // namespace
