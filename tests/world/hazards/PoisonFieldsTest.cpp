// The poison fields and the poison trap: a cloud's drift, turn and shapes, what each field holds by the
// playthrough of its making, the one poisoning of a cloud and the rules of the touch, the wear of its life by
// age, by his standing in it, by the sword and by flames, its growing strength, a dungeon block's end of it,
// the radiation's re-arming, and the trap's bursts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "player/effects/Blood.h"
#include "player/effects/Flame_small.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"
#include "tests/support/ParamNames.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"
#include "world/hazards/PoisonTrap.h"
#include "world/scenery/Props.h"

namespace {

using testing_support::EnemyFixture;

// A life addiction of 25 stops his poison counter, so no tick of his own takes a poisoning back.
const std::string kNoTicks = "myLifeAdd=25\n";
constexpr double kFar = 250;  // px to his right: clear of him

class PoisonFields : public EnemyFixture {
 protected:
  // Picks the field by its type's name, so that a table of cases can list names. The name must
  // belong to a registered PoisonField type: the lookup's result is dereferenced and the cast is
  // unchecked.
  PoisonField& makeNamed(const char* member, double x, double y) {
    return static_cast<PoisonField&>(*world_->create(*rt::Types::find(member), x, y));
  }
};

// --- Making ---

TEST_F(PoisonFields, ACloudDriftsUpwardTurningInOneOfFiveShapesAndShowsOnlyFromItsFirstFrame) {
  Zudoz& z = field();
  std::set<double> shapes;
  // If the five shapes are equally likely, 60 clouds miss one of them about once in 130,000 runs.
  // No frame runs in this loop, so the checks see the values given at creation.
  for (int n = 0; n < 60; ++n) {
    PoisonCloud_small& c = make<PoisonCloud_small>(z.x + kFar, z.y);
    EXPECT_EQ(c.speed, 0.1);
    EXPECT_GE(c.direction, 45);
    EXPECT_LE(c.direction, 135);
    EXPECT_GE(c.angle, 10);
    EXPECT_LE(c.angle, 350);
    EXPECT_EQ(c.frameSpeed, 0);
    EXPECT_EQ(c.opacity, 0);
    shapes.insert(c.frameIndex);
  }
  EXPECT_EQ(shapes, (std::set<double>{0, 1, 2, 3, 4}));

  PoisonCloud_small& c = make<PoisonCloud_small>(z.x + kFar, z.y);
  const double angle = c.angle, x = c.x, y = c.y, frame = c.frameIndex;
  step();
  EXPECT_DOUBLE_EQ(c.angle, angle + 0.125);
  // Opacity is the counter over 60, and the first frame takes 0.1 from the cloud's 60.
  EXPECT_DOUBLE_EQ(c.opacity, 59.9 / 60);
  EXPECT_NEAR(rt::pointDistance(x, y, c.x, c.y), 0.1, 1e-9);
  // y grows downward, so each direction from 45 to 135 lessens it.
  EXPECT_LT(c.y, y) << "upward";
  EXPECT_EQ(c.frameIndex, frame) << "its shape stays";
  EXPECT_EQ(c.depth, z.depth - 6) << "over him";

  Radiation& r = make<Radiation>(z.x + kFar, z.y + 100);
  EXPECT_EQ(r.speed, 0);
  EXPECT_EQ(r.angle, 0);
  EXPECT_EQ(r.frameIndex, 0);
  step();
  EXPECT_EQ(r.angle, 0) << "never turned";
  // The same division gives about 1000 here, so no fading shows until the counter is under 60.
  EXPECT_EQ(r.opacity, (60000 - 0.1) / 60) << "far above whole";
  EXPECT_EQ(r.x, z.x + kFar);
}

struct ValuesCase {
  const char* member;
  double playthrough;
  double power, hits, counter;
  friend void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.member << " in playthrough " << c.playthrough; }
};

class FieldValues : public PoisonFields, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(FieldValues, AreThoseOfItsMakingsPlaythrough) {
  const ValuesCase& c = GetParam();
  Zudoz& z = field(c.playthrough);
  PoisonField& f = makeNamed(c.member, z.x + kFar, z.y);
  EXPECT_DOUBLE_EQ(f.poisonPower, c.power);
  EXPECT_DOUBLE_EQ(f.poisonHits, c.hits);
  EXPECT_EQ(f.counter, c.counter);
  EXPECT_EQ(f.isActive, 1);
  EXPECT_EQ(f.step, 0);
}

// A small cloud's strength is 0.5 times the playthrough and its hits are one more than the
// playthrough: 1.5 and 4 in the third. A radiation holds 0.5 and 1 in the first and the third
// alike.
INSTANTIATE_TEST_SUITE_P(
    PoisonFields, FieldValues,
    ::testing::Values(ValuesCase{"PoisonCloud_small", 1, 0.5, 2, 60}, ValuesCase{"PoisonCloud_small", 2, 1, 3, 60},
                      ValuesCase{"PoisonCloud_small", 3, 1.5, 4, 60}, ValuesCase{"Radiation", 1, 0.5, 1, 60000},
                      ValuesCase{"Radiation", 3, 0.5, 1, 60000}),
    [](const auto& p) {
      return p.param.member + std::string("InPlaythrough") + testing_support::numberName(p.param.playthrough);
    });

// --- The touch ---

TEST_F(PoisonFields, ACloudPoisonsOnceThenWearsAwayFasterWhileHeStandsInIt) {
  Zudoz& z = field(1, kNoTicks);
  z.hitTimer = 40;  // his protection against enemies does not keep poison out
  PoisonCloud_small& c = make<PoisonCloud_small>(z.x, z.y);
  step();
  EXPECT_EQ(z.poisonPower, 0.5);
  EXPECT_EQ(z.poisonHits, 2);
  EXPECT_EQ(z.poisonCounter, 25);
  EXPECT_EQ(rt::count<PoisonHit>(), 1);
  EXPECT_EQ(c.isActive, 0);
  EXPECT_DOUBLE_EQ(c.counter, 59.9) << "the touch itself takes nothing";
  step();
  EXPECT_EQ(z.poisonHits, 2) << "spent";
  EXPECT_EQ(rt::count<PoisonHit>(), 1);
  // A spent cloud ages 0.3 a frame where an armed one ages 0.1, and his standing in it takes 5
  // more: 59.9 - 5.3 = 54.6.
  EXPECT_NEAR(c.counter, 59.9 - 5.3, 1e-9) << "its spent age and his standing in it";
}

struct TouchCase {
  const char* name;
  double playthrough;
  double power, hits, counter;             // his, before
  double powerAfter, hitsAfter, counter2;  // his, at the frame's end
  friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

class PoisoningTouch : public PoisonFields, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PoisoningTouch, AddsByHisStrengthTopsUpHisTicksAndStartsOnlyAnIdleCounter) {
  const TouchCase& c = GetParam();
  // kNoTicks holds his own counter still, so a counter of 12.5 that the touch leaves alone still
  // reads 12.5 at the frame's end.
  Zudoz& z = field(c.playthrough, kNoTicks);
  z.poisonPower = c.power;
  z.poisonHits = c.hits;
  z.poisonCounter = c.counter;
  make<PoisonCloud_small>(z.x, z.y);
  step();
  EXPECT_DOUBLE_EQ(z.poisonPower, c.powerAfter);
  EXPECT_EQ(z.poisonHits, c.hitsAfter);
  EXPECT_EQ(z.poisonCounter, c.counter2);
}

// The cloud brings strength 0.5 with 2 hits in playthrough 1, and 1 with 3 hits in playthrough 2.
// Below 1 his strength gains all of it (0.5 becomes 1); from exactly 1 on it gains less (1 becomes
// 1.2). Hits end the frame at 20 at most: 4 and 3 give 7, but 19 and 3 give 20. The counter is set
// to 25 when it was 0 and otherwise left.
INSTANTIATE_TEST_SUITE_P(PoisonFields, PoisoningTouch,
                         ::testing::Values(TouchCase{"InFullOntoLittle", 1, 0.5, 0, 0, 1, 2, 25},
                                           TouchCase{"AFifthOntoExactlyOne", 1, 1, 0, 0, 1.2, 2, 25},
                                           TouchCase{"AFifthOntoMore", 2, 3, 4, 0, 3.4, 7, 25},
                                           TouchCase{"PastTwentyThenCappedByHim", 2, 0.5, 19, 0, 1.5, 20, 25},
                                           TouchCase{"NoTicksAtTwenty", 1, 0.5, 20, 0, 1, 20, 25},
                                           TouchCase{"ARunningCounterIsLeft", 1, 0, 0, 12.5, 0.5, 2, 12.5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PoisonFields, TwoCloudsInOneFrameBothPoisonHim) {
  Zudoz& z = field(1, kNoTicks);
  // The first cloud raises his strength from 0 to 0.5, still below 1, so the second adds its whole
  // 0.5 as well.
  make<PoisonCloud_small>(z.x, z.y);
  make<PoisonCloud_small>(z.x + 3, z.y);
  step();
  EXPECT_DOUBLE_EQ(z.poisonPower, 1) << "each in full onto less than 1";
  EXPECT_EQ(z.poisonHits, 4);
  EXPECT_EQ(rt::count<PoisonHit>(), 2);
}

// --- Wear, growth and end ---

// 590 steps of 0.1 from 60 leave it a hair below 1 (0.9999999999994), so it goes in its 590th frame, not the
// 591st that exact tenths would give.
TEST_F(PoisonFields, AnUntouchedCloudGrowsStrongerAtFortyAndTwentyAndEndsInIts590thFrame) {
  Zudoz& z = field();
  PoisonCloud_small& c = make<PoisonCloud_small>(z.x + kFar, z.y);
  const rt::Handle h = c.handle();
  // At 0.1 a frame the counter needs 200 frames from 60 to 40; after 199 it is at 40.1 and the
  // strength has not changed.
  steps(199);
  EXPECT_DOUBLE_EQ(c.poisonPower, 0.5);
  step();
  EXPECT_NEAR(c.counter, 40, 1e-9);
  EXPECT_DOUBLE_EQ(c.poisonPower, 0.5 / 0.3) << "grown at the end of its 200th frame";
  // 400 frames in all bring the counter to 20 and the second growth: 0.5 / 0.3 is about 1.67, and
  // dividing by 0.3 again gives about 5.56.
  steps(200);
  EXPECT_DOUBLE_EQ(c.poisonPower, 0.5 / 0.3 / 0.3);
  // This makes 589 frames, with about 1.1 left on the counter. The checks go through the handle
  // because the reference dangles once the cloud is gone.
  steps(189);
  EXPECT_NE(rt::get<PoisonField>(h), nullptr);
  step();
  EXPECT_EQ(rt::get<PoisonField>(h), nullptr) << "gone in its 590th frame";
}

TEST_F(PoisonFields, ACloudGrownStrongerPoisonsWithItsNewStrength) {
  Zudoz& z = field(1, kNoTicks);
  PoisonCloud_small& c = make<PoisonCloud_small>(z.x + kFar, z.y);
  steps(200);
  // Brought to him only after it has grown, since a touch would have spent it earlier. He has no
  // poison yet, so he takes the whole new strength.
  c.x = z.x;
  c.y = z.y;
  step();
  EXPECT_DOUBLE_EQ(z.poisonPower, 0.5 / 0.3);
}

TEST_F(PoisonFields, FourFramesOfASwingEndAFreshCloud) {
  Zudoz& z = field();
  PoisonCloud_small& c = make<PoisonCloud_small>(z.x + 45, z.y);  // in the swing's reach, clear of him
  const rt::Handle h = c.handle();
  // This one sword cuts in each frame, 15 for the cut and 0.1 for age: 60 goes to 44.9, 29.8 and
  // 14.7, and the fourth cut takes the cloud below 1.
  make<Sword>(z.x, z.y);
  std::vector<double> left;
  for (int frame = 0; frame < 3; ++frame) {
    step();
    left.push_back(c.counter);
  }
  EXPECT_NEAR(left[0], 44.9, 1e-9);
  EXPECT_NEAR(left[1], 29.8, 1e-9);
  EXPECT_NEAR(left[2], 14.7, 1e-9);
  EXPECT_EQ(c.isActive, 1) << "cut, not spent";
  step();
  EXPECT_EQ(rt::get<PoisonField>(h), nullptr);
}

struct CutCase {
  int frame;        // of the cloud's life, in which the swing first cuts it
  double strength;  // at the end of that frame
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << "cut first in frame " << c.frame; }
};

class CutStrength : public PoisonFields, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutStrength, GrowsOnlyWhenACutLeavesItAtFortyExactly) {
  const CutCase& c = GetParam();
  Zudoz& z = field();
  PoisonCloud_small& cloud = make<PoisonCloud_small>(z.x + 45, z.y + 200);
  // These frames wear the cloud by age alone. It drifts meanwhile, so both coordinates are set
  // again before the sword is made for the frame the case names.
  steps(c.frame - 1);
  cloud.x = z.x + 45;
  cloud.y = z.y;
  make<Sword>(z.x, z.y);
  step();
  EXPECT_DOUBLE_EQ(cloud.poisonPower, c.strength) << "counter " << cloud.counter;
}

// A first cut in frame 50 leaves 60 - 5 - 15 = 40, and the cloud grows. One in frame 49 leaves
// 40.1, not there yet; one in frame 51 drops it from 55 to 39.9, past 40 without ending a frame on
// it, so that growth is skipped.
INSTANTIATE_TEST_SUITE_P(PoisonFields, CutStrength,
                         ::testing::Values(CutCase{50, 0.5 / 0.3}, CutCase{51, 0.5}, CutCase{49, 0.5}),
                         [](const auto& p) { return "CutInFrame" + std::to_string(p.param.frame); });

TEST_F(PoisonFields, FlamesWearACloudButNotARadiation) {
  Zudoz& z = field();
  PoisonCloud_small& armed = make<PoisonCloud_small>(z.x + kFar, z.y);
  PoisonCloud_small& spent = make<PoisonCloud_small>(z.x + kFar, z.y + 100);
  spent.isActive = 0;
  Radiation& r = make<Radiation>(z.x + kFar, z.y - 100);
  // The casts give the list a single element type; with the clouds' and the radiation's own
  // pointer types the loop would not compile.
  for (const rt::Instance* f :
       {static_cast<rt::Instance*>(&armed), static_cast<rt::Instance*>(&spent), static_cast<rt::Instance*>(&r)}) {
    Flame_small& flame = make<Flame_small>(f->x, f->y);
    flame.fireball = 1;  // it stays where it was made for the frame
    flame.speed = 0;
  }
  step();
  // A flame takes 15 from an armed cloud but 5 from a spent one, on top of their ageing by 0.1 and
  // 0.3. The radiation loses its 0.1 of age and nothing more.
  EXPECT_NEAR(armed.counter, 60 - 0.1 - 15, 1e-9);
  EXPECT_NEAR(spent.counter, 60 - 0.3 - 5, 1e-9);
  EXPECT_NEAR(r.counter, 60000 - 0.1, 1e-9);
}

TEST_F(PoisonFields, ADungeonBlockEndsAFieldAtOnce) {
  Zudoz& z = field();
  for (const char* member : {"PoisonCloud_small", "Radiation"}) {
    PoisonField& f = makeNamed(member, z.x + kFar, z.y);
    const rt::Handle h = f.handle();
    // Laid over the field, the block ends it within one frame whatever its counter holds, even the
    // radiation's 60000.
    make<D_Block>(f.x - 16, f.y - 16);
    step();
    EXPECT_EQ(rt::get<PoisonField>(h), nullptr) << member;
    rt::each<D_Block>([](D_Block& b) { b.destroy(); });
  }
}

// --- The radiation ---

TEST_F(PoisonFields, RadiationPoisonsOnContactAndOnEveryTenthFrameOfItsLifeWhileHeStays) {
  Zudoz& z = field(1, kNoTicks);
  make<Radiation>(z.x, z.y);
  std::vector<int> poisoned;
  double hits = z.poisonHits;
  for (int frame = 1; frame <= 40; ++frame) {
    step();
    // Each poisoning adds 1 hit, and the five in these 40 frames stay well under the 20 where hits
    // stop rising, so a rise marks each poisoned frame.
    if (z.poisonHits > hits) poisoned.push_back(frame);
    hits = z.poisonHits;
  }
  // The touch in frame 1 spends the radiation; it is armed again and poisons in the same frame
  // whenever its own frame count completes a ten. That count runs from its making, not from the
  // touch, so the first wait is 9 frames and the later ones 10.
  EXPECT_EQ(poisoned, (std::vector<int>{1, 10, 20, 30, 40}));
}

TEST_F(PoisonFields, RadiationNoLongerRearmsOnceItsCounterIsSixtyOrLess) {
  Zudoz& z = field(1, kNoTicks);
  Radiation& r = make<Radiation>(z.x + kFar, z.y);
  r.isActive = 0;
  // Spent, it ages 0.3 a frame, so the fifth frame leaves 61.45 - 1.5 = 59.95. That is also the
  // frame in which the step would reach 10 and arm it again; the limit of 60 comes first and the
  // step stays at 9.
  r.counter = 61.45;
  r.step = 5;
  steps(4);  // 61.15, 60.85, 60.55, 60.25: the step reaches 9
  EXPECT_EQ(r.step, 9);
  step();  // 59.95: no longer above 60
  EXPECT_EQ(r.step, 9);
  EXPECT_EQ(r.isActive, 0);
  steps(20);
  EXPECT_EQ(r.isActive, 0);
}

// --- The trap ---

TEST_F(PoisonFields, ATrapLetsOutThreeCloudsOverItsGrateEveryFiftyFramesHeStandsOnIt) {
  Zudoz& z = field();
  PoisonTrap& trap = make<PoisonTrap>(z.x, z.y - 10);
  EXPECT_TRUE(world::dangerNear(trap.x, trap.y));
  EXPECT_EQ(trap.depth, 10000 - trap.y);
  EXPECT_EQ(trap.depthi, 10000 - trap.y);
  step();
  std::vector<std::pair<double, double>> at;
  rt::each<PoisonCloud_small>([&](PoisonCloud_small& c) { at.emplace_back(c.x, c.y); });
  // Exact positions can be compared because the clouds have not moved yet; a frame of their own
  // would shift each by 0.1.
  const double below = trap.y + 18;
  EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{trap.x + 10, below}, {trap.x, below}, {trap.x - 10, below}}))
      << "in this order, before their first frame";
  EXPECT_EQ(trap.counter, 50);
  std::vector<int> bursts;
  for (int frame = 2; frame <= 101; ++frame) {
    const int before = rt::count<PoisonCloud_small>();
    step();
    // Compared with the frame before and not with a running total, since clouds may end between
    // bursts and lower the count.
    if (rt::count<PoisonCloud_small>() >= before + 3) bursts.push_back(frame);
  }
  // The burst in frame 1 sets the counter to 50 and each frame takes 1, so the next ones come in
  // frames 51 and 101.
  EXPECT_EQ(bursts, (std::vector<int>{51, 101}));
}

TEST_F(PoisonFields, ATrapNotReadyLetsOutNothingUntilItsCounterHasRunOut) {
  Zudoz& z = field();
  PoisonTrap& trap = make<PoisonTrap>(z.x + kFar, z.y);
  trap.counter = 4;  // 3 when he steps on it
  z.x = trap.x;
  z.y = trap.y - 10;
  // The counter reads 3, 2 and 1 over these frames; the fourth brings it to 0, and the clouds come
  // in that same frame.
  steps(3);
  EXPECT_EQ(rt::count<PoisonCloud_small>(), 0);
  step();
  EXPECT_EQ(rt::count<PoisonCloud_small>(), 3);
}

}  // namespace
