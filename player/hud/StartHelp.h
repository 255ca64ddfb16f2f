#pragma once
// The labels over the two hand slots at the start of the journey: in r_Desert, once the family letter is put
// away, "Left Hand" and "Right Hand" in the current language. Room layouts place it. It stands just in front
// of the follow camera, so its labels are drawn after the HUD's hand slots they stand on.
#include "runtime/core/Instance.h"

class StartHelp : public rt::Instance {
  RT_OBJECT(StartHelp, rt::Instance)
 public:
  StartHelp();
  void onDrawOverlay() override;
};
