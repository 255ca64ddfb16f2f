#pragma once
// The return bell's button in the bag, there while Zudoz owns the bell. Rung (a tap released on it) while
// its cool-down has run out, it warps him to the room of his last checkpoint for a third of his carried
// hearts: the slot's re-entry point becomes the checkpoint's respawn point, where that room makes him, and the
// bell rests for 1000 frames, drawn faint meanwhile. It does not ring while he is dead or while play is being
// left for the menu.
#include "runtime/core/Instance.h"

class ReturnBell_Button : public rt::Instance {
  RT_OBJECT(ReturnBell_Button, rt::Instance)
 public:
  ReturnBell_Button();
  void onTapReleased() override;
  void onDraw() override;
};
