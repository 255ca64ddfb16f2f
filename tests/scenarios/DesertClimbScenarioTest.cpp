// The desert climb through the real zudoz-sim binary: continuing a slot into it makes Zudoz at the re-entry
// point with the slot's record, the keys walk him with the exact steps, the walls stop him, and the slot file
// afterwards holds exactly what the player's save sync writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/shell/GameFixture.h"
#include "tests/support/RunSim.h"
#include "tests/support/SimLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kMotion = 6 - 0.8643;

// A slot in use whose player left off in the desert climb, at the foot of the climb.
const std::string kClimbSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nmyStoredHearts=2\nmyDeaths=1\nmySoullevel=2\nmaxStamina=120\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=820\n";

class DesertClimbScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-climb-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
    std::ofstream(saves_ / "savegame1.ini") << kClimbSlot;
  }
  void TearDown() override { fs::remove_all(saves_); }

  // Runs the slot into the climb with the given input lines; one JSON line per frame, Zudoz watched (and
  // whatever more the extra options ask for).
  std::vector<json> run(int frames, const std::string& input, const std::string& extra = "") {
    std::ofstream(saves_ / "input.txt") << input;
    const auto r =
        testing_support::runSim("--slot 1 --saves " + saves_.string() + " --frames " + std::to_string(frames) +
                                " --every 1 --watch Zudoz --input " + (saves_ / "input.txt").string() + " " + extra);
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }
  std::map<std::string, std::string> slot() const { return testing_support::fileEntries(saves_ / "savegame1.ini"); }
  static const json& zudozIn(const json& line) { return line["instances"].at(0); }
  // The watched Zudoz of a frame, if the frame has one.
  static const json* zudozOf(const json& line) { return testing_support::instanceIn(line, "Zudoz"); }
  static int countIn(const json& line, const std::string& type) {
    int n = 0;
    for (const json& i : line["instances"]) n += i["type"] == type;
    return n;
  }

  fs::path saves_;
};

TEST_F(DesertClimbScenario, ContinuingTheSlotMakesZudozAtTheReEntryPoint) {
  const auto lines = run(4, "");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]["room"], "r_Desert_Climb");
  ASSERT_EQ(lines[2]["instances"].size(), 1u) << "one Zudoz, made by the room";
  const json& z = zudozIn(lines[2]);
  EXPECT_EQ(z["x"], 860);
  EXPECT_EQ(z["y"], 820);
  EXPECT_EQ(z["curHearts"], 5);
  EXPECT_EQ(z["storedHearts"], 2);
  EXPECT_EQ(z["myDeaths"], 1);
  EXPECT_EQ(z["maxStamina"], 120);
  EXPECT_EQ(z["curStamina"], 120);
  EXPECT_EQ(z["staminaRegen"], 0.75);
}

TEST_F(DesertClimbScenario, ANewSlotSentToTheClimbStartsWhereAJourneyStarts) {
  fs::remove(saves_ / "savegame1.ini");
  const auto r = testing_support::runSim("--slot 1 --room r_Desert_Climb --saves " + saves_.string() +
                                         " --frames 6 --watch Zudoz");
  ASSERT_EQ(r.exitCode, 0);
  const json last = json::parse(r.lines.back());
  EXPECT_EQ(last["room"], "r_Desert_Climb");
  ASSERT_EQ(last["instances"].size(), 1u);
  EXPECT_EQ(last["instances"][0]["x"], 860);
  EXPECT_EQ(last["instances"][0]["y"], 820);
  EXPECT_EQ(last["instances"][0]["curHearts"], 3);
  EXPECT_EQ(slot().at("LOC/myRoom"), "3");
}

TEST_F(DesertClimbScenario, TheKeysWalkHimAndTheWallsStopHim) {
  // Right along the foot of the climb until the canyon's side stops him, then up.
  const auto lines = run(60, "5 key down D\n45 key up D\n46 key down Up\n50 key up Up\n");
  const json& before = zudozIn(lines[3]);
  const json& first = zudozIn(lines[4]);
  EXPECT_NEAR(first["x"].get<double>() - before["x"].get<double>(), 6 + kMotion, 1e-9);
  EXPECT_EQ(first["y"], before["y"]);
  double farthest = 0;
  for (size_t f = 4; f < 44; ++f) farthest = std::max(farthest, zudozIn(lines[f])["x"].get<double>());
  EXPECT_LT(farthest, 38 * 32 - 10) << "the canyon's east side holds him";
  const json& stopped = zudozIn(lines[44]);
  const json& climbed = zudozIn(lines[48]);
  EXPECT_LT(climbed["y"].get<double>(), stopped["y"].get<double>() - 20);
  EXPECT_EQ(climbed["curStamina"], 120) << "walking by keys is free";
}

TEST_F(DesertClimbScenario, AfterTheWalkTheSlotHoldsWhatTheSyncWrites) {
  run(40, "5 key down A\n20 key up A\n21 key down W\n30 key up W\n");
  auto expected = testing_support::iniEntries(kClimbSlot);
  expected["STATS/equipOne"] = "nothing";
  expected["STATS/equipTwo"] = "nothing";
  EXPECT_EQ(slot(), expected);
}

// Closing the window in play writes the quit save: he continues where he stood, not at the slot's old place.
TEST_F(DesertClimbScenario, ClosingTheWindowKeepsWhereHeStood) {
  const auto lines = run(100, "5 key down A\n20 key up A\n21 key down W\n30 key up W\n35 quit\n");
  ASSERT_EQ(lines.size(), 35u) << "the run ends with the frame of the close";
  const json& z = zudozIn(lines.back());
  ASSERT_NE(z["x"], 860);
  std::map<std::string, std::string> saved = slot();
  EXPECT_NEAR(std::stod(saved["LOC/mySoulx"]), z["x"].get<double>(), 1e-9);
  EXPECT_NEAR(std::stod(saved["LOC/mySouly"]), z["y"].get<double>(), 1e-9);
  saved.erase("LOC/mySoulx");
  saved.erase("LOC/mySouly");
  // The rest: what the slot held, the hands the save sync writes, and the quit save's record of him and of
  // the live slot copy.
  auto expected = testing_support::iniEntries(kClimbSlot);
  expected.erase("LOC/mySoulx");
  expected.erase("LOC/mySouly");
  expected["STATS/equipOne"] = "nothing";
  expected["STATS/equipTwo"] = "nothing";
  expected["STATS/myHeartsToLevel"] = "3";
  for (const char* key : {"mySoulfireHearts", "sword", "bomerang", "zippo", "dogtoy", "fuel"})
    expected[std::string("STATS/") + key] = "0";
  EXPECT_EQ(saved, expected);
}

// Armed with the sword in the right hand and the lighter in the left: a swing lives for its six frames, a
// held Ctrl throws a stream, his own flames never burn him, and both cost stamina.
TEST_F(DesertClimbScenario, ArmedHeSwingsAndThrowsFlamesThatSpareHim) {
  std::ofstream(saves_ / "savegame1.ini")
      << "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nmaxStamina=120\nsword=1\nzippo=1\nequipOne=zippo\n"
         "equipTwo=sword\n[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfireRoom=2\n";
  const auto lines = run(60, "10 key down Space\n11 key up Space\n25 key down Ctrl\n40 key up Ctrl\n",
                         "--watch Sword --watch Flame_small");
  ASSERT_EQ(lines.size(), 60u);
  int swordFrames = 0, mostFlames = 0;
  for (const json& line : lines) {
    swordFrames += countIn(line, "Sword");
    mostFlames = std::max(mostFlames, countIn(line, "Flame_small"));
    if (const json* z = zudozOf(line)) {
      EXPECT_EQ((*z)["fireHits"], 0) << line["frame"];
    }
  }
  // One swing of six ends of frame: it is seen after the first five and is gone after the sixth.
  EXPECT_EQ(swordFrames, 5);
  EXPECT_GE(mostFlames, 10) << "a stream, a flame a frame";
  ASSERT_NE(zudozOf(lines[40]), nullptr);
  EXPECT_LT((*zudozOf(lines[40]))["curStamina"].get<double>(), 120 - 24);
}

// Poison takes his hearts tick by tick until he dies; blood sprays, and after the dead frames he wakes at his
// checkpoint fire's room with three hearts and one death more.
TEST_F(DesertClimbScenario, PoisonKillsHimAndHeWakesAtHisCheckpoint) {
  const auto lines = run(420, "",
                         "--set 5:Zudoz.poisonHits=20 --set 5:Zudoz.poisonPower=1.5 --watch Blood_small "
                         "--watch Blood_medium");
  ASSERT_EQ(lines.size(), 420u);
  int deathFrame = 0, bloodFrames = 0;
  for (const json& line : lines) {
    const json* z = zudozOf(line);
    if (line["room"] != "r_Desert_Climb" || !z) continue;
    if (!deathFrame && (*z)["dead"] == 1) deathFrame = line["frame"];
    bloodFrames += countIn(line, "Blood_small") + countIn(line, "Blood_medium");
  }
  // 5 hearts, 1.5 a tick every 84 frames from frame 5: the fourth tick leaves him below 0.
  EXPECT_EQ(deathFrame, 5 + 3 * 84 + 1);
  EXPECT_GT(bloodFrames, 0) << "his death sprays blood";
  EXPECT_EQ(lines.back()["room"], "r_Desert");
  EXPECT_EQ(slot().at("STATS/myDeaths"), "2");
  EXPECT_EQ(slot().at("STATS/curHearts"), "3");
}

}  // namespace
