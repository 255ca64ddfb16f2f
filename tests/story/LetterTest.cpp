// The family letter in r_Desert over the real game: whether it stays, plays the desert tune and what closing it
// writes, by the stored counter; what it shows, by the loaded one; the key held as the room starts, and the tap
// that puts it away.
#include <gtest/gtest.h>

#include <array>

#include "assets/texts/FamilyLetters.h"
#include "player/Zudoz.h"
#include "player/bag/Bag.h"
#include "player/hitboxes/Action.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/NumberText.h"
#include "shell/Letter.h"
#include "shell/SlotFile.h"
#include "shell/SlotRecords.h"
#include "tests/story/StoryFixture.h"

namespace {

using testing_support::StoryFixture;

std::string slotText(double letterRead, int language = 0) {
  return "[STATS]\nused=1\nlanguage=" + std::to_string(language) +
         "\n[LOC]\nmyRoom=2\nLETTERREAD=" + rt::numberText(letterRead) + "\n";
}

class FamilyLetter : public StoryFixture {
 protected:
  // Continues slot `slot` into r_Desert from the menu; the letter's first frame is the next step.
  void arrive(int slot = 1) {
    start();
    pressAndRelease(std::array{rt::Key::Num1, rt::Key::Num2, rt::Key::Num3}[slot - 1]);
    ASSERT_EQ(world_->roomName(), "r_Desert");
    ASSERT_EQ(rt::count<Letter>(), 1) << "placed in r_Desert";
  }
  std::string stored(const char* file = "savegame1.ini") const {
    const auto e = entries(file);
    const auto it = e.find("LOC/LETTERREAD");
    return it == e.end() ? "" : it->second;
  }
};

struct CounterCase {
  double stored;
  bool stays, tune;
  const char* afterKey;  // the stored counter after a key in the second frame
  friend void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << "stored " << c.stored << (c.stays ? ", stays" : ", goes") << ", after a key " << c.afterKey;
  }
};
class LetterCounter : public FamilyLetter, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(LetterCounter, TheStoredCounterDecidesStayingTheTuneAndWhatAKeyWrites) {
  const CounterCase c = GetParam();
  writeFile("savegame1.ini", slotText(c.stored));
  arrive();
  step();
  EXPECT_EQ(rt::count<Letter>(), c.stays ? 1 : 0);
  EXPECT_EQ(playing("snd_DesertIntro"), c.tune);
  keyDown(rt::Key::W);
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(stored(), c.afterKey);
  EXPECT_EQ(playing("snd_DesertIntro"), c.tune) << "closing the letter does not stop the tune";
}

INSTANTIATE_TEST_SUITE_P(FamilyLetter, LetterCounter,
                         ::testing::Values(CounterCase{0, true, true, "1"}, CounterCase{1, false, false, "1"},
                                           CounterCase{2, true, false, "3"}, CounterCase{4, true, false, "5"},
                                           CounterCase{7, false, false, "7"}, CounterCase{8, true, false, "9"},
                                           CounterCase{9, false, false, "9"}, CounterCase{12, false, false, "12"}));

// A key still held as the room starts (he walks into the desert holding it) leaves a waiting letter to be
// seen; a key that goes down once it is shown puts it away. A letter already read goes by itself all the same.
// (The held key used to put a waiting letter away in its first frame, before it was ever drawn.)
struct HeldCase {
  double stored;
  bool stays;
  const char* after;
  friend void PrintTo(const HeldCase& c, std::ostream* os) { *os << "stored " << c.stored << ", after " << c.after; }
};
class HeldKey : public FamilyLetter, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldKey, AKeyHeldFromBeforeTheLetterLeavesItAKeyPressedOnceShownPutsItAway) {
  const HeldCase c = GetParam();
  writeFile("savegame1.ini", slotText(c.stored));
  start();
  keyDown(rt::Key::Right);
  pressAndRelease(rt::Key::Num1);
  ASSERT_EQ(world_->roomName(), "r_Desert");
  steps(3);
  EXPECT_EQ(rt::count<Letter>(), c.stays ? 1 : 0);
  EXPECT_EQ(stored(), rt::numberText(c.stored));
  EXPECT_EQ(spritesNamed("spr_Letter").size(), c.stays ? 1u : 0u);
  keyUp(rt::Key::Right);
  EXPECT_EQ(rt::count<Letter>(), c.stays ? 1 : 0) << "a key let go is no key that goes down";
  keyDown(rt::Key::Right);
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(stored(), c.after);
}

INSTANTIATE_TEST_SUITE_P(FamilyLetter, HeldKey,
                         ::testing::Values(HeldCase{0, true, "1"}, HeldCase{1, false, "1"}, HeldCase{3, false, "3"},
                                           HeldCase{6, true, "7"}));

// A new game whose intro is skipped with a tap on the arrow while a walk key is held: the first letter is shown
// and stays until a key goes down.
TEST_F(FamilyLetter, TheIntroSkippedWithAWalkKeyHeldLeavesTheLetterToBeRead) {
  start();
  pressAndRelease(rt::Key::Num1);
  ASSERT_EQ(world_->roomName(), "r_Intro");
  keyDown(rt::Key::D);
  tap(736, 448);
  ASSERT_EQ(world_->roomName(), "r_Desert");
  steps(5);
  ASSERT_EQ(rt::count<Letter>(), 1);
  ASSERT_EQ(textsIn("font_Letter").size(), 1u);
  EXPECT_EQ(textsIn("font_Letter")[0].text, texts::kFamilyLetters[0].english);
  EXPECT_EQ(stored(), "") << "a new slot's counter, not yet written";
  pressAndRelease(rt::Key::W);
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(stored(), "1");
}

// The text follows the counter GameMaster loaded; a letter that stays with an odd loaded counter shows nothing.
struct TextCase {
  double loaded;
  int letter;  // -1: nothing drawn
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << "loaded " << c.loaded << ", letter " << c.letter; }
};
class LetterText : public FamilyLetter, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LetterText, ShowsTheLetterOfTheLoadedCounter) {
  writeFile("savegame1.ini", slotText(0));
  arrive();
  rt::first<GameMaster>()->letterRead = GetParam().loaded;
  step();
  ASSERT_EQ(rt::count<Letter>(), 1);
  const std::vector<rt::TextDraw> text = textsIn("font_Letter");
  // The black cover over the whole view; the play HUD under it draws bars of its own.
  std::vector<rt::RectDraw> cover;
  for (const rt::RectDraw& r : video_.draws<rt::RectDraw>())
    if (r.color == rt::kBlack && r.x1 <= 0 && r.y1 <= 0 && r.x2 >= 800 && r.y2 >= 480) cover.push_back(r);
  if (GetParam().letter < 0) {
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(cover.empty());
    EXPECT_TRUE(spritesNamed("spr_Letter").empty());
    return;
  }
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, texts::kFamilyLetters[GetParam().letter].english);
  EXPECT_EQ(text[0].colorTop, rt::kBlack);
  EXPECT_EQ(text[0].alpha, 1);
  EXPECT_EQ(text[0].halign, rt::HAlign::Left);
  EXPECT_EQ(text[0].x, 160);
  EXPECT_EQ(text[0].y, 64);
  EXPECT_EQ(text[0].wrapWidth, 440);
  EXPECT_EQ(text[0].lineSeparation, 30);
  // The cover, and the sheet at the centre of the view.
  ASSERT_FALSE(cover.empty());
  EXPECT_EQ(cover[0].color, rt::kBlack);
  EXPECT_LE(cover[0].x1, 0);
  EXPECT_LE(cover[0].y1, 0);
  EXPECT_GE(cover[0].x2, 800);
  EXPECT_GE(cover[0].y2, 480);
  const std::vector<rt::SpriteDraw> sheet = spritesNamed("spr_Letter");
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(sheet[0].x, 400);
  EXPECT_EQ(sheet[0].y, 240);
}

INSTANTIATE_TEST_SUITE_P(FamilyLetter, LetterText,
                         ::testing::Values(TextCase{0, 0}, TextCase{2, 1}, TextCase{4, 2}, TextCase{6, 3},
                                           TextCase{8, 4}, TextCase{1, -1}, TextCase{10, -1}));

TEST_F(FamilyLetter, ShowsTheGermanLetterAndCoversEverythingOfTheRoom) {
  writeFile("savegame1.ini", slotText(0, 1));
  arrive();
  step();
  const std::vector<rt::TextDraw> text = textsIn("font_Letter");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, texts::kFamilyLetters[0].german);
  for (const rt::Instance* i : world_->instances())
    if (!i->is<Letter>()) {
      EXPECT_GT(i->depth, rt::first<Letter>()->depth) << i->type().name();
    }
}

// While the first letter is open its tune starts again whenever it ends.
TEST_F(FamilyLetter, TheFirstLettersTuneStartsAgainWhileItIsOpen) {
  writeFile("savegame1.ini", slotText(0));
  arrive();
  step();
  audio_.stop(rt::Sounds::get("snd_DesertIntro"));
  step();
  EXPECT_TRUE(playing("snd_DesertIntro"));
}

TEST_F(FamilyLetter, ATapOnTheSheetClosesItATapOnTheCoverDoesNot) {
  writeFile("savegame1.ini", slotText(0));
  arrive();
  step();
  tap(60, 240);
  EXPECT_EQ(rt::count<Letter>(), 1);
  EXPECT_EQ(stored(), "0");
  tap(400, 240);
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(stored(), "1");
}

// The tap that puts the letter away reaches nothing beneath its sheet: not Zudoz, whose tap opens the bag, nor
// the left hand's slot, whose touch key uses the hand. (It went on to Zudoz and opened the bag.)
TEST_F(FamilyLetter, TheTapThatPutsItAwayReachesNothingBeneath) {
  struct Place {
    const char* what;
    double x, y;
  };
  for (const Place& p : {Place{"Zudoz", 400, 240}, Place{"the left hand's slot", 630, 400}}) {
    SCOPED_TRACE(p.what);
    world_.reset();
    store_.reset();
    writeFile("savegame1.ini", slotText(0) + "mySoulx=860\nmySouly=880\n");  // the LOC section ends the text
    arrive();
    step();
    const rt::View& view = world_->view();
    ASSERT_NE(rt::first<Zudoz>(), nullptr);
    ASSERT_EQ(rt::first<Zudoz>()->x - view.x, 400) << "he stands under the middle of the sheet";
    step({{rt::InputEvent::Kind::PointerDown, rt::Key::Any, p.x, p.y}});
    EXPECT_EQ(rt::count<Action>(), 0);
    step({{rt::InputEvent::Kind::PointerUp, rt::Key::Any, p.x, p.y}});
    EXPECT_EQ(rt::count<Letter>(), 0);
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(rt::count<Action>(), 0);
    steps(2);
    EXPECT_FALSE(player::bagOpen());
    tap(400, 240);
    EXPECT_TRUE(player::bagOpen()) << "the next tap is play's own again";
  }
}

TEST_F(FamilyLetter, OnlyTheActiveSlotsCounterCounts) {
  writeFile("savegame1.ini", slotText(1));
  writeFile("savegame2.ini", slotText(0));
  writeFile("savegame3.ini", slotText(3));
  arrive(2);
  step();
  EXPECT_EQ(rt::count<Letter>(), 1);
  const Letter& letter = *rt::first<Letter>();
  EXPECT_EQ(letter.letterRead1, 1);
  EXPECT_EQ(letter.letterRead2, 0);
  EXPECT_EQ(letter.letterRead3, 3);
  keyDown(rt::Key::Space);
  EXPECT_EQ(stored("savegame1.ini"), "1");
  EXPECT_EQ(stored("savegame2.ini"), "1");
  EXPECT_EQ(stored("savegame3.ini"), "3");
}

// Read once, the letter never shows again on entering the desert; erasing the slot brings it back.
TEST_F(FamilyLetter, AReadLetterStaysReadUntilTheSlotIsErased) {
  writeFile("savegame1.ini", slotText(0));
  arrive();
  step();
  keyDown(rt::Key::W);
  keyUp(rt::Key::W);
  world_->restartRoom();
  steps(2);
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(stored(), "1");
  {
    shell::SlotFile file(1);
    shell::writeEraseRecord(file);
  }
  world_->restartRoom();
  steps(2);
  EXPECT_EQ(rt::count<Letter>(), 1);
}

struct JourneyCase {
  double counter, next;
};

std::ostream& operator<<(std::ostream& out, const JourneyCase& c) { return out << "counter " << c.counter; }

class NextJourney : public ::testing::TestWithParam<JourneyCase> {};

// A new journey (the medicine found) moves the counter on to the next letter, read or not; the last letter
// stays the last, and a counter past it is left alone.
TEST_P(NextJourney, ReadiesTheLetterOfTheNextJourney) {
  EXPECT_EQ(shell::nextJourneysLetter(GetParam().counter), GetParam().next) << GetParam().counter;
}

INSTANTIATE_TEST_SUITE_P(FamilyLetter, NextJourney,
                         ::testing::Values(JourneyCase{0, 2}, JourneyCase{1, 2}, JourneyCase{2, 4}, JourneyCase{3, 4},
                                           JourneyCase{5, 6}, JourneyCase{6, 8}, JourneyCase{7, 8}, JourneyCase{8, 8},
                                           JourneyCase{9, 9}, JourneyCase{12, 12}));

}  // namespace
