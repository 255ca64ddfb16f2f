#pragma once
// The labels over the two hand slots at the start of the journey: in r_Desert, once the family letter is put
// away, "Left Hand" and "Right Hand" in the current language. Room layouts place it.
#include "runtime/core/Instance.h"

class StartHelp : public rt::Instance {
  RT_OBJECT(StartHelp, rt::Instance)
 public:
  void onDrawOverlay() override;
};
