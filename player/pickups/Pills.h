#pragma once
// The pills a Pil leaves behind: taken by Zudoz's touch or the sword's strike, they cure poison, but only once
// they have lain for more than ten frames; taken sooner they are lost without a sound.
#include "runtime/core/Instance.h"

class Sword;
class Zudoz;

class Pills : public rt::Instance {
  RT_OBJECT(Pills, rt::Instance)
 public:
  double c = 0;  // the ends of frame it has lain through

  static void describe(rt::TypeBuilder<Pills>& t);

  Pills();
  void onCreate() override;
  void onEndFrame() override;

 private:
  void touched(Zudoz& zudoz);
  void struck(Sword& sword);
};
