#pragma once
// The swing hitbox: glued to Zudoz for six ends of frame, its power rising to full on sub-image 3 and held on
// the hit frame, sub-image 4. Partners read curAttackPower and the sub-image in their collision handlers; a
// partner may destroy it early, and a new swing can then start at once.
#include "runtime/core/Instance.h"

class Sword : public rt::Instance {
  RT_OBJECT(Sword, rt::Instance)
 public:
  double counter = 5, curAttackPower = 1;

  static void describe(rt::TypeBuilder<Sword>& t);

  // Whether it shows its hit frame, sub-image 4, the one the talking characters count.
  bool onHitFrame() const { return subImage() == 4; }
  // Where the swing sits from its first end of frame on, Zudoz facing `facing` (1 right, 2 up, 3 left,
  // 4 down): its offset from his origin.
  struct Offset {
    double dx, dy;
  };
  static Offset gripOffset(int facing);

  Sword();
  void onCreate() override;
  void onEndFrame() override;
};
