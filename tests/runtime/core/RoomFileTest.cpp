// Room files: Tiled maps read into layouts, and the check that catches a room naming what the game lacks.
#include <gtest/gtest.h>

#include "runtime/core/RoomFile.h"
#include "runtime/core/TileLayer.h"
#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

namespace {

// TestLamp sets no sprite itself, so checks that compare a tile with the type's own sprite have
// nothing to hold against it. Its number field and its text field cover the two ways a value from
// a map can be stored.
class TestLamp : public rt::Instance {
  RT_OBJECT(TestLamp, rt::Instance)
 public:
  double power = 1;
  std::string label = "none";
  static void describe(rt::TypeBuilder<TestLamp>& t) { RT_FIELDS(t, power, label); }
};
// The maps below name their types as text, such as "class": "TestLamp". Registration is what lets
// the check and the room's start find the C++ type behind such a name.
RT_REGISTER(TestLamp)

// A sprite of the tests, registered once: its size, origin and sub-images.
const rt::Sprite& testSprite(const std::string& name, int width, int height, double xOrigin, double yOrigin,
                             int frames) {
  // Several tests and the constructors below ask for the same sprite, in whatever order the tests
  // run, so a name already known is returned as it is. The other arguments are then ignored: a
  // second call with the same name and another size would still give the first sprite.
  if (const rt::Sprite* s = rt::Sprites::find(name)) return *s;
  // The paint callback draws nothing, because these tests use the sprite's size, origin and
  // sub-image count and never its pixels.
  return rt::Sprites::add(rt::wholeSprite(name, width, height, xOrigin, yOrigin, frames, [](rt::Image&, int) {}));
}
// A prop 20 x 10 px with its origin at (5, 8) and three sub-images; a block of the grid's size with its origin
// at the top-left corner; a pillar twice the grid's height, its origin near its foot.
const rt::Sprite& prop() { return testSprite("test_roomfile_prop", 20, 10, 5, 8, 3); }
// The expected places and gids below depend on these numbers. With four sub-images and a tileset
// starting at 4, as in mapWithObjects, gid 7 is sub-image 7 - 4 = 3.
const rt::Sprite& block() { return testSprite("test_roomfile_block", 32, 32, 0, 0, 4); }
// Being 64 px high on a 32 px grid, the pillar shows whether a tall tile is measured from its
// cell's bottom; the block, as high as the grid, gives the same place from either edge.
const rt::Sprite& pillar() { return testSprite("test_roomfile_pillar", 32, 64, 16, 60, 2); }

// A type that shows the prop by default, with a target field; one that shows the block.
class TestProp : public rt::Instance {
  // The power field is there as a field that is not a target, so that a reference put on it can be
  // reported.
  RT_OBJECT(TestProp, rt::Instance)
 public:
  double power = 0;
  // It can be filled in two ways: with a type's name, as an ordinary field, or with a reference to
  // one placed instance. The reference tests below tell the two apart.
  rt::Target myAim;
  // Calling prop() here registers the sprite on first use, so a test that places a TestProp need
  // not register it beforehand.
  TestProp() { sprite = &prop(); }
  static void describe(rt::TypeBuilder<TestProp>& t) { RT_FIELDS(t, power, myAim); }
};
RT_REGISTER(TestProp)

class TestBrick : public rt::Instance {
  RT_OBJECT(TestBrick, rt::Instance)
 public:
  TestBrick() { sprite = &block(); }
};
RT_REGISTER(TestBrick)

using Fields = std::vector<std::pair<std::string, std::string>>;

// The map mixes the forms the reader must accept: a cell of 0 for no tile, one object giving its
// type under "class" and the other under "type", and properties of three types. The second object
// has no name, so its label has to be built from its id.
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
  // An empty string means the file was read; otherwise the returned text is the error. ASSERT
  // stops here because the checks below index into the lists of the layout.
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  EXPECT_EQ(layout.width, 96) << "3 tiles of 32 px";
  EXPECT_EQ(layout.height, 64);
  ASSERT_EQ(layout.floors.size(), 1u);
  const rt::TileGrid& g = layout.floors[0];
  EXPECT_EQ(g.sprite, "test_roomfile_tiles");
  EXPECT_EQ(g.columns, 3);
  EXPECT_EQ(g.rows, 2);
  // A frame is the cell less the tileset's firstgid, here 1, so cell 3 becomes sub-image 2. An
  // empty cell of 0 becomes -1, which keeps it apart from sub-image 0.
  EXPECT_EQ(g.frames, (std::vector<int>{0, 1, -1, 2, 0, 1}));
  ASSERT_EQ(layout.instances.size(), 2u);
  EXPECT_EQ(layout.instances[0].type, "TestLamp");
  EXPECT_EQ(layout.instances[0].x, 40);
  // Values are kept as text in the order of the file. They are turned into a field's own type
  // later, so a wrong one is found by checkRoomLayout and not by the reader.
  EXPECT_EQ(layout.instances[0].fields,
            (std::vector<std::pair<std::string, std::string>>{{"power", "2.5"}, {"label", "hall"}}));
  // A JSON true is stored as "1". TestLamp does not describe "solid" itself, yet the check further
  // down accepts this layout, so the field comes from its base.
  EXPECT_EQ(layout.instances[1].fields, (std::vector<std::pair<std::string, std::string>>{{"solid", "1"}}));
  EXPECT_EQ(layout.instances[1].label, "rooms/r_Test.tmj object 7");
}

TEST(RoomFiles, MalformedFilesAreClearErrors) {
  struct Case {
    const char* what;
    const char* json;
    const char* mentions;
  };
  // Each case gives a part of the message that must appear, so the wording around it can change
  // freely. The case whose cells do not fit declares 2 x 2 = 4 cells and holds one; the unknown
  // tile is cell 5 in a map without tilesets.
  const Case cases[] = {
      {"not json", "{ nope", "rooms/r_Bad.tmj"},
      {"no layers", R"({"width":1})", "no layers"},
      {"tilesets but no layers", R"({"width":1,"tilesets":[{"firstgid":1,"name":"t"}]})", "no layers"},
      {"object without class", R"({"layers":[{"type":"objectgroup","objects":[{"id":3,"x":1,"y":1}]}]})", "object 3"},
      {"cells do not fit",
       R"({"tilesets":[{"firstgid":1,"name":"t"}],"layers":[{"type":"tilelayer","name":"f","width":2,"height":2,"data":[1]}]})",
       "not width x height"},
      {"unknown tile", R"({"tilesets":[],"layers":[{"type":"tilelayer","name":"f","width":1,"height":1,"data":[5]}]})",
       "no tileset"},
      {"a tileset of its own file", R"({"tilesets":[{"firstgid":1,"source":"../build/sheets/spr_Dune.tsj"}]})",
       "rooms/r_Bad.tmj: the tileset ../build/sheets/spr_Dune.tsj is not embedded"},
      {"compressed layer", R"({"layers":[{"type":"tilelayer","name":"f","width":1,"height":1,"data":"eJw="}]})",
       "plain array"},
  };
  for (const Case& c : cases) {
    rt::RoomLayout layout;
    const std::string err = rt::parseRoomFile(c.json, "rooms/r_Bad.tmj", layout);
    EXPECT_NE(err.find(c.mentions), std::string::npos) << c.what << ": " << err;
    // Two of the cases give a width of 1 before they fail for want of layers. Finding 0 here shows
    // that values already read do not reach the caller's layout when the file is refused.
    EXPECT_TRUE(layout.tilesets.empty() && layout.width == 0) << c.what << ": nothing of the file is kept";
  }
}

// A map with one tileset "t", one tile layer "f" and one object layer "things" holding one object, with the
// numbers given as JSON text.
struct MapNumbers {
  // The numbers are strings so that a case can put in what no int could hold, such as 1e300, null
  // or an array. The defaults form a good map: 2 x 1 cells match the two cells that mapWith
  // writes. Designated initializers must follow this order of declaration, so moving a member
  // breaks the cases that set several.
  std::string firstgid = "1", width = "2", height = "1", cell = "1", id = "3", property = "1";
};

std::string mapWith(const MapNumbers& n) {
  // The second cell is fixed at 0, so a good map yields frames of {something, -1}. Changing the
  // number of cells here means changing the default width as well.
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
  // The cell 3221225473 is 2^31 + 2^30 + 1: without the two flip bits it is tile 1, hence frame 0.
  // The highest tile number accepted is 536870911, or 2^29 - 1; with a firstgid of 1 it gives
  // frame 536870910, and with itself as firstgid it gives 0. The property 18446744073709551615
  // would lose its last digits if it passed through a double, so it must be carried over as an
  // integer.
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
    // Reals with a whole value, such as a width of 2.0 or an id of 3.0, must pass and come out as
    // plain integers: the label below reads "object 3", not "object 3.0".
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
  // Several values sit where a careless conversion to 32 bits would hide them: 4294967298 is 2^32
  // + 2 and would wrap to a good width of 2, and 4294967296 would wrap to an empty cell. The range
  // therefore has to be judged before narrowing. A bad id cannot serve as a label, so those
  // messages name the object by its place in the layer, counted from 1.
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
    // The object layer comes after the tile layer, so in the cases with a bad id the floor has
    // already been read when the error is found. It must not show up in the layout all the same.
    EXPECT_TRUE(layout.floors.empty() && layout.instances.empty()) << c.mentions;
  }
}

TEST(RoomFiles, TheCheckNamesEveryUnknownTypeFieldAndSprite) {
  // The floor of kMap is drawn with this sprite, so it must exist for the first check to find
  // nothing wrong. Its three sub-images are also the "of 3" expected below.
  testing_support::squareSprite("test_roomfile_tiles", 32, 3);
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  EXPECT_EQ(rt::checkRoomLayout(layout), "");

  // The layout is extended by hand, one fault at a time on top of a good map, and the numbered
  // labels let the expected messages tell the faults apart.
  layout.instances.push_back(rt::PlacedInstance{"NoSuchThing", 0, 0, {}, "rooms/r_Test.tmj object 9"});
  layout.instances.push_back(rt::PlacedInstance{"TestLamp", 0, 0, {{"wattage", "3"}}, "rooms/r_Test.tmj object 10"});
  layout.instances.push_back(rt::PlacedInstance{"TestLamp", 0, 0, {{"power", "bright"}}, "rooms/r_Test.tmj object 11"});
  layout.instances.push_back(
      rt::PlacedInstance{"TestProp", 0, 0, {{"myAim", "NoSuchType"}}, "rooms/r_Test.tmj object 12"});
  // The two references fail for different reasons: power exists but holds a number, and "nothing"
  // is no field at all. The second is reported although its index is -1, which means no instance,
  // so the field's name is checked even for an empty reference.
  layout.instances.push_back(
      rt::PlacedInstance{"TestProp", 0, 0, {}, "rooms/r_Test.tmj object 13", {}, {{"power", 0}, {"nothing", -1}}});
  layout.floors.push_back(rt::TileGrid{"spr_NoSuchFloor", 0, 0, 1, 1, 32, 32, 1, {0}});
  // The value -1 is a cell without a tile and is accepted; -2 is neither that nor a sub-image, and
  // is reported.
  layout.floors.push_back(rt::TileGrid{"test_roomfile_tiles", 0, 0, 2, 1, 32, 32, 1, {-1, -2}});
  // A single call must report the faults together rather than stop at the first, so that a map can
  // be mended in one go. The loop looks for each message on its own and does not depend on their
  // order.
  const std::string problems = rt::checkRoomLayout(layout);
  for (const char* expected :
       {"object 9: unknown object type NoSuchThing", "object 10: TestLamp has no field wattage",
        "object 11: field power needs a number", "object 12: field myAim names the unknown object type NoSuchType",
        "object 13: field power is no target", "object 13: TestProp has no field nothing",
        "unknown sprite spr_NoSuchFloor", "a floor of test_roomfile_tiles uses sub-image -2 of 3"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
}

TEST(RoomFiles, SetUpStepsAreKeptApartFromTheFieldsAndJudgedByTheGamesCheck) {
  // The setup text exercises the splitting: steps end at a semicolon or a line break, blanks
  // around them are cut, and the empty line between the two breaks makes no step. That leaves the
  // three steps expected below.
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

  // Without a SetupCheck there is nobody to judge the steps, so having them is itself a problem. A
  // map's steps are thus not dropped in silence.
  EXPECT_NE(rt::checkRoomLayout(layout).find("object 3: has set-up steps, but the game reads none"), std::string::npos);
  std::vector<std::string> judged;
  // The callback answers with its problems as text, ending in a line break, and the check passes
  // that text on unchanged. The copy in judged shows that it was handed the same steps the reader
  // had split.
  const rt::SetupCheck check = [&](const rt::PlacedInstance& p) {
    judged = p.setup;
    return p.label + ": no such step\n";
  };
  EXPECT_EQ(rt::checkRoomLayout(layout, check), "rooms/r_Test.tmj object 3: no such step\n");
  EXPECT_EQ(judged, layout.instances[0].setup);

  // A setup that is a number stops the reading itself, unlike an unknown step, which is left to
  // the check.
  rt::RoomLayout notText;
  EXPECT_EQ(rt::parseRoomFile(R"({"width": 1, "height": 1, "layers": [ { "type": "objectgroup", "name": "t",
              "objects": [ { "id": 5, "class": "TestLamp", "properties": [ { "name": "setup", "value": 2 } ] } ] } ] })",
                              "rooms/r_Test.tmj", notText),
            "rooms/r_Test.tmj object 5: its setup is not a text");
}

// A map of one object layer "things" holding `objects` (JSON), with the prop's tileset from 1 and the block's
// from 4.
std::string mapWithObjects(const std::string& objects, const std::string& layerOffset = "") {
  // layerOffset is spliced in as raw JSON between two keys, so a text passed here must end in a
  // comma.
  return R"({"width": 10, "height": 10, "tilewidth": 32, "tileheight": 32, "tilesets": [
    {"firstgid": 1, "name": "test_roomfile_prop"}, {"firstgid": 4, "name": "test_roomfile_block"}],
    "layers": [{"type": "objectgroup", "name": "things", )" +
         layerOffset + R"("objects": [)" + objects + "]}]}";
}

// Tiled draws a tile object's image with its bottom-left corner at the object's place, stretched to its size:
// the instance stands where the sprite's origin falls in that image, a stretch is its scale and the tile its
// sub-image, set before the object's own properties.
TEST(RoomFiles, TileObjectsStandWhereTheirSpritesOriginIsDrawn) {
  // The tilesets in these maps give only a name and a firstgid. Sizes and origins have to come
  // from the registered sprites, so both must exist before the map is parsed.
  prop();
  block();
  struct Case {
    const char* what;
    std::string object;
    double x, y;
    Fields fields;
    const char* tileSprite;
    int tileFrame;
    std::string layerOffset = "";
  };
  // The first case, traced: the prop is 10 px high, so its image reaches from y 50 up to 40, and
  // the origin (5, 8) inside it falls at (105, 48). Stretched to 40 x 5 the scales are 2 and 0.5:
  // the top is 45 and the origin lies at (100 + 10, 45 + 4) = (110, 49). A scale of 1 and a
  // sub-image of 0 add no field. The xScale of -1 set by a property leaves the place at 102.5,
  // which comes from the tile's own stretch of 0.5.
  const Case cases[] = {
      {"its own size",
       R"({"id": 1, "class": "TestProp", "gid": 1, "x": 100, "y": 50, "width": 20, "height": 10})",
       105,
       48,
       {},
       "test_roomfile_prop",
       0},
      {"no size given: the sprite's",
       R"({"id": 1, "class": "TestProp", "gid": 1, "x": 100, "y": 50})",
       105,
       48,
       {},
       "test_roomfile_prop",
       0},
      {"a later tile is its sub-image",
       R"({"id": 1, "class": "TestProp", "gid": 3, "x": 100, "y": 50, "width": 20, "height": 10})",
       105,
       48,
       {{"frameIndex", "2"}},
       "test_roomfile_prop",
       2},
      {"stretched: its scales",
       R"({"id": 1, "class": "TestProp", "gid": 1, "x": 100, "y": 50, "width": 40, "height": 5})",
       110,
       49,
       {{"xScale", "2"}, {"yScale", "0.5"}},
       "test_roomfile_prop",
       0},
      {"stretched one way",
       R"({"id": 1, "class": "TestProp", "gid": 1, "x": 0, "y": 0, "width": 20, "height": 30})",
       5,
       -6,
       {{"yScale", "3"}},
       "test_roomfile_prop",
       0},
      {"its properties come after and may override",
       R"({"id": 1, "class": "TestProp", "gid": 2, "x": 100, "y": 50, "width": 10, "height": 10,
           "properties": [{"name": "xScale", "type": "float", "value": -1}, {"name": "power", "value": 3}]})",
       102.5,
       48,
       {{"xScale", "0.5"}, {"frameIndex", "1"}, {"xScale", "-1"}, {"power", "3"}},
       "test_roomfile_prop",
       1},
      {"another tileset's tile",
       R"({"id": 1, "class": "TestProp", "gid": 7, "x": 64, "y": 96, "width": 32, "height": 32})",
       64,
       64,
       {{"frameIndex", "3"}},
       "test_roomfile_block",
       3},
      {"the layer's offset",
       R"({"id": 1, "class": "TestProp", "gid": 1, "x": 100, "y": 50, "width": 20, "height": 10})",
       108,
       47,
       {},
       "test_roomfile_prop",
       0,
       R"("offsetx": 3, "offsety": -1, )"},
      {"a point object stands where it is",
       R"({"id": 1, "class": "TestProp", "x": 100, "y": 50, "point": true})",
       100,
       50,
       {},
       "",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::RoomLayout layout;
    ASSERT_EQ(rt::parseRoomFile(mapWithObjects(c.object, c.layerOffset), "rooms/r_Test.tmj", layout), "");
    ASSERT_EQ(layout.instances.size(), 1u);
    // The tile's sprite and sub-image are kept beside the fields, even when they add no field, so
    // that checkRoomLayout can later compare what the map shows with what the game draws.
    const rt::PlacedInstance& p = layout.instances[0];
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.fields, c.fields);
    EXPECT_EQ(p.tileSprite, c.tileSprite);
    EXPECT_EQ(p.tileFrame, c.tileFrame);
  }
}

// A tile layer whose property "type" names an object type: an instance for every tile, row by row, standing
// where Tiled draws the tile (a tile taller than the grid rises from its cell's bottom), between the instances
// of the layers before and after it, and no floor.
TEST(RoomFiles, WallLayersPlaceAnInstanceForEveryTile) {
  block();
  pillar();
  // Row 0 has a block, a gap and a pillar; row 1 a gap, a block and a pillar. The layer is moved 4
  // px to the right, and the object layers around it show that the order of layers carries over
  // into the order of instances.
  const char* map = R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "tilesets": [
    {"firstgid": 1, "name": "test_roomfile_block"}, {"firstgid": 5, "name": "test_roomfile_pillar"}],
    "layers": [
      {"type": "objectgroup", "name": "before", "objects": [{"id": 1, "class": "TestLamp", "x": 7, "y": 7}]},
      {"type": "tilelayer", "name": "walls", "width": 3, "height": 2, "offsetx": 4,
       "properties": [{"name": "type", "type": "string", "value": "TestBrick"}],
       "data": [1, 0, 6,
                0, 2, 5]},
      {"type": "objectgroup", "name": "after", "objects": [{"id": 2, "class": "TestLamp", "x": 8, "y": 8}]}]})";
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "");
  EXPECT_TRUE(layout.floors.empty());
  struct Placed {
    std::string type;
    double x, y;
    Fields fields;
    std::string label, tileSprite;
    // The defaulted comparison lets the whole list be compared at once, so a wrong order, a
    // missing wall or an extra one fails as surely as a wrong place.
    bool operator==(const Placed&) const = default;
  };
  std::vector<Placed> placed;
  for (const rt::PlacedInstance& p : layout.instances)
    placed.push_back({p.type, p.x, p.y, p.fields, p.label, p.tileSprite});
  const std::string wall = "rooms/r_Test.tmj tile layer walls column ";
  // The pillar in column 2 of row 0, traced: its cell starts at 2 x 32 + 4 = 68 and its origin
  // lies 16 px in, which gives x 84. The cell's bottom is at 32, so the image starts at 32 - 64 =
  // -32, and the origin 60 px down gives y 28. Its gid of 6 less the firstgid 5 is sub-image 1.
  // Empty cells leave no entry.
  EXPECT_EQ(placed, (std::vector<Placed>{
                        {"TestLamp", 7, 7, {}, "rooms/r_Test.tmj object 1", ""},
                        {"TestBrick", 4, 0, {}, wall + "0 row 0", "test_roomfile_block"},
                        {"TestBrick", 84, 28, {{"frameIndex", "1"}}, wall + "2 row 0", "test_roomfile_pillar"},
                        {"TestBrick", 36, 32, {{"frameIndex", "1"}}, wall + "1 row 1", "test_roomfile_block"},
                        {"TestBrick", 84, 60, {}, wall + "2 row 1", "test_roomfile_pillar"},
                        {"TestLamp", 8, 8, {}, "rooms/r_Test.tmj object 2", ""},
                    }));
}

// An object property names the instance placed from that object: the object itself or one placed before it.
TEST(RoomFiles, ObjectPropertiesNameInstancesPlacedBefore) {
  // The ids run 5, 2, 3, 4 on purpose: they differ from the places in the list, so a reader that
  // stored the id instead of the index would be caught. The object with id 2 also refers across
  // layers.
  const char* map = R"({"width": 1, "height": 1, "layers": [
    {"type": "objectgroup", "name": "a", "objects": [
      {"id": 5, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": 5}]}]},
    {"type": "objectgroup", "name": "b", "objects": [
      {"id": 2, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": 5}]},
      {"id": 3, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": 0}]},
      {"id": 4, "class": "TestProp", "properties": [{"name": "myAim", "type": "string", "value": "TestLamp"}]}]}]})";
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "");
  ASSERT_EQ(layout.instances.size(), 4u);
  using References = std::vector<std::pair<std::string, int>>;
  // A reference holds the index into layout.instances, so id 5 becomes 0. An object value of 0
  // means no object and becomes -1; it is still recorded, because it has to clear the field when
  // the room starts.
  EXPECT_EQ(layout.instances[0].references, (References{{"myAim", 0}})) << "itself";
  EXPECT_EQ(layout.instances[1].references, (References{{"myAim", 0}})) << "the one before, by its place";
  EXPECT_EQ(layout.instances[2].references, (References{{"myAim", -1}})) << "none";
  EXPECT_EQ(layout.instances[3].references, References{});
  EXPECT_EQ(layout.instances[3].fields, (Fields{{"myAim", "TestLamp"}})) << "a type, by its name";
  EXPECT_EQ(rt::checkRoomLayout(layout), "");
}

// What Tiled can draw but the game does not place, and references the game cannot make, stop the game with a
// message naming the file and the object.
TEST(RoomFiles, WhatTheGameCannotPlaceIsAnError) {
  struct Case {
    const char* what;
    std::string json;
    const char* mentions;
  };
  // A wall layer of two cells over the block's tileset from `firstgid`, its type property's value and its cells.
  const auto walls = [](const char* firstgid, const char* type, const char* cells) {
    return std::string(R"({"tilesets": [{"firstgid": )") + firstgid +
           R"(, "name": "test_roomfile_block"}], "layers": [{"type": "tilelayer", "name": "walls", "width": 2,
             "height": 1, "properties": [{"name": "type", "type": "string", "value": )" +
           type + R"(}], "data": [)" + cells + "]}]}";
  };
  // The gids 2147483649 and 1073741825 are tile 1 with bit 31 or bit 30 set, the two flips. Floors
  // drop these bits, as tested above, but a placed object or wall with them is refused. A tile of
  // no tileset is one below the first firstgid, such as gid 2 when the only tileset starts at 5.
  const Case cases[] = {
      {"a tile object flipped", mapWithObjects(R"({"id": 3, "class": "TestProp", "gid": 2147483649})"),
       "object 3: its tile is flipped"},
      {"a tile object flipped upside down", mapWithObjects(R"({"id": 3, "class": "TestProp", "gid": 1073741825})"),
       "object 3: its tile is flipped"},
      {"a tile object turned", mapWithObjects(R"({"id": 3, "class": "TestProp", "gid": 1, "rotation": 90})"),
       "object 3: is turned"},
      {"a tile object of no tileset",
       R"({"tilesets": [{"firstgid": 5, "name": "test_roomfile_prop"}], "layers": [{"type": "objectgroup",
          "objects": [{"id": 3, "class": "TestProp", "gid": 2}]}]})",
       "object 3: uses a tile of no tileset"},
      {"a gid of 0", mapWithObjects(R"({"id": 3, "class": "TestProp", "gid": 0})"), "object 3: gid is 0"},
      {"a wall flipped", walls("1", R"("TestBrick")", "1, 2147483650"),
       "tile layer walls column 1 row 0: its tile is flipped"},
      {"a wall of no tileset", walls("5", R"("TestBrick")", "0, 2"),
       "tile layer walls column 1 row 0: uses a tile of no tileset"},
      {"a wall type not a name", walls("1", "3", "1, 1"),
       "tile layer walls: its property type is not an object type's name"},
      {"an empty wall type", walls("1", R"("")", "1, 1"),
       "tile layer walls: its property type is not an object type's name"},
      {"a reference to a later object",
       mapWithObjects(
           R"({"id": 3, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": 4}]},
                         {"id": 4, "class": "TestProp"})"),
       "object 3: property myAim names object 4, which is not placed before it"},
      {"a reference to no object",
       mapWithObjects(
           R"({"id": 3, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": 99}]})"),
       "object 3: property myAim names object 99, which is not placed before it"},
      {"a reference that is no id",
       mapWithObjects(
           R"({"id": 3, "class": "TestProp", "properties": [{"name": "myAim", "type": "object", "value": "x"}]})"),
       R"(object 3: property myAim is "x")"},
      {"two objects of one id", mapWithObjects(R"({"id": 3, "class": "TestProp"}, {"id": 3, "class": "TestLamp"})"),
       "object 3: another object has the same id"},
  };
  for (const Case& c : cases) {
    rt::RoomLayout layout;
    const std::string err = rt::parseRoomFile(c.json, "rooms/r_Bad.tmj", layout);
    EXPECT_NE(err.find(std::string("rooms/r_Bad.tmj ") + c.mentions), std::string::npos) << c.what << ": " << err;
    // In the cases of a later reference and of a repeated id, the map also holds an object that is
    // fine by itself. It must not be kept either.
    EXPECT_TRUE(layout.instances.empty()) << c.what;
  }
}

// What Tiled shows is what the game draws: a tile shows the sprite its instance is drawn with, within its
// sub-images, and every tileset cuts its sprite's sheet as the game paints it.
TEST(RoomFiles, TheCheckHoldsTilesAndTilesetsAgainstTheSprites) {
  block();
  pillar();
  // The text leaves the list of tilesets open, and the lambda below closes it with the bracket;
  // the tilesets written into the cases do the same. The sheets are a row of sub-images: 4 x 32 =
  // 128 px for the block, 2 x 32 = 64 px for the pillar. The pillar's tileset omits several keys,
  // which must not count as a mismatch.
  const std::string sheets = R"("tilesets": [
    {"firstgid": 1, "name": "test_roomfile_block", "image": "../build/sheets/test_roomfile_block.png",
     "imagewidth": 128, "imageheight": 32, "columns": 4, "tilecount": 4, "tilewidth": 32, "tileheight": 32,
     "margin": 0, "spacing": 0},
    {"firstgid": 5, "name": "test_roomfile_pillar", "image": "../build/sheets/test_roomfile_pillar.png",
     "imagewidth": 64, "imageheight": 64, "tilecount": 2})";
  const auto check = [](const std::string& tilesets, const std::string& objects) {
    rt::RoomLayout layout;
    const std::string map = R"({"width": 4, "height": 4, )" + tilesets +
                            R"(], "layers": [{"type": "objectgroup", "name": "o", "objects": [)" + objects + "]}]}";
    // This is EXPECT and not ASSERT because the lambda returns a string, and ASSERT contains a
    // plain return, which would not compile here.
    EXPECT_EQ(rt::parseRoomFile(map, "rooms/r_Test.tmj", layout), "") << map;
    return rt::checkRoomLayout(layout);
  };
  const std::string stale = "(a tileset made before the sprite changed)\n";
  struct Case {
    const char* what;
    std::string tilesets, objects;
    std::string problems;
  };
  // Gid 4 is the block's last sub-image and gid 5 the pillar's first. Gid 7 still belongs to the
  // pillar's tileset, the last one, but is sub-image 2 of a sprite that has 0 and 1. The sprite
  // compared is the one after the fields are applied, so a sprite property can make a pillar tile
  // right for a TestBrick. The expected image is a bare file name: the directory in front of it
  // does not matter.
  const Case cases[] = {
      {"its own sprite", sheets, R"({"id": 1, "class": "TestBrick", "gid": 4})", ""},
      {"another sprite", sheets, R"({"id": 1, "class": "TestBrick", "gid": 5})",
       "rooms/r_Test.tmj object 1: its tile shows test_roomfile_pillar, but the game draws TestBrick as "
       "test_roomfile_block\n"},
      {"the sprite its fields give", sheets,
       R"({"id": 1, "class": "TestBrick", "gid": 6,
           "properties": [{"name": "sprite", "value": "test_roomfile_pillar"}]})",
       ""},
      {"a type without a sprite shows any", sheets, R"({"id": 1, "class": "TestLamp", "gid": 5})", ""},
      {"a tile past the sub-images", sheets, R"({"id": 1, "class": "TestLamp", "gid": 7})",
       "rooms/r_Test.tmj object 1: its tile is sub-image 2 of test_roomfile_pillar, which has 2\n"},
      {"a stale tileset",
       R"("tilesets": [{"firstgid": 1, "name": "test_roomfile_block", "imagewidth": 96, "tilecount": 3,
          "tileheight": 32})",
       "",
       "rooms/r_Test.tmj tileset test_roomfile_block: imagewidth is 96, but its sprite's sheet has 128 " + stale +
           "rooms/r_Test.tmj tileset test_roomfile_block: tilecount is 3, but its sprite's sheet has 4 " + stale},
      {"another sprite's sheet",
       R"("tilesets": [{"firstgid": 1, "name": "test_roomfile_block",
          "image": "../build/sheets/test_roomfile_pillar.png"})",
       "",
       "rooms/r_Test.tmj tileset test_roomfile_block: shows ../build/sheets/test_roomfile_pillar.png, not its "
       "sprite's sheet test_roomfile_block.png\n"},
      {"no such sprite", R"("tilesets": [{"firstgid": 1, "name": "spr_NoSuchSprite"})", "",
       "rooms/r_Test.tmj tileset spr_NoSuchSprite: names no sprite of the game (a tileset is named after the sprite it "
       "shows)\n"},
  };
  // The texts are compared whole, so an additional problem fails a case just as a missing one
  // does.
  for (const Case& c : cases) EXPECT_EQ(check(c.tilesets, c.objects), c.problems) << c.what;
}

// The tests on this fixture start a world with a room in it, through start() and world_, whereas
// the RoomFiles tests look only at layouts and messages.
class RoomEntry : public testing_support::CoreFixture {};

TEST_F(RoomEntry, FloorsBecomeLayersBehindThePlacedInstances) {
  testing_support::squareSprite("test_roomfile_tiles", 32, 3);
  rt::RoomLayout layout;
  ASSERT_EQ(rt::parseRoomFile(kMap, "rooms/r_Test.tmj", layout), "");
  rt::RoomTable rooms;
  // The last member is the room's script, left empty here; the set-up test below passes one to see
  // when it runs.
  rooms.add(rt::RoomDef{0, "r_Test", layout, {}});
  start(std::move(rooms));
  ASSERT_EQ(rt::count<rt::TileLayer>(), 1);
  // The floor must lie deeper than the instances to be drawn behind them.
  EXPECT_GT(rt::first<rt::TileLayer>()->depth, 10000);
  ASSERT_EQ(rt::count<TestLamp>(), 2);
  EXPECT_EQ(rt::first<TestLamp>()->power, 2.5);
  EXPECT_EQ(rt::first<TestLamp>()->label, "hall");
  // Ids show the order of creation: the floor is made before the placed instances.
  EXPECT_LT(rt::first<rt::TileLayer>()->id(), rt::first<TestLamp>()->id());
}

// The game's hook sees each placed instance with steps once it has its fields, with what its creation made;
// instances without steps never reach it.
class TestMarkerMaker : public rt::Instance {
  RT_OBJECT(TestMarkerMaker, rt::Instance)
 public:
  double power = 0;
  static void describe(rt::TypeBuilder<TestMarkerMaker>& t) { RT_FIELDS(t, power); }
  // Two lamps at different heights let the hook's record show both which instances it was given
  // and in what order. The position must already be set at this point, for the lamps are placed
  // from it: y 20 gives 21 and 22.
  void onCreate() override {
    rt::create<TestLamp>(x, y + 1);
    rt::create<TestLamp>(x, y + 2);
  }
};
RT_REGISTER(TestMarkerMaker)

TEST_F(RoomEntry, TheSetUpHookRunsAfterTheFieldsWithWhatTheCreationMade) {
  rt::RoomLayout layout;
  // The power of 3 differs from the default of 0, so the hook can prove that the fields were set
  // before it ran. The second maker creates lamps too but has no steps, so nothing of it may
  // appear in the trace.
  layout.instances.push_back(rt::PlacedInstance{"TestMarkerMaker", 10, 20, {{"power", "3"}}, "a", {"step one"}});
  layout.instances.push_back(rt::PlacedInstance{"TestMarkerMaker", 30, 40, {}, "b"});
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", layout, [] { testing_support::trace().push_back("script"); }});
  rooms.setSetup(
      [](rt::Instance& inst, const rt::PlacedInstance& p, std::vector<rt::Instance*> made) {
        // The world counts as still entering the room while the hook runs; the last line of the
        // test checks that this has ended once start() returns.
        EXPECT_TRUE(rt::world().enteringRoom());
        // The cast relies on the layout above, where the one instance with steps is a
        // TestMarkerMaker. Giving steps to another type would need a check of the type here.
        auto& maker = static_cast<TestMarkerMaker&>(inst);
        // Reading the first step without a test for an empty list holds because instances without
        // steps do not reach the hook.
        std::string seen = p.label + " " + p.setup[0] + " power " + std::to_string(static_cast<int>(maker.power));
        for (rt::Instance* m : made) seen += " made y " + std::to_string(static_cast<int>(m->y));
        testing_support::trace().push_back(seen);
      },
      {});
  start(std::move(rooms));
  // One entry from the hook and then the script: set-up is finished before the room's script runs,
  // so a script can count on it.
  EXPECT_EQ(testing_support::trace(), (std::vector<std::string>{"a step one power 3 made y 21 made y 22", "script"}));
  EXPECT_FALSE(world_->enteringRoom());
}

// A reference names the instance placed from its object, itself or an earlier one, for as long as it lives; a
// type's name names whichever instance of it there is.
TEST_F(RoomEntry, ReferencesNameThePlacedInstances) {
  rt::RoomLayout layout;
  layout.instances.push_back(rt::PlacedInstance{"TestProp", 0, 0, {}, "a", {}, {{"myAim", 0}}});
  layout.instances.push_back(rt::PlacedInstance{"TestProp", 0, 0, {}, "b", {}, {{"myAim", 0}}});
  // Both ways of filling the field are used at once. The field first names the type TestLamp, then
  // the reference of -1 clears it, so the result shows which of them is applied last.
  layout.instances.push_back(rt::PlacedInstance{"TestProp", 0, 0, {{"myAim", "TestLamp"}}, "c", {}, {{"myAim", -1}}});
  layout.instances.push_back(rt::PlacedInstance{"TestProp", 0, 0, {{"myAim", "TestLamp"}}, "d"});
  // The lamp is placed after the props that name its type, so a type's name has to find an
  // instance that did not exist when the field was set.
  layout.instances.push_back(rt::PlacedInstance{"TestLamp", 0, 0, {}, "e"});
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", layout, {}});
  start(std::move(rooms));
  std::vector<TestProp*> props;
  // The indices below rely on the props being visited in the order of the layout, from a to d.
  rt::each<TestProp>([&](TestProp& p) { props.push_back(&p); });
  ASSERT_EQ(props.size(), 4u);
  EXPECT_EQ(props[0]->myAim.get(), props[0]);
  EXPECT_EQ(props[1]->myAim.get(), props[0]);
  EXPECT_EQ(props[2]->myAim.get(), nullptr) << "the reference comes after the fields";
  EXPECT_EQ(props[3]->myAim.get(), rt::first<TestLamp>());
  props[0]->destroy();
  // Three other TestProps are still alive, so a null here shows that the reference stood for that
  // one instance and does not move on to another of its type.
  EXPECT_EQ(props[1]->myAim.get(), nullptr);
}

}  // namespace
