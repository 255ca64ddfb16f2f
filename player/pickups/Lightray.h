#pragma once
// The shaft of light over a one-time item not found yet, made 120 px above it. Drawn added onto the room, it
// flickers: after every drawing its opacity moves by a small random step, fainter on the whole. Nothing touches it,
// and it stays in the room after the item is taken.
#include "runtime/core/Instance.h"

class Lightray : public rt::Instance {
  RT_OBJECT(Lightray, rt::Instance)
 public:
  Lightray();
  void onDraw() override;
};
