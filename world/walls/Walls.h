#pragma once
// The plain solid walls of the levels, one family: Wall_Sandstone and Wall_Dungeon are the rows of PlainWall's
// table, a wall block of one tile that differs only in its stone. A room lays them as a wall layer, and each
// block shows the variant of its sprite the designer laid there (the tile's sub-image).
#include "world/walls/Wall_Parent.h"

// What one wall differs in: its row of the family's table.
struct PlainWallRow {
  const char* sprite;
};

class PlainWall : public Wall_Parent {
  RT_OBJECT(PlainWall, Wall_Parent)
 protected:
  explicit PlainWall(const PlainWallRow& row);
};

class Wall_Sandstone final : public PlainWall {
  RT_OBJECT(Wall_Sandstone, PlainWall)
 public:
  Wall_Sandstone();
};

class Wall_Dungeon final : public PlainWall {
  RT_OBJECT(Wall_Dungeon, PlainWall)
 public:
  Wall_Dungeon();
};
