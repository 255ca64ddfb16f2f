#pragma once
// An exit to the main menu: touched by Zudoz it writes the reduced quit save (the player continues in this
// room, 60 px below its checkpoint fire), ends the live slot copy and returns to the menu, keeping GameMaster.
#include "runtime/core/Instance.h"

class Zudoz;

class FleePussyroad : public rt::Instance {
  RT_OBJECT(FleePussyroad, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<FleePussyroad>& t) { t.collision(&FleePussyroad::touch); }

  void onCreate() override;
  void touch(Zudoz& zudoz);
};
