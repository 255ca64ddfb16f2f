// The sounds of every printed line of the real zudoz-sim binary: what a room's entry starts lands on that
// room's first frame, what a key starts on the frame the key went down in, and nothing the sound setting
// keeps quiet is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/RunSim.h"
#include "tests/support/TestFolder.h"

namespace {

using nlohmann::json;

// A new slot sent into the desert climb: down onto the sword, which it takes, and one swing of it.
const char* const kSwing = "5 key down S\n17 key up S\n20 key down Space\n21 key up Space\n";
constexpr int kSwingFrame = 20, kFrames = 30;

class SoundsScenario : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(saves_ / "input.txt") << kSwing; }

  // The sounds of every frame, from frame 1.
  std::vector<std::vector<std::string>> run() {
    const auto r =
        testing_support::runSim("--slot 1 --room r_Desert_Climb --saves " + saves_.path().string() + " --frames " +
                                std::to_string(kFrames) + " --every 1 --input " + (saves_ / "input.txt").string());
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    std::vector<std::vector<std::string>> sounds;
    for (const std::string& line : r.lines) {
      const json j = json::parse(line);
      EXPECT_EQ(j["frame"], sounds.size() + 1);
      sounds.push_back(j["sounds"].get<std::vector<std::string>>());
      rooms_.push_back(j["room"]);
    }
    return sounds;
  }
  static int count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  testing_support::TestFolder saves_{"sounds"};
  std::vector<std::string> rooms_;  // the room each line names: the one the frame's end left running
};

TEST_F(SoundsScenario, ARoomsEntryIsHeardInItsFirstFrame) {
  const auto sounds = run();
  ASSERT_EQ(sounds.size(), static_cast<size_t>(kFrames));
  // The menu's entry belongs to frame 1: its script stops all, then makes the controller, whose fanfare sounds.
  EXPECT_EQ(sounds[0], (std::vector<std::string>{"stop all", "snd_introFanfare"}));
  // The climb is entered at the end of the frame whose line first names it; its script's stop belongs to the
  // next frame, the climb's first.
  const auto entered = std::find(rooms_.begin(), rooms_.end(), "r_Desert_Climb");
  ASSERT_NE(entered, rooms_.end());
  const size_t line = static_cast<size_t>(entered - rooms_.begin());
  ASSERT_GT(line, 0u);
  ASSERT_LT(line + 1, sounds.size());
  EXPECT_EQ(count(sounds[line], "stop all"), 0) << "the frame that ends in the room change";
  ASSERT_FALSE(sounds[line + 1].empty());
  EXPECT_EQ(sounds[line + 1].front(), "stop all") << "first, before anything of the frame itself";
}

TEST_F(SoundsScenario, WhatAKeyStartsIsInTheLineOfItsFrame) {
  const auto sounds = run();
  ASSERT_EQ(sounds.size(), static_cast<size_t>(kFrames));
  for (int frame = 1; frame <= kFrames; ++frame)
    EXPECT_EQ(count(sounds[frame - 1], "snd_AttackSword"), frame == kSwingFrame ? 1 : 0) << "frame " << frame;
  int found = 0;
  for (const auto& frame : sounds) found += count(frame, "snd_FoundItem");
  EXPECT_EQ(found, 1) << "the sword taken on the way down";
}

TEST_F(SoundsScenario, NothingTheSoundSettingSilencesIsListed) {
  std::ofstream(saves_ / "savegame1.ini") << "[STATS]\nsound=0\n";
  const auto sounds = run();
  ASSERT_EQ(sounds.size(), static_cast<size_t>(kFrames));
  EXPECT_EQ(sounds[0], std::vector<std::string>{"stop all"}) << "no fanfare, while every stop still counts";
  for (int frame = 1; frame <= kFrames; ++frame)
    for (const std::string& s : sounds[frame - 1]) EXPECT_EQ(s, "stop all") << "frame " << frame;
}

}  // namespace
