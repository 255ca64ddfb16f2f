#pragma once
// A poison vent in the floor: when Zudoz steps on it while it is ready, it lets out three poison clouds side by
// side over its grate and rests 50 frames before it can again, so a player who stays on it gets a new burst
// every 50 frames. It lies behind everything standing, sorted by its height, and leaves a danger marker.
#include "runtime/core/Instance.h"

class Zudoz;

class PoisonTrap final : public rt::Instance {
  RT_OBJECT(PoisonTrap, rt::Instance)
 public:
  double counter = 0;  // frames until it is ready again: 0 ready
  double depthi = 0;   // its depth, 10000 - y as it is made

  static void describe(rt::TypeBuilder<PoisonTrap>& t);

  PoisonTrap();
  void onCreate() override;
  void onFrame() override;

 private:
  void trodden(Zudoz& z);
};
