// The plain walls: solid blocks of one tile, each showing the variant its room's wall layer laid there.
#include <gtest/gtest.h>

#include "runtime/core/Draw.h"
#include "runtime/core/RoomFile.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/CoreFixture.h"

namespace {

using testing_support::PlayerFixture;

class PlainWalls : public PlayerFixture {};

// The two tiles stand side by side, the sandstone from x 64 and the dungeon stone from x 96, so
// the probes below also tell neighbours apart.
TEST_F(PlainWalls, AreSolidTilesOfTheirStone) {
  enter(testing_support::kNewSlot);
  const Wall_Parent& sand = *rt::create<Wall_Sandstone>(64, 32);
  const Wall_Parent& dungeon = *rt::create<Wall_Dungeon>(96, 32);
  EXPECT_TRUE(sand.solid);
  EXPECT_TRUE(dungeon.solid);
  EXPECT_EQ(sand.sprite, rt::sprite("spr_WallSandstone"));
  EXPECT_EQ(dungeon.sprite, rt::sprite("spr_WallDungeon"));
  EXPECT_TRUE(sand.is<Wall_Parent>());
  EXPECT_GT(sand.depth, zudoz().depth) << "drawn behind the player";
  // The tile covers 32 px from its origin: 95.5 is still in the sandstone and short of the dungeon
  // block at 96, while 63.5 is just outside.
  EXPECT_EQ(rt::atPoint<Wall_Parent>(64 + 31.5, 32 + 31.5), &sand) << "the whole tile";
  EXPECT_EQ(rt::atPoint<Wall_Parent>(64 - 0.5, 32), nullptr);
}

class WallLayers : public testing_support::CoreFixture {};

TEST_F(WallLayers, EachBlockKeepsTheVariantLaidThere) {
  // With `firstgid` 1, a cell's number less 1 is its sub-image and 0 is an empty cell. So 4 in
  // column 0 gives sub-image 3 at x 0, and 3 in column 3 gives sub-image 2 at x 96.
  const char* map = R"({"width": 5, "height": 1, "tilewidth": 32, "tileheight": 32,
    "tilesets": [ { "firstgid": 1, "name": "spr_WallSandstone" } ],
    "layers": [ { "type": "tilelayer", "name": "walls", "width": 5, "height": 1,
                  "properties": [ { "name": "type", "type": "string", "value": "Wall_Sandstone" } ],
                  "data": [4, 1, 0, 3, 2] } ] })";
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "");
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", layout, {}});
  start(std::move(rooms));
  for (int frame = 0; frame < 3; ++frame) step();
  std::vector<std::pair<double, double>> blocks;  // x, sub-image
  rt::each<Wall_Sandstone>([&](Wall_Sandstone& w) { blocks.emplace_back(w.x, w.frameIndex); });
  // PlainWall::onCreate picks a frame by hash, so this holds only if the laid variant wins over
  // that pick. The order counts too: blocks are expected from left to right.
  EXPECT_EQ(blocks, (std::vector<std::pair<double, double>>{{0, 3}, {32, 0}, {96, 2}, {128, 1}}));
}

}  // namespace
