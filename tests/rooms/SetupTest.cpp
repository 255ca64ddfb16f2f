// The set-up steps of placed objects through real room entries: the rules by playthrough and deaths at the
// edges of their bands, what a removal and a change do (destroy handlers, markers, drops, the steps after),
// the random draws, the sound, and the start-up check's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "player/pickups/Hearts.h"
#include "rooms/Setup.h"
#include "runtime/core/RoomFile.h"
#include "tests/rooms/RoomFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::RoomFixture;

std::map<double, int>& destroyedByTag() {
  static std::map<double, int> counts;
  return counts;
}

// A placed thing that leaves a marker where it starts, as enemies, traps and pickups do, and counts its
// destructions by its tag; with `drops` 1 it leaves a Heart_1 beside it as it goes, as an enemy without the
// kill guard does.
class TestThing : public rt::Instance {
  RT_OBJECT(TestThing, rt::Instance)
 public:
  double tag = 0, counter = 0, drops = 0;
  std::string name;
  static void describe(rt::TypeBuilder<TestThing>& t) { RT_FIELDS(t, tag, counter, drops, name); }
  void onCreate() override { rt::create<DangerZone>(x, y); }
  void onDestroy() override {
    ++destroyedByTag()[tag];
    if (drops == 1) rt::create<Heart_1>(x + 40, y);
  }
};
RT_REGISTER(TestThing)

// What a thing may become: it leaves its own marker and sets a field of its own, and keeps the thing's
// `counter` and `tag`, which its creation leaves alone.
class TestJel : public rt::Instance {
  RT_OBJECT(TestJel, rt::Instance)
 public:
  double tag = 0, counter = 0, power = 0;
  static void describe(rt::TypeBuilder<TestJel>& t) { RT_FIELDS(t, tag, counter, power); }
  void onCreate() override {
    rt::create<DangerZone>(x, y);
    power = 3;
  }
};
RT_REGISTER(TestJel)

// Placed first in the rules' room: puts the case's playthrough and deaths where the rules read them as the
// entry begins. (The live slot copy takes its deaths from the file in every frame, and a file holds no number
// that is not finite, so only this way does an entry meet one.)
double gPlaythrough = 1, gDeaths = 0;
class TestStanding : public rt::Instance {
  RT_OBJECT(TestStanding, rt::Instance)
 public:
  void onCreate() override {
    if (GameMaster* master = rt::first<GameMaster>()) master->myPlaythrough = gPlaythrough;
    if (SlotButton* live = shell::liveSlotCopy()) live->myDeaths = gDeaths;
  }
};
RT_REGISTER(TestStanding)

constexpr int kRoom = 1;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInf = std::numeric_limits<double>::infinity();

const std::string kSlot = testing_support::slotText(1, 0, 100, 100);

// A thing at (x, 100) with `tag` x, `counter` 7 and the given steps.
rt::PlacedInstance thing(double x, std::vector<std::string> steps, double drops = 0) {
  return rt::PlacedInstance{"TestThing",
                            x,
                            100,
                            {{"tag", std::to_string(x)}, {"counter", "7"}, {"drops", std::to_string(drops)}},
                            "thing at " + std::to_string(x),
                            std::move(steps)};
}

class Setup : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    destroyedByTag().clear();
  }

  // Enters a room of these things with the playthrough and deaths the rules shall read.
  void enterWith(double p, double d, std::vector<rt::PlacedInstance> things, std::uint64_t seed = 1) {
    gPlaythrough = p;
    gDeaths = d;
    rt::RoomDef room{kRoom, "r_TestRules", {}, {}};
    room.layout.instances.push_back({"TestStanding", 0, 0, {}, "standing"});
    for (rt::PlacedInstance& t : things) room.layout.instances.push_back(std::move(t));
    std::vector<rt::RoomDef> rooms;
    rooms.push_back(std::move(room));
    enter(tableOfRooms(std::move(rooms)), kRoom, kSlot, seed);
  }

  // The live instance standing at (x, 100) that is not a marker: what became of the thing placed there.
  rt::Instance* at(double x) const {
    rt::Instance* found = nullptr;
    for (rt::Instance* i : world_->instances())
      if (i->alive() && !i->is<DangerZone>() && i->x == x && i->y == 100) {
        EXPECT_EQ(found, nullptr) << "two instances at " << x;
        found = i;
      }
    return found;
  }
  int markersAt(double x, double y = 100) const {
    int n = 0;
    for (rt::Instance* i : world_->listOf(DangerZone::typeInfo()))
      if (i->alive() && i->x == x && i->y == y) ++n;
    return n;
  }
};

// The rules side by side, a thing each; a case's fates give one letter per rule: . as placed, x removed,
// 1 a Heart_1, 5 a Heart_5, J changed into a TestJel.
const char* const kRules[] = {"gate 1",
                              "gate 2",
                              "gate 3",
                              "gate 4",
                              "first playthrough",
                              "tutorial",
                              "remove above 5",
                              "remove above 8",
                              "remove above 10",
                              "hint from 1",
                              "hint from 10",
                              "become TestJel above 10",
                              "ladder H1",
                              "ladder H2",
                              "ladder H3"};

struct RulesCase {
  double p, d;
  const char* fates;
};

// clang-format off
const RulesCase kRulesCases[] = {
    //            gates fp tut rm 5/8/10 hint 1/10 become H1 H2 H3
    {1, 0,       ".xxx" "." "." "..."    "xx"      "."    "x" "x" "x"},
    {1, 0.5,     ".xxx" "." "." "..."    "xx"      "."    "x" "x" "x"},
    {1, 1,       ".xxx" "." "." "..."    ".x"      "."    "x" "x" "x"},
    {1, 3,       ".xxx" "." "." "..."    ".x"      "."    "x" "x" "1"},
    {1, 4,       ".xxx" "." "x" "..."    ".x"      "."    "x" "x" "1"},
    {1, 5,       ".xxx" "." "x" "..."    ".x"      "."    "1" "x" "1"},
    {1, 5.5,     ".xxx" "." "x" "x.."    ".x"      "."    "1" "x" "1"},
    {1, 6,       ".xxx" "." "x" "x.."    ".x"      "."    "1" "x" "."},
    {1, 8,       ".xxx" "." "x" "x.."    ".x"      "."    "1" "1" "."},
    {1, 9,       ".xxx" "." "x" "xx."    ".x"      "."    "1" "1" "."},
    {1, 9.5,     ".xxx" "." "x" "xx."    ".x"      "."    "1" "1" "."},
    {1, 10,      ".xxx" "." "x" "xx."    ".."      "."    "." "1" "5"},
    {1, 11,      ".xxx" "." "x" "xxx"    ".."      "J"    "." "1" "5"},
    {1, 12,      ".xxx" "." "x" "xxx"    ".."      "J"    "." "." "5"},
    {1, 12.5,    ".xxx" "." "x" "xxx"    ".."      "J"    "." "." "5"},
    {1, 13,      ".xxx" "." "x" "xxx"    ".."      "J"    "." "5" "5"},
    {2, 0,       "..xx" "x" "x" "..."    "xx"      "."    "." "." "."},
    {2, 13,      "..xx" "x" "x" "..."    "xx"      "."    "." "." "."},
    {3, 0,       "...x" "x" "x" "..."    "xx"      "."    "." "." "."},
    {4, 13,      "...." "x" "x" "..."    "xx"      "."    "." "." "."},
    {1.5, 13,    ".xxx" "x" "x" "..."    "xx"      "."    "." "." "."},
    {0, 0,       "xxxx" "." "." "..."    "xx"      "."    "." "." "."},
    {0, 13,      "xxxx" "." "x" "..."    "xx"      "."    "." "." "."},
    // Not finite: playthrough 1, no deaths.
    {kNaN, 13,   ".xxx" "." "x" "xxx"    ".."      "J"    "." "5" "5"},
    {kInf, 0,    ".xxx" "." "." "..."    "xx"      "."    "x" "x" "x"},
    {-kInf, 4,   ".xxx" "." "x" "..."    ".x"      "."    "x" "x" "1"},
    {1, kNaN,    ".xxx" "." "." "..."    "xx"      "."    "x" "x" "x"},
    {1, kInf,    ".xxx" "." "." "..."    "xx"      "."    "x" "x" "x"},
    {2, -kInf,   "..xx" "x" "x" "..."    "xx"      "."    "." "." "."},
};
// clang-format on

TEST_F(Setup, TheRulesByPlaythroughAndDeaths) {
  for (const RulesCase& c : kRulesCases) {
    SCOPED_TRACE("p " + std::to_string(c.p) + ", d " + std::to_string(c.d));
    ASSERT_EQ(std::string(c.fates).size(), std::size(kRules));
    destroyedByTag().clear();
    std::vector<rt::PlacedInstance> things;
    for (std::size_t i = 0; i < std::size(kRules); ++i) things.push_back(thing(100.0 * (i + 1), {kRules[i]}));
    enterWith(c.p, c.d, things);
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
      SCOPED_TRACE(kRules[i]);
      const double x = 100.0 * (i + 1);
      const char fate = c.fates[i];
      rt::Instance* now = at(x);
      switch (fate) {
        case '.':
          ASSERT_NE(now, nullptr);
          EXPECT_TRUE(now->is<TestThing>());
          break;
        case 'x':
          EXPECT_EQ(now, nullptr);
          break;
        case '1':
        case '5':
          ASSERT_NE(now, nullptr);
          EXPECT_EQ(now->type().name(), fate == '1' ? "Heart_1" : "Heart_5");
          break;
        case 'J': {
          ASSERT_NE(now, nullptr);
          ASSERT_TRUE(now->is<TestJel>());
          const auto& jel = static_cast<const TestJel&>(*now);
          EXPECT_EQ(jel.power, 3) << "its own creation ran";
          EXPECT_EQ(jel.counter, 7) << "what its creation leaves alone is kept";
          EXPECT_EQ(jel.tag, x);
          break;
        }
        default:
          FAIL() << "no fate " << fate;
      }
      EXPECT_EQ(destroyedByTag()[x], fate == '.' ? 0 : 1) << "a removal or a change destroys once";
      EXPECT_EQ(markersAt(x), fate == 'x' ? 0 : 1) << "the placed marker goes with it; a new type leaves its own";
    }
  }
}

// With neither a controller nor a live slot copy the rules read playthrough 1 and no deaths; a controller
// without a slot in play gives its playthrough and no deaths.
TEST_F(Setup, WithoutAControllerOrALiveSlotCopy) {
  rt::RoomDef room{kRoom, "r_TestRules", {}, {}};
  for (const rt::PlacedInstance& t : {thing(100, {"tutorial"}), thing(200, {"gate 2"}), thing(300, {"hint from 0"})})
    room.layout.instances.push_back(t);
  std::vector<rt::RoomDef> rooms;
  rooms.push_back(room);
  {
    const rt::RoomTable table = tableOfRooms(std::move(rooms));
    rt::World world(table, rt::Services{}, 1);
    world.start(kRoom);
    EXPECT_EQ(rooms::standing().playthrough, 1);
    EXPECT_EQ(rooms::standing().deaths, 0);
    EXPECT_EQ(world.count(TestThing::typeInfo()), 2) << "the tutorial and the hint from 0 deaths stay";
  }

  slot_ = 0;
  playthrough_ = 2;
  enterWith(2, 0, {thing(100, {"first playthrough"}), thing(200, {"gate 2"})});
  EXPECT_EQ(shell::liveSlotCopy(), nullptr);
  EXPECT_EQ(rooms::standing().playthrough, 2);
  EXPECT_EQ(at(100), nullptr);
  EXPECT_NE(at(200), nullptr);
}

// The deaths come from the live slot copy, which holds the file's: two entries with a death between them.
TEST_F(Setup, EachEntryJudgesAnewByTheFile) {
  std::vector<rt::RoomDef> rooms;
  rt::RoomDef room{kRoom, "r_TestRules", {}, {}};
  room.layout.instances.push_back(thing(100, {"tutorial"}));
  room.layout.instances.push_back(thing(200, {"ladder H1"}));
  rooms.push_back(room);
  enter(tableOfRooms(rooms), kRoom, testing_support::slotText(1, 3, 0, 0));
  EXPECT_NE(at(100), nullptr);
  EXPECT_EQ(at(200), nullptr);
  enter(tableOfRooms(rooms), kRoom, testing_support::slotText(1, 5, 0, 0));
  EXPECT_EQ(at(100), nullptr);
  ASSERT_NE(at(200), nullptr);
  EXPECT_TRUE(at(200)->is<Heart_1>());
}

TEST_F(Setup, StepsAfterARemovalChangeNothing) {
  sound_ = 1;
  enterWith(1, 5,
            {thing(100, {"gate 2", "random counter 50 60", "sound snd_Voice", "become TestJel above 0"}),
             thing(200, {"ladder H1", "gate 2", "sound snd_Voice"})});
  EXPECT_EQ(at(100), nullptr);
  EXPECT_EQ(destroyedByTag()[100], 1);
  EXPECT_EQ(at(200), nullptr) << "the Heart_1 it became is removed in turn";
  EXPECT_EQ(markersAt(200), 0) << "and its own marker with it";
  EXPECT_EQ(destroyedByTag()[200], 1);
  EXPECT_EQ(world_->count(TestJel::typeInfo()), 0);
  EXPECT_TRUE(audio_.startsOf("snd_Voice").empty());
}

// What a removed or changed thing leaves as it goes stays, with its own markers; only the markers of the
// thing's own creation go.
TEST_F(Setup, WhatItLeavesAsItGoesStays) {
  enterWith(1, 11,
            {thing(100, {"gate 2"}, 1), thing(300, {"become TestJel above 10", "gate 2"}, 1),
             thing(500, {"become TestJel above 10"}, 1)});
  for (const double x : {100.0, 300.0, 500.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(destroyedByTag()[x], 1);
    ASSERT_NE(at(x + 40), nullptr);
    EXPECT_TRUE(at(x + 40)->is<Heart_1>()) << "its drop";
    EXPECT_EQ(markersAt(x + 40), 1) << "the drop's marker";
  }
  EXPECT_EQ(at(100), nullptr);
  EXPECT_EQ(markersAt(100), 0);
  EXPECT_EQ(at(300), nullptr) << "changed, then removed";
  EXPECT_EQ(markersAt(300), 0) << "the marker of the type it became goes with it";
  ASSERT_NE(at(500), nullptr);
  EXPECT_TRUE(at(500)->is<TestJel>());
  EXPECT_EQ(markersAt(500), 1);
}

TEST_F(Setup, RandomDrawsStayInTheirRangesAndAreDrawnAnewOnEveryEntry) {
  const std::vector<rt::PlacedInstance> things = {
      thing(100, {"random xScale 0.6 4.3"}), thing(200, {"random whole frameIndex 1 7"}),
      thing(300, {"random counter 3 -2"}), thing(400, {"random whole counter -1 1", "random yScale 2 2"})};
  std::set<double> scales, frames, counters, wholeCounters;
  std::vector<double> firstSeedOne;
  for (int entry = 0; entry < 60; ++entry) {
    enterWith(1, 0, things, static_cast<std::uint64_t>(entry + 1));
    const double scale = at(100)->xScale, frame = at(200)->frameIndex;
    const double counter = static_cast<TestThing*>(at(300))->counter;
    const double whole = static_cast<TestThing*>(at(400))->counter;
    EXPECT_GE(scale, 0.6);
    EXPECT_LE(scale, 4.3);
    EXPECT_EQ(at(100)->yScale, 1) << "what no step names keeps its value";
    EXPECT_EQ(frame, std::floor(frame));
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, 7);
    EXPECT_GE(counter, -2);
    EXPECT_LE(counter, 3);
    EXPECT_EQ(whole, std::floor(whole));
    EXPECT_GE(whole, -1);
    EXPECT_LE(whole, 1);
    EXPECT_EQ(at(400)->yScale, 2);
    scales.insert(scale);
    frames.insert(frame);
    counters.insert(counter);
    wholeCounters.insert(whole);
    if (entry == 0) firstSeedOne = {scale, frame, counter, whole};
  }
  EXPECT_EQ(scales.size(), 60u);
  EXPECT_EQ(counters.size(), 60u);
  EXPECT_EQ(frames, (std::set<double>{1, 2, 3, 4, 5, 6, 7})) << "both ends included";
  EXPECT_EQ(wholeCounters, (std::set<double>{-1, 0, 1}));

  enterWith(1, 0, things, 1);
  EXPECT_EQ((std::vector<double>{at(100)->xScale, at(200)->frameIndex, static_cast<TestThing*>(at(300))->counter,
                                 static_cast<TestThing*>(at(400))->counter}),
            firstSeedOne)
      << "a seed replays";
  const double before = at(100)->xScale;
  world_->restartRoom();
  world_->step({});
  EXPECT_NE(at(100)->xScale, before) << "a restart draws anew";
}

// The one sound a placed object starts whatever the setting: once, not looped.
TEST_F(Setup, TheSoundStepPlaysOnceWhateverTheSetting) {
  for (const double sound : {0.0, 1.0}) {
    SCOPED_TRACE(sound);
    sound_ = sound;
    enterWith(1, 0, {thing(100, {"sound snd_Voice"})});
    EXPECT_EQ(audio_.startsOf("snd_Voice"), std::vector<bool>{false});
    EXPECT_TRUE(playing("snd_Voice"));
  }
}

// The start-up check names the file and the object, and what is wrong with the step.
TEST(SetupCheck, NamesTheFileTheObjectAndWhatIsWrong) {
  struct Bad {
    const char* step;
    const char* problem;
  };
  const Bad kBad[] = {
      {"frobnicate 2", "unknown rule \"frobnicate\""},
      {"Gate 2", "unknown rule \"Gate\""},
      {"gate", "not written as its rule is: \"gate N\""},
      {"gate 2 3", "not written as its rule is: \"gate N\""},
      {"first", "not written as its rule is: \"first playthrough\""},
      {"remove below 5", "not written as its rule is: \"remove above K\""},
      {"random xScale 1", "not written as its rule is: \"random whole FIELD A B\" or \"random FIELD A B\""},
      {"gate two", "\"two\" is not a number"},
      {"remove above nan", "\"nan\" is not a number"},
      {"hint from 1e999", "\"1e999\" is not a number"},
      {"ladder H4", "unknown heart ladder H4 (H1, H2 or H3)"},
      {"become Nobody above 3", "unknown type Nobody"},
      {"become EnemyParent above 3", "EnemyParent is a family's base: name one of its members"},
      {"become TestJel above ten", "\"ten\" is not a number"},
      {"random nothing 1 2", "TestThing has no field nothing"},
      {"random name 1 2", "the field name of TestThing is not a number"},
      {"random x 1 2", "a step draws no x (of the built-ins only xScale, yScale and frameIndex)"},
      {"random whole frameIndex 1 2.5", "\"2.5\" is not a whole number"},
      {"sound snd_Nowhere", "unknown sound snd_Nowhere"},
  };
  for (const Bad& b : kBad) {
    SCOPED_TRACE(b.step);
    const std::string map = std::string(R"({"width": 1, "height": 1, "layers": [ { "type": "objectgroup",
        "name": "things", "objects": [ { "id": 4, "name": "No. 3", "class": "TestThing",
        "properties": [ { "name": "setup", "type": "string", "value": "gate 2; )") +
                            b.step + R"(" } ] } ] } ] })";
    rt::RoomLayout layout;
    ASSERT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "");
    EXPECT_EQ(rt::checkRoomLayout(layout, rooms::checkSetup),
              std::string("rooms/r_Test.tmj object 4 \"No. 3\": set-up step \"") + b.step + "\": " + b.problem + "\n");
  }

  rt::PlacedInstance sound{"TestThing", 0, 0, {}, "a", {}};
  for (const char* step : {"gate 3", "first playthrough", "tutorial", "remove above 5", "hint from 10",
                           "become TestJel above 10", "ladder H1", "ladder H2", "ladder H3", "random counter -1 2.5",
                           "random whole frameIndex -3 4", "random yScale 1 2", "sound snd_Voice"})
    sound.setup.push_back(step);
  EXPECT_EQ(rooms::checkSetup(sound), "");
  sound.setup = {"gate x", "ladder H0"};
  EXPECT_EQ(rooms::checkSetup(sound),
            "a: set-up step \"gate x\": \"x\" is not a number\n"
            "a: set-up step \"ladder H0\": unknown heart ladder H0 (H1, H2 or H3)\n");
}

}  // namespace
