// Room starts through the real zudoz-sim binary: leaving a play room for the menu shows the menu where the
// view begins, and so does the new game's intro started from there; a slot whose re-entry point lies however
// far away continues into its room and plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rooms/Rooms.h"
#include "tests/support/RunSim.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class RoomStartScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-start-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
  }
  void TearDown() override { fs::remove_all(saves_); }

  // A slot in use whose player left off in the desert climb at (x, y).
  void climbSlot(const std::string& x, const std::string& y) {
    std::ofstream(saves_ / "savegame1.ini")
        << "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nmaxStamina=120\n[LOC]\nmyRoom=3\nmySoulx=" << x
        << "\nmySouly=" << y << "\n";
  }
  // Continues slot 1 into the climb with the input lines; one JSON line per frame, Zudoz watched.
  std::vector<json> run(int frames, const std::string& input, int* exitCode = nullptr) {
    std::ofstream(saves_ / "input.txt") << input;
    const auto r = testing_support::runSim("--slot 1 --room r_Desert_Climb --saves " + saves_.string() + " --frames " +
                                           std::to_string(frames) + " --every 1 --watch Zudoz --input " +
                                           (saves_ / "input.txt").string());
    if (exitCode) *exitCode = r.exitCode;
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }

  fs::path saves_;
};

TEST_F(RoomStartScenario, EscapeFromAPlayRoomShowsTheMenuAndANewGameFromThereItsIntroWhereTheViewBegins) {
  climbSlot("860", "820");
  // Escape in the climb, then slot 2 (unused: a new game) in the menu.
  const auto lines = run(80, "20 key down Escape\n21 key up Escape\n40 key down 2\n41 key up 2\n");
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[18]["room"], "r_Desert_Climb");
  EXPECT_NE(lines[18]["view"], (json{{"x", 0.0}, {"y", 0.0}})) << "the view follows Zudoz in the climb";
  bool sawMenu = false, sawIntro = false;
  for (const json& line : lines) {
    if (line["room"] == "r_Desert_Climb") continue;
    sawMenu = sawMenu || line["room"] == "r_MainMenu";
    sawIntro = sawIntro || line["room"] == "r_Intro";
    EXPECT_EQ(line["view"], (json{{"x", 0.0}, {"y", 0.0}})) << "frame " << line["frame"] << " in " << line["room"];
  }
  EXPECT_TRUE(sawMenu);
  EXPECT_TRUE(sawIntro);
}

TEST_F(RoomStartScenario, ASlotWhoseReEntryPointIsFarAwayContinuesAndPlays) {
  const rt::RoomLayout& climb = rooms::table().byName("r_Desert_Climb")->layout;
  struct Case {
    const char* x;
    const char* y;
  };
  for (const Case& c : {Case{"3e11", "820"}, Case{"860", "3e11"}, Case{"-3e11", "820"}, Case{"860", "-3e11"},
                        Case{"1e308", "820"}, Case{"860", "-1e308"}}) {
    climbSlot(c.x, c.y);
    int exitCode = -1;
    const auto lines = run(20, "5 key down Right\n10 key up Right\n10 key down Up\n15 key up Up\n", &exitCode);
    ASSERT_EQ(exitCode, 0) << c.x << ", " << c.y;
    ASSERT_EQ(lines.size(), 20u) << c.x << ", " << c.y;
    const json& last = lines.back();
    EXPECT_EQ(last["room"], "r_Desert_Climb") << c.x << ", " << c.y;
    ASSERT_EQ(last["instances"].size(), 1u) << c.x << ", " << c.y;
    const json& z = last["instances"][0];
    // Far out there is nothing in his way: he walked right, then up (a pixel no longer counts at 1e308).
    EXPECT_NEAR(z["x"].get<double>(), std::stod(c.x), std::abs(std::stod(c.x)) * 1e-9 + 200) << c.x << ", " << c.y;
    EXPECT_NEAR(z["y"].get<double>(), std::stod(c.y), std::abs(std::stod(c.y)) * 1e-9 + 200) << c.x << ", " << c.y;
    // The view follows him (its camera stands 5 px above him) as far as the room goes: out there it stays at the
    // room's edge nearest him.
    const double viewX = last["view"]["x"], viewY = last["view"]["y"];
    EXPECT_DOUBLE_EQ(viewX, std::clamp(z["x"].get<double>() - 400, 0.0, climb.width - 800)) << c.x;
    EXPECT_DOUBLE_EQ(viewY, std::clamp(z["y"].get<double>() - 5 - 240, 0.0, climb.height - 480)) << c.y;
  }
}

}  // namespace
