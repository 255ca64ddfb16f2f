// The intro of a new game over the real game: its five pages to the frame, the music, what it draws, the skip
// area, and what it hands GameMaster on its way to the desert.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/texts/IntroPages.h"
#include "runtime/store/Store.h"
#include "shell/Intro.h"
#include "shell/SlotFile.h"
#include "tests/story/StoryFixture.h"

namespace {

using testing_support::StoryFixture;

constexpr int kLastFrame = 2056;

class IntroPages : public StoryFixture {
 protected:
  // A new game in slot 1, from the menu: the intro's first frame is the next step.
  void newGame(double language = 0, double sound = 1) {
    writeFile("savegame1.ini", "[STATS]\nlanguage=" + std::to_string(static_cast<int>(language)) +
                                   "\nsound=" + std::to_string(static_cast<int>(sound)) + "\n");
    start();
    pressAndRelease(rt::Key::Num1);
    ASSERT_EQ(world_->roomName(), "r_Intro");
  }
  Intro& intro() { return *rt::first<Intro>(); }
  void tapAt(double x, double y) {
    step({{rt::InputEvent::Kind::PointerDown, rt::Key::Any, x, y},
          {rt::InputEvent::Kind::PointerUp, rt::Key::Any, x, y}});
  }
};

struct Moment {
  int frame;
  double page, active, counter;
};

// Page 1 lasts 412 frames, pages 2 to 5 start from the remainder 0.25 and last 411 each.
TEST_F(IntroPages, RunsItsPagesToTheFrameAndLeavesInFrame2056) {
  newGame();
  const Moment kMoments[] = {
      {1, 0, 1, 1},        {99, 0, 1, 99},      {100, 0, 1, 100}, {159, 0, 1, 159},  {160, 0, 2, 189.25},
      {279, 0, 2, 100},    {280, 0, 2, 99.25},  {411, 0, 2, 1},   {412, 1, 1, 0.25}, {570, 1, 1, 158.25},
      {571, 1, 2, 189.25}, {689, 1, 2, 100.75}, {822, 1, 2, 1},   {823, 2, 1, 0.25}, {1234, 3, 1, 0.25},
      {1645, 4, 1, 0.25},  {2055, 4, 2, 1},
  };
  int frame = 0;
  for (const Moment& m : kMoments) {
    while (frame < m.frame) {
      step();
      ++frame;
    }
    SCOPED_TRACE(m.frame);
    ASSERT_EQ(world_->roomName(), "r_Intro");
    EXPECT_EQ(intro().myTextNumber, m.page);
    EXPECT_EQ(intro().active, m.active);
    EXPECT_EQ(intro().counter, m.counter);
    const std::vector<rt::SpriteDraw> picture = spritesNamed("spr_Intro_Pages");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].frame, m.page);
    EXPECT_DOUBLE_EQ(picture[0].alpha, std::min(1.0, m.counter / 100));
  }
  step();
  EXPECT_EQ(++frame, kLastFrame);
  EXPECT_TRUE(spritesNamed("spr_Intro_Pages").empty()) << "nothing past the fifth page shows in the last frame";
  EXPECT_TRUE(textsIn("font_Intro").empty());
  EXPECT_EQ(world_->roomName(), "r_Desert");
}

// Each page's text in its two layers, the shadow at half the opacity, and its picture to the left.
TEST_F(IntroPages, DrawsThePageTextOverItsShadowBesideThePicture) {
  newGame();
  steps(140);
  const std::vector<rt::TextDraw> text = textsIn("font_Intro");
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].colorTop, rt::kBlack);
  EXPECT_DOUBLE_EQ(text[0].alpha, 0.7);
  EXPECT_EQ(text[1].colorTop, rt::kWhite);
  EXPECT_DOUBLE_EQ(text[1].alpha, 1);
  for (const rt::TextDraw& t : text) {
    EXPECT_EQ(t.text, texts::kIntroPages[0].english);
    EXPECT_EQ(t.halign, rt::HAlign::Left);
    EXPECT_EQ(t.x, 420);
    EXPECT_EQ(t.y, intro().y + 100);
    EXPECT_EQ(t.wrapWidth, 350);
    EXPECT_EQ(t.lineSeparation, 35);
  }
  const std::vector<rt::SpriteDraw> picture = spritesNamed("spr_Intro_Pages");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].x, 200);
  EXPECT_EQ(picture[0].y, 240);
}

struct MusicCase {
  double sound;
  bool plays;
  friend void PrintTo(const MusicCase& c, std::ostream* os) { *os << (c.sound != 0 ? "sound on" : "sound off"); }
};
class IntroMusic : public IntroPages, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(IntroMusic, StartsInFrame60WhenSoundIsOn) {
  newGame(0, GetParam().sound);
  steps(59);
  EXPECT_FALSE(playing("snd_IntroMusic"));
  step();
  EXPECT_EQ(playing("snd_IntroMusic"), GetParam().plays);
  steps(400);
  EXPECT_EQ(intro().myTextNumber, 1) << "the same timing with or without sound";
}

INSTANTIATE_TEST_SUITE_P(IntroPages, IntroMusic, ::testing::Values(MusicCase{1, true}, MusicCase{0, false}));

TEST_F(IntroPages, TakesTheLanguageOnceWhenItStarts) {
  newGame(1);
  step();
  rt::first<GameMaster>()->language = 0;
  steps(99);
  for (const rt::TextDraw& t : textsIn("font_Intro")) EXPECT_EQ(t.text, texts::kIntroPages[0].german);
  EXPECT_EQ(intro().myText5, texts::kIntroPages[4].german);
}

// What the end of the intro reads from the slot file, by the way it ends.
struct EndCase {
  const char* name;
  bool skip;              // a tap on the skip area in the first frame, or the end of page 5
  const char* fileAfter;  // what the slot file holds by then; null: no file at all
  double playthrough, letterRead;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};
class IntroEnd : public IntroPages, public ::testing::WithParamInterface<EndCase> {};

TEST_P(IntroEnd, LoadsThePlaythroughAndLetterCounterAndGoesToTheDesert) {
  const EndCase c = GetParam();
  newGame();
  std::filesystem::remove(folder_ / "savegame1.ini");
  store_->dropCache();
  if (c.fileAfter) writeFile("savegame1.ini", c.fileAfter);
  GameMaster& master = *rt::first<GameMaster>();
  master.myPlaythrough = 7;
  master.letterRead = 7;
  if (c.skip)
    tapAt(736, 448);
  else
    steps(kLastFrame);
  EXPECT_EQ(world_->roomName(), "r_Desert");
  EXPECT_EQ(master.myPlaythrough, c.playthrough);
  EXPECT_EQ(master.letterRead, c.letterRead);
}

INSTANTIATE_TEST_SUITE_P(
    IntroPages, IntroEnd,
    ::testing::Values(EndCase{"SkippedWithKeys", true, "[STATS]\nplayThrough=3\n[LOC]\nLETTERREAD=4\n", 3, 4},
                      EndCase{"SkippedWithoutKeys", true, nullptr, 1, 0},
                      EndCase{"EndedWithKeys", false, "[STATS]\nplayThrough=2\n[LOC]\nLETTERREAD=6\n", 2, 6},
                      EndCase{"EndedWithoutKeys", false, nullptr, 1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(IntroPages, ATapBesideTheSkipAreaDoesNothing) {
  newGame();
  for (const auto& [x, y] : {std::pair{200.0, 240.0}, std::pair{660.0, 448.0}, std::pair{736.0, 420.0}}) {
    tapAt(x, y);
    EXPECT_EQ(world_->roomName(), "r_Intro") << x << ", " << y;
  }
}

TEST_F(IntroPages, WithoutAnActiveSlotItStillReachesTheDesert) {
  writeFile("savegame1.ini", "[LOC]\nLETTERREAD=5\n");
  start(1);
  rt::create<GameMaster>(0, 0);
  rt::first<GameMaster>()->letterRead = 2;
  step();
  tapAt(736, 448);
  EXPECT_EQ(world_->roomName(), "r_Desert");
  EXPECT_EQ(rt::first<GameMaster>()->letterRead, 2) << "no slot, nothing loaded";
}

}  // namespace
