// The pilot through the real zudoz-sim binary: it plays a route as a player would, the input it recorded
// replays the very same run, line for line, and a step it cannot do ends the run with a message naming the
// step and where Zudoz stands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/RunSim.h"
#include "tests/support/SimLines.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::instanceIn;

class PilotScenario : public ::testing::Test {
 protected:
  // Pilots the route with the options, in a slot folder of its own; the recording goes to `recording_`.
  testing_support::SimResult pilot(const std::string& route, const std::string& options) {
    std::ofstream(dir_ / "test.route") << route;
    return testing_support::runSim(options + " --saves " + folder("piloted") + " --pilot " +
                                   (dir_ / "test.route").string() + " --record " + recording_.string());
  }
  // Replays the recording with the same options, in a new slot folder.
  testing_support::SimResult replay(const std::string& options) {
    return testing_support::runSim(options + " --saves " + folder("replayed") + " --input " + recording_.string());
  }
  std::string folder(const std::string& name) const {
    fs::create_directories(dir_ / name);
    return (dir_ / name).string();
  }
  std::string recorded() const {
    std::ifstream in(recording_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Pilots, replays and compares every printed line; the piloted lines for further checks.
  std::vector<json> pilotAndReplay(const std::string& route, const std::string& options) {
    const testing_support::SimResult piloted = pilot(route, options);
    EXPECT_EQ(piloted.exitCode, 0) << piloted.errors;
    const testing_support::SimResult replayed = replay(options);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_GT(piloted.lines.size(), 10u);
    EXPECT_EQ(piloted.lines.size(), replayed.lines.size()) << "the recording ends the run where the route ended";
    for (size_t i = 0; i < std::min(piloted.lines.size(), replayed.lines.size()); ++i)
      if (piloted.lines[i] != replayed.lines[i]) {
        ADD_FAILURE() << "line " << i + 1 << " differs:\n" << piloted.lines[i] << "\n" << replayed.lines[i];
        break;
      }
    std::vector<json> lines;
    for (const std::string& line : piloted.lines) lines.push_back(json::parse(line));
    return lines;
  }
  static int countIn(const json& line, const std::string& type) {
    int n = 0;
    for (const json& i : line["instances"]) n += i["type"] == type;
    return n;
  }

  testing_support::TestFolder dir_{"pilot"};
  fs::path recording_ = dir_ / "recorded.input";
};

TEST_F(PilotScenario, ANewGameIntoTheDesertReplaysLineForLine) {
  const auto lines = pilotAndReplay(
      "until-room r_Intro\ntap-on IntroSwap\nuntil-room r_Desert\ntap-on Letter\nuntil Soulfire.active=1\n"
      "walk 700 600\nwalk 1100 1100\n",
      "--slot 1 --every 1 --watch Zudoz --watch Letter --watch Soulfire");
  ASSERT_FALSE(lines.empty());
  const json& last = lines.back();
  EXPECT_EQ(last["room"], "r_Desert");
  const json* z = instanceIn(last, "Zudoz");
  ASSERT_NE(z, nullptr);
  EXPECT_LE(std::fabs((*z)["x"].get<double>() - 1100), 14) << "stands where the walk ends";
  EXPECT_LE(std::fabs((*z)["y"].get<double>() - 1100), 14);
  EXPECT_EQ((*z)["speed"], 0);
  EXPECT_EQ(instanceIn(last, "Letter"), nullptr) << "put away by the tap";
  EXPECT_EQ(instanceIn(last, "Soulfire")->at("active"), 1);
  const std::string input = recorded();
  EXPECT_NE(input.find("tap down"), std::string::npos);
  EXPECT_NE(input.find("key down"), std::string::npos);
  EXPECT_NE(input.find(std::to_string(lines.size()) + " end\n"), std::string::npos) << input;
}

// A Sli made beside the way down to the sword: he takes the sword and fights it until it is gone.
TEST_F(PilotScenario, ASwordFightInTheClimbReplaysLineForLine) {
  const auto lines = pilotAndReplay("until-room r_Desert_Climb\nwalk-to Sword1\nfight Sli\n",
                                    "--slot 1 --room r_Desert_Climb --create 5:Sli@860,700 "
                                    "--set 6:Zudoz.curHearts=30 --every 1 --watch Zudoz --watch Sli");
  ASSERT_GT(lines.size(), 6u);
  const int before = countIn(lines[5], "Sli");
  const json& last = lines.back();
  EXPECT_EQ(countIn(last, "Sli"), before - 1);
  const json* z = instanceIn(last, "Zudoz");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ((*z)["equipTwo"], "sword");
  EXPECT_EQ((*z)["dead"], 0);
}

// The proving hall's push block (its enemies killed as the hall is entered), pushed right with the bare paw from
// its left side.
TEST_F(PilotScenario, APushBlockIsPushedFromTheSideFacingTheWayOfThePush) {
  const auto lines =
      pilotAndReplay("until-room r_TestRoom\npush MoveableBlock right\n",
                     "--slot 1 --room r_TestRoom --set 4:EnemyParent.curHealth=0 --every 1 --watch Zudoz "
                     "--watch MoveableBlock");
  ASSERT_GT(lines.size(), 6u);
  const json* before = instanceIn(lines[5], "MoveableBlock");
  const json* after = instanceIn(lines.back(), "MoveableBlock");
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ((*after)["x"].get<double>() - (*before)["x"].get<double>(), 56) << "one push's slide to the right";
  EXPECT_EQ((*after)["y"], (*before)["y"]);
  EXPECT_EQ((*after)["speed"], 0) << "at rest as the step ends";
  EXPECT_EQ(instanceIn(lines.back(), "Zudoz")->at("faceDirection"), 1) << "he faced right to push";
}

// Then up into the pit, which it fills: both are gone, and the step is done with them.
TEST_F(PilotScenario, APushBlockPushedIntoThePitEndsTheStepAsBothGo) {
  const auto lines = pilotAndReplay("until-room r_TestRoom\npush MoveableBlock right\npush MoveableBlock up\n",
                                    "--slot 1 --room r_TestRoom --set 4:EnemyParent.curHealth=0 --every 1 --watch Hole "
                                    "--watch MoveableBlock");
  ASSERT_GT(lines.size(), 6u);
  EXPECT_NE(instanceIn(lines[5], "Hole"), nullptr);
  EXPECT_EQ(instanceIn(lines.back(), "MoveableBlock"), nullptr);
  EXPECT_EQ(instanceIn(lines.back(), "Hole"), nullptr);
}

TEST_F(PilotScenario, AStepItCannotDoEndsThePilotNamingTheStepAndWhereZudozStands) {
  const struct {
    const char* route;
    const char* options;
    std::vector<std::string> said;
  } cases[] = {
      {"until-room r_End within 20\n",
       "--slot 1",
       {"route line 1 (until-room r_End within 20)", "r_End not reached after 20 frames",
        "there is no Zudoz in r_Intro"}},
      {"until-room r_Desert\nwalk 300 300\n",
       "--slot 1 --room r_Desert",
       {"route line 2 (walk 300 300)", "no way from (", "to (300, 300)", "Zudoz stands at (860, 820) in r_Desert"}},
      {"until-room r_Desert_Climb\nwalk-to Sword1\nfight Sli within 40\n",
       "--slot 1 --room r_Desert_Climb",
       {"route line 3 (fight Sli within 40)", "Sli still there after 40 frames", "Zudoz stands at (",
        ") in r_Desert_Climb"}},
      {"walk 10 10\n", "--frames 5", {"--frames ended the run before the route was done", "route line 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    const testing_support::SimResult r = pilot(c.route, c.options);
    EXPECT_EQ(r.exitCode, 2);
    for (const std::string& part : c.said) EXPECT_NE(r.errors.find(part), std::string::npos) << r.errors;
    // What was sent up to there is kept, and ends with the last frame run.
    const std::string input = recorded();
    EXPECT_EQ(input.rfind("# Recorded by zudoz-sim's pilot", 0), 0u) << input;
    EXPECT_NE(input.find(" end\n"), std::string::npos) << input;
  }
}

}  // namespace
