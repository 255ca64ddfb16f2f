#pragma once
// The Jel nest: a mound of hardened gel that never moves and breeds walking Jels while Zudoz is near. While his
// position is less than 300 px from its own it turns at random, faces him while his box covers it and, every
// 73rd frame spent so, tries with a chance of one in four to make its breed 85 px below itself, whatever stands
// there. The breed is chosen at its making by the journey: E_Jels on the first, BlueJels on the second, on
// later ones RedJels or YellowJels, one kind for its whole life. Out of his reach it keeps its count. It hurts
// on touch, takes the sword and the player's flames, fades with his distance and leaves slime and hearts.
#include "enemies/base/EnemyParent.h"

class Sword;

class E_JelHouse final : public EnemyParent {
  RT_OBJECT(E_JelHouse, EnemyParent)
 public:
  static void describe(rt::TypeBuilder<E_JelHouse>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 private:
  void breed();
  void touch(Zudoz& z);
  void struck(Sword& sword);
  void burnt(Flame_small& flame);
};
