// The play screen through the real zudoz-sim binary, in the desert climb: the screen cell tracker the room
// places slides over to the cell of a far re-entry point, vertical first; the follow camera keeps to the
// player; a finger on the joystick, dragged as the runner's pointer moves, walks him and lets go; his death
// shows the death screen until he wakes at his checkpoint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/RunSim.h"
#include "tests/support/SimLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A slot in use whose player left off in the climb, at the foot of the climb.
const std::string kClimbSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=820\n";

class PlayScreenScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-screen-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
    std::ofstream(saves_ / "savegame1.ini") << kClimbSlot;
  }
  void TearDown() override { fs::remove_all(saves_); }

  // One JSON line per frame, from frame 1 (the slot is chosen in frames 1 and 2; the climb starts in frame 3).
  std::vector<json> run(int frames, const std::string& input, const std::string& watch) {
    std::ofstream(saves_ / "input.txt") << input;
    const auto r =
        testing_support::runSim("--slot 1 --saves " + saves_.string() + " --frames " + std::to_string(frames) +
                                " --every 1 --input " + (saves_ / "input.txt").string() + " " + watch);
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }
  static const json* find(const json& line, const std::string& type) { return testing_support::instanceIn(line, type); }

  fs::path saves_;
};

// The room's tracker stands on its first screen, (400, 240); the player comes in at (860, 820), a cell down
// and a cell right: 32 frames down, then 54 right.
TEST_F(PlayScreenScenario, TheTrackerSlidesToThePlayersCellAndTheFollowCameraKeepsToHim) {
  const auto lines = run(100, "", "--watch Camera --watch otherCam --watch Zudoz");
  ASSERT_EQ(lines.size(), 100u);
  ASSERT_EQ(lines[2]["room"], "r_Desert_Climb");
  const json* first = find(lines[2], "Camera");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)["move"], 4) << "the vertical request wins";
  EXPECT_EQ((*first)["myAimX"], 1200);
  int downAt = 0, rightAt = 0;
  for (const json& line : lines) {
    const json* cam = find(line, "Camera");
    if (!cam) continue;
    if (!downAt && (*cam)["y"] == 720) downAt = line["frame"];
    if (!rightAt && (*cam)["x"] == 1200) rightAt = line["frame"];
  }
  EXPECT_EQ(downAt, 3 + 32);
  EXPECT_EQ(rightAt, 3 + 32 + 54);
  const json& last = lines.back();
  EXPECT_EQ((*find(last, "Camera"))["y"], 720) << "still on the cell down there";
  EXPECT_EQ((*find(last, "Camera"))["move"], 0);
  const json& cam = *find(last, "otherCam");
  const json& z = *find(last, "Zudoz");
  EXPECT_EQ(cam["x"], z["x"]);
  EXPECT_EQ(cam["y"], z["y"].get<double>() - 5);
  EXPECT_EQ(cam["levelName"], "Through the Desert");
}

// Pressed on the base and moved right as a drag moves, the knob walks him right; lifted, it springs back and
// he stops.
TEST_F(PlayScreenScenario, AFingerOnTheJoystickWalksHimAndLetsGo) {
  const auto lines = run(60,
                         "10 tap down 80 408\n11 tap move 100 408\n12 tap move 120 408\n13 tap move 140 408\n"
                         "40 tap up 140 408\n",
                         "--watch Zudoz --watch SteeringButton --watch Steering");
  ASSERT_EQ(lines.size(), 60u);
  const json& held = lines[30];
  const json& knob = *find(held, "SteeringButton");
  const json& base = *find(held, "Steering");
  EXPECT_EQ(knob["active"], 1);
  EXPECT_NEAR(knob["x"].get<double>() - base["x"].get<double>(), 60, 1e-9) << "60 px right of the base";
  const double startX = (*find(lines[9], "Zudoz"))["x"];
  const json& walking = *find(held, "Zudoz");
  EXPECT_EQ(walking["direction"], 0);
  EXPECT_DOUBLE_EQ(walking["ispeed"], 5);
  EXPECT_GT(walking["x"].get<double>(), startX + 60);
  const json& after = lines.back();
  EXPECT_EQ((*find(after, "SteeringButton"))["active"], 0);
  EXPECT_EQ((*find(after, "SteeringButton"))["x"], (*find(after, "Steering"))["x"]);
  EXPECT_EQ((*find(after, "Zudoz"))["speed"], 0) << "he has stopped";
  EXPECT_EQ((*find(after, "Zudoz"))["x"], (*find(lines[55], "Zudoz"))["x"]);
}

TEST_F(PlayScreenScenario, HisDeathShowsTheDeathScreenUntilHeWakes) {
  const auto lines = run(120, "", "--set 5:Zudoz.curHearts=0 --watch DeadScreen");
  ASSERT_EQ(lines.size(), 120u);
  int first = 0, last = 0;
  for (const json& line : lines)
    if (find(line, "DeadScreen")) {
      if (!first) first = line["frame"];
      last = line["frame"];
    }
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 5 + 98) << "the room change of his hundredth dead frame ends it";
  EXPECT_EQ(lines.back()["room"], "r_Desert");
}

}  // namespace
