// The bag through the real zudoz-sim binary, in the desert climb: a tap on Zudoz opens it, a tap on the items'
// tab expands it, a tap on the lighter's slot puts the lighter into his left hand, and his first step closes
// the bag; the slot file then holds the lighter in that hand.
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

// A slot in use that owns the lighter and left off at the foot of the climb, both hands empty.
const std::string kLighterSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nzippo=1\nequipOne=nothing\nequipTwo=nothing\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=820\n";

// The climb starts in frame 3, he stands in the middle of the screen, 5 px under the follow camera; the
// bag, once open, lifts the view 80 px, and its tabs and slots keep their places on the screen.
const char* const kInput =
    "5 tap down 400 245\n"  // on Zudoz
    "6 tap up 400 245\n"
    "8 tap down 760 200\n"  // the items' tab
    "9 tap up 760 200\n"
    "11 tap down 660 62\n"  // the lighter's slot, made at the end of frame 9
    "12 tap up 660 62\n"
    "14 key down D\n"
    "16 key up D\n";

class BagScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-bag-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
    std::ofstream(saves_ / "savegame1.ini") << kLighterSlot;
  }
  void TearDown() override { fs::remove_all(saves_); }

  fs::path saves_;
};

TEST_F(BagScenario, TheLighterChosenInTheBagIsInHisLeftHandAndTheStepClosesTheBag) {
  std::ofstream(saves_ / "input.txt") << kInput;
  const auto r = testing_support::runSim("--slot 1 --saves " + saves_.string() +
                                         " --frames 18 --every 1 --watch Zudoz --watch Stats --watch Slot_Item "
                                         "--input " +
                                         (saves_ / "input.txt").string());
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 18u);
  std::vector<json> frames;
  for (const std::string& line : r.lines) frames.push_back(json::parse(line));
  auto count = [&frames](int frame, const char* type) {
    int n = 0;
    for (const json& i : frames.at(frame - 1)["instances"]) n += i["type"] == type;
    return n;
  };
  auto zudoz = [&frames](int frame) -> const json& {
    for (const json& i : frames.at(frame - 1)["instances"])
      if (i["type"] == "Zudoz") return i;
    throw std::runtime_error("no Zudoz");
  };
  EXPECT_EQ(count(5, "Stats"), 0);
  EXPECT_EQ(count(6, "Stats"), 1) << "the tap on him opened the bag";
  EXPECT_EQ(count(9, "Slot_Item"), 2) << "the paw and the lighter";
  EXPECT_EQ(zudoz(11)["equipOne"], "nothing");
  EXPECT_EQ(zudoz(12)["equipOne"], "zippo");
  EXPECT_EQ(count(13, "Stats"), 1) << "the bag stays open while he stands";
  EXPECT_NE(zudoz(14)["x"], zudoz(13)["x"]) << "he steps";
  EXPECT_EQ(count(14, "Stats"), 0) << "the step closed the bag";
  EXPECT_EQ(count(14, "Slot_Item"), 0);
  EXPECT_EQ(zudoz(18)["equipOne"], "zippo");

  std::ifstream in(saves_ / "savegame1.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(testing_support::iniEntries(text.str())["STATS/equipOne"], "zippo");
}

}  // namespace
