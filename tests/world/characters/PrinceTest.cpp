// The prince: his entries one a meeting up to his number, the fade that waits for every bubble, the record of his
// number and the heart he leaves, and the stone he is once the slot has recorded him.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "player/pickups/Hearts.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"
#include "tests/player/PlayerFixture.h"
#include "tests/world/Interactions.h"
#include "world/characters/Prince.h"
#include "world/speech/SpeechBubble.h"

namespace {

using testing_support::pawAt;
using testing_support::PlayerFixture;
using testing_support::swordAt;

constexpr double kPx = 160, kPy = 200;

// Tests hold a handle beside the reference because he destroys himself when he fades or turns to
// stone; after that the reference dangles, while prince() gives null.
class PrinceTest : public PlayerFixture {
 protected:
  // Enters a fresh slot holding the given record and only then makes him, so the record is in
  // place at his creation. His number is set afterwards, before any frame; with the defaults,
  // number 1 against record 0, he stays a prince who talks.
  Prince& open(double record = 0, double number = 1) {
    std::string slot = testing_support::kNewSlot + "[BOSS]\nPrince=" + std::to_string(record) + "\n";
    enter(slot);
    Prince& p = *rt::create<Prince>(kPx, kPy);
    p.number = number;
    prince_ = p.handle();
    return p;
  }
  Prince* prince() { return rt::get<Prince>(prince_); }
  // Makes one paw on him, which he uses up in the next frame, so each talk needs a step of its
  // own.
  static void talk() { pawAt(kPx, kPy - 10); }
  static double record() { return shell::SlotFile(1).read(shell::key::bossPrince); }
  static int heartsBelow() {
    int n = 0;
    rt::each<Heart_1>([&](Heart_1& h) { n += h.x == kPx && h.y == kPy + 30; });
    return n;
  }
  // Frames until he is gone, at most `limit`; -1 if he stays.
  int framesToHisEnd(int limit) {
    // Runs the frames itself: the count starts after the steps a test has already made and
    // includes the frame in which he goes.
    for (int f = 1; f <= limit; ++f) {
      step();
      if (!prince()) return f;
    }
    return -1;
  }

  rt::Handle prince_;
};

TEST_F(PrinceTest, HisFirstTalkShowsHisFirstEntryAndTakesThePaw) {
  const Prince& p = open();
  const rt::Handle paw = pawAt(kPx, kPy - 10).handle();
  step();
  EXPECT_EQ(p.myAction, 1);
  EXPECT_EQ(p.myHealth, 99);
  ASSERT_EQ(rt::count<SpeechBubble>(), 1);
  const SpeechBubble& b = *rt::first<SpeechBubble>();
  EXPECT_EQ(b.myTextNumberMax, 3);
  EXPECT_EQ(b.myText1, "#You found me again!#Oh, how wonderful!");
  EXPECT_EQ(b.y, kPy - 40);
  EXPECT_EQ(b.myAim, rt::Target(Prince::typeInfo()));
  EXPECT_EQ(rt::world().get(paw), nullptr);
}

TEST_F(PrinceTest, FadesOnceEveryBubbleHasEndedRecordsHisNumberAndLeavesAHeart) {
  Prince& p = open();
  talk();
  step();
  talk();  // the second: past his last entry
  step();
  EXPECT_EQ(p.myHealth, 98);
  EXPECT_EQ(rt::count<SpeechBubble>(), 1);
  // With the two talk frames these make 802, the number taken from 912 below, so 110 frames are
  // left to him.
  steps(800);  // his three pages still show
  EXPECT_EQ(p.myHealth, 98) << "he waits while a bubble shows";
  EXPECT_DOUBLE_EQ(p.opacity, 0.98);
  // The bubble, made in frame 1, ends in frame 815, whose end of frame takes his first point: his last goes 97
  // frames later, in frame 912.
  EXPECT_EQ(framesToHisEnd(300), 912 - 802);
  EXPECT_EQ(rt::count<SpeechBubble>(), 0);
  EXPECT_EQ(record(), 1);
  EXPECT_EQ(heartsBelow(), 1);
}

TEST_F(PrinceTest, TalksWhileHisBubbleShowsShortenTheFade) {
  Prince& p = open();
  for (int k = 0; k < 5; ++k) {
    talk();
    step();
  }
  EXPECT_EQ(p.myHealth, 95);
  EXPECT_EQ(rt::count<SpeechBubble>(), 1) << "one entry, for a prince of number 1";
}

TEST_F(PrinceTest, TheFadeWaitsForOtherSpeakersBubblesToo) {
  Prince& p = open();
  talk();
  step();
  // With his own bubble gone, the one left is aimed at Zudoz. While it lives, 100 frames take
  // nothing from his 98 points; once it ends, 10 frames take 10.
  rt::first<SpeechBubble>()->destroy();
  SpeechBubble& other = *rt::create<SpeechBubble>(0, 0);
  other.myAim = rt::Target(zudoz());
  talk();
  step();
  steps(100);
  EXPECT_EQ(p.myHealth, 98);
  other.destroy();
  steps(10);
  EXPECT_EQ(p.myHealth, 88);
  EXPECT_DOUBLE_EQ(p.opacity, 0.88);
}

TEST_F(PrinceTest, StrikesCountOnTheHitFrameAlone) {
  Prince& p = open();
  // Both swords are put at the same spot and differ in the last argument alone: 2 leaves him
  // untouched and the sword in the world, 4 counts as a talk and uses the sword up. The first is
  // destroyed so that the second meets him by itself.
  const rt::Handle off = swordAt(kPx, kPy - 10, 2).handle();
  step();
  EXPECT_EQ(p.myAction, 0);
  EXPECT_EQ(p.myHealth, 100);
  rt::world().get(off)->destroy();
  const rt::Handle on = swordAt(kPx, kPy - 10, 4).handle();
  step();
  EXPECT_EQ(p.myAction, 1);
  EXPECT_EQ(rt::count<SpeechBubble>(), 1);
  EXPECT_EQ(rt::world().get(on), nullptr);
}

TEST_F(PrinceTest, AHigherNumberSpeaksHisEntriesInOrder) {
  open(0, 3);
  const char* firsts[] = {"#You found me again!#Oh, how wonderful!", "##Do you like me?", "##Why did you come?"};
  for (const char* first : firsts) {
    rt::each<SpeechBubble>([](SpeechBubble& b) { b.destroy(); });
    talk();
    step();
    ASSERT_EQ(rt::count<SpeechBubble>(), 1);
    EXPECT_EQ(rt::first<SpeechBubble>()->myText1, first);
  }
}

struct StoneCase {
  const char* name;
  double record, number;
};

void PrintTo(const StoneCase& c, std::ostream* out) { *out << c.name; }

class PrinceStone : public PrinceTest, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(PrinceStone, TurnsToStoneInHisFirstEndOfFrameLeavingAHeartOnEveryEntry) {
  const StoneCase& c = GetParam();
  // Each pass enters the slot anew with the same record, so the heart counted in the second pass
  // is a new one.
  for (int entry = 0; entry < 2; ++entry) {
    open(c.record, c.number);
    step();
    EXPECT_EQ(rt::count<Prince>(), 0);
    ASSERT_EQ(rt::count<Stoneprince>(), 1);
    EXPECT_EQ(rt::first<Stoneprince>()->sprite, rt::Sprites::find("spr_Stoneprince"));
    EXPECT_EQ(heartsBelow(), 1);
  }
}

// He turns to stone when his number is not above the record: 1 against 1, 0 against 0, 2 against
// 4.
INSTANTIATE_TEST_SUITE_P(Records, PrinceStone,
                         ::testing::Values(StoneCase{"RecordedAlready", 1, 1}, StoneCase{"NumberZero", 0, 0},
                                           StoneCase{"RecordedHigher", 4, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PrinceTest, AHigherRecordIsNotLowered) {
  open(0, 1);
  rt::first<Prince>()->smaller = 0;
  // Written after he has been made, so the slot holds 5 by the time his number, 1, comes to be
  // recorded; the higher one must stay.
  shell::SlotFile(1).write(shell::key::bossPrince, 5);  // raised meanwhile
  talk();
  step();
  rt::first<SpeechBubble>()->destroy();
  talk();
  step();
  framesToHisEnd(200);
  EXPECT_EQ(record(), 5);
}

TEST_F(PrinceTest, WithNoSlotInPlayHeTouchesNoFile) {
  enter(testing_support::kNewSlot + "[BOSS]\nPrince=1\n");
  // Set before he is made, as smaller is checked right after creation with no frame between.
  // record() reads slot 1 whichever slot is in play, so the last check shows whether its 1 was
  // touched.
  master().activeSavegame = 5;
  Prince& p = *rt::create<Prince>(kPx, kPy);
  prince_ = p.handle();
  EXPECT_EQ(p.smaller, 0) << "no slot read";
  talk();
  step();
  rt::first<SpeechBubble>()->destroy();
  talk();
  step();
  EXPECT_GT(framesToHisEnd(200), 0);
  EXPECT_EQ(record(), 1);
}

}  // namespace
