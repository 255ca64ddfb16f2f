// The gate keeper: her answers by the count her talks and strokes share from the slot's deaths on, with their
// voices, her health and her death, her remains, the doors every interaction opens, and her health drawn in her
// bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "player/effects/Blood.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "tests/player/PlayerFixture.h"
#include "tests/world/Interactions.h"
#include "world/characters/GateKeeper.h"
#include "world/doors/Doors.h"
#include "world/speech/SpeechBubble.h"

namespace {

using testing_support::pawAt;
using testing_support::PlayerFixture;
using testing_support::swordAt;

// Where she stands in the room; paws and swings are laid 10 px above it, and her blood, remains
// and heart are expected relative to it.
constexpr double kKx = 160, kKy = 200;

// std::to_string writes six decimals, so 17 goes in as myDeaths=17.000000. The new slot's text
// must hold myDeaths=0: if find came back empty-handed, replace would throw.
std::string slotWithDeaths(double deaths) {
  std::string slot = testing_support::kNewSlot;
  const std::string key = "myDeaths=0";
  slot.replace(slot.find(key), key.size(), "myDeaths=" + std::to_string(deaths));
  return slot;
}

// Holds her and the door by handle and not by pointer, because several tests go on after her death
// and expect keeper() to give null.
class Keeper : public PlayerFixture {
 protected:
  GateKeeper& open(double deaths, double language = 0, std::uint64_t seed = 3) {
    enter(slotWithDeaths(deaths), kFieldRoom, seed);
    master().language = language;
    GateKeeper& k = *rt::create<GateKeeper>(kKx, kKy);
    keeper_ = k.handle();
    door_ = rt::create<BasementDoor>(600, 100)->handle();
    return k;
  }
  GateKeeper* keeper() { return rt::get<GateKeeper>(keeper_); }
  BasementDoor& door() { return *rt::get<BasementDoor>(door_); }

  // One talk or stroke, then a frame of quiet, so that her blood's own cry (in its first frame) is not heard as
  // hers. What she said, "" for nothing, and the sounds she made with it.
  struct Said {
    std::string page;
    double pages = 0;
    std::vector<std::string> sounds;
  };
  // Lays one swing on its hit frame, or one paw, over her and steps twice. The page is read from a
  // bubble only if the number of bubbles grew in the first step, so an older bubble still on
  // screen is not taken for a new answer.
  Said act(bool strike) {
    if (strike)
      swordAt(kKx, kKy - 10, 4);
    else
      pawAt(kKx, kKy - 10);
    // Cleared after the swing or paw is made, so that only sounds started by the coming step are
    // collected.
    audio_.starts.clear();
    const int before = rt::count<SpeechBubble>();
    step();
    Said said;
    // The name prefix keeps out the sounds of the sword, the door and whatever else starts in that
    // frame.
    for (const auto& s : audio_.starts)
      if (s.sound->name.starts_with("snd_Didovuzudo")) said.sounds.push_back(s.sound->name);
    if (rt::count<SpeechBubble>() > before) {
      const SpeechBubble* newest = nullptr;
      // The last bubble visited is taken as the newest.
      rt::each<SpeechBubble>([&](SpeechBubble& b) { newest = &b; });
      said.page = newest->myText1;
      said.pages = newest->myTextNumberMax;
    }
    step();
    return said;
  }

  rt::Handle keeper_, door_;
};

// Her health is 100 less the deaths, here 100 - 17 = 83, while her count starts at the deaths
// themselves.
TEST_F(Keeper, TakesHerHealthAndCountFromTheSlotsDeaths) {
  const GateKeeper& k = open(17);
  EXPECT_EQ(k.myDeaths, 17);
  EXPECT_EQ(k.myHealth, 83);
  EXPECT_EQ(k.myAction, 17);
}

// The count that is answered is deaths + talksFirst + 1: ThreeTalksThenAHit gives 0 + 3 + 1 = 4,
// and TalkSixtySeven gives 66 + 0 + 1 = 67.
struct AnswerCase {
  const char* name;
  double deaths;
  int talksFirst;
  bool strike;
  const char* page;  // the first page of what she answers
  double pages;
  const char* sound;  // nullptr: none
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class KeeperAnswer : public Keeper, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(KeeperAnswer, ByTheSharedCount) {
  const AnswerCase& c = GetParam();
  open(c.deaths);
  for (int t = 0; t < c.talksFirst; ++t) act(false);
  const Said said = act(c.strike);
  EXPECT_EQ(said.page, c.page);
  EXPECT_EQ(said.pages, c.pages);
  // Compares the whole list, so a second sound, or one where none is due, fails as well.
  EXPECT_EQ(said.sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
}

// The lambda makes each case's name part of its test's name, so names must differ and hold only
// letters, digits and underscores. The fractional case reaches 2.5 + 1 = 3.5, between the whole
// counts that have answers.
INSTANTIATE_TEST_SUITE_P(
    Entries, KeeperAnswer,
    ::testing::Values(AnswerCase{"FirstTalk", 0, 0, false, "#Oh. You again?", 2, "snd_Didovuzudo_MagicFormula"},
                      AnswerCase{"FirstHit", 0, 0, true, "#Ow! You?#Back again?", 1, nullptr},
                      AnswerCase{"FirstHitWith17Deaths", 17, 0, true, "#Go after the highest#of them all.", 3, nullptr},
                      AnswerCase{"ThreeTalksThenAHit", 0, 3, true, "##You want to kill me?", 3, nullptr},
                      AnswerCase{"TalkSixtySeven", 66, 0, false, "#I was young once.#And pretty, they said.", 3,
                                 nullptr},
                      AnswerCase{"TalkSixtyEightSaysNothing", 67, 0, false, "", 0, nullptr},
                      AnswerCase{"HitNinetySeven", 96, 0, true, "#This may be#my last warning.", 1, nullptr},
                      AnswerCase{"HitNinetyEightSaysNothing", 97, 0, true, "", 0, nullptr},
                      AnswerCase{"HitNinetyNine", 98, 0, true, "##As you wish.", 1, "snd_Didovuzudo_Die"},
                      AnswerCase{"AFractionalCountSaysNothing", 2.5, 0, false, "", 0, nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Keeper, EveryTalkAndCountedStrokeOpensTheDoorsAlsoWithoutAnAnswer) {
  open(80);
  act(false);
  EXPECT_EQ(door().open, 1);
  open(80, 7);  // a language she has no words in
  act(true);
  EXPECT_EQ(door().open, 1);
  EXPECT_EQ(rt::count<SpeechBubble>(), 0);
  // 80 deaths leave her 20 health, and the stroke takes one even though she has no words for it.
  EXPECT_EQ(keeper()->myHealth, 19);
}

TEST_F(Keeper, AStrokeOffTheHitFrameNeitherCountsNorHurtsNorEnds) {
  GateKeeper& k = open(0);
  // All the sub-images around the hit frame 4. The swing must outlive the step, and is then
  // destroyed so that the next round has one sword alone over her.
  for (int sub : {0, 1, 2, 3, 5}) {
    const rt::Handle sword = swordAt(kKx, kKy - 10, sub).handle();
    step();
    EXPECT_EQ(k.myAction, 0) << sub;
    EXPECT_EQ(k.myHealth, 100) << sub;
    EXPECT_NE(rt::get<Sword>(sword), nullptr) << sub;
    rt::get<Sword>(sword)->destroy();
  }
  EXPECT_EQ(door().open, 0);
}

// Steps once by hand and not through act, whose second frame would let the blood move on before it
// is checked.
TEST_F(Keeper, AStrokeBleedsHerInHerOwnVoice) {
  open(0);
  swordAt(kKx, kKy - 10, 4);
  step();
  const Blood_medium* blood = rt::first<Blood_medium>();
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->a, 1);
  EXPECT_EQ(blood->x, kKx);
  EXPECT_DOUBLE_EQ(blood->speed, 2.6);
}

// Slot with 95 deaths: five strokes, her last words on the fourth, dead at the fifth.
TEST_F(Keeper, With95DeathsFiveStrokesKillHer) {
  // Count 95 and health 5 to begin with: the strokes make the counts 96 to 100, of which 97 and 99
  // have words, and the fifth brings her health to 0.
  open(95);
  const std::vector<std::string> pages = {"", "#This may be#my last warning.", "", "##As you wish.", ""};
  for (std::size_t n = 0; n < pages.size(); ++n) {
    ASSERT_NE(keeper(), nullptr) << n;
    EXPECT_EQ(act(true).page, pages[n]) << "stroke " << n + 1;
  }
  EXPECT_EQ(keeper(), nullptr);
  ASSERT_EQ(rt::count<GateKeeper_Pieces>(), 1);
}

// 99 deaths leave a health of 1, so a single stroke is enough. Her death is recorded as
// keeperAlive 1, which the slot file and the live copy must both carry.
TEST_F(Keeper, DiesInTheFrameHerHealthIsGoneAndRecordsIt) {
  open(99);
  swordAt(kKx, kKy - 10, 4);
  step();
  EXPECT_EQ(keeper(), nullptr) << "the stroke that took her last health killed her in that frame";
  const GateKeeper_Pieces* remains = rt::first<GateKeeper_Pieces>();
  ASSERT_NE(remains, nullptr);
  EXPECT_EQ(remains->x, kKx - 150);
  EXPECT_EQ(remains->y, kKy + 50);
  EXPECT_EQ(shell::SlotFile(1).read(shell::key::keeperAlive), 1);
  EXPECT_EQ(shell::liveSlotCopy()->keeperAlive, 1);
}

class KeeperDead : public Keeper, public ::testing::WithParamInterface<double> {};

TEST_P(KeeperDead, With100DeathsOrMoreSheDiesInHerFirstEndOfFrame) {
  open(GetParam());
  step();
  EXPECT_EQ(keeper(), nullptr);
  EXPECT_EQ(rt::count<GateKeeper_Pieces>(), 1);
}

// Health of 0, of -50 and of hugely below zero: she must die at or under zero, without a stroke.
INSTANTIATE_TEST_SUITE_P(Deaths, KeeperDead, ::testing::Values(100, 150, 1e300));

// Both halves start with 100 deaths, so that the first step already leaves her remains. The first
// half lays a paw on them, twice, to show that the word is not repeated; the second opens the
// doors by contact alone.
TEST_F(Keeper, HerRemainsSayTheirWordOnceAndOpenTheDoorsWhenTouched) {
  open(100);
  step();
  const GateKeeper_Pieces& remains = *rt::first<GateKeeper_Pieces>();
  pawAt(remains.x, remains.y);
  step();
  ASSERT_EQ(rt::count<SpeechBubble>(), 1);
  EXPECT_EQ(rt::first<SpeechBubble>()->myText1, "##Dead.");
  EXPECT_EQ(rt::first<SpeechBubble>()->myTextNumberMax, 1);
  EXPECT_EQ(door().open, 1);
  pawAt(remains.x, remains.y);
  step();
  EXPECT_EQ(rt::count<SpeechBubble>(), 1) << "once";

  open(100, 1);
  step();
  EXPECT_EQ(door().open, 0);
  // Moves the player himself to 10 px above the remains; no paw or sword is made here.
  zudoz().x = rt::first<GateKeeper_Pieces>()->x;
  zudoz().y = rt::first<GateKeeper_Pieces>()->y - 10;
  step();
  EXPECT_EQ(door().open, 1) << "a touch";
}

// In English only the cough coughs; in German every lament does.
TEST_F(Keeper, HerLamentsCoughByTheLanguage) {
  for (const double language : {0.0, 1.0}) {
    int coughs = 0, laments = 0;
    for (std::uint64_t seed : {3, 4, 5}) {
      open(22, language, seed);
      // From 22 deaths the first stroke makes count 23 and the last 91. That is 69 strokes, which
      // leave her 78 - 69 = 9 health, so she lives through the loop.
      for (int count = 23; count <= 91; ++count) {
        const Said said = act(true);
        // These four counts are not laments. The skip comes after act, because the stroke must
        // still be made for the count to keep pace with the loop.
        if (count == 55 || count == 66 || count == 77 || count == 82) continue;
        ++laments;
        const bool coughed = said.sounds == std::vector<std::string>{"snd_Didovuzudo_Keuch"};
        const bool coughLine = said.page == (language == 1 ? "##*hust*" : "##*cough*");
        coughs += coughLine;
        EXPECT_EQ(coughed, language == 1 || coughLine) << "count " << count << ": " << said.page;
      }
    }
    // 69 strokes less the 4 skipped counts make 65 laments for each of the three seeds.
    EXPECT_EQ(laments, 3 * 65);
    EXPECT_GT(coughs, 0) << "the seeds pick the cough at least once";
  }
}

TEST_F(Keeper, HerBubblesDrawHerHealthUntilSheIsGone) {
  rt::RecordingVideo video;
  video_ = &video;
  open(3);
  // Three deaths leave 97, and this stroke takes one more.
  act(true);  // health 96
  // Drops what was drawn so far, so that the checks see the draws of one frame only.
  video.clear();
  step();
  const std::vector<rt::TextDraw> texts = video.draws<rt::TextDraw>();
  const rt::View& view = rt::world().view();
  const SpeechBubble& b = *rt::first<SpeechBubble>();
  bool health = false;
  for (const rt::TextDraw& t : texts)
    if (t.text == "x96") {
      health = true;
      // Bubbles lie in room coordinates and draws in screen coordinates, hence the view's corner
      // is taken off.
      EXPECT_EQ(t.x, b.x + 15 - view.x);
      EXPECT_EQ(t.y, b.y - 50 - view.y);
      EXPECT_EQ(t.colorTop, (rt::Color{255, 0, 0}));
      // The number fades with its bubble: a counter of 40 gives 0.4, and from 100 on it is fully
      // opaque.
      EXPECT_DOUBLE_EQ(t.alpha, std::clamp(b.counter / 100, 0.0, 1.0));
    }
  EXPECT_TRUE(health);
  bool heart = false;
  for (const rt::SpriteDraw& s : video.draws<rt::SpriteDraw>())
    heart = heart || (s.sprite == rt::sprite("spr_Heart_1") && s.x == kKx - 10 - view.x && s.y == kKy - 80 - view.y);
  EXPECT_TRUE(heart);

  // Removed directly, without a stroke, so the bubble has to go because she is gone and not
  // because of an answer or a death scene.
  keeper()->destroy();
  video.clear();
  step();
  for (const rt::TextDraw& t : video.draws<rt::TextDraw>()) EXPECT_NE(t.text, "x96");
  EXPECT_EQ(rt::count<SpeechBubble>(), 0) << "her bubble went with her";
}

TEST_F(Keeper, GoesBeforeTheQuitSave) {
  open(0);
  // The key goes down in one frame and up in the next; she must be gone once both have run.
  step({{rt::InputEvent::Kind::KeyDown, rt::Key::Escape}});
  step({{rt::InputEvent::Kind::KeyUp, rt::Key::Escape}});
  EXPECT_EQ(keeper(), nullptr);
}

}  // namespace
