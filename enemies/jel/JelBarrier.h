#pragma once
// A wall of gel that rooms place: it grows to full size over ten frames and blocks the way until the sword has
// worn it down, each landed stroke taking Zudoz's attack stat, at most one every 4 frames, from its 20. Any
// flame that touches it, whoever made it, makes a JelMine of it on the spot, in the state it is in. One made
// inside another barrier's shape bursts at once.
#include "enemies/jel/JelGadget.h"

class Flame_small;
class Sword;

class JelBarrier final : public JelGadget {
  RT_OBJECT(JelBarrier, JelGadget)
 public:
  double curHealth = 20;
  double getHit = 0;  // the hit cool-down: a stroke lands only at 0

  static void describe(rt::TypeBuilder<JelBarrier>& t);

  JelBarrier();
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void lit(Flame_small& flame);
  void struck(Sword& sword);
};
