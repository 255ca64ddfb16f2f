#pragma once
// A little crimson heart of light, drawn added, that rooms may place: it fades and shrinks as its life runs
// out, three frames of it a frame and seven while it touches Zudoz, drifting toward him now and then.
#include "runtime/core/Instance.h"

class Zudoz;

class BossHeartsFX : public rt::Instance {
  RT_OBJECT(BossHeartsFX, rt::Instance)
 public:
  double myTime = 0, myTimeMax = 0;

  static void describe(rt::TypeBuilder<BossHeartsFX>& t);

  BossHeartsFX();
  void onCreate() override;
  void onFrame() override;
  void touch(Zudoz& zudoz);
};
