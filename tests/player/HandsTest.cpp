// The two hands: what a press of Space or Ctrl costs and makes by the item in hand, the paw probe's place and
// single collision phase, the sword's life, glue and power, and the attack gate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/checkpoint/HeartBankButton.h"
#include "player/effects/Flame_small.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// Where Zudoz is expected to stand on entering; the places of probes, targets and swords are
// worked out from it.
constexpr double kX = 400, kY = 300;
// The cost is the limit given beside the strong cases below, less maxAttackPower. A paw takes 100
// / 9.2 + 12.23112 - 1 = 22.100685, a swing 100 / 8.2 + 13.23112 - 1 = 24.426242.
constexpr double kPawCost = 22.100685, kSwordCost = 24.426242;  // at maxStamina 100, maxAttackPower 1
// The costs are written to six decimals, so stamina is compared within this, even after two
// swings.
constexpr double kNear = 1e-6;

// Made right after Zudoz, so its end of frame runs before that of a paw probe made in the input phase, which
// ends itself: it sees every probe of the frame.
class TestHandWitness : public rt::Instance {
  RT_OBJECT(TestHandWitness, rt::Instance)
 public:
  // Copied out of the probe, which is gone by the time a test looks.
  struct Seen {
    double x, y, direction;
  };
  // Gains an entry for each probe alive at an end of frame and is not cleared, so a probe that
  // lived through two frames would show up twice.
  std::vector<Seen> actions;
  void onEndFrame() override {
    rt::each<Action>([&](const Action& a) { actions.push_back({a.x, a.y, a.direction}); });
  }
};
RT_REGISTER(TestHandWitness)

// A 32 px box that counts the frames in which a paw probe touches it.
class TestPawTarget : public rt::Instance {
  RT_OBJECT(TestPawTarget, rt::Instance)
 public:
  int touches = 0;
  static void describe(rt::TypeBuilder<TestPawTarget>& t) { t.collision(&TestPawTarget::touched); }
  TestPawTarget() { sprite = rt::sprite("spr_DangerZone"); }
  void touched(Action&) { ++touches; }
};
RT_REGISTER(TestPawTarget)

// Notes the sword's sub-image and power as a struck enemy reads them, in every collision phase.
class TestSwingTarget : public rt::Instance {
  RT_OBJECT(TestSwingTarget, rt::Instance)
 public:
  struct Read {
    int subImage;
    double power;
  };
  std::vector<Read> reads;
  static void describe(rt::TypeBuilder<TestSwingTarget>& t) { t.collision(&TestSwingTarget::struck); }
  TestSwingTarget() { sprite = rt::sprite("spr_DangerZone"); }
  // Runs before the sword's end of frame sets the power for the present sub-image, so the pair
  // joins the new sub-image to the power left by the frame before.
  void struck(Sword& s) { reads.push_back({s.subImage(), s.curAttackPower}); }
};
RT_REGISTER(TestSwingTarget)

// Ends every swing that touches it, as a shield does.
class TestSwingShield : public rt::Instance {
  RT_OBJECT(TestSwingShield, rt::Instance)
 public:
  int blocked = 0;
  static void describe(rt::TypeBuilder<TestSwingShield>& t) { t.collision(&TestSwingShield::block); }
  TestSwingShield() { sprite = rt::sprite("spr_DangerZone"); }
  void block(Sword& s) {
    ++blocked;
    s.destroy();
  }
};
RT_REGISTER(TestSwingShield)

std::string slotOwning(int sword, int zippo) {
  std::string slot = testing_support::kNewSlot;
  // The two entries go in right after the slot's first line. Without a line break, npos + 1 would
  // wrap to 0 and they would go in at the very start.
  slot.insert(slot.find('\n') + 1, "sword=" + std::to_string(sword) + "\nzippo=" + std::to_string(zippo) + "\n");
  return slot;
}

class Hands : public PlayerFixture {
 protected:
  // Zudoz before his first frame, facing nowhere yet, without regeneration to blur what a press costs.
  Zudoz& fresh(int sword = 1, int zippo = 1) {
    Zudoz& z = enter(slotOwning(sword, zippo));
    z.staminaRegen = 0;
    witness_ = rt::create<TestHandWitness>(0, 0);
    return z;
  }
  // The same after a frame of his own: he faces right.
  Zudoz& ready(int sword = 1, int zippo = 1) {
    Zudoz& z = fresh(sword, zippo);
    // One frame turns the facing of 0 he starts with into 1, on which the place of paw and sword
    // depends.
    step();
    EXPECT_EQ(z.faceDirection, 1);
    return z;
  }
  // Takes two frames, one for the key going down and one for its release, so an undisturbed swing
  // begun here has passed its second end of frame on return.
  void press(rt::Key key) {
    keyDown({key});
    keyUp({key});
  }
  // Null when no swing is under way; tests that dereference it rely on a press just before having
  // made one.
  Sword* theSword() { return rt::first<Sword>(); }

  TestHandWitness* witness_ = nullptr;
};

// ---- What a press costs and makes ----

struct PressCase {
  const char* name;
  rt::Key key;
  const char* equipOne;
  const char* equipTwo;
  int ownsSword;
  double stamina, maxStamina, maxAttackPower;
  // Taken off stamina, so a negative cost is a gain: 50 - (-16.899315) = 66.899315.
  double cost;
  int actions, swords;
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class HandPress : public Hands, public ::testing::WithParamInterface<PressCase> {};

TEST_P(HandPress, PaysItsCostAndMakesItsHitbox) {
  const PressCase& c = GetParam();
  Zudoz& z = ready(c.ownsSword);
  z.equipOne = c.equipOne;
  z.equipTwo = c.equipTwo;
  z.maxStamina = c.maxStamina;
  z.maxAttackPower = c.maxAttackPower;
  z.curStamina = c.stamina;
  keyDown({c.key});
  EXPECT_NEAR(z.curStamina, c.stamina - c.cost, kNear);
  // The probe is gone once its frame is over, so it is counted through the witness; the sword
  // outlives the frame and can be counted directly.
  EXPECT_EQ(witness_->actions.size(), static_cast<size_t>(c.actions));
  EXPECT_EQ(rt::count<Sword>(), c.swords);
}

// Space uses equipTwo and Ctrl equipOne: LeftPawBelowZero makes a paw with a sword in the other
// hand. The right hand needs more than 2.5 stamina and the left paw more than -5, so those values
// themselves pay nothing, while 2.51 pays in full and ends at 2.51 - 22.100685 = -19.590685. A
// hand holding the bow or fuel makes no paw.
const PressCase kPressCases[] = {
    {"RightPaw", rt::Key::Space, "bomerang", "nothing", 1, 100, 100, 1, kPawCost, 1, 0},
    {"RightPawNeedsAboveTwoAndAHalf", rt::Key::Space, "nothing", "nothing", 1, 2.5, 100, 1, 0, 0, 0},
    {"RightPawJustAboveTwoAndAHalf", rt::Key::Space, "nothing", "nothing", 1, 2.51, 100, 1, kPawCost, 1, 0},
    {"Sword", rt::Key::Space, "nothing", "sword", 1, 100, 100, 1, kSwordCost, 0, 1},
    {"SwordNeedsAboveTwoAndAHalf", rt::Key::Space, "nothing", "sword", 1, 2.5, 100, 1, 0, 0, 0},
    {"SwordNotOwned", rt::Key::Space, "nothing", "sword", 0, 100, 100, 1, 0, 0, 0},
    {"RightHandWithABow", rt::Key::Space, "nothing", "bow", 1, 100, 100, 1, 0, 0, 0},
    {"LeftPawBelowZero", rt::Key::Ctrl, "nothing", "sword", 1, -4.9, 100, 1, kPawCost, 1, 0},
    {"LeftPawJustAboveMinusFive", rt::Key::Ctrl, "nothing", "nothing", 1, -4.99, 100, 1, kPawCost, 1, 0},
    {"LeftPawNeedsAboveMinusFive", rt::Key::Ctrl, "nothing", "nothing", 1, -5, 100, 1, 0, 0, 0},
    {"LeftHandWithFuel", rt::Key::Ctrl, "fuel", "nothing", 1, 100, 100, 1, 0, 0, 0},
    // Past maxStamina / 9.2 + 12.23112 a paw gives stamina, past maxStamina / 8.2 + 13.23112 a swing does.
    {"StrongRightPawGains", rt::Key::Space, "nothing", "nothing", 1, 50, 100, 40, -16.899315, 1, 0},
    {"StrongLeftPawGains", rt::Key::Ctrl, "nothing", "nothing", 1, -4.9, 100, 40, -16.899315, 1, 0},
    {"StrongSwordGains", rt::Key::Space, "nothing", "sword", 1, 50, 100, 40, -14.573758, 0, 1},
    {"BigStaminaPaw", rt::Key::Space, "nothing", "nothing", 1, 100, 200, 5, 28.970250, 1, 0},
    {"BigStaminaSword", rt::Key::Space, "nothing", "sword", 1, 100, 200, 5, 32.621364, 0, 1},
};

// The case name becomes part of the test's name, so it must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hands, HandPress, ::testing::ValuesIn(kPressCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- The paw probe ----

struct PawCase {
  // Facing is 1 right, 2 up, 3 left and 4 down, with y growing downwards; direction is an angle in
  // degrees.
  double facing, direction;
  double dx, dy;
  friend void PrintTo(const PawCase& c, std::ostream* os) {
    *os << "facing " << c.facing << ", direction " << c.direction;
  }
};

class PawAhead : public Hands, public ::testing::WithParamInterface<PawCase> {};

TEST_P(PawAhead, LandsFiftyPixelsAheadAndPushesAlongHisDirection) {
  const PawCase& c = GetParam();
  Zudoz& z = ready();
  z.faceDirection = c.facing;
  // None of the directions is a multiple of 90, so the two can be told apart: a probe that took
  // its angle from facing 2 would read 90, not 100.
  z.direction = c.direction;
  keyDown({rt::Key::Space});
  // Stops the test here on a wrong count, since indexing an empty vector below would be undefined.
  ASSERT_EQ(witness_->actions.size(), 1u);
  EXPECT_EQ(witness_->actions[0].x, kX + c.dx);
  EXPECT_EQ(witness_->actions[0].y, kY + c.dy);
  EXPECT_EQ(witness_->actions[0].direction, c.direction) << "his direction, not his facing";
}

INSTANTIATE_TEST_SUITE_P(Hands, PawAhead,
                         ::testing::Values(PawCase{1, 20, 50, 0}, PawCase{2, 100, 0, -50}, PawCase{3, 200, -50, 0},
                                           PawCase{4, 300, 0, 50}));

TEST_F(Hands, WithoutAFacingAPawPaysButReachesNothing) {
  // No frame has run, so the press meets a facing of 0: the cost is taken although there is no
  // place to put a probe.
  Zudoz& z = fresh();
  ASSERT_EQ(z.faceDirection, 0);
  keyDown({rt::Key::Space});
  EXPECT_NEAR(z.curStamina, 100 - kPawCost, kNear);
  EXPECT_TRUE(witness_->actions.empty());
}

TEST_F(Hands, APawTouchesWhatIsAheadInExactlyOneCollisionPhase) {
  ready();
  // Stands where a paw lands at facing 1, and is made before the press so that it is there for the
  // probe's collision phase.
  TestPawTarget& target = *rt::create<TestPawTarget>(kX + 50, kY);
  keyDown({rt::Key::Space});
  EXPECT_EQ(target.touches, 1) << "in the frame of the press";
  // A probe that lived on, or a paw that repeated while the key is held, would raise the count
  // above 1.
  steps(5);  // the key stays down
  EXPECT_EQ(target.touches, 1);
  EXPECT_EQ(rt::count<Action>(), 0);
}

// ---- The sword ----

TEST_F(Hands, ASecondPressWhileSwingingDoesNothing) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  keyDown({rt::Key::Space});
  // A count of 1 would also hold if the second press had replaced the sword with a new one; the
  // handle tells the two apart.
  const rt::Handle first = theSword()->handle();
  keyUp({rt::Key::Space});
  keyDown({rt::Key::Space});
  EXPECT_NEAR(z.curStamina, 100 - kSwordCost, kNear);
  EXPECT_EQ(rt::count<Sword>(), 1);
  EXPECT_EQ(theSword()->handle(), first);
}

TEST_F(Hands, ASwingEndsAtItsSixthEndOfFrameAndTheNextStartsAtOnce) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  keyDown({rt::Key::Space});
  // The press's frame holds the first end of frame and these steps the second to fifth. The frame
  // of the release below holds the sixth, but the release is not what ends the swing: in the test
  // above the sword outlives it.
  for (int end = 2; end <= 5; ++end) {
    step();
    ASSERT_NE(theSword(), nullptr) << end;
  }
  keyUp({rt::Key::Space});
  EXPECT_EQ(theSword(), nullptr);
  keyDown({rt::Key::Space});
  EXPECT_NE(theSword(), nullptr);
  EXPECT_NEAR(z.curStamina, 100 - 2 * kSwordCost, kNear);
}

TEST_F(Hands, AShieldThatEndsTheSwingLetsTheNextPressSwingAtOnce) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  // Within the swing's reach in the frame of the press. An uncut swing would still be running at
  // the second press, its third frame, and just one cost would be paid.
  TestSwingShield& shield = *rt::create<TestSwingShield>(kX + 30, kY);
  press(rt::Key::Space);
  ASSERT_EQ(shield.blocked, 1);
  press(rt::Key::Space);
  EXPECT_EQ(shield.blocked, 2);
  EXPECT_NEAR(z.curStamina, 100 - 2 * kSwordCost, kNear);
}

struct GlueCase {
  double direction;
  // Apart from the angle, these are offsets from Zudoz, read after the frame has run.
  double angle, depth, dx, dy;
  friend void PrintTo(const GlueCase& c, std::ostream* os) { *os << "direction " << c.direction; }
};

class SwordGlue : public Hands, public ::testing::WithParamInterface<GlueCase> {};

TEST_P(SwordGlue, FollowsZudozByHisFacing) {
  const GlueCase& c = GetParam();
  Zudoz& z = ready();
  z.equipTwo = "sword";
  keyDown({rt::Key::Space});
  // He turns and moves once the swing has begun, so the sword matches only if it is placed anew.
  // For direction 270, with him at (413, 293), it belongs at (413 - 10, 293 + 15) = (403, 308).
  z.direction = c.direction;
  z.x += 13;
  z.y -= 7;
  step();
  const Sword& s = *theSword();
  EXPECT_EQ(s.angle, c.angle);
  EXPECT_EQ(s.depth, z.depth + c.depth);
  EXPECT_EQ(s.x, z.x + c.dx);
  EXPECT_EQ(s.y, z.y + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Hands, SwordGlue,
                         ::testing::Values(GlueCase{0, 0, -1, 0, 8}, GlueCase{90, 90, 0, 0, 0},
                                           GlueCase{180, 180, 0, 0, 7}, GlueCase{270, 270, -1, -10, 15}));

TEST_F(Hands, WithoutAFacingTheSwordStaysWhereItWasMadeAtAngleZero) {
  Zudoz& z = fresh();
  z.equipTwo = "sword";
  z.direction = 360;  // no facing stands for it, so neither his end of frame nor his drawing gives him one
  keyDown({rt::Key::Space});
  // Moving him shows that the sword is not glued: it must keep x 400 while he has gone on.
  z.x += 20;
  step();
  const Sword& s = *theSword();
  EXPECT_EQ(s.angle, 0);
  EXPECT_EQ(s.x, kX);
  EXPECT_EQ(s.y, kY);
  EXPECT_NEAR(z.curStamina, 100 - kSwordCost, kNear);
}

// Before any end of frame has glued it.
TEST_F(Hands, ASwingIsMadeOnZudozAtHisFacingAngle) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  z.faceDirection = 3;
  z.direction = 180;
  // Calls the handler directly, without a frame: after keyDown the glue would already have put the
  // sword 7 px lower for this facing.
  z.onKeyPressed(rt::Key::Space);
  const Sword* made = theSword();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->angle, 180);
  EXPECT_EQ(made->x, kX);
  EXPECT_EQ(made->y, kY);
}

struct PowerCase {
  int subImage;
  double power;
  friend void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << "sub-image " << c.subImage << ", power " << c.power;
  }
};

class SwordPower : public Hands, public ::testing::WithParamInterface<PowerCase> {};

// Zudoz strikes with 4.5; the swing held 7 before this end of frame.
TEST_P(SwordPower, FollowsTheSubImage) {
  const PowerCase& c = GetParam();
  Zudoz& z = ready();
  z.equipTwo = "sword";
  keyDown({rt::Key::Space});
  Sword& s = *theSword();
  // Stops the animation, so that the sub-image set next is still the current one when the frame
  // ends.
  s.frameSpeed = 0;
  s.frameIndex = c.subImage;
  s.curAttackPower = 7;
  z.curAttackPower = 4.5;
  step();
  EXPECT_DOUBLE_EQ(s.curAttackPower, c.power);
}

// Sub-images 0 and 5 give 4.5 / 2.25 = 2, 1 and 2 give 4.5 / 1.5 = 3, and 3 gives the full 4.5.
// Sub-image 4 sets nothing, so the earlier 7 stays.
INSTANTIATE_TEST_SUITE_P(Hands, SwordPower,
                         ::testing::Values(PowerCase{0, 2}, PowerCase{1, 3}, PowerCase{2, 3}, PowerCase{3, 4.5},
                                           PowerCase{4, 7}, PowerCase{5, 2}));

// The sub-image moves on before the collision phase, the power only afterwards. The end at
// sub-image 1 sets 3 / 1.5 = 2, which is read at 2; the end at 3 sets 3, read at 4; sub-image 4
// keeps it for 5; the end at 5 sets 3 / 2.25, read at 0 in the swing's last frame.
TEST_F(Hands, AStruckPartnerReadsThePowerOneEndOfFrameLate) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  z.curAttackPower = 3;
  TestSwingTarget& target = *rt::create<TestSwingTarget>(kX + 30, kY);
  keyDown({rt::Key::Space});
  // Makes eight frames with the press, two more than the swing lives, so a swing that lasted too
  // long would add reads and fail the size check.
  steps(7);
  // The frame of the press reads the power of creation; the hit frame, sub-image 4, the full power of 3.
  const std::vector<TestSwingTarget::Read> expected = {{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {0, 3 / 2.25}};
  ASSERT_EQ(target.reads.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(target.reads[k].subImage, expected[k].subImage) << k;
    EXPECT_DOUBLE_EQ(target.reads[k].power, expected[k].power) << k;
  }
}

struct SwishCase {
  double sound;
  bool heard;
  friend void PrintTo(const SwishCase& c, std::ostream* os) { *os << (c.sound != 0 ? "sound on" : "sound off"); }
};

class SwordSwish : public Hands, public ::testing::WithParamInterface<SwishCase> {};

TEST_P(SwordSwish, PlaysOnlyWithSoundOn) {
  Zudoz& z = ready();
  z.equipTwo = "sword";
  master().sound = GetParam().sound;
  keyDown({rt::Key::Space});
  EXPECT_EQ(audio_.isPlaying(rt::Sounds::get("snd_AttackSword")), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Hands, SwordSwish, ::testing::Values(SwishCase{1, true}, SwishCase{0, false}));

// ---- The attack gate and death ----

struct GateCase {
  const char* name;
  bool payHeart;
  double dead;
  rt::Key key;
  const char* equipOne;
  const char* equipTwo;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class HandsBlocked : public Hands, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HandsBlocked, NothingIsPaidOrMade) {
  const GateCase& c = GetParam();
  Zudoz& z = ready();
  z.equipOne = c.equipOne;
  z.equipTwo = c.equipTwo;
  z.dead = c.dead;
  if (c.payHeart) rt::create<PayHeart>(kX, kY);
  // Death is not part of this gate: in the dead cases it reads false, and still nothing may be
  // paid.
  EXPECT_EQ(player::attackGated(), c.payHeart);
  keyDown({c.key});
  // Gives the held handler a second frame, since the lighter pays in held frames too.
  step();  // the key held on
  EXPECT_EQ(z.curStamina, 100);
  EXPECT_TRUE(witness_->actions.empty());
  EXPECT_EQ(rt::count<Sword>(), 0);
  EXPECT_EQ(rt::count<Flame_small>(), 0);
}

// ready() gives him both sword and lighter, so a missing item cannot be why nothing happens; only
// the PayHeart or his death can.
const GateCase kGateCases[] = {
    {"PayHeartRightPaw", true, 0, rt::Key::Space, "nothing", "nothing"},
    {"PayHeartSword", true, 0, rt::Key::Space, "nothing", "sword"},
    {"PayHeartLeftPaw", true, 0, rt::Key::Ctrl, "nothing", "nothing"},
    {"PayHeartLighter", true, 0, rt::Key::Ctrl, "zippo", "nothing"},
    {"DeadSword", false, 1, rt::Key::Space, "nothing", "sword"},
    {"DeadLeftPaw", false, 1, rt::Key::Ctrl, "nothing", "nothing"},
    {"DeadLighter", false, 1, rt::Key::Ctrl, "zippo", "nothing"},
};

INSTANTIATE_TEST_SUITE_P(Hands, HandsBlocked, ::testing::ValuesIn(kGateCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
