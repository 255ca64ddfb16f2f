// The side rooms past the desert, as the game lays them out: each holds what a player goes there for, and every
// push block lies where the one push its place allows fills a pit, so the ways they close can always be opened.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "player/bag/Map_Pickup.h"
#include "player/hitboxes/Sword.h"
#include "rooms/Rooms.h"
#include "runtime/core/World.h"
#include "tests/rooms/RoomFixture.h"
#include "tests/rooms/RoomSetupTables.h"
#include "world/walls/Hole.h"
#include "world/walls/MoveableBlock.h"

namespace {

struct Holds {
  const char* type;
  int least, most;  // how many of it the layout places
};
struct SideRoom {
  const char* name;
  double arriveX, arriveY;  // where its way in from the back door (or the desert) arrives
  std::vector<Holds> holds;
  std::string mapPiece;
};

constexpr int kMany = 1000;

const SideRoom kSideRooms[] = {
    {"r_DS_BackDoor",
     144,
     1440,
     {{"Map_Pickup", 1, 1},
      {"DungeonBlock_Secret", 1, kMany},
      {"Hole", 1, kMany},
      {"MoveableBlock", 1, kMany},
      {"BlueSli", 1, 1},
      {"RedSli", 1, 1},
      {"HeartPickup", 1, kMany},
      {"SpawnerFamily", 1, kMany},
      {"Soulfire", 0, 0}},
     "DS"},
    {"r_PSH_4",
     2000,
     1792,
     {{"Soulfire", 1, 1},
      {"Map_Pickup", 1, 1},
      {"Heart_10", 1, kMany},
      {"HardSli", 1, kMany},
      {"PureSli", 1, kMany},
      {"RedSli", 1, kMany},
      {"Hole", 1, kMany},
      {"MoveableBlock", 1, kMany},
      {"DungeonBlock_Secret", 1, kMany},
      {"SpawnerFamily", 1, kMany}},
     "PSH"},
    {"r_OVG_E",
     100,
     784,
     {{"Soulfire", 1, 1},
      {"Map_Pickup", 1, 1},
      {"ReturnBell", 1, 1},
      {"FleePussyroad", 1, 1},
      {"BuyMenu_Dead", 1, kMany},
      {"BuyMenu_Blue", 1, kMany},
      {"BuyMedicine", 1, 1},
      {"BuyChoco", 1, 1},
      {"Flagpole", 1, kMany},
      {"RedFlag", 1, kMany},
      {"WaterZoneFloorFX", 1, kMany},
      {"FleeShadowling", 1, kMany},
      {"BlueSli", 1, 1},
      {"EnemyParent", 1, 1},
      {"SpawnerFamily", 1, 1},  // in the grove by the map piece, far from the way in
      {"MoveableBlock", 0, 0}},
     "OVG"},
};

void PrintTo(const SideRoom& room, std::ostream* os) { *os << room.name; }

class SideRooms : public testing_support::RoomFixture, public ::testing::WithParamInterface<SideRoom> {};

TEST_P(SideRooms, HoldWhatThePlayerGoesThereFor) {
  const SideRoom& room = GetParam();
  enter(rooms::table(), room_tables::roomIndex(room.name), testing_support::slotText(1, 0, room.arriveX, room.arriveY));
  ASSERT_EQ(world_->roomName(), room.name);
  for (const Holds& h : GetParam().holds) {
    const rt::TypeInfo* type = rt::Types::find(h.type);
    ASSERT_NE(type, nullptr) << h.type;
    const int n = static_cast<int>(world_->listOf(*type).size());
    EXPECT_GE(n, h.least) << h.type;
    EXPECT_LE(n, h.most) << h.type;
  }
  const std::vector<rt::Instance*> pieces = world_->listOf(Map_Pickup::typeInfo());
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(static_cast<const Map_Pickup*>(pieces[0])->myName, room.mapPiece);
}

INSTANTIATE_TEST_SUITE_P(PastTheDesert, SideRooms, ::testing::ValuesIn(kSideRooms),
                         [](const ::testing::TestParamInfo<SideRoom>& i) { return std::string(i.param.name); });

// The rooms whose pits push blocks fill, and the one way each room's nooks let its blocks be pushed.
struct BlockedRoom {
  const char* name;
  double arriveX, arriveY;
  double pushAngle;
};
const BlockedRoom kBlockedRooms[] = {{"r_DS_BackDoor", 144, 1440, 90}, {"r_PSH_4", 2000, 1792, 180}};

void PrintTo(const BlockedRoom& room, std::ostream* os) { *os << room.name; }

class SideRoomBlocks : public testing_support::RoomFixture, public ::testing::WithParamInterface<BlockedRoom> {};

TEST_P(SideRoomBlocks, EachFillsAPitWithTheOnePushItsPlaceAllows) {
  const BlockedRoom& room = GetParam();
  enter(rooms::table(), room_tables::roomIndex(room.name), testing_support::slotText(1, 0, room.arriveX, room.arriveY));
  const int blocks = rt::count<MoveableBlock>();
  const int pits = rt::count<Hole>();
  ASSERT_GT(blocks, 0);
  rt::each<MoveableBlock>(
      [&room](const MoveableBlock& b) { rt::create<Sword>(b.x + 16, b.y + 16)->angle = room.pushAngle; });
  for (int frame = 0; frame < 40; ++frame) world_->step({});
  EXPECT_EQ(rt::count<MoveableBlock>(), 0) << "each came to rest on a pit";
  EXPECT_EQ(rt::count<Hole>(), pits - blocks);
}

INSTANTIATE_TEST_SUITE_P(PastTheDesert, SideRoomBlocks, ::testing::ValuesIn(kBlockedRooms),
                         [](const ::testing::TestParamInfo<BlockedRoom>& i) { return std::string(i.param.name); });

}  // namespace
