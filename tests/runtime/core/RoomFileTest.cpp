// Room files: Tiled maps read into layouts, and the check that catches a room naming what the game lacks.
#include <gtest/gtest.h>

#include "runtime/core/RoomFile.h"
#include "runtime/core/TileLayer.h"
#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

namespace {

class TestLamp : public rt::Instance {
  RT_OBJECT(TestLamp, rt::Instance)
 public:
  double power = 1;
  std::string label = "none";
  static void describe(rt::TypeBuilder<TestLamp>& t) { RT_FIELDS(t, power, label); }
};
RT_REGISTER(TestLamp)

const char* kMap = R"({
  "width": 3, "height": 2, "tilewidth": 32, "tileheight": 32,
  "tilesets": [ { "firstgid": 1, "name": "test_roomfile_tiles", "image": "sheets/test_roomfile_tiles.png" } ],
  "layers": [
    { "type": "tilelayer", "name": "floor", "width": 3, "height": 2, "x": 0, "y": 0,
      "data": [1, 2, 0, 3, 1, 2] },
    { "type": "objectgroup", "name": "things", "objects": [
      { "id": 4, "name": "left", "class": "TestLamp", "x": 40, "y": 50,
        "properties": [ { "name": "power", "type": "float", "value": 2.5 },
                        { "name": "label", "type": "string", "value": "hall" } ] },
      { "id": 7, "type": "TestLamp", "x": 90, "y": 20,
        "properties": [ { "name": "solid", "type": "bool", "value": true } ] }
    ] }
  ]
})";

TEST(RoomFiles, ReadFloorsInstancesAndTheirSetUp) {
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  ASSERT_EQ(layout.floors.size(), 1u);
  const rt::TileGrid& g = layout.floors[0];
  EXPECT_EQ(g.sprite, "test_roomfile_tiles");
  EXPECT_EQ(g.columns, 3);
  EXPECT_EQ(g.rows, 2);
  EXPECT_EQ(g.frames, (std::vector<int>{0, 1, -1, 2, 0, 1}));
  ASSERT_EQ(layout.instances.size(), 2u);
  EXPECT_EQ(layout.instances[0].type, "TestLamp");
  EXPECT_EQ(layout.instances[0].x, 40);
  EXPECT_EQ(layout.instances[0].fields,
            (std::vector<std::pair<std::string, std::string>>{{"power", "2.5"}, {"label", "hall"}}));
  EXPECT_EQ(layout.instances[1].fields, (std::vector<std::pair<std::string, std::string>>{{"solid", "1"}}));
  EXPECT_EQ(layout.instances[1].label, "rooms/r_Test.tmj object 7");
}

TEST(RoomFiles, MalformedFilesAreClearErrors) {
  struct Case {
    const char* what;
    const char* json;
    const char* mentions;
  };
  const Case cases[] = {
      {"not json", "{ nope", "rooms/r_Bad.tmj"},
      {"no layers", R"({"width":1})", "no layers"},
      {"object without class", R"({"layers":[{"type":"objectgroup","objects":[{"id":3,"x":1,"y":1}]}]})", "object 3"},
      {"cells do not fit",
       R"({"tilesets":[{"firstgid":1,"name":"t"}],"layers":[{"type":"tilelayer","name":"f","width":2,"height":2,"data":[1]}]})",
       "not width x height"},
      {"unknown tile", R"({"tilesets":[],"layers":[{"type":"tilelayer","name":"f","width":1,"height":1,"data":[5]}]})",
       "no tileset"},
      {"compressed layer", R"({"layers":[{"type":"tilelayer","name":"f","width":1,"height":1,"data":"eJw="}]})",
       "plain array"},
  };
  for (const Case& c : cases) {
    rt::RoomLayout layout;
    const std::string err = rt::parseRoomFile(c.json, "rooms/r_Bad.tmj", layout);
    EXPECT_NE(err.find(c.mentions), std::string::npos) << c.what << ": " << err;
  }
}

TEST(RoomFiles, TheCheckNamesEveryUnknownTypeFieldAndSprite) {
  testing_support::squareSprite("test_roomfile_tiles", 32, 3);
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  EXPECT_EQ(rt::checkRoomLayout(layout), "");

  layout.instances.push_back(rt::PlacedInstance{"NoSuchThing", 0, 0, {}, "rooms/r_Test.tmj object 9"});
  layout.instances.push_back(rt::PlacedInstance{"TestLamp", 0, 0, {{"wattage", "3"}}, "rooms/r_Test.tmj object 10"});
  layout.instances.push_back(rt::PlacedInstance{"TestLamp", 0, 0, {{"power", "bright"}}, "rooms/r_Test.tmj object 11"});
  layout.floors.push_back(rt::TileGrid{"spr_NoSuchFloor", 0, 0, 1, 1, 32, 32, 1, {0}});
  const std::string problems = rt::checkRoomLayout(layout);
  for (const char* expected : {"object 9: unknown object type NoSuchThing", "object 10: TestLamp has no field wattage",
                               "object 11: field power needs a number", "unknown sprite spr_NoSuchFloor"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
}

class RoomEntry : public testing_support::CoreFixture {};

TEST_F(RoomEntry, FloorsBecomeLayersBehindThePlacedInstances) {
  testing_support::squareSprite("test_roomfile_tiles", 32, 3);
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", layout, {}});
  start(std::move(rooms));
  ASSERT_EQ(rt::count<rt::TileLayer>(), 1);
  EXPECT_GT(rt::first<rt::TileLayer>()->depth, 10000);
  ASSERT_EQ(rt::count<TestLamp>(), 2);
  EXPECT_EQ(rt::first<TestLamp>()->power, 2.5);
  EXPECT_EQ(rt::first<TestLamp>()->label, "hall");
  EXPECT_LT(rt::first<rt::TileLayer>()->id(), rt::first<TestLamp>()->id());
}

}  // namespace
