// The slot menu through the real zudoz-sim binary: choosing a slot with --slot, going on to a room, and
// leaving the game from the menu by a scripted key or by closing the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/shell/GameFixture.h"
#include "tests/support/RunSim.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One finished run of the binary: its exit code and its printed lines, parsed. The -1 stands until
// a run has filled it in and is no status a process can exit with.
struct SimRun {
  int exitCode = -1;
  std::vector<json> lines;
};

// A printed line that is not JSON makes json::parse throw, which fails the test, so every caller
// also checks the output's form.
SimRun sim(const std::string& args) {
  const testing_support::SimResult raw = testing_support::runSim(args);
  SimRun r{raw.exitCode, {}};
  for (const std::string& line : raw.lines) r.lines.push_back(json::parse(line));
  return r;
}

class SlotScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts the tests of this process, while the process id keeps test processes running side by
    // side apart: process 4711 uses zudoz-scenario-4711-1, then -2.
    static int serial = 0;
    saves_ =
        fs::temp_directory_path() / ("zudoz-scenario-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    // Process ids come round again, and a slot file left under the same name would turn a new slot
    // into a used one.
    fs::remove_all(saves_);
    fs::create_directories(saves_);
  }
  void TearDown() override { fs::remove_all(saves_); }
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // binary starts.
  void write(const std::string& name, const std::string& text) { std::ofstream(saves_ / name) << text; }
  // A missing file reads as empty text and gives an empty map, on which at() throws.
  std::map<std::string, std::string> entries(const std::string& name) {
    std::ifstream in(saves_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return testing_support::iniEntries(s.str());
  }
  std::string saves() const { return "--saves " + saves_.string(); }
  fs::path saves_;
};

// One room for each printed line, which is one for each frame only when the run was given --every
// 1.
std::vector<std::string> roomsByFrame(const SimRun& r) {
  std::vector<std::string> rooms;
  for (const json& line : r.lines) rooms.push_back(line["room"]);
  return rooms;
}

TEST_F(SlotScenario, EachSlotStartsANewGameAsItsKeyDoes) {
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const SimRun r = sim(saves() + " --slot " + std::to_string(slot) + " --frames 3 --every 1 --watch GameMaster");
    ASSERT_EQ(r.exitCode, 0);
    // Frame 1 ends still in the menu; the choice takes effect in frame 2, which ends in the intro.
    EXPECT_EQ(roomsByFrame(r), (std::vector<std::string>{"r_MainMenu", "r_Intro", "r_Intro"}));
    EXPECT_EQ(r.lines.back()["instances"][0]["activeSavegame"], slot);
    EXPECT_EQ(entries("savegame" + std::to_string(slot) + ".ini").at("STATS/used"), "1");
  }
}

TEST_F(SlotScenario, ARoomGivenWithASlotFollowsTheChoice) {
  const SimRun r = sim(saves() + " --slot 2 --room r_Desert --frames 4 --every 1 --watch SaveG_Button2");
  ASSERT_EQ(r.exitCode, 0);
  // The intro is passed through for one frame even with a room given: frame 2 ends there, frame 3
  // in the desert.
  EXPECT_EQ(roomsByFrame(r), (std::vector<std::string>{"r_MainMenu", "r_Intro", "r_Desert", "r_Desert"}));
  // Must hold before element 0 is read below.
  ASSERT_EQ(r.lines.back()["instances"].size(), 1u) << "the live slot copy came along";
  EXPECT_EQ(r.lines.back()["instances"][0]["used"], 1);
}

TEST_F(SlotScenario, AUsedSlotContinuesInItsRoom) {
  // Room 2 is the desert, and used=1 makes the choice continue the slot instead of starting it in
  // the intro.
  write("savegame3.ini", "[STATS]\nused=1\n[LOC]\nmyRoom=2\n");
  const SimRun r = sim(saves() + " --slot 3 --frames 2");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines.back()["room"], "r_Desert");
}

TEST_F(SlotScenario, AUsedSlotWhoseRoomIsTheMenuContinuesInTheDesert) {
  // Room 0 is the menu itself, which is no room to continue in.
  write("savegame1.ini", "[STATS]\nused=1\n[LOC]\nmyRoom=0\n");
  const SimRun r = sim(saves() + " --slot 1 --frames 5");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines.back()["room"], "r_Desert");
}

TEST_F(SlotScenario, EscapeInTheMenuStoresTheSettingsAndEndsTheRun) {
  // Each script line starts with the frame its event belongs to. Leaving acts on the release, so
  // the run ends in frame 2 of the 100 allowed.
  write("input.txt", "1 key down Escape\n2 key up Escape\n");
  const SimRun r = sim(saves() + " --frames 100 --input " + (saves_ / "input.txt").string());
  ASSERT_EQ(r.exitCode, 0);
  // Without --every only the last frame is printed, so its number tells when the run ended.
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0]["frame"], 2);
  // The whole map is compared: the three settings are written and no STATS/used, so the slot stays
  // a new one.
  EXPECT_EQ(entries("savegame1.ini"), (std::map<std::string, std::string>{
                                          {"STATS/language", "0"}, {"STATS/sound", "1"}, {"STATS/vibration", "0"}}));
}

TEST_F(SlotScenario, ClosingTheWindowInTheMenuStoresTheSettingsAndEndsTheRun) {
  write("savegame1.ini", "[STATS]\nused=1\nlanguage=1\n");
  write("input.txt", "3 quit\n");
  const SimRun r = sim(saves() + " --frames 100 --input " + (saves_ / "input.txt").string());
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0]["frame"], 3);
  // The stored language and the used mark survive; sound and vibration, absent before, are added
  // with their defaults.
  EXPECT_EQ(entries("savegame1.ini"),
            (std::map<std::string, std::string>{
                {"STATS/used", "1"}, {"STATS/language", "1"}, {"STATS/sound", "1"}, {"STATS/vibration", "0"}}));
}

// In the intro there is no Zudoz and no quit save: the slot keeps what the slot choice wrote.
TEST_F(SlotScenario, ClosingTheWindowWhereEscapeIsRefusedWritesNothingMore) {
  // A run without input gives the reference: what the slot choice alone leaves in the file.
  ASSERT_EQ(sim(saves() + " --slot 2 --frames 10").exitCode, 0);
  const auto chosen = entries("savegame2.ini");
  // Otherwise the second run would find a used slot and continue it rather than enter the intro.
  fs::remove(saves_ / "savegame2.ini");
  write("input.txt", "10 quit\n");
  const SimRun r = sim(saves() + " --slot 2 --frames 100 --every 1 --input " + (saves_ / "input.txt").string());
  ASSERT_EQ(r.exitCode, 0);
  // With --every 1, ten lines show that the quit ended the run in its own frame, 10.
  ASSERT_EQ(r.lines.size(), 10u);
  EXPECT_EQ(r.lines.back()["room"], "r_Intro");
  EXPECT_EQ(entries("savegame2.ini"), chosen);
  EXPECT_FALSE(fs::exists(saves_ / "savegame1.ini")) << "nor the settings: they are stored from the menu";
}

TEST_F(SlotScenario, OnlySlotsOneToThreeCanBeChosen) {
  // 0 and 4 lie just outside the range and x is no number; each ends the binary with code 2.
  for (const char* bad : {"0", "4", "x"}) EXPECT_EQ(sim(saves() + " --slot " + bad).exitCode, 2) << bad;
}

}  // namespace
