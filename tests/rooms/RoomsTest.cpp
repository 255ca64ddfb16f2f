// Every room of the game loads and names only what the game knows, and shows in the room editor what the game
// draws.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "rooms/RoomFiles.h"
#include "rooms/Rooms.h"
#include "runtime/core/World.h"

namespace {

// The start-up check also holds every tileset of every room file against its sprite, so a tileset the sprite
// has outgrown is caught here.
TEST(Rooms, EveryRoomFileIsSound) { EXPECT_EQ(rooms::check(), ""); }

// The start-up check makes an instance of a placed type to see the sprite it shows, with no world running:
// every type can be made so (a constructor that reached for the world would stop the game).
TEST(Rooms, EveryTypeIsMadeWithoutAWorld) {
  ASSERT_EQ(rt::World::currentOrNull(), nullptr);
  int made = 0;
  for (const rt::TypeInfo* type : rt::Types::all()) {
    if (type->isFamily()) continue;
    const std::unique_ptr<rt::Instance> inst = type->make();
    EXPECT_EQ(&inst->type(), type);
    ++made;
  }
  EXPECT_GT(made, 100) << "the game's types are linked in";
}

// The room editor of the files' version keeps an object's type under "type", later ones under "class": every
// object names it under both, so that no editor drops it when it saves the room.
TEST(Rooms, EveryObjectNamesItsTypeForEveryEditor) {
  for (const rooms::RoomFile& f : rooms::roomFiles()) {
    const nlohmann::json map = nlohmann::json::parse(f.text);
    for (const nlohmann::json& layer : map["layers"])
      for (const nlohmann::json& o : layer.value("objects", nlohmann::json::array()))
        EXPECT_TRUE(o.value("class", "") != "" && o.value("class", "") == o.value("type", ""))
            << f.name << " object " << o.value("id", 0);
  }
}

TEST(Rooms, RoomZeroIsTheMainMenu) {
  const rt::RoomDef* first = rooms::table().byIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "r_MainMenu");
}

}  // namespace
