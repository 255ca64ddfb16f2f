#pragma once
// A shield an E_Jel carries: it follows its bearer at every frame end, turned the way the bearer faces, held
// in front of it (behind it while it faces up), and ends any sword swing that touches it. It is drawn fully
// opaque whatever the bearer's fade, and is gone by the end of the frame its bearer is.
#include "runtime/core/Instance.h"

class Sword;

class ShieldForJels final : public rt::Instance {
  RT_OBJECT(ShieldForJels, rt::Instance)
 public:
  rt::Handle myAim;  // the bearer, set by it right after making the shield

  ShieldForJels();
  static void describe(rt::TypeBuilder<ShieldForJels>& t);
  void onEndFrame() override;

 private:
  void block(Sword& sword);
};
