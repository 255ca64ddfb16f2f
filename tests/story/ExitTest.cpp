// Room exits over the real game in rooms of the test's own: the arrival point they write, the fade-out and its
// timing to the frame, the fade-in, and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player/checkpoint/Soulfire.h"
#include "runtime/core/Reals.h"
#include "shell/Darkness.h"
#include "shell/FleePussyroad.h"
#include "shell/Teleporter.h"
#include "tests/story/StoryFixture.h"

namespace {

using testing_support::StoryFixture;
using testing_support::TestRoom;

constexpr int kFrom = 3, kWest = 5, kEast = 7, kDefault = 10, kMenu = 0;

std::vector<TestRoom> exitRooms() {
  return {{kFrom, "r_From"}, {kMenu, "r_MainMenu"}, {kWest, "r_West"}, {kEast, "r_East"}, {kDefault, "r_Default"}};
}

// Where the player waits, away from every exit.
constexpr double kAwayX = 100, kAwayY = 100;

class Exits : public StoryFixture {
 protected:
  void SetUp() override {
    StoryFixture::SetUp();
    startIn(exitRooms());
  }
  template <class T = Teleporter>
  T& exitAt(double x, double y, double destination, double soulx, double souly) {
    T& exit = *rt::create<T>(x, y);
    exit.destination = destination;
    exit.mySoulx = soulx;
    exit.mySouly = souly;
    return exit;
  }
  // Zudoz standing on an exit: the middle of its trigger area.
  static void onto(Zudoz& z, const Teleporter& exit) {
    const rt::Mask m = rt::maskOf(exit);
    z.x = (m.left + m.right) / 2;
    z.y = (m.top + m.bottom) / 2;
  }
  std::vector<double> fadeOpacities() const {
    std::vector<double> o;
    for (const LevelSwitchDarkness* f : all<LevelSwitchDarkness>()) o.push_back(f->opacity);
    std::sort(o.rbegin(), o.rend());
    return o;
  }
  std::string saved(const char* key) const {
    const auto e = entries("savegame1.ini");
    const auto it = e.find(std::string("LOC/") + key);
    return it == e.end() ? "" : it->second;
  }
};

// ---- The fade-out, frame by frame ----

struct FadeCase {
  const char* name;
  bool stairs;       // a CaveStairsDown instead of a Teleporter
  bool staysOnExit;  // or steps off it right after the first contact
  friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class FadeOut : public Exits, public ::testing::WithParamInterface<FadeCase> {};

// k frames after the first contact there are k + 1 fades, the oldest at 0.095 k; in the 16th frame the oldest
// passes 1.5 and the room changes at the end of it.
TEST_P(FadeOut, ChangesTheRoomSixteenFramesAfterTheFirstContact) {
  const FadeCase c = GetParam();
  play(1);
  Teleporter& exit = c.stairs ? static_cast<Teleporter&>(exitAt<CaveStairsDown>(400, 300, kWest, 95, 828))
                              : exitAt(400, 300, kWest, 95, 828);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  EXPECT_EQ(exit.active, 0);
  EXPECT_TRUE(all<LevelSwitchDarkness>().empty());

  onto(z, exit);
  step();  // the first contact
  EXPECT_EQ(exit.active, 1);
  EXPECT_EQ(saved("mySoulx"), "95");
  EXPECT_EQ(saved("mySouly"), "828");
  EXPECT_EQ(saved("myRoom"), std::to_string(kWest)) << "the arrival point's room, from the first contact on";
  EXPECT_EQ(shell::liveSlotCopy()->mySoulx, 95);
  EXPECT_EQ(shell::liveSlotCopy()->mySouly, 828);
  EXPECT_EQ(fadeOpacities(), std::vector<double>{0});
  if (!c.staysOnExit) z.x = kAwayX + 250;  // off the exit, still nearest to it

  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    step();
    ASSERT_EQ(world_->roomIndex(), kFrom);
    EXPECT_EQ(saved("myRoom"), std::to_string(kWest));
    const std::vector<double> o = fadeOpacities();
    ASSERT_EQ(o.size(), static_cast<size_t>(k + 1));
    for (int i = 0; i <= k; ++i) EXPECT_NEAR(o[i], 0.095 * (k - i), 1e-9);
  }
  step();
  EXPECT_EQ(world_->roomIndex(), kWest);
  // 17 fades were drawn in that last frame, each in the room and on the overlay.
  EXPECT_EQ(spritesNamed("spr_Darkness").size(), 34u);
}

INSTANTIATE_TEST_SUITE_P(Exits, FadeOut,
                         ::testing::Values(FadeCase{"TeleporterStoodOn", false, true},
                                           FadeCase{"TeleporterLeft", false, false},
                                           FadeCase{"StairsStoodOn", true, true}, FadeCase{"StairsLeft", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Escape during the fade: the quit save names the room he stands in with the place he stands on, and his
// save sync of that frame keeps it so.
TEST_F(Exits, AQuitSaveDuringTheFadeNamesTheRoomHeStandsIn) {
  play(1);
  Teleporter& exit = exitAt(400, 300, kWest, 95, 828);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  onto(z, exit);
  step();
  z.x = kAwayX;
  z.y = kAwayY;
  step();
  ASSERT_EQ(saved("myRoom"), std::to_string(kWest));
  keyDown(rt::Key::Escape);
  keyUp(rt::Key::Escape);
  EXPECT_EQ(saved("myRoom"), std::to_string(kFrom));
  EXPECT_EQ(saved("mySoulx"), "100");
  EXPECT_EQ(saved("mySouly"), "100");
}

TEST_F(Exits, TheFadeDarkensTheScreenFasterThanOneFadeAlone) {
  play(1);
  Teleporter& exit = exitAt(400, 300, kWest, 95, 828);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  onto(z, exit);
  step();
  // How much light is left through every fade layered over the screen, k frames after the contact.
  auto lightLeft = [&] {
    double light = 1;
    for (double o : fadeOpacities()) light *= 1 - std::min(1.0, o);
    return light;
  };
  steps(3);
  EXPECT_NEAR(1 - lightLeft(), 0.5, 0.05);
  steps(2);
  EXPECT_NEAR(1 - lightLeft(), 0.83, 0.02);
  steps(3);
  EXPECT_GT(1 - lightLeft(), 0.99);
}

// ---- Two exits ----

struct TwoExitsCase {
  const char* name;
  double waitX;      // where Zudoz waits after touching the second exit
  int expectedRoom;  // the destination of the active exit nearest to him then
  friend void PrintTo(const TwoExitsCase& c, std::ostream* os) { *os << c.name; }
};

class TwoExits : public Exits, public ::testing::WithParamInterface<TwoExitsCase> {};

// The slot keeps the arrival point of the exit touched last, whichever exit's destination the fade takes.
TEST_P(TwoExits, TheLastTouchedArrivalStaysWhileTheNearestActiveExitDecides) {
  const TwoExitsCase c = GetParam();
  play(1);
  Teleporter& first = exitAt(300, 300, kWest, 95, 828);
  Teleporter& second = exitAt(700, 300, kEast, 192, 1440);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  onto(z, first);
  step();
  steps(2);
  onto(z, second);
  step();
  EXPECT_EQ(saved("mySoulx"), "192");
  EXPECT_EQ(saved("mySouly"), "1440");
  z.x = c.waitX;
  z.y = 300;
  for (int k = 4; k < 16; ++k) {
    step();
    ASSERT_EQ(world_->roomIndex(), kFrom) << k;
  }
  step();
  EXPECT_EQ(world_->roomIndex(), c.expectedRoom);
  EXPECT_EQ(saved("mySoulx"), "192");
  EXPECT_EQ(saved("mySouly"), "1440");
}

INSTANTIATE_TEST_SUITE_P(Exits, TwoExits,
                         ::testing::Values(TwoExitsCase{"NearTheSecond", 650, kEast},
                                           TwoExitsCase{"BackNearTheFirst", 350, kWest}),
                         [](const auto& p) { return std::string(p.param.name); });

// Near an exit never touched, the screen stays black and the fades stop piling up; back near the active one,
// the room changes in that frame.
TEST_F(Exits, AnInactiveNearestExitHoldsTheRoomWithoutPilingUpFades) {
  play(1);
  Teleporter& touched = exitAt(300, 300, kWest, 95, 828);
  const Teleporter& untouched = exitAt(700, 300, kEast, 192, 1440);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  onto(z, touched);
  step();
  z.x = 660;  // near the untouched exit, not on it
  z.y = 300;
  steps(60);
  EXPECT_EQ(world_->roomIndex(), kFrom);
  EXPECT_EQ(untouched.active, 0);
  EXPECT_EQ(all<LevelSwitchDarkness>().size(), 17u) << "no fade is added once the screen was black";
  EXPECT_EQ(spritesNamed("spr_Darkness").size(), 34u);
  z.x = 340;
  step();
  EXPECT_EQ(world_->roomIndex(), kWest);
}

TEST_F(Exits, AnExitLeftAsPlacedLeadsToRoomTenAndWritesTheOrigin) {
  writeFile("savegame1.ini", "[LOC]\nmySoulx=500\nmySouly=600\n");
  play(1);
  Teleporter& exit = *rt::create<Teleporter>(400, 300);
  EXPECT_EQ(exit.destination, 10);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  onto(z, exit);
  step();
  EXPECT_EQ(saved("mySoulx"), "0");
  EXPECT_EQ(saved("mySouly"), "0");
  steps(16);
  EXPECT_EQ(world_->roomIndex(), kDefault);
}

TEST_F(Exits, WithoutAnActiveSlotAnExitWritesNothingAndStillLeads) {
  play(0);
  Teleporter& exit = exitAt(400, 300, kEast, 192, 1440);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  onto(z, exit);
  steps(17);
  EXPECT_EQ(world_->roomIndex(), kEast);
  for (const char* file : {"savegame1.ini", "savegame2.ini", "savegame3.ini"}) EXPECT_FALSE(fileExists(file));
}

TEST_F(Exits, StairsLowerOnTheScreenAreDrawnInFront) {
  const CaveStairsDown& high = exitAt<CaveStairsDown>(200, 300, kWest, 0, 0);
  const CaveStairsDown& low = exitAt<CaveStairsDown>(200, 700, kWest, 0, 0);
  EXPECT_EQ(high.depthi, 10000 - 300);
  EXPECT_EQ(high.depth, high.depthi);
  EXPECT_LT(low.depth, high.depth);
}

// ---- The fade-in ----

class FadeIn : public StoryFixture {};

// Fully black in the room's first frame, then twelve lighter frames, then gone before its 14th is drawn.
TEST_F(FadeIn, OneBlackFrameTwelveLighterThenNothing) {
  startIn({{kFrom, "r_From", {{"StartUpDarkness", 0, 0, {}, "test"}}}});
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    step();
    const std::vector<rt::SpriteDraw> draws = spritesNamed("spr_Darkness");
    if (k == 14) {
      EXPECT_TRUE(draws.empty());
      EXPECT_TRUE(all<StartUpDarkness>().empty());
      continue;
    }
    ASSERT_EQ(draws.size(), 2u) << "in the room and on the overlay";
    for (const rt::SpriteDraw& d : draws) EXPECT_NEAR(d.alpha, std::min(1.0, 1.1 - 0.08 * k), 1e-9);
  }
}

// The black image, a hundred times its size about its centre, covers the screen wherever the view stands:
// in the room at the view's centre, and on the overlay at the same numbers taken as screen coordinates.
TEST_F(FadeIn, CoversTheWholeScreenWhereverTheViewStands) {
  startIn({{kFrom, "r_From"}});
  for (const auto& [vx, vy] : {std::pair{0.0, 0.0}, std::pair{1600.0, 1240.0}, std::pair{3600.0, 2400.0}}) {
    SCOPED_TRACE(vx);
    world_->view().x = vx;
    world_->view().y = vy;
    rt::create<StartUpDarkness>(0, 0);
    step();
    const std::vector<rt::SpriteDraw> draws = spritesNamed("spr_Darkness");
    ASSERT_EQ(draws.size(), 2u);
    for (const rt::SpriteDraw& d : draws) {
      const rt::Sprite& s = *d.sprite;
      EXPECT_LE(d.x - s.xOrigin * d.xScale, 0);
      EXPECT_GE(d.x + (s.width - s.xOrigin) * d.xScale, rt::kScreenWidth);
      EXPECT_LE(d.y - s.yOrigin * d.yScale, 0);
      EXPECT_GE(d.y + (s.height - s.yOrigin) * d.yScale, rt::kScreenHeight);
    }
    for (StartUpDarkness* f : all<StartUpDarkness>()) f->destroy();
  }
}

// ---- The way back to the menu ----

class Flee : public Exits {};

TEST_F(Flee, WritesTheReducedQuitSaveOfTheActiveSlotAndReturnsToTheMenu) {
  writeFile("savegame2.ini",
            "[STATS]\nused=1\nmySoulfireHearts=4\nequipOne=zippo\nequipTwo=sword\nsword=1\ndogtoy=1\nmyDeaths=7\n");
  GameMaster& master = play(2);
  const std::uint64_t controller = master.id();
  rt::create<FleePussyroad>(400, 300);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  z.mySoullevel = 3;
  z.myHeartsToLevel = 9;
  z.x = 410;
  z.y = 310;
  step();
  EXPECT_EQ(world_->roomIndex(), kMenu);
  const auto e = entries("savegame2.ini");
  EXPECT_EQ(e.at("STATS/mySoulfireHearts"), "4");
  EXPECT_EQ(e.at("STATS/mySoullevel"), "3");
  EXPECT_EQ(e.at("STATS/myHeartsToLevel"), "9");
  EXPECT_EQ(e.at("LOC/myRoom"), std::to_string(kFrom));
  // No checkpoint fire in this room: he comes back where he left.
  EXPECT_EQ(e.at("LOC/mySoulx"), "410");
  EXPECT_EQ(e.at("LOC/mySouly"), "310");
  EXPECT_EQ(e.at("STATS/equipOne"), "zippo");
  EXPECT_EQ(e.at("STATS/equipTwo"), "sword");
  EXPECT_EQ(e.at("STATS/sword"), "1");
  EXPECT_EQ(e.at("STATS/dogtoy"), "1");
  EXPECT_FALSE(fileExists("savegame1.ini"));
  EXPECT_FALSE(fileExists("savegame3.ini"));
  EXPECT_EQ(rt::count<SaveG_Button2>(), 0) << "no slot button is left from play";
  ASSERT_NE(rt::first<GameMaster>(), nullptr);
  EXPECT_EQ(rt::first<GameMaster>()->id(), controller) << "the controller stays";
}

TEST_F(Flee, TakesTheReentryPointFromTheRoomsFirstCheckpointFire) {
  play(1);
  rt::create<FleePussyroad>(400, 300);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  rt::create<Soulfire>(600, 200);
  rt::create<Soulfire>(900, 200);
  step();
  z.x = 410;
  z.y = 310;
  step();
  EXPECT_EQ(saved("mySoulx"), "600");
  EXPECT_EQ(saved("mySouly"), "260");
}

TEST_F(Flee, WithoutAnActiveSlotItWritesNothingAndStillReturns) {
  play(0);
  SaveG_Button1& button = *rt::create<SaveG_Button1>(0, 0);
  rt::create<FleePussyroad>(400, 300);
  Zudoz& z = zudoz(kAwayX, kAwayY);
  step();
  z.x = 410;
  z.y = 310;
  step();
  EXPECT_EQ(world_->roomIndex(), kMenu);
  EXPECT_TRUE(button.alive()) << "no slot button is destroyed";
  for (const char* file : {"savegame1.ini", "savegame2.ini", "savegame3.ini"}) EXPECT_FALSE(fileExists(file));
}

}  // namespace
