// The heart bank's two buttons at the lit fire: a tap moves one heart, the keys U and O one a frame while
// held, a tap held climbs the ladder (one a frame past 10, ten more past 200, for PayHeart fifty more past
// 460), every move tests what the move before it left, and the count survives a release off the button.
#include <gtest/gtest.h>

#include "player/checkpoint/HeartBankButton.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

enum class Button { Pay, Get };

class TheHeartBank : public CheckpointFixture {
 protected:
  HeartBankButton& button(Button which) {
    if (which == Button::Pay) return *rt::first<PayHeart>();
    return *rt::first<GetHeart>();
  }
  void hearts(double carried, double banked) {
    zudoz().curHearts = carried;
    zudoz().storedHearts = banked;
  }
  void expectHearts(double carried, double banked) {
    EXPECT_DOUBLE_EQ(zudoz().curHearts, carried);
    EXPECT_DOUBLE_EQ(zudoz().storedHearts, banked);
  }
  // Puts the pointer down on the button and keeps it there.
  void press(const rt::Instance& on) { step({pointer(Kind::PointerDown, on)}); }
  void release(const rt::Instance& on) { step({pointer(Kind::PointerUp, on)}); }
};

TEST_F(TheHeartBank, TheLitFireMakesBothButtonsOverItsSides) {
  atTheLitFire();
  ASSERT_EQ(rt::count<PayHeart>(), 1);
  ASSERT_EQ(rt::count<GetHeart>(), 1);
  const PayHeart& pay = *rt::first<PayHeart>();
  const GetHeart& get = *rt::first<GetHeart>();
  EXPECT_EQ(pay.x, kFireX - 60);
  EXPECT_EQ(pay.y, kFireY - 120);
  EXPECT_EQ(pay.frameIndex, 0);
  EXPECT_EQ(get.x, kFireX + 60);
  EXPECT_EQ(get.y, kFireY - 120);
  EXPECT_EQ(get.frameIndex, 1);
  EXPECT_EQ(pay.frameSpeed, 0);
  EXPECT_EQ(get.frameSpeed, 0);
}

// One tap, one heart, and only while the side it leaves holds more than 3 carried or 0 banked.
TEST_F(TheHeartBank, ATapMovesOneHeartWhileItsSideAllows) {
  struct Case {
    Button button;
    double carried, banked, carriedAfter, bankedAfter;
  };
  const Case cases[] = {
      {Button::Pay, 4, 0, 3, 1},     {Button::Pay, 3, 0, 3, 0},       {Button::Pay, 3.5, 2, 2.5, 3},
      {Button::Pay, 2.5, 0, 2.5, 0}, {Button::Pay, 100, 7, 99, 8},    {Button::Get, 3, 1, 4, 0},
      {Button::Get, 3, 0, 3, 0},     {Button::Get, 0.5, 12, 1.5, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.button == Button::Pay ? "pay " : "take ") << c.carried << " / " << c.banked);
    atTheLitFire();
    hearts(c.carried, c.banked);
    tap(button(c.button));
    expectHearts(c.carriedAfter, c.bankedAfter);
  }
}

TEST_F(TheHeartBank, ASecondTapAtThreeCarriedChangesNothing) {
  atTheLitFire();
  hearts(4, 0);
  tap(button(Button::Pay));
  tap(button(Button::Pay));
  expectHearts(3, 1);
}

// One frame of the ladder: the count before it, the hearts before it, what they are after it.
TEST_F(TheHeartBank, EachStepOfTheLadderTestsWhatTheStepBeforeLeft) {
  struct Case {
    Button button;
    double countBefore, carried, banked, carriedAfter, bankedAfter;
  };
  const Case cases[] = {
      {Button::Pay, 9, 100, 0, 100, 0},      // count 10: still waiting
      {Button::Pay, 10, 100, 0, 99, 1},      // count 11: one a frame
      {Button::Pay, 199, 100, 0, 99, 1},     // count 200: still one
      {Button::Pay, 200, 100, 0, 89, 11},    // count 201: one, then ten
      {Button::Pay, 200, 14, 0, 13, 1},      // the one leaves 13, not above 13: no ten
      {Button::Pay, 200, 15, 0, 4, 11},      // the one leaves 14: the ten follows
      {Button::Pay, 200, 13.5, 0, 12.5, 1},  // 12.5 is not above 13
      {Button::Pay, 459, 100, 0, 89, 11},    // count 460: no fifty yet
      {Button::Pay, 460, 100, 0, 39, 61},    // count 461: one, ten and fifty
      {Button::Pay, 460, 74, 0, 63, 11},     // 63 is not above 63: no fifty
      {Button::Pay, 460, 75, 0, 14, 61},     // 64 after the ten: the fifty follows
      {Button::Pay, 460, 3, 0, 3, 0},        // nothing to give at all
      {Button::Get, 9, 3, 100, 3, 100},      // count 10: still waiting
      {Button::Get, 10, 3, 100, 4, 99},      // count 11: one a frame
      {Button::Get, 10, 3, 1, 4, 0},         // the last banked heart
      {Button::Get, 10, 3, 0, 3, 0},         // an empty bank
      {Button::Get, 200, 3, 12, 14, 1},      // the one leaves 11, above 10: the ten follows
      {Button::Get, 200, 3, 11, 4, 10},      // the one leaves 10: no ten
      {Button::Get, 460, 3, 100, 14, 89},    // no fifty on this side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.button == Button::Pay ? "pay" : "take") << " from count " << c.countBefore
                                    << ", " << c.carried << " / " << c.banked);
    atTheLitFire();
    HeartBankButton& b = button(c.button);
    press(b);
    b.timer = c.countBefore;
    hearts(c.carried, c.banked);
    step();  // held on the button
    EXPECT_EQ(b.timer, c.countBefore + 1);
    expectHearts(c.carriedAfter, c.bankedAfter);
  }
}

TEST_F(TheHeartBank, AHoldPaysOnThePressWaitsToTenThenClimbs) {
  atTheLitFire();
  hearts(5000, 0);
  PayHeart& pay = static_cast<PayHeart&>(button(Button::Pay));
  press(pay);
  EXPECT_EQ(pay.timer, 1);
  expectHearts(4999, 1);
  double carried = 4999;
  for (int count = 2; count <= 470; ++count) {
    step();
    if (count > 10) carried -= 1;
    if (count > 200) carried -= 10;
    if (count > 460) carried -= 50;
    ASSERT_EQ(zudoz().curHearts, carried) << "count " << count;
  }
  EXPECT_EQ(zudoz().storedHearts, 5000 - carried);
  release(pay);
  EXPECT_EQ(pay.timer, 0) << "a release on the button ends the count";
}

TEST_F(TheHeartBank, AHoldReleasedOffTheButtonKeepsItsCount) {
  atTheLitFire();
  hearts(500, 0);
  GetHeart& get = static_cast<GetHeart&>(button(Button::Get));
  press(get);
  get.timer = 300;
  step({{Kind::PointerMove, rt::Key::Any, 10, 400}});
  step({{Kind::PointerUp, rt::Key::Any, 10, 400}});
  EXPECT_EQ(get.timer, 300) << "neither held nor released on the button";
  hearts(3, 50);
  press(get);  // the press takes one, the hold goes on from 301 with one and ten
  EXPECT_EQ(get.timer, 301);
  expectHearts(3 + 1 + 1 + 10, 50 - 12);
}

TEST_F(TheHeartBank, UAndOHeldMoveOneHeartAFrameWhereverThePointerIs) {
  atTheLitFire();
  hearts(6, 0);
  keyDown({rt::Key::U});
  expectHearts(5, 1);  // from the frame the key goes down
  steps(5);
  expectHearts(3, 3);  // and never below three carried
  keyUp({rt::Key::U});
  keyDown({rt::Key::O});
  expectHearts(4, 2);
  steps(4);
  expectHearts(6, 0);  // and never below an empty bank
  keyUp({rt::Key::O});
  EXPECT_EQ(button(Button::Pay).timer, 0);
  EXPECT_EQ(button(Button::Get).timer, 0);
}

TEST_F(TheHeartBank, AKeyAndAHeldTapMoveSideBySide) {
  atTheLitFire();
  HeartBankButton& pay = button(Button::Pay);
  press(pay);
  pay.timer = 460;
  hearts(200, 0);
  keyDown({rt::Key::U});
  expectHearts(200 - 1 - 61, 62);
}

TEST_F(TheHeartBank, NothingMovesWhileHeIsDead) {
  atTheLitFire();
  hearts(20, 20);
  Zudoz& z = zudoz();
  z.dead = 1;
  keyDown({rt::Key::U, rt::Key::O});
  tap(button(Button::Pay));
  tap(button(Button::Get));
  EXPECT_EQ(z.storedHearts, 20);
  EXPECT_EQ(z.curHearts, 20);
}

}  // namespace
