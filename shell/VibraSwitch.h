#pragma once
// The vibration switch the menu makes: no system of ours vibrates, so it removes itself as it is made and
// the stored "vibration" stays as it is.
#include "runtime/core/Instance.h"

class VibraSwitch : public rt::Instance {
  RT_OBJECT(VibraSwitch, rt::Instance)
 public:
  void onCreate() override { destroy(); }
};
