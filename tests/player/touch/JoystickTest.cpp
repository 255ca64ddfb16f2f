// The joystick and the bag button: the base and the button pinned to the view, the knob taken by a press on
// the base or a finger holding it, following the finger within 110 px of the base and springing back when let
// go or left; the attack gate and the stoppers; Zudoz walking by it. A room as large as the view keeps the
// view still, so screen and room points differ by nothing but the view's corner.
#include <gtest/gtest.h>

#include <vector>

#include "player/checkpoint/HeartBankButton.h"
#include "player/touch/BagButton.h"
#include "player/touch/Steering.h"
#include "player/touch/SteeringButton.h"
#include "player/touch/Stopper_Parent.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;
using Kind = rt::InputEvent::Kind;

constexpr double kBaseX = 80, kBaseY = 408;  // on the screen

class Joystick : public PlayerFixture {
 protected:
  static constexpr int kScreenRoom = 6;
  void SetUp() override {
    PlayerFixture::SetUp();
    rt::RoomDef room{kScreenRoom, "r_TestScreen", {}, rooms::desertClimb};
    room.layout.width = 800;
    room.layout.height = 480;
    rooms_.add(std::move(room));
  }
  Zudoz& open() {
    Zudoz& z = enter(testing_support::kNewSlot, kScreenRoom);
    step();
    return z;
  }
  Steering& base() { return *rt::first<Steering>(); }
  SteeringButton& knob() { return *rt::first<SteeringButton>(); }
  // The knob's place from the base's place on the screen, after the frame.
  double knobDx() { return knob().x - world_->view().x - kBaseX; }
  double knobDy() { return knob().y - world_->view().y - kBaseY; }

  void press(double dx, double dy = 0) { step({{Kind::PointerDown, rt::Key::Any, kBaseX + dx, kBaseY + dy}}); }
  void drag(double dx, double dy = 0) { step({{Kind::PointerMove, rt::Key::Any, kBaseX + dx, kBaseY + dy}}); }
  void release(double dx, double dy = 0) { step({{Kind::PointerUp, rt::Key::Any, kBaseX + dx, kBaseY + dy}}); }

  // Half the knob's width: a finger that moves more within one frame leaves it.
  static double knobReach() {
    const rt::Sprite* s = rt::sprite("spr_SteeringButton");
    return (s->boxRight - s->boxLeft) / 2;
  }
};

// The base takes its place in its handlers, before the frame's view phase; the bag button as it draws.
TEST_F(Joystick, TheBaseAndTheBagButtonKeepTheirPlacesOnTheScreen) {
  open();
  step();  // the room held the view at its corner only at the end of the first frame
  const rt::View& view = world_->view();
  EXPECT_EQ(view.x, 0) << "the room holds the view";
  EXPECT_EQ(base().x, view.x + 80);
  EXPECT_EQ(base().y, view.y + 408);
  EXPECT_EQ(knob().x, base().x) << "a free knob sits on the base";
  EXPECT_EQ(knob().y, base().y);
  const BagButton& bag = *rt::first<BagButton>();
  EXPECT_EQ(bag.x, view.x + 765);
  EXPECT_EQ(bag.y, view.y + 270);
  EXPECT_EQ(base().depth, -100);
  EXPECT_LT(knob().depth, base().depth) << "the knob over the base";
}

TEST_F(Joystick, APressOnTheBaseTakesTheKnobUnderTheFinger) {
  open();
  press(6, -4);
  EXPECT_EQ(knob().active, 1);
  EXPECT_EQ(knobDx(), 6);
  EXPECT_EQ(knobDy(), -4);
  EXPECT_EQ(base().x, world_->view().x + kBaseX) << "the base is back at its place after the frame";
}

// Within 110 px the knob follows the finger; beyond, it stays where it last followed while the finger is
// still on it; the first frame the finger is off it, it is let go and back on the base.
TEST_F(Joystick, TheKnobFollowsWithinItsReachAndIsLetGoOffIt) {
  open();
  const double reach = knobReach();
  ASSERT_GT(reach, 12) << "a finger past 110 px can still be on a knob followed to 100 px";
  press(0);
  for (double dx = 0; dx <= 100; dx += reach / 2) {
    drag(dx);
    EXPECT_EQ(knobDx(), dx);
  }
  drag(100);
  const double beyond = 100 + reach - 2;
  ASSERT_GE(beyond, 110);
  drag(beyond);
  EXPECT_EQ(knob().active, 1) << "still on it";
  EXPECT_EQ(knobDx(), 100) << "beyond 110 px it stays";
  drag(beyond + reach + 4);
  EXPECT_EQ(knob().active, 0);
  EXPECT_EQ(knobDx(), 0);
  EXPECT_EQ(knobDy(), 0);
}

TEST_F(Joystick, LetGoTheKnobSpringsBack) {
  struct Case {
    const char* name;
    double releaseDx;  // where the finger is lifted, from the base
  };
  for (const Case& c : {Case{"on the knob", 40}, Case{"away from it, in the same frame", 300}}) {
    SCOPED_TRACE(c.name);
    open();
    press(0);
    drag(20);
    drag(40);
    ASSERT_EQ(knobDx(), 40);
    release(c.releaseDx);
    EXPECT_EQ(knob().active, 0);
    EXPECT_EQ(knobDx(), 0);
  }
}

TEST_F(Joystick, AStopperKeepsAHeldFingerFromTakingItButNotAPressOnTheBase) {
  open();
  rt::create<Stopper_Parent>(0, 0);
  // Pressed elsewhere, then held on the knob: no press on the base, so only the hold could take it.
  step({{Kind::PointerDown, rt::Key::Any, 400, 100}});
  drag(0);
  EXPECT_EQ(knob().active, 0);
  release(0);
  press(0);
  EXPECT_EQ(knob().active, 1);
}

TEST_F(Joystick, WithoutAStopperAHeldFingerTakesIt) {
  open();
  step({{Kind::PointerDown, rt::Key::Any, 400, 100}});
  drag(0);
  EXPECT_EQ(knob().active, 1);
}

TEST_F(Joystick, TheAttackGateKeepsAPressOnTheBaseFromTakingIt) {
  open();
  rt::create<PayHeart>(0, 0);
  rt::create<Stopper_Parent>(0, 0);
  press(0);
  EXPECT_EQ(knob().active, 0);
}

// He steers by the knob's offset from the base: 60 px out gives speed 5 along the knob's direction.
TEST_F(Joystick, ZudozWalksByTheKnob) {
  struct Case {
    const char* name;
    double dx, dy;
    double direction;
  };
  for (const Case& c : {Case{"right", 60, 0, 0}, Case{"up", 0, -60, 90}, Case{"left", -60, 0, 180}}) {
    SCOPED_TRACE(c.name);
    Zudoz& z = open();
    press(0);
    drag(c.dx / 2, c.dy / 2);
    drag(c.dx, c.dy);
    const double x = z.x, y = z.y;
    step();
    EXPECT_EQ(z.direction, c.direction);
    EXPECT_DOUBLE_EQ(z.ispeed, 5);
    EXPECT_NEAR(z.x - x, 5 * rt::dcos(c.direction), 1e-9);
    EXPECT_NEAR(z.y - y, -5 * rt::dsin(c.direction), 1e-9);
    release(c.dx, c.dy);
    step();
    EXPECT_EQ(z.ispeed, 0) << "let go, he stops steering";
    EXPECT_LT(z.speed, 5);
  }
}

// Every Zudoz makes a base and a bag button of his own; the knob is made once.
TEST_F(Joystick, EachZudozBringsABaseAndABagButtonAndTheKnobIsMadeOnce) {
  Zudoz& z = open();
  rt::create<Zudoz>(z.x, z.y);
  EXPECT_EQ(rt::count<Steering>(), 2);
  EXPECT_EQ(rt::count<BagButton>(), 2);
  EXPECT_EQ(rt::count<SteeringButton>(), 1);
  EXPECT_EQ(rt::get<Steering>(knob().myAim), rt::first<Steering>()) << "the knob belongs to the first base";
}

}  // namespace
