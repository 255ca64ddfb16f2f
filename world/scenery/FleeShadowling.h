#pragma once
// A little shadow creature on the ground. It flees when Zudoz comes near, along the line from him to where it
// lives (the slower, the closer he is), and once he is far it drifts home a pixel a frame, turned the way it
// goes. Between the two rings it keeps going as it went. It blocks nobody.
#include "runtime/core/Instance.h"

class FleeShadowling : public rt::Instance {
  RT_OBJECT(FleeShadowling, rt::Instance)
 public:
  double depthi = 0;

  static void describe(rt::TypeBuilder<FleeShadowling>& t) { RT_FIELDS(t, depthi); }
  FleeShadowling();
  void onCreate() override;
  void onFrame() override;
};
