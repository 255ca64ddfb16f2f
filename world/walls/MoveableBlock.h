#pragma once
// The push block: a heavy block that slides 56 px, 2 px a frame, the way a sword strikes it or an empty paw
// pushes it, snapped to the nearest axis. Every frame of contact aims it anew, also while it slides, and it
// goes on for what is left of the push; a wall stops it, and the next push is a whole one again. It is a wall
// itself to everyone else. Coming to rest on a pit it fills it, and both are gone. It sorts its depth against
// Zudoz, with its behind depth kept from where it was made.
#include "world/walls/Wall_Parent.h"

class Action;
class Sword;

class MoveableBlock : public Wall_Parent {
  RT_OBJECT(MoveableBlock, Wall_Parent)
 public:
  double move = 0;       // 1 while it slides
  double distance = 56;  // px left of the push
  double depthi = 0;     // its depth behind Zudoz: 10000 less the y it was made at

  static void describe(rt::TypeBuilder<MoveableBlock>& t);
  MoveableBlock();
  void onCreate() override;
  void onFrame() override;

 private:
  void struck(Sword& sword);
  void pushed(Action& paw);
  void stop(Wall_Parent& wall);
  void aim(double toward);
};
