// The language and sound switches of the main menu over the real game, and the settings they keep in the
// three slot files.
#include <gtest/gtest.h>

#include "shell/GameMaster.h"
#include "shell/SettingSwitch.h"
#include "shell/VibraSwitch.h"
#include "tests/shell/GameFixture.h"

namespace {

using testing_support::GameFixture;

// Taps the two switches in the running menu and compares three places that must agree: the
// switch's frame, the controller's field and the text of the slot files. Steps common to both
// switches run as parameterised tests over one table. The plain tests cover what differs, such as
// stopping sound, and which file the settings come from. Slot files are written before start(),
// because the controller is expected to hold their settings right after it.
class Settings : public GameFixture {};

const char* const kFiles[] = {"savegame1.ini", "savegame2.ini", "savegame3.ini"};

struct SwitchCase {
  const char* name;
  double x, y;
  const char* key;
  // A pointer to member, so one test body can read either field of the controller through ->*
  // without knowing which switch it tests.
  double GameMaster::*setting;
  // Also the expected setting, since frame and setting share their numbers: 0 for language, 1 for
  // sound.
  double startFrame;  // with no files
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};
const SwitchCase kSwitches[] = {
    {"Language", 730, 100, "language", &GameMaster::language, 0},
    {"Sound", 730, 200, "sound", &GameMaster::sound, 1},
};

class Switches : public GameFixture, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  const rt::Instance* switchAt(double x, double y) const {
    // The coordinates are compared exactly and the type check leaves out anything else standing
    // there. The result is null when no live switch is at that spot, so callers assert on it
    // before use.
    for (const rt::Instance* i : world_->instances())
      if (i->alive() && i->x == x && i->y == y && (i->is<LanguageSwitch>() || i->is<SoundSwitch>())) return i;
    return nullptr;
  }
  std::string valueIn(const char* file, const char* key) const {
    const auto e = entries(file);
    const auto it = e.find(std::string("STATS/") + key);
    // The word can equal neither "0" nor "1", so an absent key fails the comparison and names its
    // reason in the output.
    return it == e.end() ? "missing" : it->second;
  }
};

TEST_P(Switches, ShowTheSettingOfTheFirstFileAndTwoTapsBringEveryFileToTheSameValue) {
  const SwitchCase c = GetParam();
  // The files disagree, as an edited or old set might.
  writeFile("savegame2.ini", std::string("[STATS]\n") + c.key + "=" + (c.startFrame == 1 ? "0" : "1") + "\nused=1\n");
  start();
  const rt::Instance* sw = switchAt(c.x, c.y);
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->frameIndex, c.startFrame);
  EXPECT_EQ(sw->frameSpeed, 0);
  EXPECT_EQ(rt::first<GameMaster>()->*c.setting, c.startFrame);

  tap(c.x, c.y);
  // Swaps 0 and 1: language goes from 0 to 1, sound from 1 to 0.
  const double flipped = 1 - c.startFrame;
  EXPECT_EQ(sw->frameIndex, flipped);
  EXPECT_EQ(rt::first<GameMaster>()->*c.setting, flipped);
  // The second file began with the opposite value, so flipping each file on its own would leave it
  // different. For sound it held 0 and the setting was 1; after the tap all three must hold 0. The
  // first and third files did not exist before and must now have the key.
  for (const char* f : kFiles) EXPECT_EQ(valueIn(f, c.key), flipped == 1 ? "1" : "0") << f;
  EXPECT_EQ(valueIn("savegame2.ini", "used"), "1") << "a switch writes its own key only";

  tap(c.x, c.y);
  EXPECT_EQ(sw->frameIndex, c.startFrame);
  EXPECT_EQ(rt::first<GameMaster>()->*c.setting, c.startFrame);
  for (const char* f : kFiles) EXPECT_EQ(valueIn(f, c.key), c.startFrame == 1 ? "1" : "0") << f;
}

TEST_P(Switches, AStoredValueOtherThanZeroOrOneShowsZeroAndATapChangesNothing) {
  const SwitchCase c = GetParam();
  const std::string first = std::string("[STATS]\n") + c.key + "=5\n";
  writeFile("savegame1.ini", first);
  start();
  const rt::Instance* sw = switchAt(c.x, c.y);
  ASSERT_NE(sw, nullptr);
  // For sound this differs from the frame without files, which is 1, so the stored 5 is not simply
  // treated as missing.
  EXPECT_EQ(sw->frameIndex, 0);
  tap(c.x, c.y);
  EXPECT_EQ(sw->frameIndex, 0);
  EXPECT_EQ(rt::first<GameMaster>()->*c.setting, 5);
  // Compares the raw text, so even writing the same value back in another layout would fail.
  EXPECT_EQ(fileText("savegame1.ini"), first);
  EXPECT_FALSE(fileExists("savegame2.ini"));
  EXPECT_FALSE(fileExists("savegame3.ini"));
}

INSTANTIATE_TEST_SUITE_P(EachSwitch, Switches, ::testing::ValuesIn(kSwitches),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Settings, TheSoundSwitchStopsAllSoundWhenTurnedOffAndStartsNothingWhenTurnedOn) {
  start();
  step();
  ASSERT_TRUE(playing("snd_introFanfare"));
  // A second, looping sound besides the fanfare, so the switch has to stop more than the menu's
  // own music.
  rt::audio().play(rt::Sounds::get("snd_DesertMusic"), true);
  tap(730, 200);
  EXPECT_FALSE(playing("snd_introFanfare"));
  EXPECT_FALSE(playing("snd_DesertMusic"));
  tap(730, 200);
  EXPECT_EQ(rt::first<GameMaster>()->sound, 1);
  // The setting is back at 1, yet the fanfare that the first tap stopped must stay silent.
  EXPECT_FALSE(playing("snd_introFanfare"));
}

TEST_F(Settings, TheLanguageSwitchLeavesSoundAlone) {
  start();
  step();
  tap(730, 100);
  EXPECT_TRUE(playing("snd_introFanfare"));
}

TEST_F(Settings, OnlyTheFirstFileHoldsTheSettings) {
  // Both files hold the opposite of every value expected below, so a setting taken from either
  // would show.
  writeFile("savegame2.ini", "[STATS]\nlanguage=1\nsound=0\nvibration=1\n");
  writeFile("savegame3.ini", "[STATS]\nlanguage=1\nsound=0\nvibration=1\n");
  start();
  const GameMaster* master = rt::first<GameMaster>();
  EXPECT_EQ(master->language, 0);
  EXPECT_EQ(master->sound, 1);
  EXPECT_EQ(master->vibration, 0);
  EXPECT_TRUE(playing("snd_introFanfare"));
}

TEST_F(Settings, SoundOffInTheFirstFileMeansNoFanfare) {
  // Each value is the reverse of what the menu has without files (sound 1, language 0, vibration
  // 0), so none can pass by default.
  writeFile("savegame1.ini", "[STATS]\nsound=0\nlanguage=1\nvibration=1\n");
  start();
  const GameMaster* master = rt::first<GameMaster>();
  EXPECT_EQ(master->language, 1);
  EXPECT_EQ(master->sound, 0);
  EXPECT_EQ(master->vibration, 1);
  EXPECT_FALSE(playing("snd_introFanfare"));
}

TEST_F(Settings, NoVibrationSwitchIsEverShown) {
  writeFile("savegame1.ini", "[STATS]\nvibration=1\n");
  start();
  // Counted before and after a step, to catch a switch created by the start as well as one created
  // in the first frame.
  EXPECT_EQ(rt::count<VibraSwitch>(), 0);
  step();
  EXPECT_EQ(rt::count<VibraSwitch>(), 0);
  EXPECT_EQ(entries("savegame1.ini").at("STATS/vibration"), "1");
}

}  // namespace
