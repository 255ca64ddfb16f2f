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
  EXPECT_EQ(layout.width, 96) << "3 tiles of 32 px";
  EXPECT_EQ(layout.height, 64);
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

// A map with one tileset "t", one tile layer "f" and one object layer "things" holding one object, with the
// numbers given as JSON text.
struct MapNumbers {
  std::string firstgid = "1", width = "2", height = "1", cell = "1", id = "3", property = "1";
};

std::string mapWith(const MapNumbers& n) {
  return R"({"tilesets":[{"firstgid":)" + n.firstgid +
         R"(,"name":"t"}],"layers":[{"type":"tilelayer","name":"f","width":)" + n.width + R"(,"height":)" + n.height +
         R"(,"data":[)" + n.cell + R"(,0]},{"type":"objectgroup","name":"things","objects":[{"id":)" + n.id +
         R"(,"class":"TestLamp","x":1,"y":2,"properties":[{"name":"power","value":)" + n.property + "}]}]}]}";
}

TEST(RoomFiles, TheLargestGoodNumbersAreRead) {
  struct Case {
    const char* what;
    MapNumbers numbers;
    int frame;
    const char* label;
    const char* power;
  };
  const Case cases[] = {
      {"plain", {}, 0, "rooms/r_Big.tmj object 3", "1"},
      {"flip flags are dropped", {.cell = "3221225473"}, 0, "rooms/r_Big.tmj object 3", "1"},
      {"the last tile number", {.firstgid = "536870911", .cell = "536870911"}, 0, "rooms/r_Big.tmj object 3", "1"},
      {"a tile far into its set", {.cell = "536870911"}, 536870910, "rooms/r_Big.tmj object 3", "1"},
      {"the largest id", {.id = "2147483647"}, 0, "rooms/r_Big.tmj object 2147483647", "1"},
      {"a whole number written as a real", {.width = "2.0", .id = "3.0"}, 0, "rooms/r_Big.tmj object 3", "1"},
      {"a property keeps every digit",
       {.property = "18446744073709551615"},
       0,
       "rooms/r_Big.tmj object 3",
       "18446744073709551615"},
      {"a negative property",
       {.property = "-9223372036854775808"},
       0,
       "rooms/r_Big.tmj object 3",
       "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::RoomLayout layout;
    ASSERT_EQ(rt::parseRoomFile(mapWith(c.numbers), "rooms/r_Big.tmj", layout), "");
    ASSERT_EQ(layout.floors.size(), 1u);
    EXPECT_EQ(layout.floors[0].frames, (std::vector<int>{c.frame, -1}));
    ASSERT_EQ(layout.instances.size(), 1u);
    EXPECT_EQ(layout.instances[0].label, c.label);
    EXPECT_EQ(layout.instances[0].fields, (std::vector<std::pair<std::string, std::string>>{{"power", c.power}}));
  }
}

// Numbers no room can hold are errors that name the file and what holds them, and the layout stays empty.
TEST(RoomFiles, NumbersOutOfTheirRangeAreErrors) {
  struct Case {
    MapNumbers numbers;
    const char* mentions;
  };
  const Case cases[] = {
      {{.firstgid = "1e300"}, "tileset t: firstgid is 1e+300"},
      {{.firstgid = "-9223372036854775808"}, "tileset t: firstgid is -9223372036854775808"},
      {{.firstgid = "0"}, "tileset t: firstgid is 0"},
      {{.firstgid = "536870912"}, "tileset t: firstgid is 536870912"},
      {{.firstgid = "2.5"}, "tileset t: firstgid is 2.5"},
      {{.firstgid = "\"1\""}, "tileset t: firstgid is \"1\""},
      {{.width = "1e300"}, "tile layer f: width is 1e+300"},
      {{.width = "-2"}, "tile layer f: width is -2"},
      {{.width = "4294967298"}, "tile layer f: width is 4294967298"},
      {{.height = "0.5"}, "tile layer f: height is 0.5"},
      {{.height = "[1]"}, "tile layer f: height is an array"},
      {{.cell = "1e300"}, "tile layer f: cell 0 is 1e+300"},
      {{.cell = "-1"}, "tile layer f: cell 0 is -1"},
      {{.cell = "-2147483648"}, "tile layer f: cell 0 is -2147483648"},
      {{.cell = "4294967296"}, "tile layer f: cell 0 is 4294967296"},
      {{.cell = "18446744073709551615"}, "tile layer f: cell 0 is 18446744073709551615"},
      {{.cell = "1.5"}, "tile layer f: cell 0 is 1.5"},
      {{.cell = "\"1\""}, "tile layer f: cell 0 is \"1\""},
      {{.cell = "null"}, "tile layer f: cell 0 is null"},
      {{.id = "1e300"}, "layer things object number 1: id is 1e+300"},
      {{.id = "-1"}, "layer things object number 1: id is -1"},
      {{.id = "0.5"}, "layer things object number 1: id is 0.5"},
      {{.id = "2147483648"}, "layer things object number 1: id is 2147483648"},
  };
  for (const Case& c : cases) {
    rt::RoomLayout layout;
    const std::string err = rt::parseRoomFile(mapWith(c.numbers), "rooms/r_Bad.tmj", layout);
    EXPECT_NE(err.find(std::string("rooms/r_Bad.tmj ") + c.mentions), std::string::npos) << c.mentions << ": " << err;
    EXPECT_TRUE(layout.floors.empty() && layout.instances.empty()) << c.mentions;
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
  layout.floors.push_back(rt::TileGrid{"test_roomfile_tiles", 0, 0, 2, 1, 32, 32, 1, {-1, -2}});
  const std::string problems = rt::checkRoomLayout(layout);
  for (const char* expected : {"object 9: unknown object type NoSuchThing", "object 10: TestLamp has no field wattage",
                               "object 11: field power needs a number", "unknown sprite spr_NoSuchFloor",
                               "a floor of test_roomfile_tiles uses sub-image -2 of 3"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
}

TEST(RoomFiles, SetUpStepsAreKeptApartFromTheFieldsAndJudgedByTheGamesCheck) {
  const char* map = R"({
    "width": 1, "height": 1, "tilewidth": 32, "tileheight": 32,
    "layers": [ { "type": "objectgroup", "name": "things", "objects": [
      { "id": 3, "class": "TestLamp", "x": 1, "y": 2,
        "properties": [ { "name": "power", "type": "float", "value": 4 },
                        { "name": "setup", "type": "string", "value": " gate 2 ;ladder H1\n\n  sound snd_X  " } ] }
    ] } ]
  })";
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "");
  ASSERT_EQ(layout.instances.size(), 1u);
  EXPECT_EQ(layout.instances[0].fields, (std::vector<std::pair<std::string, std::string>>{{"power", "4"}}));
  EXPECT_EQ(layout.instances[0].setup, (std::vector<std::string>{"gate 2", "ladder H1", "sound snd_X"}));

  EXPECT_NE(rt::checkRoomLayout(layout).find("object 3: has set-up steps, but the game reads none"), std::string::npos);
  std::vector<std::string> judged;
  const rt::SetupCheck check = [&](const rt::PlacedInstance& p) {
    judged = p.setup;
    return p.label + ": no such step\n";
  };
  EXPECT_EQ(rt::checkRoomLayout(layout, check), "rooms/r_Test.tmj object 3: no such step\n");
  EXPECT_EQ(judged, layout.instances[0].setup);

  rt::RoomLayout notText;
  EXPECT_EQ(rt::parseRoomFile(R"({"width": 1, "height": 1, "layers": [ { "type": "objectgroup", "name": "t",
              "objects": [ { "id": 5, "class": "TestLamp", "properties": [ { "name": "setup", "value": 2 } ] } ] } ] })",
                              "rooms/r_Test.tmj", notText),
            "rooms/r_Test.tmj object 5: its setup is not a text");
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

// The game's hook sees each placed instance with steps once it has its fields, with what its creation made;
// instances without steps never reach it.
class TestMarkerMaker : public rt::Instance {
  RT_OBJECT(TestMarkerMaker, rt::Instance)
 public:
  double power = 0;
  static void describe(rt::TypeBuilder<TestMarkerMaker>& t) { RT_FIELDS(t, power); }
  void onCreate() override {
    rt::create<TestLamp>(x, y + 1);
    rt::create<TestLamp>(x, y + 2);
  }
};
RT_REGISTER(TestMarkerMaker)

TEST_F(RoomEntry, TheSetUpHookRunsAfterTheFieldsWithWhatTheCreationMade) {
  rt::RoomLayout layout;
  layout.instances.push_back(rt::PlacedInstance{"TestMarkerMaker", 10, 20, {{"power", "3"}}, "a", {"step one"}});
  layout.instances.push_back(rt::PlacedInstance{"TestMarkerMaker", 30, 40, {}, "b"});
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", layout, [] { testing_support::trace().push_back("script"); }});
  rooms.setSetup(
      [](rt::Instance& inst, const rt::PlacedInstance& p, std::vector<rt::Instance*> made) {
        EXPECT_TRUE(rt::world().enteringRoom());
        auto& maker = static_cast<TestMarkerMaker&>(inst);
        std::string seen = p.label + " " + p.setup[0] + " power " + std::to_string(static_cast<int>(maker.power));
        for (rt::Instance* m : made) seen += " made y " + std::to_string(static_cast<int>(m->y));
        testing_support::trace().push_back(seen);
      },
      {});
  start(std::move(rooms));
  EXPECT_EQ(testing_support::trace(), (std::vector<std::string>{"a step one power 3 made y 21 made y 22", "script"}));
  EXPECT_FALSE(world_->enteringRoom());
}

}  // namespace
