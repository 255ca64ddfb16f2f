#pragma once
// Room entries of the tests' own, over a slot folder of the test's own and silent audio that lists every start:
// a start room makes the controller and the live slot copy as the menu leaves them, then the test's room is
// entered through the game's set-up of placed objects. A test looks at the room as its entry left it, before
// its first frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rooms/Setup.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "tests/support/StartsAudio.h"

namespace testing_support {

class RoomFixture : public ::testing::Test {
 protected:
  static constexpr int kStartRoom = 90;

  void SetUp() override {
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("zudoz-rooms-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    world_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A table of the test's own, reading set-up steps as the game does.
  static rt::RoomTable tableOfRooms(std::vector<rt::RoomDef> rooms) {
    rt::RoomTable table;
    table.setSetup(rooms::applySetup, rooms::checkSetup);
    for (rt::RoomDef& r : rooms) table.add(std::move(r));
    return table;
  }

  // Enters `room` of `rooms` from the start room, which makes the controller (playing `slot_` with `sound_`
  // and `playthrough_`) and, for slot 1, its live slot copy, over slot 1's file as `slotText`.
  void enter(rt::RoomTable rooms, int room, const std::string& slotText, std::uint64_t seed = 1) {
    world_.reset();
    store_.reset();
    audio_.stopAll();
    std::ofstream(folder_ / "savegame1.ini") << slotText;
    rooms.add(rt::RoomDef{kStartRoom, "r_TestStart", {}, [this] {
                            GameMaster& master = *rt::create<GameMaster>(0, 0);
                            master.activeSavegame = slot_;
                            master.sound = sound_;
                            master.myPlaythrough = playthrough_;
                            if (slot_ == 1) rt::create<SaveG_Button1>(0, 0);
                          }});
    rooms_ = std::make_unique<rt::RoomTable>(std::move(rooms));
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = std::make_unique<rt::World>(*rooms_, rt::Services{nullptr, &audio_, store_.get()}, seed);
    world_->start(kStartRoom);
    audio_.starts.clear();
    world_->gotoRoom(room);
    world_->step({});
  }

  bool playing(const char* sound) const { return audio_.isPlaying(rt::Sounds::get(sound)); }

  double slot_ = 1, sound_ = 1, playthrough_ = 1;
  std::filesystem::path folder_;
  StartsAudio audio_;
  std::unique_ptr<rt::RoomTable> rooms_;
  std::unique_ptr<rt::Store> store_;
  std::unique_ptr<rt::World> world_;
};

// A slot in play: a new game's record, its deaths and its re-entry point as given.
inline std::string slotText(double playthrough, double deaths, double soulX, double soulY) {
  return "[STATS]\nused=1\nplayThrough=" + std::to_string(playthrough) +
         "\ncurHearts=3\nmyStoredHearts=0\nmySoullevel=1\nmyHeartsToLevel=3\nmaxAttackPower=1\nmyProtection=1\n"
         "maxStamina=100\nmyCleverness=1\nmyDeaths=" +
         std::to_string(deaths) + "\n[LOC]\nmySoulx=" + std::to_string(soulX) + "\nmySouly=" + std::to_string(soulY) +
         "\nmyRoom=2\nmySoulfireRoom=2\nmySoulfirex=" + std::to_string(soulX) +
         "\nmySoulfirey=" + std::to_string(soulY) + "\n";
}

}  // namespace testing_support
