#pragma once
// The level-up toggle over a lit Soulfire, offered while the bank covers the next level: a tap opens the four
// stat choices (the fire makes them), a second tap closes them. Wherever it goes, the choices go with it.
#include "runtime/core/Instance.h"

class LevelUp : public rt::Instance {
  RT_OBJECT(LevelUp, rt::Instance)
 public:
  double active = 0;  // 1 while the stat choices are offered

  static void describe(rt::TypeBuilder<LevelUp>& t) { RT_FIELDS(t, active); }

  LevelUp();
  void onCreate() override;
  void onTapReleased() override;
  void onDestroy() override;
};
