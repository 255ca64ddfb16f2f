#pragma once
// The template enemy: it fills the fullest stat sheet and holds every ability the families use in part: the
// chase and the dash, a summon timer that brings forth a monster (an E_Jel), a volley of flames or a poison
// cloud, and a touch that may set Zudoz alight and always poisons. It acts only in a frame for which a room's
// set-up has set its activity flag since the last frame end, which clears it, and only while the screen is not
// flipping; its steps take no heed of walls. Whatever the flag, it hurts on touch, takes the sword, fades with
// his distance, dies below 1 health and leaves nothing but its danger marker. His flames pass it by.
#include "enemies/base/EnemyParent.h"

class Sword;

class EnemyMaster final : public EnemyParent {
  RT_OBJECT(EnemyMaster, EnemyParent)
 public:
  static void describe(rt::TypeBuilder<EnemyMaster>& t);

  EnemyMaster();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;

 private:
  bool active() const;  // set from outside since the last frame end, the screen standing still
  void touch(Zudoz& z);
  void struck(Sword& sword);
};
