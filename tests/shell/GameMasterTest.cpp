// The game controller over the real game: leaving play with the quit save and the three frames back to the
// menu, the refusals, leaving the game from the menu, and closing the window in either.
#include <gtest/gtest.h>

#include <optional>

#include "player/Zudoz.h"
#include "player/hud/CantRest.h"
#include "player/touch/Stopper_Parent.h"
#include "runtime/store/Store.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotKeys.h"
#include "tests/shell/GameFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::GameFixture;

// A child of the stopper parent, as the touch controls' blockers will be.
class TestStopper : public Stopper_Parent {
  RT_OBJECT(TestStopper, Stopper_Parent)
};
RT_REGISTER(TestStopper)

// Asks for a room change in its end handler, after the controller's, in the frame it is told to.
class TestRoomAsker : public rt::Instance {
  RT_OBJECT(TestRoomAsker, rt::Instance)
 public:
  std::uint64_t askInFrame = 0;
  int room = 1;
  void onEndFrame() override {
    if (rt::world().frame() != askInFrame) return;
    rt::world().gotoRoom(room);  // straight to the runtime, as any game code may
    sawController() = rt::first<GameMaster>() != nullptr;
  }
  // Outlives the asker, which ends with its room.
  static bool& sawController() {
    static bool saw = true;
    return saw;
  }
};
RT_REGISTER(TestRoomAsker)

constexpr double kZx = 300, kZy = 200;

const std::string kSlotOne =
    "[STATS]\nused=1\nmyDeaths=1\nsword=1\nzippo=1\nfuel=1\nmySoulfireHearts=4\nmySoullevel=2\n[LOC]\nmyRoom=2\n"
    "LETTERREAD=1\n";  // the family letter is read: no key of these tests is taken for dismissing it

class Quit : public GameFixture {
 protected:
  // Continues slot 1 into the desert and puts the player there.
  Zudoz& play() {
    writeFile("savegame1.ini", kSlotOne);
    start();
    pressAndRelease(rt::Key::Num1);
    EXPECT_EQ(world_->roomIndex(), 2);
    removeTheFiresPlayer();
    return makeZudoz(kZx, kZy);
  }
  // The desert's checkpoint fire makes a player as the room starts; these tests place their own.
  static void removeTheFiresPlayer() {
    rt::each<Zudoz>([](Zudoz& z) { z.destroy(); });
  }
  Zudoz& makeZudoz(double x, double y) {
    Zudoz& z = *rt::create<Zudoz>(x, y);
    z.myDeaths = 3;
    z.mySoullevel = 2;
    z.myHeartsToLevel = 5;
    z.storedHearts = 6;
    z.equipOne = "zippo";
    z.equipTwo = "sword";
    return z;
  }
  GameMaster& master() { return *rt::first<GameMaster>(); }
  void closeWindow() { step({{rt::InputEvent::Kind::Quit}}); }
  std::uint64_t controllerId() { return rt::first<GameMaster>() ? rt::first<GameMaster>()->id() : 0; }
};

// The quit save on top of what the file held, with the keys the player's own save sync writes in every frame.
std::map<std::string, std::string> quitSaved() {
  auto e = testing_support::iniEntries(kSlotOne);
  e["STATS/curHearts"] = "3";
  e["STATS/myDeaths"] = "3";
  e["STATS/mySoulfireHearts"] = "4";
  e["STATS/mySoullevel"] = "2";
  e["STATS/myHeartsToLevel"] = "5";
  e["STATS/myStoredHearts"] = "6";
  e["LOC/myRoom"] = "2";
  e["LOC/mySoulx"] = "300";
  e["LOC/mySouly"] = "200";
  e["STATS/equipOne"] = "zippo";
  e["STATS/equipTwo"] = "sword";
  e["STATS/sword"] = "1";
  e["STATS/bomerang"] = "0";
  e["STATS/zippo"] = "1";
  e["STATS/dogtoy"] = "0";
  e["STATS/fuel"] = "1";
  return e;
}

class QuitKey : public Quit, public ::testing::WithParamInterface<rt::Key> {};

TEST_P(QuitKey, SavesAtOnceAndReachesTheMenuAtTheEndOfTheSecondFrameAfterTheRelease) {
  play();
  rt::create<TestStopper>(0, 0);
  rt::create<Stopper_Parent>(0, 0);
  rt::audio().play(rt::Sounds::get("snd_DesertMusic"), true);
  const std::uint64_t before = controllerId();
  keyDown(GetParam());
  EXPECT_EQ(rt::count<SaveG_Button1>(), 1);

  keyUp(GetParam());  // the first of the three frames
  EXPECT_EQ(entries("savegame1.ini"), quitSaved());
  EXPECT_EQ(rt::count<SaveG_Button1>() + rt::count<SaveG_Button2>() + rt::count<SaveG_Button3>(), 0);
  EXPECT_EQ(rt::count<Stopper_Parent>(), 0);
  EXPECT_EQ(master().timerActive, 1);
  EXPECT_EQ(master().timer, 1);
  EXPECT_EQ(world_->roomIndex(), 2);

  step();
  EXPECT_EQ(world_->roomIndex(), 2) << "play goes on until the third frame ends";
  EXPECT_EQ(master().timer, 2);
  EXPECT_TRUE(playing("snd_DesertMusic"));

  step();
  EXPECT_EQ(world_->roomIndex(), 0);
  EXPECT_NE(controllerId(), before) << "the menu makes a new controller";
  EXPECT_EQ(master().timerActive, 0);
  EXPECT_EQ(master().activeSavegame, 0);
  EXPECT_FALSE(playing("snd_DesertMusic"));
  EXPECT_TRUE(playing("snd_introFanfare"));
  EXPECT_EQ(rt::count<SaveG_Button1>(), 1);
  EXPECT_EQ(rt::count<Zudoz>(), 0);
  EXPECT_EQ(entries("savegame1.ini"), quitSaved()) << "nothing wrote the slot after the quit save";
}

INSTANTIATE_TEST_SUITE_P(EscapeAndBack, QuitKey, ::testing::Values(rt::Key::Escape, rt::Key::Backspace),
                         [](const auto& p) { return std::string(rt::keyName(p.param)); });

struct Refusal {
  const char* name;
  int zudozCount;
  std::optional<double> dangerGap;  // from the player to the marker's box
  bool leaves;
  bool dead = false;  // he has just died: the file holds his death, which a quit save would take back
  friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

const Refusal kRefusals[] = {
    {"OnePlayer", 1, std::nullopt, true},
    {"NoPlayer", 0, std::nullopt, false},
    {"TwoPlayers", 2, std::nullopt, false},
    {"DangerAt29Px", 1, 29, false},
    {"DangerAt31Px", 1, 31, true},
    {"DangerOverThePlayer", 1, -16, false},
    {"DeadPlayer", 1, std::nullopt, false, true},
};

class QuitRule : public Quit, public ::testing::WithParamInterface<Refusal> {
 protected:
  // Plays slot 1 with the case's players and danger; returns the slot file as their save sync keeps it.
  std::string playTheCase() {
    const Refusal r = GetParam();
    writeFile("savegame1.ini", kSlotOne);
    start();
    pressAndRelease(rt::Key::Num1);
    removeTheFiresPlayer();
    for (int i = 0; i < r.zudozCount; ++i) makeZudoz(kZx + 100 * i, kZy).curHearts = r.dead ? -2 : 3;
    // The marker's box is 32 px wide around its position.
    if (r.dangerGap) rt::create<DangerZone>(kZx + 16 + *r.dangerGap, kZy);
    rt::create<TestStopper>(0, 0);
    step();  // the players' save sync has written what it writes in every frame, or his death
    return fileText("savegame1.ini");
  }
};

TEST_P(QuitRule, NeedsExactlyOnePlayerAndNoDangerWithin30Px) {
  const Refusal r = GetParam();
  const std::string before = playTheCase();
  pressAndRelease(rt::Key::Escape);
  steps(2);
  if (r.leaves) {
    EXPECT_EQ(world_->roomIndex(), 0);
    EXPECT_NE(fileText("savegame1.ini"), before);
    return;
  }
  EXPECT_EQ(world_->roomIndex(), 2);
  EXPECT_EQ(master().timerActive, 0);
  EXPECT_EQ(fileText("savegame1.ini"), before);
  EXPECT_EQ(rt::count<SaveG_Button1>(), 1);
  EXPECT_EQ(rt::count<TestStopper>(), 1);
}

// Closing the window saves where Escape would leave, and closes everywhere.
TEST_P(QuitRule, ClosingTheWindowSavesWhereEscapeWouldLeave) {
  const Refusal r = GetParam();
  const std::string before = playTheCase();
  closeWindow();
  EXPECT_TRUE(world_->ended());
  if (r.leaves)
    EXPECT_EQ(entries("savegame1.ini"), quitSaved());
  else
    EXPECT_EQ(fileText("savegame1.ini"), before) << "nothing beyond the save sync of every frame";
}

// Where he cannot rest, Backspace says so: the rest notice answers danger and death alike (not the count of
// players, which is no matter of where he stands).
TEST_P(QuitRule, BackspaceWhereHeCannotRestShowsTheRestNotice) {
  const Refusal r = GetParam();
  playTheCase();
  pressAndRelease(rt::Key::Backspace);
  const bool cannotRest = r.dead || (r.dangerGap && !r.leaves);
  EXPECT_EQ(rt::count<CantRest>(), cannotRest ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitRule, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Quit, ClosingTheWindowInPlayWritesTheQuitSave) {
  play();
  step();
  ASSERT_NE(entries("savegame1.ini"), quitSaved()) << "the save sync of every frame alone does not write it";
  closeWindow();
  EXPECT_TRUE(world_->ended());
  EXPECT_EQ(entries("savegame1.ini"), quitSaved());
}

TEST_F(Quit, ClosingTheWindowDuringAReturnKeepsItsQuitSave) {
  Zudoz& z = play();
  pressAndRelease(rt::Key::Escape);
  const std::string saved = fileText("savegame1.ini");
  z.x = 500;
  closeWindow();
  EXPECT_TRUE(world_->ended());
  EXPECT_EQ(fileText("savegame1.ini"), saved);
}

TEST_F(Quit, ClosingTheWindowInTheMenuStoresTheSettings) {
  writeFile("savegame1.ini", "[STATS]\nused=1\nmyDeaths=7\n");
  start();
  tap(730, 100);  // German, written by the switch itself
  ASSERT_EQ(entries("savegame1.ini").count("STATS/vibration"), 0u);
  closeWindow();
  EXPECT_TRUE(world_->ended());
  EXPECT_EQ(entries("savegame1.ini"), (std::map<std::string, std::string>{{"STATS/language", "1"},
                                                                          {"STATS/sound", "1"},
                                                                          {"STATS/vibration", "0"},
                                                                          {"STATS/used", "1"},
                                                                          {"STATS/myDeaths", "7"}}));
}

TEST_F(Quit, ASecondReleaseDuringTheReturnDoesNothing) {
  Zudoz& z = play();
  pressAndRelease(rt::Key::Escape);
  const std::string saved = fileText("savegame1.ini");
  z.x = 500;
  pressAndRelease(rt::Key::Backspace);  // the second and third frames of the return
  EXPECT_EQ(world_->roomIndex(), 0) << "the return keeps its timing";
  EXPECT_EQ(fileText("savegame1.ini"), saved);
}

class QuitOvertaken : public Quit, public ::testing::WithParamInterface<int> {};

TEST_P(QuitOvertaken, ARoomChangeAskedForDuringTheReturnIsIgnored) {
  play();
  TestRoomAsker& asker = *rt::create<TestRoomAsker>(0, 0);
  TestRoomAsker::sawController() = true;
  keyDown(rt::Key::Escape);
  asker.askInFrame = world_->frame() + 1 + GetParam();  // 0: the frame of the release
  keyUp(rt::Key::Escape);
  step();
  EXPECT_EQ(world_->roomIndex(), 2);
  step();
  EXPECT_EQ(world_->roomIndex(), 0);
  EXPECT_EQ(entries("savegame1.ini"), quitSaved());
  if (GetParam() == 2) {
    EXPECT_FALSE(TestRoomAsker::sawController()) << "a controller that ended itself reads as missing";
  }
}

INSTANTIATE_TEST_SUITE_P(InEachFrameOfTheReturn, QuitOvertaken, ::testing::Values(0, 1, 2));

TEST_F(Quit, RoomChangesOutsideAReturnGoThrough) {
  play();
  TestRoomAsker& asker = *rt::create<TestRoomAsker>(0, 0);
  asker.askInFrame = world_->frame() + 1;
  step();
  EXPECT_EQ(world_->roomName(), "r_Intro");
}

TEST_F(Quit, WithoutALiveSlotCopyTheQuitSaveHoldsThePlayersKeysOnly) {
  writeFile("savegame1.ini", "[STATS]\nmySoullevel=2\n[LOC]\nLETTERREAD=1\n");
  start(2);
  GameMaster& gm = *rt::create<GameMaster>(0, 0);
  gm.activeSavegame = 1;
  removeTheFiresPlayer();
  makeZudoz(kZx, kZy);
  pressAndRelease(rt::Key::Escape);
  std::map<std::string, std::string> expected = quitSaved();
  for (const char* key : {"used", "mySoulfireHearts", "sword", "bomerang", "zippo", "dogtoy", "fuel"})
    expected.erase(std::string("STATS/") + key);
  EXPECT_EQ(entries("savegame1.ini"), expected);
  steps(2);
  EXPECT_EQ(world_->roomIndex(), 0);
}

TEST_F(Quit, WithoutAChosenSlotNothingIsSaved) {
  start(2);
  rt::create<GameMaster>(0, 0);
  removeTheFiresPlayer();
  makeZudoz(kZx, kZy);
  pressAndRelease(rt::Key::Escape);
  steps(2);
  EXPECT_EQ(world_->roomIndex(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(Quit, AHandTextThatCouldBreakTheFileReadsBackAsWritten) {
  Zudoz& z = play();
  const std::string odd = "zippo\n[LOC]\nmyRoom=9\r\\n = ]";
  z.equipOne = odd;
  pressAndRelease(rt::Key::Escape);
  landWrites();
  rt::Store fresh(folder_);
  fresh.open("savegame1.ini");
  using shell::key::equipOne, shell::key::equipTwo, shell::key::myRoom;
  EXPECT_EQ(fresh.readText(equipOne.section, equipOne.name, "?"), odd);
  EXPECT_EQ(fresh.readReal(myRoom.section, myRoom.name, -1), 2);
  EXPECT_EQ(fresh.readText(equipTwo.section, equipTwo.name, "?"), "sword");
  fresh.close();
}

TEST_F(Quit, LeavingFromTheMenuWritesTheSettingsIntoTheFirstFileAndEndsTheGame) {
  start();
  step();
  pressAndRelease(rt::Key::Escape);
  EXPECT_TRUE(world_->ended());
  EXPECT_EQ(entries("savegame1.ini"), (std::map<std::string, std::string>{
                                          {"STATS/language", "0"}, {"STATS/sound", "1"}, {"STATS/vibration", "0"}}));
  EXPECT_FALSE(fileExists("savegame2.ini"));
  EXPECT_FALSE(fileExists("savegame3.ini"));
}

TEST_F(Quit, LeavingFromTheMenuKeepsTheRestOfTheFirstFile) {
  writeFile("savegame1.ini", "[STATS]\nvibration=1\nused=1\nmyDeaths=7\n");
  start();
  tap(730, 100);  // German
  pressAndRelease(rt::Key::Backspace);
  EXPECT_TRUE(world_->ended());
  EXPECT_EQ(entries("savegame1.ini"), (std::map<std::string, std::string>{{"STATS/language", "1"},
                                                                          {"STATS/sound", "1"},
                                                                          {"STATS/vibration", "1"},
                                                                          {"STATS/used", "1"},
                                                                          {"STATS/myDeaths", "7"}}));
}

TEST_F(Quit, TheBellCoolDownLastsAThousandFrames) {
  start();
  master().bellTimer = 500;
  steps(999);
  EXPECT_EQ(master().bellTimer, 0.5);
  step();
  EXPECT_EQ(master().bellTimer, 0);
  step();
  EXPECT_EQ(master().bellTimer, 0);
}

}  // namespace
