#pragma once
// The notice that the active slot's file cannot be written: play goes on, but nothing of it is kept. The
// controller makes it the first time the store says so. It stands over the top of the play screen for six
// seconds, across room changes, and ends; the menu shows the slot refused from then on.
#include "runtime/core/Instance.h"

class CantSave : public rt::Instance {
  RT_OBJECT(CantSave, rt::Instance)
 public:
  double counter = 180;  // frames of life left

  static void describe(rt::TypeBuilder<CantSave>& t) { RT_FIELDS(t, counter); }

  CantSave() { persistent = true; }
  void onFrame() override;
  void onDrawOverlay() override;
};
