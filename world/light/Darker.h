#pragma once
// A dimmer a room layout places: it takes a fifth of the light off the whole view, every frame, whatever the
// view looks at. It does nothing else.
#include "runtime/core/Instance.h"

class Darker : public rt::Instance {
  RT_OBJECT(Darker, rt::Instance)
 public:
  Darker();
  void onDraw() override;
};
