#pragma once
// The Igel: a heavy spined walker that belongs to no family. It hops once in three frames, 7 px roaming and 11
// px chasing, closes in on Zudoz, has a thick hide, and its touch is very strong; the sword draws blood from
// it, every landed stroke tiring him, and his flames pass it by. A room's set-up may hold one still (blocki
// 1): then it never turns, steps or jumps back, but still fades, hurts on touch, takes strokes and dies. It
// leaves two hearts however it ends.
#include "enemies/base/EnemyParent.h"

class Sword;

class Igel final : public EnemyParent {
  RT_OBJECT(Igel, EnemyParent)
 public:
  double blocki = 0;  // 1: held still, as a room's set-up may set it; nothing lets it go

  static void describe(rt::TypeBuilder<Igel>& t);

  Igel();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 private:
  void touch(Zudoz& z);
  void struck(Sword& sword);
};
