#pragma once
// A small game of its own for player tests: the controller and the live slot copy of slot 1 made in a start
// room, then play rooms that make Zudoz at the slot's re-entry point, as the desert climb does (from the live
// slot copy) or as a checkpoint fire does (from the file), over a slot folder of the test's own and silent
// audio that still tracks what plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "tests/shell/GameFixture.h"
#include "tests/support/FileIdentity.h"
#include "world/walls/Walls.h"

namespace testing_support {

class PlayerFixture : public ::testing::Test {
 protected:
  static constexpr int kStartRoom = 0, kDesertRoom = 2, kFieldRoom = 4, kFireRoom = 5;
  static constexpr double kFireX = 640, kFireY = 440;  // the fire room's Soulfire, below the slot's checkpoint

  void SetUp() override {
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("zudoz-player-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    rooms_.add(rt::RoomDef{kStartRoom, "r_TestStart", {}, [] {
                             rt::create<GameMaster>(0, 0)->activeSavegame = 1;
                             rt::create<SaveG_Button1>(0, 0);
                           }});
    rooms_.add(rt::RoomDef{kDesertRoom, "r_TestDesert", {}, rooms::desertClimb});
    rooms_.add(rt::RoomDef{kFieldRoom, "r_TestField", {}, rooms::desertClimb});
    // The checkpoint fire makes Zudoz from the file, as r_Desert's does.
    rt::RoomDef fireRoom{kFireRoom, "r_TestFire", {}, rooms::desert};
    fireRoom.layout.instances.push_back({"Soulfire", kFireX, kFireY, {}, "the test's fire"});
    rooms_.add(std::move(fireRoom));
  }
  void TearDown() override {
    world_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  void writeSlot(const std::string& text) { std::ofstream(folder_ / "savegame1.ini") << text; }

  // Enters the field with slot 1 as the file holds it; Zudoz stands at its re-entry point and has not yet
  // had a frame of his own.
  Zudoz& enter(const std::string& slotText, int room = kFieldRoom, std::uint64_t seed = 3) {
    world_.reset();
    store_.reset();
    writeSlot(slotText);
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = std::make_unique<rt::World>(rooms_, rt::Services{video_, &audio_, store_.get()}, seed);
    world_->start(kStartRoom);
    world_->gotoRoom(room);
    step();
    return zudoz();
  }

  Zudoz& zudoz() {
    Zudoz* z = rt::first<Zudoz>();
    EXPECT_NE(z, nullptr);
    return *z;
  }
  GameMaster& master() { return *rt::first<GameMaster>(); }

  void step(const std::vector<rt::InputEvent>& events = {}) { world_->step(events); }
  void steps(int n) {
    for (int k = 0; k < n; ++k) step();
  }
  void keyDown(std::initializer_list<rt::Key> keys) {
    std::vector<rt::InputEvent> events;
    for (rt::Key k : keys) events.push_back({rt::InputEvent::Kind::KeyDown, k});
    step(events);
  }
  void keyUp(std::initializer_list<rt::Key> keys) {
    std::vector<rt::InputEvent> events;
    for (rt::Key k : keys) events.push_back({rt::InputEvent::Kind::KeyUp, k});
    step(events);
  }

  // A wall tile with its top-left corner at (x, y).
  Wall_Parent& wallAt(double x, double y) { return *rt::create<Wall_Sandstone>(x, y); }

  // The disk as the game left it at the end of the last frame, once its writes have landed.
  std::map<std::string, std::string> slotEntries() const {
    store_->waitForWrites();
    std::ifstream in(folder_ / "savegame1.ini");
    std::stringstream s;
    s << in.rdbuf();
    return iniEntries(s.str());
  }
  // Changes whenever the store replaces the file (it writes a new file and renames it over the old one).
  std::uint64_t slotInode() const {
    store_->waitForWrites();
    return testing_support::fileIdentity(folder_ / "savegame1.ini");
  }

  bool playingNumber(int number) const { return audio_.isPlaying(*rt::Sounds::byNumber(number)); }

  std::filesystem::path folder_;
  rt::RoomTable rooms_;
  rt::NullAudio audio_;
  rt::Video* video_ = nullptr;  // a test that looks at the drawing sets one before it enters
  std::unique_ptr<rt::Store> store_;
  std::unique_ptr<rt::World> world_;
};

// A slot as a new game leaves it, its checkpoint in the fire room.
inline const std::string kNewSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmyStoredHearts=0\nmySoullevel=1\nmyHeartsToLevel=3\n"
    "maxAttackPower=1\nmyProtection=1\nmaxStamina=100\nmyCleverness=1\nmyDeaths=0\n"
    "[LOC]\nmyRoom=4\nmySoulx=400\nmySouly=300\nmySoulfireRoom=5\nmySoulfirex=640\nmySoulfirey=360\n";

}  // namespace testing_support
