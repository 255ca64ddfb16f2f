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

  // Runs the slot into the climb with the given input lines; one JSON line per frame, Zudoz watched.
  std::vector<json> run(int frames, const std::string& input) {
    std::ofstream(saves_ / "input.txt") << input;
    const auto r = testing_support::runSim("--slot 1 --saves " + saves_.string() + " --frames " +
                                           std::to_string(frames) + " --every 1 --watch Zudoz --input " +
                                           (saves_ / "input.txt").string());
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }
  std::map<std::string, std::string> slot() const {
    std::ifstream in(saves_ / "savegame1.ini");
    std::stringstream s;
    s << in.rdbuf();
    return testing_support::iniEntries(s.str());
  }
  static const json& zudozIn(const json& line) { return line["instances"].at(0); }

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

}  // namespace
