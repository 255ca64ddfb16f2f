// The play rooms' set-up scripts, each in a room of the test's own: whether it makes the player at the live
// slot copy's re-entry point, that it silences what the entry started, and the soup halls' voice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "tests/rooms/RoomFixture.h"

namespace {

using testing_support::RoomFixture;

constexpr int kRoom = 1;
constexpr double kSoulX = 300, kSoulY = 200;

struct ScriptCase {
  const char* name;
  void (*script)();
  bool makesZudoz;
  bool greets;  // with the soup halls' voice, while sound is on
  friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

const ScriptCase kScripts[] = {
    {"Desert", rooms::desert, false, false},        {"DesertClimb", rooms::desertClimb, true, false},
    {"Desert2", rooms::desert2, true, false},       {"Basement", rooms::basement, false, false},
    {"DsBackDoor", rooms::dsBackDoor, true, false}, {"PshEntrance", rooms::pshEntrance, true, true},
    {"TestRoom", rooms::testRoom, false, false},
};

class RoomScript : public RoomFixture, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  // Enters a room with the script and a placed object that starts the voice as the entry runs, whatever the
  // setting, as one in the soup halls does.
  void enterScripted() {
    rt::RoomDef room{kRoom, "r_TestScripted", {}, GetParam().script};
    room.layout.instances.push_back({"Music", 10, 10, {}, "a sounding object", {"sound snd_Voice"}});
    std::vector<rt::RoomDef> rooms;
    rooms.push_back(std::move(room));
    enter(tableOfRooms(std::move(rooms)), kRoom, testing_support::slotText(1, 0, kSoulX, kSoulY));
  }
};

TEST_P(RoomScript, MakesThePlayerAtTheReEntryPointOrNot) {
  enterScripted();
  ASSERT_EQ(rt::count<Zudoz>(), GetParam().makesZudoz ? 1 : 0);
  if (GetParam().makesZudoz) {
    EXPECT_EQ(rt::first<Zudoz>()->x, kSoulX);
    EXPECT_EQ(rt::first<Zudoz>()->y, kSoulY);
  }
  slot_ = 0;  // no slot in play: no live slot copy
  enterScripted();
  EXPECT_EQ(rt::count<Zudoz>(), 0);
}

// With sound off nothing the entry started is heard; with sound on only the soup halls greet, once.
TEST_P(RoomScript, SilencesTheEntry) {
  for (const double sound : {0.0, 1.0}) {
    SCOPED_TRACE(sound);
    sound_ = sound;
    enterScripted();
    const bool greets = GetParam().greets && sound == 1;
    EXPECT_EQ(playing("snd_Voice"), greets);
    const std::vector<bool> starts = greets ? std::vector<bool>{false, false} : std::vector<bool>{false};
    EXPECT_EQ(audio_.startsOf("snd_Voice"), starts) << "the placed object's start, then the script's";
    if (!greets) continue;
    const auto frames = static_cast<int>(rt::Sounds::get("snd_Voice").samples().size() / rt::kSamplesPerGameFrame) + 2;
    for (int i = 0; i < frames; ++i) world_->step({});
    EXPECT_FALSE(playing("snd_Voice")) << "heard once, not looped";
    EXPECT_EQ(audio_.startsOf("snd_Voice").size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomScript, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& i) { return std::string(i.param.name); });

}  // namespace
