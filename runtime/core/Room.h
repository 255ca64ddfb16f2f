#pragma once
// Rooms: a layout of placed instances with their set-up steps, and a set-up script. The room table is one
// table of the game's (index, name, layout file, script).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Instance;

// One placed instance: its type, position, the fields its set-up gives it, in order, and its set-up steps.
struct PlacedInstance {
  std::string type;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, std::string>> fields;  // field name, value as text
  std::string label;  // where it comes from, for messages ("rooms/r_Desert.tmj object 12")
  // The steps that follow the fields, in order, each as the room file writes it ("gate 2"). The runtime does
  // not read them: the game's set-up hook (RoomTable::setSetup) does.
  std::vector<std::string> setup = {};
  // Target fields that name another placed instance of the layout, set right after the fields: the field and
  // that instance's place in the layout (before this one's, or this one's own); -1 names nothing.
  std::vector<std::pair<std::string, int>> references = {};
  // The tile the room file shows it with (a tile object's, a wall layer cell's): its tileset's sprite and the
  // sub-image; no sprite for a point object.
  std::string tileSprite = {};
  int tileFrame = 0;
};

// What the game does with a placed instance's set-up steps, run on every entry right after the instance took
// its fields: `madeWithIt` are the instances its creation made (a marker its onCreate left, say), in creation
// order. Only instances with steps are handed to it.
using SetupHook = std::function<void(Instance& inst, const PlacedInstance& placed, std::vector<Instance*> madeWithIt)>;
// Whether a placed instance's set-up steps are sound: an empty string, or every problem, one per line.
using SetupCheck = std::function<std::string(const PlacedInstance& placed)>;

// Where a floor lies unless its layer says otherwise: behind the room's instances.
inline constexpr double kFloorDepth = 1000000;

// A floor: a grid of sub-images of one sprite, drawn at a depth behind the room's instances.
struct TileGrid {
  std::string sprite;
  double x = 0, y = 0;  // top-left corner of the grid in the room
  int columns = 0, rows = 0;
  double tileWidth = 32, tileHeight = 32;
  double depth = kFloorDepth;
  std::vector<int> frames;  // row-major; -1 is an empty cell
  std::string label = {};   // where it comes from, for messages ("rooms/r_Desert.tmj tile layer sand")
};

// A tileset of a room file, named after the sprite whose sheet it shows: its image and every number it gives
// by its key ("tilewidth", "imagewidth", ...), which the start-up check holds against the sprite.
struct RoomTileset {
  std::string sprite;
  std::string image;
  std::vector<std::pair<std::string, double>> numbers;
  std::string label;  // "rooms/r_Desert.tmj tileset spr_Dune"
};

struct RoomLayout {
  std::vector<TileGrid> floors;
  std::vector<PlacedInstance> instances;
  double width = 0, height = 0;  // the room's size in px; 0 where the layout gives none
  std::vector<RoomTileset> tilesets = {};
};

struct RoomDef {
  int index = 0;
  std::string name;
  RoomLayout layout;
  std::function<void()> script;  // runs after every placed instance is made and set up
};

class RoomTable {
 public:
  void add(RoomDef room);
  // The game's reading of set-up steps: how room entry applies them and how the start-up check judges them.
  void setSetup(SetupHook apply, SetupCheck check);
  const SetupHook& setupHook() const { return setupHook_; }
  const SetupCheck& setupCheck() const { return setupCheck_; }
  const RoomDef* byIndex(int index) const;
  const RoomDef* byName(const std::string& name) const;
  const std::vector<RoomDef>& rooms() const { return rooms_; }

 private:
  std::vector<RoomDef> rooms_;
  SetupHook setupHook_;
  SetupCheck setupCheck_;
};

}  // namespace rt
