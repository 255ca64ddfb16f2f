// The hint givers: the tutorial marker's one bubble and its 400 ends of frame from the player's coming near; the
// speaking stone's talk, its strike on the hit frame only, its silence while its bubble shows, and its pages by
// language.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "player/Zudoz.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "tests/world/Interactions.h"
#include "world/speech/Attention.h"
#include "world/speech/Speakstone.h"
#include "world/speech/SpeechBubble.h"

namespace {

using testing_support::pawAt;
using testing_support::PlayerFixture;
using testing_support::swordAt;

// Gathers the bubbles that exist at the moment of the call. The pointers are raw and a later step
// may end a bubble, so call it again after stepping instead of keeping the list.
std::vector<SpeechBubble*> bubbles() {
  std::vector<SpeechBubble*> all;
  rt::each<SpeechBubble>([&](SpeechBubble& b) { all.push_back(&b); });
  return all;
}

class Marker : public PlayerFixture {
 protected:
  // A marker with a hint, 60 px below Zudoz, who comes near in the first frame.
  Attention& open(double language = 0) {
    Zudoz& z = enter(testing_support::kNewSlot);
    master().language = language;
    Attention& a = *rt::create<Attention>(z.x, z.y + 60);
    a.hasText = 1;
    a.myText1 = "#Look closely.";
    a.myTextG = "#Sieh genau hin.";
    marker_ = a.handle();
    return a;
  }
  // Null once the marker has faded out. The reference from open() must not be used past that
  // point, so tests that run to the end ask here.
  Attention* marker() { return rt::get<Attention>(marker_); }
  rt::Handle marker_;
};

TEST_F(Marker, ShowsItsHintOnceInTheFrameHeComesNear) {
  Attention& a = open();
  step();
  EXPECT_EQ(a.feel, 1);
  EXPECT_EQ(a.hasText, 2);
  ASSERT_EQ(bubbles().size(), 1u);
  const SpeechBubble& b = *bubbles()[0];
  EXPECT_EQ(b.myText1, "#Look closely.");
  EXPECT_EQ(b.myTextNumberMax, 1);
  // The start below zero delays the hint: at 3 a frame its page is full 33 frames later than one
  // that starts from 0.
  EXPECT_EQ(b.counter, -100);
  EXPECT_EQ(b.yDist, 5);
  EXPECT_EQ(b.x, a.x);
  EXPECT_EQ(b.y, a.y - 5);
  EXPECT_EQ(b.myAim.get(), &a);
  steps(50);
  EXPECT_EQ(bubbles().size(), 1u) << "shown once";
}

// The counter starts at 100 and loses 0.25 a frame, so 200 frames leave 50. From there the opacity
// is the counter over 50: 49.75 / 50 in frame 201. Frame 399 leaves 0.25, which still keeps the
// marker, and frame 400 reaches 0.
TEST_F(Marker, LivesFourHundredEndsOfFrameTheLastTwoHundredFading) {
  Attention& a = open();
  steps(200);
  EXPECT_EQ(a.counter, 50);
  EXPECT_EQ(a.opacity, 1);
  step();
  EXPECT_DOUBLE_EQ(a.opacity, 49.75 / 50);
  zudoz().x += 500;  // leaving again changes nothing
  steps(198);
  ASSERT_NE(marker(), nullptr);
  step();
  EXPECT_EQ(marker(), nullptr) << "gone in the 400th";
}

TEST_F(Marker, WaitsWhileHeStays80PxAwayOrMore) {
  Attention& a = open();
  // Exactly 80 px is already too far, which pins the edge of the test; the 60 px of open() lies
  // within it.
  a.y = zudoz().y + 80;
  steps(5);
  EXPECT_EQ(a.feel, 0);
  EXPECT_EQ(a.counter, 100);
  EXPECT_TRUE(bubbles().empty());
}

TEST_F(Marker, SpeaksGermanWithGerman) {
  open(1);
  step();
  ASSERT_EQ(bubbles().size(), 1u);
  EXPECT_EQ(bubbles()[0]->myText1, "#Sieh genau hin.");
}

TEST_F(Marker, SaysNothingInAnUnknownLanguageButFadesAllTheSame) {
  Attention& a = open(5);
  step();
  EXPECT_TRUE(bubbles().empty());
  EXPECT_EQ(a.hasText, 2);
  // With the step above this makes 400 frames, the same life as that of a marker whose hint was
  // shown.
  steps(399);
  EXPECT_EQ(marker(), nullptr);
}

TEST_F(Marker, WithoutAHintOnlyFades) {
  Attention& a = open();
  a.hasText = 0;
  steps(400);
  EXPECT_TRUE(bubbles().empty());
  EXPECT_EQ(marker(), nullptr);
}

constexpr double kSx = 150, kSy = 150;

class Stone : public PlayerFixture {
 protected:
  // Fills three pages but sets the number to 2, so that a bubble counting the filled texts itself
  // would be caught.
  Speakstone& open(double language = 0) {
    enter(testing_support::kNewSlot);
    master().language = language;
    Speakstone& s = *rt::create<Speakstone>(kSx, kSy);
    s.myText1 = "#one";
    s.myText2 = "#two";
    s.myText3 = "#three";
    s.myText1G = "#eins";
    s.myText2G = "#zwei";
    s.myText3G = "#drei";
    s.myTextNumberMax = 2;
    // The aim is the type and not this one stone: a bubble with such an aim stays while any
    // Speakstone exists.
    s.myAim = rt::Target(Speakstone::typeInfo());
    return s;
  }
  static void talk() { pawAt(kSx, kSy - 6); }
};

TEST_F(Stone, ATalkMakesItsBubbleInEnglish) {
  Speakstone& s = open();
  talk();
  step();
  EXPECT_EQ(s.myAction, 1);
  ASSERT_EQ(bubbles().size(), 1u);
  const SpeechBubble& b = *bubbles()[0];
  EXPECT_EQ(b.y, kSy - 30);
  EXPECT_EQ(b.x, kSx);
  EXPECT_EQ(b.myText1, "#one");
  EXPECT_EQ(b.myText2, "#two");
  EXPECT_EQ(b.myTextNumberMax, 2) << "the stone's number, whatever its third page holds";
  EXPECT_EQ(b.yDist, 30);
  EXPECT_EQ(b.myAim, rt::Target(Speakstone::typeInfo()));
}

TEST_F(Stone, InGermanItsTextStands10PxHigher) {
  open(1);
  talk();
  step();
  ASSERT_EQ(bubbles().size(), 1u);
  EXPECT_EQ(bubbles()[0]->y, kSy - 40);
  EXPECT_EQ(bubbles()[0]->myText1, "#eins");
  EXPECT_EQ(bubbles()[0]->myText3, "#drei");
}

TEST_F(Stone, SaysNothingInAnUnknownLanguage) {
  // Neither 0 (English) nor 1 (German). The talk is still counted in myAction; only the bubble is
  // left out.
  Speakstone& s = open(-1);
  talk();
  step();
  EXPECT_EQ(s.myAction, 1);
  EXPECT_TRUE(bubbles().empty());
}

// Each of the five talks raises myAction, yet only the first makes a bubble. Two pages last 543
// frames, so after the loop and 543 more the bubble is surely gone. Its end puts myAction back to
// 0, and the next talk is a first one again.
TEST_F(Stone, SpeaksOnceWhileItsBubbleShowsAndAgainOnceItEnded) {
  Speakstone& s = open();
  for (int k = 0; k < 5; ++k) {
    talk();
    step();
  }
  EXPECT_EQ(s.myAction, 5);
  EXPECT_EQ(bubbles().size(), 1u);
  steps(543);
  ASSERT_TRUE(bubbles().empty());
  EXPECT_EQ(s.myAction, 0) << "its bubble's end set it free";
  talk();
  step();
  EXPECT_EQ(bubbles().size(), 1u);
}

struct StrikeCase {
  int subImage;
  bool counts;
};

void PrintTo(const StrikeCase& c, std::ostream* out) { *out << "sub-image " << c.subImage; }

class StoneStrike : public Stone, public ::testing::WithParamInterface<StrikeCase> {};

// A strike counts on sub-image 4 alone, and counting also destroys the sword. The handle therefore
// turns null exactly in the row that counts, while on the other sub-images the sword outlives the
// step.
TEST_P(StoneStrike, CountsOnTheHitFrameAloneAndEndsTheSwingThere) {
  const StrikeCase& c = GetParam();
  Speakstone& s = open();
  const rt::Handle sword = swordAt(kSx, kSy - 6, c.subImage).handle();
  step();
  EXPECT_EQ(s.myAction, c.counts ? 1 : 0);
  EXPECT_EQ(bubbles().size(), c.counts ? 1u : 0u);
  EXPECT_EQ(rt::get<Sword>(sword) == nullptr, c.counts) << "the swing goes on unless it counted";
}

INSTANTIATE_TEST_SUITE_P(SubImages, StoneStrike,
                         ::testing::Values(StrikeCase{0, false}, StrikeCase{1, false}, StrikeCase{2, false},
                                           StrikeCase{3, false}, StrikeCase{4, true}, StrikeCase{5, false}),
                         [](const auto& i) { return "SubImage" + std::to_string(i.param.subImage); });

TEST_F(Stone, ShowsSubImageZeroUnlessTheRoomSetsFour) {
  Speakstone& s = open();
  EXPECT_EQ(s.subImage(), 0);
  s.frameIndex = 4;
  steps(10);
  EXPECT_EQ(s.subImage(), 4) << "it does not animate";
}

}  // namespace
