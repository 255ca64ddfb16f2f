// Every room of the game loads and names only what the game knows.
#include <gtest/gtest.h>

#include "rooms/Rooms.h"

namespace {

TEST(Rooms, EveryRoomFileIsSound) { EXPECT_EQ(rooms::check(), ""); }

TEST(Rooms, RoomZeroIsTheMainMenu) {
  const rt::RoomDef* first = rooms::table().byIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "r_MainMenu");
}

}  // namespace
