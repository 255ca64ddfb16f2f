// The pickups of the desert climb through the real zudoz-sim binary: a new slot walks down to the sword and
// swings it, on to the lighter and throws flames, back to the medicine in its nook by the south wall; the
// slot then owns both, is on its second journey, and the closing room tells of that journey's cure.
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

// From the climb's re-entry point (860, 820): down onto the sword and a swing, right onto the lighter and a
// held Ctrl, back left over the sword's place and down into the medicine's nook.
const std::string kFinds =
    "5 key down S\n17 key up S\n"
    "20 key down Space\n21 key up Space\n"
    "30 key down D\n55 key up D\n"
    "60 key down Ctrl\n75 key up Ctrl\n"
    "80 key down A\n115 key up A\n"
    "120 key down S\n135 key up S\n";
constexpr int kFindFrames = 140;

class PickupsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-finds-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(saves_);
    fs::create_directories(saves_);
  }
  void TearDown() override { fs::remove_all(saves_); }

  // A new slot sent into the climb walks the finds; one JSON line per frame.
  std::vector<json> walkTheFinds() {
    std::ofstream(saves_ / "input.txt") << kFinds;
    const auto r = testing_support::runSim(
        "--slot 1 --room r_Desert_Climb --saves " + saves_.string() + " --frames " + std::to_string(kFindFrames) +
        " --every 1 --input " + (saves_ / "input.txt").string() +
        " --watch Zudoz --watch GameMaster --watch Sword --watch Sword1 --watch PU_Zippo --watch Flame_small"
        " --watch Medicine");
    EXPECT_EQ(r.exitCode, 0);
    std::vector<json> lines;
    for (const std::string& line : r.lines) lines.push_back(json::parse(line));
    return lines;
  }
  // The closing room entered from the slot in this folder, as a screenshot of its 60th frame.
  std::string endingOf(const fs::path& folder) const {
    const fs::path shot = folder / "ending.png";
    const auto r = testing_support::runSim("--slot 1 --room r_End --saves " + folder.string() +
                                           " --frames 60 --shot 60:" + shot.string());
    EXPECT_EQ(r.exitCode, 0);
    std::ifstream in(shot, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::map<std::string, std::string> slot() const {
    std::ifstream in(saves_ / "savegame1.ini");
    std::stringstream s;
    s << in.rdbuf();
    return testing_support::iniEntries(s.str());
  }
  static const json* find(const json& line, const std::string& type) {
    for (const json& i : line["instances"])
      if (i["type"] == type) return &i;
    return nullptr;
  }
  static int countIn(const json& line, const std::string& type) {
    int n = 0;
    for (const json& i : line["instances"]) n += i["type"] == type;
    return n;
  }
  // The first frame in which no instance of the type is left.
  static int goneAt(const std::vector<json>& lines, const std::string& type) {
    for (const json& line : lines)
      if (line["room"] == "r_Desert_Climb" && countIn(line, type) == 0) return line["frame"];
    return 0;
  }

  fs::path saves_;
};

TEST_F(PickupsScenario, TheSwordAndTheLighterGoIntoHandAndTheMedicineStartsTheSecondJourney) {
  const auto lines = walkTheFinds();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFindFrames));
  ASSERT_EQ(lines[3]["room"], "r_Desert_Climb");
  for (const char* type : {"Sword1", "PU_Zippo", "Medicine"}) EXPECT_EQ(countIn(lines[3], type), 1) << type;

  const int swordFound = goneAt(lines, "Sword1"), lighterFound = goneAt(lines, "PU_Zippo"),
            medicineFound = goneAt(lines, "Medicine");
  ASSERT_GT(swordFound, 5);
  EXPECT_LT(swordFound, 20) << "found on the way down, before the swing";
  EXPECT_GT(lighterFound, 30);
  EXPECT_LT(lighterFound, 60) << "found before Ctrl is held";
  EXPECT_GT(medicineFound, 120);

  // The swing: one sword hitbox for its five ends of frame; the stream: a flame a frame, none burning him.
  int swordFrames = 0, mostFlames = 0;
  for (const json& line : lines) {
    swordFrames += countIn(line, "Sword");
    mostFlames = std::max(mostFlames, countIn(line, "Flame_small"));
    if (const json* z = find(line, "Zudoz")) {
      EXPECT_EQ((*z)["fireHits"], 0) << line["frame"];
    }
  }
  EXPECT_EQ(swordFrames, 5);
  EXPECT_GE(mostFlames, 10);

  const json& before = *find(lines[medicineFound - 2], "Zudoz");
  const json& last = lines.back();
  const json& z = *find(last, "Zudoz");
  EXPECT_EQ(z["equipTwo"], "sword");
  EXPECT_EQ(z["equipOne"], "zippo");
  EXPECT_EQ(z["curHearts"].get<double>() - before["curHearts"].get<double>(), 45) << "the medicine of the first";
  EXPECT_EQ((*find(last, "GameMaster"))["myPlaythrough"], 2);
  EXPECT_EQ(last["room"], "r_Desert_Climb") << "the medicine sends him nowhere";

  const auto saved = slot();
  EXPECT_EQ(saved.at("STATS/sword"), "1");
  EXPECT_EQ(saved.at("STATS/zippo"), "1");
  EXPECT_EQ(saved.at("STATS/equipTwo"), "sword");
  EXPECT_EQ(saved.at("STATS/equipOne"), "zippo");
  EXPECT_EQ(saved.at("STATS/medicine"), "1");
  EXPECT_EQ(saved.at("STATS/playThrough"), "2");
  EXPECT_EQ(saved.at("LOC/LETTERREAD"), "2") << "the second journey's letter waits in the desert";
}

// The closing room after the medicine shows what it shows a slot on its second journey, which is not what it
// shows on the first or the third.
TEST_F(PickupsScenario, TheClosingRoomThenTellsOfTheSecondJourneysCure) {
  walkTheFinds();
  ASSERT_EQ(slot().at("STATS/playThrough"), "2");
  const std::string afterTheMedicine = endingOf(saves_);
  ASSERT_FALSE(afterTheMedicine.empty());
  for (const int journey : {1, 2, 3}) {
    const fs::path folder = saves_ / ("journey" + std::to_string(journey));
    fs::create_directories(folder);
    std::ofstream(folder / "savegame1.ini")
        << "[STATS]\nused=1\nplayThrough=" << journey << "\n[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\n";
    EXPECT_EQ(endingOf(folder) == afterTheMedicine, journey == 2) << "the ending of journey " << journey;
  }
}

}  // namespace
