// The speech bubble: the life of its pages by their number and the counter they start from, the hurry of Space
// and Ctrl while a page rises and while it fades, the counter carried from page to page, its end with its speaker,
// and the stones set free by any bubble's end.
#include <gtest/gtest.h>

#include <ostream>

#include "player/Zudoz.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "world/speech/Speakstone.h"
#include "world/speech/SpeechBubble.h"

namespace {

using testing_support::PlayerFixture;

// Drives one bubble frame by frame and checks its counter. While a page rises (active 1) the
// counter gains 3 a frame; once past 99 it is set to 120 and the page is full (active 2), losing
// 0.5 a frame from that same frame on. A page ends when the counter falls below 1, and what is
// left starts the next page. The frame numbers in the tests follow from these steps.
class Bubble : public PlayerFixture {
 protected:
  // A bubble of `pages` over Zudoz, made between frames: the next frame is its first.
  SpeechBubble& open(double pages, double counter = 0) {
    Zudoz& z = enter(testing_support::kNewSlot);
    SpeechBubble& b = *rt::create<SpeechBubble>(z.x, z.y - 40);
    b.myText1 = "#one";
    b.myText2 = "#two";
    b.myText3 = "#three";
    b.myTextNumberMax = pages;
    b.counter = counter;
    b.myAim = rt::Target(z);
    bubble_ = b.handle();
    return b;
  }
  SpeechBubble* bubble() { return rt::get<SpeechBubble>(bubble_); }
  // Frames run until the bubble is gone, counted from its making; 0 if it outlives `limit`.
  int framesToItsEnd(int limit = 2000) {
    // Does not advance frames_, so a test should use either this or runTo(), not both.
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (!bubble()) return frame;
    }
    return 0;
  }
  // Runs frames up to and including `frame` (counted from the making), pressing `key` in those listed.
  void runTo(int frame, std::initializer_list<int> pressIn = {}, rt::Key key = rt::Key::Space) {
    // frames_ carries over between calls, so the targets are absolute: runTo(33) and then
    // runTo(34) runs one more frame. A press listed for a frame already run is ignored.
    while (frames_ < frame) {
      ++frames_;
      bool press = false;
      for (int p : pressIn) press = press || p == frames_;
      if (press)
        step({{rt::InputEvent::Kind::KeyDown, key}, {rt::InputEvent::Kind::KeyUp, key}});
      else
        step();
    }
  }

  rt::Handle bubble_;
  int frames_ = 0;
};

struct LifeCase {
  const char* name;
  double pages, counter;
  int endsIn;
};

void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.name; }

class BubbleLife : public Bubble, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(BubbleLife, EndsInItsFrame) {
  const LifeCase& c = GetParam();
  open(c.pages, c.counter);
  EXPECT_EQ(framesToItsEnd(), c.endsIn);
}

// One page: full in frame 34 at 119.5, then 238 frames of 0.5 down to 0.5 in frame 272. Later
// pages start from that 0.5 and take 271 each, giving 543 and 814. From -100 the rise takes 67
// frames instead of 34, hence 305.
INSTANTIATE_TEST_SUITE_P(Pages, BubbleLife,
                         ::testing::Values(LifeCase{"OnePage", 1, 0, 272}, LifeCase{"TwoPages", 2, 0, 543},
                                           LifeCase{"ThreePages", 3, 0, 814}, LifeCase{"AMarkersPage", 1, -100, 305}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Bubble, AFirstPageIsFullInFrame34AndALaterOneAFrameSooner) {
  SpeechBubble& b = open(2);
  runTo(33);
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.counter, 99);
  runTo(34);
  EXPECT_EQ(b.active, 2);
  EXPECT_EQ(b.counter, 119.5);
  runTo(272);
  ASSERT_EQ(b.myTextNumber, 1) << "the first page ended";
  // That 0.5 is why the next page is full a frame sooner: 33 frames of 3 bring it to 99.5, past
  // 99, where the first page stood at exactly 99.
  EXPECT_EQ(b.counter, 0.5) << "what the fade left, carried over";
  runTo(272 + 32);
  EXPECT_EQ(b.active, 1);
  runTo(272 + 33);
  EXPECT_EQ(b.active, 2);
}

TEST_F(Bubble, APageShowsPageByPageAndNeverAPageBeyondItsNumber) {
  SpeechBubble& b = open(1);
  b.myText2 = "#never";
  runTo(271);
  EXPECT_EQ(b.myTextNumber, 0);
  runTo(272);
  EXPECT_EQ(bubble(), nullptr) << "gone before a second page";
}

class BubbleHurry : public Bubble, public ::testing::WithParamInterface<rt::Key> {};

TEST_P(BubbleHurry, ARisingPageShowsFullInTheFrameOfThePress) {
  SpeechBubble& b = open(1);
  runTo(10, {10}, GetParam());
  EXPECT_EQ(b.active, 2);
  EXPECT_EQ(b.counter, 119.5);
}

TEST_P(BubbleHurry, APressInTheFirstFrameAfterFullEndsThePage37FramesLater) {
  open(1);
  runTo(35, {35}, GetParam());
  ASSERT_NE(bubble(), nullptr);
  // A press during the fade takes 100 at once: 119.5 - 0.5 - 100 = 19. Another 36 frames leave 1,
  // which still shows, and the 37th ends the page.
  EXPECT_EQ(bubble()->counter, 19);
  runTo(71);
  ASSERT_NE(bubble(), nullptr);
  runTo(72);
  EXPECT_EQ(bubble(), nullptr);
}

TEST_P(BubbleHurry, TwoPressesInOneFallEndThePageAndKeepTheNextOneHidden) {
  SpeechBubble& b = open(2);
  runTo(36, {35, 36}, GetParam());
  ASSERT_EQ(b.myTextNumber, 1) << "the first page ended at the second press";
  // 19 - 0.5 - 100 = -81.5, carried over whole. The next page must climb from there: 27 frames
  // reach -0.5, 60 reach 98.5 and 61 reach 101.5, past 99.
  EXPECT_EQ(b.counter, -81.5);
  EXPECT_EQ(b.active, 1);
  runTo(36 + 27);
  EXPECT_LT(b.counter, 0) << "still unseen";
  runTo(36 + 60);
  EXPECT_EQ(b.active, 1);
  runTo(36 + 61);
  EXPECT_EQ(b.active, 2) << "full 61 frames after, where an unhurried page takes 33";
}

INSTANTIATE_TEST_SUITE_P(Keys, BubbleHurry, ::testing::Values(rt::Key::Space, rt::Key::Ctrl),
                         [](const auto& i) { return i.param == rt::Key::Space ? "Space" : "Ctrl"; });

TEST_F(Bubble, OtherKeysHurryNothing) {
  SpeechBubble& b = open(1);
  runTo(10, {10}, rt::Key::I);
  EXPECT_EQ(b.counter, 30);
}

TEST_F(Bubble, OnePressHurriesEveryBubbleShown) {
  SpeechBubble& first = open(1);
  SpeechBubble& second = *rt::create<SpeechBubble>(first.x, first.y);
  second.myAim = first.myAim;
  second.myTextNumberMax = 1;
  runTo(5, {5});
  EXPECT_EQ(first.active, 2);
  EXPECT_EQ(second.active, 2);
}

// The bubble has three pages and is in its fourth frame, so only the loss of its speaker can have
// ended it.
TEST_F(Bubble, EndsInTheFirstDrawWithoutItsSpeaker) {
  SpeechBubble& b = open(3);
  runTo(3);
  Speakstone& stone = *rt::create<Speakstone>(0, 0);
  b.myAim = rt::Target(stone);
  stone.destroy();
  runTo(4);
  EXPECT_EQ(bubble(), nullptr);
}

TEST_F(Bubble, ASpeakerTypeKeepsItWhileAnyOfItIsThere) {
  SpeechBubble& b = open(1);
  Speakstone& one = *rt::create<Speakstone>(0, 0);
  Speakstone& other = *rt::create<Speakstone>(100, 0);
  b.myAim = rt::Target(Speakstone::typeInfo());
  one.destroy();
  runTo(2);
  EXPECT_NE(bubble(), nullptr);
  other.destroy();
  runTo(3);
  EXPECT_EQ(bubble(), nullptr);
}

// The bubble's aim is Zudoz, not the stone, and the stone is freed all the same. No step runs in
// between: destroy() itself resets myAction.
TEST_F(Bubble, AnyBubblesEndSetsEveryStoneFree) {
  SpeechBubble& b = open(1);
  Speakstone& stone = *rt::create<Speakstone>(0, 0);
  stone.myAction = 5;
  b.destroy();
  EXPECT_EQ(stone.myAction, 0);
}

}  // namespace
