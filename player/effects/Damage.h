#pragma once
// A floating damage number at the place of a hit. Its creator fills one input right after creating it; at
// the first draw that finds a value set, the number latches that one value (poison before fire before the
// hearts a touch took before an enemy's loss) and shows it, floating up, until its 30th end of frame.
#include "runtime/core/Instance.h"

class Damage : public rt::Instance {
  RT_OBJECT(Damage, rt::Instance)
 public:
  double myAim = 0;  // 5: a number for the player
  double enemyDamage = 0, playerDamage = 0, poisonDamage = 0, fireDamage = 0;
  double fresh = 1;                       // 1 until a value is latched
  double cD = 0, eD = 0, pD = 0, fD = 0;  // the shown values: player, enemy, poison, fire
  double counter = 30;

  static void describe(rt::TypeBuilder<Damage>& t);

  void onCreate() override;
  void onEndFrame() override;
  void onDraw() override;

  // For the numbers of an enemy's touch on the player: pulled to the right instead of up, so the number
  // bends away. Its creator calls this right after creating it.
  void drift();
};
