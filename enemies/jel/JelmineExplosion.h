#pragma once
// What a gel mine bursts into: a splash of jelly flung out in a ring with a wet pop, gone within half a second.
// It harms nothing.
#include "runtime/core/Instance.h"

class JelmineExplosion final : public rt::Instance {
  RT_OBJECT(JelmineExplosion, rt::Instance)
 public:
  double counter = 0;  // frames of the burst left

  static void describe(rt::TypeBuilder<JelmineExplosion>& t) { RT_FIELDS(t, counter); }

  JelmineExplosion();
  void onCreate() override;
  void onFrame() override;
};
