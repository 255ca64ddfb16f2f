#pragma once
// A small puff of smoke rising once where it is made, on the floor below everything that stands there: a few
// soft clouds that drift up, swell and fade, then the effect ends. Its maker colours it (its tint) right after
// making it.
#include "runtime/core/Instance.h"

class Smoke : public rt::Instance {
  RT_OBJECT(Smoke, rt::Instance)
 public:
  double counter = 0;  // frames it has risen

  static void describe(rt::TypeBuilder<Smoke>& t) { RT_FIELDS(t, counter); }

  Smoke();
  void onFrame() override;
  void onDraw() override;
};
