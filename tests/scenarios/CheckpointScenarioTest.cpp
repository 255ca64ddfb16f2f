// The road of a new game through the real zudoz-sim binary: the menu's slot choice, the intro skipped, the
// family letter put away, the desert's fire lit where he starts on it, five hearts banked with U, a death, and
// the respawn at the fire with three hearts and the bank kept.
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
using testing_support::fileEntries;
using testing_support::instanceIn;

// Frame by frame: the intro skipped by its arrows, the letter put away, a few steps back toward the fire he
// was pushed off, U held for five frames with eight hearts carried.
const char* const kInput =
    "5 tap down 736 448\n6 tap up 736 448\n"
    "12 key down Space\n13 key up Space\n"
    "22 key down A\n26 key up A\n"
    "32 key down U\n37 key up U\n";
constexpr int kEightHearts = 30, kDies = 45, kFrames = 170;

class CheckpointScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-fire-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
  }
  void TearDown() override { fs::remove_all(saves_); }

  std::vector<json> run() {
    std::ofstream(saves_ / "input.txt") << kInput;
    const auto r =
        testing_support::runSim("--slot 1 --saves " + saves_.string() + " --frames " + std::to_string(kFrames) +
                                " --every 1 --watch Zudoz --watch Soulfire --watch Letter --watch PayHeart --input " +
                                (saves_ / "input.txt").string() + " --set " + std::to_string(kEightHearts) +
                                ":Zudoz.curHearts=8 --set " + std::to_string(kDies) + ":Zudoz.curHearts=0");
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }

  fs::path saves_;
};

TEST_F(CheckpointScenario, ANewGameBanksAtTheFireDiesAndWakesThereWithTheBankKept) {
  const auto lines = run();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));
  const auto at = [&](int frame) -> const json& { return lines.at(frame - 1); };

  // The intro skipped, the desert made with the letter over it; the fire makes him on its re-entry point and
  // lights as he stands on it.
  int arrival = 0;
  for (int f = 1; f <= 10 && !arrival; ++f)
    if (at(f)["room"] == "r_Desert") arrival = f;
  ASSERT_GT(arrival, 0) << "the intro was skipped";
  EXPECT_EQ(at(arrival - 1)["room"], "r_Intro");
  const json* z = instanceIn(at(arrival), "Zudoz");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ((*z)["x"], 860);
  EXPECT_EQ((*z)["y"], 820);
  EXPECT_EQ((*z)["curHearts"], 3);
  EXPECT_NE(instanceIn(at(arrival), "Letter"), nullptr);
  EXPECT_EQ(instanceIn(at(arrival + 1), "Soulfire")->at("active"), 1);
  EXPECT_EQ(instanceIn(at(14), "Letter"), nullptr) << "put away";

  // Five frames of U: the hand from eight hearts to three, the bank from none to five, then no more.
  for (int f = 32; f <= 36; ++f) {
    SCOPED_TRACE(f);
    ASSERT_NE(instanceIn(at(f), "PayHeart"), nullptr) << "the fire's menu while he is near";
    EXPECT_EQ(instanceIn(at(f), "Zudoz")->at("curHearts"), 8 - (f - 31));
    EXPECT_EQ(instanceIn(at(f), "Zudoz")->at("storedHearts"), f - 31);
  }

  // He dies, and after his hundred dead frames wakes at the fire.
  EXPECT_EQ(instanceIn(at(kDies), "Zudoz")->at("dead"), 1);
  int woke = 0;
  for (int f = kDies + 1; f <= kFrames && !woke; ++f)
    if (instanceIn(at(f), "Zudoz")->at("dead") == 0) woke = f;
  ASSERT_GT(woke, 0);
  EXPECT_EQ(woke, kDies + 99) << "the frame he died in is the first of the hundred; the last ends in the new room";
  EXPECT_EQ(at(woke)["room"], "r_Desert");
  const json& next = *instanceIn(at(woke), "Zudoz");
  EXPECT_EQ(next["x"], 860) << "where the fire was lit";
  EXPECT_EQ(next["y"], 820);
  EXPECT_EQ(next["curHearts"], 3);
  EXPECT_EQ(next["storedHearts"], 5);
  EXPECT_EQ(next["myDeaths"], 1);
  EXPECT_EQ(instanceIn(at(woke), "Soulfire")->at("active"), 0) << "a new fire";
  EXPECT_EQ(instanceIn(at(woke + 1), "Soulfire")->at("active"), 1);

  const auto file = fileEntries(saves_ / "savegame1.ini");
  EXPECT_EQ(file.at("STATS/curHearts"), "3");
  EXPECT_EQ(file.at("STATS/myStoredHearts"), "5");
  EXPECT_EQ(file.at("STATS/myDeaths"), "1");
  EXPECT_EQ(file.at("LOC/myRoom"), "2");
  EXPECT_EQ(file.at("LOC/mySoulfireRoom"), "2");
  EXPECT_EQ(file.at("LOC/mySoulfirex"), "860");
  EXPECT_EQ(file.at("LOC/mySoulfirey"), "820");
}

}  // namespace
