#pragma once
// The death screen: made by Zudoz where he dies, it covers the view in black and fades the death picture in
// the current language in over 48 frames and out over the next 13; then only the cover stays, until the
// death sequence moves the player to his checkpoint, or it ends by itself after 141 frames.
#include "runtime/core/Instance.h"

class DeadScreen : public rt::Instance {
  RT_OBJECT(DeadScreen, rt::Instance)
 public:
  double myTimer = 0, myTimerAdd = 1;  // frames lived
  double alpha = 0;                    // the picture's opacity
  double alphaAdd = 0.025;             // the fade unit
  double myStep = 0;                   // 0 while the picture fades in, 1 once it fades out

  static void describe(rt::TypeBuilder<DeadScreen>& t) { RT_FIELDS(t, myTimer, myTimerAdd, alpha, alphaAdd, myStep); }

  DeadScreen();
  void onEndFrame() override;
  void onDraw() override;
};
