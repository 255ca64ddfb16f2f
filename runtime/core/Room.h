#pragma once
// Rooms: a layout of placed instances with their set-up steps, and a set-up script. The room table is one
// table of the game's (index, name, layout file, script).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Instance;

// One placed instance: its type, position and the fields its set-up gives it, in order.
struct PlacedInstance {
  std::string type;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, std::string>> fields;  // field name, value as text
  std::string label;  // where it comes from, for messages ("rooms/r_Desert.tmj object 12")
};

// A floor: a grid of sub-images of one sprite, drawn at a depth behind the room's instances.
struct TileGrid {
  std::string sprite;
  double x = 0, y = 0;  // top-left corner of the grid in the room
  int columns = 0, rows = 0;
  double tileWidth = 32, tileHeight = 32;
  double depth = 1000000;
  std::vector<int> frames;  // row-major; -1 is an empty cell
};

struct RoomLayout {
  std::vector<TileGrid> floors;
  std::vector<PlacedInstance> instances;
  double width = 0, height = 0;  // the room's size in px; 0 where the layout gives none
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
  const RoomDef* byIndex(int index) const;
  const RoomDef* byName(const std::string& name) const;
  const std::vector<RoomDef>& rooms() const { return rooms_; }

 private:
  std::vector<RoomDef> rooms_;
};

}  // namespace rt
