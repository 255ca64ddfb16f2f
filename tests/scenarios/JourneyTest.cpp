// The journey through the real zudoz-sim binary: the committed input (tests/scenarios/journey/journey.input,
// recorded from journey.route by scripts/record-journey.sh) replayed from a new slot folder with --slot 1,
// and at every room it enters, the slot file checked against the table of what the journey holds there.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/SlotKeys.h"
#include "tests/support/RunSim.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every room the journey enters, in order, with what the slot file holds once the room's first frame has
// run: the room index, the re-entry point, the hearts carried, the deaths and the playthrough. A room routed
// anew adds its rows.
struct Arrival {
  const char* room;
  double myRoom, mySoulx, mySouly, curHearts, myDeaths, playThrough;
};
const Arrival kJourney[] = {
    // A new game: the slot starts its journey in the desert at the fire, before the intro.
    {"r_Intro", 2, 860, 820, 3, 0, 1},
    {"r_Desert", 2, 860, 820, 3, 0, 1},
    // The side line and back, each room entered at the arrival point of the exit he took; the hearts he
    // found and the Slis took on the way.
    {"r_Desert2", 5, 95, 828, 5.1, 0, 1},
    {"r_DS_BackDoor", 8, 144, 1440, 7.1, 0, 1},
    {"r_PSH_4", 4, 2000, 1792, 7.1, 0, 1},
    {"r_DS_BackDoor", 8, 1184, 128, 7.1, 0, 1},
    {"r_OVG_E", 6, 100, 784, 7.1, 0, 1},
    {"r_DS_BackDoor", 8, 1184, 768, 7.1, 0, 1},
    {"r_Desert2", 5, 160, 112, 7.1, 0, 1},
    {"r_Desert", 2, 1552, 128, 7.1, 0, 1},
    // The main line.
    {"r_basement", 7, 192, 1440, 5.199999999999999, 0, 1},
    {"r_PSH_Entrance", 9, 777, 1828, 14.2, 0, 1},
    {"r_TestRoom", 10, 400, 1344, 17.4, 0, 1},
    // The medicine raised the playthrough and gave its hearts; the closing room put the re-entry point back at
    // the start, and the menu's continue goes there.
    {"r_End", 2, 860, 820, 53.4, 0, 2},
    {"r_MainMenu", 2, 860, 820, 53.4, 0, 2},
    {"r_Desert", 2, 860, 820, 53.4, 0, 2},
    // The second journey, two levels more, along the main line to the second medicine and the third
    // journey (a hit now takes fractions of hearts, his protection grown with his levels).
    {"r_basement", 7, 192, 1440, 51.4, 0, 2},
    {"r_PSH_Entrance", 9, 777, 1828, 46.9, 0, 2},
    {"r_TestRoom", 10, 400, 1344, 31.9, 0, 2},
    {"r_End", 2, 860, 820, 113.69999999999999, 0, 3},
    {"r_MainMenu", 2, 860, 820, 113.69999999999999, 0, 3},
    {"r_Desert", 2, 860, 820, 113.69999999999999, 0, 3},
    // The third journey: the second basin with its gates up to the third open, and back.
    {"r_Desert2", 5, 95, 828, 106.19999999999999, 0, 3},
    {"r_DS_BackDoor", 8, 144, 1440, 64.19999999999999, 0, 3},
    {"r_Desert2", 5, 160, 112, 64.19999999999999, 0, 3},
    {"r_Desert", 2, 1552, 128, 46.19999999999999, 0, 3},
};

// The five keys, read from a printed line's "slot" as the game would read them, defaults for missing ones.
double valueOf(const json& slot, const shell::NumberKey& key) {
  const std::string name = std::string(key.section) + "/" + std::string(key.name);
  return slot.contains(name) ? std::stod(slot[name].get<std::string>()) : key.fallback;
}

TEST(Journey, EveryRoomOfTheJourneyIsEnteredWithTheSlotFileItExpects) {
  const testing_support::TestFolder saves("journey");
  const fs::path input = fs::path(ZUDOZ_SOURCE_DIR) / "tests/scenarios/journey/journey.input";
  ASSERT_TRUE(fs::exists(input)) << input;
  const testing_support::SimResult r = testing_support::runSim("--slot 1 --saves " + saves.path().string() +
                                                               " --every 1 --watch-slot 1 --input " + input.string());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_FALSE(r.lines.empty());

  std::vector<json> lines;
  for (const std::string& line : r.lines) lines.push_back(json::parse(line));
  // A line names the room its frame's end left running: a new name is an entry, and the line after it the
  // room's first frame.
  size_t arrivals = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i]["room"] == lines[i - 1]["room"]) continue;
    const std::string room = lines[i]["room"];
    SCOPED_TRACE("frame " + std::to_string(i + 1) + ": " + room);
    ASSERT_LT(arrivals, std::size(kJourney)) << "an entry the table does not know";
    const Arrival& expected = kJourney[arrivals++];
    ASSERT_EQ(room, expected.room);
    ASSERT_LT(i + 1, lines.size()) << "the journey ends as the room is entered";
    const json& slot = lines[i + 1]["slot"];
    ASSERT_TRUE(slot.is_object()) << "the slot file is there";
    EXPECT_EQ(valueOf(slot, shell::key::myRoom), expected.myRoom);
    EXPECT_EQ(valueOf(slot, shell::key::mySoulx), expected.mySoulx);
    EXPECT_EQ(valueOf(slot, shell::key::mySouly), expected.mySouly);
    EXPECT_EQ(valueOf(slot, shell::key::curHearts), expected.curHearts);
    EXPECT_EQ(valueOf(slot, shell::key::myDeaths), expected.myDeaths);
    EXPECT_EQ(valueOf(slot, shell::key::playThrough), expected.playThrough);
  }
  EXPECT_EQ(arrivals, std::size(kJourney)) << "the journey entered fewer rooms than the table holds";
  EXPECT_EQ(lines.back()["room"], std::end(kJourney)[-1].room) << "it ends in the last room it entered";
}

}  // namespace
