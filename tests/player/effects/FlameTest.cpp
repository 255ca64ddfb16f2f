// The flame: its start, its life and size by its counter, the burn it gives the player, the push of the
// player's flames, the fireball's kept flight, its depth in front of the player and its drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "player/effects/Flame_small.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// Zudoz without a frame of his own: he stands, and what flames do to him stays as they left it.
class TestStandingZudoz : public Zudoz {
  RT_OBJECT(TestStandingZudoz, Zudoz)
 public:
  // Empty overrides keep his own per-frame code from changing fire power, hits or counter, so the
  // burn tests can set those fields, step once and read exactly what a flame did.
  void onBeginFrame() override {}
  void onFrame() override {}
  void onEndFrame() override {}
};
RT_REGISTER(TestStandingZudoz)

constexpr double kZx = 400, kZy = 300;
constexpr double kFarX = 100, kFarY = 100;  // where a flame touches nobody

// Tests open the room first and make flames by hand afterwards, since the room itself holds only
// the standing Zudoz. That keeps the flame counts in the burn tests exact.
class Flames : public PlayerFixture {
 protected:
  static constexpr int kStandRoom = 7;

  void SetUp() override {
    PlayerFixture::SetUp();
    rooms_.add(rt::RoomDef{kStandRoom, "r_TestFlames", {}, [] { rt::create<TestStandingZudoz>(kZx, kZy); }});
  }

  // A room at playthrough 1 with Zudoz standing at (kZx, kZy).
  void open(std::uint64_t seed = 3) {
    // The playthrough is set once the room is entered and before a test makes a flame. A new flame
    // takes half of it as fire power, so the burn tests work with 0.5.
    enter(testing_support::kNewSlot, kStandRoom, seed);
    master().myPlaythrough = 1;
  }
  // Dereferences the result unchecked, so he must exist: the depth test destroys him and does not
  // call this again.
  TestStandingZudoz& standing() { return *rt::first<TestStandingZudoz>(); }
  void watchDrawing() { video_ = &recording_; }

  static Flame_small& flame(double x, double y) { return *rt::create<Flame_small>(x, y); }
  // Collected in the order the runtime visits them. The burn test relies on the older flame coming
  // first and the one made during the step second.
  static std::vector<Flame_small*> flames() {
    std::vector<Flame_small*> all;
    rt::each<Flame_small>([&](Flame_small& f) { all.push_back(&f); });
    return all;
  }

  rt::RecordingVideo recording_;
};

TEST_F(Flames, StartWithTheirDefaultsAndOneOfNinePictures) {
  open();
  // Set before the loop because the fire power is expected from creation, with no step run: 2 / 2
  // gives the 1 checked below.
  master().myPlaythrough = 2;
  std::set<double> pictures;
  // With nine evenly drawn pictures, 200 flames would miss one about five times in ten billion,
  // and the fixed seed repeats the same draws on each run.
  for (int n = 0; n < 200; ++n) {
    const Flame_small& f = flame(kFarX, kFarY);
    pictures.insert(f.frameIndex);
    ASSERT_EQ(f.frameIndex, std::floor(f.frameIndex));
    ASSERT_GE(f.direction, 45);
    ASSERT_LE(f.direction, 135);
    ASSERT_EQ(f.speed, 3);
    ASSERT_EQ(f.frameSpeed, 0);
    ASSERT_EQ(f.counter, 15);
    ASSERT_EQ(f.firePower, 1) << "half the playthrough";
    ASSERT_EQ(f.fireHits, 1);
    ASSERT_EQ(f.active, 0);
    ASSERT_EQ(f.zudozMade, 0);
    ASSERT_EQ(f.effect, 0);
    ASSERT_EQ(f.fireball, 0);
    ASSERT_EQ(f.shotDir, 0);
  }
  EXPECT_EQ(pictures, (std::set<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// The counter loses 0.5 a frame and is tested after the drop. From 2.75 it goes 2.25, 1.75, 1.25,
// 0.75, so the fourth frame ends the flame. From 1.5 it first reaches exactly 1, which is not
// below 1, and lasts one frame more.
struct LifeCase {
  double counter;
  int frames;  // floor(2 (counter - 1)) + 1
  friend void PrintTo(const LifeCase& c, std::ostream* os) {
    *os << "counter " << c.counter << ", " << c.frames << " frames";
  }
};

class FlameLife : public Flames, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(FlameLife, EndsAtTheFirstFrameEndWithItsCounterBelowOne) {
  const LifeCase& c = GetParam();
  open();
  Flame_small& f = flame(kFarX, kFarY);
  f.counter = c.counter;
  // The handle can still be asked after the flame is gone, when the reference f may no longer be
  // used.
  const rt::Handle h = f.handle();
  // Checks that the flame outlives each frame but its last. For a counter of 1 the body does not
  // run, and the single step below must end it.
  for (int frame = 1; frame < c.frames; ++frame) {
    step();
    ASSERT_NE(rt::get<Flame_small>(h), nullptr) << "frame " << frame;
  }
  step();
  EXPECT_EQ(rt::get<Flame_small>(h), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Counters, FlameLife,
                         ::testing::Values(LifeCase{15, 29}, LifeCase{30, 59}, LifeCase{10, 19}, LifeCase{11, 21},
                                           LifeCase{1, 1}, LifeCase{1.5, 2}, LifeCase{2.75, 4}, LifeCase{8.25, 15},
                                           LifeCase{10.3, 19}));

TEST_F(Flames, TheFirstFrameReplacesTheMakersLookAndRisesFromThen) {
  open();
  Flame_small& f = flame(kFarX, kFarY);
  const double picture = f.frameIndex;
  // Each value set here differs from what the flame should hold after a frame, so the checks below
  // pass only if its own frame overwrites them all.
  f.xScale = 0.4;
  f.yScale = 3;
  f.tint = rt::Color::rgb(0x800080);
  f.opacity = 0.2;
  f.gravity = 0;
  f.gravityDirection = 270;
  f.speed = 9;
  f.direction = 300;
  for (int frame = 1; frame <= 5; ++frame) {
    step();
    // The counter after its drop, over ten: 14.5 / 10 = 1.45 after frame 1 and 12.5 / 10 = 1.25
    // after frame 5. Opacity shares the value and so starts above 1.
    const double size = (15 - 0.5 * frame) / 10;
    ASSERT_DOUBLE_EQ(f.xScale, size) << frame;
    ASSERT_DOUBLE_EQ(f.yScale, size) << frame;
    ASSERT_DOUBLE_EQ(f.opacity, size) << frame;
    ASSERT_EQ(f.tint, rt::kWhite);
    ASSERT_EQ(f.gravity, 0.1);
    ASSERT_EQ(f.gravityDirection, 90);
    // Re-aimed to 80..100 at speed 2, then pulled a little further up by the gravity.
    ASSERT_GE(f.direction, 80);
    ASSERT_LE(f.direction, 100);
    ASSERT_GT(f.speed, 2);
    // Speed 2 plus a pull of 0.1 gives at most 2.1, reached when aimed straight up. The bound
    // holds on all five frames because the speed is set back to 2 each time and the pull does not
    // build up.
    ASSERT_LE(f.speed, 2.1);
    ASSERT_EQ(f.frameIndex, picture) << "each flame keeps its picture";
  }
  EXPECT_DOUBLE_EQ(f.counter, 12.5);
}

// Unlike a plain flame it is not re-aimed, so the pull adds up: after ten frames the upward part
// is 1 against 5 sideways, an angle of about 11.3 degrees and a speed of about 5.1.
TEST_F(Flames, AFireballKeepsItsMakersFlightBentOnlyByTheRise) {
  open();
  Flame_small& f = flame(kFarX, kFarY);
  f.fireball = 1;
  f.direction = 0;
  f.speed = 5;
  for (int frame = 1; frame <= 10; ++frame) {
    step();
    const double up = 0.1 * frame;
    ASSERT_NEAR(f.direction, std::atan2(up, 5) * 180 / std::numbers::pi, 1e-9) << frame;
    ASSERT_NEAR(f.speed, std::hypot(5, up), 1e-9) << frame;
  }
}

// Zudoz's fire channel before and after a young plain flame touches him.
struct BurnCase {
  double firePower, fireHits, fireCounter;
  double firePowerAfter, fireHitsAfter, fireCounterAfter;
  friend void PrintTo(const BurnCase& c, std::ostream* os) {
    *os << "fire power " << c.firePower << ", hits " << c.fireHits << ", counter " << c.fireCounter << " to "
        << c.firePowerAfter << ", " << c.fireHitsAfter << ", " << c.fireCounterAfter;
  }
};

class FlameBurn : public Flames, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(FlameBurn, LoadsTheFireChannelOnceAndShowsAFlameAboveHim) {
  const BurnCase& c = GetParam();
  open();
  TestStandingZudoz& z = standing();
  z.firePower = c.firePower;
  z.fireHits = c.fireHits;
  z.fireCounter = c.fireCounter;
  Flame_small& f = flame(kZx, kZy);
  step();
  EXPECT_DOUBLE_EQ(z.firePower, c.firePowerAfter);
  EXPECT_EQ(z.fireHits, c.fireHitsAfter);
  EXPECT_EQ(z.fireCounter, c.fireCounterAfter);
  EXPECT_EQ(f.active, 1);
  // The step leaves two flames: the one that burned him, now marked active, and the one shown
  // above him. The latter still lies exactly at its starting point, 40 pixels up, as y grows
  // downwards.
  const std::vector<Flame_small*> all = flames();
  ASSERT_EQ(all.size(), 2u);
  const Flame_small& shown = *all[1];
  EXPECT_EQ(shown.effect, 1);
  EXPECT_EQ(shown.x, kZx);
  EXPECT_EQ(shown.y, kZy - 40);
  EXPECT_EQ(shown.zudozMade + shown.active, 0);
}

// The flame brings 0.5. Power 0.4 takes it whole and becomes 0.9, while 1.2 gains only 0.5 / 2.5 =
// 0.2. Hits rise by one up to 10; in the rows already at 10 or more, hits and counter both stay.
INSTANTIATE_TEST_SUITE_P(Channel, FlameBurn,
                         ::testing::Values(BurnCase{0.4, 9, 0, 0.9, 10, 25},    // below 1: the whole 0.5
                                           BurnCase{1.2, 10, 12, 1.4, 10, 12},  // above: 0.5 / 2.5; full hits stay
                                           BurnCase{1, 12, 3, 1.2, 12, 3},      // 1 itself counts as above
                                           BurnCase{0, 0, 0, 0.5, 1, 25}));

// The name also becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation. The make function alters the flame before its first frame.
struct SparedCase {
  const char* name;
  std::function<void(Flame_small&)> make;
  bool burns;
  friend void PrintTo(const SparedCase& c, std::ostream* os) { *os << c.name; }
};

class FlameSpares : public Flames, public ::testing::WithParamInterface<SparedCase> {};

TEST_P(FlameSpares, BurnsOnlyAYoungPlainFlame) {
  const SparedCase& c = GetParam();
  open();
  TestStandingZudoz& z = standing();
  z.firePower = 0.4;
  z.fireHits = 9;
  z.fireCounter = 0;
  Flame_small& f = flame(kZx, kZy);
  c.make(f);
  step();
  // The flame has moved during the step, so this confirms it still overlaps him. Otherwise a
  // spared case could pass merely because nothing touched.
  ASSERT_NE(rt::meetingAt<Zudoz>(f, f.x, f.y), nullptr) << "the flame touches him";
  EXPECT_DOUBLE_EQ(z.firePower, c.burns ? 0.9 : 0.4);
  EXPECT_EQ(z.fireHits, c.burns ? 10 : 9);
  EXPECT_EQ(z.fireCounter, c.burns ? 25 : 0);
  EXPECT_EQ(flames().size(), c.burns ? 2u : 1u);
}

// The age limit is read after the frame's drop: 8.5 becomes 8 and still burns, 8.4 becomes 7.9 and
// does not. The effect case covers the flame shown above him, which must not burn him in turn and
// make yet another.
INSTANTIATE_TEST_SUITE_P(Kinds, FlameSpares,
                         ::testing::Values(SparedCase{"Plain", [](Flame_small&) {}, true},
                                           SparedCase{"AtEightAfterItsFrame", [](Flame_small& f) { f.counter = 8.5; },
                                                      true},
                                           SparedCase{"BelowEight", [](Flame_small& f) { f.counter = 8.4; }, false},
                                           SparedCase{"ThePlayers", [](Flame_small& f) { f.zudozMade = 1; }, false},
                                           SparedCase{"AnEffect", [](Flame_small& f) { f.effect = 1; }, false},
                                           SparedCase{"Spent", [](Flame_small& f) { f.active = 1; }, false}),
                         [](const ::testing::TestParamInfo<SparedCase>& p) { return p.param.name; });

TEST_F(Flames, BurnsHimOnlyOnTheFirstTouch) {
  open();
  TestStandingZudoz& z = standing();
  Flame_small& f = flame(kZx, kZy);
  step();
  ASSERT_EQ(z.fireHits, 1);
  // Puts the channel back to values a second burn would visibly change, to 0.9, 10 and 25.
  z.firePower = 0.4;
  z.fireHits = 9;
  z.fireCounter = 0;
  step();
  ASSERT_NE(rt::meetingAt<Zudoz>(f, f.x, f.y), nullptr) << "still touching";
  EXPECT_EQ(z.firePower, 0.4);
  EXPECT_EQ(z.fireHits, 9);
  EXPECT_EQ(z.fireCounter, 0);
  EXPECT_EQ(flames().size(), 2u) << "no second flame above him";
}

// Where a player's flame stands after each of its frames, made in a fresh world of one seed so that two
// flights draw the same flicker.
struct Flight {
  // One entry for each frame the flame survives. The frame that ends it adds none, so a counter of
  // 10 gives 18 entries from 19 frames.
  std::vector<double> x, y;
  std::vector<double> shotPower;
};

class FlamePush : public Flames {
 protected:
  Flight fly(double zudozMade, double shotDir, double shotPower, double counter) {
    // Reopening with the same seed restarts the random draws, so flights with equal counters
    // flicker alike and differ only by the push.
    open(11);
    Flame_small& f = flame(kFarX, kFarY);
    f.zudozMade = zudozMade;
    f.shotDir = shotDir;
    f.shotPower = shotPower;
    f.counter = counter;
    const rt::Handle h = f.handle();
    Flight flight;
    // Steps before testing the handle, so f is read only while the flame still exists.
    for (step(); rt::get<Flame_small>(h); step()) {
      flight.x.push_back(f.x);
      flight.y.push_back(f.y);
      flight.shotPower.push_back(f.shotPower);
    }
    return flight;
  }
  // How far the push has carried a flame after each frame: its flight against the same flame unpushed.
  std::vector<std::pair<double, double>> pushed(double shotDir, double shotPower, double counter) {
    const Flight still = fly(0, shotDir, shotPower, counter);
    const Flight moved = fly(1, shotDir, shotPower, counter);
    EXPECT_EQ(moved.x.size(), still.x.size());
    std::vector<std::pair<double, double>> off;
    // The size check above does not stop the function, so the loop also stops at the shorter
    // flight to stay within both.
    for (size_t i = 0; i < moved.x.size() && i < still.x.size(); ++i)
      off.emplace_back(moved.x[i] - still.x[i], moved.y[i] - still.y[i]);
    return off;
  }
};

struct PushCase {
  double shotDir;
  // The steps shrink from 3 by 0.2 a frame down to 0.2: 15 * 3 - 0.2 * (0 + 1 + ... + 14) = 45 -
  // 21 = 24. Upwards is negative y, hence -24 at 90 degrees.
  double dx, dy;  // the whole push of a lighter flame at cleverness 0
  friend void PrintTo(const PushCase& c, std::ostream* os) {
    *os << "shot at " << c.shotDir << " degrees, pushed (" << c.dx << ", " << c.dy << ")";
  }
};

class FlamePushDirection : public FlamePush, public ::testing::WithParamInterface<PushCase> {};

TEST_P(FlamePushDirection, CarriesALighterFlame24PixelsOverFifteenFrames) {
  const PushCase& c = GetParam();
  const auto off = pushed(c.shotDir, 3, 10);
  ASSERT_EQ(off.size(), 18u) << "a life of 19 frames, the last ending it";
  double before = 0;
  for (int frame = 1; frame <= 18; ++frame) {
    const auto [dx, dy] = off[frame - 1];
    // Divides by the signed unit of the pushed axis, so progress counts as positive for all four
    // facings and the zero axis is never a divisor.
    const double along = c.dx != 0 ? dx / (c.dx / 24) : dy / (c.dy / 24);
    const double stepped = frame <= 15 ? 3 - 0.2 * (frame - 1) : 0;
    ASSERT_NEAR(along - before, stepped, 1e-9) << "frame " << frame;
    ASSERT_NEAR(c.dx != 0 ? dy : dx, 0, 1e-9) << "frame " << frame;
    before = along;
  }
  EXPECT_NEAR(before, 24, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Facings, FlamePushDirection,
                         ::testing::Values(PushCase{0, 24, 0}, PushCase{90, 0, -24}, PushCase{180, -24, 0},
                                           PushCase{270, 0, 24}));

TEST_F(FlamePush, AtClevernessOneOvershootsZeroAndCreepsBack) {
  // After 15 frames about 0.07 is left, still above 0, so frame 16 takes off another 0.2 and lands
  // at -0.13. The power then stays there and draws the flame back by that much a frame.
  const double power = 3 + 1.0 / 14;
  const double rest = power - 16 * 0.2;  // about -0.13
  const Flight flight = fly(1, 0, power, 11);
  ASSERT_EQ(flight.shotPower.size(), 20u);
  EXPECT_NEAR(flight.shotPower[14], power - 15 * 0.2, 1e-9);
  for (size_t frame = 16; frame <= flight.shotPower.size(); ++frame)
    ASSERT_NEAR(flight.shotPower[frame - 1], rest, 1e-9) << "stays once at or below 0, frame " << frame;
  const auto off = pushed(0, power, 11);
  for (size_t frame = 17; frame <= off.size(); ++frame)
    ASSERT_NEAR(off[frame - 1].first - off[frame - 2].first, rest, 1e-9) << "frame " << frame;
  // Each frame moves by the power before its drop, so frame 16 still pushes forward. The furthest
  // point is 16 * power - 0.2 * (0 + 1 + ... + 15), about 25.14 pixels.
  EXPECT_NEAR(off[15].first, 16 * power - 0.2 * 120, 1e-9);
}

class FlameNoPush : public FlamePush, public ::testing::WithParamInterface<double> {};

TEST_P(FlameNoPush, AnAuraFlamesRandomDirectionNeverPushes) {
  for (const auto& [dx, dy] : pushed(GetParam(), 0.5, 10)) {
    ASSERT_EQ(dx, 0);
    ASSERT_EQ(dy, 0);
  }
}

// Only the exact angles 0, 90, 180 and 270 push in these tests, so 89.99 and 90.01 check that a
// near miss is not rounded to a facing.
INSTANTIATE_TEST_SUITE_P(Directions, FlameNoPush, ::testing::Values(0.5, 45, 89.99, 90.01, 181.3, 269.5, 358.9));

TEST_F(Flames, StandsInFrontOfThePlayerOrKeepsItsDepthWithoutHim) {
  open();
  standing().depth = 123;
  Flame_small& f = flame(kFarX, kFarY);
  f.depth = 55;
  step();
  // Six less than his 123, a lower depth being nearer the viewer.
  EXPECT_EQ(f.depth, 117);
  standing().destroy();
  // Set again because the first frame left 117. With him gone, the step must leave this value
  // alone.
  f.depth = 55;
  step();
  EXPECT_EQ(f.depth, 55);
}

TEST_F(Flames, GlowsAddedAndThePlayersAreAlsoPaintedOver) {
  watchDrawing();
  open();
  flame(kFarX, kFarY);
  Flame_small& players = flame(kFarX + 100, kFarY);
  players.zudozMade = 1;
  // Drops what was drawn while the room opened, so that the list holds one step's drawing.
  recording_.clear();
  step();
  std::vector<rt::SpriteDraw> drawn;
  for (const rt::SpriteDraw& d : recording_.draws<rt::SpriteDraw>())
    if (d.sprite == rt::sprite("spr_Flame_small")) drawn.push_back(d);
  // One additive pass for the plain flame, then an additive and a normal pass for the player's.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].blend, rt::Blend::Additive);
  EXPECT_EQ(drawn[1].blend, rt::Blend::Additive);
  EXPECT_EQ(drawn[2].blend, rt::Blend::Normal);
  EXPECT_EQ(drawn[1].x, drawn[2].x) << "the second pass lies over the first";
  EXPECT_EQ(drawn[1].y, drawn[2].y);
  for (const rt::SpriteDraw& d : drawn) {
    // Both flames have had one frame: (15 - 0.5) / 10 = 1.45.
    EXPECT_DOUBLE_EQ(d.xScale, 1.45);
    EXPECT_DOUBLE_EQ(d.alpha, 1) << "opacity 1.45 draws whole";
  }
  // The glow adds a dimmed warm share of the white blend, blue least, so that a fireplace's crowd of flames
  // stays yellow; the painted pass keeps the whole colour.
  for (const rt::SpriteDraw& d : {drawn[0], drawn[1]}) {
    EXPECT_LT(d.tint.r, 255);
    EXPECT_GT(d.tint.r, d.tint.g);
    EXPECT_GT(d.tint.g, d.tint.b);
  }
  EXPECT_EQ(drawn[2].tint, rt::kWhite);
}

}  // namespace
