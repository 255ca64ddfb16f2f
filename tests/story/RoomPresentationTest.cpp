// How a room presents itself: its music loop and its area banner, in rooms of the test's own.
#include <gtest/gtest.h>

#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/NumberText.h"
#include "shell/AreaName.h"
#include "shell/Letter.h"
#include "shell/Music.h"
#include "tests/story/StoryFixture.h"

namespace {

using testing_support::StoryFixture;
using testing_support::TestRoom;

const char* soundName(int number) { return rt::Sounds::byNumber(number)->name.c_str(); }

rt::PlacedInstance music(double number) { return {"Music", 0, 0, {{"myMusic", rt::numberText(number)}}, "test"}; }

// ---- Music ----

class RoomMusic : public StoryFixture {
 protected:
  // Enters `name` from a room of its own, with the controller and its sound setting already there, as a room
  // is entered in play.
  void enter(const std::string& name, std::vector<rt::PlacedInstance> placed, double sound) {
    startIn({{3, "r_Before"}, {4, name, std::move(placed)}, {0, "r_MainMenu"}});
    play(1, sound);
    step();
    world_->gotoRoom(4);
    step();  // the room changes at the end of this frame
    step();  // its first frame
  }
};

TEST(MusicNumbers, TheRoomMusicHasTheNumbersTheRoomsChooseItBy) {
  EXPECT_STREQ(soundName(7), "snd_DesertIntro");
  EXPECT_STREQ(soundName(8), "snd_DeepestSpot");
  EXPECT_STREQ(soundName(9), "snd_PSH_Ambient");
  ASSERT_NE(rt::Sounds::byNumber(14), nullptr) << "the desert music";
  EXPECT_TRUE(rt::Sounds::byNumber(14)->music);
}

class MusicNumber : public RoomMusic, public ::testing::WithParamInterface<int> {};

// From the first end of frame it plays looped, and is started again whenever it is found silent; any music
// but the ambient cuts the ambient.
TEST_P(MusicNumber, LoopsItsSoundAndCutsTheAmbientForAnyOther) {
  const int number = GetParam();
  enter("r_Room", {music(number)}, 1);
  const rt::Sound& sound = *rt::Sounds::byNumber(number);
  const rt::Sound& ambient = rt::Sounds::get("snd_PSH_Ambient");
  EXPECT_TRUE(audio_.isPlaying(sound));
  audio_.play(ambient, true);
  step();
  EXPECT_EQ(audio_.isPlaying(ambient), number == 9);
  audio_.stop(sound);
  step();
  EXPECT_TRUE(audio_.isPlaying(sound)) << "found silent, it starts again";
}

INSTANTIATE_TEST_SUITE_P(RoomMusic, MusicNumber, ::testing::Values(7, 8, 9, 14));

TEST_F(RoomMusic, AMusicLeftAsPlacedPlaysTheAmbient) {
  enter("r_Room", {{"Music", 0, 0, {}, "test"}}, 1);
  EXPECT_EQ(rt::first<Music>()->myMusic, 9);
  step();
  EXPECT_TRUE(playing("snd_PSH_Ambient"));
}

TEST_F(RoomMusic, WithSoundOffItPlaysNothingAndStopsOnlyTheAmbient) {
  enter("r_Room", {music(14)}, 0);
  audio_.play(rt::Sounds::get("snd_PSH_Ambient"), true);
  audio_.play(rt::Sounds::get("snd_DeepestSpot"), true);
  steps(3);
  EXPECT_FALSE(playing(soundName(14)));
  EXPECT_FALSE(playing("snd_PSH_Ambient"));
  EXPECT_TRUE(playing("snd_DeepestSpot"));
}

// In the basement a music player left as placed takes the deepest spot's tune, unless that already plays.
TEST_F(RoomMusic, TheBasementTakesTheDeepestSpotUnlessItAlreadyPlays) {
  enter("r_basement", {{"Music", 0, 0, {}, "test"}}, 1);
  EXPECT_EQ(rt::first<Music>()->myMusic, 8);
  EXPECT_TRUE(playing("snd_DeepestSpot"));

  startIn({{7, "r_basement", {{"Music", 0, 0, {}, "test"}}}});
  play(1, 1);
  audio_.play(rt::Sounds::get("snd_DeepestSpot"), true);
  world_->restartRoom();
  step();
  EXPECT_EQ(rt::first<Music>()->myMusic, 9);
  step();
  EXPECT_TRUE(playing("snd_PSH_Ambient"));
}

TEST_F(RoomMusic, InTheMenuItStopsTheAmbientAndPlaysNothing) {
  startIn({{3, "r_Before"}, {0, "r_MainMenu", {{"Music", 0, 0, {}, "test"}}}});
  play(1, 1);
  audio_.play(rt::Sounds::get("snd_PSH_Ambient"), true);
  world_->gotoRoom(0);
  step();
  EXPECT_FALSE(playing("snd_PSH_Ambient"));
  steps(2);
  EXPECT_FALSE(playing("snd_PSH_Ambient"));
}

// ---- The area banner ----

constexpr double kBannerX = 300, kBannerY = 200;

class Banner : public StoryFixture {
 protected:
  AreaName& banner() { return *rt::first<AreaName>(); }
  void begin(double sound = 1, double language = 0) {
    startIn({{3,
              "r_Room",
              {{"AreaName",
                kBannerX,
                kBannerY,
                {{"areaName", "Primordial Soup Halls"}, {"areaNameG", "Urschleimhallen"}},
                "test"}}}});
    play(1, sound, language);
    player_ = &zudoz(kBannerX - 200, kBannerY);
  }
  void touch() {
    player_->x = kBannerX + 16;
    player_->y = kBannerY + 16;
  }
  void leave() { player_->x = kBannerX - 200; }
  Zudoz* player_ = nullptr;
};

// A touch in the frame it comes counts in that frame's collisions, after the banner's own frame handler.
struct WindowCase {
  int touchInFrame;
  bool shows;
  friend void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << "touched in frame " << c.touchInFrame << (c.shows ? ", shows" : ", hidden");
  }
};
class BannerWindow : public Banner, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BannerWindow, ATouchInTheFirst29FramesStartsIt) {
  const WindowCase c = GetParam();
  begin();
  for (int frame = 1; frame < c.touchInFrame; ++frame) step();
  touch();
  step();
  EXPECT_EQ(rt::count<AreaName>(), c.shows ? 1 : 0);
  if (c.shows) {
    EXPECT_EQ(banner().active, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerWindow,
                         ::testing::Values(WindowCase{1, true}, WindowCase{29, true}, WindowCase{30, false}));

// From the touch: 0 in that frame, then 0.02 to 0.98 over 49 frames, full for 50, then 0.99 down to 0.01 over 99
// frames, and gone in the 199th.
TEST_F(Banner, FadesInHoldsAndFadesOutToTheFrame) {
  begin();
  step();
  touch();
  step();
  EXPECT_TRUE(playing("s_AreaName"));
  leave();
  auto whiteName = [&] {
    for (const rt::TextDraw& t : textsIn("f_StageName"))
      if (t.colorTop == rt::kWhite) return t;
    ADD_FAILURE() << "no name drawn";
    return rt::TextDraw{};
  };
  EXPECT_EQ(whiteName().alpha, 0);
  for (int k = 1; k <= 198; ++k) {
    SCOPED_TRACE(k);
    step();
    ASSERT_EQ(rt::count<AreaName>(), 1);
    const double counter = k <= 49 ? 2 * k : 199 - k;
    EXPECT_EQ(banner().counter, counter);
    EXPECT_EQ(banner().active, k < 50 ? 1 : 2);
    EXPECT_NEAR(whiteName().alpha, std::min(1.0, counter / 100), 1e-9);
  }
  step();
  EXPECT_EQ(rt::count<AreaName>(), 0);
}

TEST_F(Banner, ShowsTheNameOfTheLanguageWithItsShadowAndOrnament) {
  begin(1, 1);
  step();
  touch();
  step();
  leave();
  steps(60);
  std::vector<rt::TextDraw> names = textsIn("f_StageName");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].text, "Urschleimhallen");
  EXPECT_EQ(names[0].colorTop, rt::kBlack);
  EXPECT_EQ(names[0].halign, rt::HAlign::Center);
  EXPECT_NEAR(names[0].alpha, 0.695, 1e-9);  // 139 / 200
  EXPECT_EQ(names[1].text, "Urschleimhallen");
  EXPECT_EQ(names[1].colorTop, rt::kWhite);
  EXPECT_EQ(names[0].x, 400);
  EXPECT_EQ(names[0].y, 121);
  EXPECT_EQ(names[1].y, 120);
  const std::vector<rt::SpriteDraw> ornament = spritesNamed("spr_AreaName");
  ASSERT_EQ(ornament.size(), 1u);
  EXPECT_EQ(ornament[0].x, 400);
  EXPECT_EQ(ornament[0].y, 135);
  // The ornament lies below the name, not over it.
  const rt::Sprite& s = *ornament[0].sprite;
  EXPECT_GE(ornament[0].y - s.yOrigin, names[1].y + 26);
}

TEST_F(Banner, ALeftAsPlacedBannerInGermanShowsTiefpunkt) {
  startIn({{3, "r_Room", {{"AreaName", kBannerX, kBannerY, {{"areaName", "Deepest Spot"}}, "test"}}}});
  play(1, 1, 1);
  zudoz(kBannerX + 16, kBannerY + 16);
  steps(70);
  std::vector<rt::TextDraw> names = textsIn("f_StageName");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0].text, "Tiefpunkt");
}

TEST_F(Banner, WithSoundOffItShowsSilently) {
  begin(0);
  step();
  touch();
  step();
  EXPECT_EQ(banner().active, 1);
  EXPECT_FALSE(playing("s_AreaName"));
}

TEST_F(Banner, ATouchWhileItShowsChangesNothing) {
  begin();
  step();
  touch();
  steps(10);
  EXPECT_EQ(banner().counter, 18);
  audio_.stopAll();
  steps(1);
  EXPECT_FALSE(playing("s_AreaName")) << "it chimes once";
  EXPECT_EQ(banner().counter, 20);
}

// While the family letter is open the wait does not count and a touch is ignored; the frame after the letter
// is gone is the first counted frame.
TEST_F(Banner, WaitsWhileALetterIsOpen) {
  begin();
  rt::create<Letter>(0, 0);
  touch();
  steps(100);
  EXPECT_EQ(banner().active, 0);
  EXPECT_EQ(banner().timer, 30);
  leave();
  keyDown(rt::Key::W);  // the letter goes in this frame's input, before the banner's frame handler
  EXPECT_EQ(rt::count<Letter>(), 0);
  EXPECT_EQ(banner().timer, 29);
  keyUp(rt::Key::W);
  steps(26);
  EXPECT_EQ(banner().timer, 2);
  touch();
  step();
  EXPECT_EQ(banner().active, 1) << "touched in the 29th counted frame";
}

}  // namespace
