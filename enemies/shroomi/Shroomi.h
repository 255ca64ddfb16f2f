#pragma once
// The Shroomi: a poison mushroom that stands where it grew. While it shows at all it lets out a poison cloud
// now and then where it stands; every touch his invulnerability lets through poisons Zudoz and leaves a cloud
// on him, and hurts him as well once its power passes his protection (so a harmless one poisons him on every
// frame he stands in it). The sword strikes it with his full power and his flames burn it. It grows in one of
// four looks: one of them marks a mushroom that may burst into an E_Pil while the sword strikes it. It sorts
// itself against Zudoz in its own frame, and draws itself just in front of a fence it grows against.
#include "enemies/base/EnemyParent.h"

class Fence;
class Sword;

class Shroomi final : public EnemyParent {
  RT_OBJECT(Shroomi, EnemyParent)
 public:
  double depthi = 0;                         // its depth behind Zudoz, 10000 - y as it grew
  double summonStopMax = 0, summonStop = 0;  // a pause after each cloud, which nothing reads

  static void describe(rt::TypeBuilder<Shroomi>& t);

  Shroomi();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 private:
  void touch(Zudoz& z);
  void struck(Sword& sword);
  void burnt(Flame_small& flame);
  void againstFence(Fence& fence);
};
