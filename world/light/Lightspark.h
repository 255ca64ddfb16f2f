#pragma once
// A spark of light that clings just below Zudoz (25 px under his middle), growing and fading evenly over the 30
// to 45 frames of its life, added onto the floor he stands on. A Jel or a checkpoint fire puts it out at once; an
// enemy or a wall from its first frame on. Only room layouts place it.
#include "runtime/core/Instance.h"
#include "runtime/core/Target.h"

class E_Jel;
class EnemyParent;
class Soulfire;
class Wall_Parent;

class Lightspark : public rt::Instance {
  RT_OBJECT(Lightspark, rt::Instance)
 public:
  double counterMax = 0;  // its life, frames
  double counter = 0;     // frames left
  rt::Target myAim;       // whom it clings to: Zudoz

  static void describe(rt::TypeBuilder<Lightspark>& t);

  Lightspark();
  void onCreate() override;
  void onFrame() override;

 private:
  // A Jel or a fire puts it out at once; an enemy or a wall once it has counted its first frame.
  void touchedJel(E_Jel&) { destroy(); }
  void touchedFire(Soulfire&) { destroy(); }
  void touchedEnemy(EnemyParent&) { putOutAfterFirst(); }
  void touchedWall(Wall_Parent&) { putOutAfterFirst(); }
  void putOutAfterFirst();
};
