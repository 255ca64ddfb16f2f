#pragma once
// The player fixture with pickups to take: a room in which a witness of the slot file stands before Zudoz, so
// that it reads the file in each end of frame before his save sync writes it; pickups made by type name beside
// him or out of his reach; and the sounds the pickups play.
#include <gtest/gtest.h>

#include <string>

#include "runtime/assets/Sound.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"
#include "tests/player/PlayerFixture.h"

namespace testing_support {

// Reads the active slot's carried hearts at every end of frame, before Zudoz's save sync writes them.
class TestSlotWitness : public rt::Instance {
  RT_OBJECT(TestSlotWitness, rt::Instance)
 public:
  double fileHearts = -1;
  void onEndFrame() override {
    const GameMaster* master = rt::first<GameMaster>();
    shell::SlotFile file(master ? master->activeSavegame : 0);
    fileHearts = file.read(shell::key::curHearts, -1);
  }
};

class PickupFixture : public PlayerFixture {
 protected:
  static constexpr int kPickupRoom = 6;
  static constexpr double kAway = 300;  // out of Zudoz's reach, and of his sword's

  void SetUp() override {
    PlayerFixture::SetUp();
    rooms_.add(rt::RoomDef{kPickupRoom, "r_TestPickups", {}, [] {
                             rt::create<TestSlotWitness>(0, 0);
                             rooms::desertClimb();
                           }});
  }

  // Enters the pickup room with slot 1 as given, the controller on the slot's playthrough as the slot choice
  // leaves it; Zudoz has had one frame, his poison channel held still.
  Zudoz& open(const std::string& slot = kNewSlot) {
    Zudoz& z = enter(slot, kPickupRoom);
    shell::SlotFile file(1);
    master().myPlaythrough = file.read(shell::key::playThrough);
    z.poisonCounter = 1e6;
    return z;
  }

  rt::Instance& make(const std::string& type, double x, double y) {
    const rt::TypeInfo* info = rt::Types::find(type);
    EXPECT_NE(info, nullptr) << type;
    return *world_->create(*info, x, y);
  }
  // A pickup where Zudoz stands, which his touch takes in the next frame.
  rt::Instance& onZudoz(const std::string& type) { return make(type, zudoz().x, zudoz().y); }
  // A pickup out of his reach.
  rt::Instance& away(const std::string& type, double dx = kAway, double dy = 0) {
    return make(type, zudoz().x + dx, zudoz().y + dy);
  }

  int countOf(const std::string& type) const { return world_->count(*rt::Types::find(type)); }
  bool playing(const char* sound) const { return audio_.isPlaying(rt::Sounds::get(sound)); }
  TestSlotWitness& witness() { return *rt::first<TestSlotWitness>(); }
};

}  // namespace testing_support
