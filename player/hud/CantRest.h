#pragma once
// The rest notice: Backspace near danger makes one at the centre of the view, telling the player he cannot
// rest here. It rises 1 px a frame where it was made, so a view that moves on leaves it behind, and ends after
// 80 frames.
#include "runtime/core/Instance.h"

class CantRest : public rt::Instance {
  RT_OBJECT(CantRest, rt::Instance)
 public:
  double counter = 80;  // frames of life left

  static void describe(rt::TypeBuilder<CantRest>& t) { RT_FIELDS(t, counter); }

  CantRest();
  void onCreate() override;
  void onFrame() override;
  void onDraw() override;
};
