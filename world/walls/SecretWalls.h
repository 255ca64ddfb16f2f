#pragma once
// The walls that give way, one family: WallR_Secret (the desert fortress's brickwork) and DungeonBlock_Secret
// (a dungeon block, drawn like the others in one of five looks and sorted behind the walkers by its y) differ
// only in their row. A secret wall stands slightly see-through; the first touch of a sword starts its fade, and
// 36 frames later it is gone. Until then it is a wall like any other.
#include "world/walls/Wall_Parent.h"

class Sword;

struct SecretWallRow {
  const char* sprite;
  int looks;      // more than 1: the look is drawn from 0 to looks - 1 at creation; else the room's
  bool depthByY;  // depth 10000 - y from creation; else the room's, or a wall's
};

class SecretWall : public Wall_Parent {
  RT_OBJECT(SecretWall, Wall_Parent)
 public:
  double counter = 70;  // fades out with it: the wall's opacity is counter / 75
  double active = 0;    // 1 once a sword has touched it

  static void describe(rt::TypeBuilder<SecretWall>& t);
  void onCreate() override;
  void onFrame() override;

 protected:
  explicit SecretWall(const SecretWallRow& row);

 private:
  void struck(Sword& sword);
  const SecretWallRow& row_;
};

class WallR_Secret final : public SecretWall {
  RT_OBJECT(WallR_Secret, SecretWall)
 public:
  WallR_Secret();
};

class DungeonBlock_Secret final : public SecretWall {
  RT_OBJECT(DungeonBlock_Secret, SecretWall)
 public:
  DungeonBlock_Secret();
};
