#pragma once
// Shallow water lying on the floor. Whoever walks in it gets wet: Zudoz's and every enemy's waterEffectTimer
// rise while they stand in it, fast while they move and slowly while they stand, and go back to 0 once past
// 20. Nothing reads the wet time yet; the water changes nothing else and blocks nobody.
#include "runtime/core/Instance.h"

class EnemyParent;
class Zudoz;

class WaterZoneFloorFX : public rt::Instance {
  RT_OBJECT(WaterZoneFloorFX, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<WaterZoneFloorFX>& t);
  WaterZoneFloorFX();

 private:
  void wetZudoz(Zudoz& z);
  void wetEnemy(EnemyParent& enemy);
};
