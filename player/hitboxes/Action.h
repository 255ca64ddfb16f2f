#pragma once
// The paw probe: made ahead of Zudoz by an empty hand, it lives from the input phase to the end of that same
// frame, so its partners meet it in exactly one collision phase. Its direction is the push direction.
#include "runtime/core/Instance.h"

class Action : public rt::Instance {
  RT_OBJECT(Action, rt::Instance)
 public:
  Action();
  void onCreate() override;
  void onEndFrame() override;
};
