#pragma once
// The plain solid walls of the levels, one family: a wall block of one tile that differs only in its stone.
// Each block shows one of its sprite's variants, chosen by where it stands, so a wall reads as laid by hand
// and looks the same on every visit.
#include "world/Wall_Parent.h"

class PlainWall : public Wall_Parent {
 public:
  void onCreate() override;

 protected:
  explicit PlainWall(const char* spriteName);
};

class Wall_Sandstone final : public PlainWall {
  RT_OBJECT(Wall_Sandstone, Wall_Parent)
 public:
  Wall_Sandstone();
};

class Wall_Dungeon final : public PlainWall {
  RT_OBJECT(Wall_Dungeon, Wall_Parent)
 public:
  Wall_Dungeon();
};
