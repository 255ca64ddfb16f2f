// The lighter: one flame for a press of Ctrl, a stream while it is held, the stamina each takes down to -30,
// where the flames leave his paw and how cleverness changes the stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/effects/Flame_small.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kX = 400, kY = 300;
constexpr double kNear = 1e-6;
// What one held frame takes at cleverness 1, about 4.111; the tests that leave cleverness alone
// count on the slot giving 1.
constexpr double kHoldCostAtOne = 4 + 1.0 / 9;

// The pointers do not own the flames, so a list is good only while its flames live; tests fetch a
// new one after frames have run.
std::vector<Flame_small*> flames() {
  std::vector<Flame_small*> out;
  rt::each<Flame_small>([&](Flame_small& f) { out.push_back(&f); });
  return out;
}

class Lighter : public PlayerFixture {
 protected:
  // Zudoz with the lighter he owns in his left hand, facing right after a frame of his own, without
  // regeneration to blur what the lighter costs.
  Zudoz& ready() {
    std::string slot = testing_support::kNewSlot;
    // Both entries matter: the lighter has to be owned and in the left hand before Ctrl does
    // anything with it.
    slot.insert(slot.find('\n') + 1, "zippo=1\nequipOne=zippo\n");
    Zudoz& z = enter(slot);
    step();
    z.staminaRegen = 0;
    EXPECT_EQ(z.faceDirection, 1);
    EXPECT_EQ(z.equipOne, "zippo");
    return z;
  }
  // One run of a handler alone, outside a frame, so the flames it makes have not moved yet.
  void use(Zudoz& z, bool held) {
    if (held)
      z.onKeyHeld(rt::Key::Ctrl);
    else
      z.onKeyPressed(rt::Key::Ctrl);
  }
};

TEST_F(Lighter, ATapMakesTwoFlamesInItsFirstFrame) {
  Zudoz& z = ready();
  // Both handlers run in the frame of the press, the held one first: 100 - 4.111 - 20 = 75.889.
  keyDown({rt::Key::Ctrl});
  EXPECT_EQ(flames().size(), 2u) << "the held stream's first flame, then the press's";
  EXPECT_NEAR(z.curStamina, 100 - kHoldCostAtOne - 20, kNear);
  keyUp({rt::Key::Ctrl});
  EXPECT_EQ(flames().size(), 2u);
}

struct StaminaCase {
  const char* name;
  bool held;
  double stamina;
  int flames;
  double after;
  friend void PrintTo(const StaminaCase& c, std::ostream* os) { *os << c.name; }
};

class LighterStamina : public Lighter, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(LighterStamina, PaysDownToMinusThirty) {
  const StaminaCase& c = GetParam();
  Zudoz& z = ready();
  z.curStamina = c.stamina;
  use(z, c.held);
  EXPECT_EQ(flames().size(), static_cast<size_t>(c.flames));
  EXPECT_NEAR(z.curStamina, c.after, kNear);
}

// Paying and making a flame have separate limits. Any stamina above -30 pays, but a flame needs
// more than 20 for a press and more than 5 for a held frame. The cost is taken in full even when
// it overshoots: -29.5 - 20 = -49.5.
const StaminaCase kStaminaCases[] = {
    {"PressAtTwenty", false, 20, 0, 0},
    {"PressJustAboveTwenty", false, 20.01, 1, 0.01},
    {"PressWithoutAFlame", false, 3, 0, -17},
    {"PressJustAboveMinusThirty", false, -29.5, 0, -49.5},
    {"PressAtMinusThirty", false, -30, 0, -30},
    {"HeldAtFive", true, 5, 0, 5 - kHoldCostAtOne},
    {"HeldJustAboveFive", true, 5.01, 1, 5.01 - kHoldCostAtOne},
    {"HeldJustAboveMinusThirty", true, -29.5, 0, -29.5 - kHoldCostAtOne},
    {"HeldAtMinusThirty", true, -30, 0, -30},
};

INSTANTIATE_TEST_SUITE_P(Lighter, LighterStamina, ::testing::ValuesIn(kStaminaCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Lighter, HoldingWithLittleStaminaPaysWithoutFlamesUntilMinusThirty) {
  Zudoz& z = ready();
  z.curStamina = 4.5;
  keyDown({rt::Key::Ctrl});  // the press pays too in this frame: 4.5 - 4.11 - 20
  EXPECT_NEAR(z.curStamina, 4.5 - kHoldCostAtOne - 20, kNear);
  double last = z.curStamina;
  // From -19.611 the stream goes to -23.722, -27.833 and -31.944. The last payment starts above
  // -30, so the end lies less than one held cost below it.
  while (last > -30) {
    step();
    ASSERT_NEAR(z.curStamina, last - kHoldCostAtOne, kNear);
    last = z.curStamina;
  }
  EXPECT_GT(last, -30 - kHoldCostAtOne);
  steps(3);
  EXPECT_EQ(z.curStamina, last);
  EXPECT_TRUE(flames().empty());
}

struct SpawnCase {
  double facing;
  bool held;
  double dx, dy;
  // Flames scatter across the facing: in y for right and left, in x for up and down. A tapped
  // flame to the right scatters on neither axis.
  bool scatterX, scatterY;
  friend void PrintTo(const SpawnCase& c, std::ostream* os) {
    *os << "facing " << c.facing << (c.held ? ", held" : ", tapped");
  }
};

class LighterSpawn : public Lighter, public ::testing::WithParamInterface<SpawnCase> {};

// At cleverness 1 a flame scatters by up to 2.05 px on one axis.
TEST_P(LighterSpawn, LeavesHisPawOnTheFacingSide) {
  const SpawnCase& c = GetParam();
  Zudoz& z = ready();
  // No frame runs after this, so the facing stays as set and the flames are measured where they
  // were made.
  z.faceDirection = c.facing;
  constexpr int kFlames = 30;
  for (int k = 0; k < kFlames; ++k) {
    // Refilled for each flame: presses from 100 would leave 80, 60, 40 and 20, and the fifth, at
    // 20, would make none.
    z.curStamina = 100;
    use(z, c.held);
  }
  const std::vector<Flame_small*> made = flames();
  ASSERT_EQ(made.size(), static_cast<size_t>(kFlames));
  // Facings 1 to 4 stand for 0, 90, 180 and 270 degrees.
  const double angle = 90 * (c.facing - 1);
  double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
  for (const Flame_small* f : made) {
    // Taking off his place and the expected offset leaves just the scatter.
    lowX = std::min(lowX, f->x - kX - c.dx);
    highX = std::max(highX, f->x - kX - c.dx);
    lowY = std::min(lowY, f->y - kY - c.dy);
    highY = std::max(highY, f->y - kY - c.dy);
    EXPECT_EQ(f->direction, angle);
    EXPECT_EQ(f->shotDir, angle);
    EXPECT_EQ(f->zudozMade, 1);
  }
  // An axis without scatter must match exactly. A scattering one must keep within its bound and
  // also span more than 1 px, which one offset shared by all the flames would fail.
  const auto expectSpread = [](double low, double high, bool scatters, const char* axis) {
    if (scatters) {
      EXPECT_GE(low, -2.05) << axis;
      EXPECT_LE(high, 2.05) << axis;
      EXPECT_GT(high - low, 1) << axis << ": drawn anew for each flame";
    } else {
      EXPECT_EQ(low, 0) << axis;
      EXPECT_EQ(high, 0) << axis;
    }
  };
  expectSpread(lowX, highX, c.scatterX, "x");
  expectSpread(lowY, highY, c.scatterY, "y");
}

INSTANTIATE_TEST_SUITE_P(
    Lighter, LighterSpawn,
    ::testing::Values(SpawnCase{1, false, 30, 10, false, false}, SpawnCase{1, true, 30, 10, false, true},
                      SpawnCase{2, false, 0, -30, true, false}, SpawnCase{2, true, 0, -30, true, false},
                      SpawnCase{3, false, -30, 10, false, true}, SpawnCase{3, true, -30, 10, false, true},
                      SpawnCase{4, false, 0, 50, true, false}, SpawnCase{4, true, 0, 50, true, false}));

TEST_F(Lighter, WithoutAFacingNoFlameButTheCostsArePaid) {
  Zudoz& z = ready();
  // Stays 0 because the handlers are run outside a frame, which could give him a facing again.
  z.faceDirection = 0;
  use(z, false);
  EXPECT_NEAR(z.curStamina, 80, kNear);
  use(z, true);
  EXPECT_NEAR(z.curStamina, 80 - kHoldCostAtOne, kNear);
  EXPECT_TRUE(flames().empty());
}

struct ClevernessCase {
  double cleverness;
  double holdCost;
  double fireball;
  friend void PrintTo(const ClevernessCase& c, std::ostream* os) { *os << "cleverness " << c.cleverness; }
};

class LighterCleverness : public Lighter, public ::testing::WithParamInterface<ClevernessCase> {};

TEST_P(LighterCleverness, SetsTheStreamsCostAndItsFlames) {
  const ClevernessCase& c = GetParam();
  Zudoz& z = ready();
  z.myCleverness = c.cleverness;
  // Held first, then pressed: made[0] and made[1] below rely on flames() listing them in the order
  // they were made.
  use(z, true);
  EXPECT_NEAR(z.curStamina, 100 - c.holdCost, kNear);
  use(z, false);
  EXPECT_NEAR(z.curStamina, 80 - c.holdCost, kNear) << "a press costs 20 whatever the cleverness";
  const std::vector<Flame_small*> made = flames();
  ASSERT_EQ(made.size(), 2u);
  const double cl = c.cleverness;
  // These three values follow the same formulas for both flames: cleverness 20 gives speed 5,
  // counter 30 and shotPower 3 + 20 / 14, about 4.43.
  for (const Flame_small* f : made) {
    EXPECT_DOUBLE_EQ(f->speed, 3 + cl / 10);
    EXPECT_DOUBLE_EQ(f->counter, 10 + cl);
    EXPECT_DOUBLE_EQ(f->shotPower, 3 + cl / 14);
  }
  EXPECT_EQ(made[0]->fireball, c.fireball) << "held";
  EXPECT_EQ(made[1]->fireball, 0) << "pressed";
}

// The held cost changes formula at 10, 20 and 30: 4 + c / 9, then 5 + c / 8, 6 + c / 7 and 7 + c /
// 6. So 9 costs 5 while 10 jumps to 6.25, and 29 costs about 10.14 while 30 costs 12. From 10 on
// the held flames are fireballs.
INSTANTIATE_TEST_SUITE_P(Lighter, LighterCleverness,
                         ::testing::Values(ClevernessCase{0, 4, 0}, ClevernessCase{1, kHoldCostAtOne, 0},
                                           ClevernessCase{9, 5, 0}, ClevernessCase{10, 6.25, 1},
                                           ClevernessCase{19, 7.375, 1}, ClevernessCase{20, 6 + 20.0 / 7, 1},
                                           ClevernessCase{29, 6 + 29.0 / 7, 1}, ClevernessCase{30, 12, 1},
                                           ClevernessCase{45, 14.5, 1}));

struct HandCase {
  const char* name;
  double zippo;
  const char* equipOne;
  friend void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }
};

class LighterNotInHand : public Lighter, public ::testing::WithParamInterface<HandCase> {};

TEST_P(LighterNotInHand, DoesNothing) {
  const HandCase& c = GetParam();
  Zudoz& z = ready();
  z.zippo = c.zippo;
  z.equipOne = c.equipOne;
  // Runs both handlers, as each has to refuse by itself, without cost or flame.
  use(z, true);
  use(z, false);
  EXPECT_EQ(z.curStamina, 100);
  EXPECT_TRUE(flames().empty());
}

// Breaks one condition at a time: in hand but not owned, then owned with another item in hand.
INSTANTIATE_TEST_SUITE_P(Lighter, LighterNotInHand,
                         ::testing::Values(HandCase{"NotOwned", 0, "zippo"}, HandCase{"OtherItem", 1, "bomerang"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
