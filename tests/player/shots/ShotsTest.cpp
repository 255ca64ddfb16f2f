// The four shots: how each flies once given a direction, how its picture turns, which ones a wall ends, and
// the plain flames a fireball leaves where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "player/effects/Flame_small.h"
#include "player/shots/Shots.h"
#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// Well away from Zudoz, who stands at (400, 300).
constexpr double kX = 100, kY = 120;

// Shared ground for the shot tests: a new slot is entered with the playthrough at 1, and each test
// then makes its own shots, walls and flames in that room.
class Shots : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    enter(testing_support::kNewSlot);
    master().myPlaythrough = 1;
  }
  // Collected anew at each call, in the order rt::each visits them; the spread test pairs flames
  // with balls by that order.
  static std::vector<Flame_small*> flames() {
    std::vector<Flame_small*> all;
    rt::each<Flame_small>([&](Flame_small& f) { all.push_back(&f); });
    return all;
  }
};

// Asked by handle, since a reference to a shot must not be read once a step may have ended it.
bool exists(rt::Handle h) { return rt::world().get(h) != nullptr; }

using MakeShot = std::function<Shot*(double x, double y)>;

// The case tables are built before a fixture has set up its world, so they carry a function that
// makes the shot later, inside the test. Returning Shot* lets one table hold different types.
template <class T>
MakeShot maker() {
  return [](double x, double y) { return rt::create<T>(x, y); };
}

struct FlightCase {
  const char* name;
  MakeShot make;
  double direction;
  double creatorSpeed;  // what the creator sets; only the fireball keeps it
  // Both the speed expected after each step and the distance covered in it.
  double perFrame;
  friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

class ShotFlight : public Shots, public ::testing::WithParamInterface<FlightCase> {};

// Places are reckoned from the start, not from the frame before, so a small drift adds up and
// shows. At speed 7 along 30 degrees, frame 20 expects x = 100 + 140 * cos 30 = 221.24 and y = 120
// - 70 = 50; y is subtracted because it grows downwards.
TEST_P(ShotFlight, FliesStraightAtItsOwnSpeed) {
  const FlightCase& c = GetParam();
  Shot& shot = *c.make(kX, kY);
  shot.direction = c.direction;
  shot.speed = c.creatorSpeed;
  for (int frame = 1; frame <= 20; ++frame) {
    step();
    ASSERT_EQ(shot.speed, c.perFrame) << frame;
    ASSERT_NEAR(shot.x, kX + c.perFrame * frame * rt::dcos(c.direction), 1e-9) << frame;
    ASSERT_NEAR(shot.y, kY - c.perFrame * frame * rt::dsin(c.direction), 1e-9) << frame;
    ASSERT_EQ(shot.direction, c.direction) << "nothing bends its flight";
  }
}

INSTANTIATE_TEST_SUITE_P(Types, ShotFlight,
                         ::testing::Values(FlightCase{"IceArrow", maker<IceArrow_Shot>(), 30, 0, 7},
                                           FlightCase{"IceArrowFasterGiven", maker<IceArrow_Shot>(), 30, 12, 7},
                                           FlightCase{"Earthbomb", maker<Earthbomb_Shot>(), 200, 0, 7},
                                           FlightCase{"Bolt", maker<Bolt_Shot>(), 30, 0, 6},
                                           FlightCase{"Fireball", maker<Fireball_Shot>(), 30, 4, 4},
                                           FlightCase{"FireballAtRest", maker<Fireball_Shot>(), 30, 0, 0}),
                         [](const ::testing::TestParamInfo<FlightCase>& p) { return p.param.name; });

struct AlongCase {
  const char* name;
  MakeShot make;
  friend void PrintTo(const AlongCase& c, std::ostream* os) { *os << c.name; }
};

class ShotAlongFlight : public Shots, public ::testing::WithParamInterface<AlongCase> {};

// The starting angle of 75 matches none of the directions, so a picture left unturned fails.
// Changing direction between steps shows that the angle follows in each frame, and 315.5 that it
// isn't rounded.
TEST_P(ShotAlongFlight, TurnsItsPictureToItsDirection) {
  Shot& shot = *GetParam().make(kX, kY);
  shot.angle = 75;
  for (const double direction : {30.0, 200.0, 315.5}) {
    shot.direction = direction;
    step();
    EXPECT_EQ(shot.angle, direction);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, ShotAlongFlight,
                         ::testing::Values(AlongCase{"IceArrow", maker<IceArrow_Shot>()},
                                           AlongCase{"Earthbomb", maker<Earthbomb_Shot>()}),
                         [](const ::testing::TestParamInfo<AlongCase>& p) { return p.param.name; });

// The three counts adding up to the whole size proves that no other turn occurred. Starting from a
// whole angle keeps the differences exact, so they can be counted by equality.
TEST_F(Shots, ABoltWobblesItsPictureByTwoDegreesEitherWayOrNotAtAll) {
  Bolt_Shot& bolt = *rt::create<Bolt_Shot>(kX, kY);
  bolt.direction = 30;
  bolt.angle = 30;
  std::multiset<double> turns;
  for (int frame = 1; frame <= 90; ++frame) {
    const double before = bolt.angle;
    step();
    turns.insert(bolt.angle - before);
  }
  EXPECT_EQ(turns.count(-2) + turns.count(0) + turns.count(2), turns.size());
  EXPECT_GT(turns.count(-2), 0u);
  EXPECT_GT(turns.count(0), 0u);
  EXPECT_GT(turns.count(2), 0u);
}

// Direction 90 with speed 0 separates spin from flight: the angle goes 2, 4, up to 20 whatever the
// direction, while the place stays put.
TEST_F(Shots, AFireballAtRestSpinsAndEndsOnAWallInSixPlainFlames) {
  Fireball_Shot& ball = *rt::create<Fireball_Shot>(kX, kY);
  ball.direction = 90;
  const rt::Handle h = ball.handle();
  for (int frame = 1; frame <= 10; ++frame) {
    step();
    ASSERT_EQ(ball.angle, 2 * frame);
    ASSERT_EQ(ball.x, kX);
    ASSERT_EQ(ball.y, kY);
  }
  ASSERT_TRUE(flames().empty());
  // The tile covers the ball's own place, so a ball that doesn't move still meets it in the next
  // step.
  wallAt(kX - 8, kY - 8);
  step();
  EXPECT_FALSE(exists(h));
  const std::vector<Flame_small*> left = flames();
  ASSERT_EQ(left.size(), 6u);
  // Equal places would collapse into one entry, so six entries mean six different places.
  std::set<std::pair<double, double>> places;
  for (const Flame_small* f : left) {
    EXPECT_LE(std::fabs(f->x - kX), 4);
    EXPECT_LE(std::fabs(f->y - kY), 6);
    EXPECT_EQ(f->counter, 15) << "a plain flame, as its defaults make it";
    EXPECT_EQ(f->zudozMade, 0);
    EXPECT_EQ(f->effect, 0);
    EXPECT_EQ(f->active, 0);
    places.emplace(f->x, f->y);
  }
  EXPECT_EQ(places.size(), 6u) << "each flame at a place of its own";
}

// Many fireballs ending at once: their flames fill the box round each ball and never leave it.
TEST_F(Shots, FireballFlamesSpreadFourAcrossAndSixUpOrDown) {
  // Ten columns by four rows, 40 px apart: ball 13 lies at (220, 160). Wall tiles are 32 px wide,
  // so neighbours stay 8 px apart.
  constexpr int kBalls = 40;
  std::vector<std::pair<double, double>> balls;
  for (int i = 0; i < kBalls; ++i) {
    const double x = kX + 40 * (i % 10), y = kY + 40 * (i / 10);
    wallAt(x - 16, y - 16);
    rt::create<Fireball_Shot>(x, y);
    balls.emplace_back(x, y);
  }
  step();
  const std::vector<Flame_small*> left = flames();
  ASSERT_EQ(left.size(), 6u * kBalls);
  double widest = 0, tallest = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    // Flames 0 to 5 belong to ball 0, flame 77 to ball 12. A flame paired with the wrong ball
    // would be some 40 px off and fail the bounds below.
    const auto [x, y] = balls[i / 6];  // each ball leaves its six in turn
    const double dx = std::fabs(left[i]->x - x), dy = std::fabs(left[i]->y - y);
    ASSERT_LE(dx, 4) << i;
    ASSERT_LE(dy, 6) << i;
    widest = std::max(widest, dx);
    tallest = std::max(tallest, dy);
  }
  // The bounds above would also hold if all flames sat at the centre; these ask that the widest of
  // 240 comes close to the edge.
  EXPECT_GT(widest, 3.5);
  EXPECT_GT(tallest, 5.25);
}

struct WallCase {
  const char* name;
  MakeShot make;
  // Must equal the shot's real speed, as the test predicts the next place from it: 5 for the
  // fireball, which keeps what it is given.
  double speed;  // what it flies at once on its way
  bool endsOnWalls;
  size_t flamesLeft;
  friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class ShotAtWall : public Shots, public ::testing::WithParamInterface<WallCase> {};

// Flying along 30 degrees at a wall tile centred 60 px ahead; the creator gives speed 5, which only the
// fireball keeps.
TEST_P(ShotAtWall, EndsOnTheFirstWallOrPassesIt) {
  const WallCase& c = GetParam();
  constexpr double kDirection = 30, kWallAhead = 60;
  // The tile's corner is its centre less 16 each way: centre (151.96, 90), corner (135.96, 74).
  wallAt(kX + kWallAhead * rt::dcos(kDirection) - 16, kY - kWallAhead * rt::dsin(kDirection) - 16);
  Shot& shot = *c.make(kX, kY);
  shot.direction = kDirection;
  shot.speed = 5;
  const rt::Handle h = shot.handle();
  bool metTheWall = false;
  for (int frame = 1; frame <= 40 && exists(h); ++frame) {
    // Worked out before the step, while the shot surely exists. Comparing in each frame catches a
    // shot that ends too early as well as one that ends late.
    const double nextX = shot.x + c.speed * rt::dcos(kDirection), nextY = shot.y - c.speed * rt::dsin(kDirection);
    const bool intoWall = rt::meetingAt<Wall_Parent>(shot, nextX, nextY) != nullptr;
    metTheWall = metTheWall || intoWall;
    step();
    if (c.endsOnWalls) {
      ASSERT_EQ(exists(h), !intoWall) << "frame " << frame << ": gone once it meets the wall";
    }
  }
  // Without this, a shot that missed the tile would count as one that passes through walls.
  ASSERT_TRUE(metTheWall) << "its way crosses the wall";
  if (!c.endsOnWalls) {
    ASSERT_TRUE(exists(h));
    // Half a tile beyond the centre plus 40 px to spare, 116 px in all; even the bolt covers 240
    // px in its 40 frames.
    EXPECT_GT(rt::pointDistance(kX, kY, shot.x, shot.y), kWallAhead + 16 + 40) << "well past the wall";
  }
  EXPECT_EQ(flames().size(), c.flamesLeft);
}

INSTANTIATE_TEST_SUITE_P(Types, ShotAtWall,
                         ::testing::Values(WallCase{"IceArrow", maker<IceArrow_Shot>(), 7, true, 0},
                                           WallCase{"Fireball", maker<Fireball_Shot>(), 5, true, 6},
                                           WallCase{"Earthbomb", maker<Earthbomb_Shot>(), 7, false, 0},
                                           WallCase{"Bolt", maker<Bolt_Shot>(), 6, false, 0}),
                         [](const ::testing::TestParamInfo<WallCase>& p) { return p.param.name; });

}  // namespace
