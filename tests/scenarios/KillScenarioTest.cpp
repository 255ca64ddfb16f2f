// The game killed (SIGKILL, as a crash or a pulled plug ends it) at many points of two moments that write the
// slot, through the real zudoz-sim binary, and continued from what it left: the return bell rung in another
// room than the checkpoint's, and the hundred dead frames of a death beside the fire. Whatever point the kill
// meets, the file is a whole snapshot that names one room with a re-entry point of that room and the hearts of
// that moment, and a death is continued as that one death.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/KilledSim.h"
#include "tests/support/RunSim.h"
#include "tests/support/SimLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::fileEntries;
using testing_support::instanceIn;

#ifdef _WIN32
TEST(Killed, AtManyPoints) {
  GTEST_SKIP() << "the kill at a printed frame needs the runner's output read as it comes and SIGKILL";
}
#else
class Killed : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    saves_ = fs::temp_directory_path() / ("zudoz-kill-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
  }
  void TearDown() override { fs::remove_all(saves_); }

  // A fresh slot folder holding `slot`, and the runner killed once it printed `frame`.
  void killAt(const std::string& slot, const std::string& input, const std::vector<std::string>& more,
              std::uint64_t frame, unsigned delayMicros) {
    fs::remove_all(saves_);
    fs::create_directories(saves_);
    std::ofstream(saves_ / "savegame1.ini") << slot;
    std::ofstream(saves_ / "input.txt") << input;
    std::vector<std::string> args = {
        "--slot",  "1", "--saves",  saves_.string(), "--input", (saves_ / "input.txt").string(),
        "--every", "1", "--frames", "400",           "--watch", "Zudoz"};
    args.insert(args.end(), more.begin(), more.end());
    const std::uint64_t printed = testing_support::runSimAndKill(args, frame, delayMicros);
    ASSERT_GE(printed, frame) << "the runner printed no frame " << frame;
    ASSERT_LT(printed, 400u) << "the runner ended before the kill";
  }
  std::map<std::string, std::string> file() const { return fileEntries(saves_ / "savegame1.ini"); }
  // The slot continued from what the kill left, for so many frames; the last printed frame.
  json continued(int frames) const {
    const auto r = testing_support::runSim("--slot 1 --saves " + saves_.string() + " --frames " +
                                           std::to_string(frames) + " --watch Zudoz");
    EXPECT_EQ(r.exitCode, 0);
    return r.lines.empty() ? json() : json::parse(r.lines.back());
  }

  fs::path saves_;
};

// Kill points about a moment at `frame`: the frames before and after it, each also a little later, so that
// some kills meet a write under way.
std::vector<std::pair<std::uint64_t, unsigned> > killPoints(std::uint64_t frame, std::uint64_t before,
                                                            std::uint64_t after) {
  std::vector<std::pair<std::uint64_t, unsigned> > points;
  for (std::uint64_t f = frame - before; f <= frame + after; ++f)
    for (unsigned delay : {0u, 400u}) points.emplace_back(f, delay);
  return points;
}

// In the desert climb with nine hearts and the bell, its checkpoint the desert's fire.
const char* const kBellSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=9\nbell=1\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=880\nLETTERREAD=1\n";
// The bag opened, its items expanded, the bell's button tapped: the ring is the release in frame 21.
const char* const kRing =
    "10 key down I\n11 key up I\n14 key down K\n15 key up K\n20 tap down 360 200\n21 tap up 360 200\n";
constexpr std::uint64_t kRingFrame = 21;

struct Snapshot {
  std::string room, x, y, hearts;
  bool operator==(const Snapshot&) const = default;
  friend void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "room " << s.room << " at (" << s.x << ", " << s.y << ") with " << s.hearts << " hearts";
  }
};

TEST_F(Killed, TheBellRungInAnotherRoomLeavesOneRoomWithItsOwnPointAtEveryKill) {
  const Snapshot inTheClimb{"3", "860", "820", "9"}, atTheFire{"2", "860", "880", "6"};
  int before = 0, after = 0;
  for (const auto& [frame, delay] : killPoints(kRingFrame, 3, 6)) {
    SCOPED_TRACE("killed after frame " + std::to_string(frame) + " and " + std::to_string(delay) + " us");
    killAt(kBellSlot, kRing, {}, frame, delay);
    const auto f = file();
    ASSERT_EQ(f.count("LOC/LETTERREAD"), 1u) << "a whole file: its last line is there";
    const Snapshot left{f.at("LOC/myRoom"), f.at("LOC/mySoulx"), f.at("LOC/mySouly"), f.at("STATS/curHearts")};
    ASSERT_TRUE(left == inTheClimb || left == atTheFire) << ::testing::PrintToString(left);
    (left == atTheFire ? after : before) += 1;
    const json line = continued(3);
    const json* z = instanceIn(line, "Zudoz");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(line["roomIndex"].get<int>(), std::stoi(left.room));
    EXPECT_EQ((*z)["x"].get<double>(), std::stod(left.x));
    EXPECT_EQ((*z)["y"].get<double>(), std::stod(left.y));
    EXPECT_EQ((*z)["curHearts"].get<double>(), std::stod(left.hearts));
  }
  EXPECT_GT(before, 0) << "no kill met the climb";
  EXPECT_GT(after, 0) << "no kill met the ring";
}

// Beside the desert's fire with three hearts and four deaths; the hearts run out as frame 10 begins, and the
// respawn is the 100th dead frame's.
const char* const kFireSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmyDeaths=4\n"
    "[LOC]\nmyRoom=2\nmySoulx=860\nmySouly=880\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=880\nLETTERREAD=1\n";
constexpr std::uint64_t kDies = 10;

TEST_F(Killed, AKillInTheDeadFramesBesideTheFireContinuesAsOneDeath) {
  std::vector<std::pair<std::uint64_t, unsigned> > points = killPoints(kDies, 2, 3);
  for (std::uint64_t f : {20u, 50u, 90u, 107u, 108u, 109u, 110u, 115u}) points.emplace_back(f, 0);
  int died = 0;
  for (const auto& [frame, delay] : points) {
    SCOPED_TRACE("killed after frame " + std::to_string(frame) + " and " + std::to_string(delay) + " us");
    killAt(kFireSlot, "", {"--set", std::to_string(kDies) + ":Zudoz.curHearts=0"}, frame, delay);
    const auto f = file();
    ASSERT_EQ(f.count("LOC/LETTERREAD"), 1u) << "a whole file: its last line is there";
    const std::string deaths = f.at("STATS/myDeaths");
    ASSERT_TRUE(deaths == "4" || deaths == "5") << deaths;
    EXPECT_EQ(f.at("STATS/curHearts"), "3") << "never the hearts of the death frame";
    died += deaths == "5";
    // Continued past a hundred frames: alive, and the death, if the file had it, counted once.
    const json line = continued(130);
    const json* z = instanceIn(line, "Zudoz");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ((*z)["dead"].get<double>(), 0);
    EXPECT_EQ((*z)["myDeaths"].get<double>(), std::stod(deaths));
    EXPECT_EQ((*z)["curHearts"].get<double>(), 3);
    EXPECT_EQ(file().at("STATS/myDeaths"), deaths);
  }
  EXPECT_GT(died, 0) << "no kill met the dead frames";
}
#endif

}  // namespace
