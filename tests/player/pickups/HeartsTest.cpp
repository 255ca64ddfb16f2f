// The loose hearts: what each gives and cures by the playthrough, HeartV's value fixed when it is made and the
// others' when they are taken, a heart that a touch and a strike meet in one frame paying once, the two that
// write the slot file at once, and the sub-images they show.
#include <gtest/gtest.h>

#include <string>

#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "tests/player/pickups/PickupFixture.h"

namespace {

using testing_support::PickupFixture;

class HeartPickups : public PickupFixture {};

struct HeartCase {
  const char* type;
  double playthrough;
  double poisonBefore;
  double given;
  double poisonAfter;
};

std::ostream& operator<<(std::ostream& out, const HeartCase& c) {
  return out << c.type << " at playthrough " << c.playthrough << ", poison " << c.poisonBefore;
}

class HeartValues : public HeartPickups, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartValues, GiveByThePlaythroughAndCureAPoisonOfMoreThanOneTick) {
  const HeartCase& c = GetParam();
  Zudoz& z = open();
  master().myPlaythrough = c.playthrough;
  z.poisonHits = c.poisonBefore;
  const double before = z.curHearts;
  onZudoz(c.type);
  step();
  EXPECT_EQ(countOf(c.type), 0) << "taken";
  EXPECT_DOUBLE_EQ(z.curHearts - before, c.given);
  EXPECT_DOUBLE_EQ(z.poisonHits, c.poisonAfter);
}

// Below playthrough 1 the hearts given fall back to a fixed amount; the cure does not (HeartV cures its value).
INSTANTIATE_TEST_SUITE_P(HeartPickups, HeartValues,
                         ::testing::Values(HeartCase{"Heart_1", 0, 10, 2, 10}, HeartCase{"Heart_1", 1, 10, 1, 9},
                                           HeartCase{"Heart_1", 3, 10, 3, 7}, HeartCase{"Heart_1", 0.5, 10, 2, 9.5},
                                           HeartCase{"HeartV", 0, 10, 1, 9}, HeartCase{"HeartV", 2, 10, 2, 8},
                                           HeartCase{"Heart_5", 0, 10, 7, 10}, HeartCase{"Heart_5", 2, 10, 10, 0},
                                           HeartCase{"Heart_10", 0, 20, 15, 20}, HeartCase{"Heart_10", 3, 20, 30, -10},
                                           HeartCase{"Heart_X", 0, 20, 15, 20}, HeartCase{"Heart_X", 2, 20, 20, 0},
                                           HeartCase{"HeartLevel", 0, 20, 25, 20},
                                           HeartCase{"HeartLevel", 2, 20, 40, 20},
                                           // A poison of a single tick left is never cured, one of none stays none.
                                           HeartCase{"Heart_10", 1, 1, 10, 1}, HeartCase{"Heart_5", 1, 0, 5, 0},
                                           HeartCase{"HeartV", 1, 2, 1, 1}));

TEST_F(HeartPickups, HeartVKeepsTheValueItWasMadeWithWhereTheOthersGoByTheTakingsPlaythrough) {
  Zudoz& z = open();
  master().myPlaythrough = 2;
  rt::Instance& numbered = away("HeartV");
  rt::Instance& plain = away("Heart_1", -kAway);
  step();
  master().myPlaythrough = 3;  // as a medicine taken in this room would raise it
  EXPECT_DOUBLE_EQ(static_cast<HeartV&>(numbered).heartValue, 2);
  numbered.x = z.x;
  numbered.y = z.y;
  double before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 2);
  plain.x = z.x;
  plain.y = z.y;
  before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 3);
}

TEST_F(HeartPickups, HeartVGivesAValueTheRoomSetsRightAfterItIsMade) {
  Zudoz& z = open();
  static_cast<HeartV&>(onZudoz("HeartV")).heartValue = 6;
  const double before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 6);
}

TEST_F(HeartPickups, ATouchAndAStrikeInOneFrameTakeAHeartOnce) {
  Zudoz& z = open();
  master().myPlaythrough = 2;
  onZudoz("Heart_10");
  rt::create<Sword>(z.x, z.y);
  const double before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 20);
}

TEST_F(HeartPickups, AStrikeTakesAHeartOutOfHisReach) {
  Zudoz& z = open();
  rt::Instance& heart = away("Heart_5");
  rt::create<Sword>(heart.x, heart.y);
  const double before = z.curHearts;
  step();
  EXPECT_EQ(countOf("Heart_5"), 0);
  EXPECT_DOUBLE_EQ(z.curHearts - before, 5);
}

TEST_F(HeartPickups, EachHeartPaysForItselfAlone) {
  Zudoz& z = open();
  master().myPlaythrough = 2;
  onZudoz("Heart_10");
  rt::Instance& other = away("Heart_10");
  double before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 20);
  EXPECT_EQ(countOf("Heart_10"), 1) << "the other lies on";
  other.x = z.x;
  other.y = z.y;
  before = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts - before, 20);
}

struct SavingCase {
  const char* type;
  bool savesAtOnce;
  friend void PrintTo(const SavingCase& c, std::ostream* os) { *os << c.type; }
};

class HeartSaving : public HeartPickups, public ::testing::WithParamInterface<SavingCase> {};

// The witness reads the active slot in the end of frame, before Zudoz's save sync writes what he carries.
TEST_P(HeartSaving, OnlyTheSingleAndTheBoundHeartWriteTheCountIntoTheActiveSlotAtOnce) {
  const SavingCase& c = GetParam();
  Zudoz& z = open();
  double slot1Before = 0;
  {
    shell::SlotFile first(1);
    slot1Before = first.read(shell::key::curHearts);
  }
  {
    shell::SlotFile file(2);
    file.write(shell::key::curHearts, 3);
  }
  master().activeSavegame = 2;
  onZudoz(c.type);
  step();
  if (c.savesAtOnce)
    EXPECT_DOUBLE_EQ(witness().fileHearts, z.curHearts) << "savegame2.ini holds the new count before the sync";
  else
    EXPECT_DOUBLE_EQ(witness().fileHearts, 3) << "the sync alone writes it";
  shell::SlotFile first(1);
  EXPECT_DOUBLE_EQ(first.read(shell::key::curHearts), slot1Before) << "the other slot is untouched";
}

INSTANTIATE_TEST_SUITE_P(HeartPickups, HeartSaving,
                         ::testing::Values(SavingCase{"Heart_1", true}, SavingCase{"Heart_X", true},
                                           SavingCase{"Heart_5", false}, SavingCase{"Heart_10", false},
                                           SavingCase{"HeartV", false}, SavingCase{"HeartLevel", false}));

struct LookCase {
  const char* type;
  double heartValue;  // HeartV only
  double frame;       // after two frames; -1: the sprite's animation runs
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.type << " worth " << c.heartValue; }
};

class HeartLooks : public HeartPickups, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HeartLooks, HoldTheirSubImageOrRunTheirSprite) {
  const LookCase& c = GetParam();
  open();
  rt::Instance& heart = away(c.type);
  if (HeartV* numbered = dynamic_cast<HeartV*>(&heart)) numbered->heartValue = c.heartValue;
  steps(2);
  if (c.frame < 0) {
    EXPECT_GT(heart.frameSpeed, 0);
    EXPECT_GT(heart.frameIndex, 0);
  } else {
    EXPECT_EQ(heart.frameSpeed, 0);
    EXPECT_DOUBLE_EQ(heart.frameIndex, c.frame);
  }
}

// HeartV shows its value, held within the numbers its sprite has.
INSTANTIATE_TEST_SUITE_P(HeartPickups, HeartLooks,
                         ::testing::Values(LookCase{"Heart_1", 0, 0}, LookCase{"Heart_X", 0, 0},
                                           LookCase{"Heart_10", 0, 16}, LookCase{"Heart_5", 0, -1},
                                           LookCase{"HeartLevel", 0, -1}, LookCase{"HeartV", 3, 3},
                                           LookCase{"HeartV", 7, 7}, LookCase{"HeartV", 25, 9},
                                           LookCase{"HeartV", -2, 0}));

}  // namespace
